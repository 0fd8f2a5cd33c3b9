#pragma once
// Helpers that the command bodies share: failing a step with a text, the instruments that arguments
// name, and an input file argument made ready to read.
#include "olmarek/BKWObArray.h"
#include "plans/MPStep.h"
#include "platform/core/CString.h"

class Blob;
class BlobRef;
class Collection;
class CTDoc;
struct CRuntimeClass;
class Instrument;
class Relationship;
class InstrumentRef;
class MPObjectName;
class MPWrapper;
class VXPacket;

// A body of the plan's own flow commands that reads the current document; without one the step fails.
template <int (*Body)(CTDoc&, MPStep&)> int WithDocument(CTDoc* doc, MPStep& step);
// A document member as a body, e.g. MPCommandRegistration(2891, &DocumentMember<&CTDoc::MPGetRelationshipWeighting>);
// constants after the member are passed after the step (ids that share one body).
template <auto Body, auto... Constants> int DocumentMember(CTDoc* doc, MPStep& step);
// A plan member as a body on the step's plan (a step without a plan fails), e.g.
// MPCommandRegistration(2181, &OnThePlan<&MPWrapper::DoPutToDatabase>);
template <int (MPWrapper::*Body)(MPStep&)> int OnThePlan(CTDoc* doc, MPStep& step);

// Reports the (already translated) text as the step's error and fails the step; 0.
int FailStep(CTDoc& doc, MPStep& step, const CString& text);
// The same for a body that may run without a document: then the step fails without the text.
int FailStep(CTDoc* doc, MPStep& step, const CString& text);
// Reports the text as the step's error (when there is a document) and halts the run on the step; 0.
int HaltStep(CTDoc* doc, MPStep& step, const CString& text);
// The translated text of a file that could not be written, followed by why when known ("<file>: <reason>").
CString WriteFailureText(const char* what, const CString& why);
// Reports success; 1.
int StepSucceeded(MPStep& step);
// Fails the step without a text; 0.
int StepFailedWithoutText(MPStep& step);
// Ends a step that wrote its output file: an embedded output is stored under the value (the step fails
// with the embedder's text when it cannot be) and the tree refreshed later; then success, 1.
int FinishOutputFile(CTDoc& doc, MPStep& step, bool embedded, const CString& value, const CString& path);
// The translated text followed by the name that was not found, e.g. "Unable to locate Group G1".
CString NotFoundText(const char* what, const CString& name);
// The file's name or path followed by the translated "file not found!".
CString FileNotFoundText(const CString& file);
// The text of a choice argument; false after the read failed the step.
bool ChoiceArgument(MPStep& step, int index, int typeCode, CString& choice);

// The name a new relationship takes; null after failing the step when its collection already holds one
// of that name (or after the read failed it).
const MPObjectName* NewRelationshipName(CTDoc& doc, MPStep& step);

// The instrument of an index argument (the active collection's list); null after failing the step
// with "Unable to locate Inst <index>" (or after the read failed it).
Instrument* InstrumentFromIndexArgument(CTDoc& doc, MPStep& step, int argument, InstrumentRef* found = nullptr);
// Sends the instrument's interface program the step marker, then the packet: the program reports the
// step when it is done. 1; a send that fails (the link is down: the operator was told) fails the step, 0.
int SendForDeferredOutcome(Instrument& instrument, MPStep& step, VXPacket& packet);
// The same, failing the step without a text.
Instrument* InstrumentFromIndexArgumentQuietly(CTDoc& doc, MPStep& step, int argument);
// A step that leaves its outcome to a window working with the instrument: true when it may wait. A run
// without windows has no operator to start an interface program whose link is down, so there the step
// fails at once with "QuickSocket is not active." (as a packet sent over that link would) and false.
bool InstrumentCanAnswer(CTDoc& doc, MPStep& step, const Instrument& instrument);
// The instrument of a collection and index argument; null after failing with "Unable to locate Inst".
Instrument* InstrumentFromCollectionArgument(CTDoc& doc, MPStep& step, int argument, InstrumentRef* found = nullptr);

// The nominal point group that a collection object name argument names; false after failing the step
// ("Nominal Group <name> Not Found" when there is no such group).
bool NominalGroupArgument(CTDoc& doc, MPStep& step, int argument, BlobRef& group);
// The group a step measures into: the argument's collection, found or made, and the group name made unique
// there (incremented, or with "*" appended) and written back into the argument; null after the read failed
// (the step is failed).
Collection* ActualsGroupArgument(CTDoc& doc, MPStep& step, int argument, BOOL increment, CString& name);
// The collection of a new object's name, found or made, with the object name made free there among
// objects of the kind by raising its trailing number; both written back into the name. Null when no
// collection can be had.
Collection* NewObjectCollection(CTDoc& doc, MPObjectName& name, const CRuntimeClass* kind);

// An object name list argument: the objects found and whether any name was missing; false after
// failing the step with "Error reading List Argument", or with the translated text when none is found.
bool ObjectListArgument(CTDoc& doc, MPStep& step, int argument, const char* noneFound, BKWObArray<BlobRef>& objects,
                        bool& missing);
// The object of a kind that an object name argument names; null after failing the step with the
// translated text and the name (or after the read failed it).
Blob* NamedObjectArgument(CTDoc& doc, MPStep& step, int argument, const CRuntimeClass* kind, const char* notFound);

// The relationship that a collection object name argument names (a blank collection: the active one);
// null after failing the step with "Relationship Not Found" (or after the read failed it).
Relationship* RelationshipArgument(CTDoc& doc, MPStep& step, int argument);

// A file path argument: its text as the plan holds it, and where it leads.
struct FileArgument {
    CString value;    // as the plan holds it
    CString path;     // a disk path resolved against the plan's folder; empty when embedded
    bool embedded = false;
};
// Reads a path argument (a string); false when it cannot be read.
bool ReadFileArgument(MPStep& step, int argument, FileArgument& file);

// The file of a path argument ready to read: a file embedded in the job is written to a temporary file
// that goes with this object; a disk path is taken relative to the plan's folder.
class PlanInputFile
{
public:
    PlanInputFile() = default;
    PlanInputFile(const PlanInputFile&) = delete;
    PlanInputFile& operator=(const PlanInputFile&) = delete;
    ~PlanInputFile();

    // False when an embedded file could not be written out, after reporting why unless quiet (the step is
    // not failed).
    bool Open(CTDoc& doc, MPStep& step, int argument, const CString& value, bool quiet = false);
    const CString& GetPath() const { return m_path; }
    bool IsEmbedded() const { return m_temporary; }
    // Removes a temporary file now.
    void Release();

private:
    CString m_path;
    bool m_temporary = false;
};

// Shows or hides the plan's run panel, then lets the waiting messages run (so the screen is repainted).
void ShowRunPanel(MPWrapper& plan, bool show);

void FailWithoutDocument(MPStep& step);

template <int (*Body)(CTDoc&, MPStep&)> int WithDocument(CTDoc* doc, MPStep& step)
{
    if (!doc) {
        FailWithoutDocument(step);
        return 0;
    }
    return Body(*doc, step);
}

template <auto Body, auto... Constants> int DocumentMember(CTDoc* doc, MPStep& step)
{
    if (!doc) {
        FailWithoutDocument(step);
        return 0;
    }
    return (doc->*Body)(step, Constants...);
}

template <int (MPWrapper::*Body)(MPStep&)> int OnThePlan(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    if (!plan) {
        step.ReportFailure();
        return 0;
    }
    return (plan->*Body)(step);
}
