#pragma once
// A push button that also answers the right mouse button: a left click is the button's ordinary click
// command; a right click (released over the button) calls HandleRButton, which subclasses give a meaning.
#include "platform/ui/CButton.h"

class PictureButton : public CButton
{
    DECLARE_DYNAMIC(PictureButton)
public:
    PictureButton() = default;

    // The right click; nothing by default.
    virtual void HandleRButton() {}

protected:
    void OnRButtonUp(UINT flags, CPoint point) override;
};
