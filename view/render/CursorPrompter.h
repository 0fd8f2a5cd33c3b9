#pragma once
// Shows the current selection step's prompt beside the mouse cursor.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CFont.h"

namespace render
{
class Painter2D;
}

class CursorPrompter
{
public:
    // Where the text starts, relative to the cursor.
    static constexpr int kOffsetX = 16;
    static constexpr int kOffsetY = 12;

    // The prompt's font: the face at the size in tenths of a point. Before it is given, the prompt
    // is written in the painter's own glyphs.
    void InitDCs(const CString& faceName, int pointSize);
    const CFont& GetFont() const { return m_font; }

    // Writes the text just below and to the right of the cursor position in the colour; the text
    // is kept inside the window when the cursor is near its right or bottom edge.
    void DrawPrompt(const CString& text, CPoint cursor, render::Painter2D& painter, COLORREF color);

    // The rectangle the last prompt took (empty before the first, and after a fresh frame).
    const CRect& GetLastPromptRect() const { return m_lastRect; }
    // A new frame was drawn over the window: the last prompt is gone from it.
    void SetFreshPrompt(bool fresh)
    {
        if (fresh)
            m_lastRect = CRect();
    }

private:
    CFont m_font;
    CRect m_lastRect;
};
