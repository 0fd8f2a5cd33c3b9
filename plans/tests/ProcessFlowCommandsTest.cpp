// The plan's flow commands run by the engine: jumps, status tests, range checks, existence tests,
// counters, the end of a plan and the step mode.
#include "RunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Plane.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/editor/DMPGoNoGo.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace process_flow_commands_test
{

// Steps 0 to 4 end as: Successful, Partial Success, Failure, Successful (a jump over step 4), not run.
constexpr int kSuccessStep = 0, kPartialStep = 1, kFailureStep = 2, kJumpStep = 3, kNotRunStep = 4;
// PlanWith adds five steps before the tested one, and the jump targets in the tests are plain
// numbers built on that. Another prelude step would shift this index, kMarker and every target.
constexpr int kTested = 5; // the step under test
constexpr int kMarker = 6; // three steps the run stops before (breakpoints): the outcomes

// Base for the flow tests. PlanWith puts the command under test between steps of known status and
// three breakpoints, RunToStop runs the plan, and Outcome turns the place where it stopped into a
// short text to compare.
class FlowCommands : public RunEngine
{
protected:
    FlowCommands() { document.GetDatabase().CreateDefaultCollection(); }
    ~FlowCommands() override
    {
        // Many tests leave their plan stopped at a breakpoint and still current, so the open run
        // is ended here before the fixture's members are destroyed.
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
    }

    // A plan of the status prelude, a step of the command and the three marker steps.
    MPWrapper& PlanWith(int commandId, MPStep*& tested)
    {
        MPWrapper& plan = NewCurrentPlan();
        // Step 2 fails on purpose. Without this mode the failure could stop the run before it
        // reaches the tested step.
        plan.m_haltMode = MPWrapper::neverHalt;
        SetText(AddCommandStep(plan, 1002), 0, "1");
        // The named collection does not exist, which gives Partial Success. Both jump targets are
        // step 2, the next step, so the run goes on in order whichever way the test turns out.
        MPStep& missing = AddCommandStep(plan, 2955);
        SetText(missing, 0, "No Such Collection");
        SetText(missing, 1, "2");
        SetText(missing, 2, "2");
        // The chosen function does not exist, so this step ends as Failure.
        AddCommandStep(plan, 2934).GetArgumentAt(0)->SetChoice("no function");
        // Jumps to step 5, the tested step. Step 4 is passed over and keeps status 0, which gives
        // the tests a step that was not run.
        SetText(AddCommandStep(plan, 2940), 0, "5");
        AddCommandStep(plan, 1002);
        tested = &AddCommandStep(plan, commandId);
        // The markers are steps 6, 7 and 8, so the plan has 9 steps. A breakpoint stops the run
        // before its step, so the current step tells which marker the tested command led to.
        for (int i = 0; i < 3; ++i)
            AddCommandStep(plan, 1002).m_breakpoint = 1;
        return plan;
    }

    // Runs the plan until it stops; false when it did not.
    bool RunToStop(MPWrapper& plan)
    {
        plan.Run(1);
        return RunUntilStopped(plan);
    }

    // Where the run of a plan made by PlanWith stopped: the marker (0 to 2), "halted" on the tested
    // step, or "ended".
    std::string Outcome(MPWrapper& plan)
    {
        // A plan that has ended is no longer the current one, so this is checked before its
        // current step is looked at.
        if (app.GetCurrentMP() != &plan)
            return "ended";
        // The tested step has no breakpoint and the plan ignores ordinary failures, so stopping
        // here means that the command itself refused to go on.
        if (plan.m_currentStep == kTested)
            return "halted";
        // Counts from the first marker: step 7 gives "marker 1". A run that moved past the last
        // step stands at 9 and gives "marker 3", which is no real marker.
        return "marker " + std::to_string(plan.m_currentStep - kMarker);
    }
};

TEST_F(FlowCommands, ThePreludeLeavesEachStatus)
{
    // The tested command is a plain jump to step 6, so this test checks the prelude that the other
    // tests rely on: Successful, Partial Success, Failure, Successful, not run, and then the jump
    // itself.
    MPStep* tested = nullptr;
    MPWrapper& plan = PlanWith(2940, tested);
    SetText(*tested, 0, "6");
    ASSERT_TRUE(RunToStop(plan));
    const LONG expected[] = {2, 4, 3, 2, 0, 2};
    for (int i = 0; i <= kTested; ++i)
        EXPECT_EQ(plan.GetStepAt(i)->m_status, expected[i]) << i;
    EXPECT_EQ(Outcome(plan), "marker 0");
}

// A jump to the step count moves the run past its last step: no further step runs and the run stays
// open (until the operator ends it).
TEST_F(FlowCommands, JumpToStepMovesTheRunOrHaltsOnAnInvalidTarget)
{
    // The plan has 9 steps, 0 to 8. Target 9 equals the step count and is still accepted, while 10
    // and -1 are out of range and halt with Failure.
    const struct {
        const char* target;
        const char* outcome;
        LONG status;
    } cases[] = {{"7", "marker 1", 2}, {"9", "marker 3", 2}, {"10", "halted", 3}, {"-1", "halted", 3}};
    for (const auto& c : cases) {
        MPStep* tested = nullptr;
        MPWrapper& plan = PlanWith(2940, tested);
        SetText(*tested, 0, c.target);
        if (std::string(c.target) == "9") {
            // RunToStop does not fit this case because the run stays open with no step left. The
            // loop pumps events until the run stands at 9, with a limit on the turns so that a
            // broken jump cannot hang the test.
            plan.Run(1);
            for (int turn = 0; turn < 10000 && plan.m_currentStep != 9; ++turn)
                platform::EventLoop::Get().PumpWaiting();
            // A few more turns give the engine the chance to close the run by itself, which it
            // must not do.
            for (int i = 0; i < 20; ++i)
                platform::EventLoop::Get().PumpWaiting();
            ASSERT_EQ(app.GetCurrentMP(), &plan) << "the run stays open";
            EXPECT_EQ(plan.GetStepAt(kMarker)->m_status, 0);
        } else {
            ASSERT_TRUE(RunToStop(plan)) << c.target;
        }
        EXPECT_EQ(Outcome(plan), c.outcome) << c.target;
        EXPECT_EQ(tested->m_status, c.status) << c.target;
        plan.Finish();
        // Past the last step the plan counts as completed, with failures because of prelude step
        // 2. In the other cases steps were still to come, so finishing ends it early.
        EXPECT_EQ(app.GetLastPlanEnd(), std::string(c.target) == "9" ? PlanEnd::completedWithFailures : PlanEnd::endedEarly)
            << c.target;
    }
}

TEST_F(FlowCommands, StepStatusTestFollowsTheStatusOfTheStepInQuestion)
{
    // Markers 0, 1 and 2 stand for success, partial success and failure. A step that was not run
    // takes the failure jump and also makes the testing step report Failure; an index outside the
    // plan halts without a jump.
    const struct {
        int inQuestion;
        const char* outcome;
        LONG status;
    } cases[] = {{kSuccessStep, "marker 0", 2}, {kPartialStep, "marker 1", 2}, {kFailureStep, "marker 2", 2},
                 {kNotRunStep, "marker 2", 3},  {10, "halted", 3},              {-1, "halted", 3}};
    for (const auto& c : cases) {
        MPStep* tested = nullptr;
        MPWrapper& plan = PlanWith(2910, tested);
        SetText(*tested, 0, std::to_string(c.inQuestion).c_str());
        for (int i = 0; i < 3; ++i)
            SetText(*tested, 1 + i, std::to_string(kMarker + i).c_str());
        ASSERT_TRUE(RunToStop(plan)) << c.inQuestion;
        EXPECT_EQ(Outcome(plan), c.outcome) << c.inQuestion;
        EXPECT_EQ(tested->m_status, c.status) << c.inQuestion;
        plan.Finish();
    }
}

TEST_F(FlowCommands, AStepCountAsTheStepInQuestionOrAsARangeEndHalts)
{
    for (int command : {2910, 2913, 2911}) {
        MPStep* tested = nullptr;
        MPWrapper& plan = PlanWith(command, tested);
        // Every argument first gets 6, a valid step, so that the one value replaced below is the
        // sole reason for the halt.
        for (int i = 0; i < tested->GetArgumentCount(); ++i)
            SetText(*tested, i, "6");
        // Argument 0 is the step in question for 2910; for the two range commands argument 1 is
        // the end of the range.
        SetText(*tested, command == 2910 ? 0 : 1, "9"); // the step count: valid to jump to, but no step
        ASSERT_TRUE(RunToStop(plan)) << command;
        EXPECT_EQ(Outcome(plan), "halted") << command;
        EXPECT_EQ(tested->m_status, 3) << command;
        plan.Finish();
    }
}

TEST_F(FlowCommands, RangeChecksClassifyTheStatusesOfTheirRange)
{
    // The worst status in the range decides: 0..1 reports 4 and 0..2 reports 3. A step that was
    // not run is ignored beside a successful one (3..4 reports 2), but a range of nothing else, or
    // an empty one such as 3..2, counts as a failure.
    const struct {
        int first, last;
        LONG reported;         // Check Status Over Range of Steps
        const char* jumpedTo;  // Jump Based on Ranged Status Test
    } cases[] = {
        {kSuccessStep, kSuccessStep, 2, "marker 0"}, {kSuccessStep, kPartialStep, 4, "marker 1"},
        {kPartialStep, kPartialStep, 4, "marker 1"}, {kSuccessStep, kFailureStep, 3, "marker 2"},
        {kNotRunStep, kNotRunStep, 3, "marker 2"},   {kJumpStep, kFailureStep, 3, "marker 2"}, // empty
        {kJumpStep, kNotRunStep, 2, "marker 0"},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.first) + ".." + std::to_string(c.last);
        MPStep* check = nullptr;
        // Each range is run twice, in separate plans: here the verdict becomes the step's own
        // status, and below it chooses the jump target.
        MPWrapper& checkPlan = PlanWith(2913, check);
        SetText(*check, 0, std::to_string(c.first).c_str());
        SetText(*check, 1, std::to_string(c.last).c_str());
        ASSERT_TRUE(RunToStop(checkPlan)) << label;
        EXPECT_EQ(check->m_status, c.reported) << label;
        EXPECT_EQ(Outcome(checkPlan), "marker 0") << label; // a report goes on with the next step
        checkPlan.Finish();

        MPStep* jump = nullptr;
        MPWrapper& jumpPlan = PlanWith(2911, jump);
        SetText(*jump, 0, std::to_string(c.first).c_str());
        SetText(*jump, 1, std::to_string(c.last).c_str());
        for (int i = 0; i < 3; ++i)
            SetText(*jump, 2 + i, std::to_string(kMarker + i).c_str());
        ASSERT_TRUE(RunToStop(jumpPlan)) << label;
        // The jump reports success even when the range held a failure, because the verdict goes
        // into the choice of target.
        EXPECT_EQ(jump->m_status, 2) << label;
        EXPECT_EQ(Outcome(jumpPlan), c.jumpedTo) << label;
        jumpPlan.Finish();
    }
}

