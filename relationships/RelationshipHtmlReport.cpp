// RelationshipWrapper: the HTML relationship report of the list, section by section.
#include "document/CTDoc.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"

#include <initializer_list>
#include <vector>

namespace
{
constexpr int kHtmlLeft = 1;
constexpr int kHtmlRight = 2;
constexpr int kHtmlCentre = 3;
constexpr int kHtmlBold = 1;

CString HtmlTranslated(const char* text)
{
    return BKWLang.Get(text);
}

CStringArray HtmlHeadings(std::initializer_list<const char*> titles)
{
    CStringArray headings;
    for (const char* title : titles)
        headings.Add(HtmlTranslated(title));
    return headings;
}

} // namespace

// Writes the sections in a fixed order into one output file. The mark mode has to be set before
// the sections, because the point rows read it to decide whether to mark cells. The result is
// false when the output can't be opened, without a message from here, or when the writer holds an
// error at the end, with a message.
bool RelationshipWrapper::WriteHtmlReport(const CString& path, int markMode)
{
    if (!m_html.OpenOutput(path))
        return false;
    m_html.WriteSectionHeading(HtmlTranslated("Relationship Report"));
    SetHtmlMarkMode(markMode);
    WritePointToPointSection();
    WriteGroupSections();
    WriteFrameToFrameSections();
    WritePointToObjectSection();
    WritePointsToObjectsSections();
    WriteDirectionSection();
    m_html.CloseOutput();
    // The sections don't report errors one by one; the writer's error text is looked at once. This
    // comes after closing, so an error recorded while closing counts too.
    if (m_html.GetWriteError().IsEmpty())
        return true;
    AfxMessageBox(HtmlTranslated("Error writing HTML Output file") + " " + m_html.GetWriteError(),
                  MB_OK | MB_ICONERROR);
    return false;
}

