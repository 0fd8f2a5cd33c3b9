#pragma once

#include "gdtengine/model/SupportInterfaces.h"

namespace GDTAnalysis
{

// The zone of a feature of size: the tolerance plus the bonus of its material condition, the
// tolerance's maximum when that is smaller; false when the bonus cannot be found.
template <class Tolerance> bool ToleranceWithBonus(IGDTFeatureOfSize& feature, Tolerance& tolerance, double& size)
{
    double bonus = 0.0;
    const bool found = feature.GetBonusTolerance(tolerance.GetMaterialCondition(), &bonus, false, 0.0);
    const double value = tolerance.GetTolerance();
    size = tolerance.HasMaxTolerance() && tolerance.GetMaxTolerance() < value + bonus ? tolerance.GetMaxTolerance()
                                                                                       : value + bonus;
    return found;
}

// Whether the size of the material condition can be found: condition 1 needs the MMC size, 2 the
// LMC size, any other nothing.
inline bool HasMaterialConditionSize(IGDTFeatureOfSize& feature, int condition)
{
    double size = 0.0;
    if (condition == 1)
        return feature.GetMMCSize(&size, 0, 0.0);
    return condition != 2 || feature.GetLMCSize(&size, 0, 0.0);
}
} // namespace GDTAnalysis
