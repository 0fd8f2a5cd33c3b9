#include "gdtengine/model/GDTObject.h"

#include <algorithm>

namespace GDTAnalysis
{

IGDTObject::IGDTObject(const IGDTObject& other)
    : CGDTSupports(other), m_name(other.m_name), m_ids(other.m_ids), m_excluded(other.m_excluded)
{
}

IGDTObject::~IGDTObject()
{
    // A dependent may drop links of its own while it releases us, so the length is re-read.
    for (size_t i = 0; i < m_links.size(); ++i)
        m_links[i]->ReleaseObject(this);
}

int IGDTObject::FindLink(IGDTObject* obj) const
{
    auto found = std::find(m_links.begin(), m_links.end(), obj);
    return found == m_links.end() ? -1 : static_cast<int>(found - m_links.begin());
}

bool IGDTObject::AddLink(IGDTObject* obj)
{
    if (FindLink(obj) < 0)
        m_links.push_back(obj);
    return true;
}

bool IGDTObject::RemoveLink(IGDTObject* obj)
{
    std::erase(m_links, obj);
    return true;
}
} // namespace GDTAnalysis