TEST_F(FlowCommands, GoNoGoShowsTheVerdictAndReportsIt)
{
    // Partial success is a go just when minor errors are accepted, while a failure in the range is
    // a no-go even then. Unlike the range checks above, a range that is empty or was not run gives
    // a go.
    const struct {
        int first, last;
        const char* minorErrorOk;
        bool go;
    } cases[] = {
        {kSuccessStep, kSuccessStep, "FALSE", true}, {kSuccessStep, kPartialStep, "TRUE", true},
        {kSuccessStep, kPartialStep, "FALSE", false}, {kSuccessStep, kFailureStep, "TRUE", false},
        {kNotRunStep, kNotRunStep, "FALSE", true},    {kJumpStep, kFailureStep, "FALSE", true}, // empty
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.first) + ".." + std::to_string(c.last) + " " + c.minorErrorOk;
        MPStep* tested = nullptr;
        MPWrapper& plan = PlanWith(2912, tested);
        SetText(*tested, 0, std::to_string(c.first).c_str());
        SetText(*tested, 1, std::to_string(c.last).c_str());
        SetText(*tested, 2, c.minorErrorOk);
        SetText(*tested, 3, "all good");
        SetText(*tested, 4, "rework");
        // Starts as the opposite of the expected verdict, so the check below fails if the window
        // never opens.
        bool shownGo = !c.go;
        CString shownMessage;
        // Black matches neither lamp colour, so a missing picture fails the test. The pixel is
        // taken midway between the 20-row top band and the bottom: a picture 220 high is read at
        // row 120.
        COLORREF lamp = 0;
        // Has to be set up before the run, since the window opens modally while the step runs. The
        // handler copies what the window shows and then clicks OK, which lets the run go on.
        ui.AnswerModal<DMPGoNoGo>([&](DMPGoNoGo& window) {
            shownGo = window.m_go;
            shownMessage = window.m_message;
            // The lamp fills the middle of the window below its top band.
            if (const CImageDC* picture = window.GetPicture())
                lamp = picture->GetPixel(picture->GetWidth() / 2, (picture->GetHeight() + 20) / 2);
            platform::UserActions::Click(window, IDOK);
        });
        ASSERT_TRUE(RunToStop(plan)) << label;
        EXPECT_EQ(shownGo, c.go) << label;
        EXPECT_EQ(shownMessage, CString(c.go ? "all good" : "rework")) << label;
        EXPECT_EQ(lamp, c.go ? RGB(0, 255, 0) : RGB(255, 0, 0)) << label;
        EXPECT_EQ(tested->m_status, c.go ? 2 : 3) << label;
        // Argument 5 is the result that the step writes back; the five before it are inputs.
        EXPECT_EQ(tested->GetArgumentAt(5)->GetValueText(), CString(c.go ? "TRUE" : "FALSE")) << label;
        plan.Finish();
    }
}

