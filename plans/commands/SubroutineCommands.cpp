// Plan commands of sub-plans: the calling step, and the first and last steps of a sub-plan, which
// only mark where its inputs arrive and what it returns.
#include "document/CTDoc.h"
#include "plans/MPWrapper.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

int ReportDone(CTDoc*, MPStep& step)
{
    step.ReportSuccess();
    return 1;
}

// "Return from Subroutine Now": its arguments become the last step's and the run ends as after the
// last step (a sub-run hands them back to its caller). The step itself reports nothing.
int ReturnNow(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    if (!plan || !plan->CheckReturnStepArguments(int(step.m_stepIndex))) {
        step.ReportFailure();
        return 0;
    }
    // A step that is the last one already holds what it returns: emptied first, it would return nothing.
    MPStep& last = *plan->GetStepAt(plan->GetStepCount() - 1);
    if (&last != &step)
        last.m_arguments.DeleteAll();
    for (int i = 0; &last != &step && i < step.GetArgumentCount(); ++i) {
        MPArguement* copy = step.GetArgumentAt(i)->Clone();
        copy->SetWrapper(plan);
        copy->SetStep(&last);
        last.AddArgument(copy);
    }
    // The run ends now, as past its last step; nothing of the plan or this step is used after.
    plan->m_currentStep = plan->GetStepCount();
    plan->Finish();
    return 1;
}

const MPCommandRegistration defineInputs(1801, &ReportDone);
const MPCommandRegistration defineReturnValues(1802, &ReportDone);
const MPCommandRegistration returnNow(1804, &ReturnNow);
const MPCommandRegistration runSubroutine(1803, [](CTDoc* document, MPStep& step) {
    if (!document) {
        step.ReportFailure();
        return 0;
    }
    return document->RunSubroutine(step);
});

} // namespace
