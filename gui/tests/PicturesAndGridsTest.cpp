// Pictures and grids on the desktop: the add-instrument dialog draws the chosen model's picture, grid
// cells show their pictures and borders, long texts float over empty cells, and the operator's header drags reach the model grid only as
// far as the grid allows them.
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "gui/GridView.h"
#include "controls/grid/CGridControl.h"
#include "gui/tests/QtDriving.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/dialogs/DAddInstrumentFancy.h"
#include "testsupport/platform/ScratchFolder.h"
#include "platform/grid/CGXGridWnd.h"
#include "res/resource.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using qtdriving::Pump;
using qtdriving::WhenShown;

const char* const kPictureModels = "3\n42 (tracker.png, missing.png)\nVantage Tracker\n0 0 0 0\n0\n"
                                   "3\n6 (notapicture.png)\nOld Tracker\n0 0 0 0\n0\n"
                                   "END\n";

// The labels of the dialog that show a picture.
std::vector<QLabel*> PictureLabels(QWidget& dialog)
{
    std::vector<QLabel*> shown;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            shown.push_back(label);
    return shown;
}

void ClickItem(QTreeWidget& tree, const QString& text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree.scrollToItem(found.front());
    const QPoint at = tree.visualItemRect(found.front()).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(tree.viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(tree.viewport()->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &release);
    Pump();
}

TEST(DesktopPictures, TheAddInstrumentDialogDrawsTheChosenModelsPictureFittedIntoItsControl)
{
    ScratchFolder folder(true);
    QImage wide(400, 100, QImage::Format_ARGB32);
    wide.fill(QColor(200, 30, 30));
    ASSERT_TRUE(wide.save(QString::fromStdString(folder / "tracker.png")));
    ScratchFolder::Write(folder / "notapicture.png", "not a picture");
    InstrumentListWrapper models;
    models.LoadFromText(kPictureModels);
    DAddInstrumentFancy dialog(models, CString((folder.path() + "/").c_str()), CString((folder.path() + "/").c_str()));

    int pictures = -1, afterBadFile = -1;
    QSize drawn;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&](QWidget& shown) {
                  auto* tree = shown.findChild<QTreeWidget*>();
                  ASSERT_NE(tree, nullptr);
                  ClickItem(*tree, "Vantage Tracker");
                  const auto labels = PictureLabels(shown);
                  pictures = int(labels.size());
                  if (!labels.empty())
                      drawn = labels.front()->pixmap().size();
                  ClickItem(*tree, "Old Tracker");
                  afterBadFile = int(PictureLabels(shown).size());
                  static_cast<QDialog&>(shown).reject();
              });
    dialog.DoModal();

    // One picture (the second file is missing), scaled into the control with its proportions kept.
    EXPECT_EQ(pictures, 1);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 4.0, 0.1);
    // A file that is no picture leaves the controls empty.
    EXPECT_EQ(afterBadFile, 0);
}

// A grid of three rows whose first column names them.
struct ThreeRows : CGXGridWnd {
    ThreeRows()
    {
        SetRowCount(3);
        SetColCount(3);
        for (ROWCOL r = 1; r <= 3; ++r)
            SetValueRange(CGXRange(r, 1), CString(("R" + std::to_string(r)).c_str()));
    }
    std::string Order() const
    {
        return std::string(GetValueRowCol(1, 1).GetString()) + GetValueRowCol(2, 1).GetString() +
               GetValueRowCol(3, 1).GetString();
    }
};

TEST(DesktopGrid, PictureCellsShowTheirPictures)
{
    ThreeRows grid;
    grid.SetStyleRange(CGXRange(1, 2), CGXStyle().SetValue("#BMP(117)"));
    grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetValue("#BMP(1"));
    auto image = std::make_shared<CGXImage>();
    image->width = 40;
    image->height = 20;
    image->pixels.assign(800, 0xFF00FF00u);
    grid.SetColWidth(3, 44);
    grid.SetRowHeight(1, 60);
    auto* attribute = new CGridImageCtrlUserAttribute;
    attribute->CopyImage(*image);
    attribute->SetMargin(2);
    grid.SetStyleRange(CGXRange(1, 3), CGXStyle().SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, attribute));
    gui::GridView view(grid, nullptr);

    QTableWidgetItem* bitmap = view.item(0, 1);
    EXPECT_TRUE(bitmap->text().isEmpty());
    EXPECT_FALSE(bitmap->icon().isNull());
    EXPECT_EQ(view.item(1, 1)->text(), "#BMP(1"); // not a picture name: shown as it is
    const QPixmap picture = view.item(0, 2)->data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(picture.size(), QSize(40, 20)); // fits 40 x 56 within the margins
    EXPECT_EQ(picture.toImage().pixelColor(5, 5), QColor(0, 255, 0));
}

