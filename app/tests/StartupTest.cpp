#include "app/CTApp.h"
#include "app/CMainFrame.h"
#include "controls/CVXMultiSelTree.h"
#include "controls/CVXTree.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/FileLock.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DGetTemp.h"
#include "instruments/cluster/DMCFAddTracker.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/CDibSection.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/FileSystem.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/WinSystem.h"
#include "reports/ReportImages.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/app/HiddenMainFrame.h"
#include "view/CTView.h"
#include "view/output/ImageCapture.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// The simulator the build puts beside the program.
std::string BuiltSimulator()
{
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "xyz_simulator"))
            return (folder / "app" / "xyz_simulator").string();
    return "";
}

// A program folder with an instrument model list, and the program's own folders, both fresh.
class Startup : public testing::Test
{
protected:
    Startup()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
    }
    ~Startup() override
    {
        ::unsetenv("VELTRANE_PROGRAM_DIR");
        platform::SetCommandLineArguments({});
    }

    static void Arguments(std::vector<CString> arguments) { platform::SetCommandLineArguments(std::move(arguments)); }
    static platform::SettingsStore Settings()
    {
        return platform::SettingsStore(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
    }
    // A cluster file of list entry 42 whose new job goes into the scratch folder.
    void WriteClusterFile(const std::string& path, const CString& jobFile) const
    {
        ClusterFile cluster;
        cluster.m_JobFile = jobFile;
        cluster.m_JobFolder = (home.path() + "/").c_str();
        cluster.m_EntryID = 42;
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        cluster.Serialize(ar);
        ar.Close();
    }
    // The cluster bar opening on a cluster file without groups, in a program that knows no trackers.
    static void AnswerClusterBarOpening(platform::ScriptedUiHost& host)
    {
        host.AnswerMessageBox(IDOK, "No TieIn measurments in cluster file!");
        host.AnswerModal<DGetTemp>([](DGetTemp& dialog) { dialog.EndDialog(IDCANCEL); });
        host.AnswerModal<DMCFAddTracker>([](DMCFAddTracker& dialog) { dialog.EndDialog(IDCANCEL); });
        host.AnswerMessageBox(IDOK, "Problem with Instrument Database!");
    }
    static bool HasMessage(const platform::ScriptedUiHost& host, const char* part)
    {
        for (const CString& text : host.MessageTexts())
            if (text.Find(part) >= 0)
                return true;
        return false;
    }

    // A job opened from a file it may not write gets a time-stamped name in the data folder.
    static bool IsRenamedJob(const CTApp& app, const CString& path)
    {
        const CString prefix = app.GetDataDir() + "vx job ";
        return path.Left(prefix.GetLength()) == prefix && path.Right(4) == ".dov";
    }

    static int RecoveryFiles(const std::string& folder)
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            count += entry.path().filename().string().find(" recovery ") != std::string::npos ? 1 : 0;
        return count;
    }

    ScratchFolder home{true};
    ScratchFolder program;
};

} // namespace

TEST_F(Startup, StartsAndEndsTwiceTheSecondRunReadingWhatTheFirstWrote)
{
    Settings().WriteProfileInt("Settings", "NoDefaultTemplateLengthUnits", 2);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        platform::ScriptedUiHost host;
        Arguments({"/DEV:GDTLOGGING"});
        CTApp app;
        app.SetHeadless(true);
        app.SetExitWhenIdle(true);
        ASSERT_TRUE(app.InitInstance());

        EXPECT_EQ(app.GetExecutions(), run);
        // The start is counted when it is made, whatever becomes of the run.
        EXPECT_EQ(Settings().GetProfileInt("Log", "Executions", 0), UINT(run));
        EXPECT_TRUE(app.HasDevOption("GDTLOGGING"));
        EXPECT_TRUE(app.HasDevOption("MzPDF"));
        EXPECT_TRUE(platform::FileExists(app.GetTempFile()));
        // Without a template the start-up job is empty, in the no-template units, and nothing is
        // written into the templates folder.
        EXPECT_FALSE(fs::exists(std::string(app.GetTemplateDir() + "default.dov")));
        CTDoc* job = GetCurrentDoc();
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->GetPathName(), "");
        EXPECT_EQ(job->m_nUnits, 2);
        EXPECT_EQ(app.GetReportsDir(), run == 1 ? app.GetDataDir() + "Reports/" : CString(home / "reports/"));

        const CString tempFile = app.GetTempFile();
        EXPECT_EQ(app.Run(), 0); // the idle period ends the run
        EXPECT_EQ(GetCurrentDoc(), nullptr);
        EXPECT_TRUE(platform::FileExists(tempFile)) << "the start's temporary file is not the exit's to remove";
        EXPECT_TRUE(host.MessageTexts().empty());

        platform::SettingsStore settings = Settings();
        EXPECT_EQ(settings.GetProfileInt("Log", "Executions", 0), UINT(run));
        EXPECT_NE(settings.GetProfileString("Log", "Hour Meter", ""), "");
        EXPECT_EQ(settings.GetProfileString("Log", "EXE Path", "").Left(app.GetProgramDir().GetLength()),
                  app.GetProgramDir());
        if (run == 1) { // what the second run must find
            settings.WriteProfileString("Directories", "Reports", (home / "reports").c_str());
            settings.WriteProfileInt("Graphics", "ShowFPSMonitor", 7);
        } else {
            EXPECT_EQ(settings.GetProfileInt("Graphics", "ShowFPSMonitor", 0), 1u);
            EXPECT_TRUE(fs::is_directory(home / "reports"));
        }
    }
}

