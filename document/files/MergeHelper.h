#pragma once
// The conversion tables of a job merge, also used to rename and reorder collections. Each
// conversion applies the first matching entry and reports whether one matched.
#include "document/files/ColConv.h"
#include "document/files/LayerConv.h"
#include "olmarek/BKWObArray.h"

class CollectionRef;

class MergeHelper : public CObject
{
    DECLARE_DYNCREATE(MergeHelper)
public:
    // A reference whose collection index is -1 never matches.
    bool ConvertCollectionRef(CollectionRef& ref) const;
    bool ConvertCollectionName(CString& name) const;
    bool ConvertLayer(int& layer) const;
    bool ConvertLayerName(CString& name) const;

    BKWObArray<ColConv> m_collections;
    BKWObArray<LayerConv> m_layers;
};
