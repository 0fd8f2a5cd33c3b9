// Plan commands that manage the job's instruments: add, delete, rename, find and move one, start and
// stop its interface program, test its link, show or hide the program's window and press its measure
// button. Window and measure commands leave the step's outcome to the interface program, which
// answers the step marker sent before the command.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPWrapper.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

// Show commands of the interface program's window.
constexpr LONG kShowMinimised = 6;
constexpr LONG kShowNormal = 1;

// Sends the step marker, then the command; the interface program reports the step when the command
// is done. A send that fails (the link is down: the operator was told) fails the step at once.
template <class Send> int SendWithDeferredOutcome(Instrument& instrument, MPStep& step, Send send)
{
    // The order matters: the marker has to be out before the command whose outcome it will report.
    // When the marker cannot be sent, || skips nothing but the command, which is then not sent
    // either.
    if (!instrument.GetQuickSock().SendPendingStep(step.m_stepIndex) || !send()) {
        step.ReportFailure();
        return 0;
    }
    // No outcome is reported on this path; the 1 says only that both sends worked, and the step
    // stays open until the interface program answers.
    return 1;
}

} // namespace

// Turns the model text into a type code through the step's plan, adds an instrument of that type
// and returns its index in argument 1.
int CTDoc::MPAddNewInstrument(MPStep& step)
{
    auto* model = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!model)
        return 0;
    AddInstrumentOptions options;
    MPWrapper* plan = step.GetWrapper();
    DWORD typeCode = 0;
    // A step without a plan wrapper ends in the same message as an unknown model, and typeCode is
    // used only after the lookup succeeded.
    if (!plan || !plan->FindInstrumentType(model->m_value, typeCode)) {
        CString text;
        text.Format("%s: %s", BKWLang.Get("Unable to locate specified Instrument type"), model->m_value);
        return FailStep(*this, step, text);
    }
    // The cast keeps the low 16 bits, so type codes have to stay at or below 65535.
    options.m_typeCode = WORD(typeCode);
    InstrumentRef addedRef;
    // The reference is looked up only after AddInstrument returned true; a failed add and a failed
    // lookup both leave null, so one test covers them.
    Instrument* added =
        AddInstrument(options, addedRef, nullptr, nullptr, true) ? GetDatabase().GetInstrument(addedRef) : nullptr;
    if (!added) {
        step.ReportFailure();
        return 0;
    }
    auto* result = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    if (!result)
        return 0;
    result->m_value = added->GetRef().GetInstrumentIndex().GetIndex();
    step.ReportSuccess();
    return 1;
}

// Removes the instrument named by argument 0; argument 1 says whether the operator is asked first.
int CTDoc::MPDeleteInstrument(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromCollectionArgument(*this, step, 0, &instrument))
        return 0;
    auto* confirm = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!confirm)
        return 0;
    // The step succeeds whatever the operator answered.
    const int doNotAsk = confirm->m_value == 0;
    // The flag is the argument inverted: a confirm value of 1 passes 0, and 0 passes 1. It goes by
    // address, so it has to be a variable that lives through the call.
    RemoveInstrument(instrument, &doNotAsk);
    step.ReportSuccess();
    return 1;
}

// A blank name fails the step before the instrument is touched, so the old name stays.
int CTDoc::MPRenameInstrument(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* name = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    if (StringHelper::IsBlank(name->m_value)) {
        step.ReportFailure();
        return 0;
    }
    instrument->SetName(name->m_value);
    // Follows SetName because the label has to be refreshed from the new name.
    instrument->UpdateTreeLabel();
    step.ReportSuccess();
    return 1;
}

// Searches the active collection only, and the first match in index order wins: with instruments
// A, B, B, asking for B gives 1.
int CTDoc::MPGetInstrumentIdFromName(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!name)
        return 0;
    if (StringHelper::IsBlank(name->m_value)) {
        step.ReportFailure();
        return 0;
    }
    const CollectionInstruments& instruments = GetDatabase().GetActiveCollection()->GetInstruments();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        // A nonzero result means that the names match, unlike strcmp; without the negation the
        // loop would stop at the first instrument with a different name.
        if (!StringHelper::NameCompare(instruments.BKWObArray<Instrument>::GetAt(i)->GetName(), name->m_value))
            continue;
        // Read only after a match, so a name that is not found is reported as such whatever
        // argument 1 holds.
        auto* result = step.GetArgumentAs<MPArgReturnInt>(1, 100);
        if (!result)
            return 0;
        result->m_value = LONG(i);
        step.ReportSuccess();
        return 1;
    }
    return FailStep(*this, step, NotFoundText("Unable to locate Inst", name->m_value));
}

