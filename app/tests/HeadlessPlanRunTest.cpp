// Plans run by the program from its command line without windows (/MP, /MPE with --headless): the
// exit code says how the plan ended.
#include "HeadlessPlanRunFixture.h"
#include "app/HeadlessPlanRun.h"
#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "document/CTDoc.h"
#include "document/files/FileLock.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"
#include "plans/editor/DMPEditor.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "res/resource.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/SavedJobs.h"
#include "testsupport/kernel/HangingStepFile.h"
#include "testsupport/kernel/IgesRecords.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchDesktop.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <sched.h>
#include <sys/mount.h>
#include <sstream>
#include <regex>
#include <string>
#include <vector>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace headless_plan_test;

// The CAD reader program running on the file, 0 while there is none.
pid_t ReaderOf(const std::string& file)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string command = ScratchFolder::Read(entry.path() / "cmdline");
        if (fs::path(command.substr(0, command.find('\0'))).filename() == "veltrane_cadreader" &&
            command.find(std::string(1, '\0') + file + '\0') != std::string::npos)
            return pid_t(std::atoi(entry.path().filename().c_str()));
    }
    return 0;
}

// The program's run ends by writing the texts its language file lacked into its persistence folder,
// a language file of its own that translates each of them as itself.
TEST_F(HeadlessPlanRun, AtTheEndTheTextsTheLanguageFileLackedAreWrittenForATranslator)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder::Write(program / "Language.txt", "Yes\tJa\n");
    MPWrapper plan;
    SetText(AddCommandStep(plan, 1002), 0, "42");
    SavePlan(plan, plans / "plan.mp");
    ASSERT_EQ(RunProgram("/MP '" + (plans / "plan.mp") + "'"), headless_plan::kCompleted) << Errors();

    std::string written;
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        if (entry.path().filename() == "MissingStrings.txt")
            written = entry.path().string();
    ASSERT_NE(written, "") << "no file of missing texts";
    EXPECT_EQ(fs::path(written).parent_path().filename(), "Persistence");
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    CString error;
    ASSERT_TRUE(BKWLang.LoadLanguage(written.c_str(), &error)) << error.GetString();
    EXPECT_FALSE(BKWLang.HasTranslation("Yes")) << "the language file had it";
    const std::string text = ScratchFolder::Read(written);
    EXPECT_NE(text.find('\t'), std::string::npos) << "at least one text the run asked for";
}

TEST_F(HeadlessPlanRun, TheExitCodeSaysHowThePlanEnded)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MPWrapper good;
    SetText(AddCommandStep(good, 1002), 0, "42");
    SavePlan(good, plans / "good.mp");

    MPWrapper failing; // "Notify User HTML" has no body yet: the step fails
    AddCommandStep(failing, 1002);
    AddCommandStep(failing, 15);
    AddCommandStep(failing, 1002);
    SavePlan(failing, plans / "halts.mp");

    MPWrapper held;
    AddCommandStep(held, 1002);
    AddCommandStep(held, 1002).m_breakpoint = 1;
    SavePlan(held, plans / "breakpoint.mp");

    // Runs past their last step stay open for an operator: without one they end there.
    MPWrapper empty;
    SavePlan(empty, plans / "empty.mp");
    MPWrapper toTheEnd;
    AddCommandStep(toTheEnd, 1002);
    SetText(AddCommandStep(toTheEnd, 2940), 0, "3"); // "Jump To Step" past the last step
    AddCommandStep(toTheEnd, 15);                    // a step that would fail
    SavePlan(toTheEnd, plans / "jumps.mp");

    const struct {
        const char* file;
        int code;
        const char* says;
    } cases[] = {
        {"good.mp", headless_plan::kCompleted, "the plan ran to its end."},
        {"halts.mp", headless_plan::kStopped, "the plan stopped before step 2 (Make a Integer)"},
        {"breakpoint.mp", headless_plan::kStopped, "the plan stopped before step 1 (Make a Integer)"},
        {"missing.mp", headless_plan::kNotStarted, "the plan did not start."},
        {"empty.mp", headless_plan::kCompleted, "the plan ran to its end."},
        {"jumps.mp", headless_plan::kCompleted, "the plan ran to its end."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram("/MP '" + (plans / c.file) + "'"), c.code) << c.file << "\n" << Errors();
        EXPECT_NE(Errors().find(c.says), std::string::npos) << c.file << "\n" << Errors();
    }
}

