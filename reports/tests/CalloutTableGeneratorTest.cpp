// The callout table generator: box sizes from the measured cells, the title lines, keeping the box
// inside the view, sizes beyond 16 bits, and the selected box drawn light grey.
#include "platform/gdi/CDC.h"
#include "reports/GReportTable.h"
#include "reports/callouts/CalloutTableGenerator.h"
#include "reports/outputs/designer/ReportLayoutItem.h"
#include "view/render/RenderContext2D.h"

#include <gtest/gtest.h>

namespace
{

// The smaller side is 600, so the position (0.25, 0.5) is the pixel (150, 300). ComputeRect
// measures a table and places its box; the column widths and row heights it leaves in the
// generator are what the drawing and the page split work from.
const RenderContext2D kScreen(1, 800, 600, 1.0);

// The margins alone take 6 across and 10 down. These two constants come back in the size sums of
// the tests below.
TEST(CalloutTableGenerator, AnEmptyTableIsJustTheMargins)
{
    CImageDC dc(800, 600);
    GReportTable table;
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0.25, 0.5), kScreen);
    EXPECT_EQ(box, CRect(150, 300, 156, 310)); // positions are fractions of the smaller side
}

// A title with a line feed keeps its minus signs, as the comparison callout's " G::A\n-G::B"
// needs; without one, each minus sign is a cut and is dropped. Empty lines vanish and leading
// blanks stay.
TEST(CalloutTableGenerator, TitleLinesAreCutAtLineFeedsElseAtMinusSigns)
{
    const struct {
        const char* title;
        std::vector<const char*> lines;
    } cases[] = {
        {"Point", {"Point"}},
        {"P1-P2", {"P1", "P2"}},
        {" P1\n-P2", {" P1", "-P2"}},
        {"\n\nA\n", {"A"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CStringArray lines = CalloutTableGenerator::SplitTitle(c.title);
        ASSERT_EQ(lines.GetSize(), INT_PTR(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines[INT_PTR(i)], CString(c.lines[i]));
    }
}

TEST(CalloutTableGenerator, ColumnsAndRowsAddUpWithGapsAndRowLines)
{
    CImageDC dc(800, 600);
    GReportTable table;
    // The cell at row 1, column 1 is left out on purpose: a missing cell is measured as if it held
    // "BKW", so it can still widen its column.
    table.title = "T";
    table.AddTextCell(0, 0, "dX");
    table.AddTextCell(0, 1, "12.3456");
    table.AddTextCell(1, 0, "Magnitude");
    CSize title = dc.GetTextExtent("T"), dx = dc.GetTextExtent("dX"), value = dc.GetTextExtent("12.3456"),
          mag = dc.GetTextExtent("Magnitude"), empty = dc.GetTextExtent("BKW");
    for (BOOL rowLines : {0, 1}) {
        SCOPED_TRACE(rowLines);
        CalloutTableGenerator generator;
        generator.m_rowLines = rowLines;
        CRect box;
        generator.ComputeRect(box, &dc, table, Vector2D(0, 0), kScreen);
        // One 6 is the margins, the other the gap between the two columns. In the height, 6 + 4 is
        // the empty box and row lines add 2 for each of the two rows.
        int width = std::max(dx.cx, mag.cx) + std::max(value.cx, empty.cx) + 6 + 6;
        int height = title.cy + std::max(dx.cy, value.cy) + mag.cy + 6 + 4 + (rowLines ? 2 * 2 : 0);
        EXPECT_EQ(box.Width(), width);
        EXPECT_EQ(box.Height(), height);
        EXPECT_EQ(generator.m_titleLineCount, 1);
        // Title lines come first in m_rowHeights: one title line and two rows make three entries.
        ASSERT_EQ(generator.m_rowHeights.GetSize(), 3);
    }
}

// Position 5 would be pixel 3000 and -1 pixel -600. The box is moved, not cut, and its far edges
// end at 799 and 599, one less than the view's size.
TEST(CalloutTableGenerator, BoxesPastTheViewEdgeAreDrawnFlushInside)
{
    CImageDC dc(800, 600);
    GReportTable table;
    table.AddTextCell(0, 0, "far away");
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(5, 5), kScreen);
    EXPECT_EQ(box.right, 799);
    EXPECT_EQ(box.bottom, 599);
    generator.ComputeRect(box, &dc, table, Vector2D(-1, -1), kScreen);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
}

TEST(CalloutTableGenerator, AFullRowNoteWiderThanTheColumnsWidensTheBox)
{
    CImageDC dc(800, 600);
    GReportTable table;
    table.AddTextCell(0, 0, "a");
    // The span of -1 makes the note take the full row, so it counts against the whole box and not
    // against column 0, which holds only "a".
    table.AddTextCell(1, 0, "a note much wider than the column", -1);
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0, 0), kScreen);
    EXPECT_EQ(box.Width(), dc.GetTextExtent("a note much wider than the column").cx + 6);
}

