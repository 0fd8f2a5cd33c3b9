#pragma once
// The instrument bar: the docking bar into which instrument windows dock through the dock manager.
// A bar left hidden for half a second gives its window up.
#include "platform/ui/docking/CExtControlBar.h"

class CDockManager;

class CInstrumentControlBar : public CExtControlBar
{
    DECLARE_DYNAMIC(CInstrumentControlBar)
public:
    static constexpr UINT_PTR kUndockTimer = 10;
    static constexpr UINT kUndockDelayMs = 500;

    explicit CInstrumentControlBar(CDockManager* dockManager = nullptr) : m_pDockManager(dockManager) {}
    CDockManager* GetDockManager() const { return m_pDockManager; }
    void SetDockManager(CDockManager* dockManager) { m_pDockManager = dockManager; }

protected:
    // A docked bar that hides starts the undock timer; showing it again stops the timer.
    void OnWindowPosChanged(WINDOWPOS* pos) override;
    // The hosted window is told to undock and the dock manager forgets it.
    void OnTimer(UINT_PTR id) override;

private:
    CDockManager* m_pDockManager;
};
