// The program's cell controls of the grid windows: what the notifying cells tell their owner, the
// looks of the hot-spot and push buttons, text-fitting, nested-grid, icon and image cells.
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "controls/grid/GridCellControls.h"
#include "platform/grid/GridDialog.h"
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXImage.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Records the messages of the notifying cells, with how they arrived.
struct MessageOwner : GridDialog {
    // `param` holds the column for edit and button messages, but for a choice from a drop-down it
    // holds the control's pointer, which ChoiceColumn turns into a column.
    struct Heard {
        UINT message;
        WPARAM row;
        LPARAM param;
        bool sent; // handled while the control was still running
    };
    std::vector<Heard> heard;
    // True only while CellControls::Pump runs the event loop. A posted message can arrive only
    // then, so a message heard while this is false was sent directly.
    bool pumping = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The six messages from WM_USER + 25 to WM_USER + 30 are recorded and answered here; all
        // others go on to the dialog, which still needs them for its normal work.
        if (message >= WM_USER + 25 && message <= WM_USER + 30) {
            heard.push_back({message, wParam, lParam, !pumping});
            return TRUE;
        }
        return GridDialog::WindowProc(message, wParam, lParam);
    }
};

// A visible owner window with a grid of 4 rows and 6 columns that reports to it. Tests clear
// `owner.heard` before an action and call Pump() after it, so that the list holds the messages of
// that action alone.
class CellControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "MessageOwner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 600, 400), &owner, 100));
        // The notifications go to this window; being the grid's parent is set up separately by
        // Create.
        grid.m_pOwner = &owner;
        grid.SetRowCount(4);
        grid.SetColCount(6);
        // Without this call the grid has none of the notifying controls, as the test of the plain
        // grid shows.
        grid.RegisterCellControls();
    }
    // Delivers what was posted and marks it as such. Messages sent during the action are already
    // in the list by then, so the order of action and pump is what tells the two kinds apart.
    void Pump()
    {
        owner.pumping = true;
        platform::EventLoop::Get().PumpWaiting();
        owner.pumping = false;
    }
    // Combo cells start at index 0, "Measure", so choosing "Construct" is a real change of value.
    CStringArray Choices()
    {
        CStringArray texts;
        texts.Add("Measure");
        texts.Add("Construct");
        return texts;
    }

    MessageOwner owner;
    CGridControl grid;
};

// An end of editing is sent, so the owner has handled it before the edit call returns; a button
// press is posted and is heard only when the loop runs. The hot-spot cell does both, with a
// message of its own for each.
TEST_F(CellControls, EditCellsSendTheEndOfEditingAndButtonsPostTheirPresses)
{
    grid.SetEditCell(1, 2, false);
    grid.SetHotSpotCell(2, 3, false);
    grid.SetCellText(2, 3, "P1");
    grid.SetPushButtonCell(3, 5, "Add", true);

    // The lambdas capture nothing, which lets them convert to the plain function pointer `act`.
    struct Case {
        const char* what;
        bool (*act)(CGridControl&);
        UINT message;
        WPARAM row;
        LPARAM col;
        bool sent;
    } cases[] = {
        {"edit ends", [](CGridControl& g) { return g.EditCellByOperator(1, 2, "4.5"); }, WM_USER + 26, 1, 2, true},
        {"hot-spot edit ends", [](CGridControl& g) { return g.EditCellByOperator(2, 3, "P2"); }, WM_USER + 29, 2, 3, true},
        {"hot-spot button", [](CGridControl& g) { return g.PressCellByOperator(2, 3); }, WM_USER + 27, 2, 3, false},
        {"push button", [](CGridControl& g) { return g.PressCellByOperator(3, 5); }, WM_USER + 30, 3, 5, false},
    };
    for (const Case& c : cases) {
        owner.heard.clear();
        EXPECT_TRUE(c.act(grid)) << c.what;
        Pump();
        // Exactly one message per action: a second one would mean that the owner was told twice.
        // The assertion also guards the indexing below.
        ASSERT_EQ(owner.heard.size(), 1u) << c.what;
        EXPECT_EQ(owner.heard[0].message, c.message) << c.what;
        EXPECT_EQ(owner.heard[0].row, c.row) << c.what;
        EXPECT_EQ(owner.heard[0].param, c.col) << c.what;
        EXPECT_EQ(owner.heard[0].sent, c.sent) << c.what;
    }
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "4.5");

    // A static cell and a read-only button tell nothing.
    owner.heard.clear();
    // Both actions are refused and return false. The pump below is needed all the same, because a
    // wrongly posted press would show up only there.
    grid.SetStaticCell(4, 1);
    EXPECT_FALSE(grid.EditCellByOperator(4, 1, "x"));
    grid.SetPushButtonCell(4, 5, "Off", false);
    EXPECT_FALSE(grid.PressCellByOperator(4, 5));
    Pump();
    EXPECT_TRUE(owner.heard.empty());
}

