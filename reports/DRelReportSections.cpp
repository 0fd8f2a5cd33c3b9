// DRelReport: the tables of the grid, one section per relationship kind.
#include "document/CTDoc.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DRelReport.h"

namespace
{
constexpr int kTitleFontSize = 16;
constexpr int kFrameWidth = 2;
constexpr COLORREF kFrameColor = 0;
constexpr int kDeviationDecimals = 4;

CString GridTranslated(const char* text)
{
    return BKWLang.Get(text);
}
} // namespace

ROWCOL DRelReport::AddTitleRow(const CString& title, ROWCOL lastTitleColumn, const CString& rightText)
{
    const ROWCOL row = m_grid.AppendRows(1);
    auto styleTitle = [this, row](ROWCOL first, ROWCOL last, const CString& text) {
        m_grid.SetCoveredCellText(row, first, last, text);
        m_grid.SetCellFontSize(row, first, kTitleFontSize);
        m_grid.SetCellBackgroundColor(row, first, kTitleBackground);
        m_grid.SetCellTextColor(row, first, kTitleText);
    };
    styleTitle(kFirstColumn, lastTitleColumn, title);
    m_grid.CenterCell(row, kFirstColumn);
    if (lastTitleColumn < kLastColumn) {
        styleTitle(lastTitleColumn + 1, kLastColumn, rightText);
        m_grid.RightAlignCell(row, lastTitleColumn + 1);
    }
    return row;
}

ROWCOL DRelReport::AddHeadingRow(const std::vector<std::pair<ROWCOL, CString>>& groups, ROWCOL lastColumn)
{
    const ROWCOL row = m_grid.AppendRows(1);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const ROWCOL first = groups[i].first;
        const ROWCOL last = i + 1 < groups.size() ? groups[i + 1].first - 1 : lastColumn;
        if (last > first)
            m_grid.SetCoveredCellText(row, first, last, groups[i].second);
        else
            m_grid.SetCellText(row, first, groups[i].second);
        m_grid.CenterCell(row, first);
    }
    return row;
}

void DRelReport::CloseTable(ROWCOL titleRow, const std::vector<ROWCOL>& groupColumns)
{
    const ROWCOL headingRow = titleRow + 1;
    const ROWCOL lastRow = m_grid.GetRowCount();
    m_grid.DrawBox(titleRow, kFirstColumn, headingRow, kLastColumn, kFrameWidth, kFrameColor);
    m_grid.DrawBox(titleRow, kFirstColumn, lastRow, kLastColumn, kFrameWidth, kFrameColor);
    for (ROWCOL column : groupColumns)
        m_grid.SetLeftBorder(headingRow, lastRow, column, kFrameWidth, kFrameColor);
    m_grid.AppendRows(1);
}

void DRelReport::MarkOutOfTolerance(ROWCOL row, ROWCOL col)
{
    m_grid.SetCellBackgroundColor(row, col, kOutOfTolerance);
}

void DRelReport::AddPointToPointSection()
{
    if (!m_owner.HasShownPointToPoint())
        return;
    const ROWCOL title = AddTitleRow(GridTranslated("Point To Point Relationships"), 9, CString());
    AddHeadingRow({{2, GridTranslated("Name")},
                   {4, GridTranslated("Point A")},
                   {7, GridTranslated("Point B")},
                   {10, GridTranslated("Delta")},
                   {13, GridTranslated("Dist")}});
    for (PointToPointRel* relationship : m_owner.ShownOfKind<PointToPointRel>())
        AddPointPairRow(*relationship);
    CloseTable(title, {4, 7, 10, 13});
}

