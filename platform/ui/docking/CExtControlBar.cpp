#include "platform/ui/docking/CExtControlBar.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/UiHost.h"

IMPLEMENT_DYNAMIC(CExtControlBar, CWnd)

namespace {
int g_nextDockOrder = 1;

DWORD AlignOf(UINT dockBarId)
{
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
    case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
    default: return 0;
    }
}
} // namespace

CExtControlBar::CExtControlBar() = default;

CExtControlBar::~CExtControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CExtControlBar::Create(LPCTSTR caption, CWnd* parent, UINT id, DWORD style)
{
    m_barStyle = style & CBRS_ALL;
    return CWnd::Create(nullptr, caption, (style & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 0, 0), parent, id);
}

CFrameWnd* CExtControlBar::GetParentFrame() const
{
    for (CWnd* wnd = GetParent(); wnd; wnd = wnd->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd))
            return frame;
    return nullptr;
}

bool CExtControlBar::CanDockAt(UINT dockBarId) const
{
    const DWORD align = AlignOf(dockBarId);
    return align && (m_dockingAllowed & align);
}

bool CExtControlBar::DockAt(UINT dockBarId, CExtControlBar* below)
{
    if (!CanDockAt(dockBarId))
        return false;
    if (below && (below == this || below->m_dockBarId != dockBarId))
        below = nullptr;
    m_dockBarId = dockBarId;
    m_pBelow = below;
    m_dockOrder = g_nextDockOrder++;
    Changed();
    return true;
}

void CExtControlBar::FloatAt(CPoint screen)
{
    if (!m_floatingFrameMade) {
        m_floatingFrameMade = true;
        OnCreateFloatingFrame();
    }
    m_dockBarId = AFX_IDW_DOCKBAR_FLOAT;
    m_pBelow = nullptr;
    m_floatingPosition = screen;
    Changed();
}

void CExtControlBar::OnCreateFloatingFrame() {}

void CExtControlBar::SetAutoHide(bool autoHide)
{
    if (m_autoHide == autoHide)
        return;
    m_autoHide = autoHide;
    Changed();
}

void CExtControlBar::Changed()
{
    if (m_hWnd)
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Geometry);
}

CExtControlBar* CExtControlBar::FindFrameBar(CFrameWnd* frame, UINT id)
{
    if (!frame)
        return nullptr;
    for (CWnd* child : frame->GetChildren())
        if (auto* bar = dynamic_cast<CExtControlBar*>(child); bar && UINT(bar->GetDlgCtrlID()) == id)
            return bar;
    return nullptr;
}

bool CExtControlBar::DoFrameBarCheckCmd(CFrameWnd* frame, UINT id)
{
    CExtControlBar* bar = FindFrameBar(frame, id);
    if (!bar)
        return false;
    const bool show = !bar->IsShownOrAutoHidden();
    if (!show)
        bar->SetAutoHide(false);
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    frame->RecalcLayout();
    return true;
}

bool CExtControlBar::DoFrameBarCheckUpdate(CFrameWnd* frame, CCmdUI* cmdUI)
{
    CExtControlBar* bar = FindFrameBar(frame, cmdUI->m_nID);
    if (!bar)
        return false;
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(bar->IsShownOrAutoHidden() ? 1 : 0);
    return true;
}
