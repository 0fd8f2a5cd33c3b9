// The job's layers as the view's commands and the layer dialogs reach them.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/VXLayerManager.h"
#include "objects/Blob.h"

void CTDoc::CountLayerObjects(unsigned long index, int& count, int& visible)
{
    count = visible = 0;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob& object = *blobs.BKWObArray<Blob>::GetAt(b);
            if (!object.GetLayerData().IsOnLayerAt(index))
                continue;
            ++count;
            if (object.IsVisible())
                ++visible;
        }
    }
}

void CTDoc::ShowLayerManager()
{
    GetLayerManager().ShowLayerManager();
}
