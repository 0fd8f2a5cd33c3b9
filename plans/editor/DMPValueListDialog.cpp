#include "plans/editor/DMPValueListDialog.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

DMPValueListDialog::DMPValueListDialog(UINT id, const char* placeName, CWnd* parent)
    : CDialog(id, parent), m_placeName(placeName)
{
    MapCommand(IDC_VALUE_LIST_ADD, &DMPValueListDialog::OnAdd);
    MapCommand(IDC_VALUE_LIST_DELETE, &DMPValueListDialog::OnDelete);
}

platform::DialogTemplate DMPValueListDialog::ListTemplate(UINT id, const char* caption)
{
    return platform::DialogTemplate(id, caption, CRect(0, 0, 200, 170))
        .Edit(int(IDC_VALUE_LIST_ENTRY))
        .List(int(IDC_VALUE_LIST), LBS_NOTIFY)
        .Button(int(IDC_VALUE_LIST_ADD), "Add")
        .Button(int(IDC_VALUE_LIST_DELETE), "Delete")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

BOOL DMPValueListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DMPValueListDialog::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    if (!list)
        return;
    list->ResetContent();
    for (int i = 0; i < ValueCount(); ++i)
        list->AddString(ValueText(i));
}

void DMPValueListDialog::OnAdd()
{
    if (TakeEntry())
        FillList();
}

void DMPValueListDialog::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_VALUE_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= ValueCount())
        return;
    RemoveValue(selected);
    FillList();
}

void DMPValueListDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", m_placeName, this, 9);
}

void DMPValueListDialog::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", m_placeName, this, 15);
    CDialog::OnDestroy();
}
