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

} // namespace ProjectionCommands

int CTDoc::MPProjectObjects(MPStep& step)
{
    LaserProjector* projector = ProjectionCommands::ProjectorArgument(*this, step);
    if (!projector)
        return 0;
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(1, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found || ProjectObjectOutlines(*projector, objects) < 0)
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPStopProjection(MPStep& step)
{
    LaserProjector* projector = ProjectionCommands::ProjectorArgument(*this, step);
    if (!projector)
        return 0;
    if (!StopProjection(*projector))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

namespace ProjectionCommands
{

const MPCommandRegistration projectObjects(6200, &DocumentMember<&CTDoc::MPProjectObjects>);
const MPCommandRegistration stopProjection(6201, &DocumentMember<&CTDoc::MPStopProjection>);

} // namespace ProjectionCommands
