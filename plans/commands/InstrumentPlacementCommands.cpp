// Plan commands that place instruments and objects in the job without measuring: an instrument set to a
// pose in a frame (animated), its pose read in a frame, its axes driven to given values (animated),
// objects and instruments moved from one frame to another, and instruments moved by a delta transform
// with an optional scale.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/editing/MoveObjectsBetweenFrames.h"
#include "fitting/BestFitOperationWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/GenVec.h"
#include "olmarek/LogEntry.h"
#include "olmarek/ScalingTransform.h"
#include "olmarek/TransformInterpolator.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/FiniteArguments.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <algorithm>
#include <cmath>

namespace InstrumentPlacementCommands
{

// The frame of a collection object name argument; null after failing the step with "Unable to locate
// Frame <collection>::<name>" (or after the read failed it).
const Blob* FrameArgument(CTDoc& doc, MPStep& step, int argument)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    BlobRef found;
    if (!doc.FindObject(name->m_value.m_collection, name->m_value.m_object, RUNTIME_CLASS(Frame), found)) {
        CString text;
        text.Format("%s %s::%s", BKWLang.Get("Unable to locate Frame").GetString(),
                    name->m_value.m_collection.GetString(), name->m_value.m_object.GetString());
        FailStep(doc, step, text);
        return nullptr;
    }
    return doc.GetDatabase().GetBlob(found);
}

// The step count of an animation, taken as an unsigned 16-bit count; null after the read failed.
bool StepCountArgument(MPStep& step, int argument, WORD& count)
{
    auto* value = step.GetArgumentAs<MPArgReturnInt>(argument, 100);
    if (!value)
        return false;
    count = WORD(value->m_value);
    return true;
}

// A frame named by argument: a collection object name (the current command) or, for the older one, a
// plain name in the active collection. Null after failing with "Unable to locate frame <name>".
const Blob* NamedFrame(CTDoc& doc, MPStep& step, int argument, bool plainName)
{
    CString collection, name;
    if (plainName) {
        auto* value = step.GetArgumentAs<MPArgReturnString>(argument, 150);
        if (!value)
            return nullptr;
        name = value->m_value;
    } else {
        auto* value = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
        if (!value)
            return nullptr;
        collection = value->m_value.m_collection;
        name = value->m_value.m_object;
    }
    BlobRef found;
    const bool located = plainName ? doc.FindObjectInActiveCollection(name, RUNTIME_CLASS(Frame), found)
                                   : doc.FindObject(collection, name, RUNTIME_CLASS(Frame), found);
    if (!located) {
        FailStep(doc, step, NotFoundText("Unable to locate frame", name));
        return nullptr;
    }
    return doc.GetDatabase().GetBlob(found);
}

// False after failing the step, naming the delta argument, when the instrument moved by D with the scale
// s about the origin would get a scale factor that overflows or a placement that cannot be placed in the
// job (a missing instrument moves nowhere).
bool MoveByDeltaFits(CTDoc& doc, MPStep& step, const InstrumentRef& reference, const Transform& delta, double scale)
{
    const Instrument* instrument = doc.GetDatabase().GetInstrument(reference);
    if (!instrument)
        return true;
    if (!std::isfinite(instrument->GetScaleFactor() * scale)) {
        FailOverflow(doc, step, 1);
        return false;
    }
    Transform moved = instrument->GetPlacement();
    moved.SetTranslation(moved.GetTranslation() * scale);
    return CheckPlacement(doc, step, 1, delta * moved);
}

// Moves one instrument by D with the scale s about the origin, its scale factor multiplied by s; the
// job's last best-fit operation is reset to hold this move. The view is left to the caller.
void MoveInstrumentByDelta(CTDoc& doc, const InstrumentRef& reference, const Transform& delta, double scale,
                           const CString& logText)
{
    Instrument* instrument = doc.GetDatabase().GetInstrument(reference);
    if (!instrument)
        return;
    BestFitOperationWrapper& record = doc.GetBestFitOperation();
    record.Reset();
    record.m_instruments.Add(new InstrumentRef(reference));
    record.m_scale = scale;
    record.m_transform = delta;
    record.m_description = logText;
    instrument->BeginMove();
    instrument->SetScaleFactor(instrument->GetScaleFactor() * scale);
    if (!logText.IsEmpty())
        instrument->GetLog().AddEntry(logText, LogEntry::eDataChange);
    instrument->ApplyMoveScaled(delta, scale, Vector());
}

