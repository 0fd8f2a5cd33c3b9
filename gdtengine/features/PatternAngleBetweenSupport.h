#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTPattern;

// The angles between neighbouring members of a circular pattern about its circle: the members in
// order of angle from the first, the last paired with the first. Error 135 naming the pattern
// when its members do not lie on a nominal circle.
class CPatternNeighbourAngleSupport : public CFeatureSupport<CGDTPattern, GDTIds::PatternAngleBetweenType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Whether the pattern has a nominal circle and the limits can be formed.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    // One record per pair (its second member); the record with the largest excess decides.
    // Status 3, nothing stored, when the circles or the limits cannot be found.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
