// Plan command that names an instrument's new measurements after the closest point of a nominal group.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "instruments/InstrumentRef.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace AutoCorrespondCommands
{

// "Auto-Correspond Closest Point": the window files every measurement under the closest nominal's name in
// the actuals group (named with "*" appended while taken) and posts the step's outcome when it is closed.
// While the instrument has such a window open this step fails rather than wait on a window that reports
// another step.
int AutoCorrespondClosest(CTDoc& doc, MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(doc, step, 0, &instrument))
        return 0;
    BlobRef nominals;
    if (!NominalGroupArgument(doc, step, 1, nominals))
        return 0;
    CString actuals;
    Collection* collection = ActualsGroupArgument(doc, step, 2, FALSE, actuals);
    if (!collection)
        return 0;
    const CollectionRef target = collection->GetRef();
    if (!doc.StartAutoCorrespondClosest(instrument, nominals, actuals, int(step.m_stepIndex), &target))
        return StepFailedWithoutText(step);
    return 1;
}

const MPCommandRegistration autoCorrespondClosest(2607, &WithDocument<AutoCorrespondClosest>);

} // namespace AutoCorrespondCommands
