// The editor's structure check of sub-plans, and "Jump To Other Measurement Plan": the running plans
// end and the target starts at its step, or the step fails with its message.
#include "RunFixture.h"
#include "app/remote/VXSdkInterface.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "plans/EmbeddedMP.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan_jump_command_test
{

MPArguement& AddInteger(MPStep& step, const char* text)
{
    auto* argument = new MPIntArguement;
    argument->SetWrapper(step.GetWrapper());
    argument->SetStep(&step);
    argument->SetValueText(text);
    step.AddArgument(argument);
    return *argument;
}

class SubroutineStructure : public RunEngine
{
};

TEST_F(SubroutineStructure, FirstAndLastStepsAndEveryReturnNowAreChecked)
{
    const char* first = "Warning - First Step of subroutine must be of type 'Define Subroutine Input Values'";
    const char* last = "Warning - Last Step of subroutine must be of type 'Define Subroutine Return Values'";
    const struct {
        std::vector<int> ids;
        bool valid;
        const char* warning;
    } cases[] = {
        {{}, true, nullptr},
        {{1002, 1002}, true, nullptr},
        {{1801, 1002, 1802}, true, nullptr},
        {{1801, 1804, 1802}, true, nullptr},
        {{1801}, false, last}, // its first step is right
        {{1002, 1801, 1802}, false, first},
        {{1002, 1804}, false, first},
        {{1801, 1802, 1002}, false, last},
        {{1801, 1802, 1804}, false, last},
    };
    for (const auto& c : cases) {
        MPWrapper plan;
        for (int id : c.ids)
            AddCommandStep(plan, id);
        if (c.warning)
            ui.AnswerMessageBox(IDOK, c.warning);
        EXPECT_EQ(plan.CheckSubroutineStructure(), c.valid) << c.ids.size();
        EXPECT_EQ(ui.PendingAnswers(), 0);
    }
}

TEST_F(SubroutineStructure, AReturnNowWithOtherArgumentsThanTheReturnStepFailsWithItsIndex)
{
    // Return values of the return step, then of each "Return from Subroutine Now" in order.
    const struct {
        int returned;
        std::vector<int> returnNow;
        const char* warning;
    } cases[] = {
        {0, {0, 1}, "Warning - Return From Subroutine Now (Step 2 ) \n Arguments differ"},
        {1, {0}, "Warning - Return From Subroutine Now (Step 1 ) \n Arguments differ"}, // one value fewer
        {1, {1, 1}, nullptr},
    };
    for (const auto& c : cases) {
        MPWrapper plan;
        AddCommandStep(plan, 1801);
        for (int values : c.returnNow) {
            MPStep& now = AddCommandStep(plan, 1804);
            for (int i = 0; i < values; ++i)
                AddInteger(now, "1");
        }
        MPStep& back = AddCommandStep(plan, 1802);
        for (int i = 0; i < c.returned; ++i)
            AddInteger(back, "0");
        if (c.warning)
            ui.AnswerMessageBox(IDOK, c.warning);
        EXPECT_EQ(plan.CheckSubroutineStructure(), c.warning == nullptr) << c.returnNow.size();
        EXPECT_EQ(ui.PendingAnswers(), 0);
    }
    EXPECT_EQ(ui.MessageTexts().front(), CString("Warning - Return From Subroutine Now (Step 2 ) \n Arguments "
                                                 "differ from Define Subroutine Returns. Please Update"));
}

class PlanJump : public RunEngine
{
protected:
    // Three steps that make integers, the last held by a breakpoint.
    void SaveTarget(const char* name)
    {
        MPWrapper target;
        for (const char* value : {"1", "2", "3"})
            SetText(AddCommandStep(target, 1002), 0, value);
        target.GetStepAt(2)->m_breakpoint = 1;
        ASSERT_TRUE(target.SaveToFile((folder / name).c_str()));
    }

    // Makes an integer, then jumps to the plan named at its start step.
    MPWrapper& NewJumper(const char* name, int start, bool embedded = false)
    {
        MPWrapper& plan = NewCurrentPlan();
        plan.SetPlanFolder(folder.path().c_str());
        SetText(AddCommandStep(plan, 1002), 0, "5");
        MPStep& jump = AddCommandStep(plan, 2941);
        if (embedded)
            jump.GetArgumentAt(0)->SetMode(0, 0, "Embedded MP", nullptr);
        SetText(jump, 0, name);
        SetText(jump, 1, std::to_string(start).c_str());
        return plan;
    }

    // Turns the loop until the current run waits on its panel or no run is left.
    bool RunUntilCurrentStops()
    {
        for (int turn = 0; turn < 100000; ++turn) {
            platform::EventLoop::Get().PumpWaiting();
            MPWrapper* current = app.GetCurrentMP();
            if (!current || (current->GetRunPanel() && current->GetRunPanel()->m_singleStep == 1))
                return true;
        }
        return false;
    }

    ScratchFolder folder;
};

TEST_F(PlanJump, TheTargetStartsAtItsStepWithTheRunPanelsStepping)
{
    SaveTarget("target.mp");
    MPWrapper* jumper = &NewJumper("./target.mp", 1);
    jumper->Run(1);
    ASSERT_TRUE(RunUntilCurrentStops());

    // The jumper is gone (its address may be the target's now): the current plan is the target's file.
    MPWrapper* target = app.GetCurrentMP();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetFileName(), CString("target.mp"));
    EXPECT_EQ(target->GetStepCount(), 3);
    EXPECT_EQ(target->GetStepAt(0)->m_status, 0); // started at step 1
    EXPECT_EQ(target->GetStepAt(1)->m_status, 2);
    EXPECT_EQ(target->m_currentStep, 2); // held by the breakpoint
    target->EndAllRuns();

    // A single-stepping run hands its stepping over: the target waits at its start step.
    jumper = &NewJumper("./target.mp", 3); // the step count is a valid start
    jumper->Run(0);
    jumper->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP);
    ASSERT_TRUE(RunUntilCurrentStops());
    jumper->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP); // the jump
    auto targetIsCurrent = [&] { return app.GetCurrentMP() && app.GetCurrentMP()->GetFileName() == CString("target.mp"); };
    for (int turn = 0; turn < 1000 && !targetIsCurrent(); ++turn)
        platform::EventLoop::Get().PumpWaiting();
    target = app.GetCurrentMP();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetFileName(), CString("target.mp"));
    EXPECT_EQ(target->m_currentStep, 3);
    target->EndAllRuns();
}

