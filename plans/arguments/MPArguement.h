#pragma once
// The base of every typed step argument: its type, how its value is obtained (the mode), a
// reference to another argument or to a step, a plan variable's name, and the value itself.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GridDialog;
class MPArgReturn;
class MPStep;
class MPWrapper;

class MPArguement : public CObject
{
    DECLARE_SERIAL(MPArguement)
public:
    MPArguement() = default;
    MPArguement(const MPArguement&) = delete;
    MPArguement& operator=(const MPArguement&) = delete;
    ~MPArguement() override;

    // Version byte 4, type code, type name, mode, reference flag, step and argument, label, result
    // flag, variable name, the value in place, the accepted reference types. Older records as read.
    void Serialize(CArchive& ar) override;

    virtual CString GetVariableName() const { return m_variableName; }
    virtual void SetVariableName(const CString& name) { m_variableName = name; }
    // Stores the mode and tells the grid whether the row's cell is in its plain state (0) or not (1).
    virtual int SetMode(int row, int column, const CString& mode, GridDialog* grid);
    virtual void Edit();
    virtual CString GetDisplayText() { return CString(); }
    virtual CString GetValueText() { return CString(); }
    virtual void GetValueTextList(CStringArray& lines);
    virtual int SetChoice(const CString&) { return 0; }
    virtual int SetValueText(const CString&) { return 0; }
    virtual int AcceptEditedText(const CString&) { return 1; }
    // The value to use now: the referenced argument's, the referenced step's index, or the own one.
    // Null without owners, for a reference that does not resolve, and on a reference cycle.
    virtual MPArgReturn* GetValue();
    // A new argument of the same class, definition and value; no owners and no reference.
    virtual MPArguement* Clone();
    virtual void CopyDefinition(const MPArguement& source);
    virtual void CopyFrom(const MPArguement& source);
    virtual void CopyOwners(const MPArguement& source);

    void SetWrapper(MPWrapper* plan) { m_wrapper = plan; }
    void SetStep(MPStep* step) { m_step = step; }
    MPWrapper* GetWrapper() const { return m_wrapper; }
    MPStep* GetStep() const { return m_step; }
    bool HasOwners() const { return m_wrapper && m_step; }

    int GetTypeCode() const { return m_typeCode; }
    CString GetTypeName() const { return m_typeName; }
    CString GetLabel() const { return m_label; }
    void SetLabel(const CString& label) { m_label = label; }
    int GetResultFlag() const { return m_resultFlag; }
    void SetResultFlag(int flag) { m_resultFlag = flag; }
    // The mode, made the first allowed mode when empty.
    CString GetMode();
    const CStringArray& GetAllowedModes() const { return m_allowedModes; }
    const CWordArray& GetAcceptedReferenceTypes() const { return m_acceptedTypes; }
    // The own value object, whatever the mode.
    MPArgReturn* GetOwnValue() const { return m_value; }
    bool IsCurrentFormat() const { return m_currentFormat != 0; }

    bool IsReference() const { return m_referenceFlag != 0; }
    int GetReferenceStep() const { return m_referenceStep; }
    int GetReferenceArgument() const { return m_referenceArgument; }
    // Makes this argument refer to an argument (or, with argument -1, to a step itself). Refused,
    // leaving the reference as it was, when the target does not exist or the chain of references
    // from it would come back to this argument.
    bool SetReference(int step, int argument);
    void ClearReference() { m_referenceFlag = 0; }
    // Sets the reference fields as stored, without checks (reference repair and copies).
    void SetReferenceFields(int flag, int step, int argument);
    // "Ref {S3 A1}", "Ref {S4}"; empty without a reference.
    CString GetReferenceText() const;
    // The reference picker on this argument's own reference; 1 when a reference was taken.
    int EditReference();
    // The reference picker preset with the reference given; on OK the picked one, and 1. Needs owners.
    int PickReference(LONG& flag, LONG& step, LONG& argument, const CWordArray& acceptedTypes);
    MPArguement* FindReferencedArgument(int step, int argument) const;
    MPArgReturn* GetReferencedValue();

protected:
    // What every class's constructor sets: its modes, type, accepted reference types, type name and value.
    void Define(int typeCode, const CString& typeName, std::initializer_list<const char*> modes,
                std::initializer_list<int> acceptedTypes, MPArgReturn* value);
    bool ModeIs(const char* mode) { return GetMode() == mode; }
    // After reading: a mode that records of earlier versions named otherwise gets its present name.
    void RenameStoredMode(const char* stored, const char* mode);

    int m_typeCode = -1;
    CWordArray m_acceptedTypes;
    CString m_mode;
    CString m_label;
    CString m_typeName;
    CStringArray m_allowedModes;
    LONG m_referenceFlag = 0;
    LONG m_referenceStep = 0;
    LONG m_referenceArgument = 0;
    LONG m_resultFlag = 0;
    MPArgReturn* m_value = nullptr;
    CString m_variableName;
    BYTE m_currentFormat = 1;
    BYTE m_unmatchedChoice = 0;
    MPWrapper* m_wrapper = nullptr;
    MPStep* m_step = nullptr;
};
