#pragma once
// An item placed on a designed report's canvas: its anchor (top-left corner), the extent it had
// when last drawn, an optional own font and the pieces it occupies on the pages it crosses.
// Designer units are 0.01 inch with y growing upward, so an extent's top is above its bottom.
#include "platform/core/Arrays.h"
#include "platform/core/CArray.h"
#include "platform/core/CObject.h"
#include "platform/ui/LogFont.h"

class ReportLayoutItem : public CObject
{
    DECLARE_SERIAL(ReportLayoutItem)
public:
    ReportLayoutItem();
    ~ReportLayoutItem() override = default;

    // Version 1: anchor, extent (left, right, top, bottom), then the own font. A version-0 record
    // ends after the extent and leaves the default font.
    void Serialize(CArchive& ar) override;

    // The own font when the item has one; the out values are untouched otherwise.
    virtual bool GetFont(LOGFONT& font, int& pointSize, COLORREF& color) const;
    virtual void SetFont(const LOGFONT& font, int pointSize, COLORREF color);

    void SetPieceRects(const CArray<CRect>& pieces);
    const CArray<CRect>& GetPieceRects() const { return m_pieces; }

    CPoint GetAnchor() const { return m_anchor; }
    void SetAnchor(const CPoint& anchor) { m_anchor = anchor; }
    const CRect& GetExtent() const { return m_extent; }
    void SetExtent(const CRect& extent) { m_extent = extent; }

    // On a point of a piece, or of the extent when there are no pieces; edges count.
    bool Contains(const CPoint& point) const;
    // The lowest bottom of the pieces, or of the extent without pieces.
    LONG LowestBottom() const;

protected:
    CPoint m_anchor{0, 0};
    CRect m_extent{0, 0, 0, 0};
    BOOL m_bOwnFont = 0;
    LOGFONT m_font;
    int m_nPointSize = 9;
    COLORREF m_color = 0;
    CArray<CRect> m_pieces;
};

// A designer rectangle contains its edges: left <= x <= right and bottom <= y <= top.
bool DesignerRectContains(const CRect& rect, const CPoint& point);
