// CWinApp: the settings store that stands in for the registry, and the command-line parsing.
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CWinApp.h"

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_strRegistryKey = key ? key : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_pszAppName;
    m_settings = std::make_shared<platform::SettingsStore>(
        platform::SettingsStore::ApplicationFile(m_pszRegistryKey, m_pszProfileName));
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
    return m_settings ? m_settings->GetProfileInt(section, entry, defaultValue) : UINT(defaultValue);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const
{
    if (!m_settings)
        return CString(defaultValue);
    return m_settings->GetProfileString(section, entry, defaultValue ? defaultValue : "");
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    return m_settings && m_settings->WriteProfileInt(section, entry, value) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return m_settings && m_settings->WriteProfileString(section, entry, value) ? TRUE : FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    platform::ParseCommandLineArguments(platform::GetCommandLineArguments(), info);
}
