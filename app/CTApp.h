#pragma once
// The application object: start-up in its fixed order, the idle work that drives the document's
// deferred updates and the backup check, the guard around the message loop, and shutdown. It owns
// the program-wide services that outlive any job, the program's settings and its directories.
#include "app/AppCursors.h"
#include "app/MenuChainTable.h"
#include "app/ParallelProcessingWrapper.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/TTS_Client.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/PlanEnd.h"
#include "platform/core/Maps.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CWinApp.h"
#include "reports/ReportOptions.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BackupWrapper;
class BrowseVX;
class CSingleDocTemplate;
class ClusterFile;
class CCmdUI;
class CStringArray;
class CTDoc;
class DWarnOnce;
class CTime;
class DMPStepDebugger;
class HeadlessMainWindow;
class IwContext;
class ImageCaptureWrapper;
class InstrumentListWrapper;
class ListenForSniffer;
class RemoteVXDialogServerWrapper;
class RemoteVXWndViewable;
class MPWrapper;
class Portal;
class ReportWord;
class Security;
class SurfContextWrapper;
class ServerLog;
class VXCommandLine;
class VXSdkInterface;

class CTApp : public CWinApp, public ProgramServices, public ProgramRights
{
    DECLARE_DYNAMIC(CTApp)
public:
    CTApp();
    ~CTApp() override;

    BOOL InitInstance() override;
    // The message loop inside the guard: an exception that escapes it offers to save the job.
    int Run() override;
    BOOL OnIdle(LONG count) override;
    int ExitInstance() override;
    // Takes mouse-wheel messages while the AVI recorder records a frame for each.
    BOOL PreTranslateMessage(MSG* msg) override;

    // The program runs without windows; the operator is the console host.
    void SetHeadless(bool headless) { m_bHeadless = headless; }
    bool IsHeadless() const { return m_bHeadless; }
    // Ends the program at the end of its first complete idle period: the headless run is done
    // once the command line's work is done and the idle work has run.
    void SetExitWhenIdle(bool exit) { m_bExitWhenIdle = exit; }

    // ---- Command line and developer options (CTAppCommandLine.cpp) ----
    bool HasDevOption(const char* key) const;
    // Each returns whether the key was given; absent or empty values read as "" or 0.
    bool GetDevOption(const char* key, CString& text) const override;
    bool GetDevOptionInt(const char* key, int& n) const;
    bool GetDevOptionDouble(const char* key, double& x) const;
    const CMapStringToString& GetDevOptions() const { return m_devOptions; }
    // "DEV FLAGS: " and the options as "KEY=value" or "KEY", joined by ", ".
    CString FormatDevOptionsStatus() const;
    // The first pass over the command line: only the developer options are collected.
    void ReadDevOptions();
    // ---- Start-up splash (CTAppStartup.cpp) ----
    // The splash of the start-up: shown with the product picture and faded in.
    void ShowSplash();
    // The developer options in force on the splash's status line, when there are any.
    void ShowDevOptionsOnSplash();
    // Keeps the splash while it is open; the 3-D view fades it out after its first update.
    ModelessDialogTracker& GetSplashTracker() { return m_splashTracker; }
    // Keeps a second start-up window shown in place of the splash; the view fades it out the same way.
    ModelessDialogTracker& GetSecondSplashTracker() { return m_secondSplashTracker; }
    bool IsClusterMode() const { return m_bClusterMode != 0; }
    ClusterFile* GetClusterFile() const override { return m_pClusterFile.get(); }
    bool IsClusterSessionPending() const override { return m_bClusterSessionPending != 0; }
    void EndClusterSessionPending() override { m_bClusterSessionPending = 0; }
    bool GetAskWyxFile() const { return m_bAskWyxFile != 0; }

