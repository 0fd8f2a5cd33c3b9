#pragma once
// One step of a plan: a catalogue command by id with its typed arguments, its last status and its flags.
#include "olmarek/BKWObArray.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"

class BlobRef;
class InstrumentRef;
class MPArgReturnArgList;
class MPWrapper;
class TargetRef;
class VectorRef;

// "Step Comment": its steps are commented out from the start and never run.
constexpr int stepCommentCommand = 8000;

class MPStep : public CObject
{
    DECLARE_SERIAL(MPStep)
public:
    MPStep() = default;
    explicit MPStep(MPWrapper* owner) : m_owner(owner) {}
    MPStep(const MPStep&) = delete;
    MPStep& operator=(const MPStep&) = delete;
    ~MPStep() override = default;

    // Version byte 4 and the fields, the arguments last; older records as far as they go.
    void Serialize(CArchive& ar) override;

    void SetWrapper(MPWrapper* owner) { m_owner = owner; }
    MPWrapper* GetWrapper() const { return m_owner; }

    // Runs the step through its plan unless it is suppressed or has no plan.
    virtual bool Run();
    // The modal "Step Properties" dialog on the step; its title and comment are taken after OK.
    virtual void EditProperties();

    // Fills a new step from the owner's catalogue node: name, id, version and one argument per
    // descriptor (a fixed count for a few commands). Throws CInvalidArgException for a bad index.
    void CreateArguments(int nodeIndex);
    int AddArgument(MPArguement* argument);
    bool FindArgument(const MPArguement* argument, int& index) const;
    bool HasReference() const;
    int GetArgumentCount() const { return int(m_arguments.GetSize()); }
    // Null for an index outside the list.
    MPArguement* GetArgumentAt(int index) const;
    bool GetArgumentValue(int index, MPArgReturn*& value) const;
    // The value of argument index, checked against the class the type code requires. A failure
    // reports the step failed unless quiet.
    bool GetArgument(int index, int typeCode, MPArgReturn*& value, bool quiet = false);
    // The same, as a value of that class: a value of another class (a reference to an argument of another
    // kind, say) counts as missing.
    template <class Value> Value* GetArgumentAs(int index, int typeCode, bool quiet = false)
    {
        MPArgReturn* value = nullptr;
        if (!GetArgument(index, typeCode, value, quiet))
            return nullptr;
        Value* typed = ValueAs<Value>(value);
        if (!typed && !quiet)
            ReportFailure();
        return typed;
    }
    // The texts of a reference list (each entry's present value) or a copy of a text list (types 112,
    // 141); false, list unchanged, when the argument is neither. Quiet.
    bool GetStringList(int index, int typeCode, CStringArray& lines);
    // The job items named by the entries of a reference list: found ones are appended; the flags
    // say whether any was found and whether any was missing. False only when the argument cannot be
    // read as that list. Quiet.
    bool GetPointNameList(int index, BKWObArray<TargetRef>& points, bool& found, bool& missing);
    bool GetVectorNameList(int index, BKWObArray<VectorRef>& vectors, bool& found, bool& missing);
    bool GetGroupList(int index, BKWObArray<BlobRef>& groups, bool& found, bool& missing);
    // Collection object names (198), each looked up as the object type it names (any kind for "Any").
    bool GetObjectNameList(int index, BKWObArray<BlobRef>& objects, bool& found, bool& missing);
    bool GetFrameList(int index, BKWObArray<BlobRef>& frames, bool& found, bool& missing);
    bool GetVectorGroupList(int index, BKWObArray<BlobRef>& groups, bool& found, bool& missing);
    // The instrument of a collection object name whose object part is the instrument's index (a blank
    // collection: the active one); false when the collection, the number or the instrument is not
    // there. Quiet.
    bool GetInstrumentRef(int index, InstrumentRef& instrument);
    // The instruments of a list of collection object names read as above (type 501). Quiet.
    bool GetInstrumentList(int index, BKWObArray<InstrumentRef>& instruments, bool& found, bool& missing);
    // The step's own result: an integer holding the step index.
    MPArgReturnInt* GetResultValue();

    void ReportSuccess();
    void ReportFailure();
    void ReportPartialSuccess();

    BKWObArray<MPArguement> m_arguments;
    CString m_title;
    CString m_commandName;
    CString m_comment;
    LONG m_commandId = -1;
    LONG m_status = 0;
    CString m_documentLink;
    LONG m_reserved1 = 0;
    LONG m_stepIndex = 0;
    LONG m_reserved2 = 0;
    LONG m_catalogVersion = 0;
    MPArgReturnInt m_resultValue;
    LONG m_suppressed = 0;
    LONG m_rem = 0;
    LONG m_breakpoint = 0;

private:
    void Report(int status);
    MPArgReturnArgList* ReadList(int index, int typeCode, bool& found, bool& missing);
    // Entries named as collection object names, looked up as objects of the named class.
    bool GetObjectList(int index, int typeCode, const char* className, BKWObArray<BlobRef>& objects, bool& found,
                       bool& missing);
    // Entries named as collection object names, each looked up as the class the function gives for it.
    template <class KindOf>
    bool ResolveObjectList(MPArgReturnArgList& list, KindOf kindOf, BKWObArray<BlobRef>& objects, bool& found,
                           bool& missing);

    MPWrapper* m_owner = nullptr;
};