// A step made for a later version of its command than this program knows still runs as it is, and
// a step whose stored index is not its position still gets its result.
TEST_F(HeadlessPlanRun, AStepOfANewerCommandVersionRunsAsItIs)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MPWrapper newer;
    AddCommandStep(newer, 1002);
    AddCommandStep(newer, 1002).m_catalogVersion = 7;
    AddCommandStep(newer, 1002);
    SavePlan(newer, plans / "newer.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "newer.mp") + "'"), headless_plan::kCompleted) << Errors();
    EXPECT_EQ(Errors().find("newer program"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("the plan ran to its end."), std::string::npos) << Errors();

    MPWrapper misnumbered;
    AddCommandStep(misnumbered, 1002);
    AddCommandStep(misnumbered, 1002).m_stepIndex = 7;
    SavePlan(misnumbered, plans / "misnumbered.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "misnumbered.mp") + "'"), headless_plan::kCompleted) << Errors();
}

// What is no plan file does not start: the two messages of an unreadable plan, and no wait on a FIFO
// or a device.
TEST_F(HeadlessPlanRun, FilesThatAreNoPlansDoNotStart)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder::Write(plans / "zeros.mp", std::string(4096, '\0'));
    ASSERT_EQ(::mkfifo((plans / "fifo.mp").c_str(), 0600), 0);
    for (const std::string& path : {plans / "zeros.mp", plans / "fifo.mp", std::string("/dev/zero")}) {
        EXPECT_EQ(RunProgram("/MP '" + path + "'"), headless_plan::kNotStarted) << path << "\n" << Errors();
        EXPECT_NE(Errors().find("Measurement Plan file version incompatibility suspected."), std::string::npos)
            << path << "\n" << Errors();
        EXPECT_NE(Errors().find("without first restarting VX"), std::string::npos) << path << "\n" << Errors();
    }
}

// A job named on the command line that is no job file ends the run before its work, with a message.
TEST_F(HeadlessPlanRun, FilesThatAreNoJobsEndTheRun)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder::Write(plans / "zeros.dov", std::string(100000, '\0'));
    ScratchFolder::Write(plans / "notes.dov", "Hello, these are the notes of a measurement, not a job: the wing was "
                                              "measured twice, from the hangar floor and from the gantry.\n");
    ScratchFolder::Write(plans / "archive.dov", std::string("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) +
                                                    std::string(200, '\x5a'));
    ASSERT_EQ(::mkfifo((plans / "fifo.dov").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {plans / "fifo.dov", "It is not a job file: it is no regular file."},
        {"/dev/zero", "It is not a job file: it is no regular file."},
        {plans / "zeros.dov", "It is not a job file, or it is damaged: "},
        {plans / "notes.dov", "It is not a job file, or it is damaged."},
        {plans / "archive.dov", "It is not a job file, or it is damaged."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram("'" + c.path + "'"), 1) << c.path << "\n" << Errors();
        EXPECT_NE(Errors().find(c.reason), std::string::npos) << c.path << "\n" << Errors();
        EXPECT_NE(Errors().find(c.path + " could not be opened; the run ends."), std::string::npos)
            << c.path << "\n" << Errors();
        EXPECT_EQ(Errors().find("password"), std::string::npos) << c.path << "\n" << Errors();
    }
}

TEST_F(HeadlessPlanRun, APlanCallsASubPlanBesideItsFileAndEndsByItsResult)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    MPWrapper caller;
    SetText(AddCommandStep(caller, 1803), 0, "./sub.mp");
    AddCommandStep(caller, 1002);
    SavePlan(caller, plans / "caller.mp");
    const struct {
        const char* result;
        int code;
    } cases[] = {{"Success", headless_plan::kCompleted},
                 {"Partial Success", headless_plan::kCompletedWithFailures},
                 {"Failure", headless_plan::kStopped}};
    for (const auto& c : cases) {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice(c.result);
        SavePlan(sub, plans / "sub.mp");
        EXPECT_EQ(RunProgram("/MP '" + (plans / "caller.mp") + "'"), c.code) << c.result << "\n" << Errors();
    }
}

TEST_F(HeadlessPlanRun, AnEmbeddedPlanOfTheJobRunsByItsQualifiedName)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    CString collectionName;
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        Collection& collection = *job.GetDatabase().GetAt(0);
        collectionName = collection.GetName();
        auto* embedded = new EmbeddedMP;
        embedded->SetName("inspect.mp");
        collection.GetEmbeddedMPs().Add(embedded);
        MPWrapper plan;
        SetText(AddCommandStep(plan, 1002), 0, "5");
        plan.SetEmbeddedSource(embedded);
        ASSERT_TRUE(plan.SaveToEmbeddedSource());
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    const std::string job = "'" + (plans / "job.dov") + "'";
    EXPECT_EQ(RunProgram(job + " /MPE '" + collectionName.GetString() + "::inspect.mp'"), headless_plan::kCompleted)
        << Errors();
    EXPECT_EQ(RunProgram(job + " /MPE '" + collectionName.GetString() + "::other.mp'"), headless_plan::kNotStarted)
        << Errors();
    EXPECT_NE(Errors().find("Command Line Embedded MP not found"), std::string::npos) << Errors();
}

