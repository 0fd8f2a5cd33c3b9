#include "app/security/Security.h"

#include "app/security/DLogin.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CTime.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>

Security::Security()
{
    m_rights.SetAll(1);
}

bool Security::Login()
{
    if (m_bAutoLogin)
        return true;
    for (;;) {
        DLogin dialog;
        DlgFontCode::PreModalWithFont(&dialog, DLogin::IDD);
        if (dialog.DoModal() != IDOK)
            return false;
        m_nCurrentUser = FindUser(dialog.m_strUser, dialog.m_strPassword);
        if (m_nCurrentUser >= 0)
            break;
        AfxMessageBox(BKWLang.Get("Invalid Login.  Please try again or contact the system administrator..."), MB_OK);
    }
    ComputeRights();
    AppendLoginToLog();
    return true;
}

int Security::FindUser(const CString& name, const CString& password) const
{
    for (size_t i = 0; i < m_users.size(); ++i)
        if (StringHelper::NameCompare(m_users[i]->m_strName, name) && m_users[i]->VerifyPassword(password))
            return int(i);
    return -1;
}

void Security::ComputeRights()
{
    m_rights.SetAll(0);
    if (m_nCurrentUser < 0 || size_t(m_nCurrentUser) >= m_users.size())
        return;
    for (WORD index : m_users[size_t(m_nCurrentUser)]->m_classes)
        if (index < m_classes.size())
            m_rights.Merge(*m_classes[index]);
}

void Security::RemoveClass(int index)
{
    if (index < 0 || size_t(index) >= m_classes.size())
        return;
    m_classes.erase(m_classes.begin() + index);
    for (auto& user : m_users) {
        std::vector<WORD> kept;
        for (WORD entry : user->m_classes)
            if (entry != index)
                kept.push_back(entry > index ? WORD(entry - 1) : entry);
        user->m_classes = std::move(kept);
    }
}

bool Security::RemoveUser(int index)
{
    if (index < 0 || size_t(index) >= m_users.size() || m_users.size() < 2)
        return false;
    m_users.erase(m_users.begin() + index);
    if (index == m_nCurrentUser)
        m_nCurrentUser = -1;
    else if (index < m_nCurrentUser)
        --m_nCurrentUser;
    return true;
}

void Security::Serialize(CArchive& ar)
{
    constexpr BYTE kVersion = 0;
    if (ar.IsStoring()) {
        ar << kVersion << LONG(m_bAutoLogin);
        ar.WriteCount(DWORD(m_classes.size()));
        for (const auto& type : m_classes)
            ar.WriteObject(type.get());
        ar.WriteCount(DWORD(m_users.size()));
        for (const auto& user : m_users)
            ar.WriteObject(user.get());
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kVersion)
        ar.ThrowError(CArchiveException::badSchema, "users file of an unknown version");
    LONG autoLogin = 0;
    ar >> autoLogin;
    m_bAutoLogin = autoLogin;
    // Each object takes at least its reference tag.
    const DWORD classCount = ar.ReadCount(2);
    m_classes.clear();
    for (DWORD i = 0; i < classCount; ++i) {
        m_classes.push_back(ReadOwned<SecurityType>(ar));
    }
    const DWORD userCount = ar.ReadCount(2);
    m_users.clear();
    m_bNeedsRewrite = false;
    for (DWORD i = 0; i < userCount; ++i) {
        m_users.push_back(ReadOwned<UserData>(ar));
        m_bNeedsRewrite = m_bNeedsRewrite || m_users.back()->WasReadFromPlainPassword();
    }
}

void Security::AppendLoginToLog() const
{
    if (m_strLogFolder.IsEmpty() || m_nCurrentUser < 0)
        return;
    std::FILE* log = std::fopen(m_strLogFolder + "security.log", "a");
    if (!log)
        return;
    const CString when = CTime::GetCurrentTime().Format("(%c)");
    std::fprintf(log, "%s  %s %s\n", when.GetString(), BKWLang.Get("Login User:").GetString(),
                 m_users[size_t(m_nCurrentUser)]->m_strName.GetString());
    std::fclose(log);
}
