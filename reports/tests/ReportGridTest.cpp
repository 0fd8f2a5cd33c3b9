// The generic report grid: reports laid out on a grid sheet, printed to PDF through the report's
// generation and exported as text.
#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "document/CTDoc.h"
#include "document/database/items/BranchReports.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "objects/Plane.h"
#include "olmarek/CDibSection.h"
#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "reports/GReportTable.h"
#include "reports/ReportItem.h"
#include "reports/ReportOptions.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "reports/VXReportDoc.h"
#include "reports/grid/DFancyGridReport.h"
#include "reports/grid/GenericReportGridHandler.h"
#include "reports/outputs/UserSummaryReportOptions.h"
#include "reports/outputs/pdf/PDFExporter.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/RepaintRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/output/ImageFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The picture an image cell's style carries as its user attribute 860, and its margin.
const CGXImage* Picture(const CGXStyle& style)
{
    // Null stands both for a style without the attribute and for an attribute without an image.
    // The pointer is borrowed from the image the attribute holds, so tests that look into the
    // picture keep the style in a local variable meanwhile.
    const CGridImageCtrlUserAttribute* attribute = CGridImageCtrlUserAttribute::Of(style);
    return attribute && attribute->GetImage() ? attribute->GetImage().get() : nullptr;
}
int Margin(const CGXStyle& style)
{
    // A style without the attribute also gives 0, so a margin says something only once Picture has
    // found an image in the same style.
    const CGridImageCtrlUserAttribute* attribute = CGridImageCtrlUserAttribute::Of(style);
    return attribute ? attribute->GetMargin() : 0;
}

// A job item whose report table the test writes.
class TableItem : public DatabaseItem
{
public:
    explicit TableItem(std::function<void(GReportTable&)> fill) : m_fill(std::move(fill)) {}
    bool GetReportTable(GReportTable& table) override
    {
        // The function runs each time a table is asked for. Tests fill the sheet several times, so
        // it has to give the same table on every call.
        m_fill(table);
        return true;
    }
    bool GetNotes(CStringArray& lines) override
    {
        // A single line of blanks still counts as notes here and returns true. Leaving such notes
        // out is therefore up to the code that fills the grid, which the notes test relies on.
        lines.Copy(notes);
        return notes.GetSize() > 0;
    }

    CStringArray notes;

private:
    // Kept as a copy, since the lambda handed to the constructor is usually a temporary of the
    // test.
    std::function<void(GReportTable&)> m_fill;
};

// A table of the given columns: a heading row and the data rows, each cell "title r c".
std::function<void(GReportTable&)> Table(const char* title, UINT columns, UINT dataRows)
{
    // Everything is captured by value because the lambda outlives this call. The title is captured
    // as a pointer, though, so the text itself must live on; a string literal does.
    return [=](GReportTable& table) {
        table.title = title;
        for (UINT c = 0; c < columns; ++c)
            table.AddTextCell(0, c, "head");
        table.SetHeaderRowCount(1);
        // Data rows count from 1 because row 0 is the heading. Table("t", 2, 1) thus gives the
        // headings "head", "head" and one data row "t 1 0", "t 1 1".
        for (UINT r = 1; r <= dataRows; ++r) {
            for (UINT c = 0; c < columns; ++c) {
                CString text;
                text.Format("%s %u %u", title, r, c);
                table.AddTextCell(r, c, text);
            }
        }
    };
}

class ReportSheet : public ::testing::Test
{
protected:
    void AddTable(std::function<void(GReportTable&)> fill)
    {
        // The fixture owns the item and the report's instruction gets its bare address, so an
        // entry has to stay in the list for as long as the report is used.
        items.push_back(std::make_unique<TableItem>(std::move(fill)));
        report.GetInstructions().Add(new ReportItem(items.back().get()));
    }
    void Fill()
    {
        // A handler has the report's tables from its construction on, as the ClearTables test
        // shows. Each fill therefore builds a new one, so that tables added since the last fill
        // are seen, while the grid stays the same object.
        handler = std::make_unique<GenericReportGridHandler>(report);
        handler->SetQuiet(true);
        handler->FillGrid(&grid);
    }
    // The covered block whose text is the given one.
    CGXRange Block(const char* text)
    {
        // The first block with the text wins, so a test gives its tables different titles.
        for (const CGXRange& block : grid.GetCoveredCells()) {
            if (grid.GetValueRowCol(block.top, block.left) == text)
                return block;
        }
        // This failure does not stop the test: the caller goes on with a default range, and checks
        // that follow it may fail as well.
        ADD_FAILURE() << "no block shows " << text;
        return CGXRange();
    }
    // The row whose cell in the column shows the text; 0 when none does.
    ROWCOL RowOf(const char* text, ROWCOL col)
    {
        // Rows are searched from 1, as row 0 is not part of the sheet's content, which leaves 0
        // free to mean "not found". With several matches the topmost row is returned.
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r) {
            if (grid.GetValueRowCol(r, col) == text)
                return r;
        }
        return 0;
    }

    // Members are destroyed in reverse order, so the handler goes before the items and the report
    // it was built from.
    VXReport report;
    std::vector<std::unique_ptr<TableItem>> items;
    std::unique_ptr<GenericReportGridHandler> handler;
    CGridControl grid;
};

