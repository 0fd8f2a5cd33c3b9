// Plan commands that act on the run itself: ending the plan, closing the program and switching the run
// panel between single steps and running on.
#include "app/CTApp.h"
#include "app/remote/VXSdkInterface.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"

namespace
{

// "Exit Measurement Plan": the run ends as after its last step (a sub-run hands its last step's
// values back to its caller). The step gets no status; without a run panel nothing happens, except
// that a remote command succeeds, so that its client has its answer.
int ExitPlan(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    if (!plan->GetRunPanel()) {
        if (const CTApp* app = GetTheApp(); app && app->GetSdkInterface() && app->GetSdkInterface()->GetPlan() == plan)
            plan->JumpFromStep(step, MPResult::kSuccessful, plan->GetStepCount());
        return 1;
    }
    plan->m_currentStep = plan->GetStepCount();
    // The plan goes once this step's body has returned, unless its run was ended meanwhile.
    platform::EventLoop::Get().PostTask([plan] {
        if (CTApp* app = GetTheApp(); app && app->GetActiveMP() == plan)
            plan->Finish();
    });
    return 1;
}

// "Shut Down VX": the program closes as when the operator chooses Exit. A remote client is answered
// before the program ends: successful when it closes, failed when the job's questions kept it open
// (the question is the reply's message).
int ShutDown(CTDoc*, MPStep& step)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, platform::commands::AppExit);
    MPWrapper& plan = *step.GetWrapper();
    if (plan.IsRemote() && !plan.GetRunPanel()) {
        const CWnd* main = AfxGetMainWnd();
        const bool closed = !main || !IsWindow(main->m_hWnd);
        plan.JumpFromStep(step, closed ? MPResult::kSuccessful : MPResult::kFailure, plan.GetStepCount());
    }
    return 1;
}

// "Set MP Step Mode": the run goes on at the next step, at once or after the operator's next step. A mode
// that is neither halts the run, saying so.
int SetStepMode(CTDoc* doc, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    DMeasPlan* panel = plan.GetRunPanel();
    auto* mode = panel ? step.GetArgumentAs<MPArgReturnString>(0, 103, true) : nullptr;
    if (!mode) {
        plan.HaltOnStep(step);
        return 0;
    }
    if (mode->m_value != "Single Step" && mode->m_value != "Auto Run") {
        CString text;
        text.Format(BKWLang.Get("\"%s\" is no step mode: it is Single Step or Auto Run.").GetString(),
                    mode->m_value.GetString());
        return HaltStep(doc, step, text);
    }
    panel->m_singleStep = mode->m_value == "Single Step" ? 1 : 0;
    plan.JumpFromStep(step, MPResult::kSuccessful, plan.m_currentStep + 1);
    return 1;
}

const MPCommandRegistration exitPlan(2010, &ExitPlan);
const MPCommandRegistration shutDown(2011, &ShutDown);
const MPCommandRegistration setStepMode(2320, &SetStepMode);

} // namespace
