#pragma once
// What the features' profile supports share.
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <new>

namespace GDTAnalysis
{

class CGDTCircle;
class CGDTCylinder;
class CGDTPlane;
class CGDTPoint;
class CGDTSurface;

// Whether the feature has the nominal (actual) geometry its profile zones are built on.
bool HasNominalGeometry(CGDTCircle& circle);
bool HasNominalGeometry(CGDTCylinder& cylinder);
bool HasNominalGeometry(CGDTPlane& plane);
bool HasNominalGeometry(CGDTPoint& point);
bool HasNominalGeometry(CGDTSurface& surface);
bool HasActualGeometry(CGDTCircle& circle);
bool HasActualGeometry(CGDTCylinder& cylinder);
bool HasActualGeometry(CGDTPlane& plane);
bool HasActualGeometry(CGDTPoint& point);
bool HasActualGeometry(CGDTSurface& surface);

// A feature without the nominal geometry its zones are built on (27, the feature's name).
template <class Feature> void ReportMissingProfileGeometry(Feature& feature, IGDTAnnotation*)
{
    GetErrorList()->emplace_back(ErrorCodes::ProfileIncompleteDefinition, feature.GetName());
}
// A surface is its contacts: without them the tolerance has no points (5, the tolerance's name).
void ReportMissingProfileGeometry(CGDTSurface& surface, IGDTAnnotation* tolerance);

// The surface profile tolerance the annotation is; null for another kind.
inline IGDTProfile* AsSurfaceProfile(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTSurfaceProfile>(tolerance, GDTIds::SurfaceProfileType);
}

// How a profile support evaluates: the feature is solved when it has no actual geometry and
// refused without the nominal; then `body` runs with a fitting; a failure leaves status 3.
template <class Feature, class Tolerance, class Body>
bool EvaluateProfileOn(Feature& feature, Tolerance* tolerance, Body body)
{
    if (tolerance && !HasActualGeometry(feature))
        feature.Solve();
    if (!tolerance || !HasNominalGeometry(feature)) {
        ReportMissingProfileGeometry(feature, tolerance);
        if (tolerance)
            tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting))
        return true;
    MarkFailedEvaluation(*tolerance);
    return false;
}

// The zones of a round feature: one cylindrical zone per comparison point about the nominal axis
// (given in frame 0), built inward for a hole.
template <class Feature>
void AppendCylindricalZones(Feature& feature, const CCylinder& nominal, IGDTProfile& tolerance,
                            CDatumEvaluator& evaluator, ProfileZones& zones)
{
    const CTransform frame0 = evaluator.GetFrame0(), frame1 = evaluator.GetFrame1();
    const double lower = tolerance.GetLowerOffset(), upper = tolerance.GetUpperOffset();
    for (const CCompPt& point : feature.GetComparisonPoints()) {
        const CCompPt inFrames(
            point.GetPoint1().InverseTransform(frame1), CUnitVector(point.GetNormal1().InverseTransform(frame1)),
            point.GetPoint2().InverseTransform(frame0), CUnitVector(point.GetNormal2().InverseTransform(frame0)));
        // A zone that cannot be made leaves its slot empty.
        zones.emplace_back(new (std::nothrow) CProfileZoneCylindrical(nominal, inFrames, &feature, lower, upper,
                                                                      tolerance.GetDeviationMode(),
                                                                      feature.IsInternal()));
    }
}
} // namespace GDTAnalysis