TEST_F(ReportSheet, TablesShareTheFirstTablesLeftEdgeWhileTheyFit)
{
    Fill();
    EXPECT_EQ(grid.GetColCount(), 10u) << "a report without tables still gets 8 + 2 columns";

    AddTable(Table("three", 3, 1));
    AddTable(Table("four", 4, 1));
    AddTable(Table("ten", 10, 1));
    Fill();
    ASSERT_EQ(grid.GetColCount(), 12u);
    // The ten-column table sets the width: 10 inner columns, 2 to 11, plus a margin column on each
    // side. Three columns centred in them leave 3 free on the left and 4 on the right, hence 5 to
    // 7. The next table starts at 5 too and ends at 8. Ten columns from 5 would reach 14, past 11,
    // so that table starts at 2.
    const struct {
        const char* title;
        ROWCOL left;
        ROWCOL right;
    } expected[] = {{"three", 5, 7}, {"four", 5, 8}, {"ten", 2, 11}};
    for (const auto& table : expected) {
        const CGXRange title = Block(table.title);
        EXPECT_EQ(title.left, table.left) << table.title;
        EXPECT_EQ(title.right, table.right) << table.title;
        // Colours are COLORREF values with blue in the high byte, so 0xFF0000 is blue, here with
        // white text.
        const CGXStyle style = grid.GetStyleRowCol(title.top, title.left);
        EXPECT_EQ(style.interior.value_or(0), 0xFF0000u);
        EXPECT_EQ(style.textColor.value_or(0), 0xFFFFFFu);
        EXPECT_EQ(grid.GetValueRowCol(title.top + 1, title.left), "head") << "the heading row follows the title";
    }
    EXPECT_EQ(grid.GetColWidth(1), 10);
    EXPECT_EQ(grid.GetColWidth(12), 12);
}

// The tables are the handler's: once it has let them go, its items fill no rows.
TEST_F(ReportSheet, AHandlerThatLetItsTablesGoFillsTheSheetWithoutThem)
{
    AddTable(Table("three", 3, 1));
    // The handler is made by hand because Fill would build a new one, which would hold the tables
    // again.
    handler = std::make_unique<GenericReportGridHandler>(report);
    handler->SetQuiet(true);
    EXPECT_TRUE(handler->ClearTables());
    EXPECT_FALSE(handler->ClearTables()) << "nothing is held any more";
    handler->FillGrid(&grid);
    EXPECT_EQ(grid.GetColCount(), 10u);
    // A search for part of the text catches the title "three" as well as cells such as "three 1
    // 0".
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        for (ROWCOL c = 1; c <= grid.GetColCount(); ++c)
            EXPECT_EQ(grid.GetValueRowCol(r, c).Find("three"), -1) << r << ", " << c;
}

TEST_F(ReportSheet, LongTablesAreCutAfterTheRowLimitAndMarked)
{
    AddTable(Table("long", 2, 1500));
    // This table has only 3 data rows, far below the limit, but its filler sets the flag itself.
    // The marker must then follow the last row with nothing cut.
    AddTable([](GReportTable& table) {
        Table("short", 2, 3)(table);
        table.truncated = true;
    });
    Fill();
    // Both tables have two columns and so share a left edge, which lets this one column serve to
    // find the rows of either.
    const ROWCOL s = Block("long").left;
    EXPECT_NE(RowOf("long 1000 0", s), 0u);
    EXPECT_EQ(RowOf("long 1001 0", s), 0u) << "1 heading row and 1000 data rows are written";
    const ROWCOL marker = RowOf("long 1000 0", s) + 1;
    EXPECT_EQ(grid.GetValueRowCol(marker, s), "...TRUNCATED...");
    // As a COLORREF, 0x00FFFF is red and green at full strength: yellow.
    EXPECT_EQ(grid.GetStyleRowCol(marker, s).interior.value_or(0), 0x00FFFFu);

    const ROWCOL last = RowOf("short 3 0", s);
    ASSERT_NE(last, 0u) << "a table its filler cut keeps all its rows";
    EXPECT_EQ(grid.GetValueRowCol(last + 1, s), "...TRUNCATED...");
}

TEST_F(ReportSheet, CellsCarryTheirTolerancesColoursSpansAndBorders)
{
    AddTable([](GReportTable& table) {
        table.title = "cells";
        table.decimals = 2;
        // Columns 0 and 2 hold the same value and get the same tolerance of 1.0, which 3.0
        // exceeds. They differ only in the colours set on the second of them, so the test can
        // separate the automatic red from a cell's own colour.
        table.AddDoubleCell(0, 0, 3.0);
        table.AddTextCell(0, 1, "   ");
        table.AddDoubleCell(0, 2, 3.0);
        table.AddTextCell(1, 0, "wide", 3);
        table.SetColumnTolerance(0, 1.0);
        table.SetColumnTolerance(2, 1.0);
        GReportTableCell* cell;
        // FindCell hands out the table's own cell, so the colours set through the pointer end up
        // in the table.
        table.FindCell(0, 2, cell);
        cell->SetBackgroundColor(0x00FF00);
        cell->SetTextColor(0x0000FF);
        table.SetCellBorders(1, 0, 1);
        table.SetCellAlignment(1, 0, 0);
    });
    Fill();
    const ROWCOL s = Block("cells").left;
    // No heading rows are declared in this table, and its row 0 stands directly below the title
    // block.
    const ROWCOL row = Block("cells").top + 1;
    const CGXStyle red = grid.GetStyleRowCol(row, s);
    EXPECT_EQ(red.GetFormattedValue(), "3.00");
    // Light red: as a COLORREF, 0x6464FF has red 255 and green and blue 100 each.
    EXPECT_EQ(red.interior.value_or(0), 0x6464FFu);
    EXPECT_EQ(red.horizontalAlignment.value_or(-1), CGXStyle::AlignRight);
    EXPECT_EQ(red.GetUserAttribute(BasicReportGridHandler::kTooltipAttribute), "3.00");

    // Three blanks shrink to a single one, and the cell gets no alignment at all, unlike the
    // number beside it, which is set to the right.
    const CGXStyle blank = grid.GetStyleRowCol(row, s + 1);
    EXPECT_EQ(blank.GetFormattedValue(), " ");
    EXPECT_FALSE(blank.horizontalAlignment.has_value());

    EXPECT_FALSE(red.floatCell.value_or(true)) << "a cell of one column never floats";

    const CGXStyle own = grid.GetStyleRowCol(row, s + 2);
    EXPECT_EQ(own.interior.value_or(0), 0x00FF00u) << "the cell's own colour wins over the red";
    EXPECT_EQ(own.textColor.value_or(0), 0x0000FFu);

    // A span of 3 from the left edge covers s, s + 1 and s + 2. The style is read from the block's
    // first cell.
    CGXRange wide;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(row + 1, s, wide));
    EXPECT_EQ(wide, CGXRange(row + 1, s, row + 1, s + 2));
    const CGXStyle wideStyle = grid.GetStyleRowCol(row + 1, s);
    EXPECT_EQ(wideStyle.horizontalAlignment.value_or(-1), CGXStyle::AlignLeft);
    EXPECT_FALSE(wideStyle.floatCell.has_value()) << "a spanned cell covers its columns instead";
    ASSERT_TRUE(wideStyle.borders[CGXStyle::BorderTop].has_value());
    EXPECT_EQ(wideStyle.borders[CGXStyle::BorderTop]->width, 1);
}

