#include "gdtengine/evaluation/FittingGDT.h"

#include "gdtengine/evaluation/BetweenEvaluation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/FeatureAspects.h"
#include "gdtengine/tolerances/BetweenSupport.h"
#include "gdtengine/tolerances/BetweenTolerances.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GDTAnalysis
{

namespace
{
constexpr double AngleFarAway = 9.999999e100;

// The angle of two unit directions; rounding just beyond ±1 is clamped.
double AngleOfDirections(const CVector& a, const CVector& b)
{
    return std::acos(std::clamp(a.Dot(b), -1.0, 1.0));
}

// The spread of the points along w, measured from the first: 1 for fewer than two points.
double ExtentAlong(const std::vector<CPoint>& points, const CVector& w)
{
    if (points.size() < 2)
        return 1.0;
    double least = AngleFarAway, most = -AngleFarAway;
    for (const CPoint& p : points) {
        const double s = CVector(points.front(), p).Dot(w);
        least = std::min(least, s);
        most = std::max(most, s);
    }
    return most - least;
}
} // namespace

bool CFittingGDT::ComputeAngleBetween(IGDTAngleBetween* tolerance, int side, double* angle, double* extent)
{
    const CTransform frame = side == 1 ? tolerance->GetActualTransform() : tolerance->GetNominalTransform();

    IGDTFeature* origin = tolerance->GetOriginFeature();
    void* answer = nullptr;
    if (!origin || !origin->QueryInterface(GDTIds::AngleBetweenOrigin, &answer) || !answer)
        return false;
    auto* originSupport = static_cast<ISupportGDTAngleBetweenOrigin*>(answer);
    int kindO = 0;
    CUnitVector dirO;
    if (!AskSolvingOnce(*origin, side, [&] { return originSupport->GetDirection(side, &kindO, &dirO); }))
        return false;

    IGDTFeature* feature = tolerance->GetFeature();
    answer = nullptr;
    if (!feature || !feature->QueryInterface(ISupportGDTAngleBetween::Id, &answer) || !answer)
        return false;
    auto* support = static_cast<ISupportGDTAngleBetween*>(static_cast<ISupportGDTBase*>(answer));
    int kindT = 0;
    CUnitVector dirT;
    if (!AskSolvingOnce(*feature, side, [&] { return support->GetDirection(side, &kindT, &dirT); }))
        return false;

    const bool complement = (kindO == BetweenKind::Planar) != (kindT == BetweenKind::Planar);
    const auto finish = [&](double a) {
        if (complement)
            a = std::numbers::pi / 2.0 - a;
        if (tolerance->GetSupplementFlag())
            a = std::numbers::pi - a;
        return a;
    };
    CUnitVector normal;
    if (tolerance->GetThreeDimensional() != 0) {
        *angle = finish(AngleOfDirections(dirO, dirT));
        normal = dirO.Cross(dirT);
    } else {
        // Projected: both directions taken into the frame and into the plane normal to n; n
        // serves as the angle's plane normal.
        const CUnitVector n(tolerance->GetProjectionNormal());
        const auto inPlane = [&n](const CUnitVector& d) { return CUnitVector(n.Cross(d).Cross(n)); };
        const CUnitVector dO = inPlane(CUnitVector(dirO.InverseTransform(frame)));
        const CUnitVector dT = inPlane(CUnitVector(dirT.InverseTransform(frame)));
        *angle = finish(AngleOfDirections(dO, dT));
        normal = n;
    }

    answer = nullptr;
    if (!feature->QueryInterface(GDTIds::ConstructPoints, &answer) || !answer)
        return true;
    CVector w = dirT;
    if (kindT == BetweenKind::Planar)
        w = CUnitVector(normal.Cross(dirT));
    else if (kindT == BetweenKind::Axial)
        w = CUnitVector(normal.Cross(dirT).Cross(normal));
    std::vector<CPoint> points;
    static_cast<IGDTConstructPoints*>(answer)->ConstructPoints(false, points);
    *extent = ExtentAlong(points, w);
    return true;
}

bool CFittingGDT::EvaluateAngleBetween(IGDTAngleBetween* tolerance)
{
    if (!tolerance)
        return true;
    double lower = 0.0, upper = 0.0;
    if (!ComputeLimitsOrRefuse(*tolerance, lower, upper))
        return false;
    double actual = 0.0, nominal = 0.0, scratch = 1.0;
    if (!ComputeAngleBetween(tolerance, 1, &actual, &scratch) ||
        !ComputeAngleBetween(tolerance, 0, &nominal, &scratch)) {
        tolerance->SetStatus(3);
        return false;
    }
    tolerance->SetMeasuredValue(actual);
    tolerance->SetStatus(WithinLimits(actual, lower, upper) ? 1 : 2);
    const double mid = (lower + upper) / 2.0;
    const double half = (upper - lower) / 2.0;
    tolerance->SetResults(
        {CAngleBetweenResult(tolerance->GetFeature(), nominal, actual, std::fabs(mid - actual) - half)});
    return true;
}
} // namespace GDTAnalysis
