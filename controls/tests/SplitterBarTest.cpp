// The splitter bar between two panes: its orientation and thickness from the rectangle it is made
// in, the drag with its inverted line held inside the range, the notice its owner hears, the
// helpers that move the panes, and what it paints.
#include "controls/common/CSplitterControl.h"
#include "platform/gdi/ScreenLines.h"
#include "platform/ui/Pointer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

// The dialog that owns the bar: records every SPN_SIZED it hears.
class Owner : public CWnd
{
public:
    // WM_NOTIFY structures begin with the common header, so the code can be checked first; the
    // delta behind it is read only once the code says that it is there. The message then goes on
    // to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* notice = reinterpret_cast<const SPC_NMHDR*>(lParam);
            if (notice->hdr.code == SPN_SIZED) {
                ids.push_back(int(wParam));
                deltas.push_back(notice->delta);
                from.push_back(notice->hdr.hwndFrom);
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The three lists grow together, so the same index in each belongs to one notice.
    std::vector<int> ids;
    std::vector<int> deltas;
    std::vector<HWND> from;
};

class SplitterBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen lines are shared by the whole process, so leftovers from another test would
        // spoil the counts.
        platform::ClearScreenLines();
        // The owner stands at 50, 40 and not at the origin, which makes screen and owner
        // coordinates differ.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(50, 40, 650, 440), nullptr, 0));
    }
    void TearDown() override
    {
        // A test that fails in mid-drag would otherwise leave the mouse captured for the next one.
        ReleaseCapture();
        platform::ClearScreenLines();
    }
    // Each call destroys the previous bar before making the new one, so a reference from an
    // earlier call must not be used afterwards.
    CSplitterControl& Bar(CRect place, UINT id = 77)
    {
        bar.emplace();
        EXPECT_TRUE(bar->Create(WS_CHILD | WS_VISIBLE, place, &owner, id));
        return *bar;
    }
    // Subtracts the parent's corner from the screen rectangle. This equals client coordinates
    // because the owner has no border.
    static CRect InOwner(const CWnd& wnd)
    {
        CRect rect, parent;
        wnd.GetWindowRect(&rect);
        wnd.GetParent()->GetWindowRect(&parent);
        rect.OffsetRect(-parent.left, -parent.top);
        return rect;
    }
    // A drag by the operator: press at the bar's middle, moves by the offsets, release.
    void Drag(std::vector<CPoint> moves)
    {
        CRect client;
        bar->GetClientRect(&client);
        // Pressing at the middle makes the pointer's travel equal to the travel of the bar's
        // centre.
        const CPoint press = client.CenterPoint();
        // The coordinates are packed as 16-bit words. A drag to the left can make them negative,
        // and the value survives if the receiver extends the sign.
        bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(WORD(press.x), WORD(press.y)));
        CPoint last = press;
        for (CPoint move : moves) {
            last = CPoint(press.x + move.x, press.y + move.y);
            bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(last.x), WORD(last.y)));
        }
        // The release comes at the last position, with no button flag because the button is
        // already up.
        bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(last.x), WORD(last.y)));
    }

    // Declared before the bar, so the bar is destroyed while its owner still exists.
    Owner owner;
    std::optional<CSplitterControl> bar;
};

TEST_F(SplitterBar, OrientationAndThicknessComeFromTheRectangle)
{
    // The longer side decides the orientation. The thickness becomes 5 whatever was asked for,
    // measured from the left or top edge: 100 to 110 turns into 100 to 105.
    const struct {
        CRect place;
        int orientation;
        CRect made;
    } cases[] = {
        {CRect(100, 10, 110, 300), SPS_VERTICAL, CRect(100, 10, 105, 300)},
        {CRect(10, 100, 300, 120), SPS_HORIZONTAL, CRect(10, 100, 300, 105)},
        {CRect(10, 10, 50, 50), SPS_HORIZONTAL, CRect(10, 10, 50, 15)}, // square: horizontal
    };
    for (const auto& each : cases) {
        CSplitterControl& made = Bar(each.place);
        EXPECT_EQ(made.GetStyle(), each.orientation) << each.place.left;
        EXPECT_EQ(InOwner(made), each.made) << each.place.left;
        // The bar's own GetStyle returns the orientation, so the window style has to be asked for
        // through CWnd.
        EXPECT_TRUE(made.CWnd::GetStyle() & SS_NOTIFY);
        CString text;
        made.GetWindowText(text);
        EXPECT_TRUE(text.IsEmpty());
    }
    // SetStyle returns the former orientation, here that of the square case, the last bar made.
    EXPECT_EQ(bar->SetStyle(SPS_VERTICAL), SPS_HORIZONTAL);
    EXPECT_EQ(bar->GetStyle(), SPS_VERTICAL);
}

