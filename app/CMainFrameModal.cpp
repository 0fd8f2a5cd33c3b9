// CMainFrame: modal states during plans and the instrument bar they float, the dock commands.
#include "app/CMainFrame.h"

#include "app/CTApp.h"
#include "controls/CDockManager.h"
#include "controls/CInstrumentControlBar.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/docking/ControlBarStyles.h"

void CMainFrame::BeginModalState()
{
    // Modal states nest, and the count goes up with each. Only the step from 0 to 1 floats the bar
    // and disables windows.
    if (++m_cModalStack != 1)
        return;
    CTApp* app = GetTheApp();
    if (app && app->IsPlanOrModalHold() && m_pDockManager->IsDocked()) {
        CInstrumentControlBar& bar = *m_pInstrumentBar;
        // A hidden bar is brought out first, so that its floating state is tested and changed
        // while it is visible.
        if (bar.IsAutoHidden())
            bar.SetAutoHide(false);
        if (!bar.IsFloating()) {
            // The dock bar's id is read before FloatAt, while the bar is still docked there.
            m_nInstrumentBarDockId = bar.GetDockBarId();
            bar.FloatAt(bar.GetFloatingPosition());
            // No docking side is allowed while the bar floats for the modal state;
            // RestoreInstrumentBarAfterModal allows them again.
            bar.EnableDocking(0);
            m_bInstrumentBarFloated = 1;
        }
    }
    // Floating bars' mini frames stay usable under the modal window.
    DisableModalWindows([](const CWnd& window) { return dynamic_cast<const CMiniDockFrameWnd*>(&window) != nullptr; });
}

void CMainFrame::OnEnable(BOOL enable)
{
    CTApp* app = GetTheApp();
    // A frame with a parent, or one without an active override, gets the standard handling.
    if (GetParent() || !app || !app->IsModalOverrideActive()) {
        CFrameWnd::OnEnable(enable);
        return;
    }
    if (KeepDisabled(enable))
        return;
    // Calls CWnd directly, passing over the frame class's own handling, which the code below
    // replaces.
    CWnd::OnEnable(enable);
    if (!enable) {
        // Enabled again at once; that enabling tells the floating windows.
        if (!m_bStayDisabled)
            EnableWindow(TRUE);
        return;
    }
    NotifyFloatingWindows(FS_ENABLE);
    KeepCaptionActive(TRUE);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_pDockManager->OnCommand(wParam, lParam))
        return TRUE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::RestoreInstrumentBarAfterModal()
{
    // A bar that already floated before the modal state did not set the flag and is left where it
    // is.
    if (!m_bInstrumentBarFloated)
        return;
    m_bInstrumentBarFloated = 0;
    CInstrumentControlBar& bar = *m_pInstrumentBar;
    // Docking must be allowed again before DockAt.
    bar.EnableDocking(CBRS_ALIGN_ANY);
    bar.DockAt(AFX_IDW_DOCKBAR_RIGHT);
    if (!m_pDockManager->IsDocked())
        bar.ShowWindow(SW_HIDE);
}
