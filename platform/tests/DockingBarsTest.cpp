#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/ToolBarTemplate.h"
#include "platform/ui/WinSystem.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "platform/ui/docking/CExtToolControlBar.h"

#include <gtest/gtest.h>

namespace {

const platform::AcceleratorRegistration keys(7001, {{FVIRTKEY | FCONTROL, 'O', 101},
                                                    {FVIRTKEY | FALT, VK_SPACE, 102},
                                                    {FVIRTKEY, VK_F5, 103}});
const platform::ToolBarRegistration buttons(7001, {201, 0, 202});

class Frame : public CFrameWnd {
public:
    Frame()
    {
        MapCommand(101, [this] { commands.push_back(101); });
        MapCommand(102, [this] { commands.push_back(102); });
        MapCommand(201, [this] { commands.push_back(201); });
        MapUpdate(202, &Frame::DisableSecond);
    }
    void DisableSecond(CCmdUI* ui) { ui->Enable(FALSE); }
    std::vector<UINT> commands;
};

MSG KeyDown(CWnd& target, UINT key, bool alt = false)
{
    MSG msg;
    msg.hwnd = target.m_hWnd;
    msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

TEST(FrameAccelerators, KeysGiveCommandsOnlyWithTheirExactModifiers)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    MSG plainO = KeyDown(frame, 'O');
    EXPECT_FALSE(frame.PreTranslateMessage(&plainO));
    {
        platform::HeldKeys ctrl(MK_CONTROL);
        MSG ctrlO = KeyDown(frame, 'O');
        EXPECT_TRUE(frame.PreTranslateMessage(&ctrlO));
        MSG ctrlF5 = KeyDown(frame, VK_F5);
        EXPECT_FALSE(frame.PreTranslateMessage(&ctrlF5));
    }
    MSG altSpace = KeyDown(frame, VK_SPACE, true);
    EXPECT_TRUE(frame.PreTranslateMessage(&altSpace));
    EXPECT_EQ(frame.commands, (std::vector<UINT>{101, 102}));
    EXPECT_EQ(platform::AcceleratorText({FVIRTKEY | FCONTROL | FSHIFT, VK_TAB, 1}), "Ctrl+Shift+Tab");
}

TEST(ToolBar, ButtonsFollowTheirHandlersAndPressesReachTheFrame)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    CExtToolControlBar bar;
    ASSERT_TRUE(bar.Create("Tools", &frame, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(bar.LoadToolBar(7001));
    ASSERT_EQ(bar.GetButtonsCount(), 3);
    EXPECT_EQ(bar.GetButtonID(1), 0u);
    bar.OnUpdateCmdUI(&frame, TRUE);
    EXPECT_TRUE(bar.IsButtonEnabled(0));
    EXPECT_FALSE(bar.IsButtonEnabled(2));
    EXPECT_TRUE(bar.PressButtonByOperator(0));
    EXPECT_FALSE(bar.PressButtonByOperator(2));
    EXPECT_EQ(frame.commands, std::vector<UINT>{201});
}

TEST(ControlBars, DockOnlyAtAllowedSidesAndToggleThroughTheFrame)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    CExtControlBar bar;
    ASSERT_TRUE(bar.Create("Bar", &frame, 500));
    bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    EXPECT_FALSE(bar.DockAt(AFX_IDW_DOCKBAR_TOP));
    EXPECT_TRUE(bar.DockAt(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(bar.GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    ASSERT_TRUE(CExtControlBar::DoFrameBarCheckCmd(&frame, 500));
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.SetAutoHide(true);
    EXPECT_TRUE(bar.IsShownOrAutoHidden());
    EXPECT_FALSE(CExtControlBar::DoFrameBarCheckCmd(&frame, 501));
}

TEST(ControlBars, AFloatingBarLivesInAMiniFrameOfItsFrameThatHoldsItsInput)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    CExtToolControlBar bar;
    ASSERT_TRUE(bar.Create("Tools", &frame, AFX_IDW_TOOLBAR, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(bar.LoadToolBar(7001));
    bar.OnUpdateCmdUI(&frame, TRUE);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar.DockAt(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(bar.GetFloatingFrame(), nullptr);

    bar.SetInitDesiredSizeFloating({240, 60});
    bar.FloatAt({300, 200});
    CMiniDockFrameWnd* mini = bar.GetFloatingFrame();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->GetOwner(), &frame);
    EXPECT_EQ(mini->GetBar(), &bar);
    EXPECT_TRUE(mini->IsWindowVisible());
    CRect placed;
    mini->GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(300, 200, 540, 260));
    bar.ShowWindow(SW_HIDE);
    EXPECT_FALSE(mini->IsWindowVisible());
    bar.ShowWindow(SW_SHOW);
    EXPECT_TRUE(mini->IsWindowVisible());

    // The frame's modal state holds its floating windows too; floating, the buttons follow the mini
    // frame, not the frame.
    frame.EnableWindow(FALSE);
    EXPECT_FALSE(mini->IsWindowEnabled());
    EXPECT_FALSE(bar.PressButtonByOperator(0));
    frame.NotifyFloatingWindows(FS_ENABLE);
    EXPECT_TRUE(bar.PressButtonByOperator(0));
    frame.NotifyFloatingWindows(FS_DISABLE);
    EXPECT_FALSE(bar.PressButtonByOperator(0));
    frame.NotifyFloatingWindows(FS_ENABLE);

    // Docked again, the same mini frame hides and the frame holds the input.
    ASSERT_TRUE(bar.DockAt(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_FALSE(mini->IsWindowVisible());
    EXPECT_FALSE(bar.PressButtonByOperator(0));
    frame.EnableWindow(TRUE);
    EXPECT_TRUE(bar.PressButtonByOperator(0));
    bar.FloatAt({10, 10});
    EXPECT_EQ(bar.GetFloatingFrame(), mini);
    EXPECT_EQ(frame.commands, (std::vector<UINT>{201, 201}));
}

TEST(StatusBar, WindowTextIsTheMessagePaneAndPanesAskTheirHandlers)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    CExtStatusControlBar status;
    ASSERT_TRUE(status.Create(&frame));
    const UINT ids[] = {ID_SEPARATOR, 202};
    ASSERT_TRUE(status.SetIndicators(ids, 2));
    frame.SetMessageText("Ready");
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    status.SetPaneText(1, "mm");
    status.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(status.GetPaneText(1), ""); // disabled by its handler
}

TEST(TabPages, SelectionShowsOnePageAndSurvivesRemovals)
{
    Frame frame;
    ASSERT_TRUE(frame.LoadFrame(7001));
    CExtTabPageContainerWnd tabs;
    ASSERT_TRUE(tabs.Create(&frame));
    CWnd first, second;
    ASSERT_TRUE(first.Create(nullptr, "1", WS_CHILD, CRect(), &tabs, 1));
    ASSERT_TRUE(second.Create(nullptr, "2", WS_CHILD, CRect(), &tabs, 2));
    EXPECT_TRUE(tabs.PageInsert(&first, "First"));
    EXPECT_TRUE(tabs.PageInsert(&second, "Second"));
    EXPECT_FALSE(tabs.PageInsert(&second, "Again"));
    EXPECT_EQ(tabs.PageSelectionGet(), 0);
    EXPECT_TRUE(tabs.SelectPageByOperator(1));
    EXPECT_FALSE(first.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(tabs.PageRemove(0));
    EXPECT_EQ(tabs.PageSelectionGet(), 0);
    EXPECT_EQ(tabs.PageHwndGet(0), &second);
}

} // namespace
