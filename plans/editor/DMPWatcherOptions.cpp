#include "plans/editor/DMPWatcherOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration watcherOptionsDialog([] {
    return platform::DialogTemplate(DMPWatcherOptions::IDD, "MP Watcher Options", CRect(0, 0, 200, 60))
        .Static(-1, "Max Displayed Steps:")
        .Edit(int(IDC_MP_WATCHER_MAX_STEPS))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const char* const watcherOptionsPlacement = "DMPWatcherOptions";
} // namespace

DMPWatcherOptions::DMPWatcherOptions(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPWatcherOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMPWatcherOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_MP_WATCHER_MAX_STEPS), m_maxDisplayedSteps);
}

void DMPWatcherOptions::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", watcherOptionsPlacement, this, 9);
}

void DMPWatcherOptions::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", watcherOptionsPlacement, this, 9);
    CDialog::OnDestroy();
}
