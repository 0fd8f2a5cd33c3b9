#include "plans/editor/DMPGoNoGo.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration goNoGoDialog(
    platform::DialogTemplate(DMPGoNoGo::IDD, "Go/No Go Result", CRect(0, 0, 200, 120))
        .Static(IDC_MP_GO_NO_GO_MESSAGE, "")
        .Static(IDC_MP_GO_NO_GO_NOTE, "")
        .DefButton(IDOK, "OK"));

const char* const kGoNoGoPlacement = "DMPGoNoGo";
} // namespace

DMPGoNoGo::DMPGoNoGo(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPGoNoGo::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_MP_GO_NO_GO_MESSAGE, m_message);
    if (CWnd* note = GetDlgItem(int(IDC_MP_GO_NO_GO_NOTE)))
        note->ShowWindow(SW_HIDE);
    return TRUE;
}

void DMPGoNoGo::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kGoNoGoPlacement, this, 9);
}

void DMPGoNoGo::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kGoNoGoPlacement, this, 15);
    CDialog::OnDestroy();
}
