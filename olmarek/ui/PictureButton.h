#pragma once
// A push button that dispatches its clicks to virtual operations, which subclasses give a meaning: a
// left click calls OnClick and stays the button's ordinary click command for its parent; a right
// click (released over the button) calls HandleRButton.
#include "platform/ui/CButton.h"

class PictureButton : public CButton
{
    DECLARE_DYNAMIC(PictureButton)
public:
    PictureButton();

    // The right click; nothing by default.
    virtual void HandleRButton() {}
    // The left click, before the parent hears of it; nothing by default.
    virtual void OnClick() {}

protected:
    void OnRButtonUp(UINT flags, CPoint point) override;
};
