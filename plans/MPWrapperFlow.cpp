// How the plan's own flow commands end their step without a result report: by moving the run, or by
// leaving it standing on the step; and the run panel's back and forward.
#include "plans/MPWrapper.h"

#include "app/remote/VXSdkInterface.h"
#include "olmarek/packets/MPResult.h"
#include "plans/DMeasPlan.h"

namespace
{

// The step of a remote command ended without a result report: its client still gets the status.
void AnswerRemoteClient(VXSdkInterface* sdk, const MPStep& step)
{
    if (!sdk)
        return;
    MPResult result(0, step.m_status);
    result.SetStepIndex(step.m_stepIndex);
    sdk->SendStepResult(result);
}

} // namespace

void MPWrapper::StepBack()
{
    if (m_currentStep - 1 >= 0 && m_currentStep - 1 < GetStepCount())
        --m_currentStep;
}

void MPWrapper::StepForward()
{
    if (m_currentStep + 1 >= 0 && m_currentStep + 1 < GetStepCount())
        ++m_currentStep;
}

void MPWrapper::JumpFromStep(MPStep& step, LONG status, int target)
{
    step.m_status = status;
    if (!m_runPanel) {
        AnswerRemoteClient(m_sdk, step);
        return;
    }
    if (m_runPanel->JumpToStep(target))
        return;
    // A refused target: the run waits on this step for the operator.
    SetRunPanelState(0);
    HaltRun();
}

void MPWrapper::HaltOnStep(MPStep& step)
{
    step.m_status = MPResult::kFailure;
    if (!m_runPanel) {
        AnswerRemoteClient(m_sdk, step);
        return;
    }
    SetRunPanelState(0);
    HaltRun();
}
