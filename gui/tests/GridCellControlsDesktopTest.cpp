// The program's cell controls of the grid windows on the desktop: long texts show their beginning and
// end, icon and image cells their pictures, a nested-grid cell its grid drawn in place and live when
// current, and the notifying cells report to the grid's owner.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "gui/GridView.h"
#include "gui/tests/QtDriving.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using qtdriving::Pump;

// An owner window that keeps the notifications it gets, in order of arrival, so that a test can
// compare the whole list.
struct HeardOwner : GridDialog {
    std::vector<UINT> heard;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both ends count, so WM_USER + 25 to WM_USER + 30 are recorded, answered with TRUE and
        // kept from GridDialog. Every other message takes the base class's way.
        if (message >= WM_USER + 25 && message <= WM_USER + 30) {
            heard.push_back(message);
            return TRUE;
        }
        return GridDialog::WindowProc(message, wParam, lParam);
    }
};

class DesktopCellControls : public ::testing::Test
{
protected:
    // The owner window is created first because the grid is made as its child. A failed ASSERT
    // here makes the test fail without running its body.
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP, CRect(0, 0, 700, 500), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 700, 500), &owner, 100));
        grid.m_pOwner = &owner;
        grid.SetRowCount(30);
        grid.SetColCount(5);
        // Registered before any test gives a cell one of these controls by its id.
        grid.RegisterCellControls();
        // Grid columns count from 1, and column 0 is the header. Five columns of 120 pixels take
        // 600 of the 700 that the views are wide.
        for (ROWCOL c = 1; c <= 5; ++c)
            grid.SetColWidth(c, 120);
    }
    // Dark pixels in a part of a cell of the grab.
    static bool Dark(const QImage& shot, const QRect& area)
    {
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    }

    // Declared before the grid, so it is destroyed after it, and the grid's pointer to its owner
    // holds for the grid's whole life.
    HeardOwner owner;
    CGridControl grid;
};

TEST_F(DesktopCellControls, ALongTextShowsItsEndAndPicturesAreDrawnInTheirCells)
{
    // Shortened, the text's last characters come within the cell; cut off, only its first ones would.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(CGridControl::kForceFitCell));
    // Ten narrow letters, 80 blanks and ten wide letters: 100 characters, far more than 120 pixels
    // can show. The blanks keep the beginning and the end well apart.
    grid.SetCellText(1, 1, CString("iiiiiiiiii") + CString(' ', 80) + "MMMMMMMMMM");
    grid.SetStyleRange(CGXRange(2, 1), CGXStyle().SetControl(CGridControl::kForceFitCell));
    grid.SetCellText(2, 1, "short");
    grid.SetRowHeight(3, 40);
    grid.SetIconCell(3, 2, 128);
    auto red = std::make_shared<CGXImage>();
    red->width = 30;
    red->height = 20;
    // One value for each pixel, 30 * 20 = 600, each an opaque red with the alpha in the top byte.
    red->pixels.assign(600, 0xFFFF0000u);
    grid.SetImageCell(3, 3, red, 3);

    gui::GridView view(grid, nullptr);
    view.resize(700, 400);
    view.show();
    Pump();
    const QImage shot = view.viewport()->grab().toImage();
    // The view's model leaves out the header row and column, so its index (0, 0) is the grid's
    // cell (1, 1). The other lookups are shifted by one in the same way.
    const QRect fitted = view.visualRect(view.model()->index(0, 0));
    EXPECT_TRUE(view.item(0, 0)->text().isEmpty()) << "drawn by the cell's control, not as the table's text";
    // The band covers pixels 40 to 99 of the 120 wide cell. Text that was merely cut off would
    // have its blanks there and leave the band white.
    EXPECT_TRUE(Dark(shot, QRect(fitted.left() + 40, fitted.top() + 2, 60, fitted.height() - 4)))
        << "the text's end shows after the ellipsis";
    const QRect plain = view.visualRect(view.model()->index(1, 0));
    EXPECT_TRUE(Dark(shot, QRect(plain.left() + 2, plain.top() + 2, 30, plain.height() - 4)));

    const QRect icon = view.visualRect(view.model()->index(2, 1));
    EXPECT_NE(shot.pixelColor(icon.center()), QColor(255, 255, 255)) << "the icon, centred";
    // A point near the left edge stays white, which shows that the icon doesn't fill the cell.
    EXPECT_EQ(shot.pixelColor(icon.left() + 3, icon.center().y()), QColor(255, 255, 255));
    const QRect image = view.visualRect(view.model()->index(2, 2));
    EXPECT_EQ(shot.pixelColor(image.center()), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(image.left() + 1, image.center().y()), QColor(255, 255, 255)) << "the margin";
}

