// Steps of plans run by the program without windows that an operator would otherwise finish, or that wait:
// a step that waits on an instrument without its link fails at once, a failed or halting step says why on
// the console, and the run's time limit ends a run whatever its step is doing.
#include "HeadlessPlanRunFixture.h"
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace headless_plan_test;

// Type 6, a laser tracker, whose interface program is the simulator the build made.
const char* const kTrackerModels = "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\nEND\n";

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class HeadlessPlanSteps : public HeadlessPlanRun
{
protected:
    HeadlessPlanSteps()
    {
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", kTrackerModels);
        const fs::path built = fs::path(BuiltProgram()).parent_path();
        if (fs::is_regular_file(built / "xyz_simulator"))
            fs::create_symlink(built / "xyz_simulator", program / "VX Laser Trackers.exe");
        ScratchFolder::Write(program / "xyz_simulator.txt", "P1 1 2 3\n");
        fs::copy_file(built / "webreporttemplate.htm", program / "webreporttemplate.htm");
    }

    // A job with the nominal group Noms (P1, P2) in its active collection.
    std::string NominalsJob()
    {
        const std::string job = plans / "nominals.dov";
        CTApp app;
        CTDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Noms", true)));
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(10, 0, 0), "P2", 0.0);
        EXPECT_TRUE(doc.SaveTo(job.c_str()));
        return job;
    }

    // A plan whose steps run on past failures, reported by themselves, its step 1 adding a laser tracker whose
    // interface program is not started.
    static void BeginWithTracker(MPWrapper& plan)
    {
        AddStepWithTexts(plan, 2740, {"Automatic", "Never Halt", ""});
        AddCommandStep(plan, 2601);
        // The model is the program's: this process knows no models to check the name against.
        OwnValue<MPArgReturnString>(plan, 1, 0).m_value = "Laser Tracker";
    }
    // A step of the command on that tracker, with the texts of its arguments from argument 1 on.
    static MPStep& OnTracker(MPWrapper& plan, int command, const std::vector<const char*>& texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetReference(1, 1));
        for (size_t i = 0; i < texts.size(); ++i)
            SetText(step, int(i + 1), texts[i]);
        return step;
    }

    static void SetTimeLimit(int seconds)
    {
        platform::SettingsStore settings(platform::SettingsStore::ApplicationFile("Brackwater", "Veltrane"));
        settings.WriteProfileInt("Plans", "Headless Time Limit", seconds);
    }

    // Runs the plan file; its exit code, with the run's time for a hang guard.
    int RunPlanFile(const std::string& plan, const std::string& job = "")
    {
        const auto start = std::chrono::steady_clock::now();
        const int code = RunProgram((job.empty() ? "" : "'" + job + "' ") + "/MP '" + plan + "'");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120)) << plan;
        return code;
    }
};

// Without windows no operator starts an interface program: each step that would wait for ever on a window
// working with an instrument whose link is down fails at once, as the steps that send to it do.
TEST_F(HeadlessPlanSteps, StepsThatWaitOnAnInstrumentWithoutItsLinkFailAtOnce)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    SetTimeLimit(60); // a step that waits after all ends there
    MPWrapper waits;
    BeginWithTracker(waits);
    OnTracker(waits, 6, {"::Noms", "::Meas"});
    OnTracker(waits, 7, {"::Noms", "::Meas"});
    OnTracker(waits, 2604, {"::Noms", "::Meas", "TRUE"});
    OnTracker(waits, 2607, {"::Noms", "::Meas"});
    AddListEntry<MPCollectionObjectNameArguement>(OnTracker(waits, 2665, {"::Noms", "::Noms"}), 3, "::Noms");
    OnTracker(waits, 2668, {"::Noms::P1", "::Noms::P2", "::Meas"});
    SavePlan(waits, plans / "waits.mp");
    EXPECT_EQ(RunPlanFile(plans / "waits.mp", NominalsJob()), headless_plan::kCompletedWithFailures) << Errors();
    EXPECT_EQ(Occurrences(Errors(), "QuickSocket is not active."), 6) << Errors();
}