TEST_F(ReportSheet, HeaderBlocksShowOneLineInTheMiddleAndAtMostThree)
{
    auto* one = new CStringArray;
    one->Add("only line");
    report.GetInstructions().Add(one);
    auto* five = new CStringArray;
    for (const char* line : {"l1", "l2", "l3", "l4", "l5"})
        five->Add(line);
    report.GetInstructions().Add(five);
    report.GetInstructions().Add(new CStringArray);
    report.SetName("Report name");
    Fill();
    // Header text stands in column 4. A single line goes into the middle one of the block's three
    // rows, so row 1 above it stays empty in that column.
    const ROWCOL middle = RowOf("only line", 4);
    ASSERT_EQ(middle, 2u) << "rows 1 to 3 are the first header";
    EXPECT_EQ(grid.GetValueRowCol(1, 4), "");
    const ROWCOL first = RowOf("l1", 4);
    EXPECT_EQ(grid.GetValueRowCol(first + 1, 4), "l2");
    EXPECT_EQ(grid.GetValueRowCol(first + 2, 4), "l3");
    // Lines beyond the third are dropped from the whole sheet, not moved to a further block.
    EXPECT_EQ(RowOf("l4", 4), 0u);
    EXPECT_NE(RowOf("Report name", 4), 0u) << "an empty block shows the report's name";
    EXPECT_EQ(grid.GetRowHeight(middle), 2 * CGXGridCore::kDefaultRowHeight);

    // The program's logo stands in the column before the right margin over the three rows.
    const ROWCOL logoColumn = grid.GetColCount() - 1;
    CGXRange covered;
    // Asking for row 3 must give the block that begins in row 1. The picture belongs to that first
    // cell, which is why the style is read from there.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(3, logoColumn, covered));
    EXPECT_EQ(covered, CGXRange(1, logoColumn, 3, logoColumn));
    const CGXStyle logo = grid.GetStyleRowCol(1, logoColumn);
    ASSERT_TRUE(Picture(logo));
    EXPECT_EQ(Picture(logo)->width, 200);
    EXPECT_EQ(Picture(logo)->height, 128);
    EXPECT_EQ(Margin(logo), 16);
}

TEST_F(ReportSheet, TheSheetFillsUnderTheGridLockAndRedrawsOnce)
{
    // Three tables of four rows make many single cell writes. Without the lock these could each
    // cause a repaint.
    for (int t = 0; t < 3; ++t)
        AddTable([](GReportTable& table) {
            for (UINT row = 0; row < 4; ++row)
                table.AddTextCell(row, 0, "cell");
        });
    CWnd parent;
    // The grid gets a real, visible window so that there are repaints to count.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Report", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1));
    {
        // The counter lives only in this block, so the second fill below is not counted.
        WindowRepaintCount host(grid);
        Fill();
        EXPECT_EQ(host.repaints, 2) << "the column count, set before the lock, and the redraw at the end";
        EXPECT_FALSE(grid.IsLockUpdate());
    }
    // With the lock already held by the caller, the fill has to restore the earlier state at its
    // end instead of simply unlocking.
    grid.LockUpdate(true);
    Fill();
    EXPECT_TRUE(grid.IsLockUpdate()) << "a caller's lock stays";
    grid.LockUpdate(false);
    // The parent is a local variable and is gone before the fixture's grid, so the child window is
    // taken down first.
    grid.DestroyWindow();
}

TEST_F(ReportSheet, AWideViewImageWidensTheSheetAndKeepsItsProportions)
{
    auto* view = new ReportView;
    // A view of this kind carries its picture with it, so the test needs no open view to capture
    // from.
    view->m_nKind = ReportView::PictureImage;
    view->GetImage().Create(1400, 700);
    report.GetInstructions().Add(view);
    Fill();
    EXPECT_EQ(grid.GetColCount(), 14u) << "trunc(700 / 64 + 0.5) = 11 columns, raised to 12, plus 2";
    CGXRange block;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(1, 2, block));
    EXPECT_EQ(block, CGXRange(1, 2, 1, 13));
    // 12 columns times 64 pixels make a width of 768, and 768 x 700 / 1400 = 384.
    EXPECT_EQ(grid.GetRowHeight(1), 384) << "12 columns of 64 pixels at the image's 2 : 1";
    const CGXStyle style = grid.GetStyleRowCol(1, 2);
    EXPECT_EQ(style.control.value_or(0), CGridControl::kImageCell);
    ASSERT_TRUE(Picture(style));
    // The cell keeps the picture at its full size; only the cell's own measures are scaled.
    EXPECT_EQ(Picture(style)->width, 1400);
}

