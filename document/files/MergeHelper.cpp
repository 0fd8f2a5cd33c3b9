#include "document/files/MergeHelper.h"

#include "document/database/CollectionRef.h"
#include "olmarek/StringHelper.h"

IMPLEMENT_DYNCREATE(ColConv, CObject)
IMPLEMENT_DYNCREATE(LayerConv, CObject)
IMPLEMENT_DYNCREATE(MergeHelper, CObject)

bool MergeHelper::ConvertCollectionRef(CollectionRef& ref) const
{
    if (!ref.IsValid())
        return false;
    for (unsigned long i = 0; i < m_collections.GetSize(); ++i) {
        const ColConv& entry = m_collections[i];
        if (ref.GetCollectionIndex() == entry.m_oldIndex) {
            ref.SetCollectionIndex(entry.m_newIndex);
            return true;
        }
    }
    return false;
}

bool MergeHelper::ConvertCollectionName(CString& name) const
{
    for (unsigned long i = 0; i < m_collections.GetSize(); ++i) {
        const ColConv& entry = m_collections[i];
        if (StringHelper::NameCompare(name, entry.m_oldName)) {
            name = entry.m_newName;
            return true;
        }
    }
    return false;
}

bool MergeHelper::ConvertLayer(int& layer) const
{
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i) {
        const LayerConv& entry = m_layers[i];
        if (layer == entry.m_oldLayer) {
            layer = entry.m_newLayer;
            return true;
        }
    }
    return false;
}

bool MergeHelper::ConvertLayerName(CString& name) const
{
    for (unsigned long i = 0; i < m_layers.GetSize(); ++i) {
        const LayerConv& entry = m_layers[i];
        if (StringHelper::NameCompare(name, entry.m_oldName)) {
            name = entry.m_newName;
            return true;
        }
    }
    return false;
}
