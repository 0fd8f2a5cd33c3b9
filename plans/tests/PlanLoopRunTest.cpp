// A plan with a loop, a counter and conditional jumps, stored in a plan file and run from it to its
// end; and a plan that jumps for ever, stopped from its run panel.
#include "RunFixture.h"
#include "plans/StepLogTally.h"
#include "plans/arguments/MPArgReturn.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace plan_loop_run_test
{

class PlanLoops : public RunEngine
{
protected:
    ~PlanLoops() override
    {
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
    }

    // Sums the counts 1 to 10 in a loop, checks the sum and jumps to the end:
    //  0 Create Counter 1            1 sum := sum + count          2 Increment Counter
    //  3 count <= 10: to 1, else 4   4 Step Status Test of 3: 5, else 7
    //  5 sum = 55: to 6, else 7      6 Jump To Step 8 (a breakpoint, then the end)
    //  7 a failing step (a wrong path)   8 Make a Integer with a breakpoint
    static void BuildSummingPlan(MPWrapper& plan)
    {
        SetText(AddCommandStep(plan, 2932), 0, "1");
        MPStep& sum = AddCommandStep(plan, 2925);
        ASSERT_TRUE(sum.GetArgumentAt(0)->SetReference(1, 3));
        sum.GetArgumentAt(1)->SetChoice("+");
        ASSERT_TRUE(sum.GetArgumentAt(2)->SetReference(0, 0));
        ASSERT_TRUE(AddCommandStep(plan, 2930).GetArgumentAt(0)->SetReference(0, 0));
        MPStep& loop = AddCommandStep(plan, 2921);
        ASSERT_TRUE(loop.GetArgumentAt(0)->SetReference(0, 0));
        loop.GetArgumentAt(1)->SetChoice("<=");
        SetText(loop, 2, "10");
        SetText(loop, 3, "1");
        SetText(loop, 4, "4");
        MPStep& status = AddCommandStep(plan, 2910);
        for (int i = 0; i < 4; ++i)
            SetText(status, i, i == 0 ? "3" : i == 1 ? "5" : "7");
        MPStep& check = AddCommandStep(plan, 2921);
        ASSERT_TRUE(check.GetArgumentAt(0)->SetReference(1, 3));
        check.GetArgumentAt(1)->SetChoice("=");
        SetText(check, 2, "55");
        SetText(check, 3, "6");
        SetText(check, 4, "7");
        SetText(AddCommandStep(plan, 2940), 0, "8");
        AddCommandStep(plan, 2934).GetArgumentAt(0)->SetChoice("no function");
        AddCommandStep(plan, 1002).m_breakpoint = 1;
    }

    static int Count(const std::vector<std::string>& lines, const std::string& text)
    {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    ScratchFolder folder;
};

TEST_F(PlanLoops, ASummingLoopRunsFromItsPlanFileToTheEnd)
{
    {
        MPWrapper stored;
        BuildSummingPlan(stored);
        ASSERT_TRUE(stored.SaveToFile((folder / "sum.mp").c_str()));
    }
    ASSERT_TRUE(document.RunMPFile((folder / "sum.mp").c_str(), 1));
    MPWrapper* plan = app.GetCurrentMP();
    ASSERT_TRUE(plan);
    ASSERT_TRUE(RunUntilStopped(*plan));
    ASSERT_EQ(app.GetCurrentMP(), plan);
    ASSERT_EQ(plan->m_currentStep, 8); // held by the breakpoint after the checks
    EXPECT_EQ(OwnValue<MPArgReturnInt>(*plan, 0, 0).m_value, 11);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(*plan, 1, 3).m_value, 55);
    EXPECT_EQ(plan->GetStepAt(7)->m_status, 0); // the wrong path was not taken
    const std::vector<std::string> lines = Log(50);
    EXPECT_EQ(Count(lines, "Integer Math Operation"), 10);
    EXPECT_EQ(Count(lines, "Increment Counter"), 10);
    EXPECT_EQ(Count(lines, "Integer Comparison"), 0); // a jump logs nothing

    plan->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(*plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::completed);
}

TEST_F(PlanLoops, APlanThatJumpsForEverCanBePausedAndEndedFromItsPanel)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2932), 0, "0");
    ASSERT_TRUE(AddCommandStep(plan, 2930).GetArgumentAt(0)->SetReference(0, 0));
    SetText(AddCommandStep(plan, 2940), 0, "1");
    auto count = [&plan] { return OwnValue<MPArgReturnInt>(plan, 0, 0).m_value; };
    platform::EventLoop& loop = platform::EventLoop::Get();
    plan.Run(1);

    // The operator's clicks stand in timers: the loop serves them only between two steps of the run.
    bool clicked = false;
    const UINT_PTR pause = loop.SetTimer(nullptr, 0, 1, [&] {
        if (count() < 50 || clicked)
            return;
        plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP);
        clicked = true;
    });
    ASSERT_TRUE(loop.RunUntil([&] { return clicked; }, std::chrono::seconds(30)));
    loop.KillTimer(nullptr, pause);
    for (int i = 0; i < 5; ++i)
        loop.PumpWaiting();
    const LONG paused = count();
    for (int i = 0; i < 5; ++i)
        loop.PumpWaiting();
    EXPECT_EQ(count(), paused); // the loop waits for the operator
    EXPECT_GE(paused, 50);

    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    for (int i = 0; i < 5; ++i)
        loop.PumpWaiting();
    // Start pressed again while the loop runs carries on the one run, not a second one beside it.
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    const LONG before = count();
    for (int i = 0; i < 10; ++i)
        loop.PumpWaiting();
    EXPECT_LE(count() - before, 10);
    ui.AnswerMessageBox(IDYES, "exit the measurement plan");
    const UINT_PTR done = loop.SetTimer(nullptr, 0, 1, [&] {
        if (MPWrapper* running = app.GetCurrentMP(); running && running->GetRunPanel()->m_singleStep == 0)
            running->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_DONE);
    });
    ASSERT_TRUE(loop.RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::seconds(30)));
    loop.KillTimer(nullptr, done);
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::endedEarly);
}

