#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTPlane;

// Tangency of a plane to an origin cylinder: the design relation is checked on the nominal
// geometry; the measured features are not judged.
class CPlaneTangencySupport : public CFeatureSupport<CGDTPlane, GDTIds::TangencyConstraintType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // An origin (122) that is a cylinder (136).
    bool Check(IGDTAnnotation* constraint) override;
    // With `b`: the origin cylinder lies on the plane (136).
    bool Prepare(IGDTAnnotation* constraint, int a, int b) override;
    // Passes: nothing measured is judged.
    bool Evaluate(IGDTAnnotation* constraint) override;
};
} // namespace GDTAnalysis
