/*
 * Shows plan windows as tabbed pages of the plan bar and takes them away again. Adding makes the
 * bar visible, registers the window with it and gives it a page; removing undoes both and hides
 * the bar once no page is left.
 */
#include "app/CMainFrame.h"

#include "plans/MPControlBar.h"
#include "plans/MPTabPageContainer.h"

bool CMainFrame::AddMPBarPage(CWnd* window, const CString& title)
{
    // No window, or one without a handle, counts as success and changes nothing.
    if (!window || !window->m_hWnd)
        return true;
    m_pMPBar->ShowWindow(SW_SHOW);
    m_pMPBar->AddWindow(window);
    m_pMPTabs->PageInsert(window, title, 0, -1, true);
    // The plan's window keeps its size at the top left of its page.
    window->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    window->RedrawWindow();
    window->ShowWindow(SW_SHOW);
    return true;
}

bool CMainFrame::RemoveMPBarPage(CWnd* window)
{
    if (!m_pMPBar->RemoveWindow(window))
        return false;
    m_pMPTabs->PageRemove(m_pMPTabs->PageFind(window));
    if (m_pMPTabs->PageGetCount() == 0)
        m_pMPBar->ShowWindow(SW_HIDE);
    return true;
}
