// "Jump To Other Measurement Plan": the running plan and every plan that called it end, and another
// plan (a file, or a plan embedded in the job) starts at a given step with the run panel's stepping.
#include "app/CTApp.h"
#include "app/remote/VXSdkInterface.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/DMeasPlan.h"
#include "plans/EmbeddedPlanLookup.h"
#include "plans/MPWrapper.h"
#include "plans/StepLogTally.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"

namespace
{

struct JumpTarget {
    CString name; // the resolved file path, or "collection::plan"
    bool embedded = false;
    int start = 0;
    int singleStep = 0;
};

// Ends every run, then starts the target and moves it to its start step.
void LaunchTarget(const JumpTarget& target)
{
    CTApp* app = GetTheApp();
    CTDoc* document = GetCurrentDoc();
    if (!app || !document)
        return;
    // A jump made during an SDK client's step ends the runs of that step first: the step fails and its
    // client is answered, so that the server's plan is not the running plan any more.
    if (VXSdkInterface* sdk = app->GetSdkInterface(); sdk && sdk->IsStepRunning())
        sdk->EndStepRuns();
    step_log::KeepForJump();
    // Then every run ends, innermost first. None hands its values back: a caller given a result would
    // go on (and a sub-plan at its end would post its own finish) while it is being ended here.
    while (MPWrapper* active = app->GetActiveMP()) {
        if (active->IsRemote())
            break; // the SDK server's own plan lives as long as the server
        active->Finish(false);
    }
    EmbeddedFile* embedded = target.embedded ? FindEmbeddedPlan(*document, target.name) : nullptr;
    const bool started = target.embedded ? embedded && document->RunEmbeddedMP(embedded, 0)
                                         : document->RunMPFile(target.name, 0);
    MPWrapper* plan = started ? app->GetCurrentMP() : nullptr;
    if (!plan || !plan->GetRunPanel())
        return;
    plan->GetRunPanel()->m_singleStep = target.singleStep;
    plan->GetRunPanel()->JumpToStep(target.start);
}

int JumpToOtherPlan(CTDoc* document, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    auto* path = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!path)
        return 0;
    JumpTarget target;
    target.name = path->m_value;
    target.embedded = step.GetArgumentAt(0)->GetMode() == "Embedded MP";
    if (!target.embedded)
        plan.ResolveRelativePath(target.name);
    auto* start = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    if (!start)
        return 0;
    target.start = int(start->m_value);
    // The stepping of the target comes from this plan's run panel: without one there is nothing to
    // hand over, and the step fails.
    const DMeasPlan* panel = plan.GetRunPanel();
    if (!document || !panel) {
        step.ReportFailure();
        return 0;
    }
    target.singleStep = panel->m_singleStep;

    MPWrapper probe;
    bool loaded = false;
    if (target.embedded) {
        EmbeddedFile* source = FindEmbeddedPlan(*document, target.name);
        if (!source) {
            // The run stays on this step, without a status.
            AfxMessageBox(BKWLang.Get("Embedded MP not found"));
            return 0;
        }
        loaded = probe.LoadFromEmbeddedFile(source);
    } else {
        loaded = probe.LoadFromFile(target.name);
    }
    if (!loaded) {
        AfxMessageBox(BKWLang.Get("Problem Launching Target MP"));
        plan.HaltOnStep(step);
        return 0;
    }
    if (!probe.IsValidJumpTarget(target.start)) {
        AfxMessageBox(BKWLang.Get("Invalid Step ID for Target MP"));
        plan.HaltOnStep(step);
        return 0;
    }
    // The running plans go once this step's body has returned.
    platform::EventLoop::Get().PostTask([target] { LaunchTarget(target); });
    return 1;
}

const MPCommandRegistration jumpToOtherPlan(2941, &JumpToOtherPlan);

} // namespace
