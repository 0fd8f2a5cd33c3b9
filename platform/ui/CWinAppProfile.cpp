// CWinApp: the settings store that stands in for the registry, the command line and the documents.
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"

namespace
{
constexpr UINT kFileNewCommand = 57600; // the framework's "New" command, which an application may handle
}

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

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_docTemplates.push_back(std::shared_ptr<CSingleDocTemplate>(docTemplate));
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    return m_docTemplates.empty() ? nullptr : m_docTemplates.front()->OpenDocumentFile(path);
}

void CWinApp::OnFileNew()
{
    if (!m_docTemplates.empty())
        m_docTemplates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(kFileNewCommand, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return !m_docTemplates.empty() && m_docTemplates.front()->GetDocument();
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) ? TRUE : FALSE;
    default:
        AfxMessageBox("Printing, DDE and file-type registration from the command line are not supported on this "
                      "system.");
        return FALSE;
    }
}

void CWinApp::CloseAllDocuments(BOOL)
{
    for (const auto& docTemplate : m_docTemplates)
        docTemplate->CloseAllDocuments();
}