TEST_F(PlanJump, AJumpInsideASubroutineEndsItAndItsCaller)
{
    SaveTarget("target.mp");
    {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        MPStep& jump = AddCommandStep(sub, 2941);
        SetText(jump, 0, (folder / "target.mp").c_str());
        SetText(jump, 1, "2");
        AddCommandStep(sub, 1802);
        ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));
    }
    MPWrapper& caller = NewCurrentPlan();
    caller.SetPlanFolder(folder.path().c_str());
    SetText(AddCommandStep(caller, 1803), 0, "./sub.mp");
    AddCommandStep(caller, 1002);
    caller.Run(1);
    ASSERT_TRUE(RunUntilCurrentStops());

    MPWrapper* target = app.GetCurrentMP();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetFileName(), CString("target.mp"));
    EXPECT_EQ(app.GetActiveMP(), target);
    EXPECT_EQ(target->m_parent, target); // a top-level run: no caller is left
    EXPECT_EQ(target->m_currentStep, 2);
    target->EndAllRuns();
}

// While an SDK client's step runs, the server's plan holds the running-plan pointer. A jump whose runs
// end then does not spin on that plan, which lives as long as the server: the target still starts.
TEST_F(PlanJump, AJumpWhileAnSdkStepHoldsTheRunningPlanStillStartsItsTarget)
{
    SaveTarget("target.mp");
    MPWrapper* jumper = &NewJumper("./target.mp", 1);
    jumper->Run(0);
    jumper->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP);
    ASSERT_TRUE(RunUntilCurrentStops());
    ASSERT_EQ(jumper->m_currentStep, 1);
    jumper->OnRunStepMessage(); // the jump: the runs end once its body has returned
    VXSdkInterface sdk;
    MPWrapper remote(&sdk);
    app.SetSdkMP(&remote);
    auto targetIsCurrent = [&] { return app.GetCurrentMP() && app.GetCurrentMP()->GetFileName() == CString("target.mp"); };
    for (int turn = 0; turn < 1000 && !targetIsCurrent(); ++turn)
        platform::EventLoop::Get().PumpWaiting();
    ASSERT_TRUE(targetIsCurrent());
    app.GetCurrentMP()->EndAllRuns();
    app.SetSdkMP(nullptr);
    // The jumper's run, replaced by the target's, ended once the jump's body had returned.
}

