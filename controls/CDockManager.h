#pragma once
// Docks one dialog window at a time into the main frame's instrument bar, on the window commands
// ID_DOCK_WINDOW and ID_UNDOCK_WINDOW that instrument windows send to the frame. The docked window is
// held by its handle: it belongs to an interface program and may go without saying so.
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

class CFrameWnd;
class CWnd;

class CDockManager : public CObject
{
public:
    explicit CDockManager(CFrameWnd* frame) : m_pFrame(frame) {}
    ~CDockManager() override = default;

    // The frame's command message: true when it was a dock or undock request.
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    // A dock or undock command about the window with that handle; false for any other command.
    bool HandleCommand(UINT command, HWND window);
    // The docked window is told to leave the bar (ID_UNDOCK_WINDOW with the bar's handle) and forgotten.
    void Undock();
    // Forgets the docked window without telling it.
    bool Reset();
    bool IsDocked() const { return m_docked != nullptr; }
    HWND GetDockedHandle() const { return m_docked; }
    // The docked window, or null when none is docked or it no longer exists.
    CWnd* GetDockedWindow() const;

private:
    bool Dock(HWND window);
    bool LeaveRequested(HWND window);

    HWND m_docked = nullptr;
    CFrameWnd* m_pFrame;
};
