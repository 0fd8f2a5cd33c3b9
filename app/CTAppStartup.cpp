// CTApp: start-up, from the command line to the job open in the program.
#include "app/CTApp.h"
#include "app/CadReaderWatch.h"

#include "document/remote/RemoteVXWndViewable.h"

#include "app/CMainFrame.h"
#include "app/CSplashScreen.h"
#include "app/HeadlessMainWindow.h"
#include "app/HeadlessPlanRun.h"
#include "app/HeadlessView.h"
#include "app/ImageCaptureWrapper.h"
#include "app/VXCommandLine.h"
#include "document/CTDoc.h"
#include "gdt/DGDTAnnotationTools.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/cluster/ClusterFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/MPWrapper.h"
#include "plans/QuickMP.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/CRecentFileList.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/paths/AppFolders.h"
#include "res/resource.h"
#include "view/selection/SelectionPrompts.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>

namespace
{

// The program's exit status when start-up ended it.
constexpr int kExitStartupFailed = 1;

// A save killed half-way leaves its temporary file beside the job, as large as the job: those its
// record names, and those beside the recent jobs (saved before there were records), go.
void RemoveStaleSaveFiles(const CRecentFileList& recent)
{
    platform::SaveTemporary::RemoveKilled();
    for (int i = 0; i < recent.GetSize(); ++i)
        CTDoc::RemoveStaleSaveFile(recent[i]);
}

bool IsClusterFileName(const CString& name)
{
    return name.Right(4) == ".mcf" || name.Right(4) == ".MCF";
}

} // namespace

BOOL CTApp::InitInstance()
{
    CWinApp::InitInstance();
    m_nExitCode = kExitStartupFailed; // until start-up succeeds or ends as asked
    try {
        if (!StartUp())
            return FALSE;
        m_nExitCode = 0;
        return TRUE;
    } catch (const CException& exception) {
        CString message("Insufficient system resources while starting VX (err:223)");
        if (!exception.GetErrorMessage().IsEmpty())
            message += ": " + exception.GetErrorMessage().Left(255);
        AfxMessageBox(message);
    } catch (...) {
        AfxMessageBox("Insufficient system resources while starting VX (err:672)");
    }
    return FALSE;
}

