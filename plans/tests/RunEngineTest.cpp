#include "RunFixture.h"
#include "app/CMainFrame.h"
#include "app/remote/VXSdkInterface.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/DMeasPlan.h"
#include "plans/MPControlBar.h"
#include "plans/MPProgressFancyList.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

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

// A result that arrives later, as an instrument's answer does, is logged with its status and moves
// the run on: a Failure halts it in halt modes 0 and 1, a Partial Success only in mode 1.
TEST_F(RunEngine, TheHaltModeDecidesWhichResultsStopTheRun)
{
    const struct {
        int haltMode;
        LONG status;
        bool halts;
        const char* logged;
    } cases[] = {
        {MPWrapper::haltOnFailure, MPResult::kPartialSuccess, false, "Partial Success"},
        {MPWrapper::haltOnFailureOrPartial, MPResult::kPartialSuccess, true, "Partial Success"},
        {MPWrapper::neverHalt, MPResult::kPartialSuccess, false, "Partial Success"},
        {MPWrapper::haltOnFailure, MPResult::kFailure, true, "Failure"},
        {MPWrapper::haltOnFailureOrPartial, MPResult::kFailure, true, "Failure"},
        {MPWrapper::neverHalt, MPResult::kFailure, false, "Failure"},
        {MPWrapper::haltOnFailureOrPartial, MPResult::kSuccessful, false, "Successful"},
    };
    for (const auto& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        for (int i = 0; i < 2; ++i)
            AddCommandStep(plan, 8000).m_rem = 0; // a comment step run reports nothing: the run waits
        plan.m_haltMode = c.haltMode;
        plan.Run(1);
        for (int i = 0; i < 5; ++i)
            platform::EventLoop::Get().PumpWaiting();
        ASSERT_EQ(plan.m_currentStep, 0) << c.haltMode << " " << c.status;
        MPResult result(0, c.status);
        result.SetStepIndex(0);
        EXPECT_EQ(plan.ProcessStepResult(result), 1);
        for (int i = 0; i < 5; ++i)
            platform::EventLoop::Get().PumpWaiting();
        EXPECT_EQ(plan.GetStepAt(0)->m_status, c.status);
        EXPECT_EQ(plan.m_currentStep, 1) << c.haltMode << " " << c.status;
        EXPECT_EQ(plan.GetRunPanel()->m_singleStep == 1, c.halts) << c.haltMode << " " << c.status;
        EXPECT_EQ(Log(50).back(), std::string("MP Step 0: Step Comment - ") + c.logged);
        plan.Finish();
    }
}

// The post-step actions finish the instrument commands as their results arrive. One that cannot do its
// work answers false and reports no second result: the step keeps its status. A saved file that could
// not be embedded is told all the same (code 150): it is not in the job.
TEST_F(RunEngine, PostStepActionsAnswerFalseWhenTheyCannotFinishTheirWork)
{
    document.GetDatabase().CreateDefaultCollection();
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2669), 0, "5"); // "Watch Point To Point" of an instrument the job lacks
    MPStep& save = AddCommandStep(plan, 3040);   // "Save Point Cloud File" into the job
    save.GetArgumentAt(1)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(save, 1, "::cloud.bin");
    AddCommandStep(plan, 1002);
    plan.Run(0);
    MPResult watched(0, MPResult::kSuccessful);
    watched.SetStepIndex(0);
    EXPECT_FALSE(plan.LogStepResult(watched, plan.GetStepAt(0)));
    EXPECT_EQ(Log(50), (std::vector<std::string>{"MP Step 0: Watch Point To Point - Successful"}));

    ScratchFolder folder;
    plan.m_currentStep = 1;
    plan.GetPendingFile().Set((folder / "never-written.bin").c_str(), 1);
    MPResult saved(0, MPResult::kSuccessful);
    saved.SetStepIndex(1);
    EXPECT_EQ(plan.ProcessStepResult(saved), 1);
    EXPECT_EQ(plan.GetStepAt(1)->m_status, MPResult::kSuccessful);
    EXPECT_FALSE(plan.GetPendingFile().IsSet());
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Failed to add embedded file to specified collection."}));
    EXPECT_EQ(Log(50).back(), "MP Step 1: Save Point Cloud File - Successful");
    plan.Finish();
}

// A step run for an SDK client has no run panel: its result is not logged, but the file it saved is
// stored in the job all the same before its client is answered, which would otherwise read success
// for a file the job does not hold.
TEST_F(RunEngine, AFileSavedForAnSdkClientsStepIsStoredInTheJob)
{
    document.GetDatabase().CreateDefaultCollection();
    VXSdkInterface sdk;
    MPWrapper remote(&sdk);
    MPStep& save = AddCommandStep(remote, 3040);
    save.GetArgumentAt(1)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(save, 1, "::cloud.bin");
    ScratchFolder folder;
    const std::string path = folder / "saved.bin";
    ScratchFolder::Write(path, "cloud");
    remote.GetPendingFile().Set(path.c_str(), 1);
    MPResult saved(0, MPResult::kSuccessful);
    saved.SetStepIndex(0);
    EXPECT_EQ(remote.ProcessStepResult(saved), 0);
    EXPECT_EQ(save.m_status, MPResult::kSuccessful);
    EmbeddedFileIndex found;
    EXPECT_TRUE(document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles().FindByName("cloud.bin", found));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Log(50).empty());
}

// In the interaction mode "Silent" a failing command shows no box; its text is logged with code 150.
TEST_F(RunEngine, SilentModeLogsAFailingCommandsTextWithoutABox)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& split = AddCommandStep(plan, 3076);
    SetText(split, 0, "ABCDEF");
    SetText(split, 1, "7");
    AddCommandStep(plan, 1002);
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan));
    ASSERT_EQ(app.GetCurrentMP(), &plan); // halted after the failure
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 3);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Dividing index out of acceptable range"}));
    EXPECT_EQ(Log(50), (std::vector<std::string>{"MP Step 0: Split String into Two Strings - Failure"}));
    plan.Finish();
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
