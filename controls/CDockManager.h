#pragma once
// Docks one dialog window at a time into the main frame's instrument bar, on the window commands
// 40008 (dock) and 40009 (undock) that instrument windows send to the frame.
#include "platform/core/WinTypes.h"

class CFrameWnd;
class CWnd;

class CDockManager {
public:
    static constexpr UINT DockCommand = 40008;
    static constexpr UINT UndockCommand = 40009;
    static constexpr UINT DockedNotice = 40010;
    static constexpr UINT InstrumentBarId = 33191;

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
