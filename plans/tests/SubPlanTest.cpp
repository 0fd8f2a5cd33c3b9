// Sub-plans run from a "Run Subroutine" step: inputs in, result and returned values back out.
#include "RunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "plans/DMeasPlan.h"
#include "plans/EmbeddedMP.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/editor/DMPEditor.h"
#include "platform/ui/WindowList.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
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

class SubPlans : public RunEngine
{
protected:
    // Define inputs (one integer placeholder), copy input 0 into a new integer, define the return
    // values: the result text and that integer.
    static void BuildSubroutine(MPWrapper& plan, const char* result)
    {
        AddInteger(AddCommandStep(plan, 1801), "0");
        MPStep& copy = AddCommandStep(plan, 1002);
        ASSERT_TRUE(copy.GetArgumentAt(0)->SetReference(0, 0));
        MPStep& back = AddCommandStep(plan, 1802);
        back.GetArgumentAt(0)->SetChoice(result);
        ASSERT_TRUE(AddInteger(back, "0").SetReference(1, 1));
    }

    void SaveSubroutine(const char* result, const char* name = "sub.mp")
    {
        MPWrapper sub;
        BuildSubroutine(sub, result);
        ASSERT_TRUE(sub.SaveToFile((folder / name).c_str()));
    }

    // Make 7; call the sub-plan at path with 7 as input; a step with a breakpoint that holds the run.
    MPWrapper& NewCaller(const CString& path)
    {
        MPWrapper& plan = NewCurrentPlan();
        plan.SetPlanFolder(folder.path().c_str());
        SetText(AddCommandStep(plan, 1002), 0, "7");
        MPStep& call = AddCommandStep(plan, 1803);
        SetText(call, 0, path.GetString());
        EXPECT_TRUE(AddInteger(call, "0").SetReference(0, 1));
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        return plan;
    }

    // Turns the loop until the active run waits on its panel or no run is left.
    bool RunUntilActiveStops()
    {
        for (int turn = 0; turn < 100000; ++turn) {
            platform::EventLoop::Get().PumpWaiting();
            MPWrapper* active = app.GetActiveMP();
            if (!active || (active->GetRunPanel() && active->GetRunPanel()->m_singleStep == 1))
                return true;
        }
        return false;
    }

    // A caller whose sub-run holds at a breakpoint on the sub-plan's second step: that sub-run, or none
    // when the run did not get there.
    MPWrapper* HoldSubRunAtItsBreakpoint()
    {
        MPWrapper sub;
        BuildSubroutine(sub, "Success");
        sub.GetStepAt(1)->m_breakpoint = 1;
        if (!sub.SaveToFile((folder / "sub.mp").c_str()))
            return nullptr;
        MPWrapper& caller = NewCaller("./sub.mp");
        caller.Run(1);
        MPWrapper* running = RunUntilActiveStops() ? app.GetActiveMP() : nullptr;
        return running != &caller ? running : nullptr;
    }

    ScratchFolder folder;
};

TEST_F(SubPlans, TheCallingStepTakesTheResultAndTheReturnedValues)
{
    SaveSubroutine("Success");
    MPWrapper& caller = NewCaller("./sub.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());

    ASSERT_EQ(app.GetActiveMP(), &caller); // the sub-run has ended
    MPStep& call = *caller.GetStepAt(1);
    EXPECT_EQ(call.m_status, 2);
    ASSERT_EQ(call.GetArgumentCount(), 4);
    EXPECT_EQ(call.GetArgumentAt(3)->GetResultFlag(), 1);
    EXPECT_EQ(call.GetArgumentAt(3)->GetValueText(), CString("7"));
    EXPECT_EQ(caller.m_currentStep, 2); // held by the breakpoint

    // A second call replaces the values of the first.
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_RESTART);
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(caller.GetStepAt(1)->GetArgumentCount(), 4);
}

// A plan that tells when it is gone.
class WatchedPlan : public MPWrapper
{
public:
    explicit WatchedPlan(bool& gone) : m_gone(gone) {}
    ~WatchedPlan() override { m_gone = true; }

private:
    bool& m_gone;
};

// The run panels that are open (tests before may leave theirs).
int RunPanels()
{
    int panels = 0;
    for (CWnd* window : platform::AllWindows())
        if (auto* panel = dynamic_cast<DMeasPlan*>(window); panel && panel->GetSafeHwnd())
            ++panels;
    return panels;
}

