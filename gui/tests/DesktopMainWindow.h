#pragma once
// The desktop's main frame on a job the test made, shown as the application's main window with the
// program's icons, as start-up shows it on the start-up job.
#include "gui/Desktop.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

namespace gui {

inline bool OpenMainWindow(CWinApp& app, CDocument& job)
{
    if (!app.m_pMainWnd)
        app.m_pMainWnd = MakeMainFrame(job);
    if (app.m_pMainWnd) {
        app.m_pMainWnd->SetIcon(app.LoadIcon(IDR_MAINFRAME), TRUE);
        app.m_pMainWnd->SetIcon(app.LoadIcon(IDR_MAINFRAME), FALSE);
    }
    return ShowMainWindow(app);
}

} // namespace gui
