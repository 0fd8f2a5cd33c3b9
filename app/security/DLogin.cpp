#include "app/security/DLogin.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration loginDialog([] {
    return platform::DialogTemplate(DLogin::IDD, "Veltrane Login", CRect(0, 0, 186, 66))
        .WithFont("MS Sans Serif", 8)
        .Static(-1, "Username:")
        .Edit(IDC_LOGIN_USER, ES_AUTOHSCROLL)
        .Static(-1, "Password:")
        .Edit(IDC_LOGIN_PASSWORD, ES_PASSWORD | ES_AUTOHSCROLL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DLogin::DLogin() : CDialog(IDD) {}

BOOL DLogin::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DLogin::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_LOGIN_USER, m_strUser);
    DDX_Text(dx, IDC_LOGIN_PASSWORD, m_strPassword);
}
