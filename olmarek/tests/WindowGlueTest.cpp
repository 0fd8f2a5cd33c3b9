// Dialogs glued beside a host: where each side puts a dialog, and how glued dialogs follow the host.
#include "olmarek/ui/WindowGlue.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowProcedures.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr UINT kHostTemplate = 64101;
constexpr UINT kPanelTemplate = 64102;
// The registrations are namespace-scope objects, built at start-up before the tests run; Create
// and Attach later name the templates by id alone.
const platform::DialogRegistration hostDialog([] {
    return platform::DialogTemplate(kHostTemplate, "Host", CRect(0, 0, 200, 60));
});
const platform::DialogRegistration panelDialog([] {
    return platform::DialogTemplate(kPanelTemplate, "Panel", CRect(0, 0, 40, 20));
});

// One row of the placement table; match 0 keeps the child's own size, 1 gives it the host's length
// along the shared edge.
struct SidePlacement {
    int side;
    int match;
    CRect expected;
};

// Host 200 x 60 at (100, 200); the child 40 x 20 at (5, 7).
TEST(WindowGluePlaceBeside, EachSideTakesTheHostsEdgeAndMatchTakesItsLength)
{
    // CRect takes left, top, right and bottom. On the left side the child's right edge meets the
    // host's at 100, so its left is 100 - 40 = 60; match then stretches its bottom from 220 to
    // 260.
    const CRect host(100, 200, 300, 260);
    const std::vector<SidePlacement> table = {
        {WindowGlue::kLeft, 0, CRect(60, 200, 100, 220)},
        {WindowGlue::kLeft, 1, CRect(60, 200, 100, 260)},
        {WindowGlue::kAbove, 0, CRect(100, 180, 140, 200)},
        {WindowGlue::kAbove, 1, CRect(100, 180, 300, 200)},
        {WindowGlue::kRight, 0, CRect(300, 200, 340, 220)},
        {WindowGlue::kRight, 1, CRect(300, 200, 340, 260)},
        {WindowGlue::kBelow, 0, CRect(100, 260, 140, 280)},
        {WindowGlue::kBelow, 1, CRect(100, 260, 300, 280)},
        // Another side keeps the child where it is, match or not.
        {4, 1, CRect(5, 7, 45, 27)},
        {-1, 0, CRect(5, 7, 45, 27)},
    };
    for (const SidePlacement& row : table) {
        // PlaceBeside changes the rectangle in place, so each row starts from a fresh child.
        CRect child(5, 7, 45, 27);
        WindowGlue::PlaceBeside(host, child, row.side, row.match);
        EXPECT_EQ(child, row.expected) << "side " << row.side << " match " << row.match;
    }
}

TEST(WindowGluePlaceBeside, AChildWiderOrTallerThanTheHostKeepsItsSizeWithoutMatch)
{
    const CRect host(0, 0, 10, 10);
    // The child is 100 x 80. Above the host its bottom sits at 0 and its top at -80, with the
    // width of 100 kept although the host has only 10.
    CRect child(50, 50, 150, 130);
    WindowGlue::PlaceBeside(host, child, WindowGlue::kAbove, 0);
    EXPECT_EQ(child, CRect(0, -80, 100, 0));
    // This call goes on from the rectangle just placed; match shrinks as well as stretches, here
    // the height from 80 to 10.
    WindowGlue::PlaceBeside(host, child, WindowGlue::kLeft, 1);
    EXPECT_EQ(child, CRect(-100, 0, 0, 10));
}

// A host that counts the moves it hears itself.
class Host : public CDialog {
public:
    Host() : CDialog(kHostTemplate) {}
    int moves = 0;

protected:
    // Counts the moves that arrive at the class's own handler, so a message lost by the glue shows
    // as 0 and one delivered twice as 2.
    void OnMove(int x, int y) override
    {
        CDialog::OnMove(x, y);
        ++moves;
    }
};

class Panel : public CDialog {
public:
    Panel() : CDialog(kPanelTemplate) {}
};

class WindowGlueAttached : public testing::Test {
protected:
    WindowGlueAttached()
    {
        host.Create(kHostTemplate, nullptr);
        // MoveWindow takes a position and a size, which puts the host at (100, 200, 300, 260) on
        // the screen.
        host.MoveWindow(100, 200, 200, 60);
        // Placing the host may itself count as a move, so the tests start again from zero.
        host.moves = 0;
    }
    static CRect Rect(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }

    // Members are destroyed in reverse order: the glue goes first, then the host, and the scripted
    // interface outlives both.
    platform::testing::ScriptedUi ui;
    Host host;
    WindowGlue glue;
};

