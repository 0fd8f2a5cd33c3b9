#include "gdtengine/model/FeatureAspects.h"

#include "gdtengine/model/InterfaceIds.h"

namespace GDTAnalysis
{

bool IGDTSubFeatures::SetSubFeatures(const std::vector<IGDTObject*>& features, const std::vector<int>& values)
{
    if (features.size() != values.size())
        return false;
    if (features == m_subFeatures && values == m_memberValues)
        return true;
    void* whole = nullptr;
    if (!QueryInterface(GDTIds::Object, &whole) || !whole)
        return true;
    auto* owner = static_cast<IGDTObject*>(whole);
    void* asFeature = nullptr;
    if (owner->QueryInterface(GDTIds::Feature, &asFeature) && ContainsFeature(owner, features))
        return false;
    for (IGDTObject* old : m_subFeatures)
        old->RemoveLink(owner);
    m_subFeatures = features;
    m_memberValues = values;
    for (IGDTObject* added : m_subFeatures)
        added->AddLink(owner);
    return true;
}

bool IGDTSubFeatures::SetSubFeatures(const std::vector<IGDTObject*>& features)
{
    return SetSubFeatures(features, std::vector<int>(features.size(), 1));
}

void IGDTSubFeatures::RemoveSubFeature(IGDTObject* obj)
{
    for (size_t i = m_subFeatures.size(); i-- > 0;)
        if (m_subFeatures[i] == obj)
        {
            m_subFeatures.erase(m_subFeatures.begin() + static_cast<std::ptrdiff_t>(i));
            m_memberValues.erase(m_memberValues.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

bool IGDTSubFeatures::ContainsFeature(IGDTObject* feature, const std::vector<IGDTObject*>& features)
{
    for (IGDTObject* entry : features)
    {
        if (entry == feature)
            return true;
        void* members = nullptr;
        if (entry->QueryInterface(GDTIds::SubFeatures, &members) && members &&
            ContainsFeature(feature, static_cast<IGDTSubFeatures*>(members)->GetSubFeatures()))
            return true;
    }
    return false;
}

void IMeasurePoints::SetProbePoints(const std::vector<CProbePoint>& points)
{
    m_probePoints = points;
    void* whole = nullptr;
    if (QueryInterface(GDTIds::Object, &whole) && whole)
        static_cast<IGDTObject*>(whole)->Reset();
}
} // namespace GDTAnalysis
