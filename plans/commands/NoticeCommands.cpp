// Plan commands that show the operator a notice (lines of text, a text, or a leading text with a
// number) and leave their step running until the notice's "OK". Headless runs have no one to press
// it: the notice goes to the host's message output and the step succeeds at once. An HTML page is
// shown modally instead and ends its step when it closes.
#include "app/CTApp.h"
#include "controls/DNotifyUserModeless.h"
#include "document/CTDoc.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/editor/DMPHtmlInfo.h"
#include "platform/ui/ConsoleUiHost.h"
#include "platform/ui/WinStyles.h"

#include <string>

namespace notice_commands
{
namespace
{

// The text a headless run or an open notice shows for the lines.
CString Joined(const CStringArray& lines)
{
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

// Opens the notice (the text, or the lines when given); its "OK" reports the step successful. While a
// notice is still open (the run was moved on past its step) nothing more is done: that one keeps its
// text and its step, and this step waits without an answer from it (the run panel moves it on).
int StepNotice(CTDoc& doc, MPStep& step, const CString& text, const CStringArray* lines,
               const MPArgReturnFont& font)
{
    if (dynamic_cast<platform::ConsoleUiHost*>(&platform::UiHost::Get())) {
        platform::MessageBoxRequest request;
        request.text = lines ? Joined(*lines) : text;
        request.type = MB_OK;
        platform::UiHost::Get().MessageBox(request);
        return StepSucceeded(step);
    }
    if (doc.m_noticeTracker.IsAlreadyPopped(true))
        return 1;
    const bool shown = lines ? doc.ShowNoticeLines(*lines, step.m_stepIndex, font.m_color, font.m_font)
                             : doc.ShowNotice(text, step.m_stepIndex, font.m_color, font.m_font);
    return shown ? 1 : StepFailedWithoutText(step);
}

int TextNotice(CTDoc& doc, MPStep& step, const CString& text, const MPArgReturnFont& font)
{
    return StepNotice(doc, step, text, nullptr, font);
}

const MPCommandRegistration notifyUserTextArray(9, &DocumentMember<&CTDoc::MPNotifyUserTextArray>);
const MPCommandRegistration notifyUserString(10, &DocumentMember<&CTDoc::MPNotifyUserString>);
const MPCommandRegistration notifyUserInteger(11, &DocumentMember<&CTDoc::MPNotifyUserInteger>);
const MPCommandRegistration notifyUserDouble(12, &DocumentMember<&CTDoc::MPNotifyUserDouble>);
const MPCommandRegistration notifyUserHtml(15, &DocumentMember<&CTDoc::MPNotifyUserHTML>);

} // namespace
} // namespace notice_commands

// "Notify User Text Array": the lines one under the other.
int CTDoc::MPNotifyUserTextArray(MPStep& step)
{
    MPArgReturn* value = nullptr;
    if (!step.GetArgument(0, 200, value))
        return 0;
    CStringArray lines;
    if (const auto* list = dynamic_cast<MPArgReturnStringList*>(value))
        lines.Copy(list->m_value);
    else if (const auto* text = dynamic_cast<MPArgReturnString*>(value))
        lines.Add(text->m_value);
    auto* font = step.GetArgumentAs<MPArgReturnFont>(1, 375);
    return font ? notice_commands::StepNotice(*this, step, CString(), &lines, *font) : 0;
}

// "Notify User String".
int CTDoc::MPNotifyUserString(MPStep& step)
{
    auto* text = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* font = text ? step.GetArgumentAs<MPArgReturnFont>(1, 375) : nullptr;
    return font ? notice_commands::TextNotice(*this, step, text->m_value, *font) : 0;
}

// "Notify User Integer": the leading text, a blank and the value.
int CTDoc::MPNotifyUserInteger(MPStep& step)
{
    auto* leading = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* font = leading ? step.GetArgumentAs<MPArgReturnFont>(1, 375) : nullptr;
    auto* value = font ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!value)
        return 0;
    CString text;
    text.Format("%s %d", leading->m_value, int(value->m_value));
    return notice_commands::TextNotice(*this, step, text, *font);
}

// "Notify User Double": the leading text, a blank and the value with the given decimals.
int CTDoc::MPNotifyUserDouble(MPStep& step)
{
    auto* leading = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* font = leading ? step.GetArgumentAs<MPArgReturnFont>(1, 375) : nullptr;
    auto* value = font ? step.GetArgumentAs<MPArgReturnDouble>(2, 101) : nullptr;
    auto* precision = value ? step.GetArgumentAs<MPArgReturnInt>(3, 100) : nullptr;
    if (!precision)
        return 0;
    CString text;
    text.Format("%s %.*f", leading->m_value, PrintableDecimals(precision->m_value),
                AdjustDoubleForRounding(value->m_value));
    return notice_commands::TextNotice(*this, step, text, *font);
}

// "Notify User HTML": the page (a file, or an embedded file written out while it is shown); "OK"
// succeeds, any other ending fails, and a run stopped meanwhile gets no result.
int CTDoc::MPNotifyUserHTML(MPStep& step)
{
    MPWrapper* plan = step.GetWrapper();
    auto* file = step.GetArgumentAs<MPArgReturnString>(0, 120);
    if (!file)
        return 0;
    CString blank = file->m_value;
    if (blank.Trim().IsEmpty())
        return StepFailedWithoutText(step);
    PlanInputFile page;
    if (!page.Open(*this, step, 0, file->m_value))
        return StepFailedWithoutText(step);
    DMPHtmlInfo dialog;
    dialog.m_page = page.GetPath();
    const bool confirmed = dialog.DoModal() == IDOK;
    page.Release();
    const CTApp* app = GetTheApp();
    if (!plan || !app || app->GetActiveMP() != plan)
        return 0;
    return confirmed ? StepSucceeded(step) : StepFailedWithoutText(step);
}

namespace
{
// Shows the notice made for the step; false, the notice gone, when its window cannot be made.
bool OpenNotice(CTDoc& doc, DNotifyUserModeless* notice, LONG stepIndex)
{
    notice->SetPlanStep(&doc, stepIndex);
    if (!DlgFontCode::PreModelessWithFont(notice, DNotifyUserModeless::IDD)) {
        delete notice;
        return false;
    }
    notice->ShowWindow(SW_SHOW);
    return true;
}
} // namespace

bool CTDoc::ShowNotice(const CString& text, LONG stepIndex, COLORREF color, const LOGFONT& font)
{
    return OpenNotice(*this, new DNotifyUserModeless(&m_noticeTracker, text, &color, &font), stepIndex);
}

bool CTDoc::ShowNoticeLines(const CStringArray& lines, LONG stepIndex, COLORREF color, const LOGFONT& font)
{
    return OpenNotice(*this, new DNotifyUserModeless(&m_noticeTracker, lines, &color, &font), stepIndex);
}
