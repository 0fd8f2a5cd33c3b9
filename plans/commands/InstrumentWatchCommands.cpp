// Plan commands that open live watch windows on an instrument, optionally holding the plan until the window
// is closed, and the servo-guided measurement of nominal points, which the interface program reports.
#include "document/CTDoc.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "surfacing/SurfProjOpts.h"

namespace InstrumentWatchCommands
{

// The tolerance, measurement mode and pause flag that follow a watch's reference, from the argument
// given on. A measurement mode is set and the measure button pressed before the watch opens; the step
// index the watch reports to when paused, -1 otherwise; false when the step already failed.
bool ReadWatchSettings(CTDoc& doc, Instrument& instrument, MPStep& step, int argument, double& tolerance,
                       int& stepIndex)
{
    auto* limit = step.GetArgumentAs<MPArgReturnDouble>(argument, 101);
    auto* mode = limit ? step.GetArgumentAs<MPArgReturnString>(argument + 1, 103) : nullptr;
    auto* pause = mode ? step.GetArgumentAs<MPArgReturnBool>(argument + 2, 104) : nullptr;
    if (!pause || (pause->m_value && !InstrumentCanAnswer(doc, step, instrument)))
        return false;
    if (!mode->m_value.IsEmpty()) {
        CString answer;
        if (!instrument.SetMeasurementMode(mode->m_value, answer) || !instrument.HitMeasureButton(false)) {
            StepFailedWithoutText(step);
            return false;
        }
    }
    tolerance = limit->m_value;
    stepIndex = pause->m_value ? int(step.m_stepIndex) : -1;
    return true;
}

// A watch waiting for its window to close reports the step; otherwise the step succeeds now.
int WatchOpened(MPStep& step, int stepIndex)
{
    return stepIndex < 0 ? StepSucceeded(step) : 1;
}

// A list of objects (198); false after failing the step with the reader's or the empty list's text.
bool ReadWatchList(CTDoc& doc, MPStep& step, int argument, const char* unreadable, const char* empty,
                   BKWObArray<BlobRef>& objects)
{
    bool found = false, missing = false;
    if (!step.GetObjectNameList(argument, objects, found, missing)) {
        FailStep(doc, step, BKWLang.Get(unreadable));
        return false;
    }
    if (!found) {
        FailStep(doc, step, BKWLang.Get(empty));
        return false;
    }
    return true;
}

} // namespace InstrumentWatchCommands

// "Watch Point To Point"
int CTDoc::MPWatchPointToPoint(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* device = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    auto* name = device ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    if (!name)
        return 0;
    TargetRef point;
    if (!FindTarget(name->m_value.m_collection, name->m_value.m_group, name->m_value.m_target, nullptr, &point)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Target").GetString(),
                    name->m_value.m_group.GetString(), name->m_value.m_target.GetString());
        return FailStep(*this, step, text);
    }
    double tolerance = 0.0;
    int stepIndex = -1;
    if (!InstrumentWatchCommands::ReadWatchSettings(*this, *device, step, 2, tolerance, stepIndex))
        return 0;
    AddPointWatch(instrument, point, tolerance, stepIndex);
    return InstrumentWatchCommands::WatchOpened(step, stepIndex);
}

// "Watch Point To Objects": a tolerance of 0 keeps the projection options' own.
int CTDoc::MPWatchPointToObjects(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* device = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    BKWObArray<BlobRef> objects;
    if (!device || !InstrumentWatchCommands::ReadWatchList(*this, step, 1, "Error reading List Arguement",
                                                           "No Objects Found", objects))
        return 0;
    auto* options = step.GetArgumentAs<MPArgReturnProjectionOptions>(2, 180);
    double tolerance = 0.0;
    int stepIndex = -1;
    if (!options || !InstrumentWatchCommands::ReadWatchSettings(*this, *device, step, 3, tolerance, stepIndex))
        return 0;
    AddObjectsWatch(instrument, objects, SurfProjOpts(options->m_value), tolerance, stepIndex);
    return InstrumentWatchCommands::WatchOpened(step, stepIndex);
}

// "Watch Closest Point": the closest point of the groups.
int CTDoc::MPWatchClosestPoint(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* device = InstrumentFromIndexArgument(*this, step, 0, &instrument);
    BKWObArray<BlobRef> groups;
    if (!device || !InstrumentWatchCommands::ReadWatchList(*this, step, 1, "Error reading Group List Argument",
                                                           "Unable to locate any reference groups", groups))
        return 0;
    double tolerance = 0.0;
    int stepIndex = -1;
    if (!InstrumentWatchCommands::ReadWatchSettings(*this, *device, step, 2, tolerance, stepIndex))
        return 0;
    AddClosestPointWatch(instrument, groups, BKWObArray<TargetRef>(), tolerance, stepIndex);
    return InstrumentWatchCommands::WatchOpened(step, stepIndex);
}

// "Watch Instrument": the instrument's live point.
int CTDoc::MPWatchInstrument(MPStep& step)
{
    InstrumentRef instrument;
    Instrument* device = InstrumentFromCollectionArgument(*this, step, 0, &instrument);
    auto* pause = device ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!pause || (pause->m_value && !InstrumentCanAnswer(*this, step, *device)))
        return 0;
    const int stepIndex = pause->m_value ? int(step.m_stepIndex) : -1;
    AddInstrumentWatch(instrument, stepIndex);
    return InstrumentWatchCommands::WatchOpened(step, stepIndex);
}

// "Initiate Servo-Guide": the interface program guides the operator to each nominal point, 12 inches
// around it, and reports the step when done. A batch that cannot be sent (the link is down) fails the
// step at once rather than leaving it waiting.
int CTDoc::MPInitiateServoGuide(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    BKWObArray<TargetRef> points;
    bool found = false, missing = false;
    if (!step.GetPointNameList(1, points, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Point List Argument"));
    if (!found)
        return StepFailedWithoutText(step);
    auto* groupSuffix = step.GetArgumentAs<MPArgReturnString>(2, 103);
    auto* targetSuffix = groupSuffix ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    auto* tolerance = targetSuffix ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    if (!tolerance)
        return 0;
    if (!instrument->GetQuickSock().SendPendingStep(step.m_stepIndex) ||
        !instrument->SendMeasGroup(points, groupSuffix->m_value, targetSuffix->m_value, tolerance->m_value,
                                   12.0 * InchesToUnitsFactor()))
        return StepFailedWithoutText(step);
    return 1;
}

namespace InstrumentWatchCommands
{

const MPCommandRegistration watchPointToPoint(2669, &DocumentMember<&CTDoc::MPWatchPointToPoint>);
const MPCommandRegistration watchPointToObjects(2670, &DocumentMember<&CTDoc::MPWatchPointToObjects>);
const MPCommandRegistration watchClosestPoint(2671, &DocumentMember<&CTDoc::MPWatchClosestPoint>);
const MPCommandRegistration watchInstrument(2667, &DocumentMember<&CTDoc::MPWatchInstrument>);
const MPCommandRegistration initiateServoGuide(5021, &DocumentMember<&CTDoc::MPInitiateServoGuide>);

} // namespace InstrumentWatchCommands
