#pragma once

#include "gdtengine/features/FeatureSupport.h"

namespace GDTAnalysis
{

class CGDTPlane;

class CPlaneFlatnessSupport : public CFeatureSupport<CGDTPlane, GDTIds::FlatnessType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    // A per-unit-area definition needs a positive length and width and a direction (75); the
    // evaluation refuses steps that do not advance.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation* tolerance) override;
};

// Straightness of the face's line elements only.
class CPlaneStraightnessSupport : public CFeatureSupport<CGDTPlane, GDTIds::StraightnessType>
{
public:
    using CFeatureSupport::CFeatureSupport;
    bool Check(IGDTAnnotation* tolerance) override;
    // With `b` set, refuses a direction along the nominal normal (62).
    bool Prepare(IGDTAnnotation* tolerance, int a, int b) override;
    bool Evaluate(IGDTAnnotation* tolerance) override;
};
} // namespace GDTAnalysis
