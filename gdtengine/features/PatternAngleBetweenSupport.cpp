#include "gdtengine/features/PatternAngleBetweenSupport.h"

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PatternAngleBetween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace GDTAnalysis
{

namespace
{
constexpr double FullTurn = 2.0 * std::numbers::pi;

IGDTPatternAngleBetween* AngleOf(IGDTAnnotation* annotation)
{
    return ToleranceOfKind<IGDTPatternAngleBetween>(annotation, GDTIds::PatternAngleBetweenType);
}

bool NotCircular(CGDTPattern& pattern)
{
    GetErrorList()->emplace_back(IGDTPatternAngleBetween::InvalidFeatureError, pattern.GetName());
    return false;
}

double AngleBetween(const CUnitVector& a, const CUnitVector& b)
{
    return std::acos(std::clamp(a.Dot(b), -1.0, 1.0));
}
} // namespace

bool CPatternNeighbourAngleSupport::Check(IGDTAnnotation* annotation)
{
    IGDTPatternAngleBetween* tolerance = AngleOf(annotation);
    CCircle nominal;
    if (!tolerance)
        return false;
    if (!Pattern().GetMemberCircle(nominal))
        return NotCircular(Pattern());
    double lower = 0.0, upper = 0.0;
    return tolerance->GetLimitsAbout(lower, upper, true, 0.0);
}

bool CPatternNeighbourAngleSupport::Prepare(IGDTAnnotation* tolerance, int, int)
{
    return Check(tolerance);
}

bool CPatternNeighbourAngleSupport::Evaluate(IGDTAnnotation* annotation)
{
    IGDTPatternAngleBetween* tolerance = AngleOf(annotation);
    if (!tolerance)
        return false;
    const auto fail = [&] {
        tolerance->SetStatus(3);
        return false;
    };
    CCircle nominal, actual;
    if (!Pattern().GetMemberCircle(nominal) || !Pattern().FitActualMemberCircle(actual))
        return fail();
    if (actual.GetNormal().Dot(nominal.GetNormal()) < 0.0)
        actual = CCircle(actual.GetCenter(), actual.GetNormal() * -1.0, actual.GetRadius());
    std::vector<IGDTFeature*> features, from, to;
    Pattern().GetLeafFeatures(features);
    if (!tolerance->OrderMembers(features, from, to)) {
        NotCircular(Pattern());
        return fail();
    }
    const CUnitVector t(nominal.GetNormal());
    const CPoint cn = nominal.GetCenter(), ca = actual.GetCenter();
    const CPlane pn(cn, t), pa(ca, actual.GetNormal());
    std::vector<CAngleBetweenResult> records;
    for (std::size_t k = 0; k < from.size(); ++k) {
        const std::optional<CPoint> nominalFrom = DistanceMeasuringPoint(from[k], 0, pn),
                                    actualFrom = DistanceMeasuringPoint(from[k], 1, pa);
        const std::optional<CPoint> nominalTo = DistanceMeasuringPoint(to[k], 0, pn),
                                    actualTo = DistanceMeasuringPoint(to[k], 1, pa);
        if (!nominalFrom || !actualFrom || !nominalTo || !actualTo)
            return fail();
        const CUnitVector l(cn, *nominalFrom), g(ca, *actualFrom), e(cn, *nominalTo), f(ca, *actualTo);
        double nominalAngle = AngleBetween(e, l), actualAngle = AngleBetween(f, g);
        // The nominal turn decides which way both angles run.
        if (e.Dot(l.Cross(t)) < 0.0) {
            nominalAngle = FullTurn - nominalAngle;
            actualAngle = FullTurn - actualAngle;
        }
        double lower = 0.0, upper = 0.0;
        if (!tolerance->GetLimitsAbout(lower, upper, true, nominalAngle))
            return fail();
        const double excess = std::fabs((lower + upper) / 2.0 - actualAngle) - (upper - lower) / 2.0;
        records.emplace_back(to[k], nominalAngle, actualAngle, excess);
    }
    CombineWorstExcess(*tolerance, records, [](const CAngleBetweenResult& record) { return record.GetActual(); });
    return true;
}
} // namespace GDTAnalysis
