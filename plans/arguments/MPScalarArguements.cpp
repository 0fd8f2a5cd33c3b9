#include "plans/arguments/MPScalarArguements.h"

#include "platform/grid/GridDialog.h"
#include "document/CTDoc.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/editor/DMPMultiLineEditDlg.h"

#include <cstdio>

IMPLEMENT_SERIAL(MPIntArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPDoubleArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPBoolArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPStringArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPMultilineEditTextArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPDummyArguement, MPArguement, 0)

namespace
{

// Typed cells: the plain mode and "Variable"; every other mode is set through a dialog or reference.
int TypedOrVariable(MPArguement& argument, int row, int column, GridDialog* grid)
{
    const CString mode = argument.GetMode();
    const int state = (mode == "Enter Value" || mode == "Variable") ? 0 : 1;
    if (grid)
        grid->OnGridCellToggled(row, column, state);
    return 0;
}

} // namespace

// ---- Integer ----

MPIntArguement::MPIntArguement()
{
    Define(100, "Integer", {"Enter Value", "Reference", "Variable"}, {100, 135, 130, 185}, new MPArgReturnInt);
}

MPArgReturnInt& MPIntArguement::Own() const
{
    return *static_cast<MPArgReturnInt*>(m_value);
}

int MPIntArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return TypedOrVariable(*this, row, column, grid);
}

CString MPIntArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Variable"))
        return GetVariableName();
    CString text;
    text.Format("%d", int(Own().m_value));
    return text;
}

CString MPIntArguement::GetValueText()
{
    CString text;
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        text.Format("%d", int(value->m_value));
    return text;
}

int MPIntArguement::SetValueText(const CString& text)
{
    if (ModeIs("Variable")) {
        SetVariableName(text);
        return 1;
    }
    int value;
    if (std::sscanf(text, "%d", &value) != 1)
        return 0;
    Own().m_value = value;
    return 1;
}

MPArgReturn* MPIntArguement::GetValue()
{
    if (!ModeIs("Variable"))
        return MPArguement::GetValue();
    int value;
    if (!HasOwners() || !m_wrapper->GetIntegerVariable(m_variableName, value))
        return nullptr;
    Own().m_value = value;
    return m_value;
}

MPArguement* MPIntArguement::Clone()
{
    auto* copy = new MPIntArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnInt>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}

// ---- Double ----

MPDoubleArguement::MPDoubleArguement()
{
    Define(101, "Double", {"Enter Value", "Reference", "Variable"}, {101}, new MPArgReturnDouble);
}

MPArgReturnDouble& MPDoubleArguement::Own() const
{
    return *static_cast<MPArgReturnDouble*>(m_value);
}

CString MPDoubleArguement::Format(double value) const
{
    int decimals = m_decimals;
    if (decimals == -1) {
        const CTDoc* document = GetCurrentDoc();
        decimals = (document && document->m_nDecimalPlaces > 6) ? document->m_nDecimalPlaces : 6;
    }
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

int MPDoubleArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return TypedOrVariable(*this, row, column, grid);
}

CString MPDoubleArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Variable"))
        return GetVariableName();
    return Format(Own().m_value);
}

CString MPDoubleArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnDouble>(GetValue());
    return value ? Format(value->m_value) : CString();
}

int MPDoubleArguement::SetValueText(const CString& text)
{
    if (ModeIs("Variable")) {
        SetVariableName(text);
        return 1;
    }
    double value;
    if (std::sscanf(text, "%lf", &value) != 1)
        return 0;
    Own().m_value = value;
    return 1;
}

MPArgReturn* MPDoubleArguement::GetValue()
{
    if (!ModeIs("Variable"))
        return MPArguement::GetValue();
    double value;
    if (!HasOwners() || !m_wrapper->GetDoubleVariable(m_variableName, value))
        return nullptr;
    Own().m_value = value;
    return m_value;
}

MPArguement* MPDoubleArguement::Clone()
{
    auto* copy = new MPDoubleArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnDouble>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}

// ---- Boolean ----

MPBoolArguement::MPBoolArguement()
{
    Define(104, "Boolean", {"Enter Value", "Reference"}, {104}, new MPArgReturnBool);
}

CString MPBoolArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return static_cast<MPArgReturnBool*>(m_value)->m_value ? "TRUE" : "FALSE";
}

CString MPBoolArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnBool>(GetValue());
    if (!value)
        return CString();
    return value->m_value ? "TRUE" : "FALSE";
}

int MPBoolArguement::SetValueText(const CString& text)
{
    auto& own = *static_cast<MPArgReturnBool*>(m_value);
    int value;
    if (text.CompareNoCase("TRUE") == 0)
        own.m_value = 1;
    else if (text.CompareNoCase("FALSE") == 0)
        own.m_value = 0;
    else if (std::sscanf(text, "%d", &value) == 1)
        own.m_value = value;
    else
        return 0;
    return 1;
}