// A stored hour count that is no number, or no finite one, counts as 0: the run's hours are written.
TEST_F(Startup, AnUnreadableOrInfiniteHourMeterStartsAgainFromZero)
{
    for (const char* stored : {"inf", "nan", "1e999", "hours"}) {
        SCOPED_TRACE(stored);
        Settings().WriteProfileString("Log", "Hour Meter", stored);
        platform::ScriptedUiHost host;
        CTApp app;
        HiddenMainFrame mainFrame(app);
        ASSERT_TRUE(app.InitInstance());
        app.ExitInstance();
        const double hours = std::strtod(Settings().GetProfileString("Log", "Hour Meter", ""), nullptr);
        EXPECT_TRUE(std::isfinite(hours));
        EXPECT_GE(hours, 0.0);
        EXPECT_LT(hours, 1.0);
    }
}

// The texts the program asked of the language file that it did not hold are written at exit into the
// persistence folder, as a language file that a translator can complete.
TEST_F(Startup, AtExitTheTextsTheLanguageFileLackedAreWrittenForATranslator)
{
    ScratchFolder::Write(program / "Language.txt", "Yes\tJa\n");
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    platform::ScriptedUiHost host;
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(BKWLang.Get("Yes"), CString("Ja"));
    BKWLang.Get("A text no language file has");
    const std::string written = std::string(app.GetPersistenceDir()) + "MissingStrings.txt";
    EXPECT_FALSE(fs::exists(written)) << "written at exit";
    app.ExitInstance();

    ASSERT_TRUE(BKWLang.LoadLanguage(written.c_str()));
    EXPECT_TRUE(BKWLang.HasTranslation("A text no language file has"));
    EXPECT_FALSE(BKWLang.HasTranslation("Yes"));
}

namespace
{
// A plan step that tells when it is deleted.
struct TellingStep : MPStep {
    TellingStep(MPWrapper* plan, bool& gone) : MPStep(plan), m_gone(gone) {}
    ~TellingStep() override { m_gone = true; }
    bool& m_gone;
};
} // namespace

// A run without windows holds its start-up job in its hidden main window, through which the job is
// found; once the job has closed at the end, no job is current.
TEST_F(Startup, AHeadlessRunFindsItsJobThroughItsMainWindow)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    ASSERT_TRUE(app.InitInstance());
    auto* mainWindow = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_NE(GetCurrentDoc(), nullptr);
    EXPECT_EQ(mainWindow->GetActiveDocument(), GetCurrentDoc());
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(GetCurrentDoc(), nullptr) << "without a main window no job is current";
    app.m_pMainWnd = mainWindow;
    app.ExitInstance();
    EXPECT_EQ(GetCurrentDoc(), nullptr);
}

// A plan still current when the program ends, its panel waiting for the operator's start, is deleted
// with the program once its panel has gone with the main window.
TEST_F(Startup, APlanStillCurrentAtTheEndGoesWithTheProgram)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    app.SetExitWhenIdle(true);
    ASSERT_TRUE(app.InitInstance());
    bool gone = false;
    auto* plan = new MPWrapper;
    plan->AddStep(new TellingStep(plan, gone));
    app.SetCurrentMP(plan);
    plan->Run(0);
    ASSERT_NE(plan->GetRunPanel(), nullptr);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(gone);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
}

