#include "reports/outputs/designer/ReportLayoutItem.h"

#include "olmarek/SerializeLOGFONT.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(ReportLayoutItem, CObject, 0)

ReportLayoutItem::ReportLayoutItem()
{
    std::strcpy(m_font.lfFaceName, "Arial Unicode MS");
}

void ReportLayoutItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_anchor.x) << LONG(m_anchor.y) << LONG(m_extent.left) << LONG(m_extent.right)
           << LONG(m_extent.top) << LONG(m_extent.bottom) << LONG(m_bOwnFont);
        SerializeLOGFONT(ar, m_font);
        ar << LONG(m_nPointSize) << DWORD(m_color);
        return;
    }
    BYTE version;
    LONG x, y, left, right, top, bottom;
    ar >> version >> x >> y >> left >> right >> top >> bottom;
    m_anchor = CPoint(x, y);
    m_extent = CRect(left, top, right, bottom);
    if (version >= 1) {
        LONG ownFont, pointSize;
        DWORD color;
        ar >> ownFont;
        SerializeLOGFONT(ar, m_font);
        ar >> pointSize >> color;
        m_bOwnFont = ownFont != 0;
        m_nPointSize = pointSize;
        m_color = color;
    }
}

bool ReportLayoutItem::GetFont(LOGFONT& font, int& pointSize, COLORREF& color) const
{
    if (m_bOwnFont) {
        font = m_font;
        pointSize = m_nPointSize;
        color = m_color;
    }
    return m_bOwnFont != 0;
}

void ReportLayoutItem::SetFont(const LOGFONT& font, int pointSize, COLORREF color)
{
    m_font = font;
    m_nPointSize = pointSize;
    m_color = color;
    m_bOwnFont = 1;
}

void ReportLayoutItem::SetPieceRects(const CArray<CRect>& pieces)
{
    m_pieces.RemoveAll();
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        m_pieces.Add(pieces[i]);
}

bool ReportLayoutItem::Contains(const CPoint& point) const
{
    if (m_pieces.GetSize() == 0)
        return DesignerRectContains(m_extent, point);
    for (INT_PTR i = 0; i < m_pieces.GetSize(); ++i)
        if (DesignerRectContains(m_pieces[i], point))
            return true;
    return false;
}

LONG ReportLayoutItem::LowestBottom() const
{
    if (m_pieces.GetSize() == 0)
        return m_extent.bottom;
    LONG lowest = m_pieces[0].bottom;
    for (INT_PTR i = 1; i < m_pieces.GetSize(); ++i)
        lowest = std::min(lowest, m_pieces[i].bottom);
    return lowest;
}

bool DesignerRectContains(const CRect& rect, const CPoint& point)
{
    return rect.left <= point.x && point.x <= rect.right && rect.bottom <= point.y && point.y <= rect.top;
}
