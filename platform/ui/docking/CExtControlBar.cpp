#include "platform/ui/docking/CExtControlBar.h"

#include "platform/ui/docking/CExtPaintManager.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/UiHost.h"

#include <algorithm>
#include <set>

IMPLEMENT_DYNAMIC(CExtControlBar, CWnd)

namespace {
int g_nextDockOrder = 1;

// The frames, by window handle (never given twice), whose edges hold auto-hide areas.
std::set<HWND>& AutoHideFrames()
{
    static std::set<HWND> frames;
    return frames;
}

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
    if (!m_pFloatingFrame && GetParentFrame()) {
        m_pFloatingFrame = std::make_unique<CMiniDockFrameWnd>();
        m_pFloatingFrame->Create(*GetParentFrame(), *this);
        OnCreateFloatingFrame();
    }
    m_dockBarId = AFX_IDW_DOCKBAR_FLOAT;
    m_pBelow = nullptr;
    m_floatingPosition = screen;
    Changed();
}

bool CExtControlBar::IsInputEnabled() const
{
    const CWnd* holder = IsFloating() && m_pFloatingFrame ? static_cast<CWnd*>(m_pFloatingFrame.get())
                                                          : static_cast<CWnd*>(GetParentFrame());
    return IsWindowEnabled() && (!holder || holder->IsWindowEnabled());
}

void CExtControlBar::OnShowWindow(BOOL show, UINT status)
{
    CWnd::OnShowWindow(show, status);
    SyncFloatingFrame();
}

void CExtControlBar::OnWindowPosChanged(WINDOWPOS* pos)
{
    CWnd::OnWindowPosChanged(pos);
    if ((pos->flags & SWP_NOSIZE) || GetChildren().size() != 1 || !IsWindow(pos->hwnd))
        return;
    CRect client;
    GetClientRect(&client);
    GetChildren().front()->MoveWindow(&client);
}

void CExtControlBar::SyncFloatingFrame()
{
    CMiniDockFrameWnd* frame = m_pFloatingFrame.get();
    if (!frame || !IsWindow(frame->m_hWnd))
        return;
    if (IsFloating())
        frame->MoveWindow(m_floatingPosition.x, m_floatingPosition.y, m_desiredFloating.cx, m_desiredFloating.cy);
    frame->ShowWindow(IsFloating() && IsShown() ? SW_SHOWNA : SW_HIDE);
}

void CExtControlBar::OnCreateFloatingFrame() {}

void CExtControlBar::FrameInjectAutoHideAreas(CFrameWnd* frame)
{
    if (frame && frame->m_hWnd)
        AutoHideFrames().insert(frame->m_hWnd);
}

bool CExtControlBar::AutoHidingIsEnabled() const
{
    const CFrameWnd* frame = GetParentFrame();
    return frame && frame->m_hWnd && AutoHideFrames().count(frame->m_hWnd) > 0;
}

void CExtControlBar::SetAutoHide(bool autoHide)
{
    if (m_autoHide == autoHide)
        return;
    m_autoHide = autoHide;
    Changed();
}

void CExtControlBar::Changed()
{
    SyncFloatingFrame();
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

namespace {
constexpr LONG kBarStateVersion = 1;

void Store(CArchive& ar, CSize size) { ar << LONG(size.cx) << LONG(size.cy); }

CSize LoadSize(CArchive& ar)
{
    LONG cx = 0, cy = 0;
    ar >> cx >> cy;
    return {cx, cy};
}
} // namespace

void CExtControlBar::ProfileBarStateSerialize(CFrameWnd* frame, CArchive& ar)
{
    if (ar.IsStoring()) {
        std::vector<CExtControlBar*> bars;
        for (CWnd* child : frame->GetChildren())
            if (auto* bar = dynamic_cast<CExtControlBar*>(child))
                bars.push_back(bar);
        std::stable_sort(bars.begin(), bars.end(),
                         [](const CExtControlBar* a, const CExtControlBar* b) { return a->m_dockOrder < b->m_dockOrder; });
        ar << kBarStateVersion << LONG(bars.size());
        for (const CExtControlBar* bar : bars) {
            ar << DWORD(bar->GetDlgCtrlID()) << DWORD(bar->m_dockBarId)
               << DWORD(bar->m_pBelow ? bar->m_pBelow->GetDlgCtrlID() : 0) << LONG(bar->m_floatingPosition.x)
               << LONG(bar->m_floatingPosition.y);
            Store(ar, bar->m_desiredVertical);
            Store(ar, bar->m_desiredHorizontal);
            Store(ar, bar->m_desiredFloating);
            ar << BYTE(bar->m_autoHide) << BYTE(bar->IsShown());
        }
        return;
    }
    LONG version = 0, count = 0;
    ar >> version >> count;
    if (version != kBarStateVersion || count < 0)
        throw CArchiveException(CArchiveException::badSchema, "Unknown bar state.");
    for (LONG i = 0; i < count; ++i) {
        DWORD id = 0, dockBarId = 0, belowId = 0;
        LONG x = 0, y = 0;
        ar >> id >> dockBarId >> belowId >> x >> y;
        const CSize vertical = LoadSize(ar), horizontal = LoadSize(ar), floating = LoadSize(ar);
        BYTE autoHide = 0, shown = 0;
        ar >> autoHide >> shown;
        CExtControlBar* bar = FindFrameBar(frame, id);
        if (!bar)
            continue;
        bar->m_desiredVertical = vertical;
        bar->m_desiredHorizontal = horizontal;
        bar->m_desiredFloating = floating;
        if (dockBarId == AFX_IDW_DOCKBAR_FLOAT)
            bar->FloatAt({x, y});
        else
            bar->DockAt(dockBarId, belowId ? FindFrameBar(frame, belowId) : nullptr);
        bar->m_floatingPosition = {x, y};
        bar->SetAutoHide(autoHide != 0);
        bar->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

CExtPaintManager* CExtControlBar::GetPaintManager() const
{
    return g_PaintManager.GetPM();
}
