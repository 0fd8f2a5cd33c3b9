#include "app/CTApp.h"

#include "app/AboutDlg.h"
#include "app/CMainFrame.h"
#include "app/HeadlessMainWindow.h"
#include "app/HeadlessPlanRun.h"
#include "app/HeadlessView.h"
#include "app/ImageCaptureWrapper.h"
#include "app/remote/BrowseVX.h"
#include "app/remote/ListenForSniffer.h"
#include "app/remote/Portal.h"
#include "app/remote/RemoteVXDialogServerWrapper.h"
#include "app/remote/ServerLog.h"
#include "app/remote/VXSdkInterface.h"
#include "app/security/Security.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/BackupWrapper.h"
#include "document/files/JobFileVersion.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/cluster/ClusterFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/settings/SettingsStore.h"
#include "quillon/ReportWord.h"
#include "res/resource.h"
#include "surfacing/SurfContextWrapper.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

IMPLEMENT_DYNAMIC(CTApp, CWinApp)

namespace
{

// Milliseconds since an arbitrary start, wrapping at 32 bits like the system's tick count.
DWORD TickCount()
{
    using namespace std::chrono;
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Work of a run that ends when idle that waits on its plan is asked again after this pause.
constexpr UINT kIdleRunPauseMs = 200;

CString ExecutableName()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString("veltrane") : CString(path.filename().string());
}

} // namespace

// The program's menus name the framework's own commands again.
static_assert(ID_FILE_CLOSE == platform::commands::FileClose && ID_FILE_SAVE == platform::commands::FileSave &&
              ID_FILE_SAVE_AS == platform::commands::FileSaveAs &&
              ID_FILE_PRINT_SETUP == platform::commands::FilePrintSetup && ID_APP_EXIT == platform::commands::AppExit &&
              ID_FILE_MRU_FILE1 == platform::commands::FileMruFirst && ID_FILE_MRU_LAST == platform::commands::FileMruLast);

CTApp* GetTheApp()
{
    return DYNAMIC_DOWNCAST(CTApp, AfxGetApp());
}

CTApp::CTApp()
    : CWinApp("Veltrane"), m_pServerLog(std::make_unique<ServerLog>()),
      m_pMenuChainTable(std::make_unique<MenuChainTable>()), m_pPortal(std::make_unique<Portal>()),
      m_pSdkInterface(std::make_unique<VXSdkInterface>()), m_pImageCapture(std::make_unique<ImageCaptureWrapper>()),
      m_pSecurity(std::make_unique<Security>()), m_pSurfContext(std::make_unique<SurfContextWrapper>()),
      m_pParallelProcessing(std::make_unique<ParallelProcessingWrapper>()),
      m_pInstrumentList(std::make_unique<InstrumentListWrapper>()), m_pReportOptions(std::make_unique<ReportOptions>()),
      m_pBackups(std::make_unique<BackupWrapper>()),
      m_pCribSheetWarning(std::make_unique<DWarnOnce>("CRIBSHEETLEARNING")),
      m_pReportGridEditWarning(std::make_unique<DWarnOnce>("FANCYREPORTGRIDEDIT"))
{
    CTEMaterialList::SetApplicationList(&m_materials);
    m_pRemoteDialogServer = std::make_unique<RemoteVXDialogServerWrapper>(m_nRemoteViewPort);
    m_pAppViewable = std::make_unique<RemoteVXWndViewable>();
    m_pAppViewable->SetPrefixText(BKWLang.Get("Application Window"));
    m_strVersion = ProgramVersionText();
    m_strTitle.Format("%s %s  ", "Veltrane", m_strVersion);
    SetDataDirectories(platform::LocalPath("C:\\"));
    MapCommand(ID_FILE_NEW, &CTApp::OnFileNew);
    MapCommand(ID_FILE_OPEN, &CTApp::OnFileOpen);
    MapCommand(ID_FILE_OPEN_TEMPLATE, &CTApp::OnOpenTemplate);
    MapCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup);
    MapCommand(ID_APP_ABOUT, &CTApp::OnAppAbout);
    MapCommand(ID_REPORT_WORD_INITIALIZE, [this] { GetWordReport(true, true); });
    MapCommand(ID_REPORT_WORD_ADD_USER_NOTE, &CTApp::OnAddUserNote);
    MapCommand(ID_REPORT_WORD_SAVE_CLOSE, [this] { CloseWordReport(); });
    MapCommand(ID_SPEECH_ENGINE, &CTApp::OnSpeechEngine);
    MapUpdate(ID_SPEECH_ENGINE, &CTApp::OnUpdateSpeechEngine);
    MapCommand(ID_VIEW_MP_WATCHER, &CTApp::ShowStepDebugger);
    MapCommand(ID_INSTRUMENT_VX_NETWORK, &CTApp::OnBrowseNetwork);
}

