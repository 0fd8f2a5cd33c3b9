/*
 * Implements two list values and the arguments that hold them. MPPairListArguement carries the
 * shared display logic and asks each subclass for the entry count through CountEntries, since only
 * the subclass knows the list's type. Editing always works on the own list, whereas counting and
 * cloning use the list in use, which may belong to another argument.
 */
#include "plans/arguments/MPDecisionListArguements.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/editor/DMPDecisionList.h"
#include "plans/editor/DMPHTMLAssocList.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPArgReturnDecisionList, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnHTMLAssocList, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPDecisionListArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPHTMLAssocListArguement, MPArguement, 0)

namespace
{

// Being a template, it fits any list type that has a Serialize taking an archive. Both values thus
// keep the same layout, with the version byte ahead of the list's record in either direction.
template <class List> void SerializeListValue(CArchive& ar, List& list)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    list.Serialize(ar);
}

} // namespace

void MPArgReturnDecisionList::Serialize(CArchive& ar)
{
    SerializeListValue(ar, m_value);
}

void MPArgReturnHTMLAssocList::Serialize(CArchive& ar)
{
    SerializeListValue(ar, m_value);
}

int MPPairListArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    // The mode is stored before the grid is told, so whatever the grid does in response already
    // sees the new mode. The grid may be null.
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPPairListArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return GetValueText();
}

// No value, a value of the wrong type and an empty list all count as 0 and read "Empty". Three
// entries give " 3 Entries", with the leading space coming from the format.
CString MPPairListArguement::GetValueText()
{
    MPArgReturn* value = GetValueInUse();
    const unsigned long count = value ? CountEntries(*value) : 0;
    if (count == 0)
        return BKWLang.Get("Empty");
    CString text;
    text.Format(" %d %s", int(count), BKWLang.Get("Entries"));
    return text;
}

MPArgReturn* MPPairListArguement::GetValueInUse()
{
    // GetValue is asked only when the argument has owners; a free-standing one uses its own list
    // even in mode "Reference".
    return HasOwners() ? GetValue() : m_value;
}

MPDecisionListArguement::MPDecisionListArguement()
{
    Define(153, "Decision List", {"Define Values", "Reference"}, {153}, new MPArgReturnDecisionList);
}

MPArgReturnDecisionList& MPDecisionListArguement::Own() const
{
    return *static_cast<MPArgReturnDecisionList*>(m_value);
}

void MPDecisionListArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Define Values"))
        return;
    // The dialog edits this working copy, so a cancel drops the changes and the own list stays as
    // it was.
    MPDecisionList working;
    working.CopyFrom(Own().m_value);
    DMPDecisionList dialog(working, GetWrapper());
    DlgFontCode::PreModalWithFont(&dialog, DMPDecisionList::IDD);
    if (dialog.DoModal() == IDOK)
        Own().m_value.CopyFrom(working);
}

unsigned long MPDecisionListArguement::CountEntries(MPArgReturn& value) const
{
    // The value may come from a reference, so its type is checked here and a mismatch counts as no
    // entries.
    auto* list = ValueAs<MPArgReturnDecisionList>(&value);
    return list ? list->m_value.m_items.GetSize() : 0;
}

MPArguement* MPDecisionListArguement::Clone()
{
    auto* copy = new MPDecisionListArguement;
    copy->CopyDefinition(*this);
    // Assign copies the entries into the copy's own list, so later edits of either argument do not
    // reach the other.
    if (auto* list = ValueAs<MPArgReturnDecisionList>(GetValueInUse()))
        copy->Own().Assign(*list);
    return copy;
}

MPHTMLAssocListArguement::MPHTMLAssocListArguement()
{
    Define(250, "HTML Keyword Association List", {"Define Values", "Reference"}, {250}, new MPArgReturnHTMLAssocList);
}

MPArgReturnHTMLAssocList& MPHTMLAssocListArguement::Own() const
{
    return *static_cast<MPArgReturnHTMLAssocList*>(m_value);
}

void MPHTMLAssocListArguement::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Define Values"))
        return;
    MPHTMLAssocList working;
    // The same cycle as for the decision list: copy out, edit, and copy back only on OK.
    working.CopyFrom(Own().m_value);
    DMPHTMLAssocList dialog(working, GetWrapper());
    DlgFontCode::PreModalWithFont(&dialog, DMPHTMLAssocList::IDD);
    if (dialog.DoModal() == IDOK)
        Own().m_value.CopyFrom(working);
}

unsigned long MPHTMLAssocListArguement::CountEntries(MPArgReturn& value) const
{
    auto* list = ValueAs<MPArgReturnHTMLAssocList>(&value);
    return list ? list->m_value.m_items.GetSize() : 0;
}

MPArguement* MPHTMLAssocListArguement::Clone()
{
    auto* copy = new MPHTMLAssocListArguement;
    copy->CopyDefinition(*this);
    if (auto* list = ValueAs<MPArgReturnHTMLAssocList>(GetValueInUse()))
        copy->Own().Assign(*list);
    return copy;
}
