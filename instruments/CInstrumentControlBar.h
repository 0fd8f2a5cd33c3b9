#pragma once
// The instrument bar: the docking bar into which instrument windows dock through the dock manager.
#include "platform/ui/docking/CExtControlBar.h"

class CDockManager;

class CInstrumentControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CInstrumentControlBar)
public:
    explicit CInstrumentControlBar(CDockManager* dockManager = nullptr) : m_pDockManager(dockManager) {}
    CDockManager* GetDockManager() const { return m_pDockManager; }

private:
    CDockManager* m_pDockManager;
};
