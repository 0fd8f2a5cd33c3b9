// The users store of the application: its file "security.bin" in the backup folder, the login at
// start-up and the right test every subsystem reaches through ProgramRights.
#include "app/CTApp.h"
#include "app/security/Security.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBoxTypes.h"

#include <string>

namespace
{
// A users file holds a few hundred bytes per user; anything far larger is not one.
constexpr std::size_t kMaxUsersFileBytes = 4u << 20;
} // namespace

CString CTApp::GetSecurityFilePath() const
{
    return m_strBackupDir + "security.bin";
}

bool CTApp::ReadSecurityFile()
{
    const CString path = GetSecurityFilePath();
    if (!platform::PathExists(path))
        return false;
    std::string bytes;
    CString error;
    if (!platform::ReadFileBytes(path, bytes, kMaxUsersFileBytes, &error))
        throw CArchiveException(CArchiveException::genericException, error, path);
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), UINT(bytes.size()));
    auto loaded = std::make_unique<Security>();
    {
        CArchive ar(&file, CArchive::load);
        ar.SetFileName(path);
        loaded->Serialize(ar);
    }
    loaded->SetLogFolder(m_strBackupDir);
    m_pSecurity = std::move(loaded);
    if (m_pSecurity->NeedsRewrite())
        WriteSecurityFile();
    return true;
}

bool CTApp::WriteSecurityFile()
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m_pSecurity->Serialize(ar);
        ar.Close();
    }
    const std::vector<BYTE>& bytes = file.Data();
    platform::CreateFolders(m_strBackupDir);
    return platform::WriteFileAtomically(GetSecurityFilePath(),
                                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                         nullptr, platform::FileAccess::ownerOnly);
}

bool CTApp::StartSecurity()
{
    m_pSecurity->SetLogFolder(m_strBackupDir);
    try {
        if (!ReadSecurityFile())
            return true;
    } catch (const CException& failure) {
        CString message;
        message.Format("The users file %s cannot be read: %s", GetSecurityFilePath().GetString(),
                       failure.GetErrorMessage().GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return false;
    }
    return m_pSecurity->Login();
}

bool CTApp::IsGranted(SecurityRight right) const
{
    return !m_pSecurity || m_pSecurity->IsGranted(right); // after exit no store holds users
}

void CTApp::ShowAccessDenied() const
{
    AfxMessageBox("I'm sorry.  You do not have a sufficient security clearance for that operation.\n"
                  "Contact your system administrator.",
                  MB_OK);
}