TEST_F(Startup, HelpShowsTheOptionListAndEndsWithoutAJob)
{
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "VX Command Line Options:");
    Arguments({"job.dov", "/?"});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(GetCurrentDoc(), nullptr);
}

TEST_F(Startup, TheDeveloperOptionMultiSelTreeChoosesTheJobTreeOfTheFrame)
{
    for (bool multiple : {false, true}) {
        SCOPED_TRACE(multiple ? "MULTISELTREE" : "standard");
        platform::ScriptedUiHost host;
        Arguments(multiple ? std::vector<CString>{"/DEV:MULTISELTREE"} : std::vector<CString>{});
        CTApp app;
        app.SetHeadless(true);
        app.SetExitWhenIdle(true);
        ASSERT_TRUE(app.InitInstance());
        {
            CMainFrame frame;
            ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
            CMainFrame::TranslucentControlBar& bar = frame.GetTreeBar();
            VXTreeBase* expected = multiple ? static_cast<VXTreeBase*>(&bar.GetMultiSelTree())
                                            : static_cast<VXTreeBase*>(&bar.GetTree());
            EXPECT_EQ(frame.GetJobTree(), expected);
            EXPECT_EQ(VXTreeBase::GetJobTree(), expected);
            // Only the tree in use gets a window.
            EXPECT_EQ(bar.GetMultiSelTree().GetSafeHwnd() != nullptr, multiple);
            EXPECT_EQ(bar.GetTree().GetSafeHwnd() != nullptr, !multiple);
            frame.DestroyWindow();
        }
        EXPECT_EQ(app.Run(), 0);
    }
}

TEST_F(Startup, TheMainWindowCarriesTheProgramIconInBothSizes)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    app.SetExitWhenIdle(true);
    ASSERT_TRUE(app.InitInstance());
    CWnd* main = app.GetMainWnd();
    ASSERT_NE(main, nullptr);
    for (BOOL big : {TRUE, FALSE})
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(main->GetIcon(big)), std::uintptr_t(IDR_MAINFRAME)) << big;
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(Startup, TheProgramsSmallIconsAreTheImagesOfItsSmallIconBitmapAtHalfTheIconSize)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    app.SetExitWhenIdle(true);
    ASSERT_TRUE(app.InitInstance());
    const CImageList& icons = app.GetSmallIcons();
    EXPECT_EQ(icons.GetImageSize(), CSize(GetSystemMetrics(SM_CXICON) / 2, GetSystemMetrics(SM_CYICON) / 2));
    EXPECT_EQ(icons.GetFlags(), ILC_MASK);
    ASSERT_EQ(icons.GetImageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(icons.GetSource(i)->bitmapId, IDB_PROGRAM_SMALL_ICONS);
        EXPECT_EQ(icons.GetSource(i)->indexInStrip, i);
    }
    // Each image is a picture of its own on the red mask colour.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_PROGRAM_SMALL_ICONS));
    ASSERT_EQ(bitmap.GetSize(), CSize(48, 16));
    CImageDC strip(bitmap);
    std::vector<std::vector<COLORREF>> images(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(strip.GetPixel(i * 16, 0), RGB(255, 0, 0)) << i;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                images[std::size_t(i)].push_back(strip.GetPixel(i * 16 + x, y));
        EXPECT_NE(std::count(images[std::size_t(i)].begin(), images[std::size_t(i)].end(), RGB(255, 0, 0)), 256) << i;
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_EQ(app.Run(), 0);
}