// The run's time limit ends the run whatever its step does: a delay far longer than the run may take, a
// measurement waiting on its window; it names the step that ran.
TEST_F(HeadlessPlanSteps, TheTimeLimitEndsARunWhateverItsStepIsDoing)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    ASSERT_TRUE(fs::exists(program / "VX Laser Trackers.exe")) << "the simulator is not built beside the program";
    SetTimeLimit(5);
    MPWrapper delay;
    AddStepWithTexts(delay, 2750, {"1e308", ""});
    SavePlan(delay, plans / "delay.mp");
    MPWrapper measuring;
    BeginWithTracker(measuring);
    OnTracker(measuring, 2602, {"FALSE"});
    OnTracker(measuring, 2604, {"::Noms", "::Meas", "TRUE"}); // its window waits for the operator
    SavePlan(measuring, plans / "measuring.mp");
    const struct {
        std::string plan;
        const char* running;
    } cases[] = {{plans / "delay.mp", "step 0 (Delay for specified time)"},
                 {plans / "measuring.mp", "step 3 (Auto Measure Points)"}};
    const std::string job = NominalsJob();
    for (const auto& c : cases) {
        EXPECT_EQ(RunPlanFile(c.plan, job), headless_plan::kStepLimitReached) << c.plan << "\n" << Errors();
        EXPECT_EQ(Occurrences(Errors(), "The run reached its limit of 5 seconds (\"Headless Time Limit\" of [Plans] in the "
                                  "settings); " +
                                      std::string(c.running) + " was running; it is ended."),
                  1)
            << Errors();
        EXPECT_NE(Errors().find("Veltrane: the plan is ended at its time limit."), std::string::npos) << Errors();
    }
}

// A step that fails or halts says why on the console, as the job's log has it; every precision a plan
// gives is held to the decimals a double carries, so a report asked for the largest writes as usual.
TEST_F(HeadlessPlanSteps, FailedAndHaltingStepsSayWhy)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string nowhere = plans / "no-such-folder";
    MPWrapper failing;
    AddStepWithTexts(failing, 2740, {"Automatic", "Never Halt", ""});
    AddStepWithTexts(failing, 2007, {(nowhere + "/fixture.dov").c_str()});
    AddStepWithTexts(failing, 2023, {plans.path().c_str()});
    AddStepWithTexts(failing, 15, {(plans / "absent.html").c_str()});
    AddStepWithTexts(failing, 2209, {(nowhere + "/model.stp").c_str()});
    AddStepWithTexts(failing, 2204, {(nowhere + "/model.igs").c_str()});
    AddStepWithTexts(failing, 2929, {"-1"}); // the safe root, 0: this one succeeds
    EXPECT_TRUE(AddStepWithTexts(failing, 2925, {"1", "", "2"}).GetArgumentAt(1)->SetChoice("")); // halts here
    AddStepWithTexts(failing, 1002, {"1"});
    SavePlan(failing, plans / "failing.mp");
    EXPECT_EQ(RunPlanFile(plans / "failing.mp", NominalsJob()), headless_plan::kStopped) << Errors();
    for (const std::string& said : {
             "Unable to write \"" + nowhere + "/fixture.dov\"",
             plans.path() + " could not be deleted: Is a directory",
             plans / "absent.html file not found!",
             "The STEP file " + nowhere +
                 "/model.stp was not written: the file could not be written there (No such file or directory).",
             "The IGES file " + nowhere +
                 "/model.igs was not written: the file could not be written there (No such file or directory).",
             std::string("\"\" is no math operator: it is one of +, -, * and /."),
             std::string("Veltrane: the plan stopped before step 7 (Integer Math Operation)"),
         })
        EXPECT_NE(Errors().find(said), std::string::npos) << said << "\n" << Errors();

    MPWrapper stepMode;
    EXPECT_TRUE(AddCommandStep(stepMode, 2320).GetArgumentAt(0)->SetChoice(""));
    SavePlan(stepMode, plans / "mode.mp");
    EXPECT_EQ(RunPlanFile(plans / "mode.mp"), headless_plan::kStopped) << Errors();
    EXPECT_NE(Errors().find("\"\" is no step mode: it is Single Step or Auto Run."), std::string::npos) << Errors();

    const std::string page = plans / "report.htm";
    MPWrapper report;
    AddStepWithTexts(report, 4062, {page.c_str(), "2147483647"});
    SavePlan(report, plans / "report.mp");
    EXPECT_EQ(RunPlanFile(plans / "report.mp"), headless_plan::kCompleted) << Errors();
    ASSERT_TRUE(fs::is_regular_file(page));
    EXPECT_LT(fs::file_size(page), 1u << 20);
}

