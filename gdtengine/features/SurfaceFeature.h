#pragma once

#include "gdtengine/features/CompositeProfileSupport.h"
#include "gdtengine/features/LineProfileSupports.h"
#include "gdtengine/features/PlanarZoneProfileSupport.h"
#include "gdtengine/features/ContactFeature.h"
#include "gdtengine/features/SurfaceFinishSupport.h"
#include "gdtengine/model/Feature.h"
#include "gdtengine/model/FeatureAspects.h"

#include <vector>

namespace GDTAnalysis
{

// A free-form surface: adds nothing to the feature.
class IGDTSurface : public IGDTFeature
{
};

// A surface known only through its probe contacts, each with its nominal point and normal on
// the CAD model; it has no geometry of its own to fit. It carries the profile tolerances, judged
// on the tangent plane at each contact, and the surface finish.
class CGDTSurface : public CContactFeature<IGDTSurface>,
                    public CLineProfileSupport<CGDTSurface>,
                    public CSurfaceSurfaceProfileSupport,
                    public CCompositeLineProfileSupport<CGDTSurface>,
                    public CCompositeProfileSupport<CGDTSurface>,
                    public CSurfaceFinishSupport<CGDTSurface>
{
public:
    CGDTSurface()
        : CLineProfileSupport(*this), CSurfaceSurfaceProfileSupport(*this), CCompositeLineProfileSupport(*this),
          CCompositeProfileSupport(*this), CSurfaceFinishSupport(*this)
    {
    }
    CGDTSurface(const CGDTSurface&) = delete;
    CGDTSurface& operator=(const CGDTSurface&) = delete;

    bool QueryInterface(int id, void** out) override;
    int GetTypeId() override;
    void ReleaseObject(IGDTObject*) override {}
    void CollectReferences(std::vector<IGDTObject*>&) override {}
};
} // namespace GDTAnalysis
