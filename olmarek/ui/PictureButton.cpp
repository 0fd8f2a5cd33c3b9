#include "olmarek/ui/PictureButton.h"

IMPLEMENT_DYNAMIC(PictureButton, CButton)

PictureButton::PictureButton()
{
    // Not handled here: the parent's own click handling follows.
    Handlers().AddReflectedCommand(BN_CLICKED, [this](UINT) {
        OnClick();
        return false;
    });
}

void PictureButton::OnRButtonUp(UINT, CPoint)
{
    if (IsWindowEnabled())
        HandleRButton();
}