// A jump two sub-plans deep, whose calling steps are the last steps of their plans: every run ends and
// the target starts. Had an ended sub-plan handed its values to its caller, that caller would end its
// own run at its last step and post its finish, to run after the jump has deleted it.
TEST_F(PlanJump, AJumpTwoSubPlansDeepEndsEveryRunAndStartsTheTarget)
{
    SaveTarget("target.mp");
    {
        MPWrapper inner;
        AddCommandStep(inner, 1801);
        MPStep& jump = AddCommandStep(inner, 2941);
        SetText(jump, 0, (folder / "target.mp").c_str());
        SetText(jump, 1, "0");
        AddCommandStep(inner, 1802).GetArgumentAt(0)->SetChoice("Success");
        ASSERT_TRUE(inner.SaveToFile((folder / "inner.mp").c_str()));
        MPWrapper middle; // its calling step is its last
        AddCommandStep(middle, 1801);
        SetText(AddCommandStep(middle, 1803), 0, (folder / "inner.mp").c_str());
        ASSERT_TRUE(middle.SaveToFile((folder / "middle.mp").c_str()));
    }
    MPWrapper& caller = NewCurrentPlan();
    caller.SetPlanFolder(folder.path().c_str());
    SetText(AddCommandStep(caller, 1803), 0, "./middle.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilCurrentStops());
    for (int i = 0; i < 20; ++i)
        platform::EventLoop::Get().PumpWaiting();

    MPWrapper* target = app.GetCurrentMP();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetFileName(), CString("target.mp"));
    EXPECT_EQ(app.GetActiveMP(), target);
    EXPECT_EQ(target->m_parent, target);
    EXPECT_EQ(target->m_currentStep, 2); // held by the breakpoint
    target->EndAllRuns();
}

TEST_F(PlanJump, TargetsThatCannotRunFailTheStepWithTheirMessage)
{
    SaveTarget("target.mp");
    ui.AnswerMessageBox(IDOK, "Could not open file.").AnswerMessageBox(IDOK, "Problem Launching Target MP");
    MPWrapper* plan = &NewJumper("./missing.mp", 0);
    plan->Run(1);
    ASSERT_TRUE(RunUntilCurrentStops());
    EXPECT_EQ(app.GetCurrentMP(), plan);
    EXPECT_EQ(plan->GetStepAt(1)->m_status, 3);
    EXPECT_EQ(plan->m_currentStep, 1);
    plan->EndAllRuns();

    for (int start : {-1, 4}) {
        ui.AnswerMessageBox(IDOK, "Invalid Step ID for Target MP");
        plan = &NewJumper("./target.mp", start);
        plan->Run(1);
        ASSERT_TRUE(RunUntilCurrentStops()) << start;
        EXPECT_EQ(app.GetCurrentMP(), plan) << start;
        EXPECT_EQ(plan->GetStepAt(1)->m_status, 3) << start;
        plan->EndAllRuns();
    }
}

TEST_F(PlanJump, AnEmbeddedPlanThatIsMissingLeavesTheRunOnTheStep)
{
    auto* plans = new Collection;
    plans->SetName("Plans");
    document.GetDatabase().AddCollection(plans);
    auto* embedded = new EmbeddedMP;
    embedded->SetName("target.mp");
    plans->GetEmbeddedMPs().Add(embedded);
    {
        MPWrapper target;
        SetText(AddCommandStep(target, 1002), 0, "1");
        AddCommandStep(target, 1002).m_breakpoint = 1;
        target.SetEmbeddedSource(embedded);
        ASSERT_TRUE(target.SaveToEmbeddedSource());
    }
    for (const char* name : {"Nowhere::target.mp", "Plans::other.mp"}) {
        ui.AnswerMessageBox(IDOK, "Embedded MP not found");
        MPWrapper& plan = NewJumper(name, 0, true);
        plan.Run(1);
        for (int turn = 0; turn < 50; ++turn)
            platform::EventLoop::Get().PumpWaiting();
        EXPECT_EQ(app.GetCurrentMP(), &plan) << name;
        EXPECT_EQ(plan.m_currentStep, 1) << name;
        EXPECT_EQ(plan.GetStepAt(1)->m_status, 0) << name;
        plan.EndAllRuns();
    }

    MPWrapper& plan = NewJumper("Plans::target.mp", 1, true);
    plan.Run(1);
    ASSERT_TRUE(RunUntilCurrentStops());
    MPWrapper* target = app.GetCurrentMP();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetEmbeddedSource(), embedded);
    EXPECT_EQ(target->m_currentStep, 1);
    target->EndAllRuns();
}

} // namespace plan_jump_command_test