// The cell is set up as an edit cell, but RegisterCellControls was not called for this grid, so
// the edit is refused and the owner hears nothing.
TEST_F(CellControls, AGridWithoutTheProgramsControlsTellsNothing)
{
    CGridControl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 101));
    plain.m_pOwner = &owner;
    plain.SetRowCount(2);
    plain.SetColCount(4);
    plain.SetEditCell(1, 1, false);
    EXPECT_FALSE(plain.EditCellByOperator(1, 1, "x"));
    Pump();
    EXPECT_TRUE(owner.heard.empty());
}

// A release on the cell normally starts editing. It counts as a press if the text is empty or
// exactly "::", or if the cell is read-only whatever its text; a single ":" is ordinary text and
// is edited.
TEST_F(CellControls, AReleaseOnAnEmptyColonsOrReadOnlyHotSpotPressesItInsteadOfEditing)
{
    struct Case {
        const char* value;
        bool readOnly;
        bool pressed;
    } cases[] = {{"", false, true}, {"::", false, true}, {":", false, false}, {"P7", false, false}, {"P7", true, true}};
    for (const Case& c : cases) {
        grid.SetHotSpotCell(1, 2, false);
        grid.SetCellText(1, 2, c.value);
        grid.SetCellReadOnly(1, 2, c.readOnly);
        owner.heard.clear();
        grid.ClickCellByOperator(1, 2);
        Pump();
        // Tells whether the control used up the release. This must agree with the message: taken
        // and one press posted, or not taken and nothing heard.
        EXPECT_EQ(grid.ReleaseTakenByControl(), c.pressed) << '"' << c.value << '"';
        ASSERT_EQ(owner.heard.size(), c.pressed ? 1u : 0u) << '"' << c.value << '"';
        if (c.pressed) {
            // The same message as a press on the cell's button, so the owner need not tell the two
            // apart.
            EXPECT_EQ(owner.heard[0].message, UINT(WM_USER + 27));
            EXPECT_EQ(owner.heard[0].row, 1u);
            EXPECT_EQ(owner.heard[0].param, 2);
        }
    }
}

