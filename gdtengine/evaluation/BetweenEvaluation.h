#pragma once
// Steps the distance between and angle between evaluations share.

#include "gdtengine/model/DimensionTolerance.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/Feature.h"

namespace GDTAnalysis
{
// The measured side (1) is asked again once the feature is solved; error 27 when it is still missing.
template <class Ask> bool AskSolvingOnce(IGDTFeature& feature, int side, Ask ask)
{
    if (ask())
        return true;
    if (side != 1)
        return false;
    feature.Solve();
    return ask() || Refuse(ErrorCodes::ProfileIncompleteDefinition, feature);
}

// The tolerance's limits; without them error 19 and status 3.
inline bool ComputeLimitsOrRefuse(IGDTDimensionTolerance& tolerance, double& lower, double& upper)
{
    if (tolerance.ComputeLimits(&lower, &upper))
        return true;
    Refuse(ErrorCodes::DimensionValuesUndefined, tolerance);
    tolerance.SetStatus(3);
    return false;
}

// True when the value lies within the limits, up to rounding.
inline bool WithinLimits(double value, double lower, double upper)
{
    return lower - 1e-12 <= value && value <= upper + 1e-12;
}
} // namespace GDTAnalysis