TEST_F(FlowCommands, GoNoGoWithARangeEndOutsideThePlanFailsWithoutTheWindow)
{
    MPStep* tested = nullptr;
    MPWrapper& plan = PlanWith(2912, tested);
    SetText(*tested, 0, "0");
    // Step 9 does not exist. The range commands 2911 and 2913 halt on such an end, but this one
    // just fails, and the run goes on to the next step. No answer for the window is set up here.
    SetText(*tested, 1, "9");
    ASSERT_TRUE(RunToStop(plan));
    EXPECT_EQ(tested->m_status, 3);
    EXPECT_EQ(Outcome(plan), "marker 0");
}

TEST_F(FlowCommands, ExistenceTestsGivePartialSuccessForWhatIsMissing)
{
    Collection& part = *document.GetDatabase().GetAt(0);
    part.SetName("Part");
    auto* floor = new Plane;
    floor->SetName("Floor");
    part.GetBlobs().Add(floor);
    // Argument 1 is the target when the item exists and argument 2 when it is missing, so the
    // marker shows the branch taken and the status confirms it.
    const struct {
        int command;
        const char* name;
        const char* outcome;
        LONG status;
    } cases[] = {
        {5501, "Part::Floor", "marker 0", 2}, {5501, "Part::Ceiling", "marker 1", 4},
        {5501, "Other::Floor", "marker 1", 4}, {5501, "Part::Floor::Line", "marker 0", 2}, // the type is not used
        {2915, "Part::Floor", "marker 0", 2}, {2915, "Part::Ceiling", "marker 1", 4},
        {2955, "Part", "marker 0", 2},        {2955, "", "marker 0", 2}, // blank: the active collection
        {2955, "Other", "marker 1", 4},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.command) + " " + c.name;
        MPStep* tested = nullptr;
        // The step is built as command 5501 and then renumbered, so 2915 runs with the argument
        // list of 5501.
        MPWrapper& plan = PlanWith(c.command == 2915 ? 5501 : c.command, tested);
        if (c.command == 2915) { // hidden: only stored plans still hold it
            tested->m_commandId = 2915;
            tested->m_catalogVersion = 1;
        }
        SetText(*tested, 0, c.name);
        SetText(*tested, 1, "6");
        SetText(*tested, 2, "7");
        ASSERT_TRUE(RunToStop(plan)) << label;
        EXPECT_EQ(Outcome(plan), c.outcome) << label;
        EXPECT_EQ(tested->m_status, c.status) << label;
        plan.Finish();
    }
    // The blank name finds the active collection, so the run would jump to step 6. It halts all
    // the same because the other target, 12, lies outside the plan: both targets must be valid,
    // whichever is taken.
    MPStep* tested = nullptr;
    MPWrapper& plan = PlanWith(2955, tested);
    SetText(*tested, 1, "6");
    SetText(*tested, 2, "12");
    ASSERT_TRUE(RunToStop(plan));
    EXPECT_EQ(Outcome(plan), "halted");
}

