/*
 * Implements the arguments whose value is a list of texts. The base class does the work on one
 * MPArgReturnStringList: it shows the list, edits it in a dialog and clones it. The subclasses
 * only set their type through DefineList and hand CloneInto a new object of their own class.
 */
#include "plans/arguments/MPNameListArguements.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/editor/DMPStringListDlg.h"

IMPLEMENT_SERIAL(MPBaseNameListArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPStringListArguement, MPBaseNameListArguement, 0)
IMPLEMENT_SERIAL(MPGroupNameListArguement, MPBaseNameListArguement, 0)
IMPLEMENT_SERIAL(MPObjectNameListArguement, MPBaseNameListArguement, 0)

MPBaseNameListArguement::MPBaseNameListArguement()
{
    // The code -1, the empty name and the empty set of accepted types stand until a subclass
    // constructor calls DefineList.
    Define(-1, CString(), {"Enter Values", "Reference"}, {}, new MPArgReturnStringList);
}

void MPBaseNameListArguement::DefineList(int typeCode, const char* typeName)
{
    m_typeCode = typeCode;
    m_typeName = typeName;
    m_acceptedTypes.Add(WORD(typeCode));
}

MPArgReturnStringList& MPBaseNameListArguement::Own() const
{
    // The cast is unchecked and relies on the constructor having passed an MPArgReturnStringList
    // to Define.
    return *static_cast<MPArgReturnStringList*>(m_value);
}

int MPBaseNameListArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPBaseNameListArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    const CStringArray& values = Own().m_value;
    CString text;
    if (values.GetSize() == 1)
        text = values[0];
    else if (values.GetSize() == 2)
        text.Format("%s, %s", values[0].GetString(), values[1].GetString());
    else if (values.GetSize() > 2)
        text.Format("%s, %s,.....", values[0].GetString(), values[1].GetString());
    return text;
}

void MPBaseNameListArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Enter Values"))
        return;
    DMPStringListDlg dialog;
    // The dialog gets its own copy of the texts, so leaving it without OK keeps the list as it
    // was.
    dialog.m_values.Copy(Own().m_value);
    DlgFontCode::PreModalWithFont(&dialog, DMPStringListDlg::IDD);
    if (dialog.DoModal() == IDOK)
        Own().m_value.Copy(dialog.m_values);
}

MPArguement* MPBaseNameListArguement::Clone()
{
    return CloneInto(new MPBaseNameListArguement);
}

MPArguement* MPBaseNameListArguement::CloneInto(MPBaseNameListArguement* copy)
{
    copy->CopyDefinition(*this);
    // With owners the list comes from GetValue, otherwise straight from m_value. If that gives no
    // string list, the copy keeps the list its constructor made.
    if (auto* list = ValueAs<MPArgReturnStringList>(HasOwners() ? GetValue() : m_value))
        copy->Own().Assign(*list);
    return copy;
}

MPStringListArguement::MPStringListArguement()
{
    DefineList(112, "String List");
}

MPArguement* MPStringListArguement::Clone()
{
    return CloneInto(new MPStringListArguement);
}

MPGroupNameListArguement::MPGroupNameListArguement()
{
    DefineList(141, "Group Name List");
}

MPArguement* MPGroupNameListArguement::Clone()
{
    return CloneInto(new MPGroupNameListArguement);
}

MPObjectNameListArguement::MPObjectNameListArguement()
{
    DefineList(145, "Object Name List");
}

MPArguement* MPObjectNameListArguement::Clone()
{
    return CloneInto(new MPObjectNameListArguement);
}