// A templated report's picture of the current view, made by a plan without windows, is drawn by the
// run's own view, made for it at its size.
TEST_F(HeadlessPlanRun, AReportsViewPictureIsDrawnWithoutWindows)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string rtf = home / "view.rtf";
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        Collection& collection = *job.GetDatabase().GetAt(0);
        CollectionBlobs& objects = collection.GetBlobs();
        auto* group = dynamic_cast<Container*>(objects.GetAt(objects.FindOrCreateGroup("Part", true)));
        ASSERT_NE(group, nullptr);
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(100, 50, 0), "P2", 0.0);
        auto* report = new VXReport;
        report->SetName("View");
        report->GetOutput().m_nKind = ReportOutput::RtfFile;
        report->GetOutput().m_strFile = rtf.c_str();
        report->GetInstructions().Add(new ReportView); // the current view
        collection.GetReportTemplates().Add(report);
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    MPWrapper plan;
    AddStepWithTexts(plan, 4016, {"::View"});
    SavePlan(plan, plans / "report.mp");
    EXPECT_EQ(RunProgram("'" + (plans / "job.dov") + "' /MP '" + (plans / "report.mp") + "'"),
              headless_plan::kCompleted)
        << Errors();
    EXPECT_NE(ScratchFolder::Read(rtf).find("{\\pict\\dibitmap0\\wbmbitspixel32\\wbmplanes1\\wbmwidthbytes4096"
                                            "\\picwgoal8640\\pichgoal6480"),
              std::string::npos)
        << "the report holds the view's picture";
}

// A plan runs the job's embedded notes.txt with the desktop's program for text, while the shared
// temporary folder holds links that user nobody planted by the copy's names: notes.txt to a file of
// this user's that is not there yet, notes2.txt to one that is. The editor is given a copy of its own
// in a folder of the user's own, for the user alone; nothing is written where a link leads.
TEST_F(HeadlessPlanRun, AnEmbeddedFilesCopyFollowsNoLinkInTheSharedTemporaryFolder)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ScratchFolder shared, own;
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const std::string victim = own / "profile", planted = own / ".bashrc";
    ScratchFolder::Write(victim, "the user's own");
    for (const auto& [name, target] : {std::pair{"notes.txt", planted}, std::pair{"notes2.txt", victim}}) {
        ASSERT_EQ(::symlink(target.c_str(), (shared / name).c_str()), 0);
        ASSERT_EQ(::lchown((shared / name).c_str(), 65534, 65534), 0);
    }
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        job.GetDatabase().GetAt(0)->GetEmbeddedFiles().AddContent("notes.txt", {'f', 'i', 'r', 's', 't'});
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    MPWrapper plan;
    MPStep& run = AddCommandStep(plan, 2015);
    run.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(run, 0, "::notes.txt");
    SetText(run, 2, "1"); // waits for the editor
    SavePlan(plan, plans / "edit.mp");

    ScratchDesktop desktop;
    desktop.AddTextEditor(ScratchDesktop::kEditorExec, false);
    std::string copy, copyText;
    struct stat copyStatus {}, folderStatus {};
    std::thread editing([&] {
        const ScratchDesktop::Start editor = desktop.WaitForStart();
        if (editor.pid > 0 && !editor.arguments.empty()) {
            copy = editor.arguments.back();
            copyText = ScratchFolder::Read(copy);
            ::lstat(copy.c_str(), &copyStatus);
            ::lstat(fs::path(copy).parent_path().c_str(), &folderStatus);
        }
        desktop.CloseEditors();
    });
    const int code = RunProgram("'" + (plans / "job.dov") + "' /MP '" + (plans / "edit.mp") + "'",
                                "TMPDIR='" + shared.path() + "' XDG_RUNTIME_DIR= ");
    editing.join();
    EXPECT_EQ(code, headless_plan::kCompleted) << Errors();
    ASSERT_FALSE(copy.empty()) << "no editor started: " << Errors();
    EXPECT_EQ(fs::path(copy).filename(), "notes.txt");
    EXPECT_EQ(copyText, "first");
    EXPECT_EQ(copyStatus.st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISDIR(folderStatus.st_mode));
    EXPECT_EQ(folderStatus.st_uid, ::geteuid());
    EXPECT_EQ(folderStatus.st_mode & 07777, 0700u);
    EXPECT_FALSE(fs::exists(planted));
    EXPECT_EQ(ScratchFolder::Read(victim), "the user's own");
}

TEST_F(HeadlessPlanRun, APlanMadeInTheEditorRunsFromTheCommandLine)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string path = plans / "edited.mp";
    {
        platform::ScriptedUiHost ui;
        CTApp app;
        auto* plan = new MPWrapper;
        ASSERT_TRUE(plan->OpenEditor());
        DMPEditor& editor = *plan->GetEditor();
        int node = -1;
        ASSERT_TRUE(plan->FindCommandById(1002, node));
        ASSERT_TRUE(editor.InsertCatalogStep(0, node));
        editor.GetStepGrid().ClickCellByOperator(GridStepEditWrapper::kArgumentGridRow, 1);
        EXPECT_TRUE(editor.GetStepEditor().GetArgumentGrid()->EditCellByOperator(
            GridStepEditWrapper::kFirstArgumentRow, 5, "42"));
        ASSERT_TRUE(plan->FindCommandById(15, node)); // no body yet: its step fails
        ASSERT_TRUE(editor.InsertCatalogStep(1, node));
        ui.AnswerFile(CString(path.c_str()));
        editor.SendMessage(WM_COMMAND, ID_MPE_SAVE_AS);
        EXPECT_FALSE(editor.IsModified());
        editor.SendMessage(WM_COMMAND, IDCANCEL);
        platform::EventLoop::Get().PumpWaiting();
        ui.VerifyAllAnswersUsed();
    }
    EXPECT_EQ(RunProgram("/MP '" + path + "'"), headless_plan::kCompletedWithFailures) << Errors();
}