    // ---- Settings and directories (CTAppSettings.cpp) ----
    // Data directory = base + "Veltrane Data/", and its five sub-folders below it.
    void SetDataDirectories(const CString& base);
    void ReadSettings();
    void WriteSettings();
    void EnsureDirectories();
    // Tells the operator about a damaged settings file that was set aside, a settings file that could
    // not be read or written, and a settings lock another program holds; false when the run must end
    // for that lock (headless runs); also the refused values of ReportRefusedSettings.
    bool ReportSettingsFile();
    // Names each setting whose stored value was refused as out of its range (its default is used).
    void ReportRefusedSettings();
    void ResetProfUIState();
    void SetUITheme(int theme);
    int GetUITheme() const { return m_nUITheme; }
    void ReadNoTemplateUnits(int& length, int& temperature) const;
    void WriteNoTemplateUnits(int length, int temperature);
    // Gives the current job the no-template units; false without a current job.
    bool ApplyNoTemplateUnits();

    // ---- Opening jobs and templates (CTAppOpen.cpp) ----
    // Every open goes through here. A file this program may not write (read-only, or open in
    // another copy of the program) is opened under a new time-stamped name in the data directory,
    // so the file that was opened is never overwritten; a writable one gets its restore point.
    CDocument* OpenDocumentFile(LPCTSTR path) override;
    // The shell's open requests for job files, handled as the framework handles them.
    BOOL OnDDECommand(LPTSTR command) override;
    // A desktop start that only names a job hands it to the copy that runs already: its exit code
    // then (0 when that copy took it, also to open once it can, said on the error output); nothing
    // when no copy runs and this start goes on.
    std::optional<int> HandOpenToRunningCopy();
    // "New": a job from the default template when there is one, else an empty job in the
    // no-template units; the empty job of start-up skips the template.
    void OnFileNew();
    // "Open...": refused while a cluster file is loaded.
    void OnFileOpen();
    // The About box, modal.
    void OnAppAbout();
    // "Open Template File...": a job file chosen in the templates directory.
    void OnOpenTemplate();
    // The path a job that cannot be written here is renamed to: "vx job yyyy.mm.dd hh.mm.dov" in
    // the data directory, with " 2", " 3" ... added when that file exists already.
    CString MakeRenamedJobPath(CTime time) const;

    // ---- Crash guard (CTAppCrashGuard.cpp) ----
    // Asks whether to save the job before the program ends after a fault (code 64: an exception
    // escaped the message loop; 128: a crash) and saves it where the operator says (the job's own
    // file offered), or in a headless run to a recovery file in the backup directory; then the main
    // window's place is kept as at a clean exit.
    void OfferSaveBeforeExit(int code);
    // Where the recovery file of the current job goes.
    CString MakeRecoveryPath() const;

    // The main window; null before the main frame exists and in a run without windows.
    CWnd* GetMainWindow() const { return m_pMainWnd; }

    // A few lines on the run for the console: version, job, its contents, settings and data folders.
    CString GetRunSummary() const;