// A sheet made while the program's report options are there.
class ReportSheetWithOptions : public ReportSheet
{
protected:
    // The pointer is not checked here, so this may be called only while the options exist, which
    // the app member below sees to.
    ReportOptions& Options() { return *ReportOptions::Get(); }

    // Declared before the app, so the folder is there when the app is built and stays until the
    // app has been destroyed.
    ScratchFolder home{true};
    CTApp app;
};

// A held picture without pixels (a picture item whose capture failed) gives no picture: its width
// and height 0 would give the image row the height n x width / (0 / 0).
TEST_F(ReportSheet, AHeldPictureWithoutPixelsAddsNoPicture)
{
    for (const int kind : {int(ReportView::CheckImage), int(ReportView::PictureImage)}) {
        SCOPED_TRACE(kind);
        // Drops the view of the previous round, so that the report holds just the one kind under
        // test.
        report.GetInstructions().DeleteAll();
        auto* view = new ReportView;
        view->m_nKind = kind;
        report.GetInstructions().Add(view);
        CDibSection image;
        EXPECT_FALSE(report.CaptureViewImage(*view, image));
        Fill();
        // The width is the one a report without tables gets, so the empty picture has not
        // influenced the layout either.
        EXPECT_EQ(grid.GetColCount(), 10u);
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            for (ROWCOL c = 1; c <= grid.GetColCount(); ++c)
                EXPECT_NE(grid.GetStyleRowCol(r, c).control.value_or(0), CGridControl::kImageCell) << r << ", " << c;
    }
}

TEST_F(ReportSheetWithOptions, NotesFollowTheirItemOnlyWhenTheOptionsAskForThem)
{
    AddTable(Table("noted", 2, 1));
    items.back()->notes.Add("check the edge");
    items.back()->notes.Add("again");
    AddTable(Table("blank notes", 2, 1));
    // The item reports this line as notes, so the filling code itself has to notice that there is
    // nothing in it to show.
    items.back()->notes.Add("   ");
    ASSERT_NE(ReportOptions::Get(), nullptr);

    // The same sheet is filled with the option off and then on, and nothing else changes in
    // between. The option alone must bring the notes in.
    Options().m_includeObjectNotes = 0;
    Fill();
    EXPECT_EQ(RowOf("check the edge", Block("noted").left), 0u);

    Options().m_includeObjectNotes = 1;
    Fill();
    const ROWCOL s = Block("noted").left;
    const ROWCOL line = RowOf("check the edge", s);
    ASSERT_NE(line, 0u);
    EXPECT_EQ(grid.GetValueRowCol(line + 1, s), "again");
    // The heading row stands directly above the first note. Only its beginning and end are
    // compared; the part between them is left open.
    const CString title = grid.GetValueRowCol(line - 1, s);
    EXPECT_EQ(title.Left(8), "Notes - ");
    EXPECT_EQ(title.Right(3), ":\r\n");
    EXPECT_EQ(grid.GetStyleRowCol(line - 1, s).interior.value_or(0), 0xFF0000u);
    CGXRange block;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(line, s, block));
    EXPECT_EQ(block, CGXRange(line, s, line, s + 3)) << "notes cover 4 columns from the tables' left edge";
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        EXPECT_NE(grid.GetValueRowCol(r, s), "   ") << "blank notes add nothing";
}

TEST_F(ReportSheetWithOptions, UserSummariesFallBackSideBySideOnTheDefaultOnes)
{
    CStringArray lines;
    lines.Add("default right");
    // Only the right side of the default summary is set, and below only the left side of the
    // report's own. Each side therefore has to look for its fallback separately.
    Options().m_userSummary->SetRightLines(lines);
    auto* summary = new UserSummaryReportOptions;
    // The array is used again for the left side. The default text set from it before must still
    // show in the filled sheet.
    lines.RemoveAll();
    lines.Add("left a");
    lines.Add("left b");
    summary->SetLeftLines(lines);
    report.GetInstructions().Add(summary);
    Fill();
    ASSERT_EQ(grid.GetColCount(), 10u);
    EXPECT_EQ(grid.GetValueRowCol(1, 2), "left a\r\nleft b") << "joined lines less the last line break";
    EXPECT_EQ(grid.GetValueRowCol(1, 6), "default right");
    CGXRange left;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(1, 2, left));
    // The eight inner columns, 2 to 9, are split in half: the left text covers 2 to 5 and the
    // right one starts at 6.
    EXPECT_EQ(left, CGXRange(1, 2, 1, 5));
    const CGXStyle style = grid.GetStyleRowCol(1, 6);
    EXPECT_EQ(style.control.value_or(0), CGXStyle::ControlEdit);
    // The fallback value is true, so a cell that leaves the setting out fails as well: it has to
    // be marked as writable explicitly.
    EXPECT_FALSE(style.readOnly.value_or(true));
    EXPECT_EQ(style.GetUserAttribute(BasicReportGridHandler::kTooltipAttribute), "Click to Edit this Section");
}

