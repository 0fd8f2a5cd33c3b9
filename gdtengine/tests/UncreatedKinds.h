#pragma once
// The composite distance between and the pattern angle between have no concrete class in the
// program; the tests make each concrete to reach the supports that evaluate them.

#include "gdtengine/tolerances/CompositeDistanceBetween.h"
#include "gdtengine/tolerances/PatternAngleBetween.h"
#include "gdtengine/tolerances/ToleranceKind.h"

namespace GDTAnalysis
{
class CGDTCompositeDistanceBetween final
    : public CGDTToleranceKind<IGDTCompositeDistanceBetween, GDTIds::CompositeDistanceBetweenType,
                               GDTIds::DimensionTolerance>
{
public:
    CGDTCompositeDistanceBetween() = default;
    CGDTCompositeDistanceBetween(const CGDTCompositeDistanceBetween&) = default;
};

class CGDTPatternAngleBetween final
    : public CGDTToleranceKind<IGDTPatternAngleBetween, GDTIds::PatternAngleBetweenType, GDTIds::DimensionTolerance>
{
};
} // namespace GDTAnalysis