    const CString& GetProgramDir() const override { return m_strProgramDir; }
    const CString& GetDataDir() const { return m_strDataDir; }
    const CString& GetBackupDir() const override { return m_strBackupDir; }
    const CString& GetTemplateDir() const { return m_strTemplateDir; }
    const CString& GetPersistenceDir() const override { return m_strPersistenceDir; }
    const CString& GetScriptsDir() const { return m_strScriptsDir; }
    const CString& GetReportsDir() const { return m_strReportsDir; }
    const CString& GetTempFile() const { return m_strTempFile; }
    const CString& GetVersion() const { return m_strVersion; }
    // Half the system icon size, from the program's small-icon bitmap.
    CImageList& GetSmallIcons() override { return m_smallIcons; }
    // The current plan (the plan window's, or the one run last) and the plan running now.
    MPWrapper* GetCurrentMP() const { return m_pCurrentMP; }
    void SetCurrentMP(MPWrapper* plan) { m_pCurrentMP = plan; }
    void DeleteIdleCurrentPlan() override;
    // The plan running now (a run, or the SDK server's step); clearing it ends the step debugger's
    // highlight.
    void SetSdkMP(MPWrapper* plan);
    // The remote servers; null only after exit.
    VXSdkInterface* GetSdkInterface() const { return m_pSdkInterface.get(); }
    Portal* GetPortal() const { return m_pPortal.get(); }
    // The voice that speaks prompts and results.
    TTS_Client& GetSpeech() const override { return m_speech; }
    MPWrapper* GetActiveMP() const { return m_pSdkMP ? m_pSdkMP : m_pCurrentMP; }
    // Noted by a top-level plan when its run ends.
    void SetLastPlanEnd(PlanEnd end) { m_lastPlanEnd = end; }
    PlanEnd GetLastPlanEnd() const { return m_lastPlanEnd; }
    const CString& GetTitle() const { return m_strTitle; }
    int GetExecutions() const { return m_nExecutions; }
    BYTE GetDisplayPrecision() const override { return m_nDisplayPrecision; }
    // The OpenGL driver's texts, filled by the 3-D view when it makes its context.
    void SetGLTexts(const CString& vendor, const CString& version, const CString& renderer)
    {
        m_strGLVendor = vendor;
        m_strGLVersion = version;
        m_strGLRenderer = renderer;
    }
    const CString& GetGLVendor() const { return m_strGLVendor; }
    const CString& GetGLVersion() const { return m_strGLVersion; }
    const CString& GetGLRenderer() const { return m_strGLRenderer; }
    void SetDisplayPrecision(BYTE decimals) override { m_nDisplayPrecision = decimals; }
    bool IsParallelProcessingEnabled() const override { return m_pParallelProcessing->IsEnabled(); }
    BYTE GetTransformCoordinates() const override { return m_nTransformCoordinates; }
    void SetTransformCoordinates(BYTE representation) override { m_nTransformCoordinates = representation; }
    BYTE GetTransformRotation() const override { return m_nTransformRotation; }
    void SetTransformRotation(BYTE representation) override { m_nTransformRotation = representation; }
    int GetUILayoutVersion() const { return m_nUILayoutVersion; }
    // True only for the first call of the run: the main window's first activation.
    bool TakeFirstFrameActivation() { return !std::exchange(m_bFrameActivated, true); }
    bool GetEntireAppModalOverride() const { return m_bEntireAppModalOverride != 0; }
    void SetEntireAppModalOverride(bool on) { m_bEntireAppModalOverride = on ? 1 : 0; }
    // Modal states while a plan is current: the main window stays usable when the override is on,
    // and floats its instrument bar that holds a docked window.
    bool IsModalOverrideActive() const { return m_pCurrentMP && m_bEntireAppModalOverride; }
    bool IsPlanOrModalHold() const { return m_pCurrentMP != nullptr; }
    // The step debugger ("MP Watcher"): opened, or brought forward when it is open, with the running
    // plan's current step; while open it shows each step the engine runs or finishes.
    void ShowStepDebugger();
    void UpdateStepDebugger(MPWrapper& plan, const int* step);
    void RefreshMPWindow();
    DMPStepDebugger* GetStepDebugger() const;
    // After a plan: the instrument bar that a modal state floated goes back to its side.
    void RestoreInstrumentBar();
    // Installs the paint manager of the stored theme (100 to 103); another number installs none.
    void ApplyUITheme();
    bool GetHardwareAcceleration() const { return m_bHardwareAcceleration; }
    // The stored option, read before the settings are: the desktop's GL stack is chosen by it before
    // the program starts.
    bool IsHardwareAccelerationStored() const;
    bool GetShowFpsMonitor() const { return m_bShowFpsMonitor; }
    // The maker of the desktop's main frame, installed by the host before start-up; a run without
    // windows makes its hidden main window instead.
    void SetMainFrameMaker(CSingleDocTemplate::FrameMaker maker) { m_mainFrameMaker = std::move(maker); }
    // Taken by the view when it makes its rendering context, at the next start.
    void SetHardwareAcceleration(bool on) { m_bHardwareAcceleration = on; }
    void SetShowFpsMonitor(bool on) { m_bShowFpsMonitor = on; }
    bool GetRemoteViewable() const { return m_bRemoteViewable; }
    ParallelProcessingWrapper& GetParallelProcessing() { return *m_pParallelProcessing; }
    const ParallelProcessingWrapper& GetParallelProcessing() const { return *m_pParallelProcessing; }
    // "Idle counts before update": the idle periods between the document's deferred refreshes.
    int GetDeferredUpdatePeriod() const { return m_nDeferredUpdatePeriod; }
    // At least 1: the idle step counts in whole periods.
    void SetDeferredUpdatePeriod(int count) { m_nDeferredUpdatePeriod = count < 1 ? 1 : count; }
    // The remote servers' ports (0: any free port).
    UINT GetSdkPort() const { return m_nSdkPort; }
    UINT GetPortalPort() const { return m_nPortalPort; }
    BackupWrapper& GetBackups() const override { return *m_pBackups; }
    // Command names for the log and the recent commands; the main frame fills it.
    // Null after exit.
    MenuChainTable* GetMenuChainTable() { return m_pMenuChainTable.get(); }
    InstrumentListWrapper& GetInstrumentList() const override { return *m_pInstrumentList; }
    ReportOptions& GetReportOptions() const override { return *m_pReportOptions; }
    DWarnOnce& GetCribSheetWarning() const override { return *m_pCribSheetWarning; }
    DWarnOnce& GetReportGridEditWarning() const override { return *m_pReportGridEditWarning; }
    // The geometry kernel's context, which every kernel object of the program is made in.
    IwContext& GetSurfContext() const;

