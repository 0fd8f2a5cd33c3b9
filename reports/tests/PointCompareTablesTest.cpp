// Point-comparison tables: the three detail layouts, sorting, and the summary statistics.
#include "reports/GReportTable.h"
#include "reports/ReportHelperPointCompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

ReportOptionsABDelta Options(int format)
{
    ReportOptionsABDelta options;
    options.m_bPointA = options.m_bPointB = options.m_bDelta = options.m_bMagnitude = 1;
    options.m_bX = options.m_bY = options.m_bZ = 1;
    options.m_bSortByName = 1;
    options.m_bToleranceFields = 1;
    options.m_bSummaryTable = 1;
    options.m_nFormat = format;
    return options;
}

// An entry with A at the origin and B at the delta; a symmetric magnitude limit when asked.
ReportHelperEntry* Entry(const char* name, const Vector& delta, double limit = 0.0)
{
    auto* entry = new ReportHelperEntry;
    entry->m_name = entry->m_secondName = name;
    entry->m_pointB = delta;
    entry->m_delta = delta;
    entry->m_magnitude = delta.Length();
    if (limit > 0.0) {
        entry->m_tolerance.m_tolerance[VectorTolerance::magnitude].Set(-limit, limit);
        double excesses[4];
        entry->m_tolerance.Check(delta, entry->m_outOfTolerance, excesses);
        entry->m_magnitudeExcess = excesses[3];
    }
    return entry;
}

std::string Cell(const GReportTable& table, UINT row, UINT column, int* span = nullptr)
{
    int width = 0;
    bool out = false;
    const std::string text = table.GetCellText(row, column, width, out).GetString();
    if (span)
        *span = width;
    return text;
}

std::vector<std::string> Column(const GReportTable& table, UINT column)
{
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    std::vector<std::string> texts;
    for (UINT row = 0; row < rows; ++row)
        texts.push_back(Cell(table, row, column));
    return texts;
}

TEST(PointCompareTables, SingleLineHeadingsSpanTheComponentsAndAStatusAddsACell)
{
    ReportHelperPointCompare compare(Options(ReportOptionsABDelta::singleLine));
    compare.m_labelA = "Nominal";
    compare.m_labelB = "Measured";
    compare.m_entries.Add(Entry("P1", Vector(0.1, 0.2, 0.2)));
    ReportHelperEntry* flagged = Entry("P2", Vector(0, 0, 1));
    flagged->m_statusShown = 1;
    flagged->m_statusText = "+";
    compare.m_entries.Add(flagged);
    GReportTable table;
    ASSERT_TRUE(compare.FillReportTable(table));

    int span = 0;
    EXPECT_EQ(Cell(table, 0, 0), "Name");
    EXPECT_EQ(Cell(table, 0, 1, &span), "Nominal");
    EXPECT_EQ(span, 3);
    EXPECT_EQ(Cell(table, 0, 4, &span), "Measured");
    EXPECT_EQ(span, 3);
    EXPECT_EQ(Cell(table, 0, 7, &span), "Delta");
    EXPECT_EQ(span, 4);
    const char* second[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "dX", "dY", "dZ", "Magnitude"};
    for (UINT c = 0; c < 10; ++c)
        EXPECT_EQ(Cell(table, 1, c + 1), second[c]);
    EXPECT_EQ(table.GetHeaderRowCount(), 2);
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(columns, 12u); // 11 cells per entry, the status one more
    EXPECT_EQ(Cell(table, 2, 11), "");
    EXPECT_EQ(Cell(table, 3, 11), "+");
    EXPECT_EQ(std::stod(Cell(table, 2, 10)), 0.3);
}

TEST(PointCompareTables, EntriesSortByNumberedNameUnlessTheTableIsTruncated)
{
    for (bool truncated : {false, true}) {
        ReportHelperPointCompare compare(Options(ReportOptionsABDelta::singleLine));
        for (const char* name : {"P10", "P2", "P1"})
            compare.m_entries.Add(Entry(name, Vector(1, 0, 0)));
        GReportTable table;
        table.truncated = truncated;
        compare.FillReportTable(table);
        const std::vector<std::string> names = Column(table, 0);
        const std::vector<std::string> expected =
            truncated ? std::vector<std::string>{"Name", "", "P10", "P2", "P1"}
                      : std::vector<std::string>{"Name", "", "P1", "P2", "P10"};
        EXPECT_EQ(names, expected) << truncated;
    }
}

