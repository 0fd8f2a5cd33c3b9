#pragma once
// The users store: security classes, users, the auto-login flag, and the rights in force with the
// logged-in user. The application object owns the one store and keeps it in "security.bin".
// Without that file nobody logs in and every right is granted; with it the program starts only
// after a login (or with auto-login on), and a file that cannot be read ends the start-up.
#include "app/security/SecurityType.h"
#include "app/security/UserData.h"

#include <memory>
#include <vector>

class Security
{
public:
    // Auto-login on, no classes, no users, every right granted, nobody logged in.
    Security();

    // True at once when auto-login is on; otherwise asks for a name and password until one
    // verifies (true, rights computed, the login logged) or the operator cancels (false).
    bool Login();
    // The first user whose name matches (the maker's name comparison) and whose password
    // verifies; -1 when none does.
    int FindUser(const CString& name, const CString& password) const;
    // The union of the current user's classes; indexes naming no class are skipped.
    void ComputeRights();
    // Removes the class; the users' lists lose it and their later indexes move down by one.
    void RemoveClass(int index);
    // Removes the user; false when it is the last one. The current user's index follows.
    bool RemoveUser(int index);

    bool IsGranted(SecurityRight right) const { return m_rights.IsGranted(right); }
    const SecurityType& GetRights() const { return m_rights; }

    // The store's record (version 0): the flag, then the classes and the users as object lists.
    void Serialize(CArchive& ar);
    // After reading: a user record held a plain password, so the file must be written again.
    bool NeedsRewrite() const { return m_bNeedsRewrite; }

    // The folder where "security.log" goes (ending with a separator).
    void SetLogFolder(const CString& folder) { m_strLogFolder = folder; }

    int m_bAutoLogin = 1;
    std::vector<std::unique_ptr<SecurityType>> m_classes;
    std::vector<std::unique_ptr<UserData>> m_users;
    int m_nCurrentUser = -1;

private:
    void AppendLoginToLog() const;

    SecurityType m_rights;
    CString m_strLogFolder;
    bool m_bNeedsRewrite = false;
};
