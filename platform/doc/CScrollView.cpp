#include "platform/doc/CScrollView.h"

#include "platform/ui/StockFont.h"
#include "platform/ui/WinSystem.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CScrollView, CView)

namespace
{
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

// Where a scroll request moves a position; the position itself for requests that move nothing.
int Scrolled(UINT code, UINT pos, int position, int page, int line)
{
    switch (code) {
    case SB_LINEDOWN: return position + line;
    case SB_LINEUP: return position - line;
    case SB_PAGEDOWN: return position + page;
    case SB_PAGEUP: return position - page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return int(pos);
    case SB_TOP: return 0;
    case SB_BOTTOM: return INT_MAX;
    default: return position;
    }
}
} // namespace

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    m_mapMode = mapMode;
    m_total = CSize(std::max(0, int(total.cx)), std::max(0, int(total.cy)));
    m_pageStep = CSize(page.cx > 0 ? int(page.cx) : int(m_total.cx) / 10,
                       page.cy > 0 ? int(page.cy) : int(m_total.cy) / 10);
    m_lineStep = CSize(line.cx > 0 ? int(line.cx) : int(m_total.cx) / 100,
                       line.cy > 0 ? int(line.cy) : int(m_total.cy) / 100);
    ScrollToPosition(m_position);
}

CScrollView::Bars CScrollView::LayOutBars() const
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width(), height = client.Height();
    const int across = GetSystemMetrics(SM_CYHSCROLL), down = GetSystemMetrics(SM_CXVSCROLL);
    Bars bars;
    bars.down = m_total.cy > height;
    bars.across = m_total.cx > width - (bars.down ? down : 0);
    if (bars.across && !bars.down)
        bars.down = m_total.cy > height - across;
    bars.page = CSize(std::max(0, width - (bars.down ? down : 0)), std::max(0, height - (bars.across ? across : 0)));
    return bars;
}

void CScrollView::ScrollToPosition(POINT position)
{
    const Bars bars = LayOutBars();
    const int right = std::max(0, int(m_total.cx - bars.page.cx));
    const int bottom = std::max(0, int(m_total.cy - bars.page.cy));
    m_position = CPoint(std::clamp(int(position.x), 0, right), std::clamp(int(position.y), 0, bottom));
    OnScrolled();
}

ScrollBarState CScrollView::GetScrollBarState(int bar) const
{
    const Bars bars = LayOutBars();
    if (bar == int(SB_HORZ))
        return ScrollBarState{bars.across, int(m_total.cx), int(bars.page.cx), std::max(1, int(m_lineStep.cx)),
                              int(m_position.x)};
    return ScrollBarState{bars.down, int(m_total.cy), int(bars.page.cy), std::max(1, int(m_lineStep.cy)),
                          int(m_position.y)};
}

void CScrollView::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    if (scrollBar)
        return CView::OnHScroll(code, pos, scrollBar);
    ScrollToPosition(CPoint(Scrolled(code, pos, m_position.x, m_pageStep.cx, m_lineStep.cx), m_position.y));
}

void CScrollView::OnVScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    if (scrollBar)
        return CView::OnVScroll(code, pos, scrollBar);
    ScrollToPosition(CPoint(m_position.x, Scrolled(code, pos, m_position.y, m_pageStep.cy, m_lineStep.cy)));
}

BOOL CScrollView::OnMouseWheel(UINT, short delta, CPoint)
{
    const Bars bars = LayOutBars();
    const int lines = MulDiv(-delta, kWheelLines, kWheelDelta);
    if (!bars.down && bars.across)
        ScrollToPosition(CPoint(m_position.x + lines * m_lineStep.cx, m_position.y));
    else
        ScrollToPosition(CPoint(m_position.x, m_position.y + lines * m_lineStep.cy));
    return TRUE;
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    ScrollToPosition(m_position);
}

void CScrollView::OnScrolled()
{
    Invalidate(FALSE);
}