// Start-up loads the seven cursors: the program's cursor resources 5369 (the 3-D view's box),
// 4296, 4295 and 4546, then the system arrow, four-way arrow and cross, in that order.
TEST_F(Startup, LoadsTheCursorTableInItsOrder)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    app.SetExitWhenIdle(true);
    for (int i = 0; i < kAppCursorCount; ++i)
        EXPECT_EQ(app.GetCursor(AppCursor(i)), nullptr) << "nothing loaded before start-up: " << i;
    ASSERT_TRUE(app.InitInstance());

    const HCURSOR loaded[kAppCursorCount] = {
        CWinApp::LoadCursor(5369), CWinApp::LoadCursor(4296), CWinApp::LoadCursor(4295),
        CWinApp::LoadCursor(4546), CWinApp::LoadStandardCursor(IDC_ARROW), CWinApp::LoadStandardCursor(IDC_SIZEALL),
        CWinApp::LoadStandardCursor(IDC_CROSS)};
    for (int i = 0; i < kAppCursorCount; ++i) {
        EXPECT_NE(loaded[i], nullptr) << i;
        EXPECT_EQ(app.GetCursor(AppCursor(i)), loaded[i]) << i;
    }
    const std::pair<AppCursor, platform::Pointer> shown[] = {{AppCursor::Box, platform::Pointer::Box},
                                                             {AppCursor::Arrow, platform::Pointer::Arrow},
                                                             {AppCursor::SizeAll, platform::Pointer::Move},
                                                             {AppCursor::Cross, platform::Pointer::Cross}};
    for (const auto& [cursor, shape] : shown) {
        SetCursor(app.GetCursor(cursor));
        EXPECT_EQ(platform::GetPointer(), shape) << int(cursor);
    }
    platform::SetPointer(platform::Pointer::Arrow);
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(Startup, WithoutTheInstrumentModelListTheProgramDoesNotStart)
{
    fs::remove(program / "Instrument Models/Instrument.lst");
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, "Could not open Instrument Database File");
    const std::string settings = platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane").str();
    const std::string written = ScratchFolder::Read(settings); // the test's own server ports
    CTApp app;
    HiddenMainFrame mainFrame(app);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_NE(app.ExitInstance(), 0);
    EXPECT_EQ(ScratchFolder::Read(settings), written) << "the program wrote settings";
}

TEST_F(Startup, CommandLineWorkOfMissingSubsystemsNamesWhatItWaitsFor)
{
    platform::ScriptedUiHost host;
    for (int i = 0; i < 3; ++i)
        host.AnswerMessageBox(IDOK, "");
    Arguments({"cell.mcf", "/MP", "plan.mp"});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    // The cluster file that cannot be read goes to the job open, which says why it cannot be.
    EXPECT_TRUE(HasMessage(host, "Unable to read"));
    EXPECT_TRUE(HasMessage(host, "Could not open file.")); // the plan file is run, and it is missing
    EXPECT_FALSE(HasMessage(host, "not available in this build"));
    EXPECT_FALSE(app.IsClusterMode());
    EXPECT_EQ(app.GetClusterFile(), nullptr);
    ASSERT_NE(GetCurrentDoc(), nullptr);
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), ""); // the empty start-up job
    app.ExitInstance();
}

// A cluster file naming a job: the job is opened, the session begun and the CAD model tried once.
TEST_F(Startup, AClusterFileOpensItsJobAndImportsItsModelOnce)
{
    platform::ScriptedUiHost host;
    const std::string jobPath = home / "part.dov";
    {
        CTApp first;
        HiddenMainFrame firstFrame(first);
        ASSERT_TRUE(first.InitInstance());
        ASSERT_TRUE(GetCurrentDoc()->OnSaveDocument(jobPath.c_str()));
        first.ExitInstance();
    }
    const std::string clusterPath = home / "cell.MCF";
    {
        ClusterFile cluster;
        cluster.m_JobFile = jobPath.c_str();
        cluster.m_CADFile = (home / "absent.igs").c_str();
        CFile file;
        ASSERT_TRUE(file.Open(clusterPath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        cluster.Serialize(ar);
        ar.Close();
    }
    host.AnswerMessageBox(IDOK, "absent.igs cannot be read: No such file or directory").AnswerMessageBox(IDOK, "Unable to open CAD file:\n");
    AnswerClusterBarOpening(host);
    Arguments({clusterPath.c_str()});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.IsClusterMode());
    EXPECT_FALSE(app.IsClusterSessionPending());
    ASSERT_NE(app.GetClusterFile(), nullptr);
    EXPECT_EQ(app.GetClusterFile()->m_FilePath, clusterPath.c_str());
    EXPECT_EQ(app.GetClusterFile()->m_CADImported, 1);
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), jobPath.c_str());
    host.AnswerMessageBox(IDOK, "You cannot open two files in KLX Mode");
    app.OnFileOpen();
    app.ExitInstance();
}