// Flow commands from the command line: a summing loop runs to its end; a plan left standing by a
// halted step or waiting after a switch to single steps ends as stopped instead of waiting for ever.
TEST_F(HeadlessPlanRun, LoopsRunToTheirEndAndStandingRunsEndAsStopped)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    // 0 Create Counter 1; 1 sum += count; 2 Increment; 3 count <= 10: to 1, else 4;
    // 4 sum = 55: to 6 (the end), else 5; 5 a failing step.
    MPWrapper loop;
    SetText(AddCommandStep(loop, 2932), 0, "1");
    MPStep& sum = AddCommandStep(loop, 2925);
    ASSERT_TRUE(sum.GetArgumentAt(0)->SetReference(1, 3));
    sum.GetArgumentAt(1)->SetChoice("+");
    ASSERT_TRUE(sum.GetArgumentAt(2)->SetReference(0, 0));
    ASSERT_TRUE(AddCommandStep(loop, 2930).GetArgumentAt(0)->SetReference(0, 0));
    MPStep& again = AddCommandStep(loop, 2921);
    ASSERT_TRUE(again.GetArgumentAt(0)->SetReference(0, 0));
    again.GetArgumentAt(1)->SetChoice("<=");
    SetText(again, 2, "10");
    SetText(again, 3, "1");
    SetText(again, 4, "4");
    MPStep& check = AddCommandStep(loop, 2921);
    ASSERT_TRUE(check.GetArgumentAt(0)->SetReference(1, 3));
    check.GetArgumentAt(1)->SetChoice("=");
    SetText(check, 2, "55");
    SetText(check, 3, "6");
    SetText(check, 4, "5");
    AddCommandStep(loop, 2934).GetArgumentAt(0)->SetChoice("no function");
    SavePlan(loop, plans / "loop.mp");

    MPWrapper halted; // an operator that is none halts the step without a report
    AddCommandStep(halted, 2925).GetArgumentAt(1)->SetChoice("%");
    AddCommandStep(halted, 1002);
    SavePlan(halted, plans / "halted.mp");

    MPWrapper single;
    AddCommandStep(single, 2320).GetArgumentAt(0)->SetChoice("Single Step");
    AddCommandStep(single, 1002);
    SavePlan(single, plans / "single.mp");

    const struct {
        const char* file;
        int code;
        const char* says;
    } cases[] = {
        {"loop.mp", headless_plan::kCompleted, "the plan ran to its end."},
        {"halted.mp", headless_plan::kStopped, "the plan stopped before step 0 (Integer Math Operation)"},
        {"single.mp", headless_plan::kStopped, "the plan stopped before step 1 (Make a Integer)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram("/MP '" + (plans / c.file) + "'"), c.code) << c.file << "\n" << Errors();
        EXPECT_NE(Errors().find(c.says), std::string::npos) << c.file << "\n" << Errors();
    }
}


// A plan that loops for ever ends at the settings' step limit, or without one at its time limit, and
// names the step that sent it back: a jump to an earlier step, and a jump to the plan's own file.
TEST_F(HeadlessPlanRun, PlansThatLoopForEverEndAtTheStepLimit)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    platform::SettingsStore(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"))
        .WriteProfileInt("Plans", "Headless Step Limit", 120);

    MPWrapper back;
    SetText(AddCommandStep(back, 1000), 0, "a");
    SetText(AddCommandStep(back, 2940), 0, "0");
    SavePlan(back, plans / "back.mp");

    MPWrapper itself;
    SetText(AddCommandStep(itself, 1002), 0, "1");
    MPStep& jump = AddCommandStep(itself, 2941);
    SetText(jump, 0, (plans / "itself.mp").c_str());
    SetText(jump, 1, "0");
    SavePlan(itself, plans / "itself.mp");

    const struct {
        const char* file;
        const char* looped;
    } cases[] = {{"back.mp", "step 1 (Jump To Step) looped"},
                 {"itself.mp", "step 1 (Jump To Other Measurement Plan) looped"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RunProgram("/MP '" + (plans / c.file) + "'"), headless_plan::kStepLimitReached) << c.file << "\n"
                                                                                                  << Errors();
        EXPECT_NE(Errors().find("The run reached its limit of 120 steps (\"Headless Step Limit\" of [Plans] in the "
                                "settings); " +
                                std::string(c.looped) + "; it is ended."),
                  std::string::npos)
            << c.file << "\n"
            << Errors();
        EXPECT_NE(Errors().find("Veltrane: the plan is ended at its step limit."), std::string::npos) << Errors();
    }

    // Without a step limit, the run's time ends it.
    platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
    settings.WriteProfileInt("Plans", "Headless Step Limit", 0);
    settings.WriteProfileInt("Plans", "Headless Time Limit", 1);
    EXPECT_EQ(RunProgram("/MP '" + (plans / "itself.mp") + "'"), headless_plan::kStepLimitReached) << Errors();
    // Either step of the loop may be the one running when the time is spent.
    const std::string limit =
        "The run reached its limit of 1 seconds (\"Headless Time Limit\" of [Plans] in the settings); ";
    const bool named =
        Errors().find(limit + "step 0 (Make a Integer) was running; it is ended.") != std::string::npos ||
        Errors().find(limit + "step 1 (Jump To Other Measurement Plan) was running; it is ended.") != std::string::npos;
    EXPECT_TRUE(named) << Errors();
    EXPECT_NE(Errors().find("Veltrane: the plan is ended at its time limit."), std::string::npos) << Errors();
}