// A plan started while a step of the current one still runs (here from a timer during a delay, as the
// menu or a portal request may) replaces it and is the top of its own chain. The replaced run is not
// ended under its running step: once that step has returned it ends, and runs no further step.
TEST_F(SubPlans, APlanStartedDuringAnothersStepEndsItOnceThatStepReturns)
{
    {
        MPWrapper next;
        AddCommandStep(next, 1002);
        AddCommandStep(next, 1002).m_breakpoint = 1;
        ASSERT_TRUE(next.SaveToFile((folder / "next.mp").c_str()));
    }
    const int panels = RunPanels();
    bool firstGone = false;
    auto* first = new WatchedPlan(firstGone);
    app.SetCurrentMP(first);
    MPStep& delay = AddCommandStep(*first, 2750);
    SetText(delay, 0, "0.5");
    ASSERT_TRUE(delay.GetArgumentAt(1)->SetChoice("Seconds"));
    AddCommandStep(*first, 1002);
    AddCommandStep(*first, 1002).m_breakpoint = 1;
    platform::EventLoop& loop = platform::EventLoop::Get();
    bool started = false;
    int firstStepAtStart = -1;
    loop.SetTimer(nullptr, 1, 100, [&] {
        loop.KillTimer(nullptr, 1);
        firstStepAtStart = first->m_currentStep;
        started = document.RunMPFile((folder / "next.mp").c_str(), 1);
        EXPECT_FALSE(firstGone) << "not under its running step";
    });
    first->Run(1);
    for (int turn = 0; turn < 1000 && !firstGone; ++turn)
        loop.RunUntil([] { return false; }, std::chrono::milliseconds(10));
    ASSERT_TRUE(started);
    EXPECT_EQ(firstStepAtStart, 0) << "started during the delay";
    EXPECT_TRUE(firstGone) << "the replaced run ended once its delay returned";
    MPWrapper* next = app.GetCurrentMP();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_parent, next);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(RunPanels(), panels + 1) << "only the new run's panel";

    ui.AnswerMessageBox(IDYES, "ALL measurement plans");
    next->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_TERMINATE_ALL);
    loop.PumpWaiting();
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
}

// A run that waits (here a sub-run at its breakpoint, its caller at the call) ends at once, with the
// run that called it, when a new top-level run starts.
TEST_F(SubPlans, ANewRunEndsTheWaitingRunsItReplaces)
{
    {
        MPWrapper next;
        AddCommandStep(next, 1002).m_breakpoint = 1;
        ASSERT_TRUE(next.SaveToFile((folder / "next.mp").c_str()));
    }
    const int panels = RunPanels();
    ASSERT_NE(HoldSubRunAtItsBreakpoint(), nullptr);
    EXPECT_EQ(RunPanels(), panels + 2);
    ASSERT_TRUE(document.RunMPFile((folder / "next.mp").c_str(), 1));
    MPWrapper* next = app.GetCurrentMP();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(app.GetActiveMP(), next);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(RunPanels(), panels + 1) << "the caller and its sub-run are gone";
    EXPECT_EQ(next->m_currentStep, 0);
}

TEST_F(SubPlans, TheResultTextDecidesTheCallingStepsStatus)
{
    const struct {
        const char* text;
        LONG status;
    } cases[] = {{"Success", 2}, {"Partial Success", 4}, {"Failure", 3}, {"success", 3}, {"", 3}};
    for (const auto& c : cases) {
        SaveSubroutine(c.text);
        MPWrapper& caller = NewCaller("./sub.mp");
        caller.m_haltMode = MPWrapper::neverHalt;
        caller.Run(1);
        ASSERT_TRUE(RunUntilActiveStops()) << c.text;
        EXPECT_EQ(caller.GetStepAt(1)->m_status, c.status) << c.text;
        caller.EndAllRuns();
    }
}

