#pragma once
// What the features' surface profile supports share.
#include "gdtengine/features/FeatureSupport.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

namespace GDTAnalysis
{

// The surface profile tolerance the annotation is; null for another kind.
inline IGDTProfile* AsSurfaceProfile(IGDTAnnotation* tolerance)
{
    return ToleranceOfKind<IGDTSurfaceProfile>(tolerance, GDTIds::SurfaceProfileType);
}

} // namespace GDTAnalysis
