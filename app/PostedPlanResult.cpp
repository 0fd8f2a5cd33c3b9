#include "app/PostedPlanResult.h"

#include "app/CTApp.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"

#include <memory>

LRESULT TakePostedPlanResult(WPARAM result)
{
    std::unique_ptr<MPResult> received(reinterpret_cast<MPResult*>(result));
    const CTApp* app = GetTheApp();
    if (MPWrapper* plan = app ? app->GetActiveMP() : nullptr)
        plan->ProcessStepResult(*received);
    return 0; // without a running plan the result is dropped
}
