#include "app/HeadlessMainWindow.h"

#include "app/HeadlessView.h"
#include "app/PostedPlanResult.h"
#include "document/CTDoc.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CWinApp.h"
#include "view/CTView.h"

HeadlessMainWindow::HeadlessMainWindow()
{
    MapMessage(CTDoc::WM_VX_MPRESULT, [](WPARAM result, LPARAM) { return TakePostedPlanResult(result); });
    MapCommand(platform::commands::AppExit, [this] { SendMessage(WM_CLOSE); });
    // The view is made when first asked for: the direct print command goes to it.
    MapCommand(platform::commands::FilePrintDirect, [this] {
        if (CWnd* view = GetActiveView())
            view->OnCmdMsg(platform::commands::FilePrintDirect, CN_COMMAND, nullptr, nullptr);
    });
}

bool HeadlessMainWindow::Create(CDocument& job)
{
    SetCreationDocument(&job);
    return CreateEx(0, nullptr, "Veltrane", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0) != FALSE;
}

CWnd* HeadlessMainWindow::GetActiveView() const
{
    if (CWnd* view = CFrameWnd::GetActiveView())
        return view;
    return AfxGetMainWnd() == this ? headless_view::Make() : nullptr;
}

void HeadlessMainWindow::OnClose()
{
    CTDoc* job = GetCurrentDoc();
    if (job && !job->SaveModified())
        return;
    DestroyWindow();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    AfxPostQuitMessage(0);
}
