#include "app/security/DUserProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration userPropertiesDialog([] {
    return platform::DialogTemplate(DUserProp::IDD, "User Properties", CRect(0, 0, 220, 110))
        .Static(-1, "Username:")
        .Edit(IDC_USER_NAME)
        .Static(-1, "Password:")
        .Edit(IDC_USER_PASSWORD, ES_PASSWORD)
        .Static(-1, "Confirm:")
        .Edit(IDC_USER_CONFIRM, ES_PASSWORD)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DUserProp::DUserProp() : CDialog(IDD) {}

BOOL DUserProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DUserProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_USER_NAME, m_strName);
    DDX_Text(dx, IDC_USER_PASSWORD, m_strPassword);
    DDX_Text(dx, IDC_USER_CONFIRM, m_strConfirm);
}