TEST_F(ReportSheetWithOptions, TheHeaderShowsTheLogoFileAndTheByline)
{
    CDibSection logo;
    logo.Create(3, 2);
    // One marked pixel in the last column of the last row, with three different channel values,
    // reveals a flipped picture as well as swapped colours.
    logo.SetPixel(2, 1, RGB(10, 20, 30));
    const std::string file = home / "logo.png";
    ASSERT_TRUE(logo.SavePng(file.c_str()));
    Options().m_logoFilename = file.c_str();
    Options().m_companyByline = "Brackwater Metrology";
    auto* block = new CStringArray;
    block->Add("title");
    report.GetInstructions().Add(block);
    Fill();

    CGXRange covered;
    // The block is looked up through its far corner, row 2 and column 3, and must reach back to
    // row 1 and column 1. The byline follows below it in row 3.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(2, 3, covered));
    EXPECT_EQ(covered, CGXRange(1, 1, 2, 3));
    const CGXStyle style = grid.GetStyleRowCol(1, 1);
    ASSERT_TRUE(Picture(style));
    EXPECT_EQ(Margin(style), 3);
    ASSERT_EQ(Picture(style)->width, 3);
    // Pixels lie row by row, so row 1, column 2 of a picture 3 wide is index 5. They hold red
    // above green above blue: 10, 20, 30 give 0x0A141E, the reverse of the COLORREF order. The
    // mask drops the top byte.
    EXPECT_EQ(Picture(style)->pixels[1 * 3 + 2] & 0xFFFFFFu, 0x0A141Eu) << "the pixel read back from the file";
    EXPECT_EQ(grid.GetValueRowCol(3, 1), "Brackwater Metrology");

    // The grid still shows the first logo at this point, so the refill must also remove the old
    // picture.
    Options().m_logoFilename = (home / "missing.png").c_str();
    Fill();
    EXPECT_FALSE(Picture(grid.GetStyleRowCol(1, 1))) << "a logo that cannot be read leaves the cells empty";

    // A JPEG logo, as the logo file's chooser offers it.
    CDibSection photo;
    photo.Create(16, 8);
    // JPEG loses detail, so the whole picture has one colour and the checks below allow a margin
    // around it.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            photo.SetPixel(x, y, RGB(0, 160, 0));
    const std::string jpeg = home / "logo.jpg";
    ASSERT_TRUE(SaveImageFile(photo, jpeg.c_str()));
    Options().m_logoFilename = jpeg.c_str();
    Fill();
    const CGXStyle shown = grid.GetStyleRowCol(1, 1);
    ASSERT_TRUE(Picture(shown));
    EXPECT_EQ(Picture(shown)->width, 16);
    // Row 3, column 5 is index 3 x 16 + 5 = 53. Bits 8 to 15 hold green, which may lie between 152
    // and 168, and bits 16 to 23 hold red, which must stay near 0.
    const uint32_t pixel = Picture(shown)->pixels[3 * 16 + 5];
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), 160, 8) << "green, as written";
    EXPECT_LT(int((pixel >> 16) & 0xFF), 12);
}