// A sub-plan whose last step has no result text fails the call; a sub-plan without steps runs nothing
// and stays open, and when it is ended it returns nothing: the calling step waits on, and its plan is
// the running plan again.
TEST_F(SubPlans, APlanWithoutAResultFailsTheCallAndAnEmptyPlanReturnsNothing)
{
    MPWrapper noResult; // its last step has no argument 0
    AddCommandStep(noResult, 1002);
    ASSERT_TRUE(noResult.SaveToFile((folder / "plain.mp").c_str()));
    MPWrapper& caller = NewCaller("./plain.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(app.GetActiveMP(), &caller);
    EXPECT_EQ(caller.GetStepAt(1)->m_status, 3);
    EXPECT_EQ(caller.m_currentStep, 2); // halted after the failed call
    caller.EndAllRuns();
    EXPECT_EQ(Log(150), (std::vector<std::string>{"The subroutine returned no result."}));

    MPWrapper empty;
    ASSERT_TRUE(empty.SaveToFile((folder / "empty.mp").c_str()));
    MPWrapper& waiting = NewCaller("./empty.mp");
    waiting.Run(1);
    auto subRunActive = [&] { return app.GetActiveMP() && app.GetActiveMP() != &waiting; };
    for (int turn = 0; turn < 10000 && !subRunActive(); ++turn)
        platform::EventLoop::Get().PumpWaiting();
    ASSERT_TRUE(subRunActive());
    for (int i = 0; i < 20; ++i)
        platform::EventLoop::Get().PumpWaiting();
    MPWrapper* sub = app.GetActiveMP();
    ASSERT_NE(sub, &waiting); // still open: nothing ends it
    EXPECT_EQ(waiting.GetStepAt(1)->m_status, 0);
    ui.AnswerMessageBox(IDYES, "exit the measurement plan");
    sub->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_DONE);
    for (int i = 0; i < 20; ++i)
        platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(app.GetActiveMP(), &waiting); // not the ended sub-plan
    EXPECT_EQ(app.GetCurrentMP(), &waiting);
    EXPECT_EQ(waiting.GetStepAt(1)->m_status, 0); // nothing came back
    EXPECT_EQ(waiting.m_currentStep, 1);
    EXPECT_EQ(Log(150).size(), 1u);
    waiting.EndAllRuns();
}

