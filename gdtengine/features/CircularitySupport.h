#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;
class CGDTCylinder;

// Circularity of a round feature's comparison points, sectioned across its measured direction
// (a circle's normal, a cylinder's axis). A feature without measured geometry is solved first.
template <class Owner> class CCircularitySupport : public CFeatureSupport<Owner, GDTIds::CircularityType>
{
public:
    using CFeatureSupport<Owner, GDTIds::CircularityType>::CFeatureSupport;
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Error 4 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

using CCircleCircularitySupport = CCircularitySupport<CGDTCircle>;
using CCylinderCircularitySupport = CCircularitySupport<CGDTCylinder>;
} // namespace GDTAnalysis
