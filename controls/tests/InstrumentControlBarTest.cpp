// The instrument bar gives up the window docked in it once it stays hidden for half a second.
#include "app/CMainFrame.h"
#include "controls/CDockManager.h"
#include "controls/CInstrumentControlBar.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

// An interface program's panel: keeps the undock commands it is sent.
class Panel : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == ID_UNDOCK_WINDOW)
            undockedFrom = HWND(lParam);
        return TRUE;
    }
    HWND undockedFrom = nullptr;
};

class InstrumentBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
        application.m_pMainWnd = &frame;
        ASSERT_TRUE(panel.Create(nullptr, "Panel", WS_CHILD, CRect(0, 0, 300, 100), &frame, 1));
        manager = bar().GetDockManager();
        ASSERT_NE(manager, nullptr);
        manager->HandleCommand(ID_DOCK_WINDOW, panel.m_hWnd);
        ASSERT_EQ(manager->GetDockedWindow(), &panel);
    }
    void TearDown() override { application.m_pMainWnd = nullptr; }

    CInstrumentControlBar& bar() { return frame.GetInstrumentBar(); }
    bool UndockTimerRuns()
    {
        return platform::EventLoop::Get().HasTimer(bar().m_hWnd, CInstrumentControlBar::kUndockTimer);
    }

    CWinApp application{"Veltrane"};
    CMainFrame frame;
    Panel panel;
    CDockManager* manager = nullptr;
};

} // namespace

TEST_F(InstrumentBar, ShownAgainInTimeKeepsTheWindowDocked)
{
    bar().ShowWindow(SW_HIDE);
    EXPECT_TRUE(UndockTimerRuns());
    bar().ShowWindow(SW_SHOW);
    EXPECT_FALSE(UndockTimerRuns());
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(manager->GetDockedWindow(), &panel);
    EXPECT_EQ(panel.undockedFrom, nullptr);
}

TEST_F(InstrumentBar, LeftHiddenItUndocksTheWindow)
{
    bar().ShowWindow(SW_HIDE);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([this] { return !manager->IsDocked(); },
                                                    std::chrono::milliseconds(5000)));
    EXPECT_EQ(panel.undockedFrom, bar().m_hWnd);
    EXPECT_FALSE(UndockTimerRuns());
}