int PdfPages(const std::string& path)
{
    // Error output is thrown away, so a file that is missing or cannot be read has no "Pages:"
    // line and counts as 0 pages.
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    // "Pages:" is 6 characters long, and stoi skips the blanks that follow it.
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// The text of each page.
std::vector<std::string> PdfPageTexts(const std::string& path)
{
    // The -layout option keeps the cells of a row together on one line, and the lone dash sends
    // the text to standard output.
    const std::string text = CommandOutput("pdftotext -layout '" + path + "' - 2>/dev/null");
    std::vector<std::string> pages;
    size_t start = 0;
    // pdftotext ends each page with a form feed, so a page is added at every feed and whatever
    // follows the last one is ignored. Without output the result is empty.
    for (size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class ReportToPdf : public ReportSheet
{
protected:
    void SetUp() override
    {
        Collection& collection = job.AddCollection("Job");
        // The name contains characters that mean something in markup, so the test can see whether
        // the PDF prints them literally.
        Plane& top = job.AddObject<Plane>(collection, "Top <b>&</b>");
        report.SetOwnerList(&collection.GetReportTemplates());
        report.SetName("Grid report");
        auto* title = new CStringArray;
        title->Add("Inspection of the frame");
        report.GetInstructions().Add(title);
        auto* plane = new ReportItem(&top);
        plane->m_strCollection = "Job";
        plane->m_strItem = "Top <b>&</b>";
        report.GetInstructions().Add(plane);
        report.GetOutput().m_nKind = ReportOutput::PdfFile;
        report.GetOutput().m_strFile = path.c_str();
    }

    TestJob job;
    ScratchFolder folder;
    std::string path = folder / "report.pdf";
};

TEST_F(ReportToPdf, GeneratingWritesEveryRowOnceWithPageNumbersInTheFooter)
{
    AddTable(Table("pt", 3, 150));
    ASSERT_TRUE(report.Generate(1, 0));
    const int pages = PdfPages(path);
    ASSERT_GT(pages, 1) << "150 rows do not fit on one page";
    const std::vector<std::string> texts = PdfPageTexts(path);
    ASSERT_EQ(int(texts.size()), pages);
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        const std::string& text = texts[size_t(page - 1)];
        // Page number and total as the footer prints them, for example "2/4" on the second of four
        // pages.
        const std::string number = std::to_string(page) + "/" + std::to_string(pages);
        EXPECT_NE(text.find(number), std::string::npos) << "page " << page << "\n" << text;
        EXPECT_NE(text.find("WORKING FRAME:"), std::string::npos);
        EXPECT_NE(text.find("UNITS:"), std::string::npos);
        // The pages are joined because a row may land on any of them. A row lost at a page break
        // then counts 0, and a repeated one 2.
        all += text;
    }
    EXPECT_EQ(Occurrences(texts[0], "Inspection of the frame"), 1u);
    EXPECT_NE(all.find("Top <b>&</b>"), std::string::npos) << "the plane's table names it as it is";
    // The text belongs to the last of the three columns. As a blank follows the row number, "pt 1
    // 2" is not found within "pt 15 2", so one hit means one printed row.
    for (int r = 1; r <= 150; ++r)
        EXPECT_EQ(Occurrences(all, "pt " + std::to_string(r) + " 2"), 1u) << "row " << r;
}

TEST_F(ReportToPdf, AFileThatCannotBeWrittenFailsTheGeneration)
{
    // The folder "missing" is never created, so the file cannot be opened, and the failure has to
    // come back through Generate.
    report.GetOutput().m_strFile = (folder / "missing/report.pdf").c_str();
    EXPECT_FALSE(report.Generate(1, 0));
}

TEST_F(ReportToPdf, GridsAddedToOneDocumentFollowEachOther)
{
    AddTable(Table("pt", 3, 150));
    Fill();
    // The exporter is called directly here and not through Generate, so the header and footer are
    // put into the grid's properties by hand.
    handler->SetupHeaderFooter(&grid.GetProperties());
    PDFExporter single;
    // The first grid is exported alone to learn its page count, which the combined document is
    // measured against.
    ASSERT_TRUE(single.ExportGrid(path.c_str(), grid));
    const int pages = PdfPages(path);

    CGridControl small;
    small.SetRowCount(1);
    small.SetColCount(1);
    small.SetCellText(1, 1, "second grid");
    const std::string both = folder / "both.pdf";
    PDFExporter exporter;
    // The document has to be begun before grids are added, and the file is examined only after
    // EndDocument has succeeded.
    ASSERT_TRUE(exporter.BeginDocument(both.c_str()));
    exporter.AddGrid(grid);
    exporter.AddGrid(small);
    ASSERT_TRUE(exporter.EndDocument());
    // The small grid needs a single cell but still starts a page of its own, so exactly one page
    // is added.
    ASSERT_EQ(PdfPages(both), pages + 1);
    EXPECT_NE(PdfPageTexts(both).back().find("second grid"), std::string::npos);
}

TEST_F(ReportSheet, TheSheetExportsAsTabSeparatedText)
{
    AddTable(Table("t", 2, 1));
    Fill();
    ScratchFolder folder;
    const std::string path = folder / "sheet.txt";
    ASSERT_TRUE(grid.ExportText(path.c_str(), CGXRange(1, 1, grid.GetRowCount(), grid.GetColCount())));
    const std::string text = ScratchFolder::Read(path);
    // The tabs on the outside come from the empty columns left and right of the table, which are
    // exported as well.
    EXPECT_NE(text.find("\thead\thead\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\tt 1 0\tt 1 1\t"), std::string::npos) << text;
}

// Whether any cell of the grid holds the text.
bool GridHolds(CGridControl& grid, const CString& text)
{
    // Row 0 and column 0 are searched too, and a cell counts only if its whole value equals the
    // text.
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row)
        for (ROWCOL col = 0; col <= grid.GetColCount(); ++col)
            if (grid.GetValueRowCol(row, col) == text)
                return true;
    return false;
}

TEST(GridArchive, LayoutComesBackWithValuesStylesBlocksAndPrintBlocks)
{
    CGridControl grid;
    grid.SetRowCount(4);
    grid.SetColCount(3);
    // Braces in the text must come back unchanged.
    grid.SetCellText(1, 1, "Title {x}");
    grid.SetCellBold(1, 1);
    grid.SetCellBackgroundColor(2, 2, RGB(1, 2, 3));
    grid.SetCellDouble(3, 2, 2.5, 3);
    grid.SetBottomBorder(3, 1, 3, 2, RGB(0, 0, 255));
    grid.SetCoveredCellText(4, 1, 3, "spanned");
    auto image = std::make_shared<CGXImage>();
    image->width = 2;
    image->height = 1;
    image->pixels = {0xFF112233u, 0xFF445566u};
    grid.SetImageCell(2, 3, image, 4);
    grid.SetRowHeight(2, 57);
    grid.SetColWidth(3, 91);
    grid.ShowGridLines(false);
    grid.SetFrozenRows(1);
    grid.SetFrozenCols(2);
    grid.GetProperties().GetFooter().SetText(1, 2, "$P/$N");
    // The first and third values differ from the second and fourth, so the left margin read back
    // as 18 shows that the pairs were not swapped.
    grid.GetProperties().SetMargins(54, 18, 54, 18);

    CGridControlArchiver archive;
    CGridControl untouched;
    untouched.SetRowCount(2);
    EXPECT_FALSE(archive.Apply(untouched)) << "nothing captured yet";
    EXPECT_EQ(untouched.GetRowCount(), 2u);

    ASSERT_TRUE(archive.Capture(grid));
    // Through the stored form, as the job file keeps it.
    CGridControlArchiver read;
    Load(Store(archive), read);
    // The same archive is applied to two new grids in turn, so applying it must not use it up.
    for (CGridControl* copy : {new CGridControl, new CGridControl}) {
        std::unique_ptr<CGridControl> owned(copy);
        ASSERT_TRUE(read.Apply(*copy));
        EXPECT_EQ(copy->GetRowCount(), 4u);
        EXPECT_EQ(copy->GetColCount(), 3u);
        EXPECT_EQ(copy->GetValueRowCol(1, 1), CString("Title {x}"));
        EXPECT_TRUE(copy->GetStyleRowCol(1, 1).bold.value_or(false));
        EXPECT_EQ(copy->GetStyleRowCol(2, 2).interior, std::optional<COLORREF>(RGB(1, 2, 3)));
        EXPECT_EQ(copy->GetFormattedValue(3, 2), grid.GetFormattedValue(3, 2));
        EXPECT_EQ(copy->GetStyleRowCol(3, 2).borders[CGXStyle::BorderBottom],
                  grid.GetStyleRowCol(3, 2).borders[CGXStyle::BorderBottom]);
        CGXRange block;
        // The block is looked up through its middle cell, which proves that the span came back and
        // not just the text in its first cell.
        ASSERT_TRUE(copy->GetCoveredCellsRowCol(4, 2, block));
        EXPECT_EQ(block.right, 3u);
        const CGXStyle picture = copy->GetStyleRowCol(2, 3);
        ASSERT_TRUE(Picture(picture));
        // Stored as JPEG: each channel comes back within a few levels.
        ASSERT_EQ(Picture(picture)->pixels.size(), image->pixels.size());
        // The shifts pick blue, green and red. The top byte is not compared.
        for (size_t i = 0; i < image->pixels.size(); ++i)
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(int((Picture(picture)->pixels[i] >> shift) & 0xFF), int((image->pixels[i] >> shift) & 0xFF), 3);
        EXPECT_EQ(Margin(picture), 4);
        EXPECT_EQ(copy->GetRowHeight(2), 57);
        EXPECT_EQ(copy->GetColWidth(3), 91);
        EXPECT_EQ(copy->m_printHorzLines, grid.m_printHorzLines);
        EXPECT_EQ(copy->m_displayVertLines, grid.m_displayVertLines);
        EXPECT_EQ(copy->GetFrozenRows(), 1u);
        EXPECT_EQ(copy->GetFrozenCols(), 2u);
        EXPECT_EQ(copy->GetProperties().GetFooter().GetText(1, 2), CString("$P/$N"));
        int top, left, bottom, right;
        copy->GetProperties().GetMargins(top, left, bottom, right);
        EXPECT_EQ(left, 18);
    }

    // A stored form cut short does not read back.
    EXPECT_TRUE(EveryPrefixThrows<CGridControlArchiver>(Store(archive)));
}

// The stored form of an archiver whose compressed layout holds only the first half of a real one.
RecordBytes WithLayoutCutShort(const RecordBytes& stored)
{
    CMemFileSer compressed;
    // The outer record is a version byte followed by a compressed memory file, which in turn holds
    // a second memory file with the layout itself.
    LoadRecord(stored, [&](CArchive& ar) {
        BYTE version;
        ar >> version;
        compressed.Serialize(ar);
    });
    CMemFileSer inner;
    {
        CFileCompressor reader(&compressed);
        CArchive ar(&reader, CArchive::load, 4096);
        ar >> inner;
        ar.Close();
    }
    // Only the layout is halved. It is then compressed properly again, so both the outer record
    // and the compression stay intact and the damage comes to light only when the layout is read.
    inner.SetLength(inner.GetLength() / 2);
    CMemFileSer recompressed;
    {
        CFileCompressor writer(&recompressed);
        {
            CArchive ar(&writer, CArchive::store, 4096);
            inner.Seek(0, CFile::begin);
            ar << inner;
            // The order counts: closing the archive passes its buffered bytes to the compressor,
            // and closing the compressor afterwards completes the data that is stored below.
            ar.Close();
        }
        writer.Close();
    }
    return StoreRecord([&](CArchive& ar) {
        ar << BYTE(0);
        recompressed.Serialize(ar);
    });
}

TEST(GridArchive, ALayoutThatDoesNotReadBackLeavesTheGridAsItWas)
{
    CGridControl source;
    source.SetRowCount(6);
    source.SetColCount(4);
    for (ROWCOL row = 1; row <= 6; ++row)
        source.SetCellText(row, 2, "from the layout");
    CGridControlArchiver archive;
    ASSERT_TRUE(archive.Capture(source));
    CGridControlArchiver damaged;
    // Loading succeeds because the record around the damaged layout is whole. The error belongs to
    // Apply.
    Load(WithLayoutCutShort(Store(archive)), damaged);

    // Size, text and column width all differ from the source, so any part of the layout that got
    // through would show.
    CGridControl grid;
    grid.SetRowCount(2);
    grid.SetColCount(3);
    grid.SetCellText(1, 1, "kept");
    grid.SetColWidth(3, 77);
    // The layout breaks off halfway, after some of it could already be read. None of that may have
    // reached the grid by the time the exception leaves Apply.
    EXPECT_THROW(damaged.Apply(grid), CArchiveException);
    EXPECT_EQ(grid.GetRowCount(), 2u);
    EXPECT_EQ(grid.GetColCount(), 3u);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("kept"));
    EXPECT_EQ(grid.GetColWidth(3), 77);
}

