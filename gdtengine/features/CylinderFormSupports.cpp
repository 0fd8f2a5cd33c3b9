/*
 * Measures cylindricity in two stages: a least-squares fit supplies an axis, then the zone search
 * runs from two start points on it. The search writes its outcome into the tolerance object
 * itself, so the two runs share that storage and the better one must be kept by hand.
 */
#include "gdtengine/features/CylinderFormSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
// The fitted shape of a cylinder (3 is a circle: coplanar points).
constexpr int FittedCylinderShape = 1;
} // namespace

bool CCylinderCylindricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCylindricity>(annotation, GDTIds::CylindricityType);
    if (!tolerance)
        return false;
    const std::vector<CCompPt> comparison = m_owner.GetComparisonPoints();
    if (comparison.empty()) {
        tolerance->SetStatus(3);
        return false;
    }
    const std::vector<CPoint> points = MeasuredPoints(comparison);
    CCylinder fitted;
    int shape = 0;
    m_owner.FitCylinder(points, 0, fitted, shape, false, false);
    // FitCylinder returns true even when nothing fits, so success is read from the cylinder and
    // the shape. Coplanar points give a circle, which has no length to judge.
    if (!fitted.IsValid() || shape != FittedCylinderShape) {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistributionForTolerance, tolerance->GetName());
        tolerance->SetStatus(3);
        return false;
    }
    const CPoint a = fitted.GetAxisPoint();
    const CVector axis = CUnitVector(fitted.GetAxis());
    // The axis has unit length, so these are distances from a: extremes of -2 and 10 put the
    // middle 4 along the axis.
    double low = 1e100, high = -1e100;
    for (const CPoint& p : points) {
        low = std::min(low, axis.Dot(CVector(a, p)));
        high = std::max(high, axis.Dot(CVector(a, p)));
    }
    const CPoint middle = a + axis * ((low + high) / 2.0);

    CFittingGDT fitting;
    if (!fitting.EvaluateCylindricity(tolerance, points, middle, axis)) {
        tolerance->SetStatus(3);
        return false;
    }
    // The next search overwrites these fields, so they are copied first. If it fails or gives a
    // larger value, say 0.015 after 0.012, the copy goes back; on a tie the second result stays.
    const double keptValue = tolerance->GetMeasuredValue();
    const int keptStatus = tolerance->GetStatus();
    const std::vector<CCylindricityResult> keptResults = tolerance->GetResults();
    if (!fitting.EvaluateCylindricity(tolerance, points, a, axis) || tolerance->GetMeasuredValue() > keptValue) {
        tolerance->SetMeasuredValue(keptValue);
        tolerance->SetStatus(keptStatus);
        tolerance->SetResults(keptResults);
    }
    return true;
}
} // namespace GDTAnalysis
