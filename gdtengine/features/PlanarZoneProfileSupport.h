#pragma once

#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ProfileSupport.h"

namespace GDTAnalysis
{

class CGDTPlane;
class CGDTPoint;
class CGDTSurface;

// Surface profile of a feature measured at comparison points: one planar zone per comparison
// point, on the plane through the point's nominal side (the nominal plane of a face, the tangent
// plane of a point or of a free-form surface at the contact).
template <class Feature>
class CPlanarZoneProfileSupport : public CFeatureSupport<Feature, GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>
{
public:
    using CFeatureSupport<Feature, GDTIds::SurfaceProfileType, ISupportGDTSurfaceProfile>::CFeatureSupport;
    // The datums can form the nominal frame.
    bool Check(IGDTAnnotation* tolerance) override;
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    // Needs the nominal geometry (27); a solve is tried first when the feature has no actual one.
    bool Evaluate(IGDTAnnotation* tolerance) override;

    // The comparison points with the nominal geometry, else none.
    bool GetZoneCount(IGDTProfile* tolerance, int& count) override;
    bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override;
};

using CPlaneSurfaceProfileSupport = CPlanarZoneProfileSupport<CGDTPlane>;
using CPointSurfaceProfileSupport = CPlanarZoneProfileSupport<CGDTPoint>;
using CSurfaceSurfaceProfileSupport = CPlanarZoneProfileSupport<CGDTSurface>;
} // namespace GDTAnalysis
