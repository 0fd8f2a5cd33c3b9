#include "document/settings/PasswordDialogs.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/HashGen.h"
#include "olmarek/ui/BoldFont.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const platform::DialogRegistration setPasswordDialog(platform::DialogTemplate(IDD_SET_PASSWORD, "Set Password",
                                                                              CRect(0, 0, 230, 110))
                                                         .Static(IDC_SET_PASSWORD_PROMPT, "")
                                                         .Static(-1, "Password")
                                                         .Edit(IDC_SET_PASSWORD_ENTRY, ES_PASSWORD)
                                                         .Static(-1, "Verify")
                                                         .Edit(IDC_SET_PASSWORD_VERIFY, ES_PASSWORD)
                                                         .DefButton(IDOK, "OK")
                                                         .Button(IDCANCEL, "Cancel"));
} // namespace

BOOL DSetPassword::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont, {IDC_SET_PASSWORD_PROMPT});
    if (CWnd* prompt = GetDlgItem(IDC_SET_PASSWORD_PROMPT))
        prompt->SetWindowText(m_strPrompt);
    if (CWnd* entry = GetDlgItem(IDC_SET_PASSWORD_ENTRY))
        entry->SetFocus();
    return FALSE; // the focus is set
}

void DSetPassword::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SET_PASSWORD_ENTRY, m_strPassword);
    DDX_Text(dx, IDC_SET_PASSWORD_VERIFY, m_strVerify);
}

CString PromptForPassword(const CString& prompt)
{
    DEnterPassword dialog(prompt);
    if (dialog.DoModal() != IDOK || dialog.m_strPassword.IsEmpty())
        return CString();
    return HashGen::Execute(dialog.m_strPassword);
}

bool PromptSetPassword(const CString& prompt, CString& digest)
{
    DSetPassword dialog(prompt);
    DlgFontCode::PreModalWithFont(&dialog, IDD_SET_PASSWORD);
    if (dialog.DoModal() != IDOK)
        return false;
    if (dialog.m_strPassword.IsEmpty() || dialog.m_strPassword != dialog.m_strVerify) {
        AfxMessageBox(BKWLang.Get("You must enter a non-blank password twice"), MB_OK | MB_ICONERROR);
        return false;
    }
    const CString text = HashGen::Execute(dialog.m_strPassword);
    if (text.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("An internal error ocurred with the password algorithm.  A password has not been set."),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    digest = text;
    return true;
}
