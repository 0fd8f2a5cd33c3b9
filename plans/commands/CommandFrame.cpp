/*
 * Carries out the steps that command bodies have in common: reading arguments, finding what they
 * name, and ending the step. A helper that returns null or false has in most cases already failed
 * the step, so its caller just returns 0. The exceptions are PlanInputFile::Open, which leaves
 * failing the step to its caller, and SendForDeferredOutcome, which on success leaves the step
 * open for the interface program to finish. File arguments take one of two routes, a disk path
 * resolved against the plan or a file embedded in the job.
 */
#include "plans/commands/CommandFrame.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/DMeasPlan.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPScalarArguements.h"
#include "platform/ui/WinStyles.h"
#include "relationships/RelationshipWrapper.h"

#include <cstdio>

void FailWithoutDocument(MPStep& step)
{
    step.ReportFailure();
}

int FailStep(CTDoc& doc, MPStep& step, const CString& text)
{
    doc.ReportMPError(text);
    step.ReportFailure();
    return 0;
}

int FailStep(CTDoc* doc, MPStep& step, const CString& text)
{
    // Without a document there is nowhere to report the text, so it is dropped, but the step still
    // fails and the result is 0 either way.
    return doc ? FailStep(*doc, step, text) : StepFailedWithoutText(step);
}

int HaltStep(CTDoc* doc, MPStep& step, const CString& text)
{
    if (doc)
        doc->ReportMPError(text);
    // Halting goes through the step's plan, which is not tested, so this may be called only for a
    // step that belongs to one.
    step.GetWrapper()->HaltOnStep(step);
    return 0;
}

CString WriteFailureText(const char* what, const CString& why)
{
    // The reason is added as it stands, without translation: "Cannot write" with the reason "disk
    // full" reads "Cannot write disk full", and an empty reason leaves no trailing blank.
    return why.IsEmpty() ? BKWLang.Get(what) : BKWLang.Get(what) + " " + why;
}

int FinishOutputFile(CTDoc& doc, MPStep& step, bool embedded, const CString& value, const CString& path)
{
    // Only embedding changes what the job holds, so only this branch needs the plan and a tree
    // update. A file on disk goes straight to success.
    if (embedded) {
        CString error;
        if (!step.GetWrapper()->EmbedFile(value, path, error))
            return FailStep(doc, step, BKWLang.Get(error));
        doc.DeferTreeUpdate();
    }
    step.ReportSuccess();
    return 1;
}

void ShowRunPanel(MPWrapper& plan, bool show)
{
    // A plan may have no run panel, or one whose window does not exist; both are passed over, but
    // the waiting messages are processed all the same.
    if (DMeasPlan* panel = plan.GetRunPanel(); panel && panel->GetSafeHwnd())
        panel->ShowWindow(show ? SW_SHOW : SW_HIDE);
    ProcessWaitingMessages();
}

int StepSucceeded(MPStep& step)
{
    step.ReportSuccess();
    return 1;
}

int StepFailedWithoutText(MPStep& step)
{
    step.ReportFailure();
    return 0;
}

Relationship* RelationshipArgument(CTDoc& doc, MPStep& step, int argument)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(argument, 197);
    if (!name)
        return nullptr;
    const MPObjectName found = name->m_value;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef collection;
    int index = -1;
    // Two lookups are needed because the relationship is found as an index within its collection,
    // while the collection itself is reached through a reference. Either one failing gives the
    // same text.
    if (!database.FindRelationship(found.m_collection, found.m_object, index) ||
        !database.FindCollection(found.m_collection, collection)) {
        FailStep(doc, step, BKWLang.Get("Relationship Not Found"));
        return nullptr;
    }
    return database.GetCollection(collection)->GetRelationships().GetAt(index);
}

CString NotFoundText(const char* what, const CString& name)
{
    CString text;
    text.Format("%s %s", BKWLang.Get(what), name);
    return text;
}

CString FileNotFoundText(const CString& file)
{
    CString text;
    text.Format("%s %s", file.GetString(), BKWLang.Get("file not found!").GetString());
    return text;
}

bool ChoiceArgument(MPStep& step, int index, int typeCode, CString& choice)
{
    MPArgReturn* value = nullptr;
    if (!step.GetArgument(index, typeCode, value))
        return false;
    // A value of another type than a string is not a failure: the choice becomes empty and the
    // result is still true. Callers must therefore be ready for an empty choice.
    const auto* text = dynamic_cast<MPArgReturnString*>(value);
    choice = text ? text->m_value : CString();
    return true;
}

