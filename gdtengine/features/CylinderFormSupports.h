#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Cylindricity of the cylinder's measured points, searched from the least-squares axis (from
// the middle of the points' extent and from the fitted axis point; the smaller zone stands).
class CCylinderCylindricitySupport : public CFeatureSupport<CGDTCylinder, GDTIds::CylindricityType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Status 3 without comparison points; error 4 when the points fit no cylinder.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