void CTApp::OnAppAbout()
{
    AboutDlg about;
    DlgFontCode::PreModalWithFont(&about, AboutDlg::IDD);
    about.DoModal();
}

// The owned services are deleted by ExitInstance; these stay for a start-up that never got there.
IwContext& CTApp::GetSurfContext() const
{
    return m_pSurfContext->GetContext();
}

CTApp::~CTApp()
{
    headless_view::Close();
    if (m_pHeadlessWindow && m_pMainWnd == m_pHeadlessWindow.get())
        m_pMainWnd = nullptr;
    if (&CTEMaterialList::GetApplicationList() == &m_materials)
        CTEMaterialList::SetApplicationList(nullptr);
}

BOOL CTApp::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEWHEEL && g_pImageCapture && g_pImageCapture->TakesWheelMessages()) {
        g_pImageCapture->OnWheelMessage();
        return TRUE;
    }
    return CWinApp::PreTranslateMessage(msg);
}

LONG CTApp::NextIdleWorkCount(LONG count) const
{
    const LONG deferred = (count / m_nDeferredUpdatePeriod + 1) * m_nDeferredUpdatePeriod;
    const LONG backup = (count / m_nBackupCheckPeriod + 1) * m_nBackupCheckPeriod;
    return std::min(deferred, backup);
}

BOOL CTApp::OnIdle(LONG count)
{
    // A run that ends when idle has no one to answer between the counts at which work is due: each
    // idle call takes it to the next of them, the work and its order unchanged.
    if (m_bExitWhenIdle)
        count = m_idleWorkCount = count == 0 ? 0 : NextIdleWorkCount(m_idleWorkCount);
    BOOL more = CWinApp::OnIdle(count);
    if (count < m_nDeferredUpdatePeriod) {
        more = TRUE;
    } else if (count % m_nDeferredUpdatePeriod == 0) {
        if (CTDoc* document = GetCurrentDoc())
            document->ProcessDeferredUpdates();
    }
    if (count < m_nBackupCheckPeriod) {
        more = TRUE;
    } else if (count % m_nBackupCheckPeriod == 0) {
        if (m_pBackups)
            m_pBackups->CheckAutomaticBackups();
        if (m_bExitWhenIdle && !m_idleRunPause)
            platform::EventLoop::Get().PostTask([this] { EndIdleRun(); }); // after whatever the idle work posted
    }
    return more;
}

void CTApp::EndIdleRun()
{
    int exitCode = 0;
    if (m_idleRunWork) {
        IdleRunWork work = std::move(m_idleRunWork); // once, even when the work waits in the loop
        m_idleRunWork = nullptr;
        exitCode = work(GetCurrentDoc());
        if (exitCode == kIdleRunNotDone) {
            // Asked again at once, it would keep the loop turning for as long as the work waits.
            m_idleRunWork = std::move(work);
            m_idleRunPause = platform::EventLoop::Get().SetTimer(nullptr, 0, kIdleRunPauseMs, [] {
                if (CTApp* app = GetTheApp())
                    app->EndIdleRunPause();
            });
            return;
        }
    }
    std::cout << GetRunSummary();
    AfxPostQuitMessage(exitCode);
}

void CTApp::EndIdleRunPause()
{
    if (m_idleRunPause)
        platform::EventLoop::Get().KillTimer(nullptr, m_idleRunPause);
    m_idleRunPause = 0;
}

CString CTApp::GetRunSummary() const
{
    CString summary;
    summary.Format("%s (start %d): the job is loaded and the idle work is done.\n", m_strVersion, m_nExecutions);
    if (const CTDoc* job = GetCurrentDoc()) {
        const CollectionArray& database = job->GetDatabase();
        CString line;
        line.Format("  Job: %s%s%s\n  Collections: %d, objects: %d, instruments: %u\n", job->GetTitle(),
                    job->GetPathName().IsEmpty() ? "" : " from ", job->GetPathName(), int(database.GetSize()),
                    database.CountBlobs(), database.CountInstruments());
        summary += line;
    } else {
        summary += "  No job is open.\n";
    }
    if (const platform::SettingsStore* store = GetSettingsStore())
        summary += "  Settings: " + store->GetFilePath() + "\n";
    summary += "  Data folder: " + m_strDataDir + "\n";
    return summary;
}

int CTApp::ExitInstance()
{
    try {
        EndIdleRunPause();
        headless_plan::EndTimeWatch();
        headless_view::Close();
        CloseAllDocuments(FALSE); // the job's end removes its old backups
        ReleaseMembers();
        return CWinApp::ExitInstance();
    } catch (...) {
        AfxMessageBox("System resource limitation encountered. (err:991)");
        return 0;
    }
}

