#pragma once

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"

#include <vector>

namespace GDTAnalysis
{

class IGDTFeature;

// Minimises the zone of an objective whose groups came from `owners`, then stores in the tolerance
// one `Result` per group (owner, width, half excess, zone), the datum shift, the measured value
// and the status; status 3 when the minimisation fails. `storeFrames(fit)` stores the datum
// frames and the fit under the tolerance kind's own names.
template <class Result, class Objective, class Tolerance, class StoreFrames>
bool MinimiseFeatureZones(Objective& objective, Tolerance& tolerance, CDatumEvaluator& evaluator,
                          const std::vector<IGDTFeature*>& owners, StoreFrames storeFrames)
{
    const ZoneSolution solution = MinimiseZone(objective);
    if (!solution.solved) {
        tolerance.SetStatus(3);
        return false;
    }
    CTransform fit;
    double measured = 0.0;
    std::vector<double> widths, halfExcesses, zones;
    objective.FillResults(solution.parameters, fit, measured, widths, halfExcesses, zones);
    std::vector<Result> results;
    for (size_t i = 0; i < widths.size(); ++i)
        results.emplace_back(owners[i], widths[i], halfExcesses[i], zones[i]);
    storeFrames(fit);
    tolerance.SetDatumShiftFlag(tolerance.GetDatumShiftFlag() || evaluator.GetDatumShift(fit) > 0.0);
    tolerance.SetResults(results);
    tolerance.SetMeasuredValue(measured);
    tolerance.SetStatus(solution.value > PassAllowance ? 2 : 1);
    return true;
}
} // namespace GDTAnalysis
