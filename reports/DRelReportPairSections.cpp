// DRelReport: the frame-to-frame tables and the direction table.
#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DRelReport.h"

namespace
{
constexpr int kPairGridDecimals = 4;

CString PairGridText(const char* format, const char* label, const CString& value)
{
    CString text;
    text.Format(format, BKWLang.Get(label).GetString(), value.GetString());
    return text;
}
} // namespace

void DRelReport::AddFrameToFrameTable(FrameToFrameRel& relationship)
{
    const CString frameName = relationship.GetReportingFrameName();
    const ROWCOL title =
        AddTitleRow(PairGridText("%s %s", "Frame To Frame Relationship -", relationship.GetName()), 9, frameName);
    const CTDoc* doc = relationship.GetDocument();
    const bool resolved =
        doc && relationship.Resolves(relationship.GetFirstRef()) && relationship.Resolves(relationship.GetSecondRef());
    const CString nameA = resolved ? relationship.GetFirstObject()->GetFullName() : CString();
    const CString nameB = resolved ? relationship.GetSecondObject()->GetFullName() : CString();
    AddHeadingRow({{2, BKWLang.Get("Component")},
                   {4, PairGridText("%s (%s)", "Frame A", nameA)},
                   {7, PairGridText("%s (%s)", "Frame B", nameB)},
                   {10, PairGridText("%s %s", "Delta Relative to", frameName)},
                   {13, BKWLang.Get("Dev/Ang")}});
    // A frame that no longer resolves leaves the table without rows.
    FrameToFrameRel::ReportedMotion m;
    if (resolved && relationship.GetReportedMotion(m)) {
        const int decimals = JobDecimals();
        auto addRow = [&](const char* label, const Vector& first, const Vector& second, const Vector& delta,
                          double last) {
            const ROWCOL row = m_grid.AppendRows(1);
            m_grid.SetCoveredCellText(row, 2, 3, BKWLang.Get(label));
            const Vector* vectors[3] = {&first, &second, &delta};
            for (ROWCOL v = 0; v < 3; ++v) {
                m_grid.SetCellDouble(row, 4 + 3 * v, vectors[v]->x, decimals);
                m_grid.SetCellDouble(row, 5 + 3 * v, vectors[v]->y, decimals);
                m_grid.SetCellDouble(row, 6 + 3 * v, vectors[v]->z, decimals);
            }
            m_grid.SetCellDouble(row, 13, last, decimals);
            return row;
        };
        const ROWCOL position = addRow("Position", m.aInFrame.GetTranslation(), m.bInFrame.GetTranslation(),
                                       m.translation, m.translation.Length());
        const ROWCOL orientation = addRow("Orientation(rpy)", m.orientationA, m.orientationB, m.rotation, m.totalAngle);
        for (ROWCOL component = 0; component < 4; ++component) {
            if (m.flags[component])
                MarkOutOfTolerance(position, 10 + component);
        }
        if (m.flags[4])
            MarkOutOfTolerance(orientation, 13);
    }
    CloseTable(title, {4, 7, 10, 13});
}

void DRelReport::AddDirectionSection()
{
    const std::vector<ObjectToObjectDirectionRel*> shown = m_owner.ShownOfKind<ObjectToObjectDirectionRel>();
    if (shown.empty())
        return;
    const ROWCOL title = AddTitleRow(BKWLang.Get("Object To Object Direction Relationships"), 9, CString());
    AddHeadingRow({{2, BKWLang.Get("Relationship Name")}, {4, BKWLang.Get("Angle")}, {7, BKWLang.Get("Distance")}}, 9);
    for (ObjectToObjectDirectionRel* relationship : shown) {
        const ROWCOL row = m_grid.AppendRows(1);
        m_grid.SetCoveredCellText(row, 2, 3, relationship->GetName());
        m_grid.SetCellDouble(row, 5, relationship->GetAngle(), kPairGridDecimals);
        m_grid.SetCellText(row, 6, BKWLang.Get(" degrees"));
        m_grid.LeftAlignCell(row, 6);
        m_grid.SetCellDouble(row, 8, relationship->GetDistance(), kPairGridDecimals);
        const std::pair<bool, ROWCOL> checks[] = {
            {relationship->GetAngleTolerance().IsOutside(relationship->GetAngle()), 4},
            {relationship->GetDistanceTolerance().IsOutside(relationship->GetDistance()), 7}};
        for (const auto& [outside, first] : checks) {
            for (ROWCOL col = first; outside && col < first + 3; ++col)
                MarkOutOfTolerance(row, col);
        }
    }
    CloseTable(title, {4, 7});
}
