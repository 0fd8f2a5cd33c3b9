/*
 * Keeps the button's pushed state and its translated caption in step with docking.
 */
#include "olmarek/ui/CDockingBtnCtrl.h"

#include "olmarek/BKWLanguageSupport.h"

IMPLEMENT_DYNAMIC(CDockingBtnCtrl, CButton)

void CDockingBtnCtrl::ShowDocked(bool docked)
{
    SetState(docked);
    SetWindowText(BKWLang.Get(docked ? "Undock" : "Dock"));
}
