/*
 * A lasting hide of the docked bar becomes an undock: hiding arms a one-shot timer, showing
 * disarms it, and only its expiry reaches the dock manager.
 */
#include "controls/CInstrumentControlBar.h"

#include "controls/CDockManager.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CInstrumentControlBar, CExtControlBar)

void CInstrumentControlBar::OnWindowPosChanged(WINDOWPOS* pos)
{
    CExtControlBar::OnWindowPosChanged(pos);
    if (IsFloating())
        return;
    if (pos->flags & SWP_HIDEWINDOW)
        SetTimer(kUndockTimer, kUndockDelayMs);
    else if (pos->flags & SWP_SHOWWINDOW)
        KillTimer(kUndockTimer);
}

void CInstrumentControlBar::OnTimer(UINT_PTR id)
{
    if (id != kUndockTimer) {
        CExtControlBar::OnTimer(id);
        return;
    }
    // A window timer repeats until killed, so it is stopped before anything else happens.
    KillTimer(kUndockTimer);
    if (!m_pDockManager)
        return;
    m_pDockManager->Undock();
}