// The column selects the message: 4 gives WM_USER + 25, 5 and 6 give WM_USER + 28, and column 3
// gives none, although the choice is still stored in the cell there.
TEST_F(CellControls, ChoicesFromAnOpenListAreReportedForColumnsFourToSixWithTheDropDown)
{
    struct Case {
        ROWCOL col;
        UINT message; // 0: nothing
    } cases[] = {{3, 0}, {4, WM_USER + 25}, {5, WM_USER + 28}, {6, WM_USER + 28}};
    for (const Case& c : cases) {
        grid.SetComboCell(2, c.col, Choices(), 0);
        owner.heard.clear();
        EXPECT_TRUE(grid.ChooseCellByOperator(2, c.col, "Construct"));
        EXPECT_EQ(grid.GetValueRowCol(2, c.col), "Construct");
        Pump();
        ASSERT_EQ(owner.heard.size(), c.message ? 1u : 0u) << c.col;
        if (!c.message)
            continue;
        EXPECT_EQ(owner.heard[0].message, c.message);
        EXPECT_FALSE(owner.heard[0].sent) << "posted";
        EXPECT_EQ(owner.heard[0].row, 2u);
        // The message carries the row and the registered combo control, not the column. One
        // control serves the cells of its kind, so the receiver asks ChoiceColumn for the column.
        EXPECT_EQ(LPARAM(owner.heard[0].param), LPARAM(grid.GetRegisteredControl(CGridControl::kComboCell)));
        EXPECT_EQ(CGridControl::ChoiceColumn(owner.heard[0].param), c.col);
    }
    // Any pointer may be passed in; one that is not a known drop-down yields 0, which is no data
    // column.
    EXPECT_EQ(CGridControl::ChoiceColumn(LPARAM(&owner)), 0u) << "not a drop-down";
    // Typing in the drop-down's own edit window, or a text not in its list, reports nothing.
    owner.heard.clear();
    // Typing succeeds but is no choice from the list, and "Delete" is not among the choices, so it
    // is refused.
    EXPECT_TRUE(grid.TypeInComboByOperator(2, 6));
    EXPECT_FALSE(grid.ChooseCellByOperator(2, 6, "Delete"));
    Pump();
    EXPECT_TRUE(owner.heard.empty());
}

// The choice is posted, so it can outlive the grid. The grid is destroyed at the end of the inner
// block with the message still waiting, and the pointer in it is then dangling. ChoiceColumn has
// to answer 0 for it, where a living grid would have given 4.
TEST_F(CellControls, AChoiceMessageOfAGridThatIsGoneNamesNoColumn)
{
    {
        CGridControl gone;
        ASSERT_TRUE(gone.Create(WS_CHILD, CRect(0, 0, 300, 200), &owner, 102));
        gone.m_pOwner = &owner;
        gone.SetRowCount(2);
        gone.SetColCount(4);
        gone.RegisterCellControls();
        gone.SetComboCell(1, 4, Choices(), 0);
        ASSERT_TRUE(gone.ChooseCellByOperator(1, 4, "Construct"));
    }
    // Must come after the block: pumping inside it would deliver the message while the grid still
    // exists.
    Pump();
    ASSERT_EQ(owner.heard.size(), 1u);
    EXPECT_EQ(CGridControl::ChoiceColumn(owner.heard[0].param), 0u);
}

// Whether a pixel of the area is of the colour, or passes the test.
template <class Test> bool HasPixel(const CImageDC& dc, const CRect& area, Test test)
{
    // Right and bottom are excluded, as usual for a CRect: CRect(1, 1, 8, 2) covers x 1 to 7 in
    // the single row y = 1. An empty area gives false.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (test(dc.GetPixel(x, y)))
                return true;
    return false;
}
// Exact comparison, so a smoothed edge pixel does not count; use it for flat colours or where one
// full pixel of the colour is enough.
bool HasColour(const CImageDC& dc, const CRect& area, COLORREF colour)
{
    return HasPixel(dc, area, [colour](COLORREF pixel) { return pixel == colour; });
}
// Text in the shadow grey (160) over the face, however the machine's font smooths its edges: grey pixels
// well darker than the face and the highlight, none of them black.
bool IsShadowGrey(COLORREF pixel)
{
    // Equal parts make it a grey, and the range leaves room for smoothing: a full stroke of 160
    // passes, the face at 240 and white at 255 are too light, and black is too dark.
    const int red = GetRValue(pixel);
    return red == GetGValue(pixel) && red == GetBValue(pixel) && red >= 160 && red <= 215;
}

