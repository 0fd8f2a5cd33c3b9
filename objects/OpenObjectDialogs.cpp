// The refresh of the open object property dialogs after the job changed elsewhere.
#include "objects/DynamicDialogUpdate.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Blob.h"
#include "platform/ui/CDialog.h"

IMPLEMENT_DYNAMIC(DynamicDialogUpdate, CObject)

void UpdateOpenObjectDialogs()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            ModelessDialogTracker& tracker = objects.GetAt(BlobIndex(int(i)))->GetPropertiesTracker();
            // Objects whose tracker reports no open dialog are passed over, so GetDlg is asked
            // only where one is up.
            if (!tracker.IsAlreadyPopped(false))
                continue;
            // This casts across from the dialog to the DynamicDialogUpdate interface. A dialog
            // that does not implement it, or a null GetDlg, gives null and is left as it is.
            if (auto* live = dynamic_cast<DynamicDialogUpdate*>(tracker.GetDlg()))
                live->UpdateDialog();
        }
    }
}
