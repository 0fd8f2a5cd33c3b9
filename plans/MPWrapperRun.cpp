/*
 * Drives a measurement plan from start to end, one step at a time through messages posted to its
 * run panel. Run opens the panel, each step message leads to RunStep, and ProcessStepResult takes
 * the outcome, logs it, moves m_currentStep on and posts the next message, halts or ends the run.
 * Sub-plans link to their caller through m_parent, and a top-level plan is its own parent, which
 * ends every walk up the chain. Finish deletes the plan object, so code that may reach it must
 * leave the plan's members alone afterwards.
 */
#include "plans/MPWrapper.h"

#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/inst/VXInstBase.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/DMeasPlan.h"
#include "plans/StepLogTally.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

// Opens the run panel and registers the plan; no step is run here. The caller is read from
// GetActiveMP before SetSdkMP registers this plan, so that m_parent is the plan that was active
// until now.
int MPWrapper::Run(int autoStart)
{
    m_runPanel = new DMeasPlan(this);
    m_runPanel->m_autoStart = autoStart;
    if (CTApp* app = GetTheApp()) {
        // A top-level run is the top of its own chain; a sub-run's caller is the active plan.
        m_parent = app->GetCurrentMP() == this ? this : app->GetActiveMP();
        app->SetSdkMP(this);
    }
    DlgFontCode::PreModelessWithFont(m_runPanel, IDD_MEAS_PLAN);
    m_runPanel->ShowWindow(SW_SHOW);
    if (CMainFrame* frame = GetMainFrame())
        frame->AddMPBarPage(m_runPanel, m_fileName);
    m_runPanel->SetWindowText(m_fileName);
    return 0;
}

void MPWrapper::OnRunStepMessage()
{
    // The panel shows the running state before the step starts, because the step may take long or
    // wait for input.
    SetRunPanelState(1);
    if (CTApp* app = GetTheApp())
        app->UpdateStepDebugger(*this, &m_currentStep);
    RunStep(m_currentStep);
}

void MPWrapper::RunStep(int index)
{
    // An index that designates no step (an empty plan, a run moved past its last step): the run stays
    // open and nothing happens.
    MPStep* step = GetStepAt(index);
    if (!step)
        return;
    // Steps marked m_rem are never run: they fall through to the advance at the end of the method.
    if (!step->m_rem) {
        // The latch lets a run get past its own breakpoint. The first arrival finds 0, sets 1 and
        // halts; when the same step is started again the latch is 1, so the test fails, the latch
        // returns to 0 and the step runs. Single stepping ignores breakpoints, since it stops
        // after each step anyway.
        if (m_runPanel && m_runPanel->m_singleStep != 1 && step->m_breakpoint && m_breakpointLatch == 0) {
            SetRunPanelState(0);
            m_breakpointLatch = 1;
            HaltRun();
            return;
        }
        m_breakpointLatch = 0;
        if (!headless_plan::TheStepLimit().Count(*this, index)) { // a headless run that loops
            SetRunPanelState(0);
            if (m_runPanel)
                HaltRun();
            if (const std::string message = headless_plan::TheStepLimit().TakeMessage(); !message.empty())
                AfxMessageBox(message.c_str());
            return;
        }
        // A local copy of the shared flag outlives the plan, so it can still be read after
        // step->Run() when the plan object itself may be gone.
        const std::shared_ptr<bool> alive = m_alive;
        // Counts nested step calls, since a step that waits can let another one start.
        // EndReplacedRun reads the count to decide whether the chain may be ended now.
        ++m_stepsUnderWay;
        step->Run();
        if (!*alive) // the run was ended while the step waited
            return;
        // Only the outermost step call may carry out a postponed end. EndAllRuns can delete this
        // plan, hence the immediate return.
        if (--m_stepsUnderWay == 0 && m_endRunsAfterStep)
            EndAllRuns();
        return;
    }
    if (!AdvanceToNextRunnable()) {
        EndRun();
        return;
    }
    // In single step mode nothing is posted, so the run rests on the step just reached until it is
    // started again.
    if (m_runPanel && m_runPanel->m_singleStep != 1)
        m_runPanel->PostMessage(WM_MP_RUN_STEP);
}

