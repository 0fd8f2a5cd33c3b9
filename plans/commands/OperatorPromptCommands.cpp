// Plan commands that ask the operator for a value or a pass/fail verdict, or speak a text. Headless
// runs take the box's default button: the offered value (or the first choice) is confirmed.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPUserStringPullDown.h"

namespace operator_prompt_commands
{
namespace
{

// Whether the step's plan is still the running one once the box has closed: the operator may have
// ended the run meanwhile, and with it the plan and the step.
bool StillRunning(const MPWrapper* plan)
{
    const CTApp* app = GetTheApp();
    return plan && app && app->GetActiveMP() == plan;
}

// "Ask for String", "Ask for Integer", "Ask for Double": the box offers the initial value; the
// confirmed value goes into "Answer", a cancelled box leaves it and fails the step.
template <class Value, int TypeCode, class Edited> int AskForValue(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    auto* question = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* initial = question ? step.GetArgumentAs<Value>(1, TypeCode) : nullptr;
    if (!initial)
        return 0;
    Edited value = Edited(initial->m_value);
    const bool confirmed = AskUser(question->m_value, value) != FALSE;
    if (!StillRunning(plan))
        return 0;
    if (!confirmed)
        return StepFailedWithoutText(step);
    auto* answer = step.GetArgumentAs<Value>(2, TypeCode);
    if (!answer)
        return 0;
    answer->m_value = value;
    return StepSucceeded(step);
}

const MPCommandRegistration askForString(2945, &DocumentMember<&CTDoc::MPAskForString>);
const MPCommandRegistration askForInteger(2946, &DocumentMember<&CTDoc::MPAskForInteger>);
const MPCommandRegistration askForDouble(2947, &DocumentMember<&CTDoc::MPAskForDouble>);
const MPCommandRegistration askForStringPullDown(2954, &DocumentMember<&CTDoc::MPAskForStringPullDown>);
const MPCommandRegistration askForPointName(2948, &DocumentMember<&CTDoc::MPAskForPointName>);
const MPCommandRegistration askPassFail(90, &DocumentMember<&CTDoc::MPAskPassFail>);
const MPCommandRegistration speakToUser(5, &DocumentMember<&CTDoc::MPSpeakToUser>);

} // namespace
} // namespace operator_prompt_commands

// "Ask for String (Pull-Down Version)": the question's lines over the possible answers, the first
// chosen; "OK" stores the chosen answer in "Answer".
int CTDoc::MPAskForStringPullDown(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    DMPUserStringPullDown dialog;
    CStringArray question;
    CStringArray answers;
    if (!step.GetStringList(0, 510, question) || !step.GetStringList(1, 510, answers))
        return FailStep(*this, step, BKWLang.Get("Error reading List Argument"));
    dialog.m_questionLines = &question;
    dialog.m_answers = &answers;
    const bool confirmed =
        DlgFontCode::PreModalWithFont(&dialog, DMPUserStringPullDown::IDD) && dialog.DoModal() == IDOK;
    if (!operator_prompt_commands::StillRunning(plan))
        return 0;
    if (!confirmed)
        return StepFailedWithoutText(step);
    auto* answer = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!answer)
        return 0;
    answer->m_value = dialog.m_answer;
    return StepSucceeded(step);
}

// "Ask for Point Name": the initial point's collection, group and target for editing; "OK" stores the
// edited name in "Answer".
int CTDoc::MPAskForPointName(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    auto* question = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* initial = question ? step.GetArgumentAs<MPArgReturnPointName>(1, 142) : nullptr;
    if (!initial)
        return 0;
    MPPointName name;
    name.CopyFrom(initial->m_value);
    const bool confirmed = AskUserPointName(question->m_value, name);
    if (!operator_prompt_commands::StillRunning(plan))
        return 0;
    if (!confirmed)
        return StepFailedWithoutText(step);
    auto* answer = step.GetArgumentAs<MPArgReturnPointName>(2, 142);
    if (!answer)
        return 0;
    answer->m_value.CopyFrom(name);
    return StepSucceeded(step);
}

// The pass/fail verdict (a step id without a catalogue entry): 0 or a cancelled box fails.
int CTDoc::MPAskPassFail(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    int verdict = 1;
    if (!AskUser(BKWLang.Get("O-Fail 1-Pass"), verdict))
        verdict = 0;
    if (!operator_prompt_commands::StillRunning(plan))
        return 0;
    if (verdict == 0)
        return StepFailedWithoutText(step);
    return StepSucceeded(step);
}

// "Speak To User": the speech client speaks the text when speech is on; the step succeeds either way.
int CTDoc::MPSpeakToUser(MPStep& step)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!text)
        return 0;
    if (CTApp* app = GetTheApp())
        app->GetSpeech().TextToSpeech(text->m_value);
    return StepSucceeded(step);
}

int CTDoc::MPAskForString(MPStep& step)
{
    return operator_prompt_commands::AskForValue<MPArgReturnString, 103, CString>(step);
}

int CTDoc::MPAskForInteger(MPStep& step)
{
    return operator_prompt_commands::AskForValue<MPArgReturnInt, 100, int>(step);
}

int CTDoc::MPAskForDouble(MPStep& step)
{
    return operator_prompt_commands::AskForValue<MPArgReturnDouble, 101, double>(step);
}
