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
const platform::DialogRegistration enterPasswordDialog([] {
    return platform::DialogTemplate(IDD_ENTER_PASSWORD, "Enter Password", CRect(0, 0, 186, 70))
        .WithFont("MS Shell Dlg", 8)
        .Static(IDC_ENTER_PASSWORD_MESSAGE, "Static", 0, CRect(7, 7, 179, 23))
        .Static(-1, "Password", 0, CRect(7, 30, 45, 38))
        .Edit(IDC_ENTER_PASSWORD_ENTRY, ES_PASSWORD | ES_AUTOHSCROLL, CRect(48, 28, 179, 40))
        .Check(IDC_ENTER_PASSWORD_OVERRIDE, "Override", 0, CRect(7, 50, 60, 60))
        .DefButton(IDOK, "OK", 0, CRect(75, 49, 125, 63))
        .Button(IDCANCEL, "Cancel", 0, CRect(129, 49, 179, 63));
});

const platform::DialogRegistration setPasswordDialog([] {
    return platform::DialogTemplate(IDD_SET_PASSWORD, "Set Password", CRect(0, 0, 230, 110))
        .Static(IDC_SET_PASSWORD_PROMPT, "")
        .Static(-1, "Password")
        .Edit(IDC_SET_PASSWORD_ENTRY, ES_PASSWORD)
        .Static(-1, "Verify")
        .Edit(IDC_SET_PASSWORD_VERIFY, ES_PASSWORD)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

IMPLEMENT_DYNAMIC(DPassword, CDialog)

DPassword::DPassword(CWnd* parent) : CDialog(IDD_ENTER_PASSWORD, parent) {}

BOOL DPassword::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ApplyBoldFont(*this, m_boldFont, {});
    m_message.SetFont(&m_boldFont);
    m_message.Invalidate();
    m_override.ShowWindow(SW_HIDE);
    m_password.SetFocus();
    return FALSE; // the focus is set
}

void DPassword::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ENTER_PASSWORD_MESSAGE, m_message);
    DDX_Text(dx, IDC_ENTER_PASSWORD_MESSAGE, m_strMessage);
    DDX_Control(dx, IDC_ENTER_PASSWORD_ENTRY, m_password);
    DDX_Text(dx, IDC_ENTER_PASSWORD_ENTRY, m_strPassword);
    DDX_Control(dx, IDC_ENTER_PASSWORD_OVERRIDE, m_override);
    DDX_Check(dx, IDC_ENTER_PASSWORD_OVERRIDE, m_nOverride);
}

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

CString AskForPasswordHash(const CString& message, int& override)
{
    override = 0;
    DPassword dialog;
    dialog.m_strMessage = message;
    DlgFontCode::PreModalWithFont(&dialog, IDD_ENTER_PASSWORD);
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString digest = HashGen::Execute(dialog.m_strPassword);
    if (digest.IsEmpty())
        AfxMessageBox(BKWLang.Get("An internal error ocurred with the password algorithm.  Unable to validate the entered "
                                  "password."),
                      MB_OK);
    return digest;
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
