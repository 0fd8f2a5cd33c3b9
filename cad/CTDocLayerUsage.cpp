// How many objects each layer holds, and the removal of the layers that hold none (CAD imports of
// levels and job merges create many).
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/VXLayerManager.h"
#include "objects/Blob.h"

#include <vector>

// Walks the objects of every collection in the database to count those on one layer, and uses that
// count to find the layers that hold nothing. Hidden objects count too, so a layer whose objects
// are all invisible is kept. Empty layers are gathered first and deleted in one call, because
// removing one inside the loop could shift the indexes still to be tested.
void CTDoc::CountObjectsOnLayer(unsigned long layerIndex, int& count, int& shown)
{
    count = 0;
    shown = 0;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < objects.GetSize(); ++b) {
            Blob& object = *objects.BKWObArray<Blob>::GetAt(b);
            if (!object.GetLayerData().IsOnLayerAt(layerIndex))
                continue;
            ++count;
            if (object.IsVisible())
                ++shown;
        }
    }
}

void CTDoc::DeleteEmptyLayers()
{
    LayerManager& layers = GetLayerManager();
    std::vector<unsigned long> empty;
    // Each layer costs a full pass over the database, so the time grows with layers times objects.
    for (unsigned long i = 0; i < layers.m_layers.GetSize(); ++i) {
        int count = 0;
        int shown = 0;
        CountObjectsOnLayer(i, count, shown);
        if (count == 0)
            empty.push_back(i);
    }
    layers.DeleteLayers(empty);
}
