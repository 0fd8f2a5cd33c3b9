#include "document/PasswordDialogs.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/HashGen.h"
#include "platform/ui/CWinApp.h"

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
    if (dialog.DoModal() != IDOK)
        return false;
    CString trimmed = dialog.m_strPassword;
    if (trimmed.Trim().IsEmpty() || dialog.m_strPassword != dialog.m_strVerify) {
        AfxMessageBox(BKWLang.Get("The two entries are blank or do not match."), MB_OK | MB_ICONERROR);
        return false;
    }
    digest = HashGen::Execute(dialog.m_strPassword);
    return true;
}