TEST(CalloutTableGenerator, SizesBeyondSixteenBitsSaturateInsteadOfWrapping)
{
    CImageDC dc(100, 100);
    GReportTable table;
    table.AddTextCell(0, 0, CString('W', 12000));
    // Makes sure that the text really exceeds 16 bits with the font in use; otherwise the checks
    // below would prove nothing.
    ASSERT_GT(dc.GetTextExtent(CString('W', 12000)).cx, 65536);
    CalloutTableGenerator generator;
    CRect box;
    // The view is a million units wide, so that keeping the box inside it cannot affect the
    // result. The column stops at 65535, and the box still adds its margins of 6 on top without
    // wrapping.
    generator.ComputeRect(box, &dc, table, Vector2D(0, 0), RenderContext2D(2, 1000000, 1000000, 1.0));
    EXPECT_EQ(generator.m_columnWidths[0], 65535);
    EXPECT_EQ(box.Width(), 65535 + 6);
}

TEST(CalloutTableGenerator, SelectedBoxIsLightGreyAndCellBackgroundsFill)
{
    CImageDC dc(300, 200);
    GReportTable table;
    table.AddTextCell(0, 0, "value");
    // The text is blank, so the pixel sampled below can only show the cell's background and never
    // a letter.
    table.AddColoredTextCell(1, 0, "     ", RGB(255, 0, 0));
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0.1, 0.1), RenderContext2D(1, 300, 200, 1.0));
    generator.Draw(&dc, table, box, RenderContext2D(1, 300, 200, 1.0), true);
    // Two pixels from the right edge lies in the margin of 3, which no cell background covers, so
    // the box's own colour shows.
    EXPECT_EQ(dc.GetPixel(box.right - 2, box.top + box.Height() / 2), RGB(200, 200, 200));
    // The rows start 5 below the top of the box. The table has no title, so entry 0 is the first
    // row's height and entry 1 that of the red one.
    int rowTop = box.top + 3 + 2 + generator.m_rowHeights[0];
    EXPECT_EQ(dc.GetPixel(box.left + 5, rowTop + generator.m_rowHeights[1] / 2), RGB(255, 0, 0));
}

} // namespace

