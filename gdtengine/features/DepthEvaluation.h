#pragma once
// A measured depth against its tolerance's limits.

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/features/SlotSizeSupports.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/DepthTolerance.h"

namespace GDTAnalysis
{

// Writes the depth, its in-limits status (1) or not (2) and its result into the tolerance.
inline void RecordDepth(IGDTDepth& tolerance, double depth, double lower, double upper)
{
    tolerance.SetMeasuredValue(depth);
    tolerance.SetStatus(WithinLimits(depth, lower, upper) ? 1 : 2);
    tolerance.SetResults({CDepthResult(tolerance.GetFeature(), depth, LimitExcess(depth, lower, upper))});
}

// The actual depth of a solved owner (`ComputeDepth(1, depth)`, or `measure`). The limits are
// read first, so their own error comes before error 10 of an unsolved owner; no status when the
// limits or the depth cannot be had.
template <class Owner, class Measure> bool EvaluateSolvedDepth(Owner& owner, IGDTAnnotation* annotation, Measure measure)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    if (!tolerance)
        return false;
    double lower = 0.0, upper = 0.0, depth = 0.0;
    const bool haveLimits = tolerance->ComputeLimits(&lower, &upper);
    if (!owner.IsSolved())
        return Refuse(ErrorCodes::FeatureNotEvaluated, owner);
    if (!haveLimits || !measure(depth))
        return false;
    RecordDepth(*tolerance, depth, lower, upper);
    return true;
}

template <class Owner> bool EvaluateSolvedDepth(Owner& owner, IGDTAnnotation* annotation)
{
    return EvaluateSolvedDepth(owner, annotation, [&owner](double& depth) { return owner.ComputeDepth(1, depth); });
}
} // namespace GDTAnalysis