// A NaN in a move's delta fails its step, naming the argument, and the job saved after it holds its points
// where they were; the finite step beside it is saved.
TEST_F(HeadlessPlanSteps, ANumberThatIsNotFiniteFailsItsStepAndTheSavedJobKeepsItsPoints)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = NominalsJob();
    MPWrapper plan;
    AddStepWithTexts(plan, 2740, {"Automatic", "Never Halt", ""});
    MPStep& move = AddCommandStep(plan, 2728);
    AddListEntry<MPCollectionObjectNameArguement>(move, 0, "::Noms");
    OwnValue<MPArgReturnVector>(plan, 1, 1).m_value = Vector(1, std::nan(""), 0);
    AddStepWithTexts(plan, 2520, {"::Noms::P3", "1, 2, 3"});
    AddCommandStep(plan, 2003);
    SavePlan(plan, plans / "nan.mp");
    EXPECT_EQ(RunPlanFile(plans / "nan.mp", job), headless_plan::kCompletedWithFailures) << Errors();
    EXPECT_NE(Errors().find("Delta Translation: Not a finite number"), std::string::npos) << Errors();

    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(job.c_str()));
    Vector p1, p2, p3;
    ASSERT_TRUE(saved.FindTarget("", "Noms", "P1", &p1));
    ASSERT_TRUE(saved.FindTarget("", "Noms", "P2", &p2));
    ASSERT_TRUE(saved.FindTarget("", "Noms", "P3", &p3)) << "the job was not saved";
    EXPECT_EQ(p1, Vector(0, 0, 0));
    EXPECT_EQ(p2, Vector(10, 0, 0));
    EXPECT_EQ(p3, Vector(1, 2, 3));
}

// A headless run whose work waits (on its plan's step) is asked again after pauses, in which the loop
// sleeps, not at every turn of the loop.
TEST(HeadlessIdleRun, WorkThatWaitsIsAskedAgainOnlyAfterAPause)
{
    ScratchFolder home(true);
    ScratchFolder program;
    fs::create_directories(program / "Instrument Models");
    ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
    UseAnyFreeServerPorts();
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    platform::ScriptedUiHost host;
    std::vector<std::chrono::steady_clock::time_point> asked;
    int code = -1;
    {
        CTApp app;
        app.SetHeadless(true);
        app.SetExitWhenIdle(true);
        app.SetIdleRunWork([&](CTDoc*) {
            asked.push_back(std::chrono::steady_clock::now());
            return asked.size() < 3 ? CTApp::kIdleRunNotDone : 7;
        });
        code = app.InitInstance() ? app.Run() : app.ExitInstance();
    }
    ::unsetenv("VELTRANE_PROGRAM_DIR");
    EXPECT_EQ(code, 7);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_GE(asked[2] - asked[0], std::chrono::milliseconds(100)) << "the loop turned without a pause";
}

} // namespace
