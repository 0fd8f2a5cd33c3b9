#pragma once
// The notch's depth support.

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTNotch;

// Depth from the reference feature to the actual end plane along the actual axis.
class CNotchDepthSupport : public CFeatureSupport<CGDTNotch, GDTIds::DepthType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // Errors 9 (no nominal end plane) and 106 (no reference feature).
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Errors 10 and 100; no status on failure.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
