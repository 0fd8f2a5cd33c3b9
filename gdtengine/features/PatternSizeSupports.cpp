#include "gdtengine/features/PatternDimensionSupports.h"

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/Shapes.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr double LimitRounding = 1e-12;
} // namespace

template <class Concrete, int ToleranceType, int MemberError>
bool CPatternSizeSupport<Concrete, ToleranceType, MemberError>::PitchCircleLimits(IGDTAnnotation* tolerance,
                                                                                  double& lower, double& upper)
{
    IGDTSizeTolerance* limits = SizeToleranceOf(tolerance);
    return limits && limits->GetSizeLimits(lower, upper, false, 0.0);
}

template <class Concrete, int ToleranceType, int MemberError>
bool CPatternSizeSupport<Concrete, ToleranceType, MemberError>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance || tolerance->GetMode() == 0)
        return PerMember::Check(annotation);
    double lower = 0.0, upper = 0.0;
    return HasMembersFor(this->Pattern(), annotation) && PitchCircleLimits(annotation, lower, upper);
}

template <class Concrete, int ToleranceType, int MemberError>
bool CPatternSizeSupport<Concrete, ToleranceType, MemberError>::Prepare(IGDTAnnotation* annotation, int a, int b)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance || tolerance->GetMode() == 0)
        return PerMember::Prepare(annotation, a, b);
    double lower = 0.0, upper = 0.0;
    return PitchCircleLimits(annotation, lower, upper);
}

template <class Concrete, int ToleranceType, int MemberError>
bool CPatternSizeSupport<Concrete, ToleranceType, MemberError>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance || tolerance->GetMode() == 0)
        return PerMember::Evaluate(annotation);
    double lower = 0.0, upper = 0.0;
    if (!PitchCircleLimits(annotation, lower, upper)) {
        Refuse(ErrorCodes::DimensionValuesUndefined, *tolerance);
        tolerance->SetStatus(3);
        return false;
    }
    CCircle nominal, actual;
    this->Pattern().GetMemberCircle(nominal);
    if (!this->Pattern().FitActualMemberCircle(actual)) {
        tolerance->SetStatus(3);
        return false;
    }
    // The limits are diameters; a radius reports halves.
    const double scale = ToleranceType == GDTIds::RadiusType ? 0.5 : 1.0;
    const double d = 2.0 * actual.GetRadius();
    const double excess = std::fabs((lower + upper) / 2.0 - d) - (upper - lower) / 2.0;
    using Record = typename decltype(tolerance->GetResults())::value_type;
    tolerance->SetResults(
        {Record(tolerance->GetFeature(), d * scale, excess * scale, 2.0 * nominal.GetRadius() * scale)});
    tolerance->SetMeasuredValue(d * scale);
    tolerance->SetStatus(excess > LimitRounding ? 2 : 1);
    return true;
}

template class CPatternSizeSupport<CGDTDiameter, GDTIds::DiameterType, 23>;
template class CPatternSizeSupport<CGDTRadius, GDTIds::RadiusType, 60>;
} // namespace GDTAnalysis
