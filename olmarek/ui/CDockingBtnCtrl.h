#pragma once
// The docking button of an interface program's window: pushed in while the window is docked to the
// place the main program gives it.
#include "platform/ui/CButton.h"

class CDockingBtnCtrl : public CButton
{
    DECLARE_DYNAMIC(CDockingBtnCtrl)
public:
    CDockingBtnCtrl() = default;

    // Shows the state: "Undock" while docked, "Dock" otherwise.
    void ShowDocked(bool docked);
};
