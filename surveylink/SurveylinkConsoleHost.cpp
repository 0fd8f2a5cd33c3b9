/*
 * Passes prompts and dialogs on to ConsoleUiHost, turning a Yes into a No and running the main
 * dialog on the event loop.
 */
#include "surveylink/SurveylinkConsoleHost.h"

#include "platform/loop/EventLoop.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surveylink/CSurveylinkDlg.h"

int SurveylinkConsoleHost::MessageBox(const platform::MessageBoxRequest& request)
{
    int answer = ConsoleUiHost::MessageBox(request);
    return answer == IDYES ? IDNO : answer;
}

void SurveylinkConsoleHost::RunModal(CDialog& dialog)
{
    if (!dynamic_cast<CSurveylinkDlg*>(&dialog)) {
        ConsoleUiHost::RunModal(dialog);
        return;
    }
    platform::EventLoop& loop = platform::EventLoop::Get();
    loop.RunUntil([&] { return dialog.HasEnded() || !IsWindow(dialog.m_hWnd) || loop.IsQuitting(); });
    // When the window vanished or the loop quits first, the dialog still ends, as cancelled.
    if (!dialog.HasEnded())
        dialog.EndDialog(IDCANCEL);
}