// "%s: %.*f" of the translated title with 12 decimals of the scale; blank when nothing is to be logged.
CString ScaleLogText(const char* title, bool logged, double scale)
{
    CString text;
    if (logged && scale != 1.0)
        text.Format("%s: %.*f", BKWLang.Get(title).GetString(), 12, scale);
    return text;
}

// The rigid part of a delta argument and the scale to apply: the delta's own scale when the flag
// argument is set, else 1. False after a read failed the step.
bool ScaledDeltaArguments(MPStep& step, int deltaArgument, int flagArgument, Transform& rigid, double& scale,
                          bool& applyScale)
{
    auto* delta = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(deltaArgument, 108);
    auto* flag = delta ? step.GetArgumentAs<MPArgReturnBool>(flagArgument, 104) : nullptr;
    if (!flag)
        return false;
    ScalingTransform split = delta->m_value;
    const double ownScale = split.RemoveScale();
    rigid = split;
    applyScale = flag->m_value != 0;
    scale = applyScale ? ownScale : 1.0;
    return true;
}

} // namespace InstrumentPlacementCommands

// "Transform Instrument - Frame To Frame": the instrument keeps, in the destination frame, the place it
// had in the initial frame. The number of steps is not read: the move is made at once.
int CTDoc::MPMoveInstrumentBetweenFrames(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    const Blob* frames[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* name = step.GetArgumentAs<MPArgReturnString>(1 + i, 150);
        if (!name)
            return 0;
        BlobRef found;
        if (!FindObjectInActiveCollection(name->m_value, RUNTIME_CLASS(Frame), found))
            return FailStep(*this, step, NotFoundText("Unable to locate frame", name->m_value));
        frames[i] = GetDatabase().GetBlob(found);
    }
    if (!MoveInstrumentFrameToFrame(*instrument, *frames[0], *frames[1])) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

// "Set Instrument Transform": the instrument's placement becomes F x T, shown in the given number of
// positions, the last one exact.
int CTDoc::MPSetInstrumentTransform(MPStep& step)
{
    InstrumentRef reference;
    Instrument* instrument = InstrumentFromCollectionArgument(*this, step, 0, &reference);
    auto* destination = instrument ? step.GetArgumentAs<MPArgReturnTransform>(1, 109) : nullptr;
    const Blob* frame = destination ? InstrumentPlacementCommands::FrameArgument(*this, step, 2) : nullptr;
    WORD count = 0;
    if (!frame || !InstrumentPlacementCommands::StepCountArgument(step, 3, count))
        return 0;
    Transform placement;
    frame->CopyTransformTo(placement);
    const Transform target = placement * destination->m_value;
    if (!CheckPlacement(*this, step, 1, target))
        return 0;
    const Transform delta = target * instrument->GetPlacement().GetInverse();
    delta.Debug("Set Instrument Transform delta");
    TransformInterpolator steps;
    steps.m_nSteps = count;
    steps.SetDelta(delta);
    steps.Init();
    instrument->BeginMove();
    for (int i = 1; i < int(count); ++i) {
        instrument->ApplyMove(steps.GetTrans(i));
        UpdateView();
        ProcessWaitingMessages();
        // The messages may have removed the instrument.
        CollectionArray& database = GetDatabase();
        if (!database.IsValidInstrumentRef(reference) || !(instrument = database.GetInstrument(reference)))
            return StepFailedWithoutText(step);
    }
    instrument->MoveAbsolute(target);
    UpdateTreeAndView();
    return StepSucceeded(step);
}

// "Get Instrument Transform": the instrument's placement expressed in the frame.
int CTDoc::MPGetInstrumentTransform(MPStep& step)
{
    Instrument* instrument = InstrumentFromCollectionArgument(*this, step, 0);
    const Blob* frame = instrument ? InstrumentPlacementCommands::FrameArgument(*this, step, 1) : nullptr;
    auto* result = frame ? step.GetArgumentAs<MPArgReturnTransform>(2, 109) : nullptr;
    if (!result)
        return 0;
    Transform inFrame;
    if (!ExpressTransformInFrame(instrument->GetPlacement(), inFrame, frame->GetRef()))
        return StepFailedWithoutText(step);
    result->m_value = inFrame;
    return StepSucceeded(step);
}

// "Set Instrument Axes": the listed axes go from their values to the given ones in the number of
// positions; axes beyond the list keep their values.
int CTDoc::MPSetInstrumentAxes(MPStep& step)
{
    InstrumentRef reference;
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0, &reference);
    auto* targets = instrument ? step.GetArgumentAs<MPArgReturnDoubleList>(1, 111) : nullptr;
    WORD count = 0;
    if (!targets || !InstrumentPlacementCommands::StepCountArgument(step, 2, count))
        return 0;
    const DoubleArray& target = targets->m_value;
    GenVec start;
    instrument->GetJointValues(start);
    const int listed = std::min(start.GetSize(), int(target.GetSize()));
    GenVec values = start;
    const double increment = 1.0 / std::max<int>(count, 1);
    for (double t = increment; t < 1.0; t += increment) {
        for (int j = 0; j < listed; ++j)
            values[j] = start[j] + (target[j] - start[j]) * t;
        instrument->SetJointValues(values);
        instrument->UpdateModelPose();
        UpdateView();
        ProcessWaitingMessages();
        // The messages may have removed the instrument.
        CollectionArray& database = GetDatabase();
        if (!database.IsValidInstrumentRef(reference) || !(instrument = database.GetInstrument(reference)))
            return StepFailedWithoutText(step);
    }
    GenVec whole(int(target.GetSize()));
    for (int j = 0; j < whole.GetSize(); ++j)
        whole[j] = target[j];
    instrument->SetJointValues(whole);
    instrument->UpdateModelPose();
    UpdateTreeAndView();
    return StepSucceeded(step);
}

