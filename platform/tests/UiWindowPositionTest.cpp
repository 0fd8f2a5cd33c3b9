// Window position messages, control tips and static control colours: what a window's handlers
// may change or answer, and what the host then sees.
#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace UiWindowPositionTest {

// Records the position messages in order; optionally holds the window's first show back, keeps
// it from growing wider than a limit, or skips the default handling of the change.
class PositionedWnd : public CWnd {
public:
    void OnWindowPosChanging(WINDOWPOS* pos) override
    {
        events.push_back("changing");
        if (holdFirstShow) {
            pos->flags &= ~SWP_SHOWWINDOW;
            holdFirstShow = false;
        }
        if (maxWidth && !(pos->flags & SWP_NOSIZE))
            pos->cx = std::min(pos->cx, maxWidth);
    }
    void OnWindowPosChanged(WINDOWPOS* pos) override
    {
        events.push_back(std::string("changed") + ((pos->flags & SWP_SHOWWINDOW) ? " show" : "") +
                         ((pos->flags & SWP_NOMOVE) ? "" : " move") + ((pos->flags & SWP_NOSIZE) ? "" : " size"));
        if (!skipDefault)
            CWnd::OnWindowPosChanged(pos);
    }
    void OnMove(int, int) override { events.push_back("move"); }
    void OnSize(UINT, int, int) override { events.push_back("size"); }

    std::vector<std::string> events;
    bool holdFirstShow = false;
    bool skipDefault = false;
    int maxWidth = 0;
};

TEST(WindowPosition, ChangesPassTheirRequestAndTheDefaultSendsMoveAndSize)
{
    PositionedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "W", WS_POPUP, CRect(10, 10, 110, 60), nullptr, 0));
    wnd.events.clear();

    wnd.MoveWindow(20, 10, 100, 50);
    EXPECT_EQ(wnd.events, (std::vector<std::string>{"changing", "changed move", "move"}));

    wnd.events.clear();
    platform::UserActions::Resize(wnd, 300, 80);
    EXPECT_EQ(wnd.events, (std::vector<std::string>{"changing", "changed size", "size"}));
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(20, 10, 320, 90)) << "a resize keeps the place";

    // The handler's change of the request is what happens.
    wnd.maxWidth = 150;
    wnd.MoveWindow(0, 0, 400, 40);
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 150, 40));

    // Nothing to change: asked, but no change is told.
    wnd.events.clear();
    wnd.MoveWindow(0, 0, 150, 40);
    EXPECT_EQ(wnd.events, (std::vector<std::string>{"changing"}));

    // Without the default handling the window hears of no move or size.
    wnd.skipDefault = true;
    wnd.events.clear();
    wnd.MoveWindow(5, 5, 120, 40);
    EXPECT_EQ(wnd.events, (std::vector<std::string>{"changing", "changed move size"}));
}

// Answers WM_GETMINMAXINFO with a minimum and a maximum tracking size.
class BoundedWnd : public CWnd
{
public:
    BoundedWnd()
    {
        MapMessage(WM_GETMINMAXINFO, [](WPARAM, LPARAM info) {
            auto* sizes = reinterpret_cast<MINMAXINFO*>(info);
            sizes->ptMinTrackSize = POINT{300, 350};
            sizes->ptMaxTrackSize = POINT{800, 600};
            return LRESULT(0);
        });
    }
};

TEST(WindowPosition, ANewSizeStaysWithinTheTrackingSizesTheWindowAnswers)
{
    BoundedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "W", WS_POPUP, CRect(10, 10, 410, 410), nullptr, 0));
    const struct {
        int cx, cy;
        CSize expected;
    } cases[] = {{100, 80, {300, 350}}, {900, 700, {800, 600}}, {250, 500, {300, 500}}, {400, 360, {400, 360}}};
    for (const auto& c : cases) {
        platform::UserActions::Resize(wnd, c.cx, c.cy);
        CRect rect;
        wnd.GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), c.expected) << c.cx << " x " << c.cy;
        EXPECT_EQ(rect.TopLeft(), CPoint(10, 10));
    }
    const MINMAXINFO sizes = GetTrackingSizes(wnd);
    EXPECT_EQ(sizes.ptMinTrackSize.x, 300);

    // A child is placed by its parent as asked.
    BoundedWnd child;
    ASSERT_TRUE(child.CreateEx(0, nullptr, "C", WS_CHILD, CRect(0, 0, 50, 50), &wnd, 1));
    child.MoveWindow(0, 0, 20, 20);
    CRect rect;
    child.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(20, 20));
}

TEST(WindowPosition, AShowRequestTakenOutLeavesTheWindowHidden)
{
    PositionedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "W", WS_POPUP, CRect(0, 0, 100, 50), nullptr, 0));
    wnd.holdFirstShow = true;
    wnd.events.clear();
    wnd.ShowWindow(SW_SHOW);
    EXPECT_FALSE(wnd.IsWindowVisible());
    EXPECT_EQ(wnd.events, (std::vector<std::string>{"changing"}));

    wnd.ShowWindow(SW_SHOW);
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_EQ(wnd.events.back(), "changed show");

    wnd.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    EXPECT_FALSE(wnd.IsWindowVisible());
}

