#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTCircle;

// Cylindricity of a circle is its circularity: one cylinder result per circularity section,
// of the section circle's radius.
class CCircleCylindricitySupport : public CFeatureSupport<CGDTCircle, GDTIds::CylindricityType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Status 3 without comparison points.
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
