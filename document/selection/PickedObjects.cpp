#include "document/selection/PickedObjects.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"

BKWObArray<BlobRef> TakePickedObjects(CTDoc& doc)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* object = selection.GetSelectedBlobRef(i)) {
            objects.Add(*object);
            doc.GetDatabase().GetBlob(*object)->SetHighlighted(false);
        }
    selection.Clear();
    doc.UpdateTreeAndView();
    return objects;
}