// The count lives in argument 0 of step 0, the Create Counter step. The counting steps hold a
// reference to that argument and change it there, so Count reads the result from step 0 whatever
// steps follow.
class Counters : public FlowCommands
{
protected:
    // Create Counter with the start; then the given counting steps, each bound to the counter; a
    // breakpoint step ends the plan.
    MPWrapper& CountingPlan(const char* start, std::initializer_list<int> commands)
    {
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, 2932), 0, start);
        for (int command : commands)
            EXPECT_TRUE(AddCommandStep(plan, command).GetArgumentAt(0)->SetReference(0, 0)) << command;
        // Stopping at this breakpoint keeps the plan open, so a test can read the count or restart
        // the run afterwards.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        return plan;
    }

    static int Count(MPWrapper& plan) { return OwnValue<MPArgReturnInt>(plan, 0, 0).m_value; }
};

TEST_F(Counters, CountingChangesTheCountOfTheCreateCounterStep)
{
    // 2930 counts up and 2931 counts down: 5, 6, 7, 6, 7.
    MPWrapper& plan = CountingPlan("5", {2930, 2930, 2931, 2930});
    ASSERT_TRUE(RunToStop(plan));
    EXPECT_EQ(Count(plan), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plan.GetStepAt(i)->m_status, 2) << i;
    EXPECT_EQ(plan.GetStepAt(1)->GetArgumentAt(0)->GetValueText(), CString("7")); // the reference sees it
}

