#include "gdt/GDTFeatureBase.h"

#include "gdtengine/model/Feature.h"
#include "olmarek/ObArrayHelper.h"

#include <map>
#include <memory>

IMPLEMENT_SERIAL(GDTFeatureBase, CObject, 0)

GDTFeatureBase& GDTFeatureBase::operator=(const GDTFeatureBase& other)
{
    if (this != &other) {
        m_faceIds.Copy(other.m_faceIds);
        m_results.Copy(other.m_results);
        m_lowerTierResults.Copy(other.m_lowerTierResults);
    }
    return *this;
}

CString GDTFeatureBase::GetIdentifier() const
{
    CDWordArray ids;
    ids.Copy(m_faceIds);
    ObArrayHelper::RemoveDuplicates(ids);
    CString identifier;
    ObArrayHelper::FormIdentifier(ids, identifier);
    return identifier;
}

namespace
{
std::map<CString, std::unique_ptr<GDTAnalysis::IGDTFeature>>& FeaturePool()
{
    static std::map<CString, std::unique_ptr<GDTAnalysis::IGDTFeature>> pool;
    return pool;
}
} // namespace

GDTAnalysis::IGDTFeature* GDTFeatureBase::FindInFeaturePool(const CString& identifier)
{
    const auto found = FeaturePool().find(identifier);
    return found == FeaturePool().end() ? nullptr : found->second.get();
}

bool GDTFeatureBase::FindPoolIdentifier(GDTAnalysis::IGDTFeature* feature, CString& identifier)
{
    for (const auto& [key, pooled] : FeaturePool())
        if (pooled.get() == feature) {
            identifier = key;
            return true;
        }
    return false;
}

void GDTFeatureBase::ClearFeaturePool()
{
    FeaturePool().clear();
}
