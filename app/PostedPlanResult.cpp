#include "app/PostedPlanResult.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/LogEntry.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"

#include <memory>

LRESULT TakePostedPlanResult(WPARAM result)
{
    std::unique_ptr<MPResult> received(reinterpret_cast<MPResult*>(result));
    const CTApp* app = GetTheApp();
    if (MPWrapper* plan = app ? app->GetActiveMP() : nullptr) {
        plan->ProcessStepResult(*received);
        return 0;
    }
    if (CTDoc* document = GetCurrentDoc()) {
        CString text;
        text.Format("Plan result %ld (status %ld) dropped: no plan is running.", long(received->GetCode()),
                    long(received->GetStatus()));
        document->AddLogEntry(text, LogEntry::eOperation);
    }
    return 0;
}