TEST_F(Counters, CreateCounterRunAgainResetsToTheFirstCount)
{
    // Both runs must end at 7. Going on from the old count would give 9, and starting from the
    // edited text would give 12.
    MPWrapper& plan = CountingPlan("5", {2930, 2930});
    ASSERT_TRUE(RunToStop(plan));
    ASSERT_EQ(Count(plan), 7);
    SetText(*plan.GetStepAt(0), 0, "10"); // an edit after the first run does not change the start
    // The restart comes first, then the start button; the messages go to the run panel as the
    // operator's clicks would.
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_RESTART);
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(Count(plan), 7);
    int start = 0;
    ASSERT_TRUE(static_cast<MPCounterArguement*>(plan.GetStepAt(0)->GetArgumentAt(0))->GetStartValue(start));
    EXPECT_EQ(start, 5);
}

TEST_F(Counters, CountsWrapAroundAndResetTakesItsValue)
{
    // One above the largest int must give the smallest. That is written as -2147483647 - 1 because
    // 2147483648 does not fit an int, so the direct literal would have a wider type.
    MPWrapper& up = CountingPlan("2147483647", {2930});
    ASSERT_TRUE(RunToStop(up));
    EXPECT_EQ(Count(up), -2147483647 - 1);
    up.Finish();

    MPWrapper& down = CountingPlan("-2147483648", {2931});
    ASSERT_TRUE(RunToStop(down));
    EXPECT_EQ(Count(down), 2147483647);
    down.Finish();

    // Counts 5 up to 6, then the reset step replaces the count with its own argument 1, -3, and
    // not with the counter's start value.
    MPWrapper& reset = CountingPlan("5", {2930, 2933});
    SetText(*reset.GetStepAt(2), 1, "-3");
    ASSERT_TRUE(RunToStop(reset));
    EXPECT_EQ(Count(reset), -3);
    EXPECT_EQ(reset.GetStepAt(2)->m_status, 2);
}

TEST_F(Counters, CountingWithoutABoundCounterReferenceFails)
{
    for (int command : {2930, 2931, 2933}) {
        MPWrapper& plan = NewCurrentPlan();
        // The unbound step fails; without this mode the run could stop there and not at the
        // breakpoint.
        plan.m_haltMode = MPWrapper::neverHalt;
        SetText(AddCommandStep(plan, 2932), 0, "5");
        AddCommandStep(plan, command); // no reference picked
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        ASSERT_TRUE(RunToStop(plan)) << command;
        EXPECT_EQ(plan.GetStepAt(1)->m_status, 3) << command;
        // The failing step must leave the existing counter alone, even though it is the one
        // counter in the plan.
        EXPECT_EQ(Count(plan), 5) << command;
        plan.Finish();
    }
}