// Report documents of a job: generated into, shown, saved and combined into one PDF.
class ReportDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        collection = doc.GetDatabase().GetActiveCollection();
        report.SetOwnerList(&collection->GetReportTemplates());
        report.SetName("Sheet: A");
        // The report holds this array among its instructions. The fixture keeps the pointer so
        // that tests can change the title between two generations.
        title = new CStringArray;
        title->Add("First title");
        report.GetInstructions().Add(title);
        report.GetOutput().m_nKind = ReportOutput::ReportDocument;
        report.GetOutput().m_strCollection = collection->GetName();
        report.GetOutput().m_strItem = "Stored";
    }

    VXReportDoc* Find(Collection& owner, const char* name)
    {
        // Gives null when the collection has no report of that name. The document stays the
        // collection's own.
        VXReportDocIndex index;
        return owner.GetReports().FindByName(name, index) ? owner.GetReports().GetAt(index) : nullptr;
    }
    static DFancyGridReport& Window(VXReportDoc& document)
    {
        // The cast is unchecked, so the document's window must be open; tests make sure of that
        // first.
        return *static_cast<DFancyGridReport*>(document.GetWindowTracker().GetDlg());
    }

    // The order matters: the main window is built on the app and the document, and the collection
    // pointer set later leads into that document's database.
    CTApp app;
    CTDoc doc;
    MainWindowOnDocument mainWindow{app, doc};
    Collection* collection = nullptr;
    VXReport report;
    CStringArray* title = nullptr;
    ScratchFolder folder;
};

