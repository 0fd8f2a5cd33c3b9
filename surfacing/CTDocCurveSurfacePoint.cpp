// CTDoc: the point where a picked curve pierces picked surfaces, offered as a new point.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/selection/PickedItems.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/BSCurve.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "surfacing/SurfAnalysisShape.h"

namespace
{
// The default approximation tolerance (inches) of the piercing point.
constexpr double kPiercingToleranceInches = 0.001;

const bool g_curveSurfacePointRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionBSplineAndSurfaces",
                              [](SelectionBodyCall& call) { call.doc.IntersectBSplineWithSurfaces(); });
    return true;
}();
} // namespace

// Picks: a curve, then surfaces (other kinds are passed over). A curve that misses them offers nothing.
void CTDoc::IntersectBSplineWithSurfaces()
{
    const BSCurve* curve = picked::ObjectOfKind<BSCurve>(*this, 0);
    if (!curve || m_pSelection->GetSelectedCount() < 2)
        return;
    SurfAnalysisShape shape(m_dSurfaceTolerance);
    for (int i = 1; i < m_pSelection->GetSelectedCount(); ++i)
        if (const TrimmedSurf* surface = picked::ObjectOfKind<TrimmedSurf>(*this, i))
            shape.AddSurface(*surface);
    shape.Build();
    double tolerance = kPiercingToleranceInches * InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Approximation Tolerance?"), tolerance))
        return;
    PointFromCurveSurfaceIntersection(*curve, shape, tolerance);
    EndSelectionMode();
}

int CTDoc::PointFromCurveSurfaceIntersection(const BSCurve& curve, SurfAnalysisShape& shape, double& tolerance)
{
    Vector hit;
    if (!shape.IntersectCurve(curve, hit, tolerance))
        return 0;
    PromptNewPoint(hit, nullptr);
    return 1;
}
