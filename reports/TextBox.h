#pragma once
// A rectangle of text lines whose corners are fractions of a reference rectangle, so that it
// scales with the window or chart that holds it.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/LogFont.h"

class CDC;

class TextBox : public CObject
{
    DECLARE_SERIAL(TextBox)
public:
    TextBox();
    TextBox(const TextBox& other) : CObject() { *this = other; }
    TextBox& operator=(const TextBox& other);
    ~TextBox() override = default;

    // Replaces the lines by n lines of one blank each.
    void SetLineCount(int n);

    // Draws the box in a device rectangle (its size is the reference size); dotted draws a dotted
    // frame, as for a selected box.
    void Draw(CDC* dc, const CRect& rect, bool dotted = false);
    // Draws the box in a reference size at the origin, the text block centred vertically.
    void DrawInSize(CDC* dc, CSize size, bool dotted = false);
    // The top-left tag (top) or the bottom-left one.
    void DrawTag(CDC* dc, CSize size, bool top);

    // The font height that fits every line into the inner rectangle at this reference size; false
    // when no font could be made. The height never shrinks below one unit.
    bool FitFont(CDC* dc, CSize size, int& height);
    // The font height, starting from startHeight, at which one text fits into size.
    bool FitSingleLine(CDC* dc, const CString& text, CSize size, int& startHeight, int& height);

    CPoint Centre(CSize size) const;
    bool Contains(CSize size, CPoint point) const;
    // 0 top-left, 1 bottom-left, 3 bottom-right, 2 top-right; -1 when none is nearer than 1000.
    int NearestCorner(CPoint point, CSize size, float& distanceSquared) const;
    void MoveBy(int dx, int dy, int cx, int cy);
    // Moves one corner; a drag that would turn the box inside out is undone.
    void DragCorner(int corner, int dx, int dy, int cx, int cy);

    // The outer and inner rectangles in a reference size; a box narrower or lower than 10 units
    // is widened and keeps the widened corner.
    struct Frame {
        CRect outer;
        CRect inner;
    };
    Frame Layout(CSize size);

    // Version byte 3: name, visible, text, fill and border settings, margin, highlight, font,
    // corners and lines. Version 0 has no highlight; version 2 an extra value that is dropped.
    void Serialize(CArchive& ar) override;

    BOOL m_bCentred = 0; // not stored
    CString m_strName;
    BYTE m_bVisible = 1;
    BYTE m_bHighlighted = 0;
    COLORREF m_highlightColour = RGB(255, 0, 0);
    BYTE m_bRightAligned = 0; // not stored
    LOGFONT m_font;
    LONG m_fixedHeight = 0;    // not stored
    BYTE m_useFixedHeight = 0; // not stored
    COLORREF m_textColor = RGB(0, 0, 255);
    COLORREF m_fillColor = RGB(255, 255, 255);
    BYTE m_bFilled = 1;
    COLORREF m_borderColor = RGB(0, 0, 0);
    BYTE m_bBordered = 0;
    float m_fMargin = 0.0f;
    CStringArray m_lines;
    Vector2D m_topLeft{0.01, 0.01};
    Vector2D m_bottomRight{0.25, 0.25};
    COLORREF m_tagFillColour = RGB(255, 255, 255); // the tags are not stored
    COLORREF m_tagHighlightColour = RGB(255, 255, 0);
    CString m_topTag;
    BOOL m_topTagHighlighted = 0;
    CString m_bottomTag;
    BOOL m_bottomTagHighlighted = 0;
};
