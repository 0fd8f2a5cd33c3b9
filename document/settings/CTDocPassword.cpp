// The job password: the file keeps a slow salted record of the password's digest text.
#include "document/CTDoc.h"

#include "document/files/FileLock.h"
#include "document/settings/JobPassword.h"
#include "document/settings/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/SevereWarning.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"

#include <string>
#include <string_view>
#include <vector>

// Cancelling the password prompt changes nothing. The file on disk is not written here: the new
// record is held in memory and reaches the file when the job is saved.
void CTDoc::SetJobPassword()
{
    CString digest;
    if (!PromptSetPassword(BKWLang.Get("Please enter the desired password twice for verification purposes"), digest))
        return;
    CString warning = BKWLang.Get("You are applying a password to this job file.  Once this has been done, the file "
                                  "will not be able to be opened without the password.  Are you sure you really want "
                                  "to do this?");
    if (!DoSevereWarningConfirmationDlg(warning)) {
        AfxMessageBox(BKWLang.Get("User cancelled.  The job file will NOT be password-protected."), MB_OK);
        // Declining the warning leaves the job unprotected, as the message says: a password set
        // earlier is cleared too. The job is marked modified only if there was one to clear.
        if (!m_strJobPassword.IsEmpty()) {
            m_strJobPassword.Empty();
            SetModifiedFlag(TRUE);
        }
        return;
    }
    // What is kept is a record made from the digest, not the digest itself, so later checks must
    // go through JobPasswordRecordAccepts and not a string comparison.
    m_strJobPassword = MakeJobPasswordRecord(digest);
    SetModifiedFlag(TRUE);
    AfxMessageBox(BKWLang.Get("The Job file has been protected with the entered password.  This password will\n"
                              "be required in order to open the Job file."),
                  MB_OK);
}

// Clears the record in memory and marks the job modified; nothing is written to the file until the
// job is saved.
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

// An empty record means no password, the same test RemoveJobPassword makes for itself.
void CTDoc::OnUpdateRemovePassword(CCmdUI* cmdUI) { cmdUI->Enable(!m_strJobPassword.IsEmpty()); }

// Returns true at once, with no prompt, for a job without a password. False means the user has
// already been told and the caller must not go on with the job.
bool CTDoc::VerifyJobPassword()
{
    if (m_strJobPassword.IsEmpty())
        return true;
    int override = 0;
    CString digest = AskForPasswordHash("This job file is password protected.", override);
    if (!JobPasswordRecordAccepts(m_strJobPassword, digest)) {
        AfxMessageBox("Valid password was not provided.  Unable to proceed.", MB_OK | MB_ICONERROR);
        return false;
    }
    // Older and weaker records are replaced, unmodified; the file that was read gets the new one too.
    if (JobPasswordRecordNeedsUpgrade(m_strJobPassword)) {
        // The old record is saved before it is overwritten, because UpgradeStoredPasswordRecord
        // compares it with the file. The renewal has to happen here, where the digest just
        // accepted is at hand; the old record is not used to make the new one.
        m_strStoredOlderPassword = m_strJobPassword;
        m_strJobPassword = MakeJobPasswordRecord(digest);
    }
    return true;
}

// The file begins with its format byte and the password record; the rest is copied as it is.
void CTDoc::UpgradeStoredPasswordRecord(const CString& path)
{
    // Empty unless VerifyJobPassword has just replaced a record, so most calls end here.
    if (m_strStoredOlderPassword.IsEmpty())
        return;
    const CString older = m_strStoredOlderPassword;
    // Cleared before the attempt, so the rewrite is tried once whatever its outcome.
    m_strStoredOlderPassword.Empty();
    std::string bytes;
    CString error;
    if (FileLock::IsLockedElsewhere(path))
        error = CString(path) + ": the file is open in another program";
    else if (platform::ReadFileBytes(path, bytes, std::size_t(-1), &error)) {
        std::vector<BYTE> upgraded;
        try {
            CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), UINT(bytes.size()));
            CArchive in(&file, CArchive::load);
            BYTE version;
            CString record;
            in >> version >> record;
            // The record in the file must still be the one that was checked. If it is not, the
            // file was replaced in the meantime, and the throw ends the rewrite with the file
            // untouched.
            if (record != older)
                throw CArchiveException(CArchiveException::genericException, "the file changed since it was read");
            // Length of the format byte plus the old record: with 1000 bytes in the file and 930
            // left unread, the header is 70 and copying starts at byte 70. The new record may
            // differ in length, so the file is rebuilt and not patched in place.
            const std::size_t header = bytes.size() - std::size_t(in.BytesLeft());
            CMemFile out;
            {
                CArchive ar(&out, CArchive::store);
                ar << version << m_strJobPassword;
                // Flushes what the archive still buffers into the memory file; detaching before
                // that could lose the end of the record.
                ar.Close();
            }
            upgraded = out.Detach();
            upgraded.insert(upgraded.end(), bytes.begin() + std::ptrdiff_t(header), bytes.end());
        } catch (const CException& e) {
            error = CString(path) + ": " + e.GetErrorMessage();
        }
        // Still empty if reading or checking threw, and then nothing is written.
        if (!upgraded.empty())
            platform::WriteFileAtomically(
                path, std::string_view(reinterpret_cast<const char*>(upgraded.data()), upgraded.size()), &error);
    }
    // Only a warning, since the job itself is already open and holds the new record in
    // m_strJobPassword.
    if (!error.IsEmpty())
        AfxMessageBox(BKWLang.Get("The job's password record is of an older, weaker form and could not be renewed in "
                                  "the file; it is renewed when the job is saved.") +
                          "\n" + error,
                      MB_OK | MB_ICONWARNING);
}