TEST(CellControlLooks, AHotSpotButtonDrawsItsArrowOnlyFromTwelvePixelsHigh)
{
    CGXGridCore grid;
    GridHotSpot hotSpot(&grid);
    ASSERT_NE(dynamic_cast<GridHotSpotButton*>(hotSpot.GetButton()), nullptr);
    // 11 and 12 lie on either side of the limit, so a shift of it by one pixel fails the test.
    for (int height : {11, 12}) {
        CImageDC dc(30, 30);
        hotSpot.GetButton()->SetRect(CRect(0, 0, 16, height));
        hotSpot.GetButton()->Draw(dc, FALSE);
        // The glyph: a 6 x 2 bar at (3, 3) and the arrow's last line at (7, 10).
        EXPECT_EQ(dc.GetPixel(3, 3) == kBlack, height >= 12) << height;
        EXPECT_EQ(dc.GetPixel(7, 10) == kBlack, height >= 12) << height;
        // This point lies beside the glyph, so the face colour is expected at both heights: the
        // low button is still drawn, just without its arrow.
        EXPECT_EQ(dc.GetPixel(12, 5), RGB(240, 240, 240)) << "the face";
    }
}

TEST_F(CellControls, APushButtonShowsTheFocusWhenCurrentInTheActiveWindowAndADisabledOneAnEtchedCaptionOnly)
{
    // The same caption in both cells, so that any difference in the drawings comes from the
    // enabled state.
    grid.SetPushButtonCell(1, 1, "Browse", true);
    grid.SetPushButtonCell(1, 2, "Browse", false);
    CGXControl* control = grid.GetRegisteredControl(CGridControl::kPushButtonCell);
    ASSERT_NE(dynamic_cast<GridPushButton*>(control), nullptr);
    ASSERT_NE(dynamic_cast<GridChildPushButton*>(static_cast<GridPushButton*>(control)->GetButton()), nullptr);
    const CRect cell(0, 0, 90, 24);
    // Draws the one registered control into a fresh image, so nothing remains from an earlier
    // call. The focus is not a parameter: it follows from the grid's current cell and the active
    // window at the time of the call, which is why the tests below change those and draw again.
    auto draw = [&](ROWCOL col) {
        auto dc = std::make_unique<CImageDC>(90, 24);
        control->Draw(*dc, cell, 1, col, grid.GetStyleRowCol(1, col), &grid.StandardStyle());
        return dc;
    };
    // A red caption: the focus rectangle's black dots run along its top edge, which is the cell's
    // less one pixel; caption and ring stand at the top left, over the text's width only.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetTextColor(kRed));
    // One pixel high and seven wide: the ring is dotted, so the strip must be long enough to catch
    // at least one dot.
    const CRect ringTop(1, 1, 8, 2);
    const CRect farRight(70, 1, 88, 22);
    // Activated before the first drawing, so that the missing focus there is due to the current
    // cell and not to an inactive window.
    owner.SetActiveWindow();
    ASSERT_TRUE(grid.IsActiveFrame());
    EXPECT_FALSE(HasColour(*draw(1), CRect(1, 1, 88, 22), kBlack)) << "not current: no focus";
    grid.SetCurrentCell(1, 1);
    auto focused = draw(1);
    EXPECT_TRUE(HasColour(*focused, ringTop, kBlack)) << "the current cell's button has the focus";
    EXPECT_TRUE(HasColour(*focused, CRect(1, 1, 45, 18), kRed)) << "the caption at the top left";
    EXPECT_FALSE(HasColour(*focused, farRight, kRed)) << "no caption to the right";
    EXPECT_FALSE(HasColour(*focused, farRight, kBlack)) << "no ring to the right";

    // Another visible window takes the activation while the cell stays current, which separates
    // the two conditions for the focus.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "Other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    other.SetActiveWindow();
    EXPECT_FALSE(grid.IsActiveFrame());
    EXPECT_FALSE(HasColour(*draw(1), ringTop, kBlack)) << "no focus while another window is active";
    other.DestroyWindow();
    // The owner is active again for the disabled button; otherwise its missing focus would prove
    // nothing.
    owner.SetActiveWindow();

    grid.SetCurrentCell(1, 2);
    auto disabled = draw(2);
    EXPECT_FALSE(HasColour(*disabled, ringTop, kBlack)) << "never the focus";
    EXPECT_TRUE(HasPixel(*disabled, CRect(1, 1, 45, 22), IsShadowGrey)) << "the caption's shadow";
    EXPECT_FALSE(HasColour(*disabled, CRect(1, 1, 88, 22), kBlack)) << "no black caption";

    // A face colour given by the style.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetUserAttribute(GridPushButton::kFaceColorAttribute, "65280"));
    EXPECT_EQ(draw(1)->GetPixel(80, 12), RGB(0, 255, 0));
}

