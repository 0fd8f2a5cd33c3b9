#pragma once
// Docking of an interface program's main window: while docked, the window takes the place and the
// show state the main program sends (VXIPWindowPos, VXIPWindowState). The docking button's command
// toggles it; the window's other commands pass through.
#include "platform/core/WinTypes.h"

class CDockingBtnCtrl;
class CWnd;
class VXInstBase;
class VXIPWindowPos;
class VXIPWindowState;

class DockWrapper
{
public:
    // The button that toggles docking; its command id is the one OnCommand takes.
    void SetDockingBtnCtrl(CDockingBtnCtrl* button);
    // The button is enabled only while the instrument is linked to the main program.
    void CheckDockability(const VXInstBase& instrument);
    // True when the command was the docking button's (and docking toggled).
    bool OnCommand(UINT id);

    bool IsDocked() const { return m_docked; }
    void SetDocked(bool docked);

    // The main program's placement and show state for the window; ignored while undocked.
    void OnWindowPos(const VXIPWindowPos& position, CWnd* window) const;
    void OnWindowState(const VXIPWindowState& state, CWnd* window) const;

private:
    CDockingBtnCtrl* m_button = nullptr;
    bool m_docked = false;
};
