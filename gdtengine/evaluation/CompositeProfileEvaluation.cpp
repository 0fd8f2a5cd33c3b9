#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/ProfileGroupSolution.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <algorithm>
#include <cstddef>

namespace GDTAnalysis
{

bool CFittingGDT::EvaluateCompositeSurfaceProfile(IGDTCompositeSurfaceProfile* tolerance)
{
    return !tolerance || EvaluateSurfaceProfileTiers(tolerance, tolerance);
}

bool CFittingGDT::CompositeSurfaceProfileLowerTier(IGDTCompositeSurfaceProfile* tolerance, CDatumEvaluator* evaluator,
                                                   CProfileObjectiveFunction* objective)
{
    const CTransform upperFit = tolerance->GetBestFitTransform();
    evaluator->SetOrientationOnlyDatums(tolerance->LowerTierUsesPrimaryDatum(),
                                        tolerance->LowerTierUsesSecondaryDatum(),
                                        tolerance->LowerTierUsesTertiaryDatum());
    const std::vector<int> sizes = objective->GetGroupSizes();
    const ProfileZones& zones = objective->GetZones();
    const std::size_t count = sizes.empty() ? 0 : std::min<std::size_t>(zones.size(), sizes.front());
    const double upper = tolerance->GetLowerTierUpperBoundary();
    const double lower = upper - tolerance->GetLowerTierTolerance();
    for (std::size_t i = 0; i < count; ++i) {
        zones[i]->MoveIntoFrame(upperFit);
        zones[i]->SetLimits(lower, upper);
    }
    const int status = tolerance->GetStatus();
    const ProfileGroupSolution group = SolveProfileGroup(*objective, *evaluator);
    if (!group.solved) {
        GetErrorList()->emplace_back(ErrorCodes::NoSolution, tolerance->GetName());
        tolerance->SetStatus(status);
        tolerance->SetLowerTierBestFitTransform(CTransform());
        tolerance->SetLowerTierResults({});
        return false;
    }
    tolerance->SetStatus(group.value > PassAllowance ? 2 : status);
    tolerance->SetLowerTierBestFitTransform(group.fit);
    tolerance->SetLowerTierResults(group.results);
    return true;
}
} // namespace GDTAnalysis
