/*
 * Hosts one child window behind two scroll bars and a corner label, so that the child may be
 * larger than the container. Creation makes the bars and the corner and then runs a first layout.
 * Each layout measures the child if that is still to be done, lets the base class lay out the
 * bars, and then places the child and the corner. Scrolling lets the base class change the
 * positions and places the child again from them. A content size of 0 by 0 means "not measured",
 * and both layout and scrolling leave the child alone in that state.
 */
#include "controls/common/CExtScrollContainerWnd.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/docking/CExtPaintManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtScrollContainerWnd, CExtScrollWnd)

BOOL CExtScrollContainerWnd::Create(CWnd* parent, UINT id, DWORD style)
{
    return CreateEx(0, nullptr, nullptr, style, CFrameWnd::rectDefault, parent, id);
}

BOOL CExtScrollContainerWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CExtScrollWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle = (cs.dwExStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) | WS_EX_CONTROLPARENT;
    cs.style = LONG((DWORD(cs.style) & ~WS_BORDER) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, platform::Pointer::Arrow);
    return TRUE;
}

int CExtScrollContainerWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CExtScrollWnd::OnCreate(createStruct) == -1)
        return -1;
    m_horizontal.m_eSO = CExtScrollBar::__ESO_BOTTOM;
    m_vertical.m_eSO = CExtScrollBar::__ESO_RIGHT;
    const CRect none(0, 0, 0, 0);
    if (!m_vertical.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_VERT | SBS_RIGHTALIGN, none, this,
                           kVerticalBarId))
        return -1;
    if (!m_horizontal.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_HORZ | SBS_BOTTOMALIGN, none, this,
                             kHorizontalBarId))
        return -1;
    m_horizontal.SyncReservedSpace(&m_vertical);
    m_vertical.SyncReservedSpace(&m_horizontal);
    if (!m_corner.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, none, this, kCornerId))
        return -1;
    // Comes last because the layout places the bars and the corner. No content child normally
    // exists yet, so the size stays 0 by 0 until a later layout finds one.
    OnSwRecalcLayout(true);
    return 0;
}

CExtScrollBar* CExtScrollContainerWnd::OnSwGetScrollBarCtrl(int bar) const
{
    if (!GetSafeHwnd())
        return nullptr;
    // Any value other than SB_HORZ gives the vertical bar. The bar objects live as long as the
    // container, so the test is on their windows, which are missing during creation.
    CExtScrollBar& wanted = const_cast<CExtScrollBar&>(bar == SB_HORZ ? m_horizontal : m_vertical);
    return wanted.GetSafeHwnd() ? &wanted : nullptr;
}

CWnd* CExtScrollContainerWnd::GetContainedWnd() const
{
    // A scroll bar is skipped by its type, not by its identity, so a CExtScrollBar can never be
    // the content itself.
    for (CWnd* child : GetChildren())
        if (!dynamic_cast<CExtScrollBar*>(child) && child != &m_corner)
            return child;
    return nullptr;
}

void CExtScrollContainerWnd::PlaceContained(CWnd& contained, const CRect& client)
{
    // With a client area of 200 by 150, content of 500 by 100 and a horizontal position of 30, the
    // child goes to (-30, 0) with a size of 500 by 150. The bottom of the Z order keeps it beneath
    // the bars and the corner.
    contained.SetWindowPos(&wndBottom, -ScrollPos32Get(SB_HORZ), -ScrollPos32Get(SB_VERT),
                           std::max(client.Width(), int(m_contentSize.cx)),
                           std::max(client.Height(), int(m_contentSize.cy)), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

CRect CExtScrollContainerWnd::OnSwRecalcLayout(bool doLayout, LPCRECT rectClientReal)
{
    CWnd* contained = GetContainedWnd();
    // The size is forgotten once the child is gone, so that the next child is measured afresh.
    if ((m_contentSize.cx != 0 || m_contentSize.cy != 0) && !contained)
        m_contentSize = CSize(0, 0);
    // Measured before the base class lays out, so that OnSwGetTotalSize already reports it, and
    // before PlaceContained, which may stretch the child to the client area; a later measurement
    // would take the stretched size for the content.
    if (m_contentSize.cx == 0 && m_contentSize.cy == 0 && contained) {
        CRect measured;
        contained->GetWindowRect(&measured);
        m_contentSize = measured.Size();
    }
    const CRect client = CExtScrollWnd::OnSwRecalcLayout(doLayout, rectClientReal);
    // A size other than zero implies a child here, since the size was reset above when there was
    // none; the dereference relies on that.
    if (doLayout && m_contentSize.cx != 0 && m_contentSize.cy != 0) {
        PlaceContained(*contained, client);
        const bool barsShown = m_horizontal.GetSafeHwnd() && m_vertical.GetSafeHwnd() && m_corner.GetSafeHwnd() &&
                               (m_horizontal.GetStyle() & WS_VISIBLE) && (m_vertical.GetStyle() & WS_VISIBLE);
        if (barsShown) {
            CRect vertical, horizontal;
            m_vertical.GetWindowRect(&vertical);
            m_horizontal.GetWindowRect(&horizontal);
            ScreenToClient(&vertical);
            ScreenToClient(&horizontal);
            // The corner is where the bars' strips cross: a vertical bar over x 284 to 300 and a
            // horizontal one over y 184 to 200 give (284, 184, 300, 200).
            const CRect corner(vertical.left, horizontal.top, vertical.right, horizontal.bottom);
            if (!corner.IsRectEmpty()) {
                m_corner.SetWindowPos(&wndTop, corner.left, corner.top, corner.Width(), corner.Height(),
                                      SWP_NOACTIVATE | SWP_SHOWWINDOW);
            } else if (m_corner.GetStyle() & WS_VISIBLE) {
                m_corner.ShowWindow(SW_HIDE);
            }
        } else if (m_corner.GetSafeHwnd() && (m_corner.GetStyle() & WS_VISIBLE)) {
            m_corner.ShowWindow(SW_HIDE);
        }
    }
    return client;
}

bool CExtScrollContainerWnd::OnSwDoScrollBy(CSize sizeScroll, bool doScroll)
{
    CExtScrollWnd::OnSwDoScrollBy(sizeScroll, doScroll);
    CWnd* contained = GetContainedWnd();
    if (m_contentSize.cx != 0 && m_contentSize.cy != 0 && contained) {
        // The base class version is called directly, without a layout, just for the client
        // rectangle; the override would measure and place as well.
        PlaceContained(*contained, CExtScrollWnd::OnSwRecalcLayout(false));
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return true;
}

void CExtScrollContainerWnd::OnSwPaint(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    // COLORREF(-1) can't clash with a real colour, because RGB leaves the top byte zero.
    if (m_backgroundColor != COLORREF(-1)) {
        dc.FillSolidRect(&client, m_backgroundColor);
        return;
    }
    if (!g_PaintManager->PaintDockerBkgnd(true, dc, this))
        dc.FillSolidRect(&client, g_PaintManager->GetColor(COLOR_3DFACE, this));
}

void CExtScrollContainerWnd::OnSwPaintAreaBetweenScrollBarWindows(CDC& dc, const RECT& area)
{
    dc.FillSolidRect(&area, g_PaintManager->GetColor(COLOR_3DFACE, this));
}
