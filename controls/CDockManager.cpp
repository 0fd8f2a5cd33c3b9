/*
 * Keeps the instrument bar in step with the one window docked in it. A dock request sends the
 * former window away, shows the bar, tells the new window, and then moves and sizes the bar to
 * suit it. An undock request from the docked window hides the bar, while Undock starts from the
 * frame's side and only sends the window a message. Messages are sent synchronously, so a window
 * may answer while these methods are still running.
 */
#include "controls/CDockManager.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "res/resource.h"

namespace
{
// The bar's desired sizes while nothing is docked in it.
const CSize kEmptyBarSize(200, 200);

// Messages to a window that no longer exists are lost.
void SendCommand(HWND window, UINT command, HWND bar)
{
    if (CWnd* target = CWnd::FromHandle(window))
        target->SendMessage(WM_COMMAND, command, LPARAM(bar));
}

void SetDesiredSizes(CExtControlBar& bar, CSize size)
{
    bar.SetInitDesiredSizeVertical(size);
    bar.SetInitDesiredSizeHorizontal(size);
    bar.SetInitDesiredSizeFloating(size);
}
} // namespace

bool CDockManager::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command and lParam carries the window's handle, not that of a control.
    return HandleCommand(LOWORD(DWORD(wParam)), reinterpret_cast<HWND>(lParam));
}

bool CDockManager::HandleCommand(UINT command, HWND window)
{
    if (command == ID_DOCK_WINDOW)
        return Dock(window);
    if (command == ID_UNDOCK_WINDOW)
        return LeaveRequested(window);
    return false;
}

CWnd* CDockManager::GetDockedWindow() const
{
    return CWnd::FromHandle(m_docked);
}

void CDockManager::Undock()
{
    if (!m_docked)
        return;
    CExtControlBar* bar = CExtControlBar::FindFrameBar(m_pFrame, IDR_INSTRUMENT_BAR);
    SendCommand(m_docked, ID_UNDOCK_WINDOW, bar ? bar->GetSafeHwnd() : nullptr);
    // Cleared after the send: a window that answers with its own undock request still matches
    // m_docked, and LeaveRequested can hide the bar.
    m_docked = nullptr;
}

bool CDockManager::Reset()
{
    m_docked = nullptr;
    return true;
}

bool CDockManager::Dock(HWND window)
{
    CExtControlBar* bar = CExtControlBar::FindFrameBar(m_pFrame, IDR_INSTRUMENT_BAR);
    if (!bar)
        return true;
    // Comes before the bar is shown, since an answer from the old window may hide it. A window
    // docked again is not told to leave.
    if (m_docked && m_docked != window)
        SendCommand(m_docked, ID_UNDOCK_WINDOW, bar->GetSafeHwnd());
    if (bar->IsAutoHidden())
        bar->SetAutoHide(false);
    bar->ShowWindow(SW_SHOW);
    m_docked = window;
    SendCommand(window, ID_WINDOW_DOCKED, bar->GetSafeHwnd());

    CWnd* docked = CWnd::FromHandle(window);
    CRect rect;
    if (docked)
        docked->GetWindowRect(&rect);
    if (!bar->IsFloating()) {
        const UINT edge = bar->GetDockBarId();
        const bool vertical = edge == AFX_IDW_DOCKBAR_LEFT || edge == AFX_IDW_DOCKBAR_RIGHT;
        // A 500 by 300 window in a left bar moves it to the bottom, a 300 by 500 one in a bottom
        // bar moves it to the right. A square window leaves the bar where it is.
        UINT moveTo = 0;
        if (vertical && rect.Width() > rect.Height())
            moveTo = AFX_IDW_DOCKBAR_BOTTOM;
        else if (!vertical && rect.Height() > rect.Width())
            moveTo = AFX_IDW_DOCKBAR_RIGHT;
        if (moveTo && bar->DockAt(moveTo) && m_pFrame)
            m_pFrame->RecalcLayout();
    }
    SetDesiredSizes(*bar, CSize(rect.Width() + 10, rect.Height() + 20));
    bar->ShowWindow(SW_SHOW);
    if (docked)
        docked->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    CRect barRect;
    bar->GetWindowRect(&barRect);
    bar->SetFloatingPosition(barRect.TopLeft());
    return true;
}

bool CDockManager::LeaveRequested(HWND window)
{
    // A late request from a window already replaced counts as handled but must not hide the bar of
    // its successor.
    if (!window || window != m_docked)
        return true;
    if (CExtControlBar* bar = CExtControlBar::FindFrameBar(m_pFrame, IDR_INSTRUMENT_BAR)) {
        bar->ShowWindow(SW_HIDE);
        SetDesiredSizes(*bar, kEmptyBarSize);
    }
    m_docked = nullptr;
    return true;
}
