// Plan commands for the point-cloud viewer of a scanner's interface program: clear it, send its cloud to
// the job, set its filter, save and load cloud files. The interface program reports each step when done.
#include "document/CTDoc.h"
#include "instruments/Instrument.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/packets/VXIPCloudViewControl.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// A return of 1 means that the request was sent, not that the viewer is clear: no success is
// reported here, since the outcome comes later from the interface program. The other viewer
// commands end the same way.
int CTDoc::MPClearCloudViewer(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    if (!instrument)
        return 0;
    VXIPCloudViewControl clear(VXIPCloudViewControl::kClear);
    return SendForDeferredOutcome(*instrument, step, clear);
}

int CTDoc::MPSendCloudToJob(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    // The name is read only when the instrument was found, so a bad index does not lead to a
    // second failure from the name.
    auto* name = instrument ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    if (!name)
        return 0;
    VXIPCloudViewControl send(VXIPCloudViewControl::kSendCloud);
    send.m_text = name->m_value;
    return SendForDeferredOutcome(*instrument, step, send);
}

int CTDoc::MPSetFilter(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    auto* value = instrument ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!value)
        return 0;
    VXIPCloudViewControl filter(VXIPCloudViewControl::kSetFilter);
    // The packet carries the filter as a floating-point number, so an argument of 3 is sent as
    // 3.0.
    filter.m_filter = double(value->m_value);
    return SendForDeferredOutcome(*instrument, step, filter);
}

int CTDoc::MPSavePointCloudFile(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    FileArgument file;
    if (!instrument || !ReadFileArgument(step, 1, file))
        return 0;
    auto* ascii = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    if (!ascii)
        return 0;
    VXIPCloudViewControl save(VXIPCloudViewControl::kSaveFile);
    save.m_text = file.path;
    save.m_ascii = ascii->m_value ? 1 : 0;
    MPWrapper* plan = step.GetWrapper();
    // ReadFileArgument leaves the path empty for an embedded file, so the interface program needs
    // a real disk path to write to.
    if (file.embedded) {
        // The file stays, keeping its name taken, until the pending file goes with the step's result.
        save.m_text = CTempFile("cld", "tmp", false).GetPathName();
        if (save.m_text.IsEmpty() || !plan)
            return StepFailedWithoutText(step);
        // The file is recorded before the packet goes out, so it is already known when the
        // interface program reports, however soon that is.
        plan->GetPendingFile().Set(save.m_text, 1);
    }
    // When the send fails no report will follow to clear up the pending file, so it is removed
    // here. The step itself has already been failed by the send.
    if (!SendForDeferredOutcome(*instrument, step, save)) {
        // The plan was tested only on the embedded path, so this condition also guards the
        // dereference.
        if (file.embedded)
            plan->GetPendingFile().Remove();
        return 0;
    }
    return 1;
}

int CTDoc::MPLoadPointCloudFile(MPStep& step)
{
    Instrument* instrument = InstrumentFromIndexArgumentQuietly(*this, step, 0);
    FileArgument file;
    if (!instrument || !ReadFileArgument(step, 1, file))
        return 0;
    VXIPCloudViewControl load(VXIPCloudViewControl::kLoadFile);
    load.m_text = file.path;
    MPWrapper* plan = step.GetWrapper();
    if (file.embedded) {
        CString error;
        // Extraction fills m_text with the path of the written copy, and that path, not the plan's
        // own value, is what the interface program opens. The error text comes back untranslated
        // and is looked up here.
        if (!plan || !plan->ExtractEmbeddedFile(file.value, load.m_text, error))
            return FailStep(*this, step, BKWLang.Get(error));
        // As in saving, the extracted copy must outlive this call because it is read after the
        // packet arrives, so it is handed to the plan's pending file instead of being removed
        // here.
        plan->GetPendingFile().Set(load.m_text, -1);
    }
    if (!SendForDeferredOutcome(*instrument, step, load)) {
        if (file.embedded)
            plan->GetPendingFile().Remove();
        return 0;
    }
    return 1;
}

namespace CloudViewerCommands
{

// Built during static initialisation like the commands of the other groups; a step run without a
// document fails in DocumentMember before its body is entered.
const MPCommandRegistration clearCloudViewer(3010, &DocumentMember<&CTDoc::MPClearCloudViewer>);
const MPCommandRegistration sendCloudToJob(3020, &DocumentMember<&CTDoc::MPSendCloudToJob>);
const MPCommandRegistration setFilter(3030, &DocumentMember<&CTDoc::MPSetFilter>);
const MPCommandRegistration savePointCloudFile(3040, &DocumentMember<&CTDoc::MPSavePointCloudFile>);
const MPCommandRegistration loadPointCloudFile(3050, &DocumentMember<&CTDoc::MPLoadPointCloudFile>);

} // namespace CloudViewerCommands
