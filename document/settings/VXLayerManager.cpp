#include "document/settings/VXLayerManager.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWaitCursor.h"

#include <functional>
#include <vector>

IMPLEMENT_SERIAL(VXLayerManager, LayerManager, 0)

namespace
{
// Every object of every collection of the current job, in order.
void ForEachObject(const std::function<void(Blob&)>& visit)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            visit(*blobs.BKWObArray<Blob>::GetAt(b));
    }
}

bool IsOnAny(Blob& object, const CDWordArray& indices, bool withDefault)
{
    for (INT_PTR i = 0; i < indices.GetSize(); ++i)
        if ((withDefault || indices[i] != 0) && object.GetLayerData().IsOnLayerAt(indices[i]))
            return true;
    return false;
}

std::vector<unsigned long> AsIndices(const CDWordArray& indices)
{
    return {indices.GetData(), indices.GetData() + indices.GetSize()};
}
} // namespace

void VXLayerManager::Refresh()
{
    RefreshLayerManager();
    if (CTDoc* document = GetCurrentDoc())
        document->RepaintTreeAndUpdateView();
}

void VXLayerManager::CountLayerObjects(unsigned long index, int& count, int& visible)
{
    count = visible = 0;
    if (CTDoc* document = GetCurrentDoc())
        document->CountObjectsOnLayer(index, count, visible);
}

void VXLayerManager::HideLayers(const CDWordArray& indices)
{
    ForEachObject([&](Blob& object) {
        if (IsOnAny(object, indices, true))
            object.SetVisible(false, true);
    });
    Refresh();
}

void VXLayerManager::ShowLayers(const CDWordArray& indices)
{
    ForEachObject([&](Blob& object) {
        if (IsOnAny(object, indices, true))
            object.SetVisible(true, true);
    });
    Refresh();
}

void VXLayerManager::ShowAllButLayers(const CDWordArray& indices)
{
    ForEachObject([&](Blob& object) { object.SetVisible(!IsOnAny(object, indices, true), true); });
    Refresh();
}

void VXLayerManager::ShowAllObjects()
{
    ForEachObject([](Blob& object) { object.SetVisible(true, true); });
    Refresh();
}

void VXLayerManager::HideAllObjects()
{
    ForEachObject([](Blob& object) { object.SetVisible(false, true); });
    Refresh();
}

void VXLayerManager::MoveObjectsToLayer(const CDWordArray& indices)
{
    CWaitCursor wait;
    ForEachObject([&](Blob& object) {
        for (INT_PTR i = 0; i < indices.GetSize(); ++i)
            if (indices[i] != 0 && object.GetLayerData().IsOnLayerAt(indices[i]))
                object.GetLayerData().RemoveLayerAt(indices[i]);
    });
    DeleteLayers(AsIndices(indices));
    Refresh();
}

void VXLayerManager::DeleteObjectsOnLayers(const CDWordArray& indices)
{
    CWaitCursor wait;
    if (CTDoc* document = GetCurrentDoc()) {
        CollectionArray& database = document->GetDatabase();
        for (unsigned long c = 0; c < database.GetSize(); ++c) {
            CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
            // A removed object's place is taken by the next one, which is examined in turn.
            for (unsigned long b = 0; b < blobs.GetSize();) {
                Blob& object = *blobs.BKWObArray<Blob>::GetAt(b);
                if (IsOnAny(object, indices, false))
                    database.RemoveBlob(object.GetRef());
                else
                    ++b;
            }
        }
    }
    DeleteLayers(AsIndices(indices));
    Refresh();
}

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
        Refresh();
}

CString VXLayerManager::NewLayerFromVisible(const CString& name, bool makeUnique)
{
    CString layerName = name;
    if (makeUnique)
        while (LayerNameExists(layerName))
            StringHelper::IncrementName(layerName, 1);
    const int id = GetOrAddLayer(layerName);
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
    Refresh();
    return layerName;
}
