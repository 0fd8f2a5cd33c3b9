// CTDoc: "Select Object to Copy", a copy of the picked object in its own collection, its properties
// opened at once.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"

namespace
{
void CopyPickedObject(CTDoc& doc)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    const BlobRef* picked =
        selection.GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(0)) : nullptr;
    CollectionArray& job = doc.GetDatabase();
    if (!picked || !job.IsValidBlobRef(*picked))
        return;
    doc.AutoSaveBeforeAction();
    Blob& object = *job.GetBlob(*picked);
    Blob* copy = doc.CopyObjectToCollection(object, *job.GetCollection(*picked), object.GetName());
    doc.UpdateTreeAndView();
    if (copy)
        copy->OpenPropertiesDialog();
}

const bool g_copyPickedObjectBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectObjectToCopy",
                              [](SelectionBodyCall& call) { CopyPickedObject(call.doc); });
    return true;
}();
} // namespace
