// A procedure installed in place of a window's own: what it takes, what it passes on, and its end
// with the window.
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowProcedures.h"

#include <gtest/gtest.h>

#include <vector>

namespace UiWindowProcedureTest {

WNDPROC g_previous = nullptr;
std::vector<UINT> g_heard;

// Hears every message; keeps WM_SETTEXT from the window, passes on the rest.
LRESULT Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_heard.push_back(message);
    if (message == WM_SETTEXT)
        return FALSE;
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

TEST(UiWindowProcedure, TheInstalledProcedureSeesEveryMessageAndPassesOnWhatItDoesNotTake)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Old", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    const HWND hwnd = wnd.GetSafeHwnd();
    const LONG_PTR own = GetWindowLong(hwnd, GWL_WNDPROC);
    ASSERT_NE(own, 0);
    g_previous = reinterpret_cast<WNDPROC>(own);
    g_heard.clear();
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Filter)), own);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&Filter));

    wnd.SendMessage(WM_SETTEXT, 0, LPARAM("New"));
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "Old");
    char buffer[8] = {};
    EXPECT_EQ(wnd.SendMessage(WM_GETTEXT, sizeof buffer, LPARAM(buffer)), 3);
    EXPECT_STREQ(buffer, "Old");
    // A move's position messages come through the procedure too.
    wnd.MoveWindow(5, 5, 50, 50);
    ASSERT_GE(g_heard.size(), 4u);
    EXPECT_EQ(g_heard[0], UINT(WM_SETTEXT));
    EXPECT_EQ(g_heard[1], UINT(WM_GETTEXT));
    EXPECT_EQ(g_heard.back(), UINT(WM_MOVE));
    const std::size_t heard = g_heard.size();

    // Putting the window's own back ends the filtering.
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, own), reinterpret_cast<LONG_PTR>(&Filter));
    wnd.SendMessage(WM_SETTEXT, 0, LPARAM("New"));
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "New");
    EXPECT_EQ(g_heard.size(), heard);
}

TEST(UiWindowProcedure, AWindowThatIsGoneHasNoProcedureAndCannotGetOne)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "W", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    const HWND hwnd = wnd.GetSafeHwnd();
    g_previous = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Filter));
    wnd.DestroyWindow();
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), 0);
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Filter)), 0);
    // Other indices are not kept.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "W", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    EXPECT_EQ(SetWindowLong(other.GetSafeHwnd(), -16, reinterpret_cast<LONG_PTR>(&Filter)), 0);
    EXPECT_NE(GetWindowLong(other.GetSafeHwnd(), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&Filter));
}

} // namespace UiWindowProcedureTest
