// CTDoc: points on picked curves: where two B-spline curves meet, laid out along B-spline curves at a
// fixed arc-length spacing or as a number of evenly spaced points (the number lasts for the program's
// run), and clicked on picked curves.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/BSCurve.h"
#include "objects/BaseCurve.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace
{
// Puts points on picked curves. The two layout commands gather the picked B-spline curves, ask for
// a group name and then a spacing or a number, and run a per-curve step that fills the active
// collection and refreshes the tree and view. The intersection methods get one point from a pair
// of curves, and the cursor method adds a point to the group picked in the first stage. This count
// is both the value offered and the place the answer goes, so a later run offers the last number
// again.
int s_evenlySpacedCount = 10;

// Pick order is kept, so the first curve in the list is the one that names the group. Other picked
// objects are left out, and the pointers are borrowed, not owned.
std::vector<const BSCurve*> PickedCurves(const CTDoc& doc)
{
    std::vector<const BSCurve*> curves;
    for (int i = 0; i < doc.m_pSelection->GetSelectedCount(); ++i)
        if (const BSCurve* curve = picked::ObjectOfKind<BSCurve>(doc, i))
            curves.push_back(curve);
    return curves;
}

// The group name, offered as the first curve's name followed by "Points"; false on Cancel.
bool AskGroupName(const BSCurve& first, CString& group)
{
    // No space is put between the two parts: a curve named Rail offers RailPoints when the word
    // comes back untranslated.
    group = first.GetName() + BKWLang.Get("Points");
    return AskUser(BKWLang.Get("Resultant Group Name?"), group) != 0;
}

// The bool exists only so that its initialiser runs at program start and ties each command name to
// the CTDoc method that does the work.
const bool g_curveLayoutBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnCurvesSpacedAtDistance",
                              [](SelectionBodyCall& call) { call.doc.LayoutPointsOnCurvesAtDistance(); });
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnCurvesNSpacedPoints",
                              [](SelectionBodyCall& call) { call.doc.LayoutSpacedPointsOnCurves(); });
    return true;
}();
} // namespace

void CTDoc::ConstructCurveIntersectionPoint()
{
    // Both of the first two picks must be B-spline curves; otherwise the command ends without a
    // message.
    const BSCurve* first = picked::ObjectOfKind<BSCurve>(*this, 0);
    const BSCurve* second = picked::ObjectOfKind<BSCurve>(*this, 1);
    if (!first || !second)
        return;
    Vector point;
    if (first->GetMidpointBetweenCurves(*second, point))
        PromptNewPoint(point, nullptr);
    else
        AfxMessageBox(BKWLang.Get("Unable to intersect the curves."), MB_OK);
}

// Takes its curves and names from the caller instead of the selection. False means that the curves
// gave no point, and then nothing is stored.
bool CTDoc::StoreCurveIntersectionPoint(const BSCurve& first, const BSCurve& second, const CString& group,
                                        const CString& name)
{
    Vector point;
    if (!first.GetMidpointBetweenCurves(second, point))
        return false;
    int answer = 0;
    CheckNameForReplace(group, name, point, answer, nullptr);
    return true;
}

void CTDoc::LayoutPointsOnCurvesAtDistance()
{
    const std::vector<const BSCurve*> curves = PickedCurves(*this);
    CString group;
    if (curves.empty() || !AskGroupName(*curves.front(), group))
        return;
    // Half an inch in job units is offered: 12.7 in a millimetre job, where the factor is 25.4.
    double distance = 0.5 * InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Distance between points?"), distance))
        return;
    // The points would never end: refused.
    if (!(distance > 0.0)) {
        // The test is written as a negation so that NaN, which fails every comparison, is refused
        // along with zero and negative values.
        AfxMessageBox(BKWLang.Get("The distance between points must be greater than zero"), MB_OK);
        return;
    }
    // The answer is in job units; the curves are in inches.
    distance *= UnitsToInchesFactor();
    // From here on the distance is in inches: 12.7 typed in a millimetre job has become 0.5.
    for (const BSCurve* curve : curves)
        LayoutPointsOnCurveAtDistance(*curve, group, distance);
}

void CTDoc::LayoutSpacedPointsOnCurves()
{
    const std::vector<const BSCurve*> curves = PickedCurves(*this);
    CString group;
    if (curves.empty() || !AskGroupName(*curves.front(), group))
        return;
    if (!AskUser(BKWLang.Get("Number of evenly spaced points?"), s_evenlySpacedCount))
        return;
    for (const BSCurve* curve : curves)
        LayoutSpacedPointsOnCurve(*curve, group, s_evenlySpacedCount);
}

// The distance must already be in inches and above zero, as the calling command sees to. Without
// an active collection no points are made, but the tree and view are still refreshed.
void CTDoc::LayoutPointsOnCurveAtDistance(const BSCurve& curve, const CString& group, double distance)
{
    if (Collection* active = GetDatabase().GetActiveCollection())
        curve.MakePointsBySpacing(group, distance, active->GetBlobs());
    UpdateTreeAndView();
}

void CTDoc::LayoutSpacedPointsOnCurve(const BSCurve& curve, const CString& group, int count)
{
    if (Collection* active = GetDatabase().GetActiveCollection())
        curve.MakePointsByCount(group, count, active->GetBlobs());
    UpdateTreeAndView();
}

// Returns 1 when a point was added and 0 otherwise; on 0 the output argument and the next point
// name keep their values.
int CTDoc::AddPointOnCurveAtCursor(const Vector& rayPoint1, const Vector& rayPoint2, Vector& added)
{
    SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() == 0)
        return 0;
    bool found = false;
    // A hit counts only below this starting distance. The comparison is strict, so of two curves
    // at equal distance the one picked first wins.
    double nearest = 1e6;
    Vector position;
    for (int i = 0; i < selection.GetSelectedCount(); ++i) {
        auto* curve = picked::ObjectOfKind<BaseCurve>(*this, i);
        Vector onCurve;
        double distance = 0.0;
        if (curve && curve->IntersectCurve(rayPoint1, rayPoint2, onCurve, distance) && distance < nearest) {
            nearest = distance;
            position = onCurve;
            found = true;
        }
    }
    // The size is checked before the first entry is read, and the reference must pass
    // IsValidGroupRef before the group is looked up. A failure at either step leaves the group
    // null, which ends the method below.
    const auto* groupRef =
        selection.firstStagePicks.GetSize() ? dynamic_cast<const BlobRef*>(selection.firstStagePicks.GetAt(0)) : nullptr;
    Container* group = groupRef && GetDatabase().IsValidGroupRef(*groupRef) ? GetDatabase().GetTargetGroup(*groupRef)
                                                                            : nullptr;
    if (!found || !group)
        return 0;
    // The current name with "*" while it is taken; the current name itself then advances.
    group->AddTarget(position, group->GetTargets().MakeUniqueTargetName(m_strNextPointName), 0.0);
    // Advancing the name after the point is added means that a click that hits no curve uses up no
    // name.
    StringHelper::IncrementName(m_strNextPointName, 1);
    added = position;
    return 1;
}
