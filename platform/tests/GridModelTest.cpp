// The grid model: counts, values and composed styles, inserted and removed rows, covered blocks,
// clearing, sorting, moved rows, the operator's header drags and the selection.
#include "platform/grid/CGXGridCore.h"
#include "platform/grid/CGXGridWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// A 4 x 3 grid whose cell (r, c) holds "r.c".
struct Filled : CGXGridCore {
    // Counting from 0 fills the header row and column as well, so a test can tell whether an
    // operation on the rows disturbed them.
    Filled()
    {
        SetRowCount(4);
        SetColCount(3);
        for (ROWCOL r = 0; r <= 4; ++r)
            for (ROWCOL c = 0; c <= 3; ++c)
                SetValueRange(CGXRange(r, c), CString(std::to_string(r) + "." + std::to_string(c)));
    }
    // Joins the values of rows 1 to the current row count with one blank between them. An empty
    // cell shows as nothing between two blanks, so two empty rows after "1.1" give three blanks in
    // a row.
    std::string Column(ROWCOL col) const
    {
        std::string text;
        for (ROWCOL r = 1; r <= GetRowCount(); ++r)
            text += std::string(r > 1 ? " " : "") + GetValueRowCol(r, col).GetString();
        return text;
    }
};

TEST(GridModel, OperationsChangeTheCellsTheySay)
{
    struct Case {
        const char* name;
        std::function<void(Filled&)> act;
        ROWCOL rows;
        std::string column1;
    };
    // InsertRows puts the new rows in front of the given one, so 5 in a grid of four appends, and
    // the trailing blank in the text is the new empty cell. A range that runs past the last row is
    // cut to the grid: removing 4 to 99 takes just row 4.
    const Case cases[] = {
        {"insert in the middle", [](Filled& g) { g.InsertRows(2, 2); }, 6, "1.1   2.1 3.1 4.1"},
        {"append", [](Filled& g) { g.InsertRows(5, 1); }, 5, "1.1 2.1 3.1 4.1 "},
        {"remove", [](Filled& g) { g.RemoveRows(2, 3); }, 2, "1.1 4.1"},
        {"remove past the end", [](Filled& g) { g.RemoveRows(4, 99); }, 3, "1.1 2.1 3.1"},
        {"shrink", [](Filled& g) { g.SetRowCount(2); }, 2, "1.1 2.1"},
        {"clear a block", [](Filled& g) { g.ClearCells(CGXRange(2, 1, 3, 1)); }, 4, "1.1   4.1"},
        {"values beyond the grid are dropped", [](Filled& g) { g.SetValueRange(CGXRange(1, 1, 9, 9), "x"); }, 4,
         "x x x x"},
        {"numbers", [](Filled& g) { g.SetValueRange(CGXRange(1, 1), 0.1); g.SetValueRange(CGXRange(2, 1), 70000L); },
         4, "0.1 70000 3.1 4.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Filled grid;
        c.act(grid);
        EXPECT_EQ(grid.GetRowCount(), c.rows);
        EXPECT_EQ(grid.Column(1), c.column1);
        EXPECT_EQ(grid.GetValueRowCol(0, 1), "0.1"); // the header row stays
    }
}

TEST(GridModel, StylesComposeFromColumnRowAndCell)
{
    Filled grid;
    grid.SetStyleRange(CGXRange().SetCols(2, 2), CGXStyle().SetInterior(RGB(1, 1, 1)).SetBold(true));
    grid.SetStyleRange(CGXRange().SetRows(3, 3), CGXStyle().SetInterior(RGB(2, 2, 2)));
    grid.SetStyleRange(CGXRange(3, 2), CGXStyle().SetInterior(RGB(3, 3, 3)).SetValue("own"));

    // The attributes are optionals and must hold a value before they are dereferenced; a cell with
    // no style at any level has an empty one, as the last check of this group shows.
    EXPECT_EQ(*grid.GetStyleRowCol(1, 2).interior, RGB(1, 1, 1));
    EXPECT_EQ(*grid.GetStyleRowCol(3, 1).interior, RGB(2, 2, 2));
    // Column, row and cell each set an interior for this cell, and the cell's own wins. Styles are
    // merged attribute by attribute and not replaced as a whole.
    const CGXStyle cell = grid.GetStyleRowCol(3, 2);
    EXPECT_EQ(*cell.interior, RGB(3, 3, 3));
    EXPECT_TRUE(*cell.bold); // from the column, not replaced by the row or the cell
    EXPECT_EQ(*cell.value, "own");
    EXPECT_FALSE(grid.GetStyleRowCol(1, 1).interior.has_value());

    // Row styles travel with their rows.
    grid.InsertRows(1, 1);
    // One row inserted at the top moves the styled row from 3 to 4.
    EXPECT_EQ(*grid.GetStyleRowCol(4, 1).interior, RGB(2, 2, 2));

    grid.SetStyleRange(CGXRange(1, 1),
                       CGXStyle().SetValue("3.14159").SetValueType(CGXStyle::ValueNumber).SetFormat(
                           CGXStyle::FormatFixed).SetPlaces(2));
    // The format affects the displayed text alone; the stored value keeps all its digits.
    EXPECT_EQ(grid.GetFormattedValue(1, 1), "3.14");
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "3.14159");
}