// Moves at least one step on, then past m_rem steps. With steps 0 to 3, of which 1 and 2 are
// m_rem, it goes from 0 to 3 and returns true. When no runnable step is left, m_currentStep ends
// past the last step, which GetRunEnd takes as the sign of a full run.
bool MPWrapper::AdvanceToNextRunnable()
{
    do {
        ++m_currentStep;
    } while (IsCurrentStepValid() && GetStepAt(m_currentStep)->m_rem);
    return IsCurrentStepValid();
}

// Finish deletes the plan, so neither branch calls it directly: the top-level plan posts a message
// to its panel, and a sub-plan queues a task.
void MPWrapper::EndRun()
{
    SetRunPanelState(0);
    if (IsCurrentMP()) {
        if (m_runPanel)
            m_runPanel->PostMessage(WM_MP_PLAN_END);
        return;
    }
    // A sub-plan finishes once the step that ended it has returned.
    platform::EventLoop::Get().PostTask([this] { Finish(); });
}

// Stops by switching to single step mode, which keeps further step messages from being posted. It
// uses m_runPanel unchecked, so callers make sure that there is one.
void MPWrapper::HaltRun()
{
    m_runPanel->m_singleStep = 1;
    m_runPanel->ShowStopped();
}

// Returns 1 when the run took the result and moved on, 0 when the result was not for the current
// step or when there is no run panel to drive.
int MPWrapper::ProcessStepResult(const MPResult& result)
{
    VXInstBase::Delay(0.0, 1);
    // A late or repeated result for another step must not advance the run or overwrite a status.
    if (!IsValidStepIndex(result.GetStepIndex()) || result.GetStepIndex() != m_currentStep)
        return 0;
    MPStep* step = GetStepAt(m_currentStep);
    step->m_status = result.GetStatus();
    // A step run without a run panel (an SDK client's) is not logged; the file it left is still stored
    // in the job, before its client is answered.
    if (!m_runPanel)
        FinishPendingFile(*step);
    if (m_sdk)
        m_sdk->SendStepResult(result);
    if (!m_runPanel)
        return 0;
    if (CTApp* app = GetTheApp())
        app->UpdateStepDebugger(*this, &m_currentStep);
    // Logging and the post-step actions read m_currentStep, so they must come before the advance.
    LogStepResult(result, step);
    if (!AdvanceToNextRunnable()) {
        EndRun();
        return 1;
    }
    SetRunPanelState(0);
    // A failure halts unless the mode is neverHalt; a partial success halts only under
    // haltOnFailureOrPartial. As the run has already advanced, it halts on the step after the
    // failed one, and a failure in the last step ends the run instead.
    const bool halt = (result.GetStatus() == MPResult::kFailure && m_haltMode != neverHalt) ||
                      (result.GetStatus() == MPResult::kPartialSuccess && m_haltMode == haltOnFailureOrPartial);
    if (halt)
        HaltRun();
    else if (m_runPanel->m_singleStep != 1)
        m_runPanel->PostMessage(WM_MP_RUN_STEP);
    return 1;
}

// Embeds the file a step left behind into the job and then removes it. Returns true when there was
// nothing to do or all went well, false when the argument has no text value or embedding failed.
bool MPWrapper::FinishPendingFile(MPStep& step)
{
    if (!m_pendingFile.IsSet())
        return true;
    bool done = true;
    // A negative argument number means that nothing is to be embedded: the pending file is just
    // removed.
    const int argument = m_pendingFile.GetEmbedArgument();
    auto* value = argument >= 0 ? step.GetArgumentAs<MPArgReturnString>(argument, 103, true) : nullptr;
    if (argument >= 0 && !value) {
        done = false;
    } else if (value && IsEmbeddedFileValue(value->m_value, step.GetArgumentAt(argument)->GetMode(), true)) {
        CString error;
        if (!EmbedFile(value->m_value, m_pendingFile.GetPath(), error)) {
            // The step keeps its result; the operator learns that its file is not in the job.
            if (CTDoc* document = GetCurrentDoc())
                document->ReportMPError(BKWLang.Get(error));
            done = false;
        } else if (CTDoc* document = GetCurrentDoc()) {
            document->DeferTreeUpdate();
        }
    }
    // Reached after failures too, so a file that could not be embedded does not stay pending for
    // the next step.
    m_pendingFile.Remove();
    return done;
}