TEST_F(CellControls, TextFittingCellsAskForTheirShortenedWidthExceptWhenPrinting)
{
    // Far narrower than the text, so the control has to shorten it to fit.
    grid.SetColWidth(1, 80);
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(CGridControl::kForceFitCell));
    const CString text = "a long point name that never fits a narrow cell";
    grid.SetCellText(1, 1, text);
    CGXControl* control = grid.GetRegisteredControl(CGridControl::kForceFitCell);
    ASSERT_NE(dynamic_cast<GridForceFitStatic*>(control), nullptr);
    CImageDC dc(10, 10);
    const CGXStyle style = grid.GetStyleRowCol(1, 1);
    const CSize shown = control->CalcSize(dc, 1, 1, style, &grid.StandardStyle(), TRUE);
    EXPECT_LE(shown.cx, 80) << "the shortened text fits the cell";
    grid.SetPrinting(true);
    // The same cell, style and device context as before; only the printing flag differs, so the
    // greater width comes from the flag alone. It is reset at once to leave the grid in its screen
    // state.
    const CSize printed = control->CalcSize(dc, 1, 1, style, &grid.StandardStyle(), TRUE);
    grid.SetPrinting(false);
    EXPECT_GT(printed.cx, 200) << "printed texts are whole";
    // False means that the control does not take the click and leaves it to the grid.
    EXPECT_FALSE(control->LButtonDown(0, CPoint(), CGXControl::HitCell)) << "clicks are the grid's";
}

