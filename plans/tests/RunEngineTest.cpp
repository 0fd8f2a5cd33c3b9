#include "RunFixture.h"
#include "app/CMainFrame.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/DMeasPlan.h"
#include "plans/MPControlBar.h"
#include "plans/MPProgressFancyList.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "res/resource.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

namespace
{

TEST_F(RunEngine, ResultsFlowIntoLaterStepsAndTheRunStopsAtABreakpoint)
{
    MPWrapper& plan = NewCurrentPlan();
    BuildSamplePlan(plan); // the third step has a breakpoint
    MPStep& last = AddCommandStep(plan, 1002);
    ASSERT_TRUE(last.GetArgumentAt(0)->SetReference(1, -1)); // step 1 itself: its index
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));

    EXPECT_EQ(plan.m_currentStep, 2);
    EXPECT_EQ(plan.GetRunPanel()->m_startIcon, IDI_MP_RUN_STOPPED);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 1).m_value, 42);
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 1, 1).m_value, 42.0);
    EXPECT_EQ(plan.GetStepAt(2)->m_status, 0); // not run yet
    const MPProgressFancyList& list = plan.GetRunPanel()->GetStepList();
    EXPECT_EQ(list.GetItemText(2, 0), CString("2"));
    EXPECT_EQ(list.GetItemText(2, 1), CString("BRK Make a String"));
    EXPECT_EQ(list.GetItemImage(2), 4); // current, waiting
    EXPECT_EQ(list.GetItemImage(1), 1); // successful

    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE); // past the breakpoint, to the end
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(Log(50), (std::vector<std::string>{"MP Step 0: Make a Integer - Successful",
                                                 "MP Step 1: Make a Double From an Integer - Successful",
                                                 "MP Step 2: Make a String - Successful",
                                                 "MP Step 3: Make a Integer - Successful"}));
}

TEST_F(RunEngine, ACommandTheProgramDoesNotKnowFailsItsStepAndHaltsTheRun)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002).m_commandId = 999; // a command of no catalogue
    AddCommandStep(plan, 1003);
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(plan.GetStepAt(1)->m_status, 3);
    EXPECT_EQ(plan.m_currentStep, 2); // halted on the step after the failure
    EXPECT_EQ(plan.GetStepAt(2)->m_status, 0);

    // Never Halt runs on past the failure to the end.
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_BACK);
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
}

TEST_F(RunEngine, RemStepsAreSkippedAndLateResultsIgnored)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002).m_rem = 1;
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002).m_rem = 1;
    plan.Run(0);
    MPResult late(0, MPResult::kFailure);
    late.SetStepIndex(1);
    EXPECT_EQ(plan.ProcessStepResult(late), 0); // step 0 is current: a result for step 1 changes nothing
    EXPECT_EQ(plan.GetStepAt(1)->m_status, 0);

    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(Log(50), (std::vector<std::string>{"MP Step 1: Make a Integer - Successful"}));
}

TEST_F(RunEngine, AStoppedRunEndsWithTheOperatorsConfirmation)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    plan.Run(0);
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(plan.m_currentStep, 1);

    ui.AnswerMessageBox(IDNO, "exit the measurement plan");
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_DONE);
    EXPECT_EQ(app.GetCurrentMP(), &plan);
    ui.AnswerMessageBox(IDYES, "exit the measurement plan");
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_DONE);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    platform::EventLoop::Get().PumpWaiting(); // the panel goes once its handler has returned
    EXPECT_EQ(Log(50).size(), 1u);
}

TEST_F(RunEngine, ManualModeSaysWhenTheInspectionIsDone)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    ui.AnswerMessageBox(IDOK, "Inspection Done!");
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
}

// The operator's answer comes once the run was ended elsewhere (all runs terminated) and the loop
// served what that posted, the deletion of the run panel among it, as a box on the desktop does.
class RunEndedDuringTheBox : public platform::testing::ScriptedUi
{
public:
    explicit RunEndedDuringTheBox(CTApp& app) : m_app(app) {}
    int MessageBox(const platform::MessageBoxRequest& request) override
    {
        if (MPWrapper* plan = m_app.GetCurrentMP())
            plan->EndAllRuns();
        platform::EventLoop::Get().PumpWaiting();
        return ScriptedUi::MessageBox(request);
    }

private:
    CTApp& m_app;
};

TEST_F(RunEngine, ARunEndedWhileInspectionDoneIsShownEndsNothingMore)
{
    document.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    RunEndedDuringTheBox box(app);
    box.AnswerMessageBox(IDOK, "Inspection Done!");
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    plan.Run(1);
    for (int turn = 0; turn < 1000 && box.PendingAnswers() > 0; ++turn)
        platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(box.PendingAnswers(), 0);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    platform::EventLoop::Get().PumpWaiting();
}

// Done and Terminate All ask first; ending the run once more after the box, on the plan that the first
// ending deleted, would work on freed memory.
TEST_F(RunEngine, ARunEndedWhileThePanelAsksEndsNothingMore)
{
    const struct {
        UINT button;
        const char* question;
    } cases[] = {{IDC_MP_DONE, "exit the measurement plan"}, {IDC_MP_TERMINATE_ALL, "exit ALL measurement plans"}};
    for (const auto& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        AddCommandStep(plan, 1002);
        AddCommandStep(plan, 1002);
        plan.Run(0);
        platform::EventLoop::Get().PumpWaiting();
        RunEndedDuringTheBox box(app);
        box.AnswerMessageBox(IDYES, c.question);
        plan.GetRunPanel()->SendMessage(WM_COMMAND, c.button);
        EXPECT_EQ(box.PendingAnswers(), 0) << c.question;
        EXPECT_EQ(app.GetCurrentMP(), nullptr) << c.question;
        platform::EventLoop::Get().PumpWaiting();
    }
}

TEST_F(RunEngine, TheRunPanelIsAPageOfThePlanBarWhileThePlanRuns)
{
    CMainFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
    struct MainWindow {
        CWinApp& app;
        ~MainWindow() { app.m_pMainWnd = nullptr; }
    } mainWindow{app};
    app.m_pMainWnd = &frame;

    MPWrapper& plan = NewCurrentPlan();
    plan.SetFileName("Bracket.mp");
    AddCommandStep(plan, 1002);
    plan.Run(0);
    DMeasPlan* panel = plan.GetRunPanel();
    auto* tabs = dynamic_cast<CExtTabPageContainerWnd*>(panel->GetParent());
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(frame.GetMPBar().IsShown());
    EXPECT_EQ(frame.GetMPBar().GetWindows(), std::vector<CWnd*>{panel});
    EXPECT_EQ(tabs->PageSelectionGet(), tabs->PageFind(panel));
    EXPECT_STREQ(tabs->PageTextGet(tabs->PageFind(panel)), "Bracket.mp");

    panel->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(plan));
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(tabs->PageGetCount(), 0);
    EXPECT_TRUE(frame.GetMPBar().GetWindows().empty());
    EXPECT_FALSE(frame.GetMPBar().IsShown());
}

} // namespace
