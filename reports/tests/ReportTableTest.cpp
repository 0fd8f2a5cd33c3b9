// The report table's column, row and copy operations, and its HTML with job texts that look like
// markup.
#include "document/database/DatabaseItem.h"
#include "reports/GReportTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The span and tolerance results are dropped here because the callers only compare text. Returning
// a std::string gives the assertions a plain value to compare with literals and to print on
// failure.
std::string Text(const GReportTable& table, UINT row, UINT column)
{
    int span = 0;
    bool outOfTolerance = false;
    return table.GetCellText(row, column, span, outOfTolerance).GetString();
}

bool OutOfTolerance(const GReportTable& table, UINT row, UINT column)
{
    int span = 0;
    bool outOfTolerance = false;
    table.GetCellText(row, column, span, outOfTolerance);
    return outOfTolerance;
}

// The lines are joined with nothing between them, so any line break in an expected string comes
// from the table itself.
std::string Html(const GReportTable& table, UINT row, UINT column)
{
    CStringArray lines;
    int span = 0;
    table.GetCellHtml(row, column, lines, span);
    std::string html;
    for (const CString& line : lines)
        html += line.GetString();
    return html;
}

TEST(ReportTable, LookupsOfOrderedTablesRelyOnTheOrderAndUnorderedOnesScan)
{
    GReportTable table;
    GReportTableCell* cell = nullptr;
    // 7 is a value no lookup here would give, so the -1 below proves that a miss writes the index
    // too.
    int index = 7;
    EXPECT_FALSE(table.FindCellIndex(0, 0, cell, &index)) << "an empty table";
    EXPECT_EQ(index, -1);
    for (UINT row = 1; row <= 3; ++row)
        for (UINT column = 0; column < 3; ++column)
            table.AddIntCell(row, column, int(row * 10 + column));
    // This cell lands at index 9, behind (3, 2), while the search expects row 1 at the front.
    table.AddIntCell(1, 5, 15); // out of order: after row 3
    ASSERT_TRUE(table.FindCellIndex(2, 2, cell, &index));
    // Rows start at 1 with three cells each, so (2, 2) is at 1 * 3 + 2 = 5.
    EXPECT_EQ(index, 5);
    EXPECT_EQ(Text(table, 3, 0), "30");
    EXPECT_FALSE(table.FindCell(0, 0, cell)) << "row 0 is empty";
    // The pointer still held cell (2, 2) from the lookup above, so null here shows that FindCell
    // clears it on a miss.
    EXPECT_EQ(cell, nullptr);
    EXPECT_FALSE(table.FindCell(1, 5, cell)) << "the binary search misses a cell added out of order";

    // GetCell writes its out cell only when it finds one.
    GReportTableCell* kept = reinterpret_cast<GReportTableCell*>(&table);
    // The table's own address serves as a non-null marker. It is only compared, and must not be
    // dereferenced before a lookup has succeeded.
    EXPECT_FALSE(table.GetCell(4, 0, kept));
    EXPECT_EQ(kept, reinterpret_cast<GReportTableCell*>(&table));

    // From here on the same cell is found by scanning, so the ordered misses have to be checked
    // before this call.
    table.SetUnordered();
    ASSERT_TRUE(table.GetCell(1, 5, kept));
    EXPECT_EQ(Text(table, 1, 5), "15");
    UINT row = 0;
    UINT column = 0;
    kept->GetPosition(row, column);
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(column, 5u);
}