// The background colour of a grid's print properties shows beyond its cells; without one the
// desktop's own shows there.
TEST(DesktopGrid, TheGridsBackgroundColourShowsBeyondItsCells)
{
    for (const bool coloured : {true, false}) {
        SCOPED_TRACE(coloured);
        CGridControl grid;
        grid.SetRowCount(2);
        grid.SetColCount(2);
        grid.SetValueRange(CGXRange(1, 1), "text");
        if (coloured)
            grid.GetProperties().SetColor(CGXProperties::kBackgroundColor, RGB(10, 200, 30));
        gui::GridView view(grid, nullptr);
        view.resize(600, 400);
        const QImage shot = view.viewport()->grab().toImage();
        const QPoint beyond(shot.width() - 5, shot.height() - 5);
        ASSERT_FALSE(view.indexAt(beyond).isValid());
        EXPECT_EQ(shot.pixelColor(beyond) == QColor(10, 200, 30), coloured);
    }
}

TEST(DesktopGrid, CellsShowTheirFontsUnderlineAndStrikeOut)
{
    ThreeRows grid;
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetUnderline(true));
    grid.SetStyleRange(CGXRange(2, 1), CGXStyle().SetStrikeOut(true).SetItalic(true));
    gui::GridView view(grid, nullptr);
    EXPECT_TRUE(view.item(0, 0)->font().underline());
    EXPECT_FALSE(view.item(0, 0)->font().strikeOut());
    EXPECT_TRUE(view.item(1, 0)->font().strikeOut());
    EXPECT_TRUE(view.item(1, 0)->font().italic());
    EXPECT_FALSE(view.item(2, 0)->font().underline());
}

TEST(DesktopGrid, CellBordersAreDrawnOnTheirEdges)
{
    ThreeRows grid;
    grid.SetColWidth(2, 80);
    grid.SetStyleRange(CGXRange().SetCols(2, 2),
                       CGXStyle().SetBorders(CGXStyle::BorderLeft, CGXPen{0, 3, RGB(50, 50, 255)}));
    gui::GridView view(grid, nullptr);
    view.resize(400, 200);
    const QImage shot = view.viewport()->grab().toImage();
    const QRect bordered = view.visualRect(view.model()->index(1, 1));
    const QRect plain = view.visualRect(view.model()->index(1, 2));
    EXPECT_EQ(shot.pixelColor(bordered.left() + 1, bordered.center().y()), QColor(50, 50, 255));
    EXPECT_NE(shot.pixelColor(plain.left() + 1, plain.center().y()), QColor(50, 50, 255));
    EXPECT_NE(shot.pixelColor(bordered.center()), QColor(50, 50, 255)); // a line, not a filled cell
}