class RunControl : public FlowCommands
{
};

TEST_F(RunControl, ExitMeasurementPlanEndsTheRunWithoutAStatus)
{
    // The plan keeps its usual halt mode. If the exit did not work, step 2 would fail and halt,
    // the plan would still be current, and the checks below would notice.
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 1002), 0, "1");
    AddCommandStep(plan, 2010);
    AddCommandStep(plan, 2934).GetArgumentAt(0)->SetChoice("no function"); // would fail and halt
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::completed);
    EXPECT_EQ(Log(50).size(), 1u); // the first step's line only
}

TEST_F(RunControl, ExitMeasurementPlanWithoutARunPanelDoesNothing)
{
    // The plan is a local object that was never started, so the step is run directly with no panel
    // to end.
    MPWrapper plan;
    MPStep& exit = AddCommandStep(plan, 2010);
    exit.Run();
    // Lets anything the step may have posted be handled before its status is read.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(exit.m_status, 0);
}

// A mode that is neither halts the run, saying why.
TEST_F(RunControl, SetMPStepModeSwitchesTheRunPanel)
{
    // Single Step stops before step 1, which stays at status 0. Auto Run goes on through step 1 to
    // the breakpoint at step 2. An unknown or blank mode halts on step 0 with Failure and logs the
    // text it was given.
    const struct {
        const char* mode;
        int stoppedAt;
        LONG status;
        const char* said;
    } cases[] = {{"Single Step", 1, 2, nullptr},
                 {"Auto Run", 2, 2, nullptr},
                 {"Auto", 0, 3, "\"Auto\" is no step mode: it is Single Step or Auto Run."},
                 {"", 0, 3, "\"\" is no step mode: it is Single Step or Auto Run."}};
    for (const auto& c : cases) {
        // The log keeps growing over the cases, so its length is noted here and just the entries
        // added after it are compared.
        const size_t before = Log(150).size();
        MPWrapper& plan = NewCurrentPlan();
        AddCommandStep(plan, 2320).GetArgumentAt(0)->SetChoice(c.mode);
        AddCommandStep(plan, 1002);
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        ASSERT_TRUE(RunToStop(plan)) << c.mode;
        EXPECT_EQ(plan.m_currentStep, c.stoppedAt) << c.mode;
        EXPECT_EQ(plan.GetStepAt(0)->m_status, c.status) << c.mode;
        EXPECT_EQ(plan.GetStepAt(1)->m_status, c.stoppedAt == 2 ? 2 : 0) << c.mode;
        EXPECT_EQ(plan.GetRunPanel()->m_state, 0) << c.mode; // waiting, not running
        const std::vector<std::string> said = Log(150);
        EXPECT_EQ(std::vector<std::string>(said.begin() + long(before), said.end()),
                  c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{})
            << c.mode;
        plan.Finish();
    }
}

// A main window that counts the exit commands it receives.
class ExitCounter : public CWnd
{
public:
    // The handler keeps a reference to the caller's counter, so that variable has to outlive the
    // window. The test declares it first, and it is therefore destroyed last.
    explicit ExitCounter(int& exits)
    {
        MapCommand(platform::commands::AppExit, [&exits] { ++exits; });
    }
};

TEST_F(RunControl, ShutDownSendsTheExitCommandToTheMainWindow)
{
    int exits = 0;
    ExitCounter main(exits);
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The command is sent to the application's main window, so the counting window takes that
    // place while the step runs. The pointer is cleared again before the local window is
    // destroyed.
    app.m_pMainWnd = &main;
    MPWrapper plan;
    MPStep& shutDown = AddCommandStep(plan, 2011);
    shutDown.Run();
    app.m_pMainWnd = nullptr;
    // No events are pumped in between, so the exit command must arrive while the step is running,
    // and exactly once.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(shutDown.m_status, 0);
}

} // namespace process_flow_commands_test