// Settings outside their ranges are refused by name and their defaults used: the run goes on.
TEST_F(HeadlessPlanRun, SettingsOutOfTheirRangesAreNamedAndTheirDefaultsUsed)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileInt("Plans", "Headless Step Limit", int(0xFFFFFFFFu));
        settings.WriteProfileInt("Networking", "SDK Port", 0xFFFFF);
    }
    MPWrapper plan;
    SetText(AddCommandStep(plan, 1002), 0, "7");
    SavePlan(plan, plans / "plan.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "plan.mp") + "'"), headless_plan::kCompleted) << Errors();
    for (const char* refused :
         {"The setting \"Headless Step Limit\" of [Plans] holds 4294967295, outside 0 to 2147483647: its default "
          "1000000 is used.",
          "The setting \"SDK Port\" of [Networking] holds 1048575, outside 0 to 65535: its default 902 is used."})
        EXPECT_NE(Errors().find(refused), std::string::npos) << refused << "\n" << Errors();
}

// Another program holding the ports of the portal and the SDK server does not stop a headless plan run
// on its job: the servers say they cannot listen, the job opens and the plan runs to its end.
TEST_F(HeadlessPlanRun, APlanRunsOnItsJobWhileOtherProgramsHoldTheServersPorts)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    struct HeldPort {
        HeldPort()
        {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::listen(socket, 1) == 0 && ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
                port = ntohs(address.sin_port);
        }
        ~HeldPort() { ::close(socket); }
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        int port = 0;
    } portal, sdk;
    ASSERT_NE(portal.port, 0);
    ASSERT_NE(sdk.port, 0);
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileInt("Networking", "Portal Port", portal.port);
        settings.WriteProfileInt("Networking", "SDK Port", sdk.port);
    }
    {
        CTApp app;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        ASSERT_TRUE(job.SaveTo((plans / "job.dov").c_str()));
    }
    MPWrapper plan;
    SetText(AddCommandStep(plan, 1002), 0, "7");
    SavePlan(plan, plans / "plan.mp");

    EXPECT_EQ(RunProgram("'" + (plans / "job.dov") + "' /MP '" + (plans / "plan.mp") + "'"), headless_plan::kCompleted)
        << Errors();
    EXPECT_NE(Errors().find("the portal cannot listen on port " + std::to_string(portal.port)), std::string::npos)
        << Errors();
    EXPECT_NE(Errors().find("the plan ran to its end."), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("Unable to read"), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("could not be opened"), std::string::npos) << Errors();
    EXPECT_NE(ScratchFolder::Read(home / "out.txt").find("from " + (plans / "job.dov")), std::string::npos)
        << ScratchFolder::Read(home / "out.txt");
}

// Two programs that open one job and save it over and over at once: whichever holds the job keeps
// it through its saves, the other's saves are refused; the job stays whole.
TEST_F(HeadlessPlanRun, TwoProgramsSavingOneJobLeaveItWhole)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = plans / "job.dov";
    SaveJobThatTakesAWhile(job);
    MPWrapper plan;
    for (int i = 0; i < 12; ++i) {
        SetText(AddCommandStep(plan, 2002), 0, job.c_str());
        AddCommandStep(plan, 2003);
    }
    SavePlan(plan, plans / "save.mp");
    const std::string arguments = "'" + job + "' /MP '" + (plans / "save.mp") + "'";
    int completed = 0;
    for (const auto& [code, errors] : RunProgramsAtOnce({arguments, arguments})) {
        EXPECT_EQ(errors.find("Unable to read"), std::string::npos) << errors;
        EXPECT_NE(code, 124) << errors;
        completed += code == headless_plan::kCompleted;
        if (code != headless_plan::kCompleted) {
            EXPECT_NE(errors.find("Unable to write \"" + job + "\".\nThe file is open in another program"),
                      std::string::npos)
                << code << "\n" << errors;
        }
    }
    EXPECT_GE(completed, 1) << "the program that holds the job saves it";
    ExpectWholeJobAndNoSaveLeft(job);
}