// Without a job file the start is a new job's: without the default template the empty start-up job is
// the session's job, named after the list entry.
TEST_F(Startup, AClusterFileWithoutAJobNamesTheNewJob)
{
    platform::ScriptedUiHost host;
    const std::string clusterPath = home / "cell.mcf";
    WriteClusterFile(clusterPath, "");
    AnswerClusterBarOpening(host);
    Arguments({clusterPath.c_str()});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    const CString expected = (home / "S00042_veltrane.dov").c_str();
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), expected);
    ASSERT_NE(app.GetClusterFile(), nullptr);
    EXPECT_EQ(app.GetClusterFile()->m_JobFile, expected);
    EXPECT_FALSE(app.IsClusterSessionPending());
    EXPECT_EQ(app.GetClusterFile()->m_CADImported, 0); // no model named
    app.ExitInstance();
}

// A cluster file that names no job starts from the default template as every new job does; the
// template opened is the session's job, with the cluster bar.
TEST_F(Startup, AClusterFileWithoutAJobOpensTheDefaultTemplate)
{
    platform::ScriptedUiHost host;
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        job.m_nUnits = 1;
        std::filesystem::create_directories(app.GetTemplateDir().str());
        ASSERT_TRUE(job.SaveAsTemplate(app.GetTemplateDir() + "default.dov"));
    }
    const std::string clusterPath = home / "cell.mcf";
    WriteClusterFile(clusterPath, "");
    AnswerClusterBarOpening(host);
    Arguments({clusterPath.c_str()});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(GetCurrentDoc()->m_nUnits, 1) << "the template is the job";
    EXPECT_EQ(GetCurrentDoc()->GetPathName().Find("vx job "), app.GetDataDir().GetLength());
    EXPECT_TRUE(app.IsClusterMode());
    EXPECT_FALSE(app.IsClusterSessionPending()) << "the session began with the job";
    app.ExitInstance();
}

// The program's materials seed the user's list in the persistence folder, which later runs read.
TEST_F(Startup, TheMaterialsListLivesInThePersistenceFolder)
{
    ScratchFolder::Write(program / "CTE Materials.txt", "Steel\t6.5\n");
    platform::ScriptedUiHost host;
    {
        CTApp app;
        HiddenMainFrame mainFrame(app);
        ASSERT_TRUE(app.InitInstance());
        const CString userFile = app.GetPersistenceDir() + "CTE Materials.txt";
        EXPECT_EQ(CTEMaterialList::GetApplicationList().GetFilePath(), userFile);
        EXPECT_GE(CTEMaterialList::GetApplicationList().FindMaterial("Steel"), 0);
        ScratchFolder::Write(userFile.GetString(), "Invar\t0.7\n");
        app.ExitInstance();
    }
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_GE(CTEMaterialList::GetApplicationList().FindMaterial("Invar"), 0);
    EXPECT_LT(CTEMaterialList::GetApplicationList().FindMaterial("Steel"), 0);
    app.ExitInstance();
}

// A name that ends in ".mcf" is a cluster file, whatever comes before; one that only holds it is not.
TEST_F(Startup, ANameEndingInTheClusterExtensionIsAClusterFile)
{
    for (const char* name : {"a.mcf.mcf", "cell.mcf.dov"}) {
        SCOPED_TRACE(name);
        platform::ScriptedUiHost host;
        const std::string clusterPath = home / name;
        WriteClusterFile(clusterPath, "");
        const bool isCluster = CString(name).Right(4) == ".mcf";
        if (isCluster)
            AnswerClusterBarOpening(host);
        else
            host.AnswerMessageBox(IDOK, "Unable to read");
        Arguments({clusterPath.c_str()});
        CTApp app;
        HiddenMainFrame mainFrame(app);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(app.IsClusterMode(), isCluster);
        EXPECT_EQ(app.GetClusterFile() != nullptr, isCluster);
        app.ExitInstance();
    }
}

