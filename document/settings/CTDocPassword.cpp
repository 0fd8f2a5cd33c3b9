// The job password: the file keeps a slow salted record of the password's digest text.
#include "document/CTDoc.h"

#include "document/settings/JobPassword.h"
#include "document/settings/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"

void CTDoc::SetJobPassword()
{
    CString digest;
    if (!PromptSetPassword(BKWLang.Get("Please enter the desired password twice for verification purposes"), digest))
        return;
    CString warning = BKWLang.Get("You are applying a password to this job file.  Once this has been done, the file "
                                  "will not be able to be opened without the password.  Are you sure you really want "
                                  "to do this?");
    if (AfxMessageBox(warning, MB_YESNO | MB_ICONWARNING) != IDYES) {
        AfxMessageBox(BKWLang.Get("User cancelled.  The job file will NOT be password-protected."), MB_OK);
        m_strJobPassword.Empty();
        return;
    }
    m_strJobPassword = MakeJobPasswordRecord(digest);
    SetModifiedFlag(TRUE);
    AfxMessageBox(BKWLang.Get("The Job file has been protected with the entered password.  This password will\n"
                              "be required in order to open the Job file."),
                  MB_OK);
}

void CTDoc::RemoveJobPassword()
{
    if (m_strJobPassword.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("This Job file does not have a password"), MB_OK);
        return;
    }
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to remove the password protection from this Job file?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_strJobPassword.Empty();
    SetModifiedFlag(TRUE);
    AfxMessageBox(BKWLang.Get("Password Protection has been removed from this Job file"), MB_OK);
}

void CTDoc::OnUpdateRemovePassword(CCmdUI* cmdUI) { cmdUI->Enable(!m_strJobPassword.IsEmpty()); }

bool CTDoc::VerifyJobPassword()
{
    if (m_strJobPassword.IsEmpty())
        return true;
    CString digest = PromptForPassword("This job file is password protected.");
    if (!JobPasswordRecordAccepts(m_strJobPassword, digest)) {
        AfxMessageBox("Valid password was not provided.  Unable to proceed.", MB_OK | MB_ICONERROR);
        return false;
    }
    // Older and weaker records are replaced, unmodified, so that the next save writes the current form.
    if (JobPasswordRecordNeedsUpgrade(m_strJobPassword))
        m_strJobPassword = MakeJobPasswordRecord(digest);
    return true;
}
