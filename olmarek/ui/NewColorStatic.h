#pragma once
// A static text drawn in colours of its own (read-outs that turn red or green).
#include "platform/ui/CStatic.h"

class NewColorStatic : public CStatic {
public:
    void SetTextColor(COLORREF colour);
    void SetBkColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF GetBkColor() const { return m_bkColour; }

private:
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(240, 240, 240);
};
