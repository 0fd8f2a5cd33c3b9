#include "olmarek/ui/PictureButton.h"

IMPLEMENT_DYNAMIC(PictureButton, CButton)

void PictureButton::OnRButtonUp(UINT, CPoint)
{
    if (IsWindowEnabled())
        HandleRButton();
}
