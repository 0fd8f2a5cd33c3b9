#include "gdtengine/features/PatternConcentricitySupport.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/PatternMemberCopies.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

namespace GDTAnalysis
{

namespace
{
constexpr int InvalidConcentricityMember = 69;
} // namespace

bool CPatternConcentricitySupport::Check(IGDTAnnotation* tolerance)
{
    return HasMembersFor(Pattern(), tolerance) &&
           OnMemberCopies<CGDTConcentricity>(Pattern(), tolerance, GDTIds::ConcentricityType,
                                             InvalidConcentricityMember,
                                             [](CGDTConcentricity& copy) { return copy.Validate(); });
}

bool CPatternConcentricitySupport::Prepare(IGDTAnnotation* tolerance, int a, int b)
{
    return OnMemberCopies<CGDTConcentricity>(Pattern(), tolerance, GDTIds::ConcentricityType,
                                             InvalidConcentricityMember,
                                             [&](CGDTConcentricity& copy) { return copy.Prepare(a, b); });
}

bool CPatternConcentricitySupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTConcentricity>(annotation, GDTIds::ConcentricityType);
    std::vector<IGDTFeature*> members;
    for (IGDTObject* member : Pattern().GetSubFeatures())
        if (auto* feature = dynamic_cast<IGDTFeature*>(member)) {
            if (!feature->IsSolved())
                feature->Solve();
            members.push_back(feature);
        }
    if (!tolerance || members.empty())
        return false;
    return CFittingGDT().EvaluateConcentricity(tolerance, members);
}

bool CPatternConcentricitySupport::GetEvaluationPoints(IGDTConcentricity* tolerance, CDatumEvaluator* evaluator,
                                                       std::vector<CPoint>& points, std::vector<double>& values)
{
    const std::vector<IGDTObject*> members = Pattern().GetSubFeatures();
    if (members.empty())
        return false;
    for (IGDTObject* member : members)
        if (ISupportGDTConcentricity* support = ConcentricitySupportOf(member);
            support && !support->GetEvaluationPoints(tolerance, evaluator, points, values))
            return false;
    return true;
}
} // namespace GDTAnalysis
