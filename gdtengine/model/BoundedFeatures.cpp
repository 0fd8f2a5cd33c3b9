#include "gdtengine/model/BoundedFeatures.h"

#include "gdtengine/model/FeatureAspects.h"

namespace GDTAnalysis
{

std::optional<std::vector<IGDTObject*>> SubFeaturesOf(IGDTObject* feature)
{
    void* out = nullptr;
    if (!feature || !feature->QueryInterface(GDTIds::SubFeatures, &out) || !out)
        return std::nullopt;
    return static_cast<IGDTSubFeatures*>(out)->GetSubFeatures();
}
} // namespace GDTAnalysis
