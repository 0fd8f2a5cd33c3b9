#include "plans/editor/DMPIntList.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration intListDialog(platform::DialogTemplate(DMPIntList::IDD, "Integer List",
                                                                          CRect(0, 0, 200, 170))
                                                     .Edit(int(IDC_VALUE_LIST_ENTRY))
                                                     .List(int(IDC_VALUE_LIST), LBS_NOTIFY)
                                                     .Button(int(IDC_VALUE_LIST_ADD), "Add")
                                                     .Button(int(IDC_VALUE_LIST_DELETE), "Delete")
                                                     .DefButton(IDOK, "OK")
                                                     .Button(IDCANCEL, "Cancel"));
} // namespace

DMPIntList::DMPIntList(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_VALUE_LIST_ADD, &DMPIntList::OnAdd);
    MapCommand(IDC_VALUE_LIST_DELETE, &DMPIntList::OnDelete);
}

BOOL DMPIntList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DMPIntList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

void DMPIntList::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    if (!list)
        return;
    list->ResetContent();
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        CString line;
        line.Format("%d", m_values[i]);
        list->AddString(line);
    }
}

void DMPIntList::OnAdd()
{
    if (!UpdateData(TRUE))
        return;
    m_values.Add(m_entry);
    FillList();
}

void DMPIntList::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= m_values.GetSize())
        return;
    m_values.RemoveAt(selected);
    FillList();
}

void DMPIntList::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPIntList", this, 9);
}

void DMPIntList::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPIntList", this, 15);
    CDialog::OnDestroy();
}
