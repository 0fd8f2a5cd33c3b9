// CTApp: the program's settings in the settings store and its data directories.
#include "app/CTApp.h"
#include "app/UIThemes.h"

#include "document/CTDoc.h"
#include "document/files/BackupWrapper.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/net/CBrowseableDevice.h"
#include "olmarek/remote/RemoteDialogServerWrapper.h"
#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/docking/CExtPaintManager.h"
#include "platform/ui/docking/CExtPopupMenuWnd.h"
#include "platform/ui/docking/CExtCmdManager.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{

// The docking kit's version word; its saved bar state lives in a section named after the top three bytes.
constexpr DWORD kDockingKitVersion = 0x02080800;

constexpr const char* kGraphicsSection = "Graphics";
// "Use Hardware Accelerated Rendering if Available", read also before the desktop starts.
constexpr const char* kHardwareAccelerationEntry = "EnableHardwareAcceleratedRendering";

constexpr int kDefaultLengthUnit = 4; // inches
constexpr int kLengthUnitCount = 5;

// Why the program cannot keep its files in the folder; empty when it can.
CString FolderProblem(const CString& folder)
{
    errno = 0;
    if (!platform::CreateFolders(folder))
        return errno ? std::strerror(errno) : "it cannot be created";
    if (::access(folder, W_OK | X_OK) != 0)
        return std::strerror(errno);
    return "";
}

CString WithSlash(CString path)
{
    if (path.IsEmpty() || path[path.GetLength() - 1] != '/')
        path += '/';
    return path;
}

// The data folder and its sub-folders under a base folder.
struct DataFolders {
    CString data, backup, templates, persistence, scripts, reports;
};

DataFolders FoldersUnder(const CString& base)
{
    const CString data = WithSlash(base) + "Veltrane Data/";
    return {data, data + "Backup/", data + "Templates/", data + "Persistence/", data + "Scripts/", data + "Reports/"};
}

} // namespace

void CTApp::SetDataDirectories(const CString& base)
{
    const DataFolders folders = FoldersUnder(base);
    m_strDataDir = folders.data;
    m_strBackupDir = folders.backup;
    m_strTemplateDir = folders.templates;
    m_strPersistenceDir = folders.persistence;
    m_strScriptsDir = folders.scripts;
    m_strReportsDir = folders.reports;
}

bool CTApp::IsHardwareAccelerationStored() const
{
    return platform::SettingsStore(platform::SettingsStore::ApplicationFile(kRegistryKey, m_pszAppName))
               .GetProfileInt(kGraphicsSection, kHardwareAccelerationEntry, 0) != 0;
}

void CTApp::ReadSettings()
{
    if (const platform::SettingsStore* store = GetSettingsStore())
        m_strSettingsLoadProblems = store->GetLoadProblems();
    // A stored folder may be in Windows form; a blank one keeps the default.
    auto readDirectory = [this](const char* key, CString& directory) {
        CString stored = GetProfileString("Directories", key, directory);
        stored.Trim();
        if (!stored.IsEmpty())
            directory = WithSlash(platform::LocalPath(stored));
    };
    readDirectory("Data Files", m_strDataDir);
    readDirectory("Backup Files", m_strBackupDir);
    readDirectory("Template Files", m_strTemplateDir);
    readDirectory("Persistence", m_strPersistenceDir);
    readDirectory("Scripts", m_strScriptsDir);
    readDirectory("Reports", m_strReportsDir);
    m_speech.ReadRegistry();
    m_pReportOptions->ReadFromRegistry();
    m_bEntireAppModalOverride = int(GetProfileInt("GUI", "VX-GUI-EntireAppModalOverride", 0));
    m_nUITheme = int(GetProfileInt("GUI", "VX-GUI-UITheme", 100));
    m_pParallelProcessing->ReadSettings();
    m_pBackups->ReadSettings();
    m_bHardwareAcceleration = GetProfileInt(kGraphicsSection, kHardwareAccelerationEntry, 0) != 0;
    m_bShowFpsMonitor = GetProfileInt(kGraphicsSection, "ShowFPSMonitor", 0) != 0;
    m_bRemoteViewable = GetProfileInt("Networking", "Remote Viewable", 0) != 0;
    // Port 0: any free port.
    m_nSdkPort = GetProfileInt("Networking", "SDK Port", 902u, 0u, 65535u);
    m_nPortalPort = GetProfileInt("Networking", "Portal Port", 901u, 0u, 65535u);
    m_nRemoteMonitorPort = GetProfileInt("Networking", "Remote Monitor Port", 800u, 0u, 65535u);
    m_nRemoteViewPort = GetProfileInt("Networking", "Remote View Port", 802u, 0u, 65535u);
    m_nRemoteViewIdleSeconds =
        GetProfileInt("Networking", "Remote View Idle Seconds", UINT(RemoteDialogServerWrapper::kDefaultIdleTimeout.count()),
                      0u, 86400u);
    m_nBrowsePort = GetProfileInt("Networking", "Browse Port", UINT(CBrowseableDevice::kDefaultBrowsePort), 0u, 65535u);
    m_strRemoteClients = GetProfileString("Networking", "Remote Client Addresses", "");
    m_strRemoteFileClients = GetProfileString("Networking", "Remote File Command Addresses", "");
}

