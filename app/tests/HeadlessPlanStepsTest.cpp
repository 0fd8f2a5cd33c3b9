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
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/HiddenPointBar.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/tests/PlanTestSupport.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/AddedInstrument.h"
#include "tools/plan_writing/PlanWriter.h"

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

// Plans made by the catalogue's plan writer with "nan" typed where a number goes, in steps no list named: a
// hidden point rod, then a delay. Each fails naming its argument and the run ends with failures; the job
// saved after them holds no rod of NaN, and the hidden point made after the rod's step (from the job's own
// rod 0, the index the failed step left) lies at finite coordinates.
TEST_F(HeadlessPlanSteps, NaNTypedIntoAnyStepFailsItAndTheSavedJobHoldsNoNaN)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = NominalsJob();
    unsigned long rods = 0;
    {
        CTDoc before;
        ASSERT_TRUE(before.OnOpenDocument(job.c_str()));
        rods = before.m_hiddenPointBars.GetSize();
        ASSERT_GT(rods, 0u) << "a new job has a rod";
    }
    MPWrapper plan;
    PlanWriter writer(plan);
    writer.Step(2740, {"Automatic", "Never Halt", ""}, "");
    writer.Step(2748, {"nan", "15", "0"}, "the rod");
    const int rod = writer.LastStep();
    writer.Refer(writer.Step(2746, {"::Noms::P1", "::Noms::P2", "", "FALSE", "::Noms::H1"}, "its tip"), 2, rod, 3);
    writer.Step(2750, {"nan", "Seconds"}, "");
    writer.Step(2003, {}, "");
    ASSERT_TRUE(writer.Good()) << writer.Error();
    SavePlan(plan, plans / "nan.mp");
    EXPECT_EQ(RunPlanFile(plans / "nan.mp", job), headless_plan::kCompletedWithFailures) << Errors();
    for (const char* said :
         {"A to B (Target to Target) Distance: Not a finite number", "Time to delay: Not a finite number"})
        EXPECT_NE(Errors().find(said), std::string::npos) << said << "\n" << Errors();

    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(job.c_str()));
    EXPECT_EQ(saved.m_hiddenPointBars.GetSize(), rods) << "a rod was made";
    for (unsigned long i = 0; i < saved.m_hiddenPointBars.GetSize(); ++i) {
        const HiddenPointBar& bar = *saved.m_hiddenPointBars.GetAt(i);
        EXPECT_TRUE(std::isfinite(bar.m_dDistanceAB) && std::isfinite(bar.m_dDistanceToC) &&
                    std::isfinite(bar.m_dToleranceAB))
            << i;
    }
    Vector tip;
    ASSERT_TRUE(saved.FindTarget("", "Noms", "H1", &tip)) << "the job was not saved";
    EXPECT_TRUE(std::isfinite(tip.x) && std::isfinite(tip.y) && std::isfinite(tip.z)) << tip.x << " " << tip.y;
}

// 1e308 is finite, but no job can hold it: an instrument set there by a transform another step made, and a
// point typed there, fail their steps naming the argument; the saved job keeps the instrument where it stood
// and its measured point where it was measured.
TEST_F(HeadlessPlanSteps, APlacementBeyondTheJobsExtentFailsItsStepAndTheSavedJobKeepsItsInstrument)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = plans / "tracker.dov";
    Transform standing;
    standing.SetTranslationRotation(Vector(100, -50, 20), Vector(0, 0, 30));
    Vector shot;
    {
        CTApp app;
        app.GetInstrumentList().LoadFromText(kTrackerModels);
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* frame = new Frame;
        frame->SetName("F");
        blobs.Add(frame);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(doc, options, nullptr, &standing, false);
        ASSERT_NE(tracker, nullptr);
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Shots", true)));
        group->AddTarget(Vector(12, 34, -56), "S1", 0.0);
        TargetRef measured;
        ASSERT_TRUE(doc.FindTarget("", "Shots", "S1", &shot, &measured));
        tracker->FabricateMeasurement(measured);
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    MPWrapper plan;
    PlanWriter writer(plan);
    writer.Step(2740, {"Automatic", "Never Halt", ""}, "");
    writer.Step(1015, {"1e308", "0", "0", "0", "0", "0"}, "a transform at 1e308");
    const int far = writer.LastStep();
    writer.Refer(writer.Step(2730, {"::0", "", "::F", "1"}, "the tracker there"), 1, far, 6);
    writer.Step(2520, {"::Shots::Far"}, "a point there");
    OwnValue<MPArgReturnVector>(plan, writer.LastStep(), 1).m_value = Vector(0, -1e308, 0);
    writer.Step(2003, {}, "");
    ASSERT_TRUE(writer.Good()) << writer.Error();
    SavePlan(plan, plans / "far.mp");
    EXPECT_EQ(RunPlanFile(plans / "far.mp", job), headless_plan::kCompletedWithFailures) << Errors();
    for (const char* said : {"Destination Transform: The result lies farther than 1e12 mm from the origin",
                             "Working Coordinates: The result lies farther than 1e12 mm from the origin"})
        EXPECT_NE(Errors().find(said), std::string::npos) << said << "\n" << Errors();

    CTApp app;
    app.GetInstrumentList().LoadFromText(kTrackerModels);
    CTDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(job.c_str()));
    const Instrument* tracker = saved.GetDatabase().GetActiveCollection()->GetInstruments().GetAt(InstrumentIndex(0));
    ASSERT_NE(tracker, nullptr);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(tracker->GetPlacement().Get(row, col), standing.Get(row, col), 1e-9) << row << col;
    Vector s1;
    ASSERT_TRUE(saved.FindTarget("", "Shots", "S1", &s1));
    EXPECT_NEAR(s1.Distance(shot), 0.0, 1e-9);
    EXPECT_FALSE(saved.FindTarget("", "Shots", "Far"));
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
