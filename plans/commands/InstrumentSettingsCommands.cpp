// Plan commands that configure an instrument through its interface program: measurement mode, the names
// of the next measurement, targeting, the configuration file, a scan, the alignment projector and an
// actuator command; and the fabrication of observations of a point group, which works on the job only.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/packets/VXIPAlignmentProjector.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPInstConfigurationControl.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <cstdio>

// "Fabricate Observations": the instrument observes every point of the group where it stands.
int CTDoc::MPFabricateObservations(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    auto* groupName = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!groupName)
        return 0;
    BlobRef found;
    auto* group =
        FindObject(groupName->m_value.m_collection, groupName->m_value.m_object, RUNTIME_CLASS(Container), found)
            ? dynamic_cast<Container*>(GetDatabase().GetBlob(found))
            : nullptr;
    if (!group)
        return FailStep(*this, step, NotFoundText("Unable to locate group", groupName->m_value.m_object));
    auto* addError = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!addError)
        return 0;
    BKWObArray<TargetRef> points;
    group->GetTargets().GetTargetRefs(points);
    BKWObArray<InstrumentRef> instruments;
    instruments.Add(new InstrumentRef(instrument));
    SimulateMeasurements(instruments, points, addError->m_value != 0);
    return StepSucceeded(step);
}

// "Set Instrument Measurement Mode/Profile": waits for the interface program's answer.
int CTDoc::MPSetMeasurementMode(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* mode = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!mode)
        return 0;
    CString message;
    if (!instrument->SetMeasurementMode(mode->m_value, message))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Set Instrument Group and Target": the names the next measurement is stored under.
int CTDoc::MPSetGroupAndTarget(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* point = instrument ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    if (!point)
        return 0;
    VXIPGroupTarget names;
    names.m_collection = point->m_value.m_collection;
    names.m_group = point->m_value.m_group;
    names.m_target = point->m_value.m_target;
    if (!instrument->GetQuickSock().SendPacket(names))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Set Instrument Targeting": "Set Targ <name> " as an operational check; the step succeeds once sent,
// so that a later answer for it changes nothing.
int CTDoc::MPSetTargeting(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* name = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    VXIPOpCheck check;
    check.m_command.Format("Set Targ %s ", name->m_value.GetString());
    if (!SendForDeferredOutcome(*instrument, step, check))
        return 0;
    return StepSucceeded(step);
}

// "Save Instrument Configuration": the interface program writes the file; an embedded target is written
// to a temporary file that the engine embeds when the step's result arrives.
int CTDoc::MPSaveConfiguration(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    FileArgument file;
    if (!instrument || !ReadFileArgument(step, 1, file))
        return 0;
    VXIPInstConfigurationControl control;
    control.m_action = "SAVE_ENTIRE";
    control.m_path = file.path;
    MPWrapper* plan = step.GetWrapper();
    if (file.embedded) {
        control.m_path = CTempFile("cfg", "tmp", true).GetPathName();
        if (control.m_path.IsEmpty() || !plan)
            return StepFailedWithoutText(step);
        plan->GetPendingFile().Set(control.m_path, 1);
    }
    if (!SendForDeferredOutcome(*instrument, step, control)) {
        if (file.embedded)
            plan->GetPendingFile().Remove();
        return 0;
    }
    return 1;
}

// "Load Instrument Configuration": the interface program reads the file; an embedded one is written out
// to a temporary file that the engine removes when the step's result arrives.
int CTDoc::MPLoadConfiguration(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    FileArgument file;
    if (!instrument || !ReadFileArgument(step, 1, file))
        return 0;
    MPWrapper* plan = step.GetWrapper();
    VXIPInstConfigurationControl control;
    control.m_action = "LOAD_ENTIRE";
    control.m_path = file.path;
    if (file.embedded) {
        CString error;
        if (!plan || !plan->ExtractEmbeddedFile(file.value, control.m_path, error))
            return FailStep(*this, step, BKWLang.Get(error));
        plan->GetPendingFile().Set(control.m_path, -1);
    } else if (!CTDoc::FileExists(control.m_path)) {
        return StepFailedWithoutText(step);
    }
    if (!SendForDeferredOutcome(*instrument, step, control)) {
        if (file.embedded)
            plan->GetPendingFile().Remove();
        return 0;
    }
    return 1;
}

// "Scan within perimeter": the interface program scans into the group and reports the step; a named
// perimeter of the active collection bounds the scan, a blank name scans without one.
int CTDoc::MPScanWithinPerimeter(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* name = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    const Perimeter* perimeter = nullptr;
    if (!name->m_value.IsEmpty()) {
        BlobRef found;
        if (!FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(Perimeter), found))
            return FailStep(*this, step, NotFoundText("Unable to locate perimeter", name->m_value));
        perimeter = static_cast<const Perimeter*>(GetDatabase().GetBlob(found));
    }
    auto* parameters = step.GetArgumentAs<MPArgReturnString>(2, 103);
    auto* group = parameters ? step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197) : nullptr;
    if (!group)
        return 0;
    InstQuickSock& link = instrument->GetQuickSock();
    if (!link.SendPendingStep(step.m_stepIndex) ||
        !link.SendScanPerimeter(perimeter, &parameters->m_value, &group->m_value.m_object, &group->m_value.m_collection))
        return StepFailedWithoutText(step);
    return 1;
}

// "Set Alignment Projector"
int CTDoc::MPSetAlignmentProjector(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* profile = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* prompt = profile ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!prompt)
        return 0;
    VXIPAlignmentProjector projector;
    projector.m_profile = profile->m_value;
    projector.m_prompt = prompt->m_value;
    return SendForDeferredOutcome(*instrument, step, projector);
}

// "Issue Instrument Actuator Command"
int CTDoc::MPIssueActuatorCommand(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* text = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!text)
        return 0;
    VXPPMachineCommand command;
    command.m_command = text->m_value;
    return SendForDeferredOutcome(*instrument, step, command);
}

namespace InstrumentSettingsCommands
{

const MPCommandRegistration fabricateObservations(2608, &DocumentMember<&CTDoc::MPFabricateObservations>);
const MPCommandRegistration setMeasurementMode(2609, &DocumentMember<&CTDoc::MPSetMeasurementMode>);
const MPCommandRegistration setGroupAndTarget(2612, &DocumentMember<&CTDoc::MPSetGroupAndTarget>);
const MPCommandRegistration setTargeting(2613, &DocumentMember<&CTDoc::MPSetTargeting>);
const MPCommandRegistration saveConfiguration(2615, &DocumentMember<&CTDoc::MPSaveConfiguration>);
const MPCommandRegistration loadConfiguration(2616, &DocumentMember<&CTDoc::MPLoadConfiguration>);
const MPCommandRegistration scanWithinPerimeter(2620, &DocumentMember<&CTDoc::MPScanWithinPerimeter>);
const MPCommandRegistration setAlignmentProjector(2733, &DocumentMember<&CTDoc::MPSetAlignmentProjector>);
const MPCommandRegistration issueActuatorCommand(5005, &DocumentMember<&CTDoc::MPIssueActuatorCommand>);

} // namespace InstrumentSettingsCommands
