#include "plans/editor/DMPDoubleList.h"

#include "app/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration
    doubleListDialog(platform::DialogTemplate(DMPDoubleList::IDD, "Double List Properties", CRect(0, 0, 200, 170))
                         .Edit(int(IDC_VALUE_LIST_ENTRY))
                         .List(int(IDC_VALUE_LIST), LBS_NOTIFY)
                         .Button(int(IDC_VALUE_LIST_ADD), "Add")
                         .Button(int(IDC_VALUE_LIST_DELETE), "Delete")
                         .DefButton(IDOK, "OK")
                         .Button(IDCANCEL, "Cancel"));
} // namespace

DMPDoubleList::DMPDoubleList(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_VALUE_LIST_ADD, &DMPDoubleList::OnAdd);
    MapCommand(IDC_VALUE_LIST_DELETE, &DMPDoubleList::OnDelete);
}

BOOL DMPDoubleList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DMPDoubleList::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, int(IDC_VALUE_LIST_ENTRY), m_entry);
}

void DMPDoubleList::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    if (!list)
        return;
    list->ResetContent();
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i) {
        CString line;
        line.Format("%f", m_values[i]);
        list->AddString(line);
    }
}

void DMPDoubleList::OnAdd()
{
    if (!UpdateData(TRUE))
        return;
    m_values.Add(m_entry);
    FillList();
}

void DMPDoubleList::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= m_values.GetSize())
        return;
    m_values.RemoveAt(selected);
    FillList();
}

void DMPDoubleList::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPDoubleList", this, 9);
}

void DMPDoubleList::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPDoubleList", this, 15);
    CDialog::OnDestroy();
}