BOOL CTApp::StartUp()
{
    // A headless run has no screen to show the splash on.
    if (!m_bHeadless)
        ShowSplash();
    std::optional<MonitorDuration> splashToKey(std::in_place, "splash to key");
    ReadDevOptions();
    if (!m_devOptions.IsEmpty() && m_bHeadless)
        std::cerr << FormatDevOptionsStatus() << "\n";
    ShowDevOptionsOnSplash();
    m_devOptions.SetAt("MZPDF", "");
    MakeTempFile();
    m_strProgramDir = platform::AppFolderPath(platform::AppFolder::Program);
    if (!m_pInstrumentList->Load(m_strProgramDir, false))
        return FALSE;
    std::srand(unsigned(std::time(nullptr)));

    SetRegistryKey(kRegistryKey);
    ResetProfUIState();
    ReadSettings();
    WriteSettings();
    EnsureDirectories();
    ApplyUITheme();
    LoadMaterials();
    splashToKey.reset();
    CountExecution();
    if (!ReportSettingsFile())
        return FALSE;
    if (!StartSecurity())
        return FALSE;
    LoadStdProfileSettings(5);
    RemoveStaleSaveFiles(*GetRecentFileList());
    LoadLanguageFile();

    m_pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTDoc));
    if (m_bHeadless && !m_pMainWnd) {
        m_pDocTemplate->SetFrameMaker([this](CDocument& job) -> CFrameWnd* {
            auto window = std::make_unique<HeadlessMainWindow>();
            if (!window->Create(job))
                return nullptr;
            m_pHeadlessWindow = std::move(window);
            return m_pHeadlessWindow.get();
        });
    } else {
        m_pDocTemplate->SetFrameMaker(m_mainFrameMaker);
    }
    AddDocTemplate(m_pDocTemplate);
    LoadCursors();
    EnsureSelectionPromptTables();
    CreateSmallIcons();
    StartServers();

    VXCommandLine commandLine;
    ParseCommandLine(commandLine);
    if (commandLine.m_bShowHelp) {
        AfxMessageBox(VXCommandLine::GetOptionList());
        m_nExitCode = 0;
        return FALSE;
    }

    m_bCreatingStartupJob = 1;
    OnFileNew();
    auto* job = DYNAMIC_DOWNCAST(CTDoc, m_pDocTemplate->GetDocument());
    if (!job)
        return FALSE;
    if (m_bHeadless)
        headless_view::Open(*job);
    if (m_pMainWnd) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        m_pMainWnd->SetIcon(LoadIcon(IDR_MAINFRAME), TRUE);
        m_pMainWnd->SetIcon(LoadIcon(IDR_MAINFRAME), FALSE);
    }
    m_pAppViewable->SetWindowHandle(m_pMainWnd);
    // The desktop opens the job files with this program; a later start hands them to this copy. An
    // unattended run takes none.
    if (!m_bHeadless)
        EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    const bool jobNamed = commandLine.m_nShellCommand == CCommandLineInfo::FileOpen;
    if (!ResolveStartupFile(commandLine))
        return FALSE;
    if (commandLine.m_nShellCommand != CCommandLineInfo::FileNew && !ProcessShellCommand(commandLine) && jobNamed &&
        m_bHeadless) {
        // The desktop carries on with the empty start-up job; a headless run's work was meant for the
        // named job and must not run on (or save over) it.
        std::cerr << "Veltrane: " << commandLine.m_strFileName << " could not be opened; the run ends.\n";
        return FALSE;
    }
    SetRemoteViewable(m_bRemoteViewable);
    m_pImageCapture->CreateHiddenWindow();
    g_pImageCapture = m_pImageCapture.get();
    RunCommandLineWork(commandLine);
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        mainFrame->GetGDTTools().UpdateViewList();
    return TRUE;
}

void CTApp::ReadDevOptions()
{
    VXCommandLine developerPass;
    developerPass.m_pDevOptions = &m_devOptions;
    ParseCommandLine(developerPass);
}

void CTApp::ShowSplash()
{
    auto* splash = new CSplashScreen(&m_splashTracker, m_pMainWnd);
    splash->SetBitmap(IDB_SPLASH); // without the picture the splash still opens
    if (!DlgFontCode::PreModelessWithFont(splash, CSplashScreen::IDD)) {
        delete splash;
        return;
    }
    splash->ShowWindow(SW_SHOW);
    ProcessWaitingMessages();
    splash->FadeIn();
}

void CTApp::ShowDevOptionsOnSplash()
{
    if (m_devOptions.IsEmpty() || !m_splashTracker.IsPopped())
        return;
    if (auto* splash = dynamic_cast<CSplashScreen*>(m_splashTracker.GetDlg()))
        splash->SetStatusText(FormatDevOptionsStatus());
    ProcessWaitingMessages();
}

void CTApp::MakeTempFile()
{
    try {
        m_strTempFile = platform::CreateTempFile("BWQ");
    } catch (const CFileException&) {
        m_strTempFile.Empty(); // its readers report the missing file themselves
    }
}

void CTApp::LoadMaterials()
{
    // The user's list lives with the persistent settings; the program's copy seeds it. A list the
    // user has but that does not read is kept as it is.
    static const char* const kFileName = "CTE Materials.txt";
    CTEMaterialList& materials = m_materials;
    const CString path = m_strPersistenceDir + kFileName;
    if (!materials.Load(path) && !platform::FileExists(path) &&
        platform::CopyFile(m_strProgramDir + kFileName, path, true))
        materials.Load(path);
}

void CTApp::LoadLanguageFile()
{
    const CString path = m_strProgramDir + "Language.txt";
    if (!platform::FileExists(path))
        return;
    CString error;
    if (!BKWLang.LoadLanguage(path, &error))
        AfxMessageBox(error);
}