namespace
{

// The point watches may have pressed the instrument's measure button for their measurement mode: it is
// released when their step ends, whatever the outcome. False when argument 0 names no instrument of the
// active collection.
bool ReleaseWatchMeasureButton(CTDoc& document, MPStep& step)
{
    auto* index = step.GetArgumentAs<MPArgReturnInt>(0, 100, true);
    // The instrument number is paired with the active collection below, so a negative one is
    // refused before a reference is built from it.
    if (!index || index->m_value < 0)
        return false;
    CollectionArray& database = document.GetDatabase();
    const InstrumentRef instrument(database.GetActiveCollectionRef(), InstrumentIndex(int(index->m_value)));
    if (!database.IsValidInstrumentRef(instrument))
        return false;
    database.GetInstrument(instrument)->HitMeasureButton(true);
    return true;
}

} // namespace

bool MPWrapper::LogStepResult(const MPResult& result, MPStep*)
{
    const char* status = result.GetStatus() == MPResult::kSuccessful       ? "Successful"
                         : result.GetStatus() == MPResult::kPartialSuccess ? "Partial Success"
                         : result.GetStatus() == MPResult::kFailure        ? "Failure"
                                                                        : "";
    // The step comes from m_currentStep, not from the unnamed parameter.
    MPStep* current = GetStepAt(m_currentStep);
    CString line;
    line.Format("%s %d: %s - %s", BKWLang.Get("MP Step"), int(current->m_stepIndex), current->m_title,
                *status ? BKWLang.Get(status) : CString());
    CTDoc* document = GetCurrentDoc();
    if (document && step_log::Counts(m_fileName, int(current->m_stepIndex), current->m_title))
        document->AddLogEntry(line, LogEntry::eStep);
    // The post-step actions, which finish the instrument commands.
    switch (current->m_commandId) {
    case 2669:
    case 2670:
    case 2671:
        return document && ReleaseWatchMeasureButton(*document, *current);
    case 2615:
    case 3040:
    case 2616:
    case 3050:
        return FinishPendingFile(*current);
    default:
        return true;
    }
}

void MPWrapper::Finish(bool returnToCaller)
{
    // A sub-plan without steps returns nothing to its caller.
    if (returnToCaller && !IsCurrentMP() && GetStepCount() > 0 && m_parent && m_parent != this)
        ReturnToCaller();
    for (int i = 0; i < GetStepCount(); ++i)
        GetStepAt(i)->m_suppressed = 1;
    // The caller's copy of the results is made above, while the steps and their arguments still
    // exist.
    CloseWindows();
    CloseRunPanel();
    if (IsCurrentMP()) {
        step_log::EndRun(GetCurrentDoc());
        if (CTApp* app = GetTheApp()) {
            // GetRunEnd reads the steps and m_currentStep, so it is taken before the plan is
            // unregistered and deleted.
            app->SetLastPlanEnd(GetRunEnd());
            app->SetCurrentMP(nullptr);
            app->SetSdkMP(nullptr);
            app->RestoreInstrumentBar();
        }
    } else if (CTApp* app = GetTheApp(); app && app->GetActiveMP() == this) {
        // Control goes back to the caller only if this plan is still the active one; another plan
        // that has become active keeps its place.
        app->SetSdkMP(m_parent);
    }
    delete this;
}