// A save killed half-way leaves its temporary file beside the job: the next start of the program
// removes it, though the job is in no list of recent jobs, and leaves a save under way its own.
TEST_F(HeadlessPlanRun, AKilledSavesTemporaryFileGoesAtTheNextStart)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = plans / "job.dov";
    ScratchFolder::Write(job, "job");
    const pid_t killed = ::fork();
    if (killed == 0) {
        const platform::SaveTemporary saving(job.c_str()); // the process ends in the save, as a kill ends it
        ::_exit(0);
    }
    ASSERT_GT(killed, 0);
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    ASSERT_EQ(platform::SaveTemporary::FindAll(job.c_str()).size(), 1u);
    const platform::SaveTemporary underWay((plans / "other.dov").c_str());
    EXPECT_EQ(RunProgram(""), 0) << Errors();
    EXPECT_TRUE(platform::SaveTemporary::FindAll(job.c_str()).empty());
    EXPECT_TRUE(fs::exists(underWay.GetPath().str()));
    EXPECT_EQ(ScratchFolder::Read(job), "job");
}

// A run whose job another program holds opens it under a new name in the data directory, as every
// job in use is opened, and saves it there: the held file is never written. Save As to a name nobody
// holds saves.
TEST_F(HeadlessPlanRun, ARunWhoseJobAnotherProgramHoldsSavesItUnderANewName)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = plans / "job.dov";
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const std::string before = ScratchFolder::Read(job);
    FileLock holder; // this program holds the job as an open job of it does
    ASSERT_TRUE(holder.Lock(job.c_str()));
    MPWrapper plan;
    AddCommandStep(plan, 2003);
    SavePlan(plan, plans / "save.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "save.mp") + "'"), headless_plan::kCompleted) << Errors();
    EXPECT_NE(Errors().find(job + "\nFile already in use by another user.  Default name assigned."), std::string::npos)
        << Errors();
    EXPECT_EQ(ScratchFolder::Read(job), before);
    int renamed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        renamed += std::regex_match(entry.path().filename().string(), std::regex("vx job [0-9.]+ [0-9.]+\\.dov")) ? 1 : 0;
    EXPECT_EQ(renamed, 1) << "the run saved the job under its new name";

    const std::string copy = plans / "copy.dov";
    MPWrapper saveAs;
    SetText(AddCommandStep(saveAs, 2004), 0, copy.c_str());
    SavePlan(saveAs, plans / "save-as.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "save-as.mp") + "'"), headless_plan::kCompleted) << Errors();
    CTApp app;
    CTDoc saved;
    EXPECT_TRUE(saved.OnOpenDocument(copy.c_str())) << "Save As to a name nobody holds saves";
}

// An unattended run says on the console why a step failed, as the job's log has it: here the reason a
// CAD file could not be read, with what the reader said.
TEST_F(HeadlessPlanRun, AFailedStepsReasonIsPrinted)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string part = plans / "damaged.stp";
    ScratchFolder::Write(part, "ISO-10303-21;\nHEADER;\nnot a header at all\n");
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2103), 0, part.c_str());
    SavePlan(plan, plans / "import.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "import.mp") + "'"), headless_plan::kCompletedWithFailures) << Errors();
    EXPECT_NE(Errors().find("The STEP file could not be read: " + part + "\n"), std::string::npos) << Errors();
}

// A STEP file whose reader never ends: the reader's time bound fails the import naming it, or the run's
// time limit ends the run during the import, naming the import as the step that ran.
TEST_F(HeadlessPlanRun, AReaderThatNeverEndsFailsTheImportWithinItsBounds)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const struct {
        const char* section;
        const char* setting;
        int code;
        const char* said;
    } cases[] = {
        {"CAD", "CAD Reader Seconds", headless_plan::kCompletedWithFailures,
         "The reader ran past its bound of 2 seconds (\"CAD Reader Seconds\" of [CAD] in the settings); the reader "
         "is ended."},
        {"Plans", "Headless Time Limit", headless_plan::kStepLimitReached,
         "The run reached its limit of 2 seconds (\"Headless Time Limit\" of [Plans] in the settings); step 0 "
         "(Import STEP File) was running; it is ended."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        {
            platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
            settings.DeleteEntry("CAD", "CAD Reader Seconds");
            settings.DeleteEntry("Plans", "Headless Time Limit");
            settings.WriteProfileInt(c.section, c.setting, 2);
        }
        const std::string part = plans / "hanging.stp";
        fs::remove(part);
        HangingStepFile file(part);
        MPWrapper plan;
        SetText(AddCommandStep(plan, 2103), 0, part.c_str());
        SavePlan(plan, plans / "import.mp");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RunProgram("/MP '" + (plans / "import.mp") + "'"), c.code) << Errors();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120));
        EXPECT_NE(Errors().find(c.said), std::string::npos) << Errors();
    }
}