TEST_F(WindowGlueAttached, TwoChildrenBelowTheHostBothTakeItsBottomEdgeAndMatchItsWidth)
{
    Panel first, second;
    glue.Attach(&host, &first, kPanelTemplate, WindowGlue::kBelow, 1);
    glue.Attach(&host, &second, kPanelTemplate, WindowGlue::kBelow, 1);
    for (const Panel* panel : {&first, &second}) {
        // The panels were only constructed above; it is Attach that creates their windows from the
        // template id.
        ASSERT_NE(panel->GetSafeHwnd(), nullptr);
        // Both panels expect the same rectangle, so the second is not stacked below the first. The
        // height of 20 stays (260 to 280) and the width becomes the host's 200.
        EXPECT_EQ(Rect(*panel), CRect(100, 260, 300, 280));
        EXPECT_TRUE(panel->IsWindowVisible());
        EXPECT_EQ(panel->GetParent(), nullptr);
    }
    // The host's own procedure still hears everything, once.
    EXPECT_EQ(host.moves, 0);
}

TEST_F(WindowGlueAttached, MovingTheHostMovesItsChildrenAndResizingInPlaceDoesNot)
{
    Panel below, left;
    glue.Attach(&host, &below, kPanelTemplate, WindowGlue::kBelow, 1);
    glue.Attach(&host, &left, kPanelTemplate, WindowGlue::kLeft, 0);
    EXPECT_EQ(Rect(left), CRect(60, 200, 100, 220));

    host.MoveWindow(400, 50, 200, 60);
    // The host now covers (400, 50, 600, 110): the lower panel starts at its bottom, 110, and the
    // left one at 400 - 40 = 360.
    EXPECT_EQ(Rect(below), CRect(400, 110, 600, 130));
    EXPECT_EQ(Rect(left), CRect(360, 50, 400, 70));
    EXPECT_EQ(host.moves, 1);

    // Wider and taller in place: no move, so the children stay as they were.
    host.SetWindowPos(nullptr, 0, 0, 300, 90, SWP_NOMOVE | SWP_NOZORDER);
    // The host's bottom is now at 50 + 90 = 140, yet the panel still starts at 110, because only a
    // move places the children again.
    EXPECT_EQ(Rect(below), CRect(400, 110, 600, 130));
    EXPECT_EQ(host.moves, 1);
    // The next move takes the new size.
    host.MoveWindow(0, 0, 300, 90);
    EXPECT_EQ(Rect(below), CRect(0, 90, 300, 110));
    EXPECT_EQ(Rect(left), CRect(-40, 0, 0, 20));
    EXPECT_EQ(host.moves, 2);
}

TEST_F(WindowGlueAttached, TheHostIsTakenOverOnceAndEveryMessageStillReachesIt)
{
    // Read before the first Attach, since afterwards the window already answers with HostWndProc.
    const LONG_PTR own = GetWindowLong(host.GetSafeHwnd(), GWL_WNDPROC);
    Panel first, second;
    glue.Attach(&host, &first, kPanelTemplate, WindowGlue::kBelow, 1);
    glue.Attach(&host, &second, kPanelTemplate, WindowGlue::kAbove, 0);
    // Two attachments must leave one takeover. If the second saved HostWndProc as the host's own
    // procedure, passing a message on would lead back into it.
    EXPECT_EQ(GetWindowLong(host.GetSafeHwnd(), GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&WindowGlue::HostWndProc));
    EXPECT_NE(own, reinterpret_cast<LONG_PTR>(&WindowGlue::HostWndProc));

    host.SetWindowText("Cluster");
    char text[16] = {};
    // WM_GETTEXT returns the characters copied without the terminator, 7 for "Cluster", so the
    // result comes back through the glue as well as the text.
    EXPECT_EQ(host.SendMessage(WM_GETTEXT, sizeof text, LPARAM(text)), 7);
    EXPECT_STREQ(text, "Cluster");
    host.MoveWindow(10, 10, 200, 60);
    EXPECT_EQ(host.moves, 1);
}

TEST_F(WindowGlueAttached, AChildThatIsGoneIsPassedOverAndTheOthersStillFollow)
{
    Panel kept;
    {
        // The first panel attached is destroyed with its window at the end of this block, while
        // its glue entry was made before that of the kept one. The next move must get past it to
        // reach the other.
        Panel gone;
        glue.Attach(&host, &gone, kPanelTemplate, WindowGlue::kRight, 1);
        glue.Attach(&host, &kept, kPanelTemplate, WindowGlue::kRight, 1);
    }
    host.MoveWindow(0, 0, 200, 60);
    EXPECT_EQ(Rect(kept), CRect(200, 0, 240, 60));
    EXPECT_EQ(host.moves, 1);
}

// The list of hosts goes when the program ends; a host still there gets its own procedure back
// first, so that its last messages reach it.
TEST(WindowGlueAtTheEnd, AProgramThatEndsWithDialogsGluedToALiveHostEndsCleanly)
{
    // EXPECT_EXIT runs the block in a process of its own, so std::exit does not end the test run.
    // It destroys static objects but not locals: the host and the panel are static to be torn down
    // at exit, while the glue and the scripted interface are never destroyed.
    EXPECT_EXIT(
        {
            platform::testing::ScriptedUi ui;
            static Host host;
            static Panel panel;
            host.Create(kHostTemplate, nullptr);
            WindowGlue glue;
            glue.Attach(&host, &panel, kPanelTemplate, WindowGlue::kBelow, 1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
