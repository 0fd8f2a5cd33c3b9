#include "view/render/CursorPrompter.h"

#include <algorithm>

#include "view/render/Painter2D.h"

void CursorPrompter::DrawPrompt(const CString& text, CPoint cursor, render::Painter2D& painter, COLORREF color) const
{
    CSize extent = painter.TextExtent(text);
    CSize window = painter.GetSize();
    int x = std::max(0, std::min<int>(cursor.x + kOffsetX, window.cx - extent.cx));
    int y = std::max(0, std::min<int>(cursor.y + kOffsetY, window.cy - extent.cy));
    painter.SetColor(color);
    painter.Text({x, y}, text);
    m_lastRect = CRect(x, y, x + extent.cx, y + extent.cy);
}
