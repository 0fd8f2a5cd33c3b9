#pragma once
// The layers named by numbers ("%d"), found or added as LayerManager::GetOrAddLayerByNumber does but
// without a search of the list for each: for one pass that puts many objects on many layers (a CAD
// import). The layers present when it is made are indexed once; meanwhile only it adds layers.
#include "document/settings/LayerManager.h"

#include <string>
#include <unordered_map>

class LayerNumberIndex
{
public:
    explicit LayerNumberIndex(LayerManager& layers);
    // The id of the layer named by the number, added when there is none.
    int GetOrAdd(int number);

private:
    LayerManager& m_layers;
    std::unordered_map<std::string, int> m_idOfName; // by StringHelper::NameKey, the first layer of each
};
