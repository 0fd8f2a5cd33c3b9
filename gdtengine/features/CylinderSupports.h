#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// Straightness of the cylinder's line elements (kind 2) or of its median line (other kinds).
class CCylinderStraightnessSupport : public CFeatureSupport<CGDTCylinder, GDTIds::StraightnessType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
