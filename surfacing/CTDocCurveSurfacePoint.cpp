// CTDoc: the point where a picked curve pierces picked surfaces, offered as a new point.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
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

// Picks: a curve, then surfaces (other kinds are passed over). A curve that misses them offers nothing.
void PointWherePickedCurvePiercesSurfaces(CTDoc& doc)
{
    const BSCurve* curve = picked::ObjectOfKind<BSCurve>(doc, 0);
    if (!curve || doc.m_pSelection->GetSelectedCount() < 2)
        return;
    SurfAnalysisShape shape(doc.m_dSurfaceTolerance);
    for (int i = 1; i < doc.m_pSelection->GetSelectedCount(); ++i)
        if (const TrimmedSurf* surface = picked::ObjectOfKind<TrimmedSurf>(doc, i))
            shape.AddSurface(*surface);
    shape.Build();
    double tolerance = kPiercingToleranceInches * doc.InchesToUnitsFactor();
    if (!AskUser(BKWLang.Get("Approximation Tolerance?"), tolerance))
        return;
    Vector hit;
    if (shape.IntersectCurve(*curve, hit, tolerance))
        doc.PromptNewPoint(hit, nullptr);
}

const bool g_curveSurfacePointRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsIntersectionBSplineAndSurfaces",
                              [](SelectionBodyCall& call) { PointWherePickedCurvePiercesSurfaces(call.doc); });
    return true;
}();
} // namespace