// One nested grid window serves the cells of this kind. It can stand over only one of them at a
// time, so the wrapper paints its contents into the others and shows the live window just for the
// current cell.
TEST_F(CellControls, ANestedGridIsDrawnInPlaceUntilItsCellIsCurrentAndScrollingDeactivatesIt)
{
    CGridControl* nested = grid.NestedGrid();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetRowCount(), 1u);
    EXPECT_EQ(nested->GetColCount(), 5u);
    EXPECT_EQ(nested->GetParent(), &grid);
    // A marker colour: red at the first cell's place means that the contents were painted, white
    // that they were not.
    nested->SetCellBackgroundColor(1, 1, kRed);
    grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetControl(CGridControl::kNestedGridCell));
    auto* wrapper = dynamic_cast<GridWndCtrlWrapper*>(grid.GetRegisteredControl(CGridControl::kNestedGridCell));
    ASSERT_NE(wrapper, nullptr);

    // Not current: the nested grid's cells are drawn into the cell (its header row and column, then
    // its first cell).
    const CRect cell(100, 40, 400, 100);
    CImageDC dc(500, 200);
    wrapper->Draw(dc, cell, 2, 2, grid.GetStyleRowCol(2, 2), &grid.StandardStyle());
    // The nested grid's first cell begins after its header column and header row. Five pixels
    // further in is inside the red cell, and five pixels back in x is in the row header.
    const int cornerX = cell.left + nested->GetColWidth(0), cornerY = cell.top + nested->GetRowHeight(0);
    EXPECT_EQ(dc.GetPixel(cornerX + 5, cornerY + 5), kRed);
    EXPECT_EQ(dc.GetPixel(cornerX - 5, cornerY + 5), kWhite);

    // A cell smaller than the nested grid: nothing is drawn outside it, and the state of the device
    // context is as before.
    {
        CImageDC shared(500, 200);
        shared.FillSolidRect(0, 0, 500, 200, kBlue);
        // Starts at the same left and top as `cell` but ends 20 pixels right of the header column
        // and 8 below the header row, so the nested grid is cut off and just a corner of the red
        // cell fits.
        const CRect small(cornerX - nested->GetColWidth(0), 40, cornerX + 20, cornerY + 8);
        shared.SetWindowOrg(3, 4);
        CRect logical = small;
        // With the window origin at (3, 4) a logical point is shown 3 left and 4 up, so the
        // rectangle is moved the other way to land on `small`: logical left 103 is device column
        // 100. A wrapper that ignored the origin would paint in the wrong place.
        logical.OffsetRect(3, 4);
        wrapper->Draw(shared, logical, 2, 2, grid.GetStyleRowCol(2, 2), &grid.StandardStyle());
        // SetWindowOrg returns the previous origin, so this one call checks that Draw restored it
        // and also resets it to zero, which lets the pixels below be read in device coordinates.
        EXPECT_EQ(shared.SetWindowOrg(0, 0), CPoint(3, 4));
        EXPECT_EQ(shared.GetPixel(small.left + nested->GetColWidth(0) + 5, small.top + nested->GetRowHeight(0) + 4), kRed);
        // To the right, below and diagonally beyond the cell; the blue fill must still be there,
        // so the drawing was clipped to the cell.
        for (const CPoint outside : {CPoint(small.right + 2, small.top + 5), CPoint(small.left + 5, small.bottom + 2),
                                     CPoint(small.right + 40, small.bottom + 20)})
            EXPECT_EQ(shared.GetPixel(outside.x, outside.y), kBlue) << outside.x << "," << outside.y;
    }

    // Current: the live window over the cell.
    grid.ClickCellByOperator(2, 2);
    ASSERT_TRUE(wrapper->IsActive());
    CImageDC live(500, 200);
    wrapper->Draw(live, cell, 2, 2, grid.GetStyleRowCol(2, 2), &grid.StandardStyle());
    EXPECT_EQ(live.GetPixel(cornerX + 5, cornerY + 5), kWhite) << "not drawn: the window shows itself";
    // Draw paints nothing in this case but places the live window exactly over the cell.
    EXPECT_EQ(wrapper->GetWndRect(), cell);
    EXPECT_TRUE(nested->IsWindowVisible());
    // Another cell of the kind is still drawn in place.
    CImageDC other(500, 200);
    // Row 3 is not current, so the contents are painted even though the wrapper is active for row
    // 2.
    wrapper->Draw(other, cell, 3, 2, grid.GetStyleRowCol(3, 2), &grid.StandardStyle());
    EXPECT_EQ(other.GetPixel(cornerX + 5, cornerY + 5), kRed);

    // Printing draws it in place too.
    grid.SetPrinting(true);
    CImageDC printed(500, 200);
    wrapper->Draw(printed, cell, 2, 2, grid.GetStyleRowCol(2, 2), &grid.StandardStyle());
    grid.SetPrinting(false);
    EXPECT_EQ(printed.GetPixel(cornerX + 5, cornerY + 5), kRed);

    // One wheel notch downwards. The loop is run before the check so that anything the scrolling
    // has queued is handled first.
    grid.WheelByOperator(-120);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(wrapper->IsActive()) << "scrolling the outer grid deactivates it";
}