    // ---- Users and rights (CTAppSecurity.cpp) ----
    // The one users store; edited in place by the "Security" page.
    Security& GetSecurity() const { return *m_pSecurity; }
    // "security.bin" in the backup folder.
    CString GetSecurityFilePath() const;
    // False, with the store untouched, when there is no users file. A file that cannot be read or
    // is damaged throws CArchiveException and leaves the store as it was.
    bool ReadSecurityFile();
    // False when the file cannot be written; the store in memory is kept.
    bool WriteSecurityFile();
    bool IsGranted(SecurityRight right) const override;
    void ShowAccessDenied() const override;
    // ---- end of users and rights ----

    // ---- The Word job report (CTAppWordReport.cpp) ----
    // The open report. When none is open and asking is allowed, the operator chooses its file and a
    // new report is opened there (with the header when asked for); null when none is open after that.
    ReportWord* GetWordReport(bool ask, bool writeHeader, const CString& templatePath = CString());
    // A new report on the path, from the template when one is given; it replaces the open report.
    // False, with no report open, when the file cannot be made (GetWordReportError says why).
    bool OpenWordReport(const CString& path, bool writeHeader, const CString& templatePath = CString());
    const CString& GetWordReportError() const { return m_strWordReportError; }
    // Saves and closes the open report, if any; false when it cannot be saved, which is told, or
    // given as the reason when asked for.
    bool CloseWordReport(CString* reason = nullptr);
    // "Add user note": lines from "Edit Text" go into the report, asked for when none is open.
    void OnAddUserNote();
    // ---- end of the Word job report ----

    // ---- The voice (CTAppSpeech.cpp) ----
    // "Speech Engine": the speech properties; on OK the voice is set, announced and stored.
    void OnSpeechEngine();
    // Checked while the voice is on.
    void OnUpdateSpeechEngine(CCmdUI* ui);
    // ---- end of the voice ----

    // ---- The network: browsing and remote viewing (CTAppNetwork.cpp) ----
    // "Browse VX Network": the network browser, modal.
    void OnBrowseNetwork();
    // Switches remote viewing: on, the remote-monitor server listens and the job announces itself on
    // the network; off, both end. The new state.
    bool SetRemoteViewable(bool on);
    // The remote-monitor server while remote viewing is on, else null.
    ListenForSniffer* GetRemoteMonitor() const { return m_pRemoteMonitor.get(); }
    // The job's announcement on the network, there while the remote-monitor server runs.
    const BrowseVX* GetNetworkAnnouncement() const { return m_pNetworkAnnouncement.get(); }
    // The remote-monitor server's port (0: any free port) and the network browse port.
    UINT GetRemoteMonitorPort() const { return m_nRemoteMonitorPort; }
    UINT GetBrowsePort() const { return m_nBrowsePort; }
    // "Remote Monitor Options" (program-wide manual entry kept between openings).
    bool ChooseRemoteMonitorSource(CString& computer, CString& jobName, UINT& port) override;
    // The remote-view server: viewables register with it for the application's lifetime; it listens
    // on "Remote View Port" while remote viewing is on.
    RemoteDialogServerWrapper& GetRemoteViewServer() const override;
    // The main window as remote viewers see it.
    RemoteVXWndViewable& GetAppViewable() const { return *m_pAppViewable; }
    UINT GetRemoteViewPort() const { return m_nRemoteViewPort; }
    // The local address every server listens on: loopback, until "Remote Client Addresses" names
    // other machines, then every address (null).
    LPCTSTR GetServerAddress() const override;
    // Refused connections and commands of every server (not the job's).
    ServerLog& GetServerLog() const { return *m_pServerLog; }
    // ---- end of the network ----

