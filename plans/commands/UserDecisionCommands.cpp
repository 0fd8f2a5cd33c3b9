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
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/editor/DMPUserDecision.h"
#include "plans/editor/DMPUserDecisionHTML.h"
#include "plans/editor/DMPUserDecisionPullDown.h"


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

// The question (argument 0) and its font (argument 1) of a decision step run by a plan; null when the
// step has no plan or a read failed (the step is failed).
MPArgReturnFont* ReadQuestionAndFont(MPStep& step, CString& question)
{
    if (!step.GetWrapper() || !ReadQuestion(step, question))
        return nullptr;
    return step.GetArgumentAs<MPArgReturnFont>(1, 375);
}

// A step id argument read as an integer; false after the read failed the step.
bool ReadStepNumber(MPStep& step, int index, int& number)
{
    auto* value = step.GetArgumentAs<MPArgReturnInt>(index, 100);
    if (value)
        number = int(value->m_value);
    return value != nullptr;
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
    plan.JumpFromStep(step, MPResult::kSuccessful, target);
    return 1;
}

// "Ask for User Decision": three buttons, each with the step the run goes on at (a negative one hides it).
int AskUserDecision(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    CString question;
    MPArgReturnFont* font = ReadQuestionAndFont(step, question);
    if (!font)
        return 0;
    DMPUserDecision dialog(&font->m_color, &font->m_font);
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
    MPArgReturnFont* font = ReadQuestionAndFont(step, question);
    if (!font)
        return 0;
    DMPUserDecision dialog(&font->m_color, &font->m_font);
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

// "Ask for User Decision (Pull-Down Version)": the answers of a decision list in a drop-down; the
// chosen answer's step is where the run goes on.
int AskUserDecisionPullDown(CTDoc*, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    auto* lines = plan ? step.GetArgumentAs<MPArgReturnStringList>(0, 112) : nullptr;
    auto* font = lines ? step.GetArgumentAs<MPArgReturnFont>(1, 375) : nullptr;
    auto* answers = font ? step.GetArgumentAs<MPArgReturnDecisionList>(2, 153) : nullptr;
    if (!answers)
        return 0;
    // The window reads the lines and the answers while it is open; the run may be ended meanwhile, and
    // the step with it: they are the body's own copies.
    CStringArray question;
    question.Copy(lines->m_value);
    MPDecisionList decisions;
    decisions.CopyFrom(answers->m_value);
    DMPUserDecisionPullDown dialog(plan, &font->m_color, &font->m_font);
    dialog.m_questionLines = &question;
    dialog.m_decisions = &decisions;
    const bool confirmed = DlgFontCode::PreModalWithFont(&dialog, DMPUserDecisionPullDown::IDD) && dialog.DoModal() == IDOK;
    if (!StillRunning(plan))
        return 0;
    if (!confirmed)
        return StepFailedWithoutText(step);
    return JumpOrFail(*plan, step, dialog.m_jumpStep);
}

// "Ask for User Decision(HTML)": the page (a file, or an embedded file written out while it is shown)
// over three buttons, each with the step the run goes on at (a negative one hides it). An embedded page
// that cannot be written out fails the step without a window or a message.
int AskUserDecisionHtml(CTDoc* doc, MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 120);
    if (!plan || !file)
        return 0;
    if (!doc)
        return StepFailedWithoutText(step);
    CString blank = file->m_value;
    PlanInputFile page;
    if (blank.Trim().IsEmpty() || !page.Open(*doc, step, 0, file->m_value, true))
        return StepFailedWithoutText(step);
    DMPUserDecisionHTML dialog;
    dialog.m_page = page.GetPath();
    for (int k = 0; k < 3; ++k) {
        auto* caption = step.GetArgumentAs<MPArgReturnString>(1 + k, 103);
        if (!caption || !ReadStepNumber(step, 4 + k, dialog.m_jump[k]))
            return 0;
        dialog.m_buttonText[k] = caption->m_value;
    }
    dialog.DoModal();
    page.Release();
    const int button = dialog.m_result;
    // A run ended while the window was open has taken the plan and the step with it.
    if (!StillRunning(plan))
        return 0;
    if (button < 1 || button > 3)
        return StepFailedWithoutText(step);
    return JumpOrFail(*plan, step, dialog.m_jump[button - 1]);
}

const MPCommandRegistration askUserDecision(2950, &AskUserDecision);
const MPCommandRegistration askUserDecisionHtml(2951, &AskUserDecisionHtml);
const MPCommandRegistration askUserDecisionFromStrings(2952, &AskUserDecisionFromStrings);
const MPCommandRegistration askUserDecisionPullDown(2953, &AskUserDecisionPullDown);

} // namespace
} // namespace user_decision_commands
