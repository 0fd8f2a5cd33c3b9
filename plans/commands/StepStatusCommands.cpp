// Plan commands that move the run by the statuses of steps: the plain jump, the test of one step's
// status and the tests over a range of steps.
#include "app/CTApp.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPGoNoGo.h"

#include <initializer_list>

namespace
{

// A step id argument read as an integer; false after the read failed the step.
bool ReadStepIndex(MPStep& step, int argument, int& index)
{
    auto* value = step.GetArgumentAs<MPArgReturnInt>(argument, 100);
    if (value)
        index = int(value->m_value);
    return value != nullptr;
}

// Reads the step id arguments in order into indices; false after a read failed the step.
bool ReadStepIndices(MPStep& step, std::initializer_list<int*> indices)
{
    int argument = 0;
    for (int* index : indices) {
        if (!ReadStepIndex(step, argument++, *index))
            return false;
    }
    return true;
}

bool AllValidTargets(const MPWrapper& plan, std::initializer_list<int> targets)
{
    for (int target : targets) {
        if (!plan.IsValidJumpTarget(target))
            return false;
    }
    return true;
}

// Which statuses the steps of a range hold; other statuses count for nothing.
struct RangeStatuses {
    bool successful = false;
    bool partial = false;
    bool failed = false;

    bool AllSuccessful() const { return successful && !partial && !failed; }
    bool PartialAtWorst() const { return partial && !failed; }
};

// The statuses of the steps first to last (none when first > last); false when an index of the range
// designates no step.
bool ClassifyRange(const MPWrapper& plan, int first, int last, RangeStatuses& found)
{
    for (int i = first; i <= last; ++i) {
        const MPStep* step = plan.GetStepAt(i);
        if (!step)
            return false;
        found.successful |= step->m_status == MPResult::kSuccessful;
        found.partial |= step->m_status == MPResult::kPartialSuccess;
        found.failed |= step->m_status == MPResult::kFailure;
    }
    return true;
}

// "Jump To Step".
int JumpToStep(CTDoc*, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    int target = 0;
    if (!ReadStepIndex(step, 0, target))
        return 0;
    if (!plan.IsValidJumpTarget(target)) {
        plan.HaltOnStep(step);
        return 0;
    }
    plan.JumpFromStep(step, MPResult::kSuccessful, target);
    return 1;
}

// "Step Status Test": on by the status of the step in question; one not run yet counts as a failure
// of the test that still goes on at "Step if failure".
int StepStatusTest(CTDoc*, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    int tested = 0, ifSuccess = 0, ifPartial = 0, ifFailure = 0;
    if (!ReadStepIndices(step, {&tested, &ifSuccess, &ifPartial, &ifFailure}))
        return 0;
    const MPStep* testedStep = plan.GetStepAt(tested);
    if (!AllValidTargets(plan, {tested, ifSuccess, ifPartial, ifFailure}) || !testedStep) {
        plan.HaltOnStep(step);
        return 0;
    }
    switch (testedStep->m_status) {
    case MPResult::kSuccessful: plan.JumpFromStep(step, MPResult::kSuccessful, ifSuccess); return 1;
    case MPResult::kPartialSuccess: plan.JumpFromStep(step, MPResult::kSuccessful, ifPartial); return 1;
    case MPResult::kFailure: plan.JumpFromStep(step, MPResult::kSuccessful, ifFailure); return 1;
    default: plan.JumpFromStep(step, MPResult::kFailure, ifFailure); return 0;
    }
}

// "Check Status Over Range of Steps": success only when some step succeeded and none did less.
int CheckStatusOverRange(CTDoc*, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    int first = 0, last = 0;
    if (!ReadStepIndices(step, {&first, &last}))
        return 0;
    RangeStatuses found;
    if (!AllValidTargets(plan, {first, last}) || !ClassifyRange(plan, first, last, found)) {
        plan.HaltOnStep(step);
        return 0;
    }
    if (found.AllSuccessful())
        step.ReportSuccess();
    else if (found.PartialAtWorst())
        step.ReportPartialSuccess();
    else
        step.ReportFailure();
    return 1;
}

// "Jump Based on Ranged Status Test": the classes of "Check Status Over Range of Steps" as jumps.
int JumpOnRangedStatus(CTDoc*, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    int first = 0, last = 0, ifGo = 0, ifPartialGo = 0, ifNoGo = 0;
    if (!ReadStepIndices(step, {&first, &last, &ifGo, &ifPartialGo, &ifNoGo}))
        return 0;
    RangeStatuses found;
    if (!AllValidTargets(plan, {first, last, ifGo, ifPartialGo, ifNoGo}) ||
        !ClassifyRange(plan, first, last, found)) {
        plan.HaltOnStep(step);
        return 0;
    }
    plan.JumpFromStep(step, MPResult::kSuccessful, found.AllSuccessful() ? ifGo : found.PartialAtWorst() ? ifPartialGo : ifNoGo);
    return 1;
}

// "Go/No Go - Range Check Results": the verdict in the Go/No-Go window and in "Result"; the step
// reports it once the window has closed while a plan runs.
int GoNoGoRangeCheck(CTDoc*, MPStep& step)
{
    MPWrapper& plan = *step.GetWrapper();
    int first = 0, last = 0;
    if (!ReadStepIndices(step, {&first, &last}))
        return 0;
    auto* minorErrorOk = step.GetArgumentAs<MPArgReturnBool>(2, 104);
    auto* goMessage = minorErrorOk ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    auto* noGoMessage = goMessage ? step.GetArgumentAs<MPArgReturnString>(4, 103) : nullptr;
    auto* result = noGoMessage ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    if (!result)
        return 0;
    RangeStatuses found;
    if (!AllValidTargets(plan, {first, last}) || !ClassifyRange(plan, first, last, found)) {
        step.ReportFailure();
        return 0;
    }
    const bool go = !found.failed && !(found.partial && !minorErrorOk->m_value);
    result->m_value = go ? 1 : 0;
    DMPGoNoGo window;
    window.m_go = go;
    window.m_message = go ? goMessage->m_value : noGoMessage->m_value;
    if (DlgFontCode::PreModalWithFont(&window, DMPGoNoGo::IDD))
        window.DoModal();
    // The plan may have been ended while the window was open.
    const CTApp* app = GetTheApp();
    if (!app || app->GetActiveMP() != &plan)
        return 1;
    if (go)
        step.ReportSuccess();
    else
        step.ReportFailure();
    return 1;
}

const MPCommandRegistration jumpToStep(2940, &JumpToStep);
const MPCommandRegistration stepStatusTest(2910, &StepStatusTest);
const MPCommandRegistration checkStatusOverRange(2913, &CheckStatusOverRange);
const MPCommandRegistration jumpOnRangedStatus(2911, &JumpOnRangedStatus);
const MPCommandRegistration goNoGoRangeCheck(2912, &GoNoGoRangeCheck);

} // namespace