TEST(GridModel, CoveredBlocksReplaceOverlapsAndMoveWithRows)
{
    Filled grid;
    grid.SetCoveredCellsRowCol(1, 1, 1, 3);
    CGXRange block;
    // Any cell of a covered block finds it, not just the top left one. The coordinates run top,
    // left, bottom, right.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(1, 3, block));
    EXPECT_EQ(block, CGXRange(1, 1, 1, 3));
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(2, 1, block));

    grid.SetCoveredCellsRowCol(1, 2, 2, 2); // overlaps the first: it goes
    // The two blocks shared just cell (1, 2), but the older one is dropped whole, so (1, 1) is
    // free again.
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(1, 1, block));
    grid.InsertRows(1, 2);
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(4, 2, block));
    // Two rows inserted above move the block from rows 1-2 to rows 3-4.
    EXPECT_EQ(block, CGXRange(3, 2, 4, 2));
    grid.RemoveRows(4, 4);
    // Without row 4 the block would be the single cell (3, 2), which no longer counts as covered.
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(3, 2, block));

    // Blocks beyond a smaller grid go with their rows or columns, and do not come back with new ones.
    grid.SetCoveredCellsRowCol(1, 1, 1, 2);
    grid.SetCoveredCellsRowCol(2, 1, 3, 1);
    // Shrinking to one column cuts through the block in columns 1-2 and drops it; the one in rows
    // 2-3 lies within column 1 and survives. Growing again must not revive the first.
    grid.SetColCount(1);
    grid.SetColCount(3);
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(1, 2, block));
    EXPECT_TRUE(grid.GetCoveredCellsRowCol(2, 1, block));
    grid.SetRowCount(0);
    grid.SetRowCount(3);
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(2, 1, block));
}

