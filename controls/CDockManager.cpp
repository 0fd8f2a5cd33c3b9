#include "controls/CDockManager.h"

#include "platform/ui/docking/CExtControlBar.h"
#include "res/resource.h"

bool CDockManager::HandleCommand(UINT command, CWnd* window)
{
    if (command == ID_DOCK_WINDOW)
        return Dock(window);
    if (command == ID_UNDOCK_WINDOW)
        return Undock(window);
    return false;
}

bool CDockManager::ForgetDockedWindow()
{
    m_pDocked = nullptr;
    return true;
}

bool CDockManager::Dock(CWnd* window)
{
    CExtControlBar* bar = CExtControlBar::FindFrameBar(m_pFrame, IDR_INSTRUMENT_BAR);
    if (!window || !bar)
        return true;
    if (m_pDocked && m_pDocked != window && IsWindow(m_pDocked->m_hWnd))
        m_pDocked->SendMessage(WM_COMMAND, ID_UNDOCK_WINDOW, 0);
    bar->SetAutoHide(false);
    bar->ShowWindow(SW_SHOW);
    m_pDocked = window;
    window->SendMessage(WM_COMMAND, ID_WINDOW_DOCKED, LPARAM(bar->m_hWnd));
    CRect rect;
    window->GetWindowRect(&rect);
    const bool vertical = bar->GetDockBarId() == AFX_IDW_DOCKBAR_LEFT || bar->GetDockBarId() == AFX_IDW_DOCKBAR_RIGHT;
    const bool horizontal = bar->GetDockBarId() == AFX_IDW_DOCKBAR_TOP || bar->GetDockBarId() == AFX_IDW_DOCKBAR_BOTTOM;
    if (vertical && rect.Width() > rect.Height())
        bar->DockAt(AFX_IDW_DOCKBAR_BOTTOM);
    else if (horizontal && rect.Height() > rect.Width())
        bar->DockAt(AFX_IDW_DOCKBAR_RIGHT);
    const CSize size(rect.Width() + 10, rect.Height() + 20);
    bar->SetInitDesiredSizeVertical(size);
    bar->SetInitDesiredSizeHorizontal(size);
    bar->SetInitDesiredSizeFloating(size);
    bar->ShowWindow(SW_SHOW);
    window->ShowWindow(SW_SHOW);
    CRect barRect;
    bar->GetWindowRect(&barRect);
    bar->SetFloatingPosition(barRect.TopLeft());
    if (m_pFrame)
        m_pFrame->RecalcLayout();
    return true;
}

bool CDockManager::Undock(CWnd* window)
{
    if (window && window == m_pDocked) {
        if (CExtControlBar* bar = CExtControlBar::FindFrameBar(m_pFrame, IDR_INSTRUMENT_BAR)) {
            bar->ShowWindow(SW_HIDE);
            bar->SetInitDesiredSizeVertical({200, 200});
            bar->SetInitDesiredSizeHorizontal({200, 200});
            bar->SetInitDesiredSizeFloating({200, 200});
        }
        m_pDocked = nullptr;
    }
    return true;
}