// "Transform Objects - Frame To Frame": every listed object keeps, in the destination frame, the
// coordinates it had in the initial frame; the move is shown in the given number of positions.
int CTDoc::MPTransformObjectsFrameToFrame(MPStep& step, bool plainFrameNames)
{
    BKWObArray<BlobRef> objects;
    bool found = false, missing = false;
    if (!step.GetObjectNameList(0, objects, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    if (!found || objects.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Objects Found"));
    const Blob* initial = InstrumentPlacementCommands::NamedFrame(*this, step, 1, plainFrameNames);
    const Blob* destination =
        initial ? InstrumentPlacementCommands::NamedFrame(*this, step, 2, plainFrameNames) : nullptr;
    WORD count = 0;
    if (!destination || !InstrumentPlacementCommands::StepCountArgument(step, 3, count))
        return 0;
    MoveObjectsBetweenFrames(*this, objects, *initial, *destination, count);
    return StepSucceeded(step);
}

// "Transform Instrument by Delta" (older form): the rigid delta and a scale, 0 meaning none.
int CTDoc::MPTransformInstrumentByDeltaAndScale(MPStep& step)
{
    InstrumentRef reference;
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0, &reference);
    auto* delta = instrument ? step.GetArgumentAs<MPArgReturnWorldTransformOperator>(1, 108) : nullptr;
    auto* scaleValue = delta ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    if (!scaleValue)
        return 0;
    const double scale = scaleValue->m_value == 0.0 ? 1.0 : scaleValue->m_value;
    if (!InstrumentPlacementCommands::MoveByDeltaFits(*this, step, reference, delta->m_value, scale))
        return 0;
    InstrumentPlacementCommands::MoveInstrumentByDelta(
        *this, reference, delta->m_value, scale,
        InstrumentPlacementCommands::ScaleLogText("MP Transform Instrument by Delta Scale", true, scale));
    UpdateTreeAndView();
    return StepSucceeded(step);
}

// "Transform Instrument by Delta": the delta's scale goes to the instrument only when asked.
int CTDoc::MPTransformInstrumentByScaledDelta(MPStep& step)
{
    InstrumentRef reference;
    Transform delta;
    double scale = 1.0;
    bool applyScale = false;
    if (!InstrumentFromIndexArgument(*this, step, 0, &reference) ||
        !InstrumentPlacementCommands::ScaledDeltaArguments(step, 1, 2, delta, scale, applyScale))
        return 0;
    if (!InstrumentPlacementCommands::MoveByDeltaFits(*this, step, reference, delta, scale))
        return 0;
    InstrumentPlacementCommands::MoveInstrumentByDelta(
        *this, reference, delta, scale,
        InstrumentPlacementCommands::ScaleLogText("MP Transform Instrument by Delta Scale", applyScale, scale));
    UpdateTreeAndView();
    return StepSucceeded(step);
}

// "Transform Multiple Instruments By Delta": each listed instrument in turn; the last best-fit
// operation holds the last one moved.
int CTDoc::MPTransformInstrumentsByDelta(MPStep& step)
{
    BKWObArray<InstrumentRef> instruments;
    bool found = false, missing = false;
    if (!step.GetInstrumentList(0, instruments, found, missing))
        return FailStep(*this, step, BKWLang.Get("Error reading Instrument List Argument"));
    if (!found || instruments.GetSize() == 0)
        return FailStep(*this, step, BKWLang.Get("No Instruments Found"));
    Transform delta;
    double scale = 1.0;
    bool applyScale = false;
    if (!InstrumentPlacementCommands::ScaledDeltaArguments(step, 1, 2, delta, scale, applyScale))
        return 0;
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        if (!InstrumentPlacementCommands::MoveByDeltaFits(*this, step, *instruments.GetAt(i), delta, scale))
            return 0;
    const CString logText = InstrumentPlacementCommands::ScaleLogText("MP Delta Transform Scale", applyScale, scale);
    for (unsigned long i = 0; i < instruments.GetSize(); ++i)
        InstrumentPlacementCommands::MoveInstrumentByDelta(*this, *instruments.GetAt(i), delta, scale, logText);
    UpdateTreeAndView();
    return StepSucceeded(step);
}

namespace InstrumentPlacementCommands
{

const MPCommandRegistration instrumentFrameToFrame(2723, &DocumentMember<&CTDoc::MPMoveInstrumentBetweenFrames>);
const MPCommandRegistration setInstrumentTransform(2730, &DocumentMember<&CTDoc::MPSetInstrumentTransform>);
const MPCommandRegistration getInstrumentTransform(2732, &DocumentMember<&CTDoc::MPGetInstrumentTransform>);
const MPCommandRegistration setInstrumentAxes(2731, &DocumentMember<&CTDoc::MPSetInstrumentAxes>);
const MPCommandRegistration objectsFrameToFrameOld(2722, &DocumentMember<&CTDoc::MPTransformObjectsFrameToFrame, true>);
const MPCommandRegistration objectsFrameToFrame(2724, &DocumentMember<&CTDoc::MPTransformObjectsFrameToFrame, false>);
const MPCommandRegistration instrumentByDeltaOld(2726, &DocumentMember<&CTDoc::MPTransformInstrumentByDeltaAndScale>);
const MPCommandRegistration instrumentByDelta(2738, &DocumentMember<&CTDoc::MPTransformInstrumentByScaledDelta>);
const MPCommandRegistration instrumentsByDelta(2739, &DocumentMember<&CTDoc::MPTransformInstrumentsByDelta>);

} // namespace InstrumentPlacementCommands
