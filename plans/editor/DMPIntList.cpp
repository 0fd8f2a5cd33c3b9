/*
 * Supplies the integer side of a value list dialog: it turns the stored numbers into line texts
 * and appends the entry field's number to m_values.
 */
#include "plans/editor/DMPIntList.h"

#include "platform/ui/CDataExchange.h"

namespace
{
const platform::DialogRegistration intListDialog([] {
    return DMPValueListDialog::ListTemplate(DMPIntList::IDD, "Integer List");
});
} // namespace

DMPIntList::DMPIntList(CWnd* parent) : DMPValueListDialog(IDD, "DMPIntList", parent) {}

void DMPIntList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

CString DMPIntList::ValueText(int index) const
{
    CString line;
    line.Format("%d", m_values[index]);
    return line;
}

bool DMPIntList::TakeEntry()
{
    // A failed transfer returns before the append, so the list stays unchanged. Duplicates are
    // accepted.
    if (!UpdateData(TRUE))
        return false;
    m_values.Add(m_entry);
    return true;
}
