// Floating cells of the grid model: a long text runs on over the empty cells beside it, in the
// direction of its alignment, until it fits or meets what it may not cover; the floats follow the
// cells' changes and are measured again when delayed.
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXControl.h"
#include "platform/grid/CGXGridCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace
{

// Six columns of 50 whose texts take the widths the test sets (measured, 40 for any other text).
struct MeasuredGrid : CGXGridCore {
    // Row 1 takes the texts; row 2 stays without any, to show that a float does not reach into the
    // next row.
    MeasuredGrid()
    {
        SetRowCount(2);
        SetColCount(6);
        for (ROWCOL c = 1; c <= 6; ++c)
            SetColWidth(c, 50);
        SetFloatCellsMode(FloatCellsOn);
    }
    // The width is entered after the style, so this relies on the row being measured when a float
    // is asked for and not while the style is set. Widths are kept by text: two cells with the
    // same text share one.
    void Text(ROWCOL col, const char* text, int width, int alignment = CGXStyle::AlignLeft)
    {
        SetStyleRange(CGXRange(1, col), CGXStyle().SetValue(text).SetHorizontalAlignment(alignment));
        widths[text] = width;
    }
    // The floated block of the cell as "left-right@text", or "-".
    std::string Float(ROWCOL col)
    {
        // Any cell of a floated block may be asked; the call gives back the whole block and the
        // column whose text covers it.
        CGXRange block;
        ROWCOL text = 0;
        if (!GetFloatedCellsRowCol(1, col, block, &text))
            return "-";
        return std::to_string(block.left) + "-" + std::to_string(block.right) + "@" + std::to_string(text);
    }
    // Stands in for measuring with a real font, so the expected blocks do not depend on the
    // installed fonts. The counter shows when the grid measures and when it uses what it already
    // knows.
    int FloatTextWidth(ROWCOL, ROWCOL, const CGXStyle& style) override
    {
        ++measured;
        auto found = widths.find(style.GetFormattedValue().GetString());
        return found == widths.end() ? 40 : found->second;
    }
    std::map<std::string, int> widths;
    int measured = 0;
};

// A cell kind with a control object of its own.
struct Button : CGXControl {
    using CGXControl::CGXControl;
};

TEST(GridFloatCells, ALongTextRunsOnOverEmptyNeighboursInTheDirectionOfItsAlignment)
{
    // The column in probe need not hold the text. A text of 120 from column 2 needs three columns,
    // as 2 x 50 is too little and 3 x 50 = 150 is enough: columns 2 to 4 answer "2-4@2" and column
    // 5 answers "-". The centred text of 140 takes one neighbour on each side for the same 150.
    struct Case {
        const char* what;
        std::function<void(MeasuredGrid&)> fill;
        ROWCOL probe;
        std::string block;
    } cases[] = {
        {"left-aligned: to the right, as far as it needs", [](MeasuredGrid& g) { g.Text(2, "long", 120); }, 4,
         "2-4@2"},
        {"one more cell would be too many", [](MeasuredGrid& g) { g.Text(2, "long", 120); }, 5, "-"},
        {"a text that fits stays in its cell", [](MeasuredGrid& g) { g.Text(2, "short", 50); }, 2, "-"},
        {"right-aligned: to the left", [](MeasuredGrid& g) { g.Text(5, "long", 120, CGXStyle::AlignRight); }, 3,
         "3-5@5"},
        {"centred: both ways in turn", [](MeasuredGrid& g) { g.Text(3, "long", 140, CGXStyle::AlignCenter); }, 2,
         "2-4@3"},
        {"stopped by a cell with a value",
         [](MeasuredGrid& g) {
             // 500 is more than the 300 of all six columns, so an obstacle or the edge has to end
             // the float, not the text's own need.
             g.Text(1, "long", 500);
             g.Text(4, "x", 10);
         },
         1, "1-3@1"},
        {"stopped at the grid's edge", [](MeasuredGrid& g) { g.Text(4, "long", 500); }, 6, "4-6@4"},
        {"right-aligned in the first column: nowhere to go",
         [](MeasuredGrid& g) { g.Text(1, "long", 500, CGXStyle::AlignRight); }, 1, "-"},
        {"stopped by a covered block",
         [](MeasuredGrid& g) {
             // The covered block is one column wide and reaches into row 2; running over its part
             // in row 1 would cut it in two.
             g.Text(1, "long", 500);
             g.SetCoveredCellsRowCol(1, 3, 2, 3);
         },
         1, "1-2@1"},
        {"stopped by a cell that may not be run over",
         [](MeasuredGrid& g) {
             // The flag sits on the empty neighbour, which refuses to be run over. SetFloatCell in
             // a later case sits on the text's own cell.
             g.Text(1, "long", 500);
             g.SetStyleRange(CGXRange(1, 3), CGXStyle().SetFloodCell(false));
         },
         1, "1-2@1"},
        {"stopped by a cell of a kind with its own control",
         [](MeasuredGrid& g) {
             // Column 3 has no value; the control registered for it is all that stops the text.
             g.Text(1, "long", 500);
             g.RegisterControl(7, new Button(&g));
             g.SetStyleRange(CGXRange(1, 3), CGXStyle().SetControl(7));
         },
         1, "1-2@1"},
        {"a text that may not float",
         [](MeasuredGrid& g) {
             g.Text(1, "long", 500);
             g.SetStyleRange(CGXRange(1, 1), CGXStyle().SetFloatCell(false));
         },
         1, "-"},
        {"a wrapped text breaks in its cell instead",
         [](MeasuredGrid& g) {
             g.Text(1, "long", 500);
             g.SetStyleRange(CGXRange(1, 1), CGXStyle().SetWrapText(true));
         },
         2, "-"},
        {"a covered block's text does not float",
         [](MeasuredGrid& g) {
             // The covered block offers 100 of the 500 needed, and still the text does not go on
             // into column 3.
             g.Text(1, "long", 500);
             g.SetCoveredCellsRowCol(1, 1, 1, 2);
         },
         3, "-"},
        {"a later text does not take what an earlier one floats over",
         [](MeasuredGrid& g) {
             // The first text takes columns 1 to 3, since 120 needs 150. The second would need
             // columns 2 to 5 for its 200, but finds just column 4 free and stays cut off at 4-5.
             g.Text(1, "long", 120);
             g.Text(5, "other", 200, CGXStyle::AlignRight);
         },
         4, "4-5@5"},
        {"floats off",
         [](MeasuredGrid& g) {
             g.Text(1, "long", 500);
             g.SetFloatCellsMode(CGXGridCore::FloatCellsOff);
         },
         2, "-"},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case keeps values, covered blocks and controls from reaching the
        // next.
        MeasuredGrid grid;
        c.fill(grid);
        EXPECT_EQ(grid.Float(c.probe), c.block) << c.what;
        CGXRange other;
        EXPECT_FALSE(grid.GetFloatedCellsRowCol(2, c.probe, other)) << c.what << ": the row below";
    }
}

TEST(GridFloatCells, FloatsFollowTheCellsAndAreMeasuredAgainWhenDelayed)
{
    MeasuredGrid grid;
    grid.Text(1, "long", 120);
    EXPECT_EQ(grid.Float(1), "1-3@1");
    // A value in a neighbour it ran over takes the neighbour back.
    grid.SetValueRange(CGXRange(1, 3), CString("x"));
    // The text still needs three columns but has two: it floats as far as it can rather than not
    // at all.
    EXPECT_EQ(grid.Float(1), "1-2@1");
    grid.SetValueRange(CGXRange(1, 2), CString(""));
    // StoreValueRowCol is another way to set a value and must bring the row's floats up to date as
    // SetValueRange does.
    grid.StoreValueRowCol(1, 2, "y");
    EXPECT_EQ(grid.Float(1), "-") << "a stored value counts too";
    grid.StoreValueRowCol(1, 2, "");
    grid.SetColWidth(1, 130);
    EXPECT_EQ(grid.Float(1), "-") << "a wider column holds the text";

    // Evaluated floats are kept until delayed: a new measure is heard of only then.
    grid.SetColWidth(1, 50);
    EXPECT_EQ(grid.Float(1), "1-2@1") << "up to the value in column 3";
    const int measured = grid.measured;
    EXPECT_EQ(grid.Float(2), "1-2@1");
    EXPECT_EQ(grid.measured, measured) << "asked again, the row is not measured again";
    // The grid cannot notice this change, as it touches just the test's table, so the old block
    // has to stay until the row is delayed.
    grid.widths["long"] = 40;
    EXPECT_EQ(grid.Float(1), "1-2@1");
    grid.DelayFloatCells(CGXRange(2, 0, 2, CGXRange::kMax));
    EXPECT_EQ(grid.Float(1), "1-2@1") << "another row was delayed";
    // Columns 0 to kMax span the whole row. Measured anew, the text takes 40 and fits its 50.
    grid.DelayFloatCells(CGXRange(1, 0, 1, CGXRange::kMax));
    EXPECT_EQ(grid.Float(1), "-");
    grid.widths["long"] = 90;
    const int before = grid.measured;
    grid.EvalFloatCells(CGXRange().SetTable());
    // Two measures are "long" in column 1 and "x" in column 3: empty cells are not measured, and
    // row 2 has nothing to measure.
    EXPECT_EQ(grid.measured, before + 2) << "evaluated at once: the long text and the one beside it";
    EXPECT_EQ(grid.Float(1), "1-2@1");
}

// The kit's own drawing puts a floated text over its whole block.
TEST(GridFloatCells, AFloatedTextIsDrawnOverItsBlock)
{
    CGXGridCore grid;
    grid.SetRowCount(1);
    grid.SetColCount(3);
    // With the headers at zero size, cell (1, 1) starts at the image's origin; with the grid lines
    // off, any dark pixel further right can come from the text alone.
    grid.SetColWidth(0, 0);
    grid.SetRowHeight(0, 0);
    grid.m_displayHorzLines = grid.m_displayVertLines = false;
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetValue(CString('W', 60)).SetFontSize(10));
    // Each call draws on a fresh white image and looks for a dark pixel from x = 70 on, beyond the
    // first column. Looking at one colour byte of the four is enough for dark text on white.
    auto inkRight = [&grid] {
        CImageDC dc(192, 20);
        dc.FillSolidRect(0, 0, 192, 20, RGB(255, 255, 255));
        grid.DrawDirectToDC(dc, CRect(0, 0, 192, 20));
        const unsigned char* data = dc.GetData();
        for (int y = 0; y < 20; ++y)
            for (int x = 70; x < 192; ++x)
                if (data[y * dc.GetStride() + x * 4 + 1] < 128)
                    return true;
        return false;
    };
    EXPECT_FALSE(inkRight()) << "without floats the text is cut at its cell";
    grid.SetFloatCellsMode(CGXGridCore::FloatCellsOn);
    EXPECT_TRUE(inkRight());
}

} // namespace
