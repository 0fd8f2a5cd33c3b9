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
const bool g_copyPickedObjectBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectObjectToCopy",
                              [](SelectionBodyCall& call) { call.doc.CopySelectedObject(); });
    return true;
}();
} // namespace

void CTDoc::CopySelectedObject()
{
    const BlobRef* picked =
        m_pSelection->GetSelectedCount() > 0 ? dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(0)) : nullptr;
    if (!picked || !GetDatabase().IsValidBlobRef(*picked))
        return;
    AutoSaveBeforeAction();
    BlobRef copy;
    CopyObject(copy, *picked);
    UpdateTreeAndView();
    if (GetDatabase().IsValidBlobRef(copy))
        GetDatabase().GetBlob(copy)->OpenPropertiesDialog();
}
