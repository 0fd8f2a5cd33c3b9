#include "olmarek/inst/DockWrapper.h"

#include "olmarek/inst/VXInstBase.h"
#include "olmarek/packets/VXIPWindowPos.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/ui/CDockingBtnCtrl.h"
#include "platform/ui/CWnd.h"

namespace
{
// The title bar's height above the place the main program gives.
constexpr int kTitleBarHeight = 22;
// The gap left of a window placed by its right edge.
constexpr int kRightEdgeGap = 3;
} // namespace

void DockWrapper::SetDockingBtnCtrl(CDockingBtnCtrl* button)
{
    m_button = button;
    if (m_button)
        m_button->ShowDocked(m_docked);
}

void DockWrapper::CheckDockability(const VXInstBase& instrument)
{
    if (m_button)
        m_button->EnableWindow(instrument.IsConnectedToVX());
}

bool DockWrapper::OnCommand(UINT id)
{
    if (!m_button || id != UINT(m_button->GetDlgCtrlID()))
        return false;
    SetDocked(!m_docked);
    return true;
}

void DockWrapper::SetDocked(bool docked)
{
    m_docked = docked;
    if (m_button)
        m_button->ShowDocked(docked);
}

void DockWrapper::OnWindowPos(const VXIPWindowPos& position, CWnd* window) const
{
    if (!m_docked || !window)
        return;
    int x = position.m_x;
    const int y = position.m_y - kTitleBarHeight;
    if (position.m_rightEdge) {
        CRect rect;
        window->GetWindowRect(&rect);
        x = position.m_x - (rect.Width() + kRightEdgeGap);
    }
    window->SetWindowPos(nullptr, x, y, position.m_width, position.m_height, UINT(position.m_flags));
}

void DockWrapper::OnWindowState(const VXIPWindowState& state, CWnd* window) const
{
    if (m_docked && window)
        window->ShowWindow(int(state.m_state));
}
