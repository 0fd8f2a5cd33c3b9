// How the plan's own flow commands end their step without a result report: by moving the run, or by
// leaving it standing on the step; and the run panel's back and forward.
#include "plans/MPWrapper.h"

#include "olmarek/packets/MPResult.h"
#include "plans/DMeasPlan.h"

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
    if (!m_runPanel || m_runPanel->JumpToStep(target))
        return;
    // A refused target: the run waits on this step for the operator.
    SetRunPanelState(0);
    HaltRun();
}

void MPWrapper::HaltOnStep(MPStep& step)
{
    step.m_status = MPResult::kFailure;
    if (!m_runPanel)
        return;
    SetRunPanelState(0);
    HaltRun();
}
