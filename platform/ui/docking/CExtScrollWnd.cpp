#include "platform/ui/docking/CExtScrollWnd.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/docking/CExtPaintManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CExtScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CExtLabel, CStatic)
IMPLEMENT_DYNAMIC(CExtScrollWnd, CWnd)

BOOL CExtScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

CExtScrollWnd::CExtScrollWnd() = default;

CExtScrollWnd::~CExtScrollWnd() = default;

CExtScrollBar* CExtScrollWnd::OnSwGetScrollBarCtrl(int) const
{
    return nullptr;
}

CRect CExtScrollWnd::ContentRect() const
{
    CRect client;
    GetClientRect(&client);
    const CSize total = OnSwGetTotalSize();
    // A bar takes room from the other direction, which may then need its own bar too.
    bool horizontal = total.cx > client.Width();
    bool vertical = total.cy > client.Height();
    if (horizontal && !vertical)
        vertical = total.cy > client.Height() - CExtScrollBar::kThickness;
    if (vertical && !horizontal)
        horizontal = total.cx > client.Width() - CExtScrollBar::kThickness;
    if (horizontal && OnSwGetScrollBarCtrl(SB_HORZ))
        client.bottom -= CExtScrollBar::kThickness;
    if (vertical && OnSwGetScrollBarCtrl(SB_VERT))
        client.right -= CExtScrollBar::kThickness;
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

LONG CExtScrollWnd::ScrollLimit32Get(int bar) const
{
    const CRect content = ContentRect();
    const CSize total = OnSwGetTotalSize();
    return bar == SB_HORZ ? std::max(LONG(0), LONG(total.cx - content.Width()))
                          : std::max(LONG(0), LONG(total.cy - content.Height()));
}

void CExtScrollWnd::ScrollPos32Set(int bar, LONG position)
{
    position = std::clamp(position, LONG(0), ScrollLimit32Get(bar));
    (bar == SB_HORZ ? m_position.cx : m_position.cy) = position;
}

CRect CExtScrollWnd::OnSwRecalcLayout(bool doLayout, LPCRECT)
{
    ScrollPos32Set(SB_HORZ, m_position.cx);
    ScrollPos32Set(SB_VERT, m_position.cy);
    const CRect content = ContentRect();
    if (!doLayout)
        return content;
    CRect client;
    GetClientRect(&client);
    CExtScrollBar* horizontal = OnSwGetScrollBarCtrl(SB_HORZ);
    CExtScrollBar* vertical = OnSwGetScrollBarCtrl(SB_VERT);
    const bool showHorizontal = content.bottom < client.bottom;
    const bool showVertical = content.right < client.right;
    if (horizontal) {
        if (showHorizontal)
            horizontal->SetWindowPos(nullptr, client.left, content.bottom, content.Width(), CExtScrollBar::kThickness,
                                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            horizontal->ShowWindow(SW_HIDE);
    }
    if (vertical) {
        if (showVertical)
            vertical->SetWindowPos(nullptr, content.right, client.top, CExtScrollBar::kThickness, content.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            vertical->ShowWindow(SW_HIDE);
    }
    return content;
}

bool CExtScrollWnd::OnSwDoScrollBy(CSize sizeScroll, bool doScroll)
{
    const CSize before = m_position;
    if (doScroll) {
        ScrollPos32Set(SB_HORZ, m_position.cx + sizeScroll.cx);
        ScrollPos32Set(SB_VERT, m_position.cy + sizeScroll.cy);
    }
    return m_position != before;
}

void CExtScrollWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    OnSwRecalcLayout(true);
}

void CExtScrollWnd::OnSwPaint(CDC&) {}

void CExtScrollWnd::OnSwPaintAreaBetweenScrollBarWindows(CDC& dc, const RECT& area)
{
    dc.FillSolidRect(&area, g_PaintManager->GetColor(COLOR_3DFACE, this));
}

void CExtScrollWnd::OnPaint()
{
    CRect client;
    GetClientRect(&client);
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    OnSwPaint(*picture);
    const CExtScrollBar* horizontal = OnSwGetScrollBarCtrl(SB_HORZ);
    const CExtScrollBar* vertical = OnSwGetScrollBarCtrl(SB_VERT);
    if (horizontal && vertical && (horizontal->GetStyle() & WS_VISIBLE) && (vertical->GetStyle() & WS_VISIBLE)) {
        const CRect content = ContentRect();
        const CRect rest(content.right, content.bottom, client.right, client.bottom);
        if (!rest.IsRectEmpty())
            OnSwPaintAreaBetweenScrollBarWindows(*picture, rest);
    }
    m_picture = std::move(picture);
}
