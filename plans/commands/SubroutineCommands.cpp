// Plan commands of sub-plans: the calling step, and the first and last steps of a sub-plan, which
// only mark where its inputs arrive and what it returns.
#include "document/CTDoc.h"
#include "plans/MPStep.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

int ReportDone(CTDoc*, MPStep& step)
{
    step.ReportSuccess();
    return 1;
}

const MPCommandRegistration defineInputs(1801, &ReportDone);
const MPCommandRegistration defineReturnValues(1802, &ReportDone);
const MPCommandRegistration runSubroutine(1803, [](CTDoc* document, MPStep& step) {
    if (!document) {
        step.ReportFailure();
        return 0;
    }
    return document->RunSubroutine(step);
});

} // namespace