    // ---- Cursors (CTAppCursors.cpp) ----
    // The cursor table start-up loads; null before it.
    HCURSOR GetCursor(AppCursor which) const { return m_hCursors[int(which)]; }
    // ---- end of cursors ----

    // ---- Interface programs run by themselves (CTAppInterfacePrograms.cpp) ----
    // Appends the display names of the interface programs, translated, in code order (0 to 21).
    void GetInterfaceProgramNames(CStringArray& names) const;
    // Starts the interface program of the code without arguments; false after telling the operator.
    bool RunInterfaceProgram(int code);
    // ---- end of interface programs ----

    // ---- Work of a headless run (set by the program's entry point) ----
    // Runs once at the end of a run that exits when idle, after the idle work and before the summary,
    // with the current job (null when none is open); its result is the program's exit code, or
    // kIdleRunNotDone to be asked again after the next idle period.
    using IdleRunWork = std::function<int(CTDoc* job)>;
    static constexpr int kIdleRunNotDone = -1;
    void SetIdleRunWork(IdleRunWork work) { m_idleRunWork = std::move(work); }
    // ---- end of work of a headless run ----

private:
    // The settings' company key.
    static constexpr const char* kRegistryKey = "Brackwater";
    // Start-up steps after the guard is up (CTAppStartup.cpp).
    BOOL StartUp();
    void MakeTempFile();
    // The start's number, from the settings; it is written with the run's hours at a clean exit.
    void CountExecution();
    void LoadMaterials();
    void LoadLanguageFile();
    void CreateSmallIcons();
    // The second pass's file: "ask_wyx_file" and cluster files; then the template of a new job.
    bool ResolveStartupFile(VXCommandLine& commandLine);
    // Loads the cluster file named to open; its job becomes the file to open.
    void OpenClusterFile(VXCommandLine& commandLine);
    void RunCommandLineWork(const VXCommandLine& commandLine);
    // The end of a headless run: the summary, then quit. Work that is not done yet is asked again only
    // after a pause, in which the loop sleeps.
    void EndIdleRun();
    void EndIdleRunPause();
    // The first idle count after `count` at which deferred updates or the backup check are due.
    LONG NextIdleWorkCount(LONG count) const;
    // Deletes the owned services and records the run.
    void ReleaseMembers();
    // Writes the run's count, the program's path and its hours into the settings at a clean exit.
    void RecordRun();
    void StartServers();
    // Reads the users file and asks for the login it needs; false ends the start-up.
    bool StartSecurity();
    void LoadCursors();

