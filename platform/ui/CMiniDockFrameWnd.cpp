#include "platform/ui/CMiniDockFrameWnd.h"

#include "platform/ui/WinStyles.h"

IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CFrameWnd)

BOOL CMiniDockFrameWnd::Create(CFrameWnd& dockingFrame, CWnd& bar)
{
    m_pBar = &bar;
    CString caption;
    bar.GetWindowText(caption);
    return CreateEx(0, nullptr, caption, WS_POPUP | WS_CAPTION, CRect(0, 0, 0, 0), &dockingFrame, 0);
}

LRESULT CMiniDockFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Losing activation, the frame hears of the successor: its caption may have to go inactive.
    if (message == WM_ACTIVATE && LOWORD(DWORD(wParam)) == WA_INACTIVE && GetOwner())
        GetOwner()->SendMessage(WM_ACTIVATE, WA_INACTIVE, lParam);
    if (message != WM_FLOATSTATUS)
        return CFrameWnd::WindowProc(message, wParam, lParam);
    if (wParam & FS_ENABLE)
        EnableWindow(TRUE);
    else if (wParam & FS_DISABLE)
        EnableWindow(FALSE);
    return (wParam & FS_SYNCACTIVE) ? 1 : 0;
}
