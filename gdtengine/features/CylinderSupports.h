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
// The diameter (or radius) of the fitted cylinder judged against the tolerance's limits.
template <int ToleranceType> class CCylinderSizeSupport : public CFeatureSupport<CGDTCylinder, ToleranceType>
{
public:
    using CFeatureSupport<CGDTCylinder, ToleranceType>::CFeatureSupport;
    // The tolerance must give its limits.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
using CCylinderDiameterSupport = CCylinderSizeSupport<GDTIds::DiameterType>;
using CCylinderRadiusSupport = CCylinderSizeSupport<GDTIds::RadiusType>;
} // namespace GDTAnalysis
