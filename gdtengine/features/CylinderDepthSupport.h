#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCylinder;

// The depth of a hole: its measured axis between its two measured end planes, against the
// depth tolerance's limits. Failures leave the status as it was.
class CCylinderDepthSupport : public CFeatureSupport<CGDTCylinder, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // The limits can be computed and both nominal end planes exist (9).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Errors 10 without the measured axis or end planes, 100 when the axis misses one.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
