// The point compare callout's table: the difference between two points with their tolerance.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "reports/CalloutPointCompare.h"
#include "reports/GReportTableCell.h"
#include "view/CTView.h"

#include <cmath>

namespace
{

// Joins the chosen parts with "::", placed only between parts: collection "A" and point "P1"
// without the group give "A::P1". The reference must have been checked by the caller, as the
// looked-up objects are used directly.
CString CompareName(CollectionArray& database, const TargetRef& reference, BOOL collection, BOOL group, BOOL point)
{
    CString name;
    if (collection)
        name += database.GetCollection(reference)->GetName();
    if (group)
        name += (name.IsEmpty() ? "" : "::") + database.GetTargetGroup(reference)->GetName();
    if (point)
        name += (name.IsEmpty() ? "" : "::") + database.GetTarget(reference)->GetName();
    return name;
}

// The point's tolerance in the job's working frame, when it has one.
bool ToleranceInWorkingFrame(const CTDoc& document, const Target& point, VectorTolerance& tolerance)
{
    // Without a working frame object the point counts as having no tolerance.
    const Blob* frame = document.GetWorkingFrameObject();
    return frame && point.GetTolerance().HasTolerance() &&
           point.GetTolerance().GetToleranceInFrame(frame->GetRef(), tolerance);
}

bool OutOfTolerance(const Tolerance& tolerance, double value)
{
    // A limit counts only when switched on, and a value equal to it still passes: with a high
    // limit of 0.5, 0.5 is in and 0.51 is out.
    return (tolerance.m_bHighOn && value > tolerance.m_dHigh) || (tolerance.m_bLowOn && value < tolerance.m_dLow);
}

} // namespace

void CalloutPointCompare::RebuildTable()
{
    m_table.Clear();
    // Both anchors are dropped first, so that the early return below leaves no leader lines to
    // places where the points used to be.
    m_anchorValid = 0;
    m_anchor2Valid = 0;
    CTDoc* document = GetCurrentDoc();
    if (!document || !m_target.IsValid() || !m_target2.IsValid() ||
        !document->GetDatabase().IsValidTargetRef(m_target) || !document->GetDatabase().IsValidTargetRef(m_target2)) {
        m_table.AddTextCell(0, 0, BKWLang.Get("* unknown points"), -1);
        return;
    }
    CollectionArray& database = document->GetDatabase();
    const Target& first = *database.GetTarget(m_target);
    const Target& second = *database.GetTarget(m_target2);
    CString title;
    // Each point has its own name switches. With both names shown the title reads " A::P1" and, on
    // a second line, "-B::P2"; a point with all its parts switched off leaves no line.
    const CString firstName = CompareName(database, m_target, m_showCollection, m_showGroup, m_showTarget);
    const CString secondName = CompareName(database, m_target2, m_showCollection2, m_showGroup2, m_showTarget2);
    if (!firstName.IsEmpty())
        title += " " + firstName;
    if (!secondName.IsEmpty())
        title += "\n-" + secondName;
    m_table.title = title;

    VectorTolerance tolerance;
    // The first point's tolerance takes precedence; the second point is asked only when the first
    // yields none.
    const bool toleranced =
        ToleranceInWorkingFrame(*document, first, tolerance) || ToleranceInWorkingFrame(*document, second, tolerance);
    Vector difference;
    // The difference is first minus second. Being a direction with a length and not a place, it
    // goes through ToWorkingRot, not through ToWorking as the position in
    // CalloutPoint::RebuildTable does.
    document->ToWorkingRot(*first.GetPosition() - *second.GetPosition(), difference);
    // One entry per possible row, in display order. The magnitude has no comment text, hence the
    // null pointer that the loop checks for.
    const struct {
        BOOL shown;
        const char* label;
        double value;
        const CString* comment;
        VectorTolerance::Component component;
    } rows[] = {{m_showX, "dX", difference.x, &m_commentX, VectorTolerance::x},
                {m_showY, "dY", difference.y, &m_commentY, VectorTolerance::y},
                {m_showZ, "dZ", difference.z, &m_commentZ, VectorTolerance::z},
                {m_showMag, "Mag", difference.Length(), nullptr, VectorTolerance::magnitude}};
    UINT row = 0;
    for (const auto& shown : rows) {
        if (!shown.shown)
            continue;
        CString value;
        // The job's number of decimals applies, right-aligned in ten characters so that the values
        // line up.
        value.Format("%10.*f", document->m_nDecimalPlaces, AdjustDoubleForRounding(shown.value));
        m_table.AddTextCell(row, 0, BKWLang.Get(shown.label));
        m_table.AddTextCell(row, 1, value);
        if (shown.comment && !shown.comment->IsEmpty())
            m_table.AddTextCell(row, 2, *shown.comment);
        GReportTableCell* cell = nullptr;
        // The tolerance is tested against the size of the difference without its sign: with a high
        // limit of 0.2, a dX of -0.3 turns red just as 0.3 does. The value cell must already be in
        // the table, since FindCell looks it up there.
        if (toleranced && OutOfTolerance(tolerance.m_tolerance[shown.component], std::fabs(shown.value)) &&
            m_table.FindCell(row, 1, cell))
            cell->SetTextColor(RGB(255, 0, 0));
        // Advances for shown rows only, so hidden components leave no gaps: with just dY and Mag
        // shown, they take rows 0 and 1.
        ++row;
    }
    AppendTextRows(-1);
    // The stored positions are projected as they are, without conversion to the working frame.
    // Both anchors become valid together, which makes Callout::Draw join the points with its
    // dashed line.
    if (CTView* view = GetCurrentView()) {
        int pixel[2];
        view->WorldToScreen(*first.GetPosition(), pixel);
        m_anchor = CPoint(pixel[0], pixel[1]);
        m_anchorValid = 1;
        view->WorldToScreen(*second.GetPosition(), pixel);
        m_anchor2 = CPoint(pixel[0], pixel[1]);
        m_anchor2Valid = 1;
    }
}

bool CalloutPointCompare::GetSecondAnchor(CPoint* anchor)
{
    // Becomes true once RebuildTable has run with two known points and a view.
    if (!m_anchor2Valid)
        return false;
    *anchor = m_anchor2;
    return true;
}

bool CalloutPointCompare::GetWorldPositions(Vector& first, Vector& second) const
{
    CTDoc* document = GetCurrentDoc();
    // The first position may already be filled in when the second point turns out to be missing,
    // so the results count only on true.
    if (!GetWorldPosition(first) || !document || !document->GetDatabase().IsValidTargetRef(m_target2))
        return false;
    second = *document->GetDatabase().GetTarget(m_target2)->GetPosition();
    return true;
}