void DRelReport::AddGroupToGroupTable(GroupToGroupRel& relationship)
{
    // The pairs are made by the evaluation.
    relationship.EvaluateIfNeeded();
    CString text;
    text.Format("%s  %s %s %s %s", GridTranslated("Group Relationship  -").GetString(),
                relationship.GetName().GetString(), GridTranslated("( WCF = ").GetString(),
                relationship.GetReportingFrameName().GetString(), GridTranslated(")").GetString());
    const ROWCOL title = AddTitleRow(text, kLastColumn, CString());
    AddHeadingRow({{2, GridTranslated("Name")},
                   {4, GridTranslated("Point A")},
                   {7, GridTranslated("Point B")},
                   {10, GridTranslated("Delta")},
                   {13, GridTranslated("Dist")}});
    const CTDoc* doc = relationship.GetDocument();
    const BlobRef frame = doc ? relationship.GetReportingFrame().GetFrameRef(*doc) : BlobRef();
    for (int i = 0; i < relationship.GetPairCount(); ++i) {
        PointToPointRel& member = relationship.GetPair(i);
        if (!member.IsShown())
            continue;
        member.GetReportingFrame().SetFrameRef(frame);
        member.EvaluateIfNeeded();
        AddPointPairRow(member, &relationship);
    }
    CloseTable(title, {4, 7, 10, 13});
}

void DRelReport::AddPointPairRow(PointToPointRel& relationship, GroupToGroupRel* group)
{
    const ROWCOL row = m_grid.AppendRows(1);
    const int decimals = JobDecimals();
    m_grid.SetCoveredCellText(row, 2, 3, relationship.GetName());
    const Vector* vectors[3] = {&relationship.GetPointAInFrame(), &relationship.GetPointBInFrame(),
                                &relationship.GetDelta()};
    for (ROWCOL v = 0; v < 3; ++v) {
        m_grid.SetCellDouble(row, 4 + 3 * v, vectors[v]->x, decimals);
        m_grid.SetCellDouble(row, 5 + 3 * v, vectors[v]->y, decimals);
        m_grid.SetCellDouble(row, 6 + 3 * v, vectors[v]->z, decimals);
    }
    m_grid.SetCellDouble(row, 13, relationship.GetDelta().Length(), decimals);
    if (m_bIgnoreTolerances)
        return;
    VectorTolerance tolerance;
    relationship.GetEffectiveTolerance(tolerance);
    if (group && !tolerance.IsActive())
        tolerance = group->GetGroupTolerance();
    int results[4];
    double excesses[4];
    tolerance.Check(relationship.GetDelta(), results, excesses);
    for (ROWCOL component = 0; component < 4; ++component) {
        if (results[component])
            MarkOutOfTolerance(row, 10 + component);
    }
}

void DRelReport::AddPointToObjectSection()
{
    const std::vector<PointToObjectRel*> shown = m_owner.ShownOfKind<PointToObjectRel>();
    if (shown.empty())
        return;
    const ROWCOL title = AddTitleRow(GridTranslated("Point To Object Relationships"), 9, CString());
    AddHeadingRow({{2, GridTranslated("Relationship Name")},
                   {4, GridTranslated("Actual Point")},
                   {7, GridTranslated("Projected Point")},
                   {10, GridTranslated("Delta")},
                   {13, GridTranslated("Deviation")}});
    const int decimals = JobDecimals();
    for (PointToObjectRel* relationship : shown) {
        const ROWCOL row = m_grid.AppendRows(1);
        CString name;
        name.Format("%s (%s)", relationship->GetName().GetString(), relationship->GetReportingFrameName().GetString());
        m_grid.SetCoveredCellText(row, 2, 3, name);
        Vector actual;
        relationship->GetActualInFrame(actual);
        const Vector* vectors[3] = {&actual, &relationship->GetProjectionInFrame(), &relationship->GetDelta()};
        for (ROWCOL v = 0; v < 3; ++v) {
            m_grid.SetCellDouble(row, 4 + 3 * v, vectors[v]->x, decimals);
            m_grid.SetCellDouble(row, 5 + 3 * v, vectors[v]->y, decimals);
            m_grid.SetCellDouble(row, 6 + 3 * v, vectors[v]->z, decimals);
        }
        const double deviation = relationship->GetSignedDeviation();
        m_grid.SetCellDouble(row, 13, deviation, decimals);
        if (relationship->GetDistanceTolerance().IsOutside(deviation))
            MarkOutOfTolerance(row, 13);
    }
    CloseTable(title, {4, 7, 10, 13});
}