void RelationshipWrapper::WritePointToPointSection()
{
    if (!HasShownPointToPoint())
        return;
    m_html.BeginTable(HtmlTranslated("Point To Point Relationships"), m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(
        HtmlHeadings({"Name", "Expressed In", "PAx", "PAy", "PAz", "PBx", "PBy", "PBz", "Dx", "Dy", "Dz", "Dist"}));
    for (PointToPointRel* relationship : ShownOfKind<PointToPointRel>())
        WritePointToPointRow(*relationship);
    m_html.EndTable();
}

// Each shown group gets a table of its own, while the single point to point relationships share
// one.
void RelationshipWrapper::WriteGroupSections()
{
    for (GroupToGroupRel* group : ShownOfKind<GroupToGroupRel>())
        WriteGroupSection(*group);
}

void RelationshipWrapper::WriteGroupSection(GroupToGroupRel& group)
{
    // The pairs are made by the evaluation: a relationship not evaluated yet would show none.
    group.EvaluateIfNeeded();
    CString title;
    // The title is built from a translated part and the group's name. The headings below match
    // those of the point to point table because both tables get their rows from
    // WritePointToPointRow.
    title.Format("%s  %s", HtmlTranslated("Group Relationship  -").GetString(), group.GetName().GetString());
    m_html.BeginTable(title, m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(
        HtmlHeadings({"Name", "Expressed In", "PAx", "PAy", "PAz", "PBx", "PBy", "PBz", "Dx", "Dy", "Dz", "Dist"}));
    const CTDoc* doc = group.GetDocument();
    // Resolved once for all pairs of the group. Without a document the pairs get an empty
    // reference.
    const BlobRef frame = doc ? group.GetReportingFrame().GetFrameRef(*doc) : BlobRef();
    for (int i = 0; i < group.GetPairCount(); ++i) {
        PointToPointRel& member = group.GetPair(i);
        if (!member.IsShown())
            continue;
        // A pair takes over the group's reporting frame before its row is written, because the row
        // prints the pair's own frame name and its coordinates in that frame. Set afterwards, it
        // would come too late for this row.
        member.GetReportingFrame().SetFrameRef(frame);
        WritePointToPointRow(member, &group);
    }
    m_html.EndTable();
}

// Writes one row of twelve cells, for a single relationship or for a pair of a group. The group is
// null for a single relationship and serves only as a second source of the tolerance.
void RelationshipWrapper::WritePointToPointRow(PointToPointRel& relationship, GroupToGroupRel* group)
{
    // Has to come first: the delta and both points printed below are results of the evaluation.
    relationship.EvaluateIfNeeded();
    const Vector& delta = relationship.GetDelta();
    int flags[4] = {0, 0, 0, 0};
    // In mark mode 1 the flags stay zero and no cell of the row is marked; in every other mode the
    // tolerance decides.
    if (GetHtmlMarkMode() != 1) {
        VectorTolerance tolerance;
        relationship.GetEffectiveTolerance(tolerance);
        // The relationship's own effective tolerance goes first. The group's tolerance steps in
        // only when that one is not active, so a pair with its own limits is not judged by those
        // of the group.
        if (group && !tolerance.IsActive())
            tolerance = group->GetGroupTolerance();
        double excesses[4];
        // Fills one flag for each component and one for the length. The excesses are needed for
        // the call but are not printed. A delta of (3, 0, 4) prints 5 under Dist, and the
        // magnitude flag marks that 5 without marking the components.
        tolerance.Check(delta, flags, excesses);
    }
    m_html.BeginRow();
    m_html.WriteTextCell(relationship.GetName(), kHtmlLeft, kHtmlBold, 0, 0);
    m_html.WriteTextCell(relationship.GetReportingFrameName(), kHtmlLeft, kHtmlBold, 0, 0);
    m_html.WriteVectorCells(relationship.GetPointAInFrame(), kHtmlRight, kHtmlBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(relationship.GetPointBInFrame(), kHtmlRight, kHtmlBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(delta, kHtmlRight, kHtmlBold, 0, flags[VectorTolerance::x], flags[VectorTolerance::y],
                            flags[VectorTolerance::z]);
    m_html.WriteDoubleCell(delta.Length(), kHtmlRight, kHtmlBold, 0, flags[VectorTolerance::magnitude]);
    m_html.EndRow();
}

void RelationshipWrapper::WritePointToObjectSection()
{
    const std::vector<PointToObjectRel*> shown = ShownOfKind<PointToObjectRel>();
    // No heading is written for an empty list, so the table appears only when it has rows.
    if (shown.empty())
        return;
    m_html.BeginTable(HtmlTranslated("Point To Object Relationships"), m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(HtmlHeadings({"Relationship Name", "Expressed in", "Act x", "Act y", "Act z", "Proj x",
                                        "Proj y", "Proj z", "Dx", "Dy", "Dz", "Dev"}));
    for (PointToObjectRel* relationship : shown)
        WritePointToObjectRow(*relationship);
    m_html.EndTable();
}

// The actual point is taken now; the rest as the last evaluation stored it.
void RelationshipWrapper::WritePointToObjectRow(PointToObjectRel& relationship)
{
    relationship.EvaluateIfNeeded();
    Vector actual;
    relationship.GetActualInFrame(actual);
    // Read once, so the printed figure and the tolerance test use the same value. It keeps its
    // sign, unlike the Dist column of the point to point rows, which is a length.
    const double deviation = relationship.GetSignedDeviation();
    m_html.BeginRow();
    m_html.WriteTextCell(relationship.GetName(), kHtmlLeft, kHtmlBold, 0, 0);
    m_html.WriteTextCell(relationship.GetReportingFrameName(), kHtmlLeft, kHtmlBold, 0, 0);
    m_html.WriteVectorCells(actual, kHtmlLeft, kHtmlBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(relationship.GetProjectionInFrame(), kHtmlLeft, kHtmlBold, 0, 0, 0, 0);
    m_html.WriteVectorCells(relationship.GetDelta(), kHtmlLeft, kHtmlBold, 0, 0, 0, 0);
    m_html.WriteDoubleCell(deviation, kHtmlLeft, kHtmlBold, 0,
                           relationship.GetDistanceTolerance().IsOutside(deviation));
    m_html.EndRow();
}

// Works in two passes over the same list. The first evaluates every shown relationship and
// collects those with summary rows into one common table; the second writes a separate table for
// each one with point rows. A relationship can appear in both.
void RelationshipWrapper::WritePointsToObjectsSections()
{
    const std::vector<PointsToObjectsRel*> shown = ShownOfKind<PointsToObjectsRel>();
    std::vector<PointsToObjectsRel*> summarised;
    for (PointsToObjectsRel* relationship : shown) {
        // Done ahead of both passes' output, so the summary rows and the point tables read values
        // that are already evaluated.
        relationship->EvaluateIfNeeded();
        if (relationship->HasSummaryRows())
            summarised.push_back(relationship);
    }
    if (!summarised.empty()) {
        m_html.BeginTable(HtmlTranslated("Points To Objects Relationship Summaries  -"), m_tableBorder,
                          m_tableCellPadding);
        m_html.WriteHeaderRow(HtmlHeadings({"Relationship Name", "Max Abs. Deviation", "RMS Deviation"}));
        for (PointsToObjectsRel* relationship : summarised)
            WritePointsToObjectsSummaryRow(*relationship);
        m_html.EndTable();
    }
    for (PointsToObjectsRel* relationship : shown) {
        if (relationship->HasPointRows())
            WritePointDeviationsSection(*relationship);
    }
}

void RelationshipWrapper::WritePointsToObjectsSummaryRow(PointsToObjectsRel& relationship)
{
    CStringArray points;
    relationship.GetPointLabels(points);
    m_html.BeginRow();
    m_html.WriteTextCell(relationship.GetName(), kHtmlCentre, kHtmlBold, 0, 0);
    // A relationship without points still gets its row, with a text in place of the two figures.
    // This also keeps AbsMax and RMS from being asked for when there are no points.
    if (points.GetSize() == 0) {
        m_html.WriteTextCell(HtmlTranslated("No Points in Group"), kHtmlCentre, kHtmlBold, 0, 0);
    } else {
        const GenVec& values = relationship.GetValues();
        // The largest deviation is taken without its sign. Values of -0.3, 0.1 and 0.2 give 0.3
        // here and about 0.216 as the RMS in the next cell.
        m_html.WriteDoubleCell(values.AbsMax(), kHtmlRight, kHtmlBold, 0, 0);
        m_html.WriteDoubleCell(values.RMS(), kHtmlRight, kHtmlBold, 0, 0);
    }
    m_html.EndRow();
}

void RelationshipWrapper::WritePointDeviationsSection(PointsToObjectsRel& relationship)
{
    CString title;
    title.Format("%s%s     ....%s %s", HtmlTranslated("Points To Objects Relationship : ").GetString(),
                 relationship.GetName().GetString(), HtmlTranslated("expressed in").GetString(),
                 relationship.GetReportingFrameName().GetString());
    m_html.BeginTable(title, m_tableBorder, m_tableCellPadding);
    m_html.WriteHeaderRow(HtmlHeadings({"Point Name", "Point Deviations"}));
    CStringArray points;
    relationship.GetPointLabels(points);
    // With no points this row is all the table holds, as the loop below then runs zero times.
    if (points.GetSize() == 0) {
        m_html.BeginRow();
        m_html.WriteTextCell(HtmlTranslated("No Points in Group"), kHtmlCentre, kHtmlBold, 0, 0);
        m_html.EndRow();
    }
    const GenVec& values = relationship.GetValues();
    for (int index = 0; index < int(points.GetSize()); ++index) {
        m_html.BeginRow();
        m_html.WriteTextCell(points[index], kHtmlLeft, kHtmlBold, 0, 0);
        // Labels and values are two separate lists matched by index. A label past the end of the
        // values prints 0.0 instead of reading outside the vector: with five labels and three
        // values, the last two rows show zero.
        const double value = index < values.GetSize() ? values[index] : 0.0;
        m_html.WriteDoubleCell(value, kHtmlRight, kHtmlBold, 0, relationship.GetResultTolerance().IsOutside(value));
        m_html.EndRow();
    }
    m_html.EndTable();
}
