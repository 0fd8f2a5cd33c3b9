// CTDoc: "Add object report", the picked objects' text reports appended to the job's Word report.
#include "document/CTDoc.h"

#include "app/CTApp.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "objects/Blob.h"
#include "quillon/ReportWord.h"

namespace
{
// The lambda is called on the spot, so the registration happens while this constant is
// initialized; the bool itself carries no information.
const bool g_wordReportObjectsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnReportsMSOfficeXPAutomationAddObjectReport", [](SelectionBodyCall& call) {
        call.doc.AppendObjectsToWordReport(TakePickedObjects(call.doc));
    });
    return true;
}();
} // namespace

int CTDoc::AppendObjectsToWordReport(const BKWObArray<BlobRef>& objects)
{
    CTApp* app = GetTheApp();
    ReportWord* report = app ? app->GetWordReport(true, true) : nullptr;
    if (!report)
        return 0;
    // References that fail the validity check are passed over without a message. The result tells
    // only that a report was available: an empty selection, or one with no valid reference, still
    // returns 1.
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(*objects.GetAt(i)))
            m_pCollections->GetBlob(*objects.GetAt(i))->WriteTextReport(*report);
    return 1;
}
