#include "gdtengine/features/PatternDimensionSupports.h"

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int NoDimensionMembers = 144;
constexpr double MemberExcessAllowance = 1e-12;
constexpr double NoExcessYet = -9.999999e100;

bool MemberSupports(IGDTObject* member, int type)
{
    void* out = nullptr;
    return member && member->QueryInterface(GDTIds::SupportFor(type), &out) && out;
}

// The value a member's record reports.
double RecordValue(const CCorTolResult& record)
{
    return record.GetActual();
}

double RecordValue(const CDepthResult& record)
{
    return record.GetValue();
}

double RecordValue(const CSurfaceFinishResult& record)
{
    return record.GetValue();
}

// Calls `call` on a copy of the tolerance attached to each member while it succeeds; a member
// without the kind's support ends the walk with the kind's error.
template <class Concrete, int ToleranceType, class Call>
bool OnDimensionMemberCopies(CGDTPattern& pattern, IGDTAnnotation* annotation, Call call)
{
    auto* tolerance = dynamic_cast<Concrete*>(annotation);
    if (!tolerance)
        return false;
    for (IGDTObject* member : pattern.GetSubFeatures()) {
        if (!MemberSupports(member, ToleranceType)) {
            GetErrorList()->emplace_back(Concrete::InvalidFeatureError, member->GetName());
            return false;
        }
        Concrete copy(*tolerance);
        copy.SetFeature(dynamic_cast<IGDTFeature*>(member));
        if (!call(copy))
            return false;
    }
    return true;
}
} // namespace

template <class Concrete, int ToleranceType, class Interface>
bool CPatternMemberCopiesSupport<Concrete, ToleranceType, Interface>::Check(IGDTAnnotation* tolerance)
{
    if (this->m_owner.GetSubFeatures().empty()) {
        GetErrorList()->emplace_back(NoDimensionMembers, this->m_owner.GetName(),
                                     tolerance ? tolerance->GetName() : CMyString());
        return false;
    }
    return OnDimensionMemberCopies<Concrete, ToleranceType>(this->m_owner, tolerance,
                                                            [](Concrete& copy) { return copy.Validate(); });
}

template <class Concrete, int ToleranceType, class Interface>
bool CPatternMemberCopiesSupport<Concrete, ToleranceType, Interface>::Prepare(IGDTAnnotation* tolerance, int a,
                                                                              int b)
{
    return OnDimensionMemberCopies<Concrete, ToleranceType>(this->m_owner, tolerance,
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
    const bool evaluated = OnDimensionMemberCopies<Concrete, ToleranceType>(
        this->m_owner, tolerance, [&](Concrete& copy) {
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
template class CPatternMemberCopiesSupport<CGDTSurfaceFinish, GDTIds::SurfaceFinishType>;
} // namespace GDTAnalysis