    // Before the servers: it outlives them.
    std::unique_ptr<ServerLog> m_pServerLog;
    // The members of the application's design, in its order; the destructor destroys what
    // ReleaseMembers left in the reverse order.
    std::unique_ptr<MenuChainTable> m_pMenuChainTable;
    std::unique_ptr<Portal> m_pPortal;
    std::unique_ptr<VXSdkInterface> m_pSdkInterface;
    // The AVI recorder; its hidden window is made at the end of start-up.
    std::unique_ptr<ImageCaptureWrapper> m_pImageCapture;
    std::unique_ptr<Security> m_pSecurity;
    std::unique_ptr<ListenForSniffer> m_pRemoteMonitor;
    std::unique_ptr<SurfContextWrapper> m_pSurfContext;
    std::unique_ptr<ParallelProcessingWrapper> m_pParallelProcessing;
    bool m_bHardwareAcceleration = false;
    bool m_bShowFpsMonitor = false;
    // The program's one list (CTEMaterialList::GetApplicationList) while the application exists.
    CTEMaterialList m_materials;
    ModelessDialogTracker m_splashTracker;
    // Before the viewables: it outlives every one of them.
    std::unique_ptr<RemoteVXDialogServerWrapper> m_pRemoteDialogServer;
    std::unique_ptr<RemoteVXWndViewable> m_pAppViewable;
    bool m_bRemoteViewable = false;
    MPWrapper* m_pCurrentMP = nullptr;
    MPWrapper* m_pSdkMP = nullptr;
    CMapStringToString m_devOptions{10};
    std::unique_ptr<ReportWord> m_pWordReport;
    std::unique_ptr<BrowseVX> m_pNetworkAnnouncement;
    mutable TTS_Client m_speech;
    CString m_strGLVendor, m_strGLRenderer, m_strGLVersion;
    std::unique_ptr<ClusterFile> m_pClusterFile;
    int m_bAskWyxFile = 0;
    BYTE m_bClusterMode = 0; // a cluster file was loaded at start-up
    CString m_strProgramDir;
    CString m_strDataDir;
    CString m_strBackupDir;
    CString m_strTemplateDir;
    CString m_strPersistenceDir;
    CString m_strScriptsDir;
    CString m_strReportsDir;
    CString m_strTempFile;
    DWORD m_dwStartTick = 0;
    int m_nExecutions = 0;
    BYTE m_nTransformCoordinates = 0;
    BYTE m_nTransformRotation = 0;
    CImageList m_smallIcons;
    CString m_strVersion;
    CString m_strTitle;
    BYTE m_nDisplayPrecision = 8;
    int m_nDeferredUpdatePeriod = 3000;
    int m_nBackupCheckPeriod = 12000;
    std::unique_ptr<InstrumentListWrapper> m_pInstrumentList;
    // Loaded at start-up, in the order of AppCursor.
    std::array<HCURSOR, kAppCursorCount> m_hCursors{};
    std::unique_ptr<ReportOptions> m_pReportOptions;
    std::unique_ptr<BackupWrapper> m_pBackups;
    std::unique_ptr<DWarnOnce> m_pCribSheetWarning;
    std::unique_ptr<DWarnOnce> m_pReportGridEditWarning;
    int m_bEntireAppModalOverride = 0;
    ModelessDialogTracker m_stepDebuggerTracker;
    int m_nUILayoutVersion = 18;
    int m_nUITheme = 100;
    BYTE m_bCreatingStartupJob = 0;

    // This program's own.
    UINT m_nSdkPort = 902;
    UINT m_nPortalPort = 901;
    UINT m_nRemoteMonitorPort = 800;
    UINT m_nBrowsePort = 3800;
    UINT m_nRemoteViewPort = 802;
    UINT m_nRemoteViewIdleSeconds = 60; // a silent viewer gives its place to a new one after this
    CString m_strRemoteClients;
    CString m_strRemoteFileClients;
    // What was wrong with the settings file when ReadSettings read it.
    CString m_strSettingsLoadProblems;
    BYTE m_bClusterSessionPending = 0;
    ModelessDialogTracker m_secondSplashTracker;
    PlanEnd m_lastPlanEnd = PlanEnd::none;
    // Why the last report could not be opened.
    CString m_strWordReportError;
    // A run without windows takes posted plan results through it.
    std::unique_ptr<HeadlessMainWindow> m_pHeadlessWindow;
    bool m_bFrameActivated = false;

    CSingleDocTemplate* m_pDocTemplate = nullptr; // owned by the framework's list of templates
    CSingleDocTemplate::FrameMaker m_mainFrameMaker;
    bool m_bHeadless = false;
    bool m_bExitWhenIdle = false;
    LONG m_idleWorkCount = 0; // the idle count a run that ends when idle stands at
    IdleRunWork m_idleRunWork;
    UINT_PTR m_idleRunPause = 0; // the timer until the work is asked again; 0 while it may be asked
};

// The application object, or null while none exists.
CTApp* GetTheApp();
