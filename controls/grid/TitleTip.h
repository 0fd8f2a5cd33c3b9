#pragma once
// The hover text of a grid cell whose text is wider than its place: the whole text in a small
// framed box over the cell, in the cell's font and the tip's colours. The grid that owns it draws
// it over its cells and repaints what it covers.
#include "controls/grid/GridCell.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CFont.h"

#include <optional>

class CDC;

class CTitleTip
{
public:
    // Shows the text when it is wider than its place in the cell (the tip-text rectangle): the box
    // starts at that rectangle's left, is as wide as the text and as high as the cell. A text that
    // fits hides the tip. CLR_DEFAULT colours are the tip's own. False when nothing is shown.
    bool Show(const CRect& tipRect, const CString& text, const CRect& cellRect, const LOGFONT* font,
              COLORREF textColour, COLORREF backColour);
    void Hide();
    bool IsShown() const { return !m_text.IsEmpty(); }
    // The shown text (empty when hidden) and its box.
    const CString& GetText() const { return m_text; }
    const CRect& GetRect() const { return m_rect; }
    // Draws the shown tip; nothing when hidden.
    void Draw(CDC& dc) const;

private:
    CString m_text;
    CRect m_rect;
    std::optional<LOGFONT> m_font;
    COLORREF m_textColour = CLR_DEFAULT;
    COLORREF m_backColour = CLR_DEFAULT;
};