namespace callout_table_frames_test
{

// One title line of 20 and `rows` rows of 30 units, margins of 3: a box 10 + 20 + 30 x rows high.
CalloutTableGenerator Measured(int rows, BOOL rowLines = 0)
{
    // The heights are filled in by hand instead of by ComputeRect, so the expected frames do not
    // depend on a font. The title count must match the leading entries of m_rowHeights.
    CalloutTableGenerator generator;
    generator.m_rowLines = rowLines;
    generator.m_titleLineCount = 1;
    generator.m_rowHeights.Add(20);
    for (int i = 0; i < rows; ++i)
        generator.m_rowHeights.Add(30);
    return generator;
}

// Splits for pages 1000 high and copies the result into a vector, which can be compared as a
// whole. Here y grows upwards: page breaks lie at -1000, -2000 and so on, and a bottom is less
// than its top.
std::vector<CRect> Frames(CalloutTableGenerator& generator, const CRect& rect, const CRect& printable, int upper = 0,
                          int lower = 0)
{
    CArray<CRect> frames;
    generator.SplitIntoFrames(rect, printable, 1000, upper, lower, frames);
    std::vector<CRect> out;
    for (INT_PTR i = 0; i < frames.GetSize(); ++i)
        out.push_back(frames[i]);
    return out;
}

// With a bottom margin of 40 a piece must end at or above -1000 + 40 + 1 = -959, and the next one
// starts at -1051. Of margin and header or footer height the larger counts: 80 and 100 give -1081
// and -899. Each split adds one margin block of 10, so the three pieces of 70 rows sum to 840 +
// 900 + 410 = 2130 + 20.
TEST(CalloutTableFrames, ATableCrossingAPageBreakContinuesBelowTheNextTopMargin)
{
    const CRect margins(0, 50, 0, 40); // top 50, bottom 40
    const struct {
        const char* name;
        int rows;
        BOOL rowLines;
        CRect rect;
        int upper, lower;
        std::vector<CRect> frames;
    } cases[] = {
        {"inside one page", 10, 0, CRect(5, -100, 200, -430), 0, 0, {CRect(5, -100, 200, -430)}},
        // 27 rows fit above y = -959; the other 13 and the margins go below y = -1050.
        {"split at the last whole row", 40, 0, CRect(5, -100, 200, -1330), 0, 0,
         {CRect(5, -100, 200, -940), CRect(5, -1051, 200, -1451)}},
        // With row lines each block also takes its gap of 2: 25 rows fit.
        {"row gaps count", 40, 1, CRect(5, -100, 200, -1410), 0, 0,
         {CRect(5, -100, 200, -932), CRect(5, -1051, 200, -1539)}},
        // Moved down by the distance to the next top margin, its top one unit further.
        {"starting in the band between pages moves it down", 10, 0, CRect(5, -980, 200, -1310), 0, 0,
         {CRect(5, -1051, 200, -1380)}},
        {"header and footer heights beyond the margins count", 40, 0, CRect(5, -100, 200, -1330), 80, 100,
         {CRect(5, -100, 200, -880), CRect(5, -1081, 200, -1541)}},
        {"a first row taller than the room left moves it whole", 10, 0, CRect(5, -940, 200, -1270), 0, 0,
         {CRect(5, -1051, 200, -1380)}},
        {"three pages", 70, 0, CRect(0, -100, 100, -2230), 0, 0,
         {CRect(0, -100, 100, -940), CRect(0, -1051, 100, -1951), CRect(0, -2051, 100, -2461)}},
    };
    for (const auto& c : cases) {
        CalloutTableGenerator generator = Measured(c.rows, c.rowLines);
        EXPECT_EQ(Frames(generator, c.rect, margins, c.upper, c.lower), c.frames) << c.name;
    }
}

TEST(CalloutTableFrames, ZeroHeightRowsStillEndTheSplit)
{
    // Rows of height 0 never use up any of the rectangle, so the split has to end although the
    // extent is not consumed. The move is 950, from -100 to -1050, which takes the bottom from
    // -5000 to -5950.
    CalloutTableGenerator generator;
    for (int i = 0; i < 5; ++i)
        generator.m_rowHeights.Add(0);
    // A stale extent far taller than what the rows take: it goes below the band in one piece.
    std::vector<CRect> frames = Frames(generator, CRect(0, -100, 50, -5000), CRect(0, 50, 0, 40));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], CRect(0, -1051, 50, -5950));
}

TEST(CalloutTableFrames, DrawInFramesGivesTheItemItsPiecesFromTheMeasuredTable)
{
    GReportTable table;
    table.title = "Points";
    for (UINT r = 0; r < 80; ++r) {
        table.AddTextCell(r, 0, "Point", 1);
        table.AddDoubleCell(r, 1, 1.5 * r, 1, false);
    }
    CImageDC dc(400, 400);
    // In this mapping mode y grows upwards in hundredths of an inch, which the split into pages
    // expects.
    dc.SetMapMode(MM_LOENGLISH);
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(20, -600), RenderContext2D(1, 400, 400, 1.0));
    ASSERT_LT(box.bottom, -1000) << "the table must cross the first page break";

    ReportLayoutItem item;
    // DrawInFrames is given no rectangle, so the item must hold the measured extent first. The
    // same generator has to be used, since it carries the row heights from ComputeRect.
    item.SetExtent(box);
    generator.DrawInFrames(&dc, table, item, CRect(0, 30, 0, 30), 1000, 0, 0);
    const CArray<CRect>& pieces = item.GetPieceRects();
    // Stops the test before pieces[1] is read if there was no split.
    ASSERT_GE(pieces.GetSize(), 2);
    EXPECT_EQ(pieces[0].top, box.top);
    EXPECT_GE(pieces[0].bottom, -1000 + 30 + 1);
    EXPECT_EQ(pieces[1].top, -1031);
    // The rows are all there: the pieces hold the table's height less one margin block per split.
    long long held = 0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        EXPECT_EQ(pieces[i].left, box.left);
        EXPECT_EQ(pieces[i].right, box.right);
        held += pieces[i].top - pieces[i].bottom;
    }
    // Each piece after the first brings its own margins of 10. Any larger or smaller sum would
    // mean that a row was lost or drawn twice.
    EXPECT_EQ(held, (box.top - box.bottom) + 10LL * (pieces.GetSize() - 1));
}

} // namespace callout_table_frames_test
