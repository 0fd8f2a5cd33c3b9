// The callout table generator: box sizes from the measured cells, the title lines, keeping the box
// inside the view, sizes beyond 16 bits, and the selected box drawn light grey.
#include "platform/gdi/CDC.h"
#include "reports/GReportTable.h"
#include "reports/callouts/CalloutTableGenerator.h"
#include "view/render/RenderContext2D.h"

#include <gtest/gtest.h>

namespace
{

const RenderContext2D kScreen(1, 800, 600, 1.0);

TEST(CalloutTableGenerator, AnEmptyTableIsJustTheMargins)
{
    CImageDC dc(800, 600);
    GReportTable table;
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0.25, 0.5), kScreen);
    EXPECT_EQ(box, CRect(150, 300, 156, 310)); // positions are fractions of the smaller side
}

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
    table.title = "T";
    table.AddTextCell(0, 0, "dX");
    table.AddTextCell(0, 1, "12.3456");
    table.AddTextCell(1, 0, "Magnitude");
    CSize title = dc.GetTextExtent("T"), dx = dc.GetTextExtent("dX"), value = dc.GetTextExtent("12.3456"),
          mag = dc.GetTextExtent("Magnitude"), empty = dc.GetTextExtent("BKW");
    for (BOOL rowLines : {0, 1}) {
        SCOPED_TRACE(rowLines);
        CalloutTableGenerator generator;
        generator.m_bRowLines = rowLines;
        CRect box;
        generator.ComputeRect(box, &dc, table, Vector2D(0, 0), kScreen);
        int width = std::max(dx.cx, mag.cx) + std::max(value.cx, empty.cx) + 6 + 6;
        int height = title.cy + std::max(dx.cy, value.cy) + mag.cy + 6 + 4 + (rowLines ? 2 * 2 : 0);
        EXPECT_EQ(box.Width(), width);
        EXPECT_EQ(box.Height(), height);
        EXPECT_EQ(generator.m_nTitleLineCount, 1);
        ASSERT_EQ(generator.m_rowHeights.GetSize(), 3);
    }
}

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
    ASSERT_GT(dc.GetTextExtent(CString('W', 12000)).cx, 65536);
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0, 0), RenderContext2D(2, 1000000, 1000000, 1.0));
    EXPECT_EQ(generator.m_columnWidths[0], 65535);
    EXPECT_EQ(box.Width(), 65535 + 6);
}

TEST(CalloutTableGenerator, SelectedBoxIsLightGreyAndCellBackgroundsFill)
{
    CImageDC dc(300, 200);
    GReportTable table;
    table.AddTextCell(0, 0, "value");
    table.AddColoredTextCell(1, 0, "     ", RGB(255, 0, 0));
    CalloutTableGenerator generator;
    CRect box;
    generator.ComputeRect(box, &dc, table, Vector2D(0.1, 0.1), RenderContext2D(1, 300, 200, 1.0));
    generator.Draw(&dc, table, box, RenderContext2D(1, 300, 200, 1.0), true);
    EXPECT_EQ(dc.GetPixel(box.right - 2, box.top + box.Height() / 2), RGB(200, 200, 200));
    int rowTop = box.top + 3 + 2 + generator.m_rowHeights[0];
    EXPECT_EQ(dc.GetPixel(box.left + 5, rowTop + generator.m_rowHeights[1] / 2), RGB(255, 0, 0));
}

} // namespace
