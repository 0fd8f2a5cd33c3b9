#include "controls/CInstrumentControlBar.h"

#include "controls/CDockManager.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CInstrumentControlBar, CExtControlBar)

void CInstrumentControlBar::OnShowWindow(BOOL show, UINT status)
{
    CExtControlBar::OnShowWindow(show, status);
    if (IsFloating())
        return;
    if (show)
        KillTimer(kUndockTimer);
    else
        SetTimer(kUndockTimer, kUndockDelayMs);
}

void CInstrumentControlBar::OnTimer(UINT_PTR id)
{
    if (id != kUndockTimer) {
        CExtControlBar::OnTimer(id);
        return;
    }
    KillTimer(kUndockTimer);
    if (!m_pDockManager)
        return;
    m_pDockManager->Undock();
}
