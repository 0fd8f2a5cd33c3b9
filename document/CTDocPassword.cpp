// The job password: the file keeps a salted SHA-256 record of the password's digest text.
#include "document/CTDoc.h"

#include <algorithm>
#include <vector>

#include "document/JobPassword.h"
#include "document/PasswordDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Sha256.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"

namespace {

const char kRecordPrefix[] = "#PWH1$";
constexpr int kSaltBytes = 16;
// The prefix, 32 hex digits of salt, a '$' and 64 hex digits of SHA-256: 6 + 32 + 1 + 64 = 103
// characters.
constexpr int kRecordLength = 6 + 2 * kSaltBytes + 1 + 64;

// Hashes the salt followed by the text with a zero byte after each character, so "AB" enters as 41
// 00 42 00. Stored records depend on this exact layout; changing it would make them reject the
// right password.
CString SaltedDigest(const uint8_t* salt, const CString& digestText)
{
    std::vector<uint8_t> bytes(salt, salt + kSaltBytes);
    for (char c : std::string(digestText.GetString())) {
        bytes.push_back(uint8_t(c));
        bytes.push_back(0);
    }
    auto digest = platform::Sha256(bytes.data(), bytes.size());
    return CString(platform::ToHex(digest.data(), digest.size()).c_str());
}

// Checks only the length, the prefix and the '$' at index 38, not the hex digits. The length test
// comes first so that index 38 exists.
bool IsSaltedRecord(const CString& record)
{
    return record.GetLength() == kRecordLength && record.Left(6) == kRecordPrefix && record[6 + 2 * kSaltBytes] == '$';
}

// Turns each pair of digits into a byte, so "a7" gives 10 * 16 + 7 = 167. Only lowercase letters
// are taken; on false the salt may be partly filled.
bool ParseSalt(const CString& record, uint8_t salt[kSaltBytes])
{
    for (int i = 0; i < kSaltBytes; ++i) {
        unsigned value = 0;
        for (int j = 0; j < 2; ++j) {
            char c = record[6 + 2 * i + j];
            int nibble = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (nibble < 0)
                return false;
            value = value * 16 + unsigned(nibble);
        }
        salt[i] = uint8_t(value);
    }
    return true;
}

} // namespace

// Accepts an empty record, meaning no password, a salted record with lowercase digits, or a bare
// digest of 64 uppercase digits. It judges the form only and does not compare any password.
bool IsJobPasswordRecordForm(const CString& record)
{
    auto isHex = [](const CString& text, bool upper) {
        return std::all_of(text.str().begin(), text.str().end(), [upper](char c) {
            return (c >= '0' && c <= '9') || (upper ? c >= 'A' && c <= 'F' : c >= 'a' && c <= 'f');
        });
    };
    if (record.IsEmpty())
        return true;
    if (IsSaltedRecord(record))
        return isHex(record.Mid(6, 2 * kSaltBytes), false) && isHex(record.Mid(6 + 2 * kSaltBytes + 1), false);
    return record.GetLength() == 64 && isHex(record, true); // the hash generator's digest text
}

// Draws a new salt on each call, so the same password gives a different record every time. Records
// therefore cannot be compared with each other; use JobPasswordRecordAccepts.
CString MakeJobPasswordRecord(const CString& digestText)
{
    uint8_t salt[kSaltBytes];
    platform::CryptoRandomBytes(salt, sizeof salt);
    return CString(kRecordPrefix) + platform::ToHex(salt, kSaltBytes).c_str() + "$" + SaltedDigest(salt, digestText);
}

bool JobPasswordRecordAccepts(const CString& record, const CString& digestText)
{
    // Without this test an empty digest would equal an empty record in the plain comparison below.
    if (digestText.IsEmpty())
        return false;
    // An unsalted record is the digest text itself, so it is compared directly.
    if (!IsSaltedRecord(record))
        return record == digestText;
    uint8_t salt[kSaltBytes];
    return ParseSalt(record, salt) && SaltedDigest(salt, digestText) == record.Mid(6 + 2 * kSaltBytes + 1);
}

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
    // Only the salted record is kept, not the digest the operator's entry produced.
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

// A job without a record passes with no prompt. Otherwise the operator gets one attempt, and false
// means the caller must not go on with the job.
bool CTDoc::VerifyJobPassword()
{
    if (m_strJobPassword.IsEmpty())
        return true;
    CString digest = PromptForPassword("This job file is password protected.");
    if (!JobPasswordRecordAccepts(m_strJobPassword, digest)) {
        AfxMessageBox("Valid password was not provided.  Unable to proceed.", MB_OK | MB_ICONERROR);
        return false;
    }
    // The digest has just been accepted, so a bare record can be replaced here by a salted one for
    // the same password; the record alone would not show whether it was right.
    if (!IsSaltedRecord(m_strJobPassword))
        m_strJobPassword = MakeJobPasswordRecord(digest);
    return true;
}
