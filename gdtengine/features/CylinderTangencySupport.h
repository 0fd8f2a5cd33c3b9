#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Tangency of a cylinder to the origin feature of a tangency constraint: the design relation
// is checked on the nominal geometry; the measured features are not judged.
class CCylinderTangencySupport : public CFeatureSupport<CGDTCylinder, GDTIds::TangencyConstraintType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // An origin (122) that can take part in tangency (136).
    bool Check(IGDTAnnotation* constraint) override;
    // With `b`: tangent to the origin cylinder or plane (136).
    bool Prepare(IGDTAnnotation* constraint, int a, int b) override;
    // Passes: nothing measured is judged.
    bool Evaluate(IGDTAnnotation* constraint) override;
};
} // namespace GDTAnalysis