TEST(GridModel, SortMovesWholeRowsStablyByTheKeys)
{
    CGXGridCore grid;
    grid.SetRowCount(5);
    grid.SetColCount(2);
    // The rows pair up as b 10, A 9, c -1, a 9, B 100. Two equal numbers and letters that differ
    // just in case let both sorts show whether they are stable.
    const char* names[] = {"b", "A", "c", "a", "B"};
    const char* numbers[] = {"10", "9", "-1", "9", "100"};
    for (ROWCOL r = 1; r <= 5; ++r) {
        grid.SetValueRange(CGXRange(r, 1), names[r - 1]);
        grid.SetValueRange(CGXRange(r, 2), numbers[r - 1]);
    }
    grid.SetStyleRange(CGXRange().SetRows(1, 1), CGXStyle().SetBold(true));
    auto column = [&grid](ROWCOL col) {
        std::string text;
        for (ROWCOL r = 1; r <= 5; ++r)
            text += std::string(grid.GetValueRowCol(r, col).GetString()) + " ";
        return text;
    };

    // The fields are the column, the kind of comparison and the direction.
    CGXSortInfo numeric{2, CGXSortInfo::Numeric, CGXSortInfo::Ascending};
    grid.SortRows(CGXRange().SetRows(1, 5), {numeric});
    EXPECT_EQ(column(2), "-1 9 9 10 100 "); // numerically, not as text
    EXPECT_EQ(column(1), "c A a b B ");     // equal keys keep their order
    // The bold style was set on the row of "b" and 10, which the sort took from row 1 to row 4.
    EXPECT_TRUE(*grid.GetStyleRowCol(4, 1).bold);

    CGXSortInfo text{1, CGXSortInfo::Alphanumeric, CGXSortInfo::Descending};
    grid.SortRows(CGXRange().SetRows(2, 5), {text}); // the first row stays
    // Rows 2 to 5 came in as A, a, b, B. Case is ignored, so descending order puts the two b's
    // first, and within each pair the earlier order stays: b before B, A before a.
    EXPECT_EQ(column(1), "c b B A a ");
    ROWCOL col;
    int order;
    // Reports the key of the latest sort, not of the numeric one before it.
    ASSERT_TRUE(grid.GetLastSort(col, order));
    EXPECT_EQ(col, 1u);
    EXPECT_EQ(order, CGXSortInfo::Descending);
}

TEST(GridModel, SelectionAndRowHeights)
{
    Filled grid;
    grid.SelectRange(CGXRange(1, 1, 2, 3));
    // A second selection adds to the first instead of replacing it.
    grid.SelectRange(CGXRange(4, 2));
    EXPECT_TRUE(grid.IsCellSelected(2, 3));
    EXPECT_TRUE(grid.IsCellSelected(4, 2));
    EXPECT_FALSE(grid.IsCellSelected(3, 1));
    // Deselecting one cell removes the whole selected range that contains it, here rows 1-2, so
    // (1, 1) goes too. The separate selection at (4, 2) is untouched.
    grid.SelectRange(CGXRange(2, 2), false);
    EXPECT_FALSE(grid.IsCellSelected(1, 1));
    EXPECT_TRUE(grid.IsCellSelected(4, 2));

    grid.SetStyleRange(CGXRange(2, 3), CGXStyle().SetFontSize(24));
    // The range names column 0 only, yet the large font in column 3 counts: fitting looks at the
    // whole row. A row whose text needs less, like row 1, keeps the default height.
    grid.ResizeRowHeightsToFit(CGXRange(1, 0, 4, 0));
    EXPECT_GT(grid.GetRowHeight(2), grid.GetRowHeight(1));
    EXPECT_EQ(grid.GetRowHeight(1), CGXGridCore::kDefaultRowHeight);

    // A long wrapped text takes more lines in one column than in a block of three.
    const CString text("a long text that wraps into several lines");
    grid.SetStyleRange(CGXRange(3, 1), CGXStyle().SetValue(text).SetWrapText(true));
    grid.SetStyleRange(CGXRange(4, 1), CGXStyle().SetValue(text).SetWrapText(true));
    // Has to come before the fitting: row 4 then wraps its text in the width of three columns and
    // needs fewer lines than row 3 with the same text in one.
    grid.SetCoveredCellsRowCol(4, 1, 4, 3);
    grid.ResizeRowHeightsToFit(CGXRange(3, 0, 4, 0));
    EXPECT_GT(grid.GetRowHeight(3), grid.GetRowHeight(4));
    EXPECT_GT(grid.GetRowHeight(4), CGXGridCore::kDefaultRowHeight);
}

