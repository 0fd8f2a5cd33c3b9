#include "view/dialogs/DPresetView.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration presetViewDialog([] {
    return platform::DialogTemplate(DPresetView::IDD, "Preset View", CRect(0, 0, 220, 150))
        .Static(-1, "View Name:")
        .Edit(IDC_VIEW_NAME)
        .Check(IDC_VIEW_RESTORE_ZOOM, "Restore Zoom Settings")
        .Group("View Data")
        .Static(IDC_VIEW_DATA, "")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPresetView::DPresetView(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPresetView::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPresetView::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_VIEW_NAME, m_strName);
    DDX_Check(dx, IDC_VIEW_RESTORE_ZOOM, m_bRestoreZoom);
    DDX_Text(dx, IDC_VIEW_DATA, m_strViewData);
}