TEST(PointCompareTables, NoneAndNoSummaryLeaveTheTablesEmpty)
{
    ReportOptionsABDelta options = Options(ReportOptionsABDelta::noFormat);
    options.m_bSummaryTable = 0;
    ReportHelperPointCompare compare(options);
    compare.m_entries.Add(Entry("P1", Vector(1, 0, 0)));
    GReportTable detail, summary;
    EXPECT_TRUE(compare.FillReportTable(detail));
    EXPECT_TRUE(compare.FillSummaryTable(summary));
    UINT rows = 0, columns = 0;
    EXPECT_EQ(detail.GetDimensions(rows, columns) + summary.GetDimensions(rows, columns), 0);

    ReportHelperPointCompare empty(Options(ReportOptionsABDelta::singleLine));
    GReportTable nothing;
    EXPECT_FALSE(empty.FillSummaryTable(nothing));
    EXPECT_EQ(nothing.GetDimensions(rows, columns), 0);
}

TEST(PointCompareTables, SummaryCountsOnlyEntriesWithLimits)
{
    ReportHelperPointCompare compare(Options(ReportOptionsABDelta::singleLine));
    // Magnitudes 1, 2, 3 and 5 against +/-4: three of four inside. No entry has an X limit.
    compare.m_entries.Add(Entry("P1", Vector(1, 0, 0), 4.0));
    compare.m_entries.Add(Entry("P2", Vector(0, 2, 0), 4.0));
    compare.m_entries.Add(Entry("P3", Vector(0, 0, 3), 4.0));
    compare.m_entries.Add(Entry("P4", Vector(3, 4, 0), 4.0));
    GReportTable table;
    ASSERT_TRUE(compare.FillSummaryTable(table));
    EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"Statistic", "Min", "Max", "Average", "StdDev", "RMS",
                                                          "Tol Range", "", "In Tol", "Out Tol", "", "Count"}));
    EXPECT_EQ(Cell(table, 8, 4), "3 (75.0%)");
    EXPECT_EQ(Cell(table, 9, 4), "1 (25.0%)");
    EXPECT_EQ(Cell(table, 8, 1), "");
    EXPECT_EQ(Cell(table, 6, 1), "");
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 6, 4)), -4.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 7, 4)), 4.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 2, 4)), 5.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 3, 4)), 11.0 / 4.0);
    // RMS of the magnitudes 1, 2, 3, 5.
    EXPECT_NEAR(std::stod(Cell(table, 5, 4)), std::sqrt(39.0 / 4.0), 1e-4);
    EXPECT_EQ(Cell(table, 11, 1), "4");
}

TEST(PointCompareTables, DownLayoutKeepsToleranceCellsUnderTheirHeadings)
{
    ReportOptionsABDelta options = Options(ReportOptionsABDelta::multiLineVertical);
    options.m_bDelta = 0;
    ReportHelperPointCompare compare(options);
    compare.m_entries.Add(Entry("P1", Vector(3, 4, 0), 4.0));
    GReportTable table;
    ASSERT_TRUE(compare.FillReportTable(table));
    const std::vector<std::string> heading = {"", "A", "B", "Delta", "Tol -", "Tol +", "Out of Tol."};
    for (UINT c = 0; c < heading.size(); ++c)
        EXPECT_EQ(Cell(table, 0, c), heading[c]) << c;
    EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"", "P1", "X", "Y", "Z", "Mag"}));
    EXPECT_EQ(Cell(table, 2, 3), ""); // no delta of X
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 2, 2)), 3.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 5, 3)), 5.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 5, 4)), -4.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 5, 5)), 4.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 5, 6)), 1.0);
    EXPECT_EQ(Cell(table, 2, 4), "");
}

TEST(PointCompareTables, AcrossLayoutGivesPointDeltaAndToleranceRows)
{
    ReportHelperPointCompare compare(Options(ReportOptionsABDelta::multiLineHorizontal));
    compare.m_entries.Add(Entry("P1", Vector(3, 4, 0), 4.0));
    GReportTable table;
    ASSERT_TRUE(compare.FillReportTable(table));
    EXPECT_EQ(Column(table, 1), (std::vector<std::string>{"", "P1", "P1", "Delta", "Tol -", "Tol +", "Out of Tol."}));
    EXPECT_EQ(Column(table, 0), (std::vector<std::string>{"", "A", "B", "", "", "", ""}));
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 3, 5)), 5.0);
    EXPECT_DOUBLE_EQ(std::stod(Cell(table, 6, 5)), 1.0);
    EXPECT_EQ(Cell(table, 6, 2), "");
}

} // namespace
