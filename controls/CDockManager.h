#pragma once
// Docks one dialog window at a time into the main frame's instrument bar, on the window commands
// ID_DOCK_WINDOW and ID_UNDOCK_WINDOW that instrument windows send to the frame.
#include "platform/core/WinTypes.h"

class CFrameWnd;
class CWnd;

class CDockManager {
public:
    explicit CDockManager(CFrameWnd* frame) : m_pFrame(frame) {}

    // A dock or undock command about the window; false for any other command.
    bool HandleCommand(UINT command, CWnd* window);
    bool ForgetDockedWindow();
    bool HasDockedWindow() const { return m_pDocked != nullptr; }
    CWnd* GetDockedWindow() const { return m_pDocked; }

private:
    bool Dock(CWnd* window);
    bool Undock(CWnd* window);

    CFrameWnd* m_pFrame;
    CWnd* m_pDocked = nullptr;
};
