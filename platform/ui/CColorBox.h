#pragma once
// A push button that shows a colour and lets the operator choose another with the colour chooser
// when clicked (the click stays with the box).
#include "platform/ui/CButton.h"

class CColorBox : public CButton {
    DECLARE_DYNAMIC(CColorBox)
public:
    CColorBox();

    // The colour, also written as "R, G, B" on the button.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

private:
    void OnClicked();

    COLORREF m_color = 0;
};
