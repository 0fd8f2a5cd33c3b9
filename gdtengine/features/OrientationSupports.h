#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;
class CGDTPlane;

// Angularity, perpendicularity or parallelism of a face: its measured points against the nominal
// normal. Only a zone between two parallel planes applies, and no material condition.
template <int ToleranceType> class CPlaneOrientationSupport : public CFeatureSupport<CGDTPlane, ToleranceType>
{
public:
    using CFeatureSupport<CGDTPlane, ToleranceType>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b` set, perpendicularity and parallelism need the face so to the primary datum
    // within 1 degree.
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// The same for the axis of a cylinder: its measured axis segment (or the projected one) against
// the nominal axis, with the tolerance plus the size bonus.
template <int ToleranceType> class CCylinderOrientationSupport : public CFeatureSupport<CGDTCylinder, ToleranceType>
{
public:
    using CFeatureSupport<CGDTCylinder, ToleranceType>::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

using CPlaneAngularitySupport = CPlaneOrientationSupport<GDTIds::AngularityType>;
using CPlanePerpendicularitySupport = CPlaneOrientationSupport<GDTIds::PerpendicularityType>;
using CPlaneParallelismSupport = CPlaneOrientationSupport<GDTIds::ParallelismType>;
using CCylinderAngularitySupport = CCylinderOrientationSupport<GDTIds::AngularityType>;
using CCylinderPerpendicularitySupport = CCylinderOrientationSupport<GDTIds::PerpendicularityType>;
using CCylinderParallelismSupport = CCylinderOrientationSupport<GDTIds::ParallelismType>;
} // namespace GDTAnalysis