TEST(ReportTable, AnOrderedLookupWalksTheWholeRowFromTheCellTheSearchMeets)
{
    // Row 1's columns out of order: the search meets (1, 6) and walks left past column 1 to 4.
    GReportTable table;
    // Of seven cells the middle one is index 3, (1, 6). Column 4 is at index 1 and column 7 at
    // index 4, so the walk has to go both ways and can't stop at a smaller column.
    const UINT cells[][2] = {{0, 0}, {1, 4}, {1, 1}, {1, 6}, {1, 7}, {2, 0}, {2, 1}};
    for (const auto& at : cells)
        table.AddIntCell(at[0], at[1], int(at[0] * 10 + at[1]));
    GReportTableCell* cell = nullptr;
    int index = -1;
    ASSERT_TRUE(table.FindCellIndex(1, 4, cell, &index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Text(table, 1, 7), "17");
    EXPECT_FALSE(table.FindCell(1, 5, cell)) << "the walk ends where the row ends";
    EXPECT_FALSE(table.FindCell(2, 2, cell));
}

TEST(ReportTable, DeletingAColumnMovesTheCellsRightOfItLeft)
{
    GReportTable table;
    for (UINT row = 0; row < 2; ++row)
        for (UINT column = 0; column < 4; ++column)
            table.AddTextCell(row, column, CString(std::to_string(row * 10 + column).c_str()));
    // Each text keeps its original column as the last digit: "2" moves from column 2 to 1 and "13"
    // from 3 to 2, while "10", left of the deleted column, stays.
    EXPECT_EQ(table.DeleteColumn(1), 6);
    UINT rows;
    UINT columns;
    table.GetDimensions(rows, columns);
    EXPECT_EQ(columns, 3u);
    EXPECT_EQ(Text(table, 0, 1), "2");
    EXPECT_EQ(Text(table, 1, 2), "13");
    EXPECT_EQ(Text(table, 1, 0), "10");
}

TEST(ReportTable, AppendedCellsGoBelowTheRowsAndTakeThisTablesDecimals)
{
    GReportTable target;
    target.decimals = 3;
    // The only cell is in row 4, so appended rows start at 5: row 0 of the other table becomes 5
    // and row 1 becomes 6.
    target.AddTextCell(4, 0, "last row");
    GReportTable other;
    other.decimals = 1;
    other.AddTextCell(0, 0, "name", 2);
    other.AddDoubleCell(1, 1, 1.23456, 1, true);
    GReportTableCell* colored;
    // Colour and borders must be set before the append, which copies the cell as it is then.
    other.FindCell(0, 0, colored);
    colored->SetBackgroundColor(0x00FF00);
    colored->SetBorders(2);

    EXPECT_EQ(target.AppendTable(other), 2);
    EXPECT_EQ(Text(target, 5, 0), "name");
    // With the other table's single decimal this would read 1.2. Getting 1.235 shows that the
    // number is carried over, not its formatted text.
    EXPECT_EQ(Text(target, 6, 1), "1.235");
    EXPECT_TRUE(OutOfTolerance(target, 6, 1)) << "the forced highlight is copied";
    GReportTableCell* copy;
    ASSERT_TRUE(target.FindCell(5, 0, copy));
    COLORREF color = 0;
    EXPECT_TRUE(copy->GetBackgroundColor(color));
    EXPECT_EQ(color, 0x00FF00u);
    EXPECT_EQ(copy->GetBorders(), 2);
    EXPECT_EQ(copy->GetColumnSpan(), 2);
}

TEST(ReportTable, RowAndColumnWalks)
{
    GReportTable table;
    table.AddDoubleCell(0, 1, 0.7);
    table.AddDoubleCell(1, 1, -0.3);
    table.AddTextCell(2, 0, "gap");
    table.AddDoubleCell(3, 1, 9.0);

    // 0.7 exceeds 0.5 and -0.3 is within it. Row 2 has a cell only in column 0, so the walk ends
    // there and 9.0 in row 3 never gets the tolerance.
    table.SetColumnTolerance(1, 0.5);
    EXPECT_TRUE(OutOfTolerance(table, 0, 1));
    EXPECT_FALSE(OutOfTolerance(table, 1, 1));
    EXPECT_FALSE(OutOfTolerance(table, 3, 1)) << "the walk stops at the first row without a cell";

    // With two limits 0.7 is out because it is below 0.8, although a single limit of 0.8 would
    // accept it.
    table.SetColumnTolerance(1, 0.8, 1.0);
    EXPECT_TRUE(OutOfTolerance(table, 0, 1));

    // Row 0 has its only cell in column 1, so the alignment walk ends at once and the number keeps
    // its right alignment, 2.
    table.SetRowAlignment(0, 0);
    GReportTableCell* cell;
    table.FindCell(0, 1, cell);
    EXPECT_EQ(cell->GetAlignment(), 2) << "no cell in column 0: alignment unchanged";
    table.SetRowBorders(0, 3);
    EXPECT_EQ(cell->GetBorders(), 3) << "borders reach the row all the same";
}

TEST(ReportTable, HtmlEscapesTheTextAndMarksHighlightedSpans)
{
    GReportTable table;
    table.AddTextCell(0, 0, "<img src=x onerror=\"alert(1)\"> & co");
    table.AddDoubleCell(0, 1, 2.0, 2, true);
    table.SetCellAlignment(0, 0, 0);
    EXPECT_EQ(Html(table, 0, 0),
              "<td><p align=\"left\">&lt;img src=x onerror=&quot;alert(1)&quot;&gt; &amp; co</p></td>\n\n");
    // No decimals were set on this table, so the number shows six. The colspan comes from the span
    // of 2 and the bgcolor from the forced highlight.
    EXPECT_EQ(Html(table, 0, 1), "<td colspan=\"2\" bgcolor=FF0000><p align=\"right\">2.000000</p></td>\n\n");
    table.SetCellAlignment(0, 0, 5);
    EXPECT_EQ(Html(table, 0, 0), "<td>&lt;img src=x onerror=&quot;alert(1)&quot;&gt; &amp; co</td>\n\n")
        << "no paragraph for another alignment";
}

TEST(ReportTable, AnItemsHtmlTableEscapesItsTitle)
{
    // The item supplies its table through the virtual GetReportTable, so the test covers the whole
    // path from title and cell text to the written page.
    class NamedItem : public DatabaseItem
    {
    public:
        bool GetReportTable(GReportTable& table) override
        {
            table.title = "Plane <b>Top</b>";
            table.AddTextCell(0, 0, "</table><script>x()</script>");
            return true;
        }
    } item;
    CStringArray lines;
    item.WriteHtmlReportTable(lines);
    std::string html;
    for (const CString& line : lines)
        html += line.GetString();
    EXPECT_NE(html.find("Plane &lt;b&gt;Top&lt;/b&gt;"), std::string::npos) << html;
    EXPECT_NE(html.find("&lt;/table&gt;&lt;script&gt;x()&lt;/script&gt;"), std::string::npos) << html;
    // The tag is left open in the search so that a script tag with attributes would be caught as
    // well.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
}

} // namespace
