// Interface-program windows asking the main frame to dock them into the instrument bar and to let them
// go: the order of the messages they are sent, where the bar goes and how large it wants to be.
#include "app/CMainFrame.h"
#include "controls/CDockManager.h"
#include "controls/CInstrumentControlBar.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct Told {
    std::string window;
    UINT command;
    HWND bar;
    bool operator==(const Told&) const = default;
};

// An interface program's window: keeps the window commands it is sent and moves into the bar it is
// docked in.
class Panel : public CWnd
{
public:
    Panel(std::string name, std::vector<Told>& log) : m_name(std::move(name)), m_log(log) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_log.push_back({m_name, LOWORD(wParam), HWND(lParam)});
        if (LOWORD(wParam) == ID_WINDOW_DOCKED)
            SetParent(CWnd::FromHandle(HWND(lParam)));
        return TRUE;
    }

private:
    std::string m_name;
    std::vector<Told>& m_log;
};

class DockManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
        application.m_pMainWnd = &frame;
    }
    void TearDown() override { application.m_pMainWnd = nullptr; }

    Panel& NewPanel(const char* name, int width, int height)
    {
        panels.push_back(std::make_unique<Panel>(name, log));
        Panel& panel = *panels.back();
        EXPECT_TRUE(panel.Create(nullptr, name, WS_CHILD, CRect(30, 40, 30 + width, 40 + height), &frame, 1));
        return panel;
    }
    // The window's request, sent to the main frame as an interface program sends it.
    void Ask(UINT command, const CWnd& panel) { frame.SendMessage(WM_COMMAND, command, LPARAM(panel.m_hWnd)); }
    CInstrumentControlBar& Bar() { return frame.GetInstrumentBar(); }
    CDockManager& Manager() { return frame.GetDockManager(); }
    std::vector<CSize> DesiredSizes()
    {
        return {Bar().GetDesiredSizeVertical(), Bar().GetDesiredSizeHorizontal(), Bar().GetDesiredSizeFloating()};
    }

    CWinApp application{"Veltrane"};
    CMainFrame frame;
    std::vector<Told> log;
    std::vector<std::unique_ptr<Panel>> panels;
};

} // namespace

TEST_F(DockManager, ANewWindowDocksAfterTheDockedOneWasToldToLeave)
{
    Panel& first = NewPanel("first", 200, 300);
    Panel& second = NewPanel("second", 220, 310);
    Ask(ID_DOCK_WINDOW, first);
    Ask(ID_DOCK_WINDOW, second);
    const HWND bar = Bar().m_hWnd;
    EXPECT_EQ(log, (std::vector<Told>{{"first", ID_WINDOW_DOCKED, bar},
                                      {"first", ID_UNDOCK_WINDOW, bar},
                                      {"second", ID_WINDOW_DOCKED, bar}}));
    EXPECT_EQ(Manager().GetDockedWindow(), &second);
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(DesiredSizes(), std::vector<CSize>(3, CSize(230, 330)));
    // The window sits in the bar's top-left corner, its size kept.
    CRect placed;
    second.GetWindowRect(&placed);
    Bar().ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 0, 220, 310));
    EXPECT_TRUE(second.GetStyle() & WS_VISIBLE);
}

