// Plan commands that name an instrument's measurements after nominals: after the closest point of a
// nominal group, or as the interface program measures near pending nominal points or vectors.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// "Auto-Correspond Closest Point": the window files every measurement under the closest nominal's name in
// the actuals group (named with "*" appended while taken) and posts the step's outcome when it is closed.
// While the instrument has such a window open this step fails rather than wait on a window that reports
// another step.
int CTDoc::MPAutoCorrespondClosest(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* measuring = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    if (!measuring)
        return 0;
    BlobRef nominals;
    if (!NominalGroupArgument(*this, step, 1, nominals))
        return 0;
    CString actuals;
    Collection* collection = ActualsGroupArgument(*this, step, 2, FALSE, actuals);
    if (!collection || !InstrumentCanAnswer(*this, step, *measuring))
        return 0;
    const CollectionRef target = collection->GetRef();
    if (!StartAutoCorrespondClosest(instrument, nominals, actuals, int(step.m_stepIndex), &target))
        return StepFailedWithoutText(step);
    return 1;
}

// "Auto-Correspond with Proximity Trigger": the mode posts the step's outcome when its window closes, 2
// with every nominal measured, else 4. A mode of the instrument that is still open ends first, so that
// its ending answers what it was started for, not this step.
int CTDoc::MPAutoCorrespondProximity(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* device = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    auto* nominalsName = device ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197) : nullptr;
    if (!nominalsName)
        return 0;
    BlobRef nominals;
    const MPObjectName& name = nominalsName->m_value;
    if (!FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(Container), nominals) &&
        !FindObject(name.m_collection, name.m_object, RUNTIME_CLASS(VectorContainer), nominals))
        return FailStep(*this, step, NotFoundText("Unable to locate object", name.m_object));
    auto* results = step.GetArgumentAs<MPArgReturnCollectionObjectName>(2, 197);
    auto* pointThreshold = results ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* axisThreshold = pointThreshold ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* project = axisThreshold ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    auto* rampZone = project ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    auto* showWatch = rampZone ? step.GetArgumentAs<MPArgReturnBool>(7, 104) : nullptr;
    auto* vectorGroup = showWatch ? step.GetArgumentAs<MPArgReturnString>(8, 138) : nullptr;
    auto* makeUnmeasured = vectorGroup ? step.GetArgumentAs<MPArgReturnBool>(9, 104) : nullptr;
    if (!makeUnmeasured)
        return 0;
    device->GetProximityTrigger().EndOpenMode();
    CollectionArray& database = GetDatabase();
    const CollectionRef collection = database.FindOrCreateCollection(results->m_value.m_collection);
    MPResult pending;
    pending.SetCode(2624);
    pending.SetStepIndex(int(step.m_stepIndex));
    SetMPResult(pending);
    if (!StartAutoCorrespondProximity(instrument, nominals, results->m_value.m_object, pointThreshold->m_value,
                                      axisThreshold->m_value, project->m_value != 0, rampZone->m_value,
                                      showWatch->m_value != 0, vectorGroup->m_value, makeUnmeasured->m_value != 0,
                                      &collection))
        return StepFailedWithoutText(step);
    return 1;
}

namespace AutoCorrespondCommands
{

const MPCommandRegistration autoCorrespondClosest(2607, &DocumentMember<&CTDoc::MPAutoCorrespondClosest>);
const MPCommandRegistration autoCorrespondProximity(2624, &DocumentMember<&CTDoc::MPAutoCorrespondProximity>);

} // namespace AutoCorrespondCommands
