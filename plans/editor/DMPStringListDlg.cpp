/*
 * Fills the shared value-list dialog with strings: TakeEntry moves the entry field's text through
 * m_entry into m_values, and ValueText reads it back by index.
 */
#include "plans/editor/DMPStringListDlg.h"

#include "platform/ui/CDataExchange.h"

namespace
{
const platform::DialogRegistration stringListDialog([] {
    return DMPValueListDialog::ListTemplate(DMPStringListDlg::IDD, "String List Properties");
});
} // namespace

DMPStringListDlg::DMPStringListDlg(CWnd* parent) : DMPValueListDialog(IDD, "DMPStringListDlg", parent) {}

void DMPStringListDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

CString DMPStringListDlg::ValueText(int index) const
{
    return m_values[index];
}

bool DMPStringListDlg::TakeEntry()
{
    UpdateData(TRUE);
    if (m_entry.IsEmpty())
        return false;
    // Text is added as typed, so duplicates and entries of only spaces are kept.
    m_values.Add(m_entry);
    m_entry.Empty();
    UpdateData(FALSE);
    return true;
}