void CTApp::WriteSettings()
{
    platform::SettingsStore* store = GetSettingsStore();
    if (!store)
        return;
    store->BeginBatch();
    WriteProfileString("Directories", "Data Files", m_strDataDir);
    WriteProfileString("Directories", "Backup Files", m_strBackupDir);
    WriteProfileString("Directories", "Template Files", m_strTemplateDir);
    WriteProfileString("Directories", "Persistence", m_strPersistenceDir);
    WriteProfileString("Directories", "Scripts", m_strScriptsDir);
    WriteProfileString("Directories", "Reports", m_strReportsDir);
    m_speech.WriteRegistry();
    m_pReportOptions->WriteToRegistry();
    WriteProfileInt("GUI", "VX-GUI-EntireAppModalOverride", m_bEntireAppModalOverride);
    m_pParallelProcessing->WriteSettings();
    m_pBackups->WriteSettings();
    WriteProfileInt(kGraphicsSection, kHardwareAccelerationEntry, m_bHardwareAcceleration ? 1 : 0);
    WriteProfileInt(kGraphicsSection, "ShowFPSMonitor", m_bShowFpsMonitor ? 1 : 0);
    WriteProfileInt("Networking", "Remote Viewable", m_bRemoteViewable ? 1 : 0);
    WriteProfileInt("Networking", "SDK Port", int(m_nSdkPort));
    WriteProfileInt("Networking", "Portal Port", int(m_nPortalPort));
    WriteProfileInt("Networking", "Remote Monitor Port", int(m_nRemoteMonitorPort));
    WriteProfileInt("Networking", "Remote View Port", int(m_nRemoteViewPort));
    WriteProfileInt("Networking", "Remote View Idle Seconds", int(m_nRemoteViewIdleSeconds));
    WriteProfileInt("Networking", "Browse Port", int(m_nBrowsePort));
    WriteProfileString("Networking", "Remote Client Addresses", m_strRemoteClients);
    WriteProfileString("Networking", "Remote File Command Addresses", m_strRemoteFileClients);
    store->EndBatch();
}

void CTApp::ReportRefusedSettings()
{
    if (platform::SettingsStore* store = GetSettingsStore())
        if (const CString refused = store->TakeRangeNotices(); !refused.IsEmpty())
            AfxMessageBox(refused, MB_OK | MB_ICONWARNING);
}

bool CTApp::ReportSettingsFile()
{
    platform::SettingsStore* store = GetSettingsStore();
    if (!store)
        return true;
    if (const CString notice = store->TakeSetAsideNotice(); !notice.IsEmpty())
        AfxMessageBox(notice, MB_OK | MB_ICONWARNING);
    else if (!m_strSettingsLoadProblems.IsEmpty())
        AfxMessageBox("The settings file cannot be read; the settings start from their defaults.\n" +
                          m_strSettingsLoadProblems,
                      MB_OK | MB_ICONWARNING);
    ReportRefusedSettings();
    if (const CString problem = store->GetWriteProblem(); !problem.IsEmpty())
        AfxMessageBox("The settings file cannot be written; settings changed in this run are not saved.\n" + problem,
                      MB_OK | MB_ICONWARNING);
    const CString lock = store->GetHeldLock();
    if (lock.IsEmpty())
        return true;
    CString message;
    message.Format("The settings file %s cannot be written: another program holds its lock %s and did not let go. "
                   "Settings changed in this run are not saved while it holds it.",
                   store->GetFilePath(), lock);
    if (m_bHeadless)
        message += " The run ends.";
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return !m_bHeadless;
}