// The rows of a grab's area that hold dark pixels: from the first to the last, 0 when none.
int InkedHeight(const QImage& shot, const QRect& area)
{
    // The first inked row fixes top and each later one moves bottom, so blank rows between lines
    // of text count too: ink in rows 12 and 40 gives 40 - 12 + 1 = 29.
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixelColor(x, y).lightness() < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                // One dark pixel settles a row, so the rest of it is skipped.
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// A text too long for its cell keeps to its one line unless its style wraps it; a block that covers
// columns of the header row shows its text across them.
TEST_F(DesktopCellControls, TextsWrapOnlyWhenTheirStyleSaysAndHeaderBlocksSpanTheirColumns)
{
    // The row is tall enough for several lines and the two columns are too narrow for the text, so
    // the wrap setting alone makes the difference between the cells.
    grid.SetRowHeight(1, 80);
    grid.SetColWidth(1, 60);
    grid.SetColWidth(2, 60);
    grid.SetCellText(1, 1, "Collection Object Name");
    grid.SetCellText(1, 2, "Collection Object Name");
    grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetWrapText(true));
    grid.SetCellText(1, 3, "x"); // nothing floats into the next cells
    grid.SetCoveredCellText(0, 3, 5, "Arguments");

    gui::GridView view(grid, nullptr);
    view.resize(700, 400);
    view.show();
    Pump();
    const QImage shot = view.viewport()->grab().toImage();
    const int line = view.fontMetrics().lineSpacing();
    // One pixel is taken off each side so that lines along the cell's border don't count as ink.
    const QRect plain = view.visualRect(view.model()->index(0, 0)).adjusted(1, 1, -1, -1);
    const QRect wrapped = view.visualRect(view.model()->index(0, 1)).adjusted(1, 1, -1, -1);
    // Without this check an empty cell, whose inked height is 0, would pass the next one.
    EXPECT_GT(InkedHeight(shot, plain), 0);
    EXPECT_LE(InkedHeight(shot, plain), line) << "one line";
    EXPECT_GT(InkedHeight(shot, wrapped), line) << "its lines";

    QHeaderView& header = *view.horizontalHeader();
    const QImage heading = header.grab().toImage();
    // The block covers grid columns 3 to 5, which are header sections 2 to 4. At 120 pixels each
    // they span 360, so their centre, 180, falls in section 3.
    const QRect middle(header.sectionViewportPosition(3) + 2, 2, header.sectionSize(3) - 4, header.height() - 4);
    EXPECT_GT(InkedHeight(heading, middle), 0) << "the block's text is centred across its three columns";
    const QRect first(header.sectionViewportPosition(2) + 2, 2, header.sectionSize(2) - 4, header.height() - 4);
    // The strip covers pixels 22 to 61 of section 2. A heading centred in that section alone would
    // have its middle at 60 and put ink here.
    EXPECT_EQ(InkedHeight(heading, QRect(first.left() + 20, first.top(), 40, first.height())), 0)
        << "not in its first column's middle alone";
}

TEST_F(DesktopCellControls, ANestedGridCellIsLiveWhenCurrentAndStepsBackWhenTheGridScrolls)
{
    grid.SetRowHeight(2, 60);
    grid.SetStyleRange(CGXRange(2, 2),
                       CGXStyle().SetControl(CGridControl::kNestedGridCell).SetDraw3dFrame(CGXStyle::FrameRaised));
    CGridControl* nested = grid.NestedGrid();
    ASSERT_NE(nested, nullptr);
    // The nested grid's own header column and row are cut to 10 pixels, so the point 15 pixels in
    // from the outer cell's corner, sampled below, falls in the nested cell (1, 1), which is blue.
    nested->SetColWidth(0, 10);
    nested->SetRowHeight(0, 10);
    nested->SetCellBackgroundColor(1, 1, RGB(0, 0, 255));

    gui::GridView view(grid, nullptr);
    view.resize(700, 300);
    view.show();
    Pump();
    const QRect cell = view.visualRect(view.model()->index(1, 1));
    EXPECT_EQ(view.viewport()->grab().toImage().pixelColor(cell.left() + 15, cell.top() + 15), QColor(0, 0, 255))
        << "drawn in place";
    // Until the cell is current, the nested grid is just painted and no widget lies over the cell.
    EXPECT_EQ(view.cellWidget(1, 1), nullptr);

    // The press makes the cell current, and the live grid is looked up after Sync().
    view.PressCell(view.model()->index(1, 1), Qt::LeftButton);
    view.Sync();
    auto* live = dynamic_cast<gui::GridView*>(view.cellWidget(1, 1));
    ASSERT_NE(live, nullptr) << "the live nested grid over the current cell";
    EXPECT_EQ(live->columnCount(), 5);
    EXPECT_EQ(live->frameShape(), QFrame::Panel) << "in its 3-D frame";
    EXPECT_EQ(live->frameShadow(), QFrame::Raised);

    view.verticalScrollBar()->setValue(3);
    Pump();
    view.Sync();
    EXPECT_EQ(view.cellWidget(1, 1), nullptr) << "scrolling the grid made it step back";
}

TEST_F(DesktopCellControls, ButtonsAndColonHotSpotsReportPressesToTheOwner)
{
    grid.SetPushButtonCell(1, 1, "Pick", true);
    grid.SetHotSpotCell(1, 2, false);
    grid.SetCellText(1, 2, "::");
    grid.SetHotSpotCell(2, 2, false);
    grid.SetCellText(2, 2, "P4");
    gui::GridView view(grid, nullptr);
    view.resize(700, 300);
    view.show();
    Pump();

    view.PressCell(view.model()->index(0, 0), Qt::LeftButton);
    Pump();
    // Comparing the whole vector also fails on a second or an unexpected message.
    EXPECT_EQ(owner.heard, std::vector<UINT>{WM_USER + 30}) << "the push button";

    // The press goes straight to the line edit inside the cell's widget, without a release, so the
    // report has to come from the press itself.
    auto press = [](QWidget& edit) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&edit, &down);
    };
    // Emptied before each press, so that a check sees just the messages of its own cell.
    owner.heard.clear();
    auto* colons = view.cellWidget(0, 1)->findChild<QLineEdit*>();
    ASSERT_NE(colons, nullptr);
    press(*colons);
    Pump();
    EXPECT_EQ(owner.heard, std::vector<UINT>{WM_USER + 27}) << "\"::\" is pressed, not edited";

    owner.heard.clear();
    auto* named = view.cellWidget(1, 1)->findChild<QLineEdit*>();
    ASSERT_NE(named, nullptr);
    press(*named);
    Pump();
    // The cell was set up like the "::" one, so its text alone decides whether a press reports or
    // edits.
    EXPECT_TRUE(owner.heard.empty()) << "a named cell is edited";
}

} // namespace