// A rolled back transaction gives back the sizes changed within it, also those of a committed inner
// one; what changed outside a transaction, or with undo off, stays.
TEST(GridModel, TheDefaultRowHeightFollowsTheStandardFontOnceItsMetricsAreUpdated)
{
    CGXGridCore grid;
    grid.SetRowCount(3);
    // A height set by hand has to outlive the change of the default.
    grid.SetRowHeight(2, 50); // sized by hand
    // The style itself changes at once, but the row heights wait for UpdateFontMetrics, as the
    // checks on either side of that call show.
    grid.ChangeStandardStyle(CGXStyle().SetFontSize(24).SetBold(true));
    EXPECT_EQ(grid.StandardStyle().fontSize, 24);
    EXPECT_EQ(grid.StandardStyle().bold, true);
    EXPECT_EQ(grid.GetRowHeight(1), CGXGridCore::kDefaultRowHeight) << "until the metrics are updated";
    grid.UpdateFontMetrics();
    // A cell of the standard font, one line: what fitting asks for it.
    const int line = grid.CellHeightToFit(1, 1);
    EXPECT_GT(line, CGXGridCore::kDefaultRowHeight);
    EXPECT_EQ(grid.GetDefaultRowHeight(), line);
    EXPECT_EQ(grid.GetRowHeight(1), line);
    EXPECT_EQ(grid.GetRowHeight(2), 50);
    grid.SetRowCount(5);
    // Rows added later take the new default as well.
    EXPECT_EQ(grid.GetRowHeight(5), line);
}

TEST(GridModel, ARolledBackTransactionGivesBackItsRowHeightsAndColumnWidths)
{
    Filled grid;
    grid.SetRowHeight(1, 30); // before any transaction
    grid.BeginTrans("Outer");
    grid.SetRowHeight(1, 40);
    // The row is changed twice within the transaction: the rollback has to return to 30, the
    // height before it began, and not to the 40 in between.
    grid.SetRowHeight(1, 50);
    grid.SetColWidth(2, 90);
    grid.BeginTrans("Inner");
    EXPECT_EQ(grid.GetTransactionName(), CString("Inner"));
    grid.SetRowHeight(3, 70);
    // Committing the inner transaction hands its changes to the outer one instead of making them
    // final, so the rollback below still undoes the height of row 3.
    EXPECT_TRUE(grid.CommitTrans());
    EXPECT_EQ(grid.GetTransactionName(), CString("Outer"));
    // While undo is off a change is made but not recorded, so the rollback knows nothing of it and
    // leaves 11 in place.
    grid.EnableUndo(false);
    grid.SetRowHeight(4, 11);
    grid.EnableUndo(true);
    EXPECT_TRUE(grid.Rollback());
    EXPECT_EQ(grid.GetRowHeight(1), 30);
    EXPECT_EQ(grid.GetColWidth(2), CGXGridCore::kDefaultColWidth);
    EXPECT_EQ(grid.GetRowHeight(3), CGXGridCore::kDefaultRowHeight) << "the committed inner change goes too";
    EXPECT_EQ(grid.GetRowHeight(4), 11) << "kept while undo was off";
    // The rollback ended the last open transaction: there is no name any more, and a further
    // rollback or commit has nothing to act on and returns false.
    EXPECT_EQ(grid.GetTransactionName(), CString());
    EXPECT_FALSE(grid.Rollback());
    EXPECT_FALSE(grid.CommitTrans());
}