// A CAD file that would keep its import waiting fails the import at once, saying why: a FIFO named as the
// file, an IGES file of infinite numbers, a reader's answer past the bound the settings give, a VDA-FS
// count that asks for more than the file holds, a VDA-FS file of one line whose bad number is quoted by
// its beginning, within that bound.
TEST_F(HeadlessPlanRun, AHostileCadFileFailsItsImportAtOnceSayingWhy)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        // A reader kept busy would fail the import at this bound, saying so.
        settings.WriteProfileInt("CAD", "CAD Reader Seconds", 60);
        settings.WriteProfileInt("CAD", "CAD Reader Answer MB", 1);
    }
    const std::string fifo = plans / "part.stp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string infinite = plans / "infinite.igs";
    ScratchFolder::Write(infinite,
                         iges_records::File({{116, "116,1.,2.,3.;"}, {110, "110,0.,0.,0.,1.0D999,1.,1.0D999;"}}));
    const std::string many = plans / "points.igs";
    std::vector<iges_records::Entity> points;
    for (int i = 0; i < 12000; ++i)
        points.push_back({116, "116," + std::to_string(i) + ".,1.,2.;"});
    ScratchFolder::Write(many, iges_records::File(points));
    const std::string counted = plans / "counted.vda";
    ScratchFolder::Write(counted, "BAD = HEADER / 0\nP = PSET / 1000000000, 1., 2., 3.\nBAD = END\n");
    // One line of 8 MB, a number that is not one all but the whole of it.
    const std::string oneLine = plans / "one-line.vda";
    std::string line = "BIG = HEADER / 0, 1.5";
    line.resize(8u << 20, '5');
    line.back() = 'x';
    ScratchFolder::Write(oneLine, line);
    const struct
    {
        const char* name;
        int command;
        std::string path;
        std::string said;
    } cases[] = {
        {"a FIFO", 2103, fifo,
         "The file " + fifo + " cannot be read: it is a FIFO, not a regular file; nothing was imported."},
        {"infinite numbers", 2104, infinite,
         "The IGES file could not be read: " + infinite +
             "\nEntity #2 (type 110) holds a number that is not finite (\"1.0D999\"); the file is not read.\n"},
        {"an answer past its bound", 2104, many,
         "is past its bound of 1 MB (\"CAD Reader Answer MB\" of [CAD] in the settings); the reader is ended.\n"},
        {"a VDA-FS count past its values", 2105, counted,
         "The VDA-FS file could not be read: " + counted +
             "\nThe file is not sound VDA-FS data: record 2: PSET P: its point count 1000000000 asks for more values "
             "than it holds.\n"},
        {"a VDA-FS file of one line of 8 MB", 2105, oneLine,
         "The VDA-FS file could not be read: " + oneLine + "\nThe file is not sound VDA-FS data: record 1: \"1.5" +
             std::string(37, '5') + "...\" (" + std::to_string(line.size() - 18) +
             " characters) is no finite number.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MPWrapper plan;
        SetText(AddCommandStep(plan, c.command), 0, c.path.c_str());
        SavePlan(plan, plans / "import.mp");
        EXPECT_EQ(RunProgram("/MP '" + (plans / "import.mp") + "'"), headless_plan::kCompletedWithFailures) << Errors();
        EXPECT_NE(Errors().find(c.said), std::string::npos) << Errors();
    }
}

// A reader killed from outside (by an operator, or by the system for want of memory) is said to be
// killed, not to have met a fault in the file's data.
TEST_F(HeadlessPlanRun, AReaderKilledFromOutsideIsSaidToBeKilled)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    HangingStepFile file(plans / "hanging.stp");
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2103), 0, file.Path().c_str());
    SavePlan(plan, plans / "import.mp");
    std::thread killer([&file] {
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(20)))
            if (const pid_t reader = ReaderOf(file.Path())) {
                ::kill(reader, SIGKILL);
                return;
            }
        ADD_FAILURE() << "no reader ran";
    });
    EXPECT_EQ(RunProgram("/MP '" + (plans / "import.mp") + "'"), headless_plan::kCompletedWithFailures) << Errors();
    killer.join();
    EXPECT_NE(Errors().find("The STEP file could not be read: " + file.Path() +
                            "\nThe reader was killed from outside (signal 9, Killed).\n"),
              std::string::npos)
        << Errors();
}

