#include "view/dialogs/DViewList.h"

#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/display/PresetView.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"
#include "view/dialogs/DPresetView.h"

namespace
{
const platform::DialogRegistration viewListDialog([] {
    return platform::DialogTemplate(DViewList::IDD, "View List", CRect(0, 0, 260, 200))
        .Static(-1, "Views (double-click to change)")
        .List(IDC_VIEW_LIST)
        .Button(IDC_VIEW_ADD_CURRENT, "Add Current")
        .Button(IDC_VIEW_EDIT, "Edit")
        .Button(IDC_VIEW_DELETE, "Delete")
        .Button(IDC_VIEW_DELETE_ALL, "Delete All")
        .Button(IDC_VIEW_RESET_DEFAULTS, "Reset to Defaults")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DViewList::DViewList(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapControl(BN_CLICKED, IDC_VIEW_ADD_CURRENT, &DViewList::OnAddCurrent);
    MapControl(BN_CLICKED, IDC_VIEW_EDIT, &DViewList::OnEdit);
    MapControl(BN_CLICKED, IDC_VIEW_DELETE, &DViewList::OnDelete);
    MapControl(BN_CLICKED, IDC_VIEW_DELETE_ALL, &DViewList::OnDeleteAll);
    MapControl(BN_CLICKED, IDC_VIEW_RESET_DEFAULTS, &DViewList::OnResetDefaults);
    MapControl(LBN_DBLCLK, IDC_VIEW_LIST, &DViewList::OnApply);
}

BOOL DViewList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

CListBox& DViewList::List() const
{
    return *static_cast<CListBox*>(GetDlgItem(IDC_VIEW_LIST));
}

void DViewList::FillList()
{
    CListBox& list = List();
    list.ResetContent();
    for (INT_PTR i = 0; i < m_document.m_presetViews.GetSize(); ++i)
        list.SetItemData(list.AddString(m_document.m_presetViews.GetAt(i)->m_strName), DWORD_PTR(i));
}

// The list changed in number or order: the windows that offer the job's views refresh theirs.
void DViewList::ListChanged()
{
    FillList();
    JobWindowObserver::NotifyAll([](JobWindowObserver& window) { window.OnPresetViewsChanged(); });
}

int DViewList::SelectedView() const
{
    const int item = List().GetCurSel();
    if (item < 0)
        return -1;
    const int index = int(List().GetItemData(item));
    return index < m_document.m_presetViews.GetSize() ? index : -1;
}

void DViewList::OnAddCurrent()
{
    CTView* view = GetCurrentView();
    if (!view || !view->GetDocument())
        return;
    DPresetView dialog(this);
    dialog.m_bRestoreZoom = TRUE;
    dialog.m_strViewData = view->GetViewDescription();
    if (dialog.DoModal() != IDOK)
        return;
    PresetView stored;
    stored.m_strName = dialog.m_strName;
    stored.m_bRestoreZoom = dialog.m_bRestoreZoom;
    view->CapturePresetView(stored);
    m_document.m_presetViews.AddCopy(stored);
    m_document.SetModifiedFlag();
    ListChanged();
}

void DViewList::OnEdit()
{
    const int index = SelectedView();
    if (index < 0)
        return;
    PresetView& stored = *m_document.m_presetViews.GetAt(index);
    DPresetView dialog(this);
    dialog.m_strName = stored.m_strName;
    dialog.m_bRestoreZoom = stored.m_bRestoreZoom;
    if (dialog.DoModal() != IDOK)
        return;
    stored.m_strName = dialog.m_strName;
    stored.m_bRestoreZoom = dialog.m_bRestoreZoom;
    m_document.SetModifiedFlag();
    FillList();
}

void DViewList::OnDelete()
{
    const int index = SelectedView();
    if (index < 0)
        return;
    m_document.m_presetViews.RemoveAt(index);
    m_document.SetModifiedFlag();
    ListChanged();
}

void DViewList::OnDeleteAll()
{
    if (AfxMessageBox(BKWLang.Get("Delete All Views??  Really?"), MB_YESNO) != IDYES)
        return;
    m_document.m_presetViews.RemoveAll();
    m_document.SetModifiedFlag();
    ListChanged();
}

void DViewList::OnResetDefaults()
{
    m_document.CreateStandardPresetViews();
    m_document.SetModifiedFlag();
    ListChanged();
}

void DViewList::OnApply()
{
    const int index = SelectedView();
    if (index < 0)
        return;
    if (CTView* view = GetCurrentView())
        view->ApplyPresetViewAt(index, TRUE);
    EndDialog(IDOK);
}

void DViewList::OnOK()
{
    if (SelectedView() < 0)
        EndDialog(IDCANCEL);
    else
        OnApply();
}