TEST(DesktopGrid, ALongTextShowsOverTheEmptyCellsBesideIt)
{
    CGXGridWnd grid;
    grid.SetRowCount(2);
    grid.SetColCount(4);
    for (ROWCOL c = 1; c <= 4; ++c)
        grid.SetColWidth(c, 60);
    grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    const CString wide('W', 60);
    grid.SetValueRange(CGXRange(1, 1), wide);
    // Right-aligned, it runs on to the left as far as the value in column 2.
    grid.SetStyleRange(CGXRange(2, 4), CGXStyle().SetValue(wide).SetHorizontalAlignment(CGXStyle::AlignRight));
    grid.SetValueRange(CGXRange(2, 2), CString("x"));
    gui::GridView view(grid, nullptr);
    view.resize(400, 200);

    EXPECT_EQ(view.columnSpan(0, 0), 4);
    EXPECT_EQ(view.columnSpan(1, 2), 2);
    EXPECT_EQ(view.columnSpan(1, 1), 1);
    // The table draws a span from its first cell, so the text moves there.
    EXPECT_EQ(view.item(1, 2)->text(), QString(wide.GetString()));
    EXPECT_EQ(view.item(1, 2)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    EXPECT_TRUE(view.item(1, 3)->text().isEmpty());

    // The text is drawn in the last column too.
    const QImage shot = view.viewport()->grab().toImage();
    const QRect last = view.visualRect(view.model()->index(0, 3));
    bool ink = false;
    for (int y = last.top(); y <= last.bottom(); ++y)
        for (int x = last.left(); x <= last.right(); ++x)
            ink = ink || shot.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(ink);

    // Without floats every text stays in its cell.
    grid.SetFloatCellsMode(CGXGridCore::FloatCellsOff);
    view.Sync();
    EXPECT_EQ(view.columnSpan(0, 0), 1);
    EXPECT_EQ(view.item(1, 3)->text(), QString(wide.GetString()));
}

TEST(DesktopGrid, FrozenColumnsStayInViewAndTheirClicksAreTheGrids)
{
    ThreeRows grid;
    ASSERT_TRUE(grid.Create(0, CRect(0, 0, 400, 200), nullptr, 0)); // a window, so that clicks reach it
    grid.SetColCount(8);
    for (ROWCOL c = 1; c <= 8; ++c)
        grid.SetColWidth(c, 100);
    grid.SetFrozenCols(2);
    gui::GridView view(grid, nullptr);
    view.resize(350, 200);
    view.show();
    QApplication::processEvents();

    QTableView* frozen = view.FrozenView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    EXPECT_EQ(frozen->width(), 200);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_LT(view.visualRect(view.model()->index(0, 0)).left(), 0);      // scrolled away below
    EXPECT_EQ(frozen->visualRect(frozen->model()->index(0, 0)).left(), 0); // still in view above

    const QPoint at = frozen->visualRect(frozen->model()->index(1, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(frozen->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frozen->viewport(), &press);
    EXPECT_TRUE(grid.IsCellSelected(2, 2));

    grid.SetFrozenCols(0);
    view.Sync();
    EXPECT_EQ(view.FrozenView(), nullptr);
}

TEST(DesktopGrid, AFrozenHeaderRowStaysInViewAndItsClicksAreTheGrids)
{
    ThreeRows grid;
    ASSERT_TRUE(grid.Create(0, CRect(0, 0, 300, 150), nullptr, 0));
    grid.SetRowCount(40);
    for (ROWCOL r = 1; r <= 40; ++r)
        grid.SetRowHeight(r, 20);
    grid.SetFrozenRows(1);
    gui::GridView view(grid, nullptr);
    view.resize(300, 150);
    view.show();
    QApplication::processEvents();

    QTableView* frozen = view.FrozenRowsView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_FALSE(frozen->isRowHidden(0));
    EXPECT_TRUE(frozen->isRowHidden(1));
    EXPECT_EQ(frozen->height(), 20);
    EXPECT_EQ(frozen->geometry().top(), view.frameWidth() + view.horizontalHeader()->height()) << "below the captions";
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_LT(view.visualRect(view.model()->index(0, 0)).top(), 0);       // scrolled away below
    EXPECT_EQ(frozen->visualRect(frozen->model()->index(0, 0)).top(), 0); // still in view above
    EXPECT_EQ(frozen->model()->index(0, 0).data().toString(), QString("R1"));

    const QPoint at = frozen->visualRect(frozen->model()->index(0, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(frozen->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frozen->viewport(), &press);
    EXPECT_TRUE(grid.IsCellSelected(1, 3));

    grid.SetFrozenRows(0);
    view.Sync();
    EXPECT_EQ(view.FrozenRowsView(), nullptr);
}

TEST(DesktopGrid, HeaderDragsReachTheModelAsFarAsTheGridAllows)
{
    ThreeRows grid;
    gui::GridView view(grid, nullptr);

    view.verticalHeader()->moveSection(2, 0); // rows stay put unless the grid lets them move
    EXPECT_EQ(grid.Order(), "R1R2R3");
    EXPECT_EQ(view.item(0, 0)->text(), "R1");

    grid.m_moveRows = true;
    grid.m_resizeRowHeights = false;
    view.Sync();
    view.verticalHeader()->moveSection(2, 0);
    EXPECT_EQ(grid.Order(), "R3R1R2");
    EXPECT_EQ(view.verticalHeader()->visualIndex(0), 0); // the table shows the model's order
    EXPECT_EQ(view.item(0, 0)->text(), "R3");

    view.horizontalHeader()->resizeSection(1, 150);
    EXPECT_EQ(grid.GetColWidth(2), 150);
    view.verticalHeader()->resizeSection(0, 70); // row heights cannot be dragged here
    EXPECT_EQ(grid.GetRowHeight(1), CGXGridCore::kDefaultRowHeight);
    EXPECT_EQ(view.rowHeight(0), CGXGridCore::kDefaultRowHeight);
}

} // namespace
