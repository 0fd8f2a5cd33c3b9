// CollectionBlobs: the containers that measurements and imports fill, found or created.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Container.h"

// An existing group is returned as it is, and newColour then has no effect. Only a group created
// here is coloured.
BlobIndex CollectionBlobs::FindOrCreateGroup(const CString& name, bool newColour)
{
    BlobIndex found;
    if (FindGroup(name, found))
        return found;
    auto* group = new Container;
    group->SetName(name);
    const Collection* collection = GetCollection();
    const CollectionArray* database = collection ? collection->GetCollectionArray() : nullptr;
    // Without a collection, an array or a document, the group keeps the colour it was constructed
    // with and is still added.
    if (CTDoc* document = database ? database->GetDocument() : nullptr) {
        WorkingColorWrapper& colour = *document->m_pWorkingColor;
        group->GetColor() = newColour ? colour.GetNewObjectColor() : colour.GetWorkingColor();
    }
    return Add(group);
}
