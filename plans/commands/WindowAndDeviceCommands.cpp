// Plan commands that set the window state of the program and of the running plan, check a scale bar
// against its calibrated length, and send a plan result to a listener on the network.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/packets/MPResult.h"
#include "plans/DMeasPlan.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"

#include <cmath>

namespace
{

// The window state texts as written, case included; any other text leaves the window as it is.
void ApplyWindowState(CWnd& window, const CString& state)
{
    struct Row {
        const char* text;
        int command;
    };
    static constexpr Row kStates[] = {{"Maximize", SW_MAXIMIZE}, {"Minimize", SW_MINIMIZE}, {"Restore", SW_RESTORE},
                                      {"Show", SW_SHOW},         {"Hide", SW_HIDE}};
    for (const Row& row : kStates)
        if (state == row.text) {
            window.ShowWindow(row.command);
            return;
        }
}

// The factor that takes a length measured at the temperature (degrees Fahrenheit) to 68 degrees, for an
// expansion coefficient in parts per million per degree.
double ScaleBarFactor(double temperature, double coefficientPpm)
{
    const double expansion = coefficientPpm * 0.000001;
    const double below = 68.0 - temperature;
    return below > 0 ? 1.0 + expansion * below : 1.0 / (1.0 + expansion * std::fabs(below));
}

// One result record to the host and port; no answer is awaited.
int SendResult(MPStep& step, const CString& host, LONG port, LONG status)
{
    QuickSock socket(1);
    socket.SetDestination(host, UINT(port));
    MPResult record;
    record.SetStatus(status);
    if (!socket.SendPacket(record))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

} // namespace

int CTDoc::MPSetAppWindowState(MPStep& step)
{
    auto* state = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!state)
        return 0;
    if (CWnd* main = AfxGetMainWnd())
        ApplyWindowState(*main, state->m_value);
    return StepSucceeded(step);
}

// Fails without a text when the plan has no run window.
int CTDoc::MPSetPlanWindowState(MPStep& step)
{
    auto* state = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!state)
        return 0;
    MPWrapper* plan = step.GetWrapper();
    DMeasPlan* panel = plan ? plan->GetRunPanel() : nullptr;
    if (!panel || !panel->GetSafeHwnd())
        return StepFailedWithoutText(step);
    ApplyWindowState(*panel, state->m_value);
    return StepSucceeded(step);
}

// "Scale Bar Check": the deviation is written before the tolerance decides; a tolerance of 0 or less
// switches the check off, though not for a deviation that is not finite.
int CTDoc::MPScaleBarCheck(MPStep& step)
{
    auto* pointA = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    auto* pointB = pointA ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    if (!pointB)
        return 0;
    Vector a, b;
    const MPPointName& nameA = pointA->m_value;
    const MPPointName& nameB = pointB->m_value;
    if (!FindTarget(nameA.m_collection, nameA.m_group, nameA.m_target, &a) ||
        !FindTarget(nameB.m_collection, nameB.m_group, nameB.m_target, &b))
        return FailStep(*this, step, BKWLang.Get("ScaleBar points not found"));
    auto* temperature = step.GetArgumentAs<MPArgReturnDouble>(2, 101);
    auto* length = temperature ? step.GetArgumentAs<MPArgReturnDouble>(3, 101) : nullptr;
    auto* coefficient = length ? step.GetArgumentAs<MPArgReturnDouble>(4, 101) : nullptr;
    auto* tolerance = coefficient ? step.GetArgumentAs<MPArgReturnDouble>(5, 101) : nullptr;
    if (!tolerance)
        return 0;
    const double deviation =
        a.Distance(b) * ScaleBarFactor(temperature->m_value, coefficient->m_value) - length->m_value;
    auto* result = step.GetArgumentAs<MPArgReturnDouble>(6, 101);
    if (!result)
        return 0;
    result->m_value = deviation;
    // A deviation that is no number (an overflowing correction) never passes.
    if (!std::isfinite(deviation) || (tolerance->m_value > 0 && std::fabs(deviation) > tolerance->m_value))
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

int CTDoc::MPSendResultToDevice(MPStep& step)
{
    auto* host = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* port = host ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* result = port ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!result)
        return 0;
    LONG status = MPResult::kFailure;
    if (StringHelper::NameCompare(result->m_value, "Success"))
        status = MPResult::kSuccessful;
    else if (StringHelper::NameCompare(result->m_value, "Partial Success"))
        status = MPResult::kPartialSuccess;
    return SendResult(step, host->m_value, port->m_value, status);
}

// The status the step of that index holds: 0 when it has not run.
int CTDoc::MPSendStepStatusToDevice(MPStep& step)
{
    auto* host = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* port = host ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* stepId = port ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!stepId)
        return 0;
    MPWrapper* plan = step.GetWrapper();
    if (!plan || !plan->IsValidStepIndex(stepId->m_value))
        return StepFailedWithoutText(step);
    return SendResult(step, host->m_value, port->m_value, plan->GetStepAt(stepId->m_value)->m_status);
}

namespace
{

const MPCommandRegistration setAppWindowState(2435, &DocumentMember<&CTDoc::MPSetAppWindowState>);
const MPCommandRegistration setPlanWindowState(2436, &DocumentMember<&CTDoc::MPSetPlanWindowState>);
const MPCommandRegistration scaleBarCheck(2875, &DocumentMember<&CTDoc::MPScaleBarCheck>);
const MPCommandRegistration sendResultToDevice(2735, &DocumentMember<&CTDoc::MPSendResultToDevice>);
const MPCommandRegistration sendStepStatusToDevice(2736, &DocumentMember<&CTDoc::MPSendStepStatusToDevice>);

} // namespace