TEST_F(Startup, QuickStartAddsAnInstrumentOfAKnownTypeAndRefusesOthers)
{
    ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                         "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\n2\n7\nTotal Station\n0 0 0 0\n0\n"
                         "7\n9\nDigital Level\n0 0 0 0\n0\n6\n11\nLaser Projector\n0 0 0 0\n0\n"
                         "4\n30\nPortable Arm\n0 0 0 0\n0\n9\n31\nCamera Network\n0 0 0 0\n0\n"
                         "12\n32\nLaser Scanner\n0 0 0 0\n0\nEND\n");
    // The interface program that quick start launches and waits for: the XYZ simulator.
    const std::string simulator = BuiltSimulator();
    if (simulator.empty())
        GTEST_SKIP() << "the XYZ simulator is not built";
    fs::create_symlink(simulator, program / "xyz_simulator");
    ScratchFolder::Write(program / "xyz_simulator.txt", "P1 1 2 3\n");
    const struct {
        const char* name;
        int instruments;
        const char* message;
    } cases[] = {
        {"Laser Tracker", 1, nullptr},
        {"Total Station", 1, nullptr},
        {"Digital Level", 1, nullptr},
        {"Laser Projector", 1, nullptr},
        {"Portable Arm", 1, nullptr},
        {"Camera Network", 1, nullptr},
        {"Laser Scanner", 0, "Undefined Instrument type!"}, // a type of no instrument class
        {"Laser Radar", 0, "Quick Start instrument name not recognized or not unique:\nLaser Radar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedUiHost host;
        if (c.message)
            host.AnswerMessageBox(IDOK, c.message);
        Arguments({"/QUICK", c.name, "/DEV:INTERFACEPROGRAM=xyz_simulator"});
        CTApp app;
        HiddenMainFrame mainFrame(app);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(GetCurrentDoc()->GetDatabase().CountInstruments(), unsigned(c.instruments));
        EXPECT_EQ(host.PendingAnswers(), 0);
        EXPECT_EQ(host.MessageTexts().size(), c.message ? 1u : 0u);
        app.ExitInstance();
    }
}

TEST_F(Startup, AskWyxFileStartsFromTheTemplate)
{
    platform::ScriptedUiHost host;
    {
        CTApp first;
        HiddenMainFrame firstFrame(first);
        ASSERT_TRUE(first.InitInstance());
        ASSERT_TRUE(GetCurrentDoc()->SaveAsTemplate(first.GetTemplateDir() + "default.dov"));
        first.ExitInstance();
    }
    Arguments({"ASK_WYX_FILE"});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.GetAskWyxFile());
    EXPECT_TRUE(IsRenamedJob(app, GetCurrentDoc()->GetPathName()));
    EXPECT_EQ(GetCurrentDoc()->m_nUnits, 4); // the template's units
    app.ExitInstance();
}

TEST_F(Startup, AJobThatCannotBeOpenedLeavesTheEmptyJob)
{
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK);
    Arguments({(home / "missing.dov").c_str()});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(GetCurrentDoc(), nullptr);
    EXPECT_EQ(GetCurrentDoc()->GetPathName(), "");
    app.ExitInstance();
}

// /p and /pt open the job and hand the main window the direct print command; whatever it printed,
// start-up goes on with the job open, as after opening it. A main window without the job's view
// prints nothing, and says so.
TEST_F(Startup, ThePrintSwitchesOpenTheJobAndStartUpGoesOn)
{
    const std::string job = home / "Plate 7.dov";
    {
        platform::ScriptedUiHost host;
        CTApp first;
        HiddenMainFrame firstFrame(first);
        ASSERT_TRUE(first.InitInstance());
        ASSERT_TRUE(GetCurrentDoc()->SaveTo(job.c_str()));
        first.ExitInstance();
    }
    for (const std::vector<CString>& arguments :
         {std::vector<CString>{"/p", job.c_str()}, std::vector<CString>{"/pt", job.c_str(), "Office"}}) {
        SCOPED_TRACE(arguments.front().GetString());
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDOK, "\"" + CString(job.c_str()) + "\" was not printed: its window prints nothing.");
        Arguments(arguments);
        CTApp app;
        HiddenMainFrame mainFrame(app);
        ASSERT_TRUE(app.InitInstance()) << "the program does not end after the print command";
        ASSERT_NE(GetCurrentDoc(), nullptr);
        EXPECT_EQ(GetCurrentDoc()->GetPathName(), job.c_str());
        EXPECT_EQ(app.m_pCmdInfo, nullptr);
        EXPECT_EQ(host.PendingAnswers(), 0);
        app.ExitInstance();
    }
}

