// RelationshipWrapper: the HTML report sections of the frame-to-frame and direction relationships.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"

#include <vector>

namespace
{
// Alignment and weight codes for the cell writers of m_html. RelationshipHtmlReport.cpp holds the
// same numbers under its own names, so a changed code has to be changed in both places.
constexpr int kPairLeft = 1;
constexpr int kPairRight = 2;
constexpr int kPairBold = 1;

// Looks up each title in the current language and keeps the order given, since a heading is tied
// to its column by position alone.
CStringArray PairHeadings(std::initializer_list<const char*> titles)
{
    CStringArray headings;
    for (const char* title : titles)
        headings.Add(BKWLang.Get(title));
    return headings;
}

} // namespace

void RelationshipWrapper::WriteFrameToFrameSections()
{
    for (FrameToFrameRel* relationship : ShownOfKind<FrameToFrameRel>())
        WriteFrameToFrameSection(*relationship);
}

// One table per relationship with two rows under eleven headings: a label, three cells for each
// frame, three for the difference and one total. The double headings serve both rows: "FA X/r"
// stands over the x position in the first row and over the first orientation angle in the second.
void RelationshipWrapper::WriteFrameToFrameSection(FrameToFrameRel& relationship)
{
    CString title;
    title.Format("%s  %s   ....%s %s", BKWLang.Get("Frame To Frame Relationship  -").GetString(),
                 relationship.GetName().GetString(), BKWLang.Get("expressed in").GetString(),
                 relationship.GetReportingFrameName().GetString());
    m_html.BeginTable(title, m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(PairHeadings(
        {"Component", "FA X/r", "FA Y/p", "FA Z/y", "FB X/r", "FB Y/p", "FB Z/y", "Dx", "Dy", "Dz", "Dev/Ang"}));
    // A frame that no longer resolves leaves the table without rows.
    FrameToFrameRel::ReportedMotion m;
    if (!relationship.GetReportedMotion(m)) {
        // The table is already open at this point, so it has to be closed before leaving, or the
        // next section would be written inside it.
        m_html.EndTable();
        return;
    }
    Vector axis;
    double motionAngle = 0.0;
    // Gives the whole rotation as one angle about one axis. Only the angle is printed, as the
    // total of the orientation row; the axis is there because the call needs it.
    m.motion.GetRotation(axis, motionAngle);
    const int* flags = m.flags;

    m_html.BeginRow();
    m_html.WriteTextCell(BKWLang.Get("Position (xyz)"), kPairLeft, kPairBold, 0, 0);
    m_html.WriteVectorCells(m.aInFrame.GetTranslation(), kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(m.bInFrame.GetTranslation(), kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(m.translation, kPairRight, kPairBold, 0, flags[0], flags[1], flags[2]);
    // Flags 0 to 2 mark the single components, while either flag 3 or flag 4 marks the length.
    // With flags 0, 1, 0, 1, 0 the cells Dy and Dev/Ang are marked. The orientation row below is
    // written without marks.
    m_html.WriteDoubleCell(m.translation.Length(), kPairRight, kPairBold, 0, flags[3] || flags[4]);
    m_html.EndRow();
    m_html.BeginRow();
    m_html.WriteTextCell(BKWLang.Get("Orientation(rpy)"), kPairLeft, kPairBold, 0, 0);
    m_html.WriteVectorCells(m.orientationA, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(m.orientationB, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(m.rotation, kPairRight, kPairBold, 0, 0, 0, 0);
    m_html.WriteDoubleCell(motionAngle, kPairRight, kPairBold, 0, 0);
    m_html.EndRow();
    m_html.EndTable();
}

void RelationshipWrapper::WriteDirectionSection()
{
    const std::vector<ObjectToObjectDirectionRel*> shown = ShownOfKind<ObjectToObjectDirectionRel>();
    // Tested before the table is opened, so a report without direction relationships gets no empty
    // table.
    if (shown.empty())
        return;
    m_html.BeginTable(BKWLang.Get("Object To Object Direction Relationships"), m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(PairHeadings({"Relationship Name", "Angle", "Distance"}));
    for (ObjectToObjectDirectionRel* relationship : shown)
        WriteDirectionRow(*relationship);
    m_html.EndTable();
}

void RelationshipWrapper::WriteDirectionRow(ObjectToObjectDirectionRel& relationship)
{
    const CTDoc* doc = relationship.GetDocument();
    CString angle;
    // The angle is a text cell because it carries its unit. The document sets the decimals, with 4
    // as the fallback when there is no document: 12.3456 at two decimals prints as 12.35. The
    // tolerance test below takes the angle as it is, not the printed figure.
    angle.Format("%.*f %s", doc ? doc->m_nDecimalPlaces : 4, AdjustDoubleForRounding(relationship.GetAngle()),
                 BKWLang.Get(" degrees").GetString());
    m_html.BeginRow();
    m_html.WriteTextCell(relationship.GetName(), kPairLeft, kPairBold, 0, 0);
    m_html.WriteTextCell(angle, kPairRight, kPairBold, 0,
                         relationship.GetAngleTolerance().IsOutside(relationship.GetAngle()));
    m_html.WriteDoubleCell(relationship.GetDistance(), kPairRight, kPairBold, 0,
                           relationship.GetDistanceTolerance().IsOutside(relationship.GetDistance()));
    m_html.EndRow();
}
