// Points laid out along picked B-spline curves into one group named by the operator: at a fixed
// arc-length spacing, or a number of evenly spaced points (the number lasts for the program's run).
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "objects/BSCurve.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

#include <functional>
#include <vector>

namespace
{
int s_evenlySpacedCount = 10;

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
    group = first.GetName() + BKWLang.Get("Points");
    return AskUser(BKWLang.Get("Resultant Group Name?"), group) != 0;
}

// Each curve in pick order into the active collection's group; the tree and view are refreshed.
void LayOut(CTDoc& doc, const std::vector<const BSCurve*>& curves,
            const std::function<void(const BSCurve&, CollectionBlobs&)>& layout)
{
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    for (const BSCurve* curve : curves) {
        layout(*curve, objects);
        doc.UpdateTreeAndView();
    }
}

void LayoutPointsOnCurvesAtDistance(CTDoc& doc)
{
    const std::vector<const BSCurve*> curves = PickedCurves(doc);
    CString group;
    if (curves.empty() || !AskGroupName(*curves.front(), group))
        return;
    double distance = 0.5 * doc.InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Distance between points?"), distance))
        return;
    // The points would never end: refused.
    if (!(distance > 0.0)) {
        AfxMessageBox(BKWLang.Get("The distance between points must be greater than zero"), MB_OK);
        return;
    }
    // The answer is in job units; the curves are in inches.
    distance *= doc.UnitsToInchesFactor();
    LayOut(doc, curves, [&](const BSCurve& curve, CollectionBlobs& objects) {
        curve.AddPointsAtDistance(objects, group, distance);
    });
}

void LayoutSpacedPointsOnCurves(CTDoc& doc)
{
    const std::vector<const BSCurve*> curves = PickedCurves(doc);
    CString group;
    if (curves.empty() || !AskGroupName(*curves.front(), group))
        return;
    if (!AskUser(BKWLang.Get("Number of evenly spaced points?"), s_evenlySpacedCount))
        return;
    LayOut(doc, curves, [&](const BSCurve& curve, CollectionBlobs& objects) {
        curve.AddPointsEvenlySpaced(objects, group, s_evenlySpacedCount);
    });
}

const bool g_curveLayoutBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnCurvesSpacedAtDistance",
                              [](SelectionBodyCall& call) { LayoutPointsOnCurvesAtDistance(call.doc); });
    SelectionBodies::Register("CTDoc::OnConstructPointsLayoutOnCurvesNSpacedPoints",
                              [](SelectionBodyCall& call) { LayoutSpacedPointsOnCurves(call.doc); });
    return true;
}();
} // namespace