TEST_F(SplitterBar, RangesAreSetAboutARootOrTheBarsOwnCentre)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
    // The centre of 200 to 205 is 202 in whole pixels.
    EXPECT_EQ(made.GetRangeMinimum(), 202) << "created: no room either side of the centre";
    EXPECT_EQ(made.GetRangeMaximum(), 202);
    // A root of -1 stands for the bar's own centre: 202 - 150 = 52 and 202 + 100 = 302.
    made.SetRange(150, 100, -1);
    EXPECT_EQ(made.GetRangeMinimum(), 52);
    EXPECT_EQ(made.GetRangeMaximum(), 302);
    // With a root given, the two numbers are distances from it: 400 - 10 and 400 + 20.
    made.SetRange(10, 20, 400);
    EXPECT_EQ(made.GetRangeMinimum(), 390);
    EXPECT_EQ(made.GetRangeMaximum(), 420);
    // Without a third argument the two numbers are the limits themselves, not distances.
    made.SetRange(5, 9);
    EXPECT_EQ(made.GetRangeMinimum(), 5);
    EXPECT_EQ(made.GetRangeMaximum(), 9);
}

TEST_F(SplitterBar, ADragMovesTheBarAndTellsTheOwnerHowFar)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300), 77);
    made.SetRange(150, 150, -1);
    Drag({CPoint(20, 0), CPoint(60, 33)});
    // Two moves yield a single notice, sent at the release with the whole distance from the press.
    // The 33 pixels along the bar do not count.
    ASSERT_EQ(owner.deltas, std::vector<int>{60});
    EXPECT_EQ(owner.ids, std::vector<int>{77});
    EXPECT_EQ(owner.from, std::vector<HWND>{made.m_hWnd});
    EXPECT_EQ(InOwner(made), CRect(260, 10, 265, 300)) << "the centre lies where the line was let go";
    EXPECT_FALSE(made.IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "the mouse is given back";
    EXPECT_TRUE(platform::GetScreenLines().empty()) << "the line is gone";

    // A horizontal bar moves up and down the same way.
    CSplitterControl& across = Bar(CRect(10, 200, 300, 205), 78);
    across.SetRange(50, 50, -1);
    Drag({CPoint(0, -30)});
    // The first bar's entry is still in the list, hence back().
    EXPECT_EQ(owner.deltas.back(), -30);
    // The centre goes from 202 to 172, which puts the 5 pixel bar at 170 to 175.
    EXPECT_EQ(InOwner(across), CRect(10, 170, 300, 175));
}

TEST_F(SplitterBar, TheLineStopsAtTheEndsOfTheRange)
{
    // The range reaches 150 to either side and includes its ends, so 400 is cut to 150 while 150
    // itself passes unchanged.
    const struct {
        int offset;
        int delta;
    } cases[] = {{400, 150}, {-400, -150}, {150, 150}, {-20, -20}};
    for (const auto& each : cases) {
        // A fresh bar for each case starts again at centre 202, and so the expected positions do
        // not add up from case to case.
        CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
        made.SetRange(150, 150, -1);
        owner.deltas.clear();
        Drag({CPoint(each.offset, 0)});
        EXPECT_EQ(owner.deltas, std::vector<int>{each.delta}) << each.offset;
        EXPECT_EQ(InOwner(made).CenterPoint().x, 202 + each.delta) << each.offset;
    }
}

