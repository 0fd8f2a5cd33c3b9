#include "surveylink/CAboutDlg.h"

#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "surveylink/SurveylinkResources.h"

namespace
{

const platform::DialogRegistration aboutDialog([] {
    return platform::DialogTemplate(IDD_ABOUTBOX, "About Surveylink", CRect(0, 0, 235, 82))
        .Static(IDC_ABOUT_ICON, "", SS_ICON, CRect(11, 17, 31, 37))
        .Static(-1, "Surveylink", 0, CRect(40, 10, 200, 20))
        .Static(IDC_VERSION, "", 0, CRect(40, 25, 200, 35))
        .DefButton(IDOK, "OK", 0, CRect(178, 7, 228, 21));
});

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(IDC_ABOUT_ICON)))
        icon->SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME));
    CString version;
    version.Format("Version %s", kVersion);
    SetDlgItemText(IDC_VERSION, version);
    return TRUE;
}