// Returns the highest index of the active collection, as a number and as a collection object name.
int CTDoc::MPGetLastInstrumentIndex(MPStep& step)
{
    const Collection* active = GetDatabase().GetActiveCollection();
    // Converted to int before the subtraction so that an empty collection gives -1; unsigned
    // arithmetic would wrap 0 - 1 to a huge number. Three instruments give 2.
    const int last = int(active->GetInstruments().GetSize()) - 1;
    auto* index = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    if (!index)
        return 0;
    // Stored before the test, so the step that fails for want of instruments still leaves -1 in
    // argument 0, while argument 1 is not touched.
    index->m_value = last;
    if (last < 0)
        return FailStep(*this, step, BKWLang.Get("No Instruments Found"));
    auto* named = step.GetArgumentAs<MPArgReturnCollectionObjectName>(1, 197);
    if (!named)
        return 0;
    named->m_value.m_collection = active->GetName();
    // The object part is the index written as text, not the instrument's name: a last index of 2
    // gives "2".
    named->m_value.m_object.Format("%d", last);
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPRelocateInstrument(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    auto* collection = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!collection)
        return 0;
    // A destination collection that does not exist is created, so a new name in argument 1 is no
    // error.
    const CollectionRef destination = GetDatabase().FindOrCreateCollection(collection->m_value);
    if (!GetDatabase().MoveInstrument(instrument, destination))
        return FailStep(*this, step, BKWLang.Get("Unable to relocate instrument."));
    DeferTreeUpdate();
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPStartInstrumentInterface(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    // Each read depends on the one before it, so testing address alone also covers a missing
    // instrument or flag; the step is not launched on partial arguments.
    auto* initialise = instrument ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    auto* address = initialise ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!address)
        return 0;
    // The launch tells the operator why it failed, or the operator stopped the wait.
    if (!instrument->LaunchInterface(true, initialise->m_value != 0, address->m_value)) {
        step.ReportFailure();
        return 0;
    }
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPStopInstrumentInterface(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    // No result is examined, so success means that the stop was requested, not that the program
    // was seen to end.
    StopInterface(instrument);
    step.ReportSuccess();
    return 1;
}

// A broken link is an answer here, not a failure: argument 1 gets 0 and the step reports partial
// success, still returning 1.
int CTDoc::MPVerifyInstrumentConnection(MPStep& step)
{
    InstrumentRef instrument;
    if (!InstrumentFromIndexArgument(*this, step, 0, &instrument))
        return 0;
    auto* connected = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!connected)
        return 0;
    connected->m_value = IsInterfaceConnected(instrument) ? 1 : 0;
    if (connected->m_value)
        step.ReportSuccess();
    else
        step.ReportPartialSuccess();
    return 1;
}

int CTDoc::MPShowHideInstrumentInterface(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    auto* minimise = instrument ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!minimise)
        return 0;
    const LONG show = minimise->m_value ? kShowMinimised : kShowNormal;
    // The lambda holds references to local variables; this works because the helper calls it
    // before returning and does not keep it.
    return SendWithDeferredOutcome(*instrument, step,
                                   [&] { return instrument->GetQuickSock().SendWindowState(show) != 0; });
}

// Returns once the marker and the button press are sent; the measurement itself may still be
// running then.
int CTDoc::MPMeasure(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgument(*this, step, 0);
    if (!instrument)
        return 0;
    return SendWithDeferredOutcome(*instrument, step, [&] { return instrument->HitMeasureButton(false) != 0; });
}

// Reads no arguments and changes nothing: a plan step with this id meets a handler that fails it.
int CTDoc::MPRetiredCommand(MPStep& step)
{
    step.ReportFailure();
    return 0;
}

namespace
{

// These objects register their commands as they are constructed, so the ids here are the only link
// in this code between a plan step and its member.
const MPCommandRegistration addNewInstrument(2601, &DocumentMember<&CTDoc::MPAddNewInstrument>);
const MPCommandRegistration deleteInstrument(2597, &DocumentMember<&CTDoc::MPDeleteInstrument>);
const MPCommandRegistration renameInstrument(2599, &DocumentMember<&CTDoc::MPRenameInstrument>);
const MPCommandRegistration getInstrumentId(2598, &DocumentMember<&CTDoc::MPGetInstrumentIdFromName>);
const MPCommandRegistration getLastInstrumentIndex(2614, &DocumentMember<&CTDoc::MPGetLastInstrumentIndex>);
const MPCommandRegistration moveInstrument(2619, &DocumentMember<&CTDoc::MPRelocateInstrument>);
const MPCommandRegistration startInterface(2602, &DocumentMember<&CTDoc::MPStartInstrumentInterface>);
const MPCommandRegistration stopInterface(2603, &DocumentMember<&CTDoc::MPStopInstrumentInterface>);
const MPCommandRegistration verifyConnection(2621, &DocumentMember<&CTDoc::MPVerifyInstrumentConnection>);
const MPCommandRegistration showHideInterface(2610, &DocumentMember<&CTDoc::MPShowHideInstrumentInterface>);
const MPCommandRegistration measure(2617, &DocumentMember<&CTDoc::MPMeasure>);
// Runs the same member as 2617, so a change to MPMeasure affects both ids.
const MPCommandRegistration measureOldId(2618, &DocumentMember<&CTDoc::MPMeasure>);
const MPCommandRegistration retiredCommand(2605, &DocumentMember<&CTDoc::MPRetiredCommand>);

} // namespace