// A job on a file system that is mounted read-only cannot be written: it is in use, opened under a
// new name in the data directory and saved there.
TEST_F(HeadlessPlanRun, AJobOnAReadOnlyFileSystemIsSavedUnderANewName)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string folder = plans / "read-only";
    const std::string job = folder + "/job.dov";
    fs::create_directories(folder);
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const std::string before = ScratchFolder::Read(job);
    MPWrapper plan;
    AddCommandStep(plan, 2003);
    SavePlan(plan, plans / "save.mp");
    // the folder mounted on itself, read-only
    const int code = RunWithMountsOfItsOwn(
        [&] {
            return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        [&] { return RunProgram("'" + job + "' /MP '" + (plans / "save.mp") + "'"); });
    if (code == kNoMount)
        GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(code, headless_plan::kCompleted) << Errors();
    EXPECT_NE(Errors().find("File already in use by another user.  Default name assigned."), std::string::npos)
        << Errors();
    EXPECT_EQ(ScratchFolder::Read(job), before);
    int renamed = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home.path()))
        renamed += std::regex_match(entry.path().filename().string(), std::regex("vx job [0-9.]+ [0-9.]+\\.dov")) ? 1 : 0;
    EXPECT_EQ(renamed, 1) << "the run saved the job under its new name";
}

// The libraries the program loads at their first use, by their files' names: the desktop host, the
// geometry kernel, the CAD writer module, the offscreen OpenGL library and the libraries of workbooks, databases,
// pictures, drawing and passwords: Qt, Open CASCADE, its data exchange, document and visualisation libraries,
// the image codecs they load, OSMesa, LLVM, GLU, libxlsxwriter, libzip, libcrypto, unixODBC, libjpeg, cairo
// (with the X libraries it loads), FreeType, HarfBuzz and FriBidi come only when windows open, geometry is
// first worked, a CAD file is read or written, a view is drawn, a workbook written or read, a database
// reached, a chart exported, a picture or page drawn, a font read, text laid out or a password checked.
std::vector<std::string> FirstUseLibraries()
{
    std::vector<std::string> libraries = {
        "libveltrane_gui",     "libQt6",    "libkernel_cadwriter", "libTKXCAF", "libTKV3d", "libfreeimage",
        "libTKIGES", "libTKSTEP",           "libOSMesa", "libLLVM",  "libGLU",
        "libxlsxwriter",       "libzip",    "libcrypto",           "libodbc",   "libjpeg",  "libcairo",
        "libfreetype",         "libfontconfig",      "libX11",    "libharfbuzz", "libfribidi"};
#ifndef VELTRANE_KERNEL_LOADED_AT_START
    libraries.insert(libraries.end(), {"libkernel.so", "libTKernel"});
#endif
    return libraries;
}

TEST_F(HeadlessPlanRun, TheProgramStartsWithoutTheModulesItLoadsOnFirstUse)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string listing = home / "loaded.txt";
    const std::string command = "LD_TRACE_LOADED_OBJECTS=1 '" + BuiltProgram() + "' >'" + listing + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string loaded = ScratchFolder::Read(listing);
    EXPECT_NE(loaded.find("libveltrane_app"), std::string::npos) << loaded;
    for (const std::string& library : FirstUseLibraries())
        EXPECT_EQ(loaded.find(library), std::string::npos) << library << "\n" << loaded;
}

// The empty job opened headless to its idle end uses none of them: it draws nothing (the program's small
// icons are drawn when first shown), works no geometry and opens no window. The loader names every
// library it loads (LD_DEBUG=files).
TEST_F(HeadlessPlanRun, TheEmptyJobRunsWithoutTheModulesItLoadsOnFirstUse)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    setenv("LD_DEBUG", "files", 1);
    const int exitCode = RunProgram("");
    unsetenv("LD_DEBUG");
    ASSERT_EQ(exitCode, 0) << Errors();
    std::vector<std::string> loaded;
    std::istringstream lines(Errors());
    for (std::string line; std::getline(lines, line);)
        if (line.find("file=") != std::string::npos)
            loaded.push_back(line);
    ASSERT_FALSE(loaded.empty()) << Errors();
    for (const std::string& library : FirstUseLibraries())
        for (const std::string& line : loaded)
            EXPECT_EQ(line.find(library), std::string::npos) << library << ": " << line;
}

// The run's time is checked while a step runs (a CAD read asks it as it waits), not only between steps:
// the step that ran when the time ran out is named, and the next step does not run.
TEST(HeadlessTimeLimit, IsCheckedDuringAStepAndNamesTheStepThatRan)
{
    MPWrapper plan;
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1008);
    headless_plan::StepLimit limit;
    limit.Arm(0, 1);
    ASSERT_TRUE(limit.Count(plan, 1));
    EXPECT_TRUE(limit.CheckTime());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_FALSE(limit.CheckTime());
    EXPECT_TRUE(limit.IsReached());
    EXPECT_TRUE(limit.IsTimeReached());
    const MPStep& ran = *plan.GetStepAt(1);
    EXPECT_EQ(limit.Message(), "The run reached its limit of 1 seconds (\"Headless Time Limit\" of [Plans] in the "
                               "settings); step " +
                                   std::to_string(int(ran.m_stepIndex)) + " (" + ran.m_title.GetString() +
                                   ") was running; it is ended.");
    EXPECT_FALSE(limit.Count(plan, 0));
}

} // namespace
