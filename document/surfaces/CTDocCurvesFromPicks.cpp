// CTDoc: B-spline curves joined from picked curves, cut where picked surfaces meet and along a picked
// surface's edges.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

#include <vector>

namespace
{
// The default approximation tolerance (inches) of the intersection curves.
constexpr double kIntersectionToleranceInches = 0.0001;

// Asks for the approximation tolerance in the job's length unit; false on Cancel.
bool AskIntersectionTolerance(CTDoc& doc, double& tolerance)
{
    tolerance = kIntersectionToleranceInches * doc.InchesToUnitsFactor();
    return AskUser(BKWLang.Get("Approximation Tolerance?"), tolerance) != 0;
}

const bool g_curvesFromPicksRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructBSplineIntersectSurfaces",
                              [](SelectionBodyCall& call) { call.doc.IntersectSurfacesCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructBSplineIntersectPlaneAndSurface",
                              [](SelectionBodyCall& call) { call.doc.IntersectPlaneSurfaceCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructBSplineFromACollectionOfBSplines",
                              [](SelectionBodyCall& call) { call.doc.MergeBSplinesCommand(); });
    SelectionBodies::Register("CTDoc::OnConstructBSplineFromSurface",
                              [](SelectionBodyCall& call) { call.doc.MakeCurvesFromSurfaceEdges(); });
    SelectionBodies::Register("CTDoc::OnConstructPerimeter",
                              [](SelectionBodyCall& call) { call.doc.ConstructPerimeter(); });
    return true;
}();
} // namespace

// Pick: a surface; one curve along each edge of it, on its placement, in its collection. Any other
// object does nothing.
void CTDoc::MakeCurvesFromSurfaceEdges()
{
    if (auto* surface = picked::ObjectOfKind<TrimmedSurf>(*this, 0))
        surface->CreateCurvesFromEdges();
}

// Picks: two surfaces; the curves where they meet, named from "B-Spline", in the active collection.
void CTDoc::IntersectSurfacesCommand()
{
    auto* first = picked::ObjectOfKind<TrimmedSurf>(*this, 0);
    auto* second = picked::ObjectOfKind<TrimmedSurf>(*this, 1);
    Collection* active = GetDatabase().GetActiveCollection();
    double tolerance = 0.0;
    if (!first || !second || !active || !AskIntersectionTolerance(*this, tolerance))
        return;
    if (!IntersectSurfaces(*first, *second, "B-Spline", tolerance, active))
        AfxMessageBox(BKWLang.Get("Unable to intersect the surfaces"), MB_OK);
}

// Picks: a plane, a surface; the curves where the plane cuts the surface.
void CTDoc::IntersectPlaneSurfaceCommand()
{
    auto* plane = picked::ObjectOfKind<Plane>(*this, 0);
    auto* surface = picked::ObjectOfKind<TrimmedSurf>(*this, 1);
    Collection* active = GetDatabase().GetActiveCollection();
    double tolerance = 0.0;
    if (!plane || !surface || !active || !AskIntersectionTolerance(*this, tolerance))
        return;
    if (!IntersectPlaneAndSurface(*plane, *surface, *active, tolerance, "B-Spline"))
        AfxMessageBox(BKWLang.Get("Unable to intersect the surfaces"), MB_OK);
}

// Picks: B-spline curves, each taken once; joined end to end into a new open curve.
int CTDoc::MergeBSplinesCommand()
{
    SelectionWrapper& selection = *m_pSelection;
    selection.HasDuplicatePicks();
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)))
            objects.Add(*ref);
    return MergeBSplines(objects, "", "", false) ? 1 : 0;
}
