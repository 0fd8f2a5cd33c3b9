#include "document/VXLayerManager.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Blob.h"
#include "olmarek/StringHelper.h"

IMPLEMENT_SERIAL(VXLayerManager, LayerManager, 0)

void VXLayerManager::ShowOnlyLayers(const CDWordArray& indices, bool refresh)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
            object->SetVisible(false, true);
            for (INT_PTR i = 0; i < indices.GetSize(); ++i)
                if (object->GetLayerData().IsOnLayerAt(indices[i]))
                    object->SetVisible(true, true);
        }
    }
    if (refresh)
        document->RepaintTreeAndUpdateView();
}

CString VXLayerManager::NewLayerFromVisible(const CString& name, bool makeUnique)
{
    CString layerName = name;
    unsigned long index = 0;
    if (makeUnique)
        while (FindLayer(layerName, index))
            StringHelper::IncrementName(layerName, 1);
    int id = 0;
    if (FindLayer(layerName, index)) {
        id = m_layers.GetAt(index)->m_nId;
    } else {
        id = m_nNextId++;
        m_layers.Add(new LayerItem(layerName, id));
    }
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return layerName;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
            if (object->IsVisible())
                object->GetLayerData().AddLayer(DWORD(id), false);
            else
                object->GetLayerData().RemoveLayer(DWORD(id));
        }
    }
    document->RepaintTreeAndUpdateView();
    return layerName;
}