TEST(CellControlLooks, IconCellsDrawTheProgramsIconCentredButNeverOutsideTheCell)
{
    auto icon = std::make_shared<CGXImage>();
    icon->width = icon->height = 32;
    // Opaque red as alpha, red, green, blue in one number; a COLORREF has its bytes in another
    // order, so the pixels are compared with kRed and not with this value.
    icon->pixels.assign(32 * 32, 0xFFFF0000u);
    std::vector<int> asked;
    // The source is shared by the whole class and this lambda refers to local variables, so it is
    // cleared at the end of the test.
    CGXIconControl::SetIconSource([&](int id) {
        asked.push_back(id);
        return icon;
    });
    CGXGridCore grid;
    CGXIconControl control(&grid);
    struct Case {
        // The large cell centres the 32-pixel icon: (100 - 32) / 2 = 34 and (40 - 32) / 2 = 4. In
        // the 20-pixel cell the same sum gives an offset of -6, which would start outside, so the
        // icon is held at the cell's own corner (10, 10).
        CRect cell;
        CPoint corner;
    } cases[] = {{CRect(10, 10, 30, 30), CPoint(10, 10)}, {CRect(0, 0, 100, 40), CPoint(34, 4)}};
    for (const Case& c : cases) {
        CImageDC dc(120, 60);
        control.Draw(dc, c.cell, 1, 1, CGXStyle().SetValue("#ICO(128)"), nullptr);
        EXPECT_EQ(dc.GetPixel(c.corner.x, c.corner.y), kRed);
        // The pixel just left of the corner must not be red, which fixes the icon's left edge
        // exactly.
        EXPECT_NE(dc.GetPixel(c.corner.x - 1, c.corner.y), kRed);
    }
    // The number in "#ICO(128)" is handed to the source, once for each of the two drawings.
    EXPECT_EQ(asked, (std::vector<int>{128, 128}));
    CImageDC other(120, 60);
    control.Draw(other, CRect(0, 0, 100, 40), 1, 1, CGXStyle().SetValue("#BMP(128)").SetInterior(RGB(0, 0, 255)), nullptr);
    // The middle of the cell, where a centred icon would cover the background.
    EXPECT_EQ(other.GetPixel(50, 20), RGB(0, 0, 255)) << "another value draws the background only";
    CGXIconControl::SetIconSource(nullptr);
}

TEST(CellControlLooks, ImageCellsDrawTheirPictureFittedWithTheMarginAndKeepTheirSize)
{
    CGXGridCore grid;
    grid.SetRowCount(1);
    grid.SetColCount(1);
    grid.RegisterControl(CGridImageCtrl::kKind, new CGridImageCtrl(&grid));
    auto picture = std::make_shared<CGXImage>();
    picture->width = 200;
    picture->height = 100;
    picture->pixels.assign(200 * 100, 0xFFFF0000u);
    // The picture travels as the style's user attribute 860.
    auto* attribute = new CGridImageCtrlUserAttribute;
    attribute->CopyImage(*picture);
    // Kept free on every side of the picture when it is fitted into the cell.
    attribute->SetMargin(3);
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle()
                                           .SetControl(CGridImageCtrl::kKind)
                                           .SetInterior(kWhite)
                                           .SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, attribute));
    // The margin leaves 106 - 2 * 3 = 100 pixels each way. The 200 x 100 picture is halved to 100
    // x 50 to keep its proportions and centred in height: 3 + (100 - 50) / 2 = 28.
    CImageDC dc(106, 106);
    grid.GetRegisteredControl(CGridImageCtrl::kKind)->Draw(dc, CRect(0, 0, 106, 106), 1, 1, grid.GetStyleRowCol(1, 1), nullptr);
    // Drawn at (3, 28), 100 x 50.
    EXPECT_EQ(dc.GetPixel(3, 28), kRed);
    // The last pixel inside: 3 + 100 - 1 = 102 and 28 + 50 - 1 = 77. The three white points that
    // follow lie one pixel beyond the left, top and bottom edges.
    EXPECT_EQ(dc.GetPixel(102, 77), kRed);
    EXPECT_EQ(dc.GetPixel(2, 50), kWhite);
    EXPECT_EQ(dc.GetPixel(50, 27), kWhite);
    EXPECT_EQ(dc.GetPixel(50, 78), kWhite);

    // Much lower than the picture, so any fitting to the contents would change the height and be
    // noticed.
    grid.SetRowHeight(1, 7);
    grid.ResizeRowHeightsToFit(CGXRange(1, 0, 1, 1));
    EXPECT_EQ(grid.GetRowHeight(1), 7) << "fitting leaves a row of image cells alone";
}

} // namespace