TEST_F(Startup, IdleCountsDriveTheDeferredUpdates)
{
    platform::ScriptedUiHost host;
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    CTDoc& job = *GetCurrentDoc();
    const struct {
        LONG count;
        BOOL more;
        bool updated;
    } steps[] = {{0, TRUE, false},     {2999, TRUE, false},  {3000, TRUE, true},   {4500, TRUE, false},
                 {9000, TRUE, true},   {11999, TRUE, false}, {12000, FALSE, true}, {12001, FALSE, false},
                 {15000, FALSE, true}, {24000, FALSE, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        job.DeferViewUpdate();
        EXPECT_EQ(app.OnIdle(step.count), step.more);
        EXPECT_EQ(!job.IsViewUpdateDeferred(), step.updated);
    }
    app.ExitInstance();
}

// A run that ends when idle does the idle work of a whole idle period, the deferred updates at
// each due count and the backup check with them at the last, in one idle call each, then ends.
TEST_F(Startup, ARunThatEndsWhenIdleGoesStraightToEachDueCount)
{
    for (int period : {3000, 1000, 5000, 20000}) {
        SCOPED_TRACE(period);
        platform::ScriptedUiHost host;
        CTApp app;
        app.SetHeadless(true);
        app.SetExitWhenIdle(true);
        ASSERT_TRUE(app.InitInstance());
        CTDoc& job = *GetCurrentDoc();
        app.SetDeferredUpdatePeriod(period);
        // The idle period ends at the later of the two periods; on the way, at each count where
        // work is due, the view is updated when the deferred updates are.
        std::vector<bool> expected{false};
        for (LONG c = 1; c <= std::max(12000, period); ++c)
            if (c % period == 0 || c % 12000 == 0)
                expected.push_back(c % period == 0);
        std::vector<bool> updated;
        for (LONG count = 0;; ++count) {
            ASSERT_LT(count, 100);
            job.DeferViewUpdate();
            const BOOL more = app.OnIdle(count);
            updated.push_back(!job.IsViewUpdateDeferred());
            if (!more)
                break;
        }
        EXPECT_EQ(updated, expected);
        EXPECT_EQ(app.Run(), 0); // the end the idle period posted
    }
}

// A headless run draws the job's view offscreen when a plan takes its picture. The run is a fresh
// child process (OpenGL does not start in a child forked from threads, and its own threads would
// stay in this process, whose later tests fork); the child writes where the parent names.
TEST_F(Startup, AHeadlessRunDrawsTheJobsViewForItsPictures)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("VELTRANE_TEST_VIEW_PICTURE", (home / "view.png").c_str(), 0); // the child keeps the parent's
    const std::string path = std::getenv("VELTRANE_TEST_VIEW_PICTURE");
    EXPECT_EXIT(
        {
            platform::ScriptedUiHost host;
            CTApp app;
            app.SetHeadless(true);
            if (!app.InitInstance())
                std::_Exit(2);
            CTDoc* job = GetCurrentDoc();
            auto* group = new Container;
            group->SetName("G");
            group->GetColor() = ObjectColor(255, 0, 0);
            job->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
            group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
            group->AddTarget(Vector(10, 10, 0), "P2", 0.0);
            // What the step "Save Current View" does.
            if (!SaveViewToImageFile(path.c_str()))
                std::_Exit(3);
            if (!GetCurrentView() || GetCurrentView()->GetDocument() != job)
                std::_Exit(4);
            // The view is the headless main window's active view.
            auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
            if (!frame || frame->GetActiveView() != GetCurrentView())
                std::_Exit(6);
            app.ExitInstance();
            std::_Exit(GetCurrentView() ? 5 : 0);
        },
        testing::ExitedWithCode(0), "");
    ::unsetenv("VELTRANE_TEST_VIEW_PICTURE");
    CDibSection picture;
    ASSERT_TRUE(LoadImageFile(path.c_str(), picture));
    EXPECT_EQ(picture.GetWidth(), 1024);
    EXPECT_EQ(picture.GetHeight(), 768);
    int red = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const COLORREF pixel = picture.GetPixel(x, y);
            red += GetRValue(pixel) > 200 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80 ? 1 : 0;
        }
    EXPECT_GT(red, 0) << "the points are in the picture";
}

TEST_F(Startup, OfferToSaveWritesTheRecoveryFileOfAHeadlessRun)
{
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    ASSERT_TRUE(app.InitInstance());

    host.AnswerMessageBox(IDNO, "(err:332-64)");
    app.OfferSaveBeforeExit(64);
    EXPECT_EQ(RecoveryFiles(app.GetBackupDir().str()), 0);

    host.AnswerMessageBox(IDYES, "Do you want to save your file before exiting?")
        .AnswerMessageBox(IDOK, "File saved successfully.");
    app.OfferSaveBeforeExit(128);
    EXPECT_EQ(RecoveryFiles(app.GetBackupDir().str()), 1);
    app.ExitInstance();
}