void CTApp::EnsureDirectories()
{
    // A folder that cannot be used falls back to its default, never to the program's folder; the
    // operator is told which and why.
    const DataFolders defaults = FoldersUnder(platform::LocalPath("C:\\"));
    CString report;
    auto ensure = [&report](CString& directory, const CString& fallback) {
        CString problem = FolderProblem(directory);
        if (problem.IsEmpty())
            return;
        CString line;
        if (directory != fallback && FolderProblem(fallback).IsEmpty()) {
            line.Format("\"%s\" cannot be used (%s); \"%s\" is used instead.\n", directory, problem, fallback);
            directory = fallback;
        } else {
            line.Format("\"%s\" cannot be used (%s).\n", directory, problem);
        }
        report += line;
    };
    ensure(m_strDataDir, defaults.data);
    ensure(m_strBackupDir, defaults.backup);
    platform::CreateFolders(m_strBackupDir + "Measurements/");
    ensure(m_strTemplateDir, defaults.templates);
    ensure(m_strPersistenceDir, defaults.persistence);
    ensure(m_strScriptsDir, defaults.scripts);
    ensure(m_strReportsDir, defaults.reports);
    m_pBackups->SetBackupDirectory(m_strBackupDir);
    if (!report.IsEmpty())
        AfxMessageBox("Some of the program's folders cannot be used:\n" + report, MB_OK | MB_ICONWARNING);
}

void CTApp::ResetProfUIState()
{
    if (platform::SettingsStore* store = GetSettingsStore()) {
        CString section;
        section.Format("ProfUIS%d%d%d", int(kDockingKitVersion >> 24), int((kDockingKitVersion >> 16) & 0xFF),
                       int((kDockingKitVersion >> 8) & 0xFF));
        store->DeleteSection(section);
    }
}

void CTApp::SetUITheme(int theme)
{
    m_nUITheme = theme;
    WriteProfileInt("GUI", "VX-GUI-UITheme", theme);
}

void CTApp::ReadNoTemplateUnits(int& length, int& temperature) const
{
    length = int(GetProfileInt("Settings", "NoDefaultTemplateLengthUnits", kDefaultLengthUnit));
    temperature = int(GetProfileInt("Settings", "NoDefaultTemplateTempUnits", 0));
}

void CTApp::WriteNoTemplateUnits(int length, int temperature)
{
    platform::SettingsStore* store = GetSettingsStore();
    if (!store)
        return;
    store->BeginBatch();
    WriteProfileInt("Settings", "NoDefaultTemplateLengthUnits", length);
    WriteProfileInt("Settings", "NoDefaultTemplateTempUnits", temperature);
    store->EndBatch();
}

bool CTApp::ApplyNoTemplateUnits()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    int length = kDefaultLengthUnit;
    int temperature = 0;
    ReadNoTemplateUnits(length, temperature);
    // An edited value outside the unit table would index past it.
    document->m_nUnits = BYTE(length >= 0 && length < kLengthUnitCount ? length : kDefaultLengthUnit);
    document->m_bTemperatureCelsius = BYTE(temperature != 0 ? 1 : 0);
    return true;
}

void CTApp::ApplyUITheme()
{
    CExtCmdManager::Get().ProfileSetup(AfxGetAppName(), nullptr);
    if (CExtPaintManager* manager = UIThemes::NewPaintManager(m_nUITheme))
        g_PaintManager.InstallPaintManager(manager);
    CExtPopupMenuWnd::g_bMenuWithShadows = true;
    CExtPopupMenuWnd::g_bMenuShowCoolTips = true;
    CExtPopupMenuWnd::g_bMenuExpanding = false;
    CExtPopupMenuWnd::g_bMenuHighlightRarely = true;
    CExtPopupMenuWnd::g_bMenuExpandAnimation = true;
    CExtPopupMenuWnd::g_bUseDesktopWorkArea = true;
    CExtPopupMenuWnd::g_DefAnimationType = 4;
}
