#pragma once

#include "gdtengine/model/SupportInterfaces.h"
#include "gdtengine/tolerances/PositionTolerance.h"

namespace GDTAnalysis
{

// The position zone of a feature of size: the tolerance plus the bonus of its material condition,
// the tolerance's maximum when that is smaller; false when the bonus cannot be found.
inline bool PositionZoneSize(IGDTFeatureOfSize& feature, IGDTPosition& tolerance, double& size)
{
    double bonus = 0.0;
    const bool found = feature.GetBonusTolerance(tolerance.GetMaterialCondition(), &bonus, false, 0.0);
    const double value = tolerance.GetTolerance();
    size = tolerance.HasMaxTolerance() && tolerance.GetMaxTolerance() < value + bonus ? tolerance.GetMaxTolerance()
                                                                                       : value + bonus;
    return found;
}
} // namespace GDTAnalysis
