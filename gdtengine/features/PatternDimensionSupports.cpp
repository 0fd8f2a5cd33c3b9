#include "gdtengine/features/PatternDimensionSupports.h"

#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/tolerances/AngularDimensions.h"
#include "gdtengine/tolerances/CompoundDimensions.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr double MemberExcessAllowance = 1e-12;
constexpr double NoExcessYet = -9.999999e100;

// The value a member's record reports.
double RecordValue(const CCorTolResult& record)
{
    return record.GetActual();
}

double RecordValue(const CDimensionResult& record)
{
    return record.GetValue();
}

double RecordValue(const CDepthResult& record)
{
    return record.GetValue();
}

double RecordValue(const CSurfaceFinishResult& record)
{
    return record.GetValue();
}

} // namespace

template <class Concrete, int ToleranceType, class Interface>
bool CPatternMemberCopiesSupport<Concrete, ToleranceType, Interface>::Check(IGDTAnnotation* tolerance)
{
    return HasMembersFor(this->m_owner, tolerance) &&
           OnMemberCopies<Concrete>(this->m_owner, tolerance, ToleranceType, Concrete::InvalidFeatureError,
                                    [](Concrete& copy) { return copy.Validate(); });
}

template <class Concrete, int ToleranceType, class Interface>
bool CPatternMemberCopiesSupport<Concrete, ToleranceType, Interface>::Prepare(IGDTAnnotation* tolerance, int a,
                                                                              int b)
{
    return OnMemberCopies<Concrete>(this->m_owner, tolerance, ToleranceType, Concrete::InvalidFeatureError,
                                    [&](Concrete& copy) { return copy.Prepare(a, b); });
}

template <class Concrete, int ToleranceType, class Interface>
bool CPatternMemberCopiesSupport<Concrete, ToleranceType, Interface>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance)
        return false;
    using Record = typename decltype(tolerance->GetResults())::value_type;
    std::vector<Record> collected;
    const bool evaluated = OnMemberCopies<Concrete>(
        this->m_owner, tolerance, ToleranceType, Concrete::InvalidFeatureError, [&](Concrete& copy) {
            if (!copy.Evaluate())
                return false;
            for (const Record& record : copy.GetResults())
                collected.push_back(record);
            return true;
        });
    if (!evaluated) {
        tolerance->SetStatus(3);
        return false;
    }
    double worst = NoExcessYet, measured = 0.0;
    for (const Record& record : collected)
        if (record.GetExcess() > worst) {
            worst = record.GetExcess();
            measured = RecordValue(record);
        }
    tolerance->SetResults(collected);
    tolerance->SetMeasuredValue(measured);
    tolerance->SetStatus(worst > MemberExcessAllowance ? 2 : 1);
    return true;
}

template class CPatternMemberCopiesSupport<CGDTCorTol, GDTIds::CorTolType, ISupportGDTCorTol>;
template class CPatternMemberCopiesSupport<CGDTDepth, GDTIds::DepthType>;
template class CPatternMemberCopiesSupport<CGDTConeAngle, GDTIds::ConeAngleType, ISupportGDTConeAngle>;
template class CPatternMemberCopiesSupport<CGDTChamferDimension, GDTIds::ChamferDimensionType,
                                           ISupportGDTChamferDimension>;
template class CPatternMemberCopiesSupport<CGDTCounterBore, GDTIds::CounterBoreType>;
template class CPatternMemberCopiesSupport<CGDTCounterSinkAngle, GDTIds::CounterSinkAngleType>;
template class CPatternMemberCopiesSupport<CGDTCounterSinkDiameter, GDTIds::CounterSinkDiameterType>;
template class CPatternMemberCopiesSupport<CGDTLength, GDTIds::LengthType>;
template class CPatternMemberCopiesSupport<CGDTWidth, GDTIds::WidthType>;
template class CPatternMemberCopiesSupport<CGDTSurfaceFinish, GDTIds::SurfaceFinishType>;
} // namespace GDTAnalysis