TEST_F(DockManager, TheBarTurnsToSuitTheWindowUnlessItFloats)
{
    struct Case {
        UINT dockedAt;  // 0: floating
        int width, height;
        UINT expected;
    };
    const Case cases[] = {
        {AFX_IDW_DOCKBAR_LEFT, 400, 100, AFX_IDW_DOCKBAR_BOTTOM},
        {AFX_IDW_DOCKBAR_RIGHT, 100, 400, AFX_IDW_DOCKBAR_RIGHT},
        {AFX_IDW_DOCKBAR_TOP, 100, 400, AFX_IDW_DOCKBAR_RIGHT},
        {AFX_IDW_DOCKBAR_BOTTOM, 400, 100, AFX_IDW_DOCKBAR_BOTTOM},
        {0, 400, 100, AFX_IDW_DOCKBAR_FLOAT},
        {0, 100, 400, AFX_IDW_DOCKBAR_FLOAT},
    };
    for (const Case& c : cases) {
        if (c.dockedAt)
            Bar().DockAt(c.dockedAt);
        else
            Bar().FloatAt(CPoint(300, 200));
        Panel& panel = NewPanel("panel", c.width, c.height);
        Ask(ID_DOCK_WINDOW, panel);
        EXPECT_EQ(Bar().GetDockBarId(), c.expected) << c.dockedAt << " " << c.width << "x" << c.height;
        EXPECT_EQ(Bar().GetDesiredSizeFloating(), CSize(c.width + 10, c.height + 20));
        // The floating position follows the bar's place.
        CRect barRect;
        Bar().GetWindowRect(&barRect);
        EXPECT_EQ(Bar().GetFloatingPosition(), barRect.TopLeft());
        Ask(ID_UNDOCK_WINDOW, panel);
    }
}

TEST_F(DockManager, LeavingHidesTheBarAndResetsItsSizesOnlyForTheDockedWindow)
{
    Panel& docked = NewPanel("docked", 200, 300);
    Panel& other = NewPanel("other", 50, 50);
    Bar().SetAutoHide(true);
    Ask(ID_DOCK_WINDOW, docked);
    EXPECT_FALSE(Bar().IsAutoHidden());
    EXPECT_TRUE(Bar().IsShown());

    Ask(ID_UNDOCK_WINDOW, other); // nothing changes
    EXPECT_TRUE(Manager().IsDocked());
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(DesiredSizes(), std::vector<CSize>(3, CSize(210, 320)));

    Ask(ID_UNDOCK_WINDOW, docked);
    EXPECT_FALSE(Manager().IsDocked());
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_EQ(DesiredSizes(), std::vector<CSize>(3, CSize(200, 200)));
    // The window asked to leave: it is not told to.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DockManager, UndockTellsTheWindowAndResetDoesNot)
{
    Panel& panel = NewPanel("panel", 200, 300);
    Ask(ID_DOCK_WINDOW, panel);
    Manager().Undock();
    EXPECT_FALSE(Manager().IsDocked());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], (Told{"panel", ID_UNDOCK_WINDOW, Bar().m_hWnd}));
    Manager().Undock(); // nothing docked: nobody is told
    EXPECT_EQ(log.size(), 2u);

    Ask(ID_DOCK_WINDOW, panel);
    EXPECT_TRUE(Manager().Reset());
    EXPECT_FALSE(Manager().IsDocked());
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(DockManager, AWindowGoneWithoutLeavingIsForgottenSafely)
{
    Panel& gone = NewPanel("gone", 200, 300);
    Ask(ID_DOCK_WINDOW, gone);
    const HWND handle = gone.m_hWnd;
    gone.DestroyWindow();
    panels.clear(); // the window object is deleted too
    EXPECT_TRUE(Manager().IsDocked()); // not watched
    EXPECT_EQ(Manager().GetDockedHandle(), handle);
    EXPECT_EQ(Manager().GetDockedWindow(), nullptr);

    // Telling it to leave is lost without harm; the new window docks.
    Panel& next = NewPanel("next", 200, 300);
    Ask(ID_DOCK_WINDOW, next);
    EXPECT_EQ(Manager().GetDockedWindow(), &next);
    Manager().Undock();
    EXPECT_FALSE(Manager().IsDocked());
}

TEST_F(DockManager, OtherCommandsAreLeftToTheFrame)
{
    Panel& panel = NewPanel("panel", 200, 300);
    EXPECT_FALSE(Manager().OnCommand(ID_WINDOW_DOCKED, LPARAM(panel.m_hWnd)));
    EXPECT_FALSE(Manager().OnCommand(ID_APP_ABOUT, 0));
    EXPECT_TRUE(Manager().OnCommand(ID_UNDOCK_WINDOW, LPARAM(panel.m_hWnd)));
    EXPECT_FALSE(Manager().IsDocked());
}
