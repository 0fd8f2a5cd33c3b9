#include "document/settings/LayerNumberIndex.h"

#include "olmarek/StringHelper.h"

LayerNumberIndex::LayerNumberIndex(LayerManager& layers) : m_layers(layers)
{
    for (unsigned long i = 0; i < layers.m_layers.GetSize(); ++i) {
        const LayerItem& layer = *layers.m_layers.GetAt(i);
        m_idOfName.emplace(StringHelper::NameKey(layer.m_strName), layer.m_nId);
    }
}

int LayerNumberIndex::GetOrAdd(int number)
{
    CString name;
    name.Format("%d", number);
    const auto [at, added] = m_idOfName.emplace(StringHelper::NameKey(name), 0);
    if (added)
        at->second = m_layers.AddLayer(name);
    return at->second;
}