// A long loop logs each step's first results, then only counts them: the log stays bounded, and the
// count is logged when the run ends.
TEST_F(PlanLoops, ALongLoopLogsItsStepsFirstResultsAndCountsTheRest)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2932), 0, "0");
    ASSERT_TRUE(AddCommandStep(plan, 2930).GetArgumentAt(0)->SetReference(0, 0));
    SetText(AddCommandStep(plan, 2940), 0, "1");
    auto count = [&plan] { return OwnValue<MPArgReturnInt>(plan, 0, 0).m_value; };
    platform::EventLoop& loop = platform::EventLoop::Get();
    plan.Run(1);
    for (int turn = 0; turn < 1000000 && count() < 2000; ++turn)
        loop.PumpWaiting();
    ASSERT_GE(count(), 2000);
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP);
    for (int i = 0; i < 5; ++i)
        loop.PumpWaiting();
    const LONG increments = count();
    EXPECT_EQ(Count(Log(50), "Increment Counter - Successful"), int(step_log::kLoggedResults));

    plan.Finish();
    const std::vector<std::string> lines = Log(50);
    EXPECT_EQ(Count(lines, "Increment Counter - Successful"), int(step_log::kLoggedResults));
    EXPECT_EQ(Count(lines, "Increment Counter - results not logged one by one: " +
                               std::to_string(increments - step_log::kLoggedResults)),
              1)
        << lines.back();
    EXPECT_LE(lines.size(), size_t(2 * step_log::kLoggedResults + 2));
}

// A sub-plan: define inputs, the given flow step, a step that fails (and would halt the sub-run), then
// the return values with "Success".
void SaveSubPlan(const std::string& path, int flowCommand, const char* target)
{
    MPWrapper sub;
    AddCommandStep(sub, 1801);
    MPStep& flow = AddCommandStep(sub, flowCommand);
    if (target)
        SetText(flow, 0, target);
    AddCommandStep(sub, 2934).GetArgumentAt(0)->SetChoice("no function");
    AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice("Success");
    ASSERT_TRUE(sub.SaveToFile(path.c_str()));
}

// "Exit Measurement Plan" ends the sub-run at once and hands its values to the caller; a jump to the end
// moves the sub-run past its last step, where it stays open: its caller waits until the sub-run is ended.
TEST_F(PlanLoops, ExitEndsASubPlanForItsCallerAndAJumpToTheEndLeavesItOpen)
{
    SaveSubPlan(folder / "exit.mp", 2010, nullptr);
    MPWrapper& caller = NewCurrentPlan();
    caller.SetPlanFolder(folder.path().c_str());
    SetText(AddCommandStep(caller, 1803), 0, "./exit.mp");
    AddCommandStep(caller, 1002).m_breakpoint = 1;
    caller.Run(1);
    ASSERT_TRUE(RunUntilStopped(caller));
    ASSERT_EQ(app.GetActiveMP(), &caller); // the sub-run has ended
    EXPECT_EQ(caller.GetStepAt(0)->m_status, 2);
    EXPECT_EQ(caller.m_currentStep, 1);
    caller.Finish();

    SaveSubPlan(folder / "jump.mp", 2940, "4");
    MPWrapper& waiting = NewCurrentPlan();
    waiting.SetPlanFolder(folder.path().c_str());
    SetText(AddCommandStep(waiting, 1803), 0, "./jump.mp");
    AddCommandStep(waiting, 1002);
    waiting.Run(1);
    auto subRunPastItsEnd = [&] {
        const MPWrapper* active = app.GetActiveMP();
        return active && active != &waiting && active->m_currentStep == 4;
    };
    for (int turn = 0; turn < 10000 && !subRunPastItsEnd(); ++turn)
        platform::EventLoop::Get().PumpWaiting();
    ASSERT_TRUE(subRunPastItsEnd());
    for (int i = 0; i < 20; ++i)
        platform::EventLoop::Get().PumpWaiting();
    MPWrapper* sub = app.GetActiveMP();
    EXPECT_EQ(sub->m_currentStep, 4); // nothing more runs, and the run stays open
    EXPECT_EQ(sub->GetStepAt(2)->m_status, 0); // the failing step was jumped over
    EXPECT_EQ(waiting.GetStepAt(0)->m_status, 0);
    EXPECT_EQ(waiting.m_currentStep, 0);

    // Ended from its panel, it hands its last step's values back and the caller goes on.
    const int calls = Count(Log(50), "MP Step 0: Run Subroutine - Successful"); // the first caller's
    ui.AnswerMessageBox(IDYES, "exit the measurement plan");
    sub->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_DONE);
    for (int turn = 0; turn < 10000 && app.GetCurrentMP(); ++turn)
        platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(Count(Log(50), "MP Step 0: Run Subroutine - Successful"), calls + 1);
    EXPECT_EQ(Count(Log(50), "MP Step 1: Make a Integer - Successful"), 1);
}

} // namespace plan_loop_run_test