// A sub-plan whose last step reports and then moves the run (an iterator past the end of its list)
// finishes once that step's body has returned; the calling step then gets its result.
TEST_F(SubPlans, ASubPlanEndsOnceTheBodyOfItsLastStepHasReturned)
{
    {
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        MPStep& iterate = AddCommandStep(sub, 1203); // "Get i-th Point Name From Point Name Ref List (Iterator)"
        AddListEntry<MPPointNameArguement>(iterate, 0, "::G::P1");
        SetText(iterate, 1, "1"); // past the one entry
        SetText(iterate, 2, "2"); // the end of the list goes on at the step count
        ASSERT_TRUE(sub.SaveToFile((folder / "iterates.mp").c_str()));
    }
    MPWrapper& caller = NewCaller("./iterates.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(app.GetActiveMP(), &caller);
    EXPECT_EQ(caller.GetStepAt(1)->m_status, 3); // the last step holds no result text
    EXPECT_EQ(caller.m_currentStep, 2);
    caller.EndAllRuns();
}

// A "Return from Subroutine Now" that is itself the plan's last step returns its own values.
TEST_F(SubPlans, AReturnNowThatIsTheLastStepReturnsItsOwnValues)
{
    {
        MPWrapper sub;
        AddInteger(AddCommandStep(sub, 1801), "0");
        MPStep& back = AddCommandStep(sub, 1804);
        back.GetArgumentAt(0)->SetChoice("Partial Success");
        AddInteger(back, "9");
        ASSERT_TRUE(sub.SaveToFile((folder / "returns.mp").c_str()));
    }
    MPWrapper& caller = NewCaller("./returns.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(app.GetActiveMP(), &caller);
    MPStep& call = *caller.GetStepAt(1);
    EXPECT_EQ(call.m_status, 4);
    ASSERT_EQ(call.GetArgumentCount(), 4);
    EXPECT_EQ(call.GetArgumentAt(3)->GetValueText(), CString("9"));
    EXPECT_TRUE(Log(150).empty());
    caller.EndAllRuns();
}

TEST_F(SubPlans, SubPlansThatCannotBeLoadedFailTheCall)
{
    ui.AnswerMessageBox(IDOK, "Could not open file.");
    MPWrapper& missingFile = NewCaller("./missing.mp");
    missingFile.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(missingFile.GetStepAt(1)->m_status, 3);
    missingFile.EndAllRuns();

    MPWrapper& missingEmbedded = NewCaller("A::missing.mp");
    missingEmbedded.GetStepAt(1)->GetArgumentAt(0)->SetMode(0, 0, "Embedded MP", nullptr);
    missingEmbedded.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(missingEmbedded.GetStepAt(1)->m_status, 3);
    missingEmbedded.EndAllRuns();

    EXPECT_EQ(Log(150), (std::vector<std::string>{"Error Loading MP.", "Embedded MP not found."}));
}

TEST_F(SubPlans, InputsStopAtTheFirstReturnedValueAndASingleSteppingCallerStartsTheSubRunPaused)
{
    auto* plans = new Collection;
    plans->SetName("Plans");
    document.GetDatabase().AddCollection(plans);
    Collection& collection = *plans;
    auto* embedded = new EmbeddedMP;
    embedded->SetName("sub.mp");
    collection.GetEmbeddedMPs().Add(embedded);
    {
        MPWrapper sub;
        BuildSubroutine(sub, "Success");
        sub.SetEmbeddedSource(embedded);
        ASSERT_TRUE(sub.SaveToEmbeddedSource());
    }
    MPWrapper& caller = NewCaller(collection.GetName() + "::sub.mp");
    MPStep& call = *caller.GetStepAt(1);
    call.GetArgumentAt(0)->SetMode(0, 0, "Embedded MP", nullptr);
    AddInteger(call, "9").SetResultFlag(1); // a value returned by an earlier call
    AddInteger(call, "5");                  // placed after it: not an input

    caller.Run(0);
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP); // step 0
    ASSERT_TRUE(RunUntilActiveStops());
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_SINGLE_STEP); // the call
    ASSERT_TRUE(RunUntilActiveStops());

    MPWrapper* sub = app.GetActiveMP();
    ASSERT_NE(sub, &caller);
    EXPECT_EQ(sub->m_parent, &caller);
    EXPECT_EQ(sub->m_currentStep, 0); // opened paused: the caller single-steps
    ASSERT_EQ(sub->GetStepAt(0)->GetArgumentCount(), 1);
    EXPECT_EQ(sub->GetStepAt(0)->GetArgumentAt(0)->GetValueText(), CString("7"));

    // The waiting caller's panel is inert; the sub-run's own panel runs it to its end.
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    EXPECT_EQ(caller.GetRunPanel()->m_singleStep, 1);
    sub->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(app.GetActiveMP(), &caller);
    ASSERT_EQ(call.GetArgumentCount(), 5); // the old returned value replaced by the new one
    EXPECT_EQ(call.GetArgumentAt(3)->GetValueText(), CString("5"));
    EXPECT_EQ(call.GetArgumentAt(4)->GetValueText(), CString("7"));
    EXPECT_EQ(call.GetArgumentAt(4)->GetResultFlag(), 1);
}

TEST_F(SubPlans, ReturnNowEndsTheSubRunWithItsOwnValues)
{
    MPWrapper sub;
    AddInteger(AddCommandStep(sub, 1801), "0");
    MPStep& now = AddCommandStep(sub, 1804);
    now.GetArgumentAt(0)->SetChoice("Success");
    ASSERT_TRUE(AddInteger(now, "0").SetReference(0, 0)); // the input
    AddCommandStep(sub, 2650);                            // never reached: it would fail
    MPStep& back = AddCommandStep(sub, 1802);
    back.GetArgumentAt(0)->SetChoice("Failure");
    AddInteger(back, "-1");
    ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));

    MPWrapper& caller = NewCaller("./sub.mp");
    caller.Run(1);
    ASSERT_TRUE(RunUntilActiveStops());
    ASSERT_EQ(app.GetActiveMP(), &caller);
    MPStep& call = *caller.GetStepAt(1);
    EXPECT_EQ(call.m_status, 2);
    ASSERT_EQ(call.GetArgumentCount(), 4);
    EXPECT_EQ(call.GetArgumentAt(3)->GetValueText(), CString("7"));
    EXPECT_TRUE(Log(150).empty());

    // Its arguments must match the closing step's: one value short fails the step.
    now.m_arguments.DeleteAt(1);
    ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));
    ui.AnswerMessageBox(IDOK, "Arguments differ from Define Subroutine Returns");
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_RESTART);
    caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilActiveStops());
    MPWrapper* held = app.GetActiveMP();
    ASSERT_NE(held, &caller); // the sub-run halted on the failed step
    EXPECT_EQ(held->GetStepAt(1)->m_status, 3);
    held->EndAllRuns();
}

