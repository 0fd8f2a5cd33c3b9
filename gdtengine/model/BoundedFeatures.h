#pragma once
// Feature kinds that the tolerances ask for by type id: a cone or a slot bounded by two end
// planes, a sphere and an open slot (tangency origins), a compound feature made of components
// (a counterbore, a countersink), and the features that measure their own depth.

#include "gdtengine/model/Feature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/model/Plane.h"
#include "gdtengine/model/Shapes.h"
#include "gdtengine/model/Slots.h"

#include <optional>
#include <vector>

namespace GDTAnalysis
{

// Answers ConeType (1005) with itself.
class IGDTCone : public IGDTFeature
{
public:
    virtual CCone GetNominalCone() = 0;
    virtual CPlane GetNominalEndPlane1() = 0;
    virtual CPlane GetNominalEndPlane2() = 0;
};

// Answers SlotType (1012) with itself.
class IGDTSlot : public IGDTFeature
{
public:
    virtual CClosedSlot GetNominalSlot() = 0;
    virtual CPlane GetNominalEndPlane1() = 0;
    virtual CPlane GetNominalEndPlane2() = 0;
};

// Answers SphereType (1003) with itself.
class IGDTSphereFeature : public IGDTFeature
{
public:
    virtual CSphere GetNominalSphere() = 0;
};

// Answers OpenSlotType (1004) with itself: a slot open at its ends, its centre plane and width.
class IGDTOpenSlotFeature : public IGDTFeature
{
public:
    virtual COpenSlot GetNominalOpenSlot() = 0;
};

// Answers CompoundType (1052) with itself and SubFeatures (4) with its components in order.
class IGDTCompoundFeature : public IGDTFeature
{
public:
    // The feature the compound is entered from; null when it has none.
    virtual IGDTFeature* GetBaseFeature() = 0;
};

// The feature as the kind `Kind` it answers under `typeId`, or null.
template <class Kind> Kind* FeatureAs(IGDTObject* feature, int typeId)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(typeId, &out) || !out)
        return nullptr;
    return dynamic_cast<Kind*>(static_cast<IGDTObject*>(out));
}

// The components of a compound feature or the members of a pattern (interface 4); nothing when
// the feature gives no list.
std::optional<std::vector<IGDTObject*>> SubFeaturesOf(IGDTObject* feature);
} // namespace GDTAnalysis
