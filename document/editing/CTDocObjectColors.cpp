// CTDoc: Edit > Set Objects to Working Color, and the colouring of objects that plans share.
#include "document/CTDoc.h"

#include "document/database/CollectionArray.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Blob.h"
#include "platform/ui/CWaitCursor.h"

namespace
{
const bool g_objectColorBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnEditSetObjectsToWorkingColor",
                              [](SelectionBodyCall& call) { call.doc.ApplyWorkingColorToSelection(); });
    return true;
}();
} // namespace

void CTDoc::ApplyWorkingColorToSelection()
{
    // The working colour as it stands: colouring existing objects does not advance it.
    CWaitCursor wait;
    const BKWObArray<BlobRef> objects = TakePickedObjects(*this);
    SetObjectsColor(objects, m_pWorkingColor->GetWorkingColor());
    EndSelectionMode();
}

void CTDoc::SetObjectsColor(const BKWObArray<BlobRef>& objects, const ObjectColor& color)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(objects[i]))
            m_pCollections->GetBlob(objects[i])->GetColor() = color;
}
