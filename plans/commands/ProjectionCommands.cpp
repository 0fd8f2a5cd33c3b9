// Plan commands for laser projectors: project the outlines of objects, and stop projecting.
#include "document/CTDoc.h"
#include "instruments/devices/projector/LaserProjector.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace ProjectionCommands
{

// The projector of the index argument; null after failing the step (without a text when there is no
// such instrument).
LaserProjector* ProjectorArgument(CTDoc& doc, MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(doc, step, 0);
    if (!instrument)
        return nullptr;
    auto* projector = DYNAMIC_DOWNCAST(LaserProjector, instrument);
    if (!projector)
        FailStep(doc, step, BKWLang.Get("Invalid Instrument Type Arguement"));
    return projector;
}

// "Project Objects": objects without outlines and missing names are passed over; a projector that does
// not take the outlines fails the step.
int ProjectObjects(CTDoc& doc, MPStep& step)
{
    LaserProjector* projector = ProjectorArgument(doc, step);
    if (!projector)
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
    if (!found || doc.ProjectObjectOutlines(*projector, objects) < 0)
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Stop Projection"
int StopProjection(CTDoc& doc, MPStep& step)
{
    LaserProjector* projector = ProjectorArgument(doc, step);
    if (!projector)
        return 0;
    if (!doc.StopProjection(*projector))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

const MPCommandRegistration projectObjects(6200, &WithDocument<ProjectObjects>);
const MPCommandRegistration stopProjection(6201, &WithDocument<StopProjection>);

} // namespace ProjectionCommands