TEST_F(ReportDocuments, SilentGenerationStoresTheSheetThatViewShowsAgain)
{
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Find(*collection, "Stored");
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->GetGridArchive().IsEmpty());
    EXPECT_FALSE(stored->IsWindowOpen()) << "a silent window closes itself";

    ASSERT_TRUE(stored->Show());
    EXPECT_FALSE(stored->Show()) << "one window a document";
    EXPECT_EQ(Window(*stored).GetMode(), DFancyGridReport::ShowStored);
    EXPECT_TRUE(GridHolds(Window(*stored).GetGrid(), "First title"));

    // A silent generation while the window is open changes nothing.
    title->SetAt(0, "Second title");
    // The call still reports success, but the archive keeps the first sheet, so the new title is
    // nowhere stored.
    EXPECT_TRUE(report.Generate(1, 0));
    CGridControl check;
    ASSERT_TRUE(stored->GetGridArchive().Apply(check));
    EXPECT_TRUE(GridHolds(check, "First title"));

    stored->ToggleShow();
    EXPECT_FALSE(stored->IsWindowOpen());

    // The job file keeps the sheet.
    VXReportDoc reloaded;
    Load(Store(*stored), reloaded);
    EXPECT_EQ(reloaded.GetName(), CString("Stored"));
    CGridControl shown;
    ASSERT_TRUE(reloaded.GetGridArchive().Apply(shown));
    EXPECT_TRUE(GridHolds(shown, "First title"));
}

TEST_F(ReportDocuments, AKeptReportIsStoredOnlyWhenSavedIntoItsCollection)
{
    // No collection of this name is set up here; it has to exist once the sheet has been saved.
    report.GetOutput().m_strCollection = "Filed";
    ASSERT_TRUE(report.Generate(0, 1));
    ASSERT_EQ(doc.GetTemporaryReports().GetSize(), 1u);
    VXReportDoc* kept = doc.GetTemporaryReports().GetAt(VXReportDocIndex(0));
    ASSERT_TRUE(kept->IsWindowOpen());
    DFancyGridReport& window = Window(*kept);
    EXPECT_TRUE(platform::UserActions::Control(window, IDC_GRID_REPORT_SAVE).GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(kept->GetGridArchive().IsEmpty());
    // The colon in "Sheet: A" is not allowed in Windows file names, so the suggested name has " -
    // " in its place.
    EXPECT_EQ(window.SuggestedPdfName(), CString("VX Report - Sheet - A.pdf"));

    platform::UserActions::Click(window, IDC_GRID_REPORT_SAVE);
    EXPECT_FALSE(kept->GetGridArchive().IsEmpty());
    EXPECT_EQ(doc.GetTemporaryReports().GetSize(), 0u);
    CollectionRef filed;
    ASSERT_TRUE(doc.GetDatabase().FindCollection("Filed", filed));
    // The same object moves from the temporary list into the collection, so the pointer and its
    // open window stay valid for the export below.
    EXPECT_EQ(Find(*doc.GetDatabase().GetCollection(filed), "Stored"), kept);

    // Its PDF export writes the sheet.
    platform::ScriptedUiHost host;
    const std::string path = folder / "exported.pdf";
    // The answer is set before the click, because the click itself asks for the file and returns
    // only when the export is over.
    host.AnswerFile(CString(path.c_str()));
    platform::UserActions::Click(window, IDC_GRID_REPORT_PDF);
    EXPECT_EQ(Occurrences(CommandOutput("pdftotext '" + path + "' - 2>/dev/null"), "First title"), 1u);
    platform::UserActions::Click(window, IDOK); // "Done"
    EXPECT_FALSE(kept->IsWindowOpen());
}

TEST_F(ReportDocuments, CombineAllToPdfAppendsEveryDocumentInListOrder)
{
    ASSERT_TRUE(report.Generate(1, 0));
    title->SetAt(0, "Second title");
    // A new item name makes a second document; under the old one the first would be generated into
    // again.
    report.GetOutput().m_strItem = "Later";
    ASSERT_TRUE(report.Generate(1, 0));

    BranchReports* folderItem = nullptr;
    BKWObArray<DatabaseBranchItem>& branches = collection->GetBranches();
    // The branch is found by its type, so its place in the list does not matter.
    for (unsigned long i = 0; i < branches.GetSize(); ++i)
        if (auto* reports = dynamic_cast<BranchReports*>(branches.GetAt(i)))
            folderItem = reports;
    ASSERT_NE(folderItem, nullptr);

    platform::ScriptedUiHost host;
    const std::string path = folder / "combined.pdf";
    host.AnswerFile(CString(path.c_str()));
    // For this branch, toggling asks for a file and writes all its reports into it.
    folderItem->ToggleShow();
    EXPECT_GE(PdfPages(path), 2);
    const std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
    const size_t first = text.find("First title");
    ASSERT_NE(first, std::string::npos) << text;
    // The search begins at the first title, so it succeeds only if the second document comes after
    // it.
    EXPECT_NE(text.find("Second title", first), std::string::npos) << text;

    // A folder that cannot be written to is reported.
    host.AnswerFile(CString((folder / "missing/combined.pdf").c_str()));
    host.AnswerMessageBox(IDOK, "Unable to write the report to PDF");
    folderItem->ToggleShow();
}

TEST_F(ReportDocuments, RenameAndDeleteFromTheTree)
{
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Find(*collection, "Stored");
    ASSERT_NE(stored, nullptr);
    platform::ScriptedUiHost host;
    host.AnswerModal<DAskUser>([](DAskUser& box) {
        platform::UserActions::Type(box, olmarek::IDC_ASK_VALUE, "Renamed");
        platform::UserActions::Click(box, IDOK);
    });
    stored->Rename();
    EXPECT_EQ(stored->GetName(), CString("Renamed"));

    // The window is opened so that the deletion below also has to deal with a document on display.
    ASSERT_TRUE(stored->Show());
    // Answering No must leave the document in the collection as it was.
    host.AnswerMessageBox(IDNO, "VXReport, '");
    stored->Delete();
    ASSERT_EQ(Find(*collection, "Renamed"), stored);
    // The question names the report with its collection in front. After Yes the pointer is not
    // used again; the test looks only at the size of the list.
    host.AnswerMessageBox(IDYES, CString("VXReport, '") + collection->GetName() + "::Renamed'?");
    stored->Delete();
    EXPECT_EQ(collection->GetReports().GetSize(), 0u) << "the open window closed with it";
}

} // namespace
