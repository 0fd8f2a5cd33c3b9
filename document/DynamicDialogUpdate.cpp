#include "document/DynamicDialogUpdate.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Blob.h"
#include "platform/ui/CDialog.h"

IMPLEMENT_DYNAMIC(DynamicDialogUpdate, CObject)

void RefreshOpenObjectDialogs()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& collections = document->GetDatabase();
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        CollectionBlobs& objects = collections.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.GetAt(BlobIndex(int(i)));
            if (!object || !object->GetPropertiesTracker().IsPopped())
                continue;
            if (auto* dialog = dynamic_cast<DynamicDialogUpdate*>(object->GetPropertiesTracker().GetDlg()))
                dialog->UpdateDialog();
        }
    }
}