TEST_F(SubPlans, TerminateAllEndsTheSubRunAndItsCaller)
{
    MPWrapper* running = HoldSubRunAtItsBreakpoint();
    ASSERT_NE(running, nullptr);

    ui.AnswerMessageBox(IDYES, "exit ALL measurement plans");
    running->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_TERMINATE_ALL);
    EXPECT_EQ(app.GetActiveMP(), nullptr);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(app.GetLastPlanEnd(), PlanEnd::endedEarly);
    platform::EventLoop::Get().PumpWaiting();
}

// An editor that closed by ending its plan as a finished top-level run would clear the register of
// the running sub-run: the caller's panel would take the buttons and the sub-run's would ignore them.
TEST_F(SubPlans, ClosingAnEditorLeavesAWaitingSubRunInCharge)
{
    MPWrapper* running = HoldSubRunAtItsBreakpoint();
    ASSERT_NE(running, nullptr);

    auto* edited = new MPWrapper;
    ASSERT_TRUE(edited->OpenEditor());
    edited->GetEditor()->SendMessage(WM_COMMAND, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    MPWrapper* caller = app.GetCurrentMP();
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(app.GetActiveMP(), running);

    running->GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilActiveStops());
    EXPECT_EQ(app.GetActiveMP(), caller); // the sub-run returned; the caller holds at its breakpoint
    EXPECT_EQ(caller->GetStepAt(1)->m_status, 2);
    caller->EndAllRuns();
    platform::EventLoop::Get().PumpWaiting();
}

// What closing an editor would do by ending its plan as a finished top-level run (made the current
// plan for a moment, then the previous current plan put back): the ending clears the running plan, and
// the waiting sub-run loses its place to its caller.
TEST_F(SubPlans, EndingAnEditedPlanAsTheCurrentRunWouldTakeTheWaitingSubRunsPlace)
{
    MPWrapper* running = HoldSubRunAtItsBreakpoint();
    ASSERT_NE(running, nullptr);
    MPWrapper* caller = app.GetCurrentMP();
    auto* edited = new MPWrapper;
    app.SetCurrentMP(edited);
    edited->Finish();
    app.SetCurrentMP(caller);
    EXPECT_EQ(app.GetActiveMP(), caller) << "not the waiting sub-run";
    EXPECT_NE(app.GetActiveMP(), running);
    app.SetSdkMP(running); // as it was, for the end of the test
    running->EndAllRuns();
    platform::EventLoop::Get().PumpWaiting();
}

TEST_F(SubPlans, AnEmbeddedPlanThatDoesNotLoadLeavesAnEmptyCurrentPlan)
{
    MPWrapper& shown = NewCurrentPlan();
    AddCommandStep(shown, 1002);
    EmbeddedMP damaged;
    damaged.SetName("damaged.mp");
    damaged.SetContent({1, 2, 3});
    ui.AnswerMessageBox(IDOK, "incompatibility suspected").AnswerMessageBox(IDOK, "without first restarting");
    EXPECT_FALSE(document.RunEmbeddedMP(&damaged, 1));
    MPWrapper* current = app.GetCurrentMP();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, &shown); // the previous plan, shown on no run panel, is gone
    EXPECT_EQ(current->GetStepCount(), 0);
    EXPECT_EQ(current->GetEmbeddedSource(), nullptr);
    EXPECT_EQ(current->GetRunPanel(), nullptr) << "nothing runs";
    app.SetCurrentMP(nullptr);
    delete current;
}

TEST(PlanPaths, RelativePathsResolveBelowThePlansFolder)
{
    MPWrapper plan;
    plan.SetPlanFolder("/jobs/cell");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"./sub.mp", "/jobs/cell/sub.mp"}, {"../common/sub.mp", "/jobs/common/sub.mp"}, {"/abs/./x.mp", "/abs/x.mp"},
        {"/abs/a/../x.mp", "/abs/x.mp"},   {"C:\\plans\\.\\x.mp", "C:\\plans\\x.mp"},   {"sub.mp", "sub.mp"}};
    for (const auto& c : cases) {
        CString path = c.in;
        plan.ResolveRelativePath(path);
        EXPECT_EQ(path, CString(c.out)) << c.in;
    }
}

} // namespace
