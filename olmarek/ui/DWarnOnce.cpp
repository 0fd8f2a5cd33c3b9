#include "olmarek/ui/DWarnOnce.h"

#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace {

const char* const Section = "WarnOnce";

const platform::DialogRegistration warnOnceDialog([] {
    return platform::DialogTemplate(IDD_WARNONCE, "", CRect(0, 0, 360, 160))
        .Static(IDC_WARN_TEXT, "", 0, CRect(10, 10, 350, 90))
        .Check(IDC_WARN_DONT_SHOW, "Do not show this message again")
        .DefButton(IDOK, "OK");
});

} // namespace

DWarnOnce::DWarnOnce(const char* key, CWnd* parent) : CDialog(IDD_WARNONCE, parent), m_strKey(key ? key : "") {}

BOOL DWarnOnce::IsWarnOnlyOnce() const
{
    CWinApp* app = AfxGetApp();
    return app && app->GetProfileInt(Section, m_strKey, 0) != 0;
}

void DWarnOnce::Warn(const char* text)
{
    if (text)
        m_strText = text;
    if (IsWarnOnlyOnce())
        return;
    DlgFontCode::PreModalWithFont(this, IDD_WARNONCE);
    DoModal();
}

BOOL DWarnOnce::OnInitDialog()
{
    SetWindowText(AfxGetAppName());
    SetDlgItemText(IDC_WARN_TEXT, m_strText);
    m_bDontShowAgain = IsWarnOnlyOnce();
    return CDialog::OnInitDialog();
}

void DWarnOnce::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(Section, m_strKey, m_bDontShowAgain ? 1 : 0);
    EndDialog(IDOK);
}

void DWarnOnce::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_WARN_DONT_SHOW, m_bDontShowAgain); }