void DRelReport::AddPointsToObjectsSummaries()
{
    std::vector<PointsToObjectsRel*> summarised;
    for (int i = 0; i < m_owner.GetCount(); ++i) {
        auto* relationship = dynamic_cast<PointsToObjectsRel*>(m_owner.GetAt(i));
        if (relationship && relationship->IsShown() && relationship->HasSummaryRows())
            summarised.push_back(relationship);
    }
    if (summarised.empty())
        return;
    const ROWCOL title =
        AddTitleRow(GridTranslated("Points To Objects Relationship Summaries"), kLastColumn, CString());
    AddHeadingRow({{2, GridTranslated("Relationship Name")},
                   {4, GridTranslated("Max Abs. Deviation")},
                   {6, GridTranslated("Max Deviation")},
                   {8, GridTranslated("Min Deviation")},
                   {10, GridTranslated("RMS Deviation")},
                   {12, GridTranslated("Number of Points")}});
    const int decimals = JobDecimals();
    for (PointsToObjectsRel* relationship : summarised) {
        const ROWCOL row = m_grid.AppendRows(1);
        m_grid.SetCoveredCellText(row, 2, 3, relationship->GetName());
        // A clouds relationship counts its deviations, the others their points.
        const GenVec& values = relationship->GetValues();
        long count = values.GetSize();
        if (!dynamic_cast<CloudsToObjectsRel*>(relationship)) {
            BKWObArray<TargetRef> points;
            relationship->GatherPoints(points);
            count = long(points.GetSize());
        }
        if (count <= 0) {
            m_grid.SetCoveredCellText(row, 4, 5, GridTranslated("No Points in Group"));
            continue;
        }
        CString number;
        number.Format("%ld", count);
        m_grid.SetCellText(row, 13, number);
        m_grid.SetCellDouble(row, 5, values.AbsMax(), decimals);
        m_grid.SetCellDouble(row, 7, values.Max(), decimals);
        m_grid.SetCellDouble(row, 9, values.Min(), decimals);
        m_grid.SetCellDouble(row, 11, values.RMS(), decimals);
    }
    CloseTable(title, {4, 6, 8, 10, 12});
}

void DRelReport::AddPointDeviationTable(PointsToObjectsRel& relationship)
{
    CString title;
    const bool clouds = dynamic_cast<CloudsToObjectsRel*>(&relationship) != nullptr;
    title.Format(
        "%s %s",
        GridTranslated(clouds ? "Clouds To Objects Relationship : " : "Points To Objects Relationship : ").GetString(),
        relationship.GetName().GetString());
    const ROWCOL titleRow = AddTitleRow(title, 9, relationship.GetReportingFrameName());
    AddHeadingRow({{2, GridTranslated("Point Name")}, {4, GridTranslated("Point Deviations")}}, 5);
    // Cloud points are numbered; points show their group and name.
    BKWObArray<TargetRef> points;
    CStringArray labels;
    if (clouds)
        relationship.GetPointLabels(labels);
    else
        relationship.GatherPoints(points);
    const unsigned long count = clouds ? static_cast<unsigned long>(labels.GetSize()) : points.GetSize();
    if (count == 0)
        m_grid.SetCoveredCellText(m_grid.AppendRows(1), 2, 3, GridTranslated("No Points in Group"));
    CTDoc* doc = relationship.GetDocument();
    const GenVec& values = relationship.GetValues();
    for (unsigned long i = 0; i < count; ++i) {
        const ROWCOL row = m_grid.AppendRows(1);
        CString collection, group = " ", name;
        if (clouds)
            name = labels[int(i)];
        else if (doc)
            doc->GetTargetNameParts(*points.GetAt(i), collection, group, name);
        m_grid.SetCellText(row, 2, group);
        m_grid.SetCellText(row, 3, name);
        const int index = int(i);
        if (index >= values.GetSize())
            continue;
        m_grid.SetCellDouble(row, 5, values[index], kDeviationDecimals);
        if (relationship.GetResultTolerance().IsOutside(values[index])) {
            MarkOutOfTolerance(row, 4);
            MarkOutOfTolerance(row, 5);
        }
    }
    CloseTable(titleRow, {4, 6});
}
