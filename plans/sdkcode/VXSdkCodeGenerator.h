#pragma once
// Writes the source text with which an SDK client runs a plan's steps one at a time through the
// remote step commands: per step the SetStep call, one Set call per input argument, ExecuteStep,
// and the declarations and Get calls of the outputs. Visual C++ (411) or Visual Basic (412).
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class MPArguement;
class MPStep;
class MPWrapper;

class VXSdkCodeGenerator : public CObject
{
    DECLARE_SERIAL(VXSdkCodeGenerator)
public:
    enum Language { visualCpp = 411, visualBasic = 412 };

    // Schema byte 0 only; the language is not stored.
    void Serialize(CArchive& ar) override;

    // Appends every step's lines in step order; false, appending nothing, when a step cannot be written.
    virtual bool GeneratePlanCode(MPWrapper& plan, CStringArray& lines);
    // "BkwSdk.SetIntegerArg" and the like; "BkwSdk.NOT_SUPPORTED" without a function for the kind
    // and direction. False only for a type code without any function.
    virtual bool GetSdkFunctionName(int typeCode, bool input, CString& name);
    // Appends one step's lines; false when its command is not a visible command of the catalogue.
    virtual bool GenerateStepCode(MPWrapper& plan, MPStep& step, CStringArray& lines);

    // "Available options" comment lines, itemsPerLine choices a line; nothing for no choices.
    void AddOptionLines(const CStringArray& choices, int itemsPerLine, CStringArray& lines) const;

    int m_language = visualCpp;

private:
    bool IsBasic() const { return m_language == visualBasic; }
    const char* Terminator() const { return IsBasic() ? "" : ";"; }
    const char* OutputPrefix() const { return IsBasic() ? "" : "&"; }
    // TRUE/FALSE, or true/false in Visual Basic for Bool and File Path values.
    const char* BoolWord(bool value) const;

    void AddInputLines(MPWrapper& plan, MPArguement& argument, const CString& function, CStringArray& lines);
    void AddMatrixLines(const double matrix[4][4], CStringArray& lines) const;
    void AddTransformLines(MPArguement& argument, bool scaled, const CString& function, CStringArray& lines);
    // False when the type code is not one of the name list kinds.
    bool AddNameListLines(MPArguement& argument, const CString& function, CStringArray& lines);
    // False when the type code has no output template.
    bool AddOutputLines(MPArguement& argument, const CString& function, CStringArray& lines);
    // "function("label", &a, &b);" for the output variables.
    CString OutputCall(const CString& function, const CString& label, std::initializer_list<const char*> names) const;
};