void CTApp::ReleaseMembers()
{
    if (BKWLang.HasMissingStrings() && !BKWLang.SaveMissingStrings(m_strPersistenceDir + "MissingStrings.txt"))
        std::cerr << "Veltrane: the missing texts cannot be written to " << m_strPersistenceDir << ".\n";
    CBrowseableDevice::SetPeerFilter({}); // it names the peers the servers allowed
    m_pReportGridEditWarning.reset();
    m_pCribSheetWarning.reset();
    m_pMenuChainTable.reset();
    m_pPortal.reset();
    m_pSdkInterface.reset();
    m_pImageCapture.reset();
    m_pSecurity.reset();
    m_pRemoteMonitor.reset();
    m_pReportOptions.reset();
    m_pAppViewable.reset();
    m_pRemoteDialogServer.reset();
    m_pParallelProcessing.reset();
    m_pBackups.reset();
    m_pInstrumentList.reset();
    m_pWordReport.reset();
    m_pNetworkAnnouncement.reset();
    RecordRun();
    m_pClusterFile.reset();
    m_pSurfContext.reset();
    // No run finishes a plan still current now; its borrowed running plan goes with it.
    m_pSdkMP = nullptr;
    delete std::exchange(m_pCurrentMP, nullptr);
}

void CTApp::DeleteIdleCurrentPlan()
{
    if (!m_pCurrentMP || m_pCurrentMP->GetRunPanel())
        return;
    delete std::exchange(m_pCurrentMP, nullptr);
    SetSdkMP(nullptr);
}

namespace
{

// The entries of the setting that name no machine are said at start-up; the servers ignore them.
void ReportRefusedPeers(const RemotePeers& peers, const char* setting)
{
    const CStringArray& refused = peers.GetRefused();
    if (refused.IsEmpty())
        return;
    CString line = CString("\"") + setting + "\" of [Networking] ignores what is no IPv4 address of a machine:";
    for (INT_PTR i = 0; i < refused.GetSize(); ++i)
        line += CString(i ? ", \"" : " \"") + refused[i] + "\"";
    std::cerr << "Veltrane: " << line << ".\n";
    LogRemoteRefusal("Settings", line + ".");
}

} // namespace

// Failures are told by the servers themselves and do not stop start-up.
void CTApp::StartServers()
{
    const RemotePeers clients(m_strRemoteClients);
    const RemotePeers fileClients(m_strRemoteFileClients);
    ReportRefusedPeers(clients, "Remote Client Addresses");
    ReportRefusedPeers(fileClients, "Remote File Command Addresses");
    m_pPortal->SetPeers(clients, fileClients);
    if (!m_pPortal->Start(m_nPortalPort, GetServerAddress()))
        std::cerr << "Veltrane: the portal cannot listen on port " << m_nPortalPort << ".\n";
    m_pSdkInterface->SetPeers(clients, fileClients);
    m_pSdkInterface->StartListening(m_nSdkPort, GetServerAddress());
    CBrowseableDevice::SetBrowsePort(m_nBrowsePort);
    CBrowseableDevice::SetOpenToOtherMachines(GetServerAddress() == nullptr);
    CBrowseableDevice::SetPeerFilter([clients](const CString& address) {
        if (clients.IsAllowed(address))
            return true;
        LogRemoteRefusal("Network browse", "no answer to " + address + ", which is not an allowed address.");
        return false;
    });
}

void CTApp::RecordRun()
{
    if (m_nExecutions == 0)
        return; // start-up ended before the run was counted: no start time to measure from
    const CString stored = GetProfileString("Log", "Hour Meter", "0.0");
    char* end = nullptr;
    double hours = std::strtod(stored, &end);
    if (end == stored.GetString() || !std::isfinite(hours))
        hours = 0; // unreadable, or an edited "inf" or "nan"
    const DWORD elapsedMs = TickCount() - m_dwStartTick;
    hours += double(elapsedMs) / 1000 / 60 / 60;
    CString text;
    text.Format("%f", hours);
    WriteProfileString("Log", "Hour Meter", text);
}

void CTApp::CountExecution()
{
    m_dwStartTick = TickCount();
    m_nExecutions = int(GetProfileInt("Log", "Executions", 0)) + 1;
    platform::SettingsStore* settings = GetSettingsStore();
    if (settings)
        settings->BeginBatch(); // one write of the file for both
    WriteProfileInt("Log", "Executions", m_nExecutions);
    WriteProfileString("Log", "EXE Path", m_strProgramDir + ExecutableName());
    if (settings)
        settings->EndBatch();
}

void CTApp::RestoreInstrumentBar()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->RestoreInstrumentBarAfterModal();
}