namespace
{

// The instrument of the index argument in the active collection's list; null after failing the step, with
// "Unable to locate Inst <index>" when told.
Instrument* IndexedInstrument(CTDoc& doc, MPStep& step, int argument, bool tell, InstrumentRef* found)
{
    auto* index = step.GetArgumentAs<MPArgReturnInt>(argument, 100);
    if (!index)
        return nullptr;
    CollectionArray& database = doc.GetDatabase();
    const InstrumentRef instrument(database.GetActiveCollectionRef(), InstrumentIndex(int(index->m_value)));
    // The sign is tested on the argument itself, ahead of the database's own check. An index of 7
    // with no such instrument in the active collection gives "Unable to locate Inst 7".
    if (index->m_value < 0 || !database.IsValidInstrumentRef(instrument)) {
        CString text;
        text.Format("%s %d", BKWLang.Get("Unable to locate Inst"), int(index->m_value));
        if (tell)
            FailStep(doc, step, text);
        else
            StepFailedWithoutText(step);
        return nullptr;
    }
    // The caller's reference is written only on success, so after a null result it still holds its
    // earlier value.
    if (found)
        *found = instrument;
    return database.GetInstrument(instrument);
}

} // namespace

Instrument* InstrumentFromIndexArgument(CTDoc& doc, MPStep& step, int argument, InstrumentRef* found)
{
    return IndexedInstrument(doc, step, argument, true, found);
}

Instrument* InstrumentFromIndexArgumentQuietly(CTDoc& doc, MPStep& step, int argument)
{
    return IndexedInstrument(doc, step, argument, false, nullptr);
}

int SendForDeferredOutcome(Instrument& instrument, MPStep& step, VXPacket& packet)
{
    InstQuickSock& link = instrument.GetQuickSock();
    // The marker must go first, so that the interface program knows which step the packet belongs
    // to. If the marker cannot be sent the packet is not tried, and no work starts that nobody
    // would report.
    if (!link.SendPendingStep(step.m_stepIndex) || !link.SendPacket(packet))
        return StepFailedWithoutText(step);
    return 1;
}

bool InstrumentCanAnswer(CTDoc& doc, MPStep& step, const Instrument& instrument)
{
    const CTApp* app = GetTheApp();
    // Only a run without windows whose link is down is refused. With windows the step may wait
    // even while disconnected, because an operator can still start the interface program.
    if (!app || !app->IsHeadless() || instrument.IsInterfaceConnected())
        return true;
    FailStep(doc, step, BKWLang.Get("QuickSocket is not active."));
    return false;
}

Instrument* InstrumentFromCollectionArgument(CTDoc& doc, MPStep& step, int argument, InstrumentRef* found)
{
    InstrumentRef instrument;
    if (!step.GetInstrumentRef(argument, instrument)) {
        FailStep(doc, step, BKWLang.Get("Unable to locate Inst"));
        return nullptr;
    }
    if (found)
        *found = instrument;
    return doc.GetDatabase().GetInstrument(instrument);
}

PlanInputFile::~PlanInputFile()
{
    Release();
}

bool PlanInputFile::Open(CTDoc& doc, MPStep& step, int argument, const CString& value, bool quiet)
{
    // Opening again first drops the file of the previous call, so one object can serve several
    // arguments in turn without leaving temporary files behind.
    Release();
    MPWrapper* plan = step.GetWrapper();
    MPArguement* holder = step.GetArgumentAt(argument);
    if (plan && holder && plan->IsEmbeddedFileValue(value, holder->GetMode(), true)) {
        CString error;
        // The temporary mark is set only after extraction succeeded. A failed call therefore
        // leaves it false, and Release will not delete whatever the path holds.
        if (!plan->ExtractEmbeddedFile(value, m_path, error)) {
            if (!quiet)
                doc.ReportMPError(BKWLang.Get(error));
            return false;
        }
        m_temporary = true;
        return true;
    }
    // For a disk path nothing is opened or looked for, so true means only that the path is ready;
    // the caller finds out whether the file exists.
    m_path = value;
    if (plan)
        plan->ResolveRelativePath(m_path);
    return true;
}

void PlanInputFile::Release()
{
    // Only a file that this object extracted is deleted, never the user's own file on disk.
    // Clearing the mark and the path afterwards makes a second call, such as the destructor's, do
    // nothing.
    if (m_temporary && !m_path.IsEmpty())
        std::remove(m_path);
    m_temporary = false;
    m_path.Empty();
}

const MPObjectName* NewRelationshipName(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return nullptr;
    int existing = -1;
    if (doc.GetDatabase().FindRelationship(name->m_value.m_collection, name->m_value.m_object, existing)) {
        FailStep(doc, step, BKWLang.Get("Relationship Already Exists"));
        return nullptr;
    }
    // The pointer leads into the step's argument, so it is not the caller's to free and is good
    // only as long as that argument.
    return &name->m_value;
}

bool ReadFileArgument(MPStep& step, int argument, FileArgument& file)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(argument, 103);
    if (!text)
        return false;
    file.value = text->m_value;
    MPWrapper* plan = step.GetWrapper();
    // Without a plan nothing counts as embedded, and the value is used as the path unchanged. The
    // argument can be dereferenced here because reading its text has just succeeded.
    file.embedded = plan && plan->IsEmbeddedFileValue(file.value, step.GetArgumentAt(argument)->GetMode(), true);
    // An embedded file gets no path here, since the caller must choose one: saving makes a
    // temporary file, loading extracts a copy.
    if (!file.embedded) {
        file.path = file.value;
        if (plan)
            plan->ResolveRelativePath(file.path);
    }
    return true;
}
