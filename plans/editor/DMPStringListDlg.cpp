#include "plans/editor/DMPStringListDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration
    stringListDialog(platform::DialogTemplate(DMPStringListDlg::IDD, "String List Properties", CRect(0, 0, 200, 170))
                         .Edit(int(IDC_VALUE_LIST_ENTRY))
                         .List(int(IDC_VALUE_LIST), LBS_NOTIFY)
                         .Button(int(IDC_VALUE_LIST_ADD), "Add")
                         .Button(int(IDC_VALUE_LIST_DELETE), "Delete")
                         .DefButton(IDOK, "OK")
                         .Button(IDCANCEL, "Cancel"));
} // namespace

DMPStringListDlg::DMPStringListDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_VALUE_LIST_ADD, &DMPStringListDlg::OnAdd);
    MapCommand(IDC_VALUE_LIST_DELETE, &DMPStringListDlg::OnDelete);
}

BOOL DMPStringListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DMPStringListDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

void DMPStringListDlg::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    if (!list)
        return;
    list->ResetContent();
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i)
        list->AddString(m_values[i]);
}

void DMPStringListDlg::OnAdd()
{
    UpdateData(TRUE);
    if (m_entry.IsEmpty())
        return;
    m_values.Add(m_entry);
    m_entry.Empty();
    UpdateData(FALSE);
    FillList();
}

void DMPStringListDlg::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= m_values.GetSize())
        return;
    m_values.RemoveAt(selected);
    FillList();
}

void DMPStringListDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPStringListDlg", this, 9);
}

void DMPStringListDlg::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPStringListDlg", this, 15);
    CDialog::OnDestroy();
}
