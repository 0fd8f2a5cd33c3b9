/*
 * Turns what the operator chose, either by picking or in the job tree, into a plain list of object
 * references for a command. The first function consumes the document's selection, the second only
 * reads the tree and leaves its selection as it is.
 */
#include "document/selection/PickedObjects.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/VXTreeBase.h"
#include "objects/Blob.h"

BKWObArray<BlobRef> TakePickedObjects(CTDoc& doc)
{
    SelectionWrapper& selection = *doc.m_pSelection;
    BKWObArray<BlobRef> objects;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* object = selection.GetSelectedBlobRef(i)) {
            // The references are gathered and the highlights removed before Clear, which deletes
            // the picks they are read from.
            objects.Add(*object);
            doc.GetDatabase().GetBlob(*object)->SetHighlighted(false);
        }
    selection.Clear();
    // Refreshes last, so the tree and view show the objects without highlight and the selection
    // already empty.
    doc.UpdateTreeAndView();
    return objects;
}

BKWObArray<BlobRef> ObjectsSelectedInJobTree(CTDoc& doc)
{
    BKWObArray<BlobRef> objects;
    VXTreeBase* tree = VXTreeBase::GetJobTree();
    std::vector<DatabaseItem*> items;
    if (tree)
        tree->CollectSelectedItems(items);
    // Selected nodes of other kinds, such as folders, fail the cast and are skipped.
    for (DatabaseItem* item : items)
        if (auto* object = dynamic_cast<Blob*>(item)) {
            const BlobRef reference = object->GetRef();
            // Looks the object up again through its own reference, so an object that this
            // document's database does not hold at that place is left out.
            if (doc.GetDatabase().GetBlob(reference) == object)
                objects.Add(reference);
        }
    return objects;
}
