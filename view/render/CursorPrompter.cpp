/*
 * Measures a prompt, keeps it inside the window and draws it either as an image rendered with the
 * font or, until InitDCs has created that font, in the painter's own glyphs.
 */
#include "view/render/CursorPrompter.h"

#include <algorithm>

#include "platform/gdi/CDC.h"
#include "view/render/Painter2D.h"

void CursorPrompter::InitDCs(const CString& faceName, int pointSize)
{
    m_font.DeleteObject();
    m_font.CreatePointFont(pointSize, faceName);
}

void CursorPrompter::DrawPrompt(const CString& text, CPoint cursor, render::Painter2D& painter, COLORREF color)
{
    CSize extent;
    if (m_font.IsCreated()) {
        CImageDC measure(1, 1);
        measure.SelectObject(&m_font);
        extent = measure.GetTextExtent(text);
    } else {
        extent = painter.TextExtent(text);
    }
    CSize window = painter.GetSize();
    // The outer max wins when the text is larger than the window, so its start stays visible. In a
    // window 200 wide, a text 60 wide with the cursor at x 180 starts at min(196, 140) = 140.
    int x = std::max(0, std::min<int>(cursor.x + kOffsetX, window.cx - extent.cx));
    int y = std::max(0, std::min<int>(cursor.y + kOffsetY, window.cy - extent.cy));
    m_lastRect = CRect(x, y, x + extent.cx, y + extent.cy);
    if (!m_font.IsCreated()) {
        painter.SetColor(color);
        painter.Text({x, y}, text);
        return;
    }
    if (extent.cx <= 0 || extent.cy <= 0)
        return;
    CImageDC dc(extent.cx, extent.cy);
    dc.ClearTransparent();
    dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.TextOut(0, 0, text);
    painter.Image(dc.GetData(), dc.GetWidth(), dc.GetHeight(), dc.GetStride(), CPoint(x, y));
}