TEST(GridModel, MovedRowsTakeTheirStylesHeightsAndBlocksAlong)
{
    struct Case {
        // dest is the row where the block's first row stands afterwards, not a gap to insert at.
        // Moving 2-3 to 3 gives "1.1 4.1 2.1 3.1"; moving 2-3 to 4 would need a row 5 and is
        // refused. Staying in place counts as success, while a refused move changes nothing.
        ROWCOL first, last, dest;
        bool moved;
        const char* order; // column 1 afterwards
    };
    const Case cases[] = {
        {4, 4, 1, true, "4.1 1.1 2.1 3.1"},  // the last row to the top
        {1, 1, 4, true, "2.1 3.1 4.1 1.1"},  // the first row to the bottom
        {2, 3, 3, true, "1.1 4.1 2.1 3.1"},  // a block down by one
        {3, 4, 1, true, "3.1 4.1 1.1 2.1"},  // a block to the top
        {2, 2, 2, true, "1.1 2.1 3.1 4.1"},  // onto itself
        {0, 1, 2, false, "1.1 2.1 3.1 4.1"}, // the header row stays
        {2, 5, 1, false, "1.1 2.1 3.1 4.1"}, // beyond the grid
        {3, 4, 2, true, "1.1 3.1 4.1 2.1"},
        {3, 4, 3, true, "1.1 2.1 3.1 4.1"},
        {2, 3, 4, false, "1.1 2.1 3.1 4.1"}, // the block would end below the grid
        {3, 2, 1, false, "1.1 2.1 3.1 4.1"},
    };
    for (const Case& c : cases) {
        Filled grid;
        EXPECT_EQ(grid.MoveRows(c.first, c.last, c.dest), c.moved) << c.first << ".." << c.last << " to " << c.dest;
        EXPECT_EQ(grid.Column(1), c.order) << c.first << ".." << c.last << " to " << c.dest;
        EXPECT_EQ(grid.GetValueRowCol(0, 1), CString("0.1"));
    }

    Filled grid;
    grid.SetStyleRange(CGXRange().SetRows(4, 4), CGXStyle().SetBold(true));
    grid.SetRowHeight(4, 40);
    grid.SetCoveredCellsRowCol(4, 1, 4, 2);  // moves along
    grid.SetCoveredCellsRowCol(2, 3, 3, 3);  // moves down whole
    grid.SetCoveredCellsRowCol(1, 3, 1, 3);
    grid.SelectRange(CGXRange(4, 1));
    // Row 4 goes to 2, and the old rows 2 and 3 slide down to 3 and 4. The block over those two
    // rows therefore moves from 2-3 to 3-4 and stays whole, and the selected cell goes along with
    // its row.
    ASSERT_TRUE(grid.MoveRows(4, 4, 2));
    EXPECT_EQ(grid.Column(1), "1.1 4.1 2.1 3.1");
    EXPECT_TRUE(grid.GetStyleRowCol(2, 3).bold.value_or(false));
    // Row 4 now holds the old row 3, which was not bold; the style must not stay behind at the old
    // position.
    EXPECT_FALSE(grid.GetStyleRowCol(4, 3).bold.value_or(false));
    EXPECT_EQ(grid.GetRowHeight(2), 40);
    CGXRange block;
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(2, 2, block));
    EXPECT_EQ(block, CGXRange(2, 1, 2, 2));
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(3, 3, block));
    EXPECT_EQ(block, CGXRange(3, 3, 4, 3));
    EXPECT_TRUE(grid.IsCellSelected(2, 1));
    EXPECT_FALSE(grid.IsCellSelected(4, 1));

    // A block the move tears apart is dropped.
    ASSERT_TRUE(grid.MoveRows(3, 3, 1));
    // The block covered rows 3 and 4. Row 3 went to the top while row 4 stayed, so its two halves
    // are no longer neighbours and cannot form one block.
    EXPECT_FALSE(grid.GetCoveredCellsRowCol(4, 3, block));
}

TEST(GridModel, TheOperatorDragsOnlyWhatTheGridAllows)
{
    CGXGridWnd grid;
    grid.SetRowCount(3);
    grid.SetColCount(2);
    for (ROWCOL r = 1; r <= 3; ++r)
        grid.SetValueRange(CGXRange(r, 1), CString(std::to_string(r)));
    // Moving rows is off until m_moveRows is set, whereas column widths and row heights may be
    // dragged from the start, as the calls further down show.
    EXPECT_FALSE(grid.DragRowsByOperator(3, 3, 1)); // rows stay unless the grid lets them move
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("1"));
    grid.m_moveRows = true;
    EXPECT_TRUE(grid.DragRowsByOperator(3, 3, 1));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("3"));

    // Sizes dragged while allowed have to last: once the two flags are cleared, later drags return
    // false and leave 120 and 30 as they were.
    EXPECT_TRUE(grid.DragColWidthByOperator(2, 120));
    EXPECT_EQ(grid.GetColWidth(2), 120);
    EXPECT_TRUE(grid.DragRowHeightByOperator(1, 30));
    grid.m_resizeColWidths = false;
    grid.m_resizeRowHeights = false;
    EXPECT_FALSE(grid.DragColWidthByOperator(2, 60));
    EXPECT_FALSE(grid.DragRowHeightByOperator(1, 50));
    EXPECT_EQ(grid.GetColWidth(2), 120);
    EXPECT_EQ(grid.GetRowHeight(1), 30);
}

} // namespace
