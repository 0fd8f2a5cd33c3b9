#include "olmarek/ui/NewColorStatic.h"

void NewColorStatic::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    Invalidate();
}

void NewColorStatic::SetBkColor(COLORREF colour)
{
    m_bkColour = colour;
    Invalidate();
}