MPArguement* MPBoolArguement::Clone()
{
    auto* copy = new MPBoolArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnBool>(GetValue()))
        static_cast<MPArgReturnBool*>(copy->m_value)->m_value = value->m_value;
    return copy;
}

// ---- Text ----

MPStringArguement::MPStringArguement()
{
    Define(103, "String", {"Enter Value", "Reference", "Variable"},
           {103, 122, 119, 120, 140, 144, 150, 320, 139, 197, 200, 506}, new MPArgReturnString);
}

MPArgReturnString& MPStringArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

int MPStringArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return TypedOrVariable(*this, row, column, grid);
}

CString MPStringArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Variable"))
        return GetVariableName();
    return Own().m_value;
}

CString MPStringArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnString>(GetValue());
    return value ? value->m_value : CString();
}

int MPStringArguement::SetValueText(const CString& text)
{
    if (ModeIs("Variable"))
        SetVariableName(text);
    else
        Own().m_value = text;
    return 1;
}

MPArgReturn* MPStringArguement::GetValue()
{
    if (ModeIs("Variable")) {
        CString value;
        if (!HasOwners() || !m_wrapper->GetStringVariable(m_variableName, value))
            return nullptr;
        Own().m_value = value;
        return m_value;
    }
    if (!HasOwners() || m_referenceFlag != 1 || m_referenceArgument < 0)
        return MPArguement::GetValue();
    MPArgReturn* referenced = GetReferencedValue();
    if (auto* list = ValueAs<MPArgReturnStringList>(referenced)) {
        CString joined;
        for (INT_PTR i = 0; i < list->m_value.GetSize(); ++i)
            joined += list->m_value[i] + "\n";
        Own().m_value = joined;
        return m_value;
    }
    if (auto* name = ValueAs<MPArgReturnCollectionObjectName>(referenced)) {
        Own().m_value = name->m_value.GetText();
        return m_value;
    }
    return referenced;
}

MPArguement* MPStringArguement::Clone()
{
    auto* copy = new MPStringArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnString>(GetValue()))
        copy->Own().m_value = value->m_value;
    return copy;
}

// ---- Multi-line text ----

MPMultilineEditTextArguement::MPMultilineEditTextArguement()
{
    Define(200, "Edit Text", {"Edit Text", "Reference"}, {200, 103}, new MPArgReturnStringList);
}

int MPMultilineEditTextArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPMultilineEditTextArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Edit Text"))
        return;
    CStringArray& lines = static_cast<MPArgReturnStringList*>(m_value)->m_value;
    DMPMultiLineEditDlg dialog;
    dialog.m_lines.Copy(lines);
    DlgFontCode::PreModalWithFont(&dialog, DMPMultiLineEditDlg::IDD);
    if (dialog.DoModal() == IDOK)
        lines.Copy(dialog.m_lines);
}

CString MPMultilineEditTextArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    const CStringArray& lines = static_cast<MPArgReturnStringList*>(m_value)->m_value;
    return lines.GetSize() > 0 ? lines[0] : CString();
}

CString MPMultilineEditTextArguement::GetValueText()
{
    CString text;
    if (auto* value = ValueAs<MPArgReturnStringList>(GetValue()))
        StringHelper::ArrayToSingleString(value->m_value, text);
    return text;
}

MPArgReturn* MPMultilineEditTextArguement::GetValue()
{
    if (!HasOwners() || m_referenceFlag != 1 || m_referenceArgument < 0)
        return MPArguement::GetValue();
    MPArgReturn* referenced = GetReferencedValue();
    if (auto* text = ValueAs<MPArgReturnString>(referenced)) {
        CStringArray& lines = static_cast<MPArgReturnStringList*>(m_value)->m_value;
        lines.RemoveAll();
        lines.Add(text->m_value);
        return m_value;
    }
    return referenced;
}

MPArguement* MPMultilineEditTextArguement::Clone()
{
    auto* copy = new MPMultilineEditTextArguement;
    copy->CopyDefinition(*this);
    if (auto* value = ValueAs<MPArgReturnStringList>(GetValue()))
        static_cast<MPArgReturnStringList*>(copy->m_value)->m_value.Copy(value->m_value);
    return copy;
}

// ---- Placeholder ----

MPDummyArguement::MPDummyArguement()
{
    Define(99, "Invalid", {}, {}, nullptr);
}

void MPDummyArguement::Serialize(CArchive&) {}

MPArguement* MPDummyArguement::Clone()
{
    auto* copy = new MPDummyArguement;
    copy->CopyDefinition(*this);
    return copy;
}