void MPWrapper::ReturnToCaller()
{
    const MPStep* last = GetStepAt(GetStepCount() - 1);
    if (!last)
        return;
    // The arguments of the last step are the sub-plan's results. They are cloned into a step bound
    // to the caller, because the originals belong to a plan about to be deleted.
    auto* returnStep = new MPStep(m_parent);
    for (int i = 0; i < last->GetArgumentCount(); ++i) {
        MPArguement* copy = last->GetArgumentAt(i)->Clone();
        copy->SetWrapper(m_parent);
        copy->SetStep(returnStep);
        returnStep->AddArgument(copy);
    }
    if (CTDoc* document = GetCurrentDoc())
        document->ReturnFromSubroutine(returnStep);
    else
        delete returnStep;
}

void MPWrapper::Terminate()
{
    // A plan that its SDK client holds is not ended from here, so EndAllRuns passes over it and
    // goes on to its caller.
    if (m_sdk && m_sdk->GetPlan() == this)
        return;
    Finish(false);
}

void MPWrapper::EndAllRuns()
{
    MPWrapper* plan = this;
    while (plan) {
        // The caller is read first, because Terminate may delete the plan. If A called B and B
        // called C, ending starts at C, then B, then A, whose parent is itself.
        MPWrapper* caller = plan->m_parent == plan ? nullptr : plan->m_parent;
        plan->Terminate();
        plan = caller;
    }
}

void MPWrapper::EndReplacedRun()
{
    // Ending must start at the innermost sub-plan, or callers would be deleted beneath plans that
    // still point to them.
    MPWrapper* innermost = this;
    if (CTApp* app = GetTheApp())
        if (MPWrapper* active = app->GetActiveMP(); active && active->IsCalledFrom(*this))
            innermost = active;
    // While a step is under way its RunStep call is still on the stack, so the end is left to that
    // call through m_endRunsAfterStep.
    if (innermost->m_stepsUnderWay > 0) {
        innermost->m_endRunsAfterStep = true;
        return;
    }
    innermost->EndAllRuns();
}

bool MPWrapper::IsCalledFrom(const MPWrapper& plan) const
{
    // The walk starts with this plan, so a plan counts as called from itself.
    for (const MPWrapper* caller = this; caller; caller = caller->m_parent == caller ? nullptr : caller->m_parent)
        if (caller == &plan)
            return true;
    return false;
}

PlanEnd MPWrapper::GetRunEnd() const
{
    // The position decides first: a failed step in a run stopped halfway gives endedEarly, not
    // completedWithFailures.
    if (m_currentStep < GetStepCount())
        return PlanEnd::endedEarly;
    for (int i = 0; i < GetStepCount(); ++i) {
        const LONG status = GetStepAt(i)->m_status;
        if (status == MPResult::kFailure || status == MPResult::kPartialSuccess)
            return PlanEnd::completedWithFailures;
    }
    return PlanEnd::completed;
}

void MPWrapper::SetRunPanelState(int state)
{
    if (!m_runPanel) {
        AfxMessageBox("Null dialog pointer");
        return;
    }
    m_runPanel->Refresh(state == 1);
}

void MPWrapper::CloseRunPanel()
{
    if (!m_runPanel)
        return;
    m_runPanel->DestroyWindow(); // it leaves the plan bar and this plan
    // Clearing the pointer makes a second call do nothing and tells the other methods that there
    // is no panel.
    m_runPanel = nullptr;
}

void MPWrapper::ShowRunPanel()
{
    if (m_runPanel)
        m_runPanel->ShowWindow(SW_SHOW);
}

bool MPWrapper::IsCurrentMP() const
{
    const CTApp* app = GetTheApp();
    return app && app->GetCurrentMP() == this;
}

bool MPWrapper::IsActiveMP() const
{
    const CTApp* app = GetTheApp();
    return app && app->GetActiveMP() == this;
}

bool MPWrapper::JumpToStep(int index)
{
    return m_runPanel && m_runPanel->JumpToStep(index);
}

bool MPWrapper::ContinueRunAt(int index)
{
    // The result already asked for the next step to run, unless it ended the run: only which step
    // that is changes here.
    if (!m_runPanel || !IsValidJumpTarget(index) || !IsCurrentStepValid())
        return false;
    m_currentStep = index;
    m_runPanel->Refresh(m_runPanel->m_state == 1);
    return true;
}