TEST_F(SplitterBar, WithoutARangeTheBarCannotMove)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
    Drag({CPoint(90, 0)});
    // The owner is still told, with a distance of 0, so a notice alone does not mean that the bar
    // has moved.
    EXPECT_EQ(owner.deltas, std::vector<int>{0});
    EXPECT_EQ(InOwner(made), CRect(200, 10, 205, 300));
}

TEST_F(SplitterBar, AReleaseWithoutAPressSendsNothing)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
    made.SetRange(150, 150, -1);
    // The moves come without a press, so no drag is under way and both messages must pass without
    // effect.
    made.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 5));
    made.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 5));
    EXPECT_TRUE(owner.deltas.empty());
    EXPECT_EQ(InOwner(made), CRect(200, 10, 205, 300));
    EXPECT_TRUE(platform::GetScreenLines().empty()) << "no line was drawn";
}

TEST_F(SplitterBar, DuringTheDragAnInvertedDoubleLineFollowsThePointer)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
    made.SetRange(150, 150, -1);
    made.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 100));
    EXPECT_TRUE(made.IsDragging());
    EXPECT_EQ(CWnd::GetCapture(), &made);
    // On the screen the bar runs from x 250 to 255 and y 50 to 340 (the owner sits at 50, 40).
    auto lineXs = [] {
        // Checks that each line spans the full length of the bar in the expected colour, and
        // returns the x positions for comparison.
        std::vector<LONG> xs;
        for (const platform::ScreenLine& line : platform::GetScreenLines()) {
            EXPECT_EQ(line.from.y, 50);
            EXPECT_EQ(line.to.y, 340);
            EXPECT_EQ(line.from.x, line.to.x);
            EXPECT_EQ(line.color, RGB(200, 200, 200));
            xs.push_back(line.from.x);
        }
        return xs;
    };
    // The press at 2 inside the bar is 252 on the screen, and the two lines lie one pixel to
    // either side of it.
    EXPECT_EQ(lineXs(), (std::vector<LONG>{251, 253}));
    made.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(32, 100));
    // Inverting the same pixels twice restores them, so the old pair has to be drawn again at its
    // exact place before the new pair appears 30 further on.
    EXPECT_EQ(lineXs(), (std::vector<LONG>{281, 283})) << "the old line was taken away";
    made.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(32, 100));
    EXPECT_TRUE(lineXs().empty());
}