bool CTApp::ResolveStartupFile(VXCommandLine& commandLine)
{
    m_bClusterMode = 0;
    m_bClusterSessionPending = 0;
    m_pClusterFile.reset();
    const CString& name = commandLine.m_strFileName;
    if (!name.IsEmpty() && name.CompareNoCase("ask_wyx_file") == 0) {
        m_bAskWyxFile = 1;
        commandLine.m_nShellCommand = CCommandLineInfo::FileNew;
    } else if (!name.IsEmpty() && IsClusterFileName(name)) {
        OpenClusterFile(commandLine);
    }
    if (commandLine.m_nShellCommand != CCommandLineInfo::FileNew)
        return true;

    const CString templatePath = m_strTemplateDir + "default.dov";
    try {
        CFile probe;
        if (probe.Open(templatePath, CFile::modeRead)) {
            probe.Close();
            commandLine.m_nShellCommand = CCommandLineInfo::FileOpen;
            commandLine.m_strFileName = templatePath;
        } else {
            ApplyNoTemplateUnits();
            // A cluster session without a job or template: the empty start-up job is its new job.
            if (CTDoc* job = GetCurrentDoc(); job && m_bClusterSessionPending) {
                job->NameClusterSessionJob();
                job->BeginClusterSession();
            }
        }
    } catch (...) {
        AfxMessageBox("Error Loading 'default.dov' template.  Was it created with a newer version of VX?");
        return false;
    }
    return true;
}

void CTApp::OpenClusterFile(VXCommandLine& commandLine)
{
    // A cluster file that cannot be read is left to the job open, which says so.
    auto cluster = std::make_unique<ClusterFile>();
    if (!cluster->Load(commandLine.m_strFileName))
        return;
    commandLine.m_strFileName = cluster->m_JobFile;
    m_pClusterFile = std::move(cluster);
    m_bClusterMode = 1;
    m_bClusterSessionPending = 1;
    if (commandLine.m_strFileName.IsEmpty())
        commandLine.m_nShellCommand = CCommandLineInfo::FileNew;
}

void CTApp::RunCommandLineWork(const VXCommandLine& commandLine)
{
    cad_reader_watch::Install();
    if (m_bExitWhenIdle) { // every plan of the run, from the command line or the SDK server
        const UINT seconds = GetProfileInt("Plans", "Headless Time Limit", 86400u, 0u, UINT(INT_MAX));
        headless_plan::TheStepLimit().Arm(GetProfileInt("Plans", "Headless Step Limit", 1000000u, 0u, UINT(INT_MAX)),
                                          seconds);
        if (seconds > 0)
            headless_plan::WatchTime();
        ReportRefusedSettings();
    }
    if (commandLine.m_bRunMP || commandLine.m_bRunEmbeddedMP) {
        QuickMP binding;
        if (commandLine.m_bRunMP) {
            binding.m_nKind = QuickMP::file;
            binding.m_strFilePath = commandLine.m_strPlanName;
        } else {
            StringHelper::DissectPointName(commandLine.m_strPlanName, binding.m_strCollection, binding.m_strPlanName);
        }
        MPWrapper* before = GetCurrentMP();
        binding.Run();
        // A plan that starts is the current plan, with its run panel.
        const bool started = GetCurrentMP() && GetCurrentMP() != before && GetCurrentMP()->GetRunPanel();
        if (m_bExitWhenIdle) {
            // The run ends with the plan; the work set before (if any) follows a plan that completed.
            m_idleRunWork = [this, started, after = std::move(m_idleRunWork)](CTDoc* job) {
                const int code = headless_plan::ExitCode(*this, started, std::cerr);
                return code == headless_plan::kCompleted && after ? after(job) : code;
            };
        }
    }
    if (commandLine.m_bQuickStart) {
        if (CTDoc* document = GetCurrentDoc())
            document->QuickStartInstrument(commandLine.m_strQuickInstrument);
    }
}