TEST(WindowPosition, ADockingBarFitsItsClientAndATabContainerItsPages)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(7002));
    CExtControlBar bar;
    ASSERT_TRUE(bar.Create("Bar", &frame, 500));
    CExtTabPageContainerWnd tabs;
    ASSERT_TRUE(tabs.Create(&bar));
    CWnd page;
    ASSERT_TRUE(page.Create(nullptr, "Page", WS_CHILD, CRect(), &tabs, 1));
    ASSERT_TRUE(tabs.PageInsert(&page, "Page", 0, -1, true));

    bar.MoveWindow(0, 0, 240, 180);
    CRect rect;
    tabs.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(240, 180));
    page.GetClientRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(240, 180));

    // A move alone leaves the sizes.
    page.MoveWindow(0, 0, 10, 10);
    bar.MoveWindow(30, 30, 240, 180);
    page.GetClientRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(10, 10));
}

constexpr int kLabel = 101;
constexpr int kPlain = 102;
constexpr int kButton = 103;
constexpr int kEdit = 104;

// A window that answers tips for its button and colours for its label.
class AnsweringWnd : public CWnd {
public:
    AnsweringWnd() { MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &AnsweringWnd::OnTip); }
    void OnTip(UINT id, NMHDR* header, LRESULT*)
    {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
        tipIds.push_back(id);
        if (id == kButton && useBuffer)
            std::strcpy(tip->szText, "Buffered tip");
        else if (id == kButton)
            tip->lpszText = const_cast<char*>("Pointed tip");
    }
    CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT kind) override
    {
        CBrush* brush = CWnd::OnCtlColor(dc, control, kind);
        if (kind == CTLCOLOR_STATIC && control && control->GetDlgCtrlID() == kLabel) {
            dc->SetTextColor(RGB(200, 0, 0));
            return &background;
        }
        return brush;
    }

    std::vector<UINT> tipIds;
    bool useBuffer = false;
    CBrush background{RGB(0, 0, 90)};
};

struct Controls {
    AnsweringWnd parent;
    CStatic label, plain;
    CButton button, edit;
    Controls()
    {
        parent.CreateEx(0, nullptr, "Parent", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
        label.Create("Red", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, kLabel);
        plain.Create("Plain", WS_CHILD | WS_VISIBLE, CRect(0, 20, 50, 40), &parent, kPlain);
        button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(0, 40, 50, 60), &parent, kButton);
        edit.Create("Other", WS_CHILD | WS_VISIBLE, CRect(0, 60, 50, 80), &parent, kEdit);
    }
};

TEST(ControlTips, TheParentAnswersByControlIdWhileItsTipsAreOn)
{
    Controls c;
    EXPECT_EQ(platform::UserActions::Hover(c.parent, kButton), "") << "tips are off";
    EXPECT_TRUE(c.parent.tipIds.empty());

    c.parent.EnableToolTips(TRUE);
    EXPECT_EQ(platform::UserActions::Hover(c.parent, kButton), "Pointed tip");
    c.parent.useBuffer = true;
    EXPECT_EQ(platform::UserActions::Hover(c.parent, kButton), "Buffered tip");
    EXPECT_EQ(platform::UserActions::Hover(c.parent, kEdit), "");
    EXPECT_EQ(c.parent.tipIds, (std::vector<UINT>{kButton, kButton, kEdit}));
}

TEST(StaticColors, TheParentsAnswerIsTakenAndWhatItLeavesStaysOpen)
{
    Controls c;
    const platform::ControlColors red = platform::AskStaticColors(c.label);
    ASSERT_TRUE(red.text.has_value());
    EXPECT_EQ(*red.text, RGB(200, 0, 0));
    ASSERT_TRUE(red.background.has_value());
    EXPECT_EQ(*red.background, RGB(0, 0, 90));

    const platform::ControlColors plain = platform::AskStaticColors(c.plain);
    EXPECT_FALSE(plain.text.has_value());
    EXPECT_FALSE(plain.background.has_value());
}

TEST(TextMeasure, LinesThatAreNotBrokenSetTheWidthOfTheWidest)
{
    CImageDC dc(10, 10);
    const int line = dc.GetTextExtent("X").cy;
    const int widest = dc.GetTextExtent("a much longer line").cx;
    CRect rect(5, 5, 15, 15);
    EXPECT_EQ(dc.DrawText("short\na much longer line\nmid", &rect, DT_CALCRECT), 3 * line);
    EXPECT_EQ(rect, CRect(5, 5, 5 + widest, 5 + 3 * line));
}

} // namespace UiWindowPositionTest
