#pragma once
// A push button that shows a picture in place of its text: one bitmap resource as it stands and one
// while it is pressed.
#include "platform/ui/CButton.h"

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    // Takes the two bitmap resources and makes the button a picture button.
    BOOL LoadBitmaps(UINT normal, UINT pressed);
    UINT GetNormalBitmap() const { return m_normal; }
    UINT GetPressedBitmap() const { return m_pressed; }

private:
    UINT m_normal = 0;
    UINT m_pressed = 0;
};