TEST_F(Startup, ACrashInTheMessageLoopOffersToSaveTheJob)
{
    EXPECT_EXIT(
        {
            CTApp app;
            app.SetHeadless(true);
            if (!app.InitInstance())
                std::_Exit(2);
            platform::EventLoop::Get().PostTask([] { std::raise(SIGSEGV); });
            app.Run();
            std::_Exit(3);
        },
        testing::KilledBySignal(SIGSEGV), "saved to the recovery file");
    EXPECT_EQ(RecoveryFiles(home / "data/Veltrane Data/Backup"), 1); // written by the child
}

// An exception that escapes the message loop offers the save (code 64) and ends the run: the desktop
// with 0, an unattended run with 70, so that whoever started it does not take it for a success.
TEST_F(Startup, AnExceptionThatEscapesTheLoopEndsTheRun)
{
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "desktop");
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDNO, "(err:332-64)\nDo you want to save your file before exiting?");
        CTApp app;
        std::optional<HiddenMainFrame> mainFrame;
        if (headless)
            app.SetHeadless(true);
        else
            mainFrame.emplace(app);
        ASSERT_TRUE(app.InitInstance());
        platform::EventLoop::Get().PostTask([] { throw std::runtime_error("escaped"); });
        EXPECT_EQ(app.Run(), headless ? 70 : 0);
        host.VerifyAllAnswersUsed();
        app.ExitInstance();
    }
}

// Another program that holds the settings lock past the bounded wait: a headless run ends with a
// message naming the lock, the desktop goes on after the message.
TEST_F(Startup, AHeldSettingsLockIsNamedAndEndsAHeadlessRun)
{
    const CString settings = platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane");
    const int holder = ::open((settings + ".lock").GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const CString named = "another program holds its lock " + settings + ".lock";
    {
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDOK, named + " and did not let go. Settings changed in this run are not saved while "
                                            "it holds it. The run ends.");
        CTApp app;
        app.SetHeadless(true);
        EXPECT_FALSE(app.InitInstance());
        EXPECT_NE(app.ExitInstance(), 0);
        host.VerifyAllAnswersUsed();
    }
    {
        platform::ScriptedUiHost host;
        host.AnswerMessageBox(IDOK, named);
        CTApp app;
        HiddenMainFrame mainFrame(app);
        EXPECT_TRUE(app.InitInstance());
        app.ExitInstance();
        host.VerifyAllAnswersUsed();
    }
    ::close(holder);
}

// A damaged settings file is set aside at the first start that writes settings, which says so once.
TEST_F(Startup, ADamagedSettingsFileIsReportedOnce)
{
    const std::string settings = platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane").str();
    ScratchFolder::Write(settings, ScratchFolder::Read(settings) + "not a value\n");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        platform::ScriptedUiHost host;
        if (run == 1)
            host.AnswerMessageBox(IDOK, CString("The settings file ") + settings.c_str() + " was damaged. It is kept as " +
                                            settings.c_str() + ".bad; the settings it held that could not be read "
                                                               "start from their defaults.");
        CTApp app;
        app.SetHeadless(true);
        ASSERT_TRUE(app.InitInstance());
        app.ExitInstance();
        host.VerifyAllAnswersUsed();
        EXPECT_TRUE(host.MessageTexts().size() == (run == 1 ? 1u : 0u));
    }
    EXPECT_NE(ScratchFolder::Read(settings + ".bad").find("not a value"), std::string::npos);
}

// The temporary file of a save that was killed goes at the next start, for the recent jobs; that of a
// job another program holds stays.
TEST_F(Startup, StaleSaveFilesOfRecentJobsGoAtTheStart)
{
    const std::string left = home / "left.dov", held = home / "held.dov";
    for (const std::string& job : {left, held}) {
        ScratchFolder::Write(job, "job");
        ScratchFolder::Write(job + ".5eed1e55.tmp", std::string(4096, 'x'));
    }
    Settings().WriteProfileString("Recent File List", "File1", left.c_str());
    Settings().WriteProfileString("Recent File List", "File2", held.c_str());
    FileLock other;
    ASSERT_TRUE(other.Lock(held.c_str()));
    platform::ScriptedUiHost host;
    CTApp app;
    app.SetHeadless(true);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(fs::exists(left + ".5eed1e55.tmp"));
    EXPECT_TRUE(fs::exists(held + ".5eed1e55.tmp"));
    app.ExitInstance();
}