TEST_F(SplitterBar, ABarClosedDuringTheDragMovesNothing)
{
    CSplitterControl& made = Bar(CRect(200, 10, 205, 300));
    made.SetRange(150, 150, -1);
    made.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 100));
    made.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(32, 100));
    ASSERT_EQ(platform::GetScreenLines().size(), 2u);
    // Closing the window in mid-drag has to give back the mouse without the notice that a release
    // would send.
    made.DestroyWindow();
    EXPECT_TRUE(owner.deltas.empty()) << "the owner hears of no move";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SplitterBar, ThePointerIsTheSizingArrowAcrossTheBar)
{
    CSplitterControl& upright = Bar(CRect(200, 10, 205, 300));
    EXPECT_EQ(platform::QueryPointer(upright), platform::Pointer::SizeWE);
    // This replaces the upright bar, whose reference is not touched again.
    CSplitterControl& flat = Bar(CRect(10, 200, 300, 205));
    EXPECT_EQ(platform::QueryPointer(flat), platform::Pointer::SizeNS);
    EXPECT_EQ(flat.SendMessage(WM_SETCURSOR, WPARAM(flat.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), FALSE);
}

TEST_F(SplitterBar, PanesGrowShrinkAndShiftByTheSide)
{
    CWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(100, 50, 200, 150), &owner, 5));
    // Lambdas without captures convert to plain function pointers, which lets the table hold the
    // calls.
    const struct {
        const char* what;
        void (*change)(CWnd*);
        CRect after;
    } cases[] = {
        {"width, side 1", [](CWnd* w) { CSplitterControl::ChangeWidth(w, 30, CW_LEFTALIGN); }, CRect(100, 50, 230, 150)},
        {"width, side 2", [](CWnd* w) { CSplitterControl::ChangeWidth(w, 30, CW_RIGHTALIGN); }, CRect(70, 50, 200, 150)},
        {"width, other side", [](CWnd* w) { CSplitterControl::ChangeWidth(w, 30, CW_TOPALIGN); }, CRect(100, 50, 200, 150)},
        {"height, side 3", [](CWnd* w) { CSplitterControl::ChangeHeight(w, 20, CW_TOPALIGN); }, CRect(100, 50, 200, 170)},
        {"height, side 4", [](CWnd* w) { CSplitterControl::ChangeHeight(w, 20, CW_BOTTOMALIGN); }, CRect(100, 30, 200, 150)},
        {"height, other side", [](CWnd* w) { CSplitterControl::ChangeHeight(w, 20, CW_LEFTALIGN); }, CRect(100, 50, 200, 150)},
        {"position", [](CWnd* w) { CSplitterControl::ChangePos(w, 10, 15); }, CRect(90, 65, 190, 165)},
    };
    for (const auto& each : cases) {
        // Puts the pane back to its start, so one case cannot influence the next.
        pane.MoveWindow(100, 50, 100, 100);
        each.change(&pane);
        EXPECT_EQ(InOwner(pane), each.after) << each.what;
    }
    // A window without a parent is left alone.
    CWnd alone;
    ASSERT_TRUE(alone.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 40, 40), nullptr, 0));
    CSplitterControl::ChangeWidth(&alone, 30, CW_LEFTALIGN);
    CSplitterControl::ChangePos(&alone, 30, 30);
    CRect rect;
    alone.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 40, 40));
    // Null is accepted as well; reaching the end of the test is the check.
    CSplitterControl::ChangeWidth(nullptr, 30, CW_LEFTALIGN);
}

TEST_F(SplitterBar, TheBarPaintsARaisedFrameAroundItsFillUnlessSwitchedOff)
{
    CSplitterControl& made = Bar(CRect(200, 10, 210, 40));
    made.SendMessage(WM_PAINT);
    const CImageDC* picture = made.GetPicture();
    ASSERT_NE(picture, nullptr);
    // The width of 10 asked for has become the fixed thickness of 5, so columns 0 and 4 are the
    // frame and column 2 is the middle.
    ASSERT_EQ(picture->GetWidth(), 5);
    ASSERT_EQ(picture->GetHeight(), 30);
    // Light on the left and top and shadow on the right and bottom give the raised look.
    EXPECT_EQ(picture->GetPixel(0, 10), GetSysColor(COLOR_BTNHIGHLIGHT)) << "left edge";
    EXPECT_EQ(picture->GetPixel(2, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "top edge";
    EXPECT_EQ(picture->GetPixel(4, 10), GetSysColor(COLOR_BTNSHADOW)) << "right edge";
    EXPECT_EQ(picture->GetPixel(2, 29), GetSysColor(COLOR_BTNSHADOW)) << "bottom edge";
    EXPECT_EQ(picture->GetPixel(1, 10), RGB(200, 200, 200)) << "the outline inside the frame";
    EXPECT_EQ(picture->GetPixel(2, 10), RGB(200, 220, 220)) << "the fill";

    made.SetDrawBar(false);
    made.SendMessage(WM_PAINT);
    // Fetched again, since the pointer from before belongs to the earlier paint.
    picture = made.GetPicture();
    ASSERT_NE(picture, nullptr) << "the paint request is still answered";
    // Pixels take four bytes with alpha as the last, and rows are a stride apart. An alpha of 0
    // means that nothing was drawn at that pixel.
    for (int y = 0; y < picture->GetHeight(); ++y)
        for (int x = 0; x < picture->GetWidth(); ++x)
            ASSERT_EQ(picture->GetData()[y * picture->GetStride() + x * 4 + 3], 0) << "nothing of its own at " << x << "," << y;
}

} // namespace
