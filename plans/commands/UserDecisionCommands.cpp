// Plan commands that stop the run with a question and go on at the step the operator's answer
// names, or keep the answer as text. Headless runs have no one to answer: the console host closes
// the window without a button and the step fails.
#include "app/CTApp.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPUserDecision.h"

namespace user_decision_commands
{
namespace
{

// The lines of a multi-line text argument, each followed by a line break; false when unreadable.
bool ReadQuestion(MPStep& step, CString& question)
{
    auto* lines = step.GetArgumentAs<MPArgReturnStringList>(0, 112);
    if (!lines)
        return false;
    question.Empty();
    for (INT_PTR i = 0; i < lines->m_value.GetSize(); ++i)
        question += lines->m_value[i] + "\n";
    return true;
}

// A step number argument (185); false after failing the step when it holds no integer.
bool ReadStepNumber(MPStep& step, int index, int& number)
{
    MPArgReturn* value = nullptr;
    if (!step.GetArgument(index, 185, value))
        return false;
    auto* integer = dynamic_cast<MPArgReturnInt*>(value);
    if (!integer) {
        step.ReportFailure();
        return false;
    }
    number = int(integer->m_value);
    return true;
}

// Whether the step's plan is still the running one once the window has closed: the operator may
// have ended the run meanwhile, and with it the plan and the step.
bool StillRunning(const MPWrapper* plan)
{
    const CTApp* app = GetTheApp();
    return plan && app && app->GetActiveMP() == plan;
}

// Shows the decision window; the pressed button (1 to 3) or -1.
int AskDecision(DMPUserDecision& dialog)
{
    if (!DlgFontCode::PreModalWithFont(&dialog, DMPUserDecision::IDD))
        return -1;
    dialog.DoModal();
    return dialog.m_result;
}

// The run goes on at the target with the step successful; an invalid target fails the step.
int JumpOrFail(MPWrapper& plan, MPStep& step, int target)
{
    if (!plan.IsValidJumpTarget(target))
        return StepFailedWithoutText(step);
    step.m_status = MPResult::kSuccessful;
    plan.JumpToStep(target);
    return 1;
}

// "Ask for User Decision": three buttons, each with the step the run goes on at (a negative one hides it).
int AskUserDecision(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString question;
    if (!plan || !ReadQuestion(step, question))
        return 0;
    auto* font = step.GetArgumentAs<MPArgReturnFont>(1, 375);
    if (!font)
        return 0;
    DMPUserDecision dialog(&font->m_font);
    dialog.m_question = question;
    for (int k = 0; k < 3; ++k) {
        auto* caption = step.GetArgumentAs<MPArgReturnString>(2 + k, 103);
        if (!caption || !ReadStepNumber(step, 5 + k, dialog.m_jump[k]))
            return 0;
        dialog.m_buttonText[k] = caption->m_value;
    }
    const int button = AskDecision(dialog);
    if (!StillRunning(plan))
        return 0;
    if (button < 1 || button > 3)
        return StepFailedWithoutText(step);
    return JumpOrFail(*plan, step, dialog.m_jump[button - 1]);
}

// "Ask for User Decision from Strings": the caption of the pressed button becomes the answer; an
// empty caption hides its button.
int AskUserDecisionFromStrings(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString question;
    if (!plan || !ReadQuestion(step, question))
        return 0;
    auto* font = step.GetArgumentAs<MPArgReturnFont>(1, 375);
    if (!font)
        return 0;
    DMPUserDecision dialog(&font->m_font);
    dialog.m_question = question;
    for (int k = 0; k < 3; ++k) {
        auto* caption = step.GetArgumentAs<MPArgReturnString>(2 + k, 103);
        if (!caption)
            return 0;
        dialog.m_buttonText[k] = caption->m_value;
        dialog.m_jump[k] = caption->m_value.IsEmpty() ? -1 : 0;
    }
    const int button = AskDecision(dialog);
    if (!StillRunning(plan))
        return 0;
    auto* answer = step.GetArgumentAs<MPArgReturnString>(5, 103);
    if (!answer)
        return 0;
    if (button < 1 || button > 3)
        return StepFailedWithoutText(step);
    answer->m_value = dialog.m_buttonText[button - 1];
    return StepSucceeded(step);
}

const MPCommandRegistration askUserDecision(2950, &AskUserDecision);
const MPCommandRegistration askUserDecisionFromStrings(2952, &AskUserDecisionFromStrings);

} // namespace
} // namespace user_decision_commands
