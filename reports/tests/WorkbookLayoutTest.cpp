// Workbooks as an independent reader (openpyxl) sees them: a table's numbers are numbers in the
// table's format, columns as wide as their longest line, rows as tall as their lines, in a new
// workbook and in a filled template.
#include "reports/GReportTable.h"
#include "reports/outputs/excel/Workbook.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Excel::Workbook;
using Excel::WorkbookAddress;

constexpr const char* kReader = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1])[sys.argv[2]]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.coordinate, type(cell.value).__name__, cell.number_format)
for key, column in sheet.column_dimensions.items():
    if column.width:
        print('width', key, column.width)
for key, row in sheet.row_dimensions.items():
    if row.height:
        print('height', key, row.height)
print('orientation', sheet.page_setup.orientation or 'portrait')
)";

// Debian's openpyxl is a module of the system's Python, which another python3 on the PATH may hide.
constexpr const char* kPython = "/usr/bin/python3";

bool HasOpenpyxl()
{
    std::string command = kPython;
    command += " -c 'import openpyxl' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// What the reader says of the sheet: "B3" -> "float 0.000000", "width A" -> "30.6", "height 6" -> "45".
std::map<std::string, std::string> ReadSheet(const std::string& path, const std::string& sheet)
{
    std::map<std::string, std::string> seen;
    ScratchFolder folder;
    ScratchFolder::Write(folder / "reader.py", kReader);
    std::string command = kPython;
    command += " '" + folder / "reader.py" + "' '" + path + "' '" + sheet + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return seen;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream words(line);
        std::string first, second, rest;
        words >> first >> second;
        std::getline(words >> std::ws, rest);
        if (first == "orientation")
            seen[first] = second;
        else if (first == "width" || first == "height")
            seen[first + " " + second] = rest;
        else
            seen[first] = second + " " + rest;
    }
    pclose(pipe);
    return seen;
}

double Number(const std::map<std::string, std::string>& seen, const std::string& key)
{
    const auto found = seen.find(key);
    return found == seen.end() ? 0.0 : std::atof(found->second.c_str());
}

// A table of a heading row, two rows of numbers with 3 decimals, an integer and a text, and a row
// holding a three-line note, then a line too long for a column.
void WriteReport(Workbook& workbook)
{
    GReportTable table;
    table.title = "Plane P1";
    table.decimals = 3;
    const char* headings[] = {"Label", "X", "Y", "Note"};
    for (UINT c = 0; c < 4; ++c)
        table.AddTextCell(0, c, headings[c]);
    table.AddTextCell(1, 0, "Begin");
    table.AddDoubleCell(1, 1, 12.34567);
    table.AddIntCell(1, 2, 7);
    table.AddTextCell(1, 3, "ok");
    table.AddTextCell(2, 0, "Radius");
    table.AddDoubleCell(2, 1, -0.5);
    table.AddDoubleCell(2, 2, 1234.5);
    table.AddTextCell(2, 3, "Ø 12,5 µm");
    table.AddTextCell(3, 0, "Notes of the job\nmeasured by the second shift on the east wall\nend");
    table.AddTextCell(4, 3, std::string(250, 'x').c_str());
    CString error;
    ASSERT_TRUE(workbook.WriteTable(table, error)) << error;
}

void ExpectLaidOut(const std::map<std::string, std::string>& seen, int firstRow)
{
    auto at = [&](const char* column, int row) { return column + std::to_string(firstRow + row); };
    EXPECT_EQ(seen.at(at("A", 0)), "str General") << "the title";
    EXPECT_EQ(seen.at(at("B", 2)), "float 0.000") << "a number in the table's decimals";
    EXPECT_EQ(seen.at(at("C", 2)), "int 0") << "an integer";
    EXPECT_EQ(seen.at(at("B", 3)), "float 0.000");
    EXPECT_EQ(seen.at(at("C", 3)), "float 0.000");
    EXPECT_EQ(seen.at(at("D", 3)).substr(0, 3), "str");
    EXPECT_EQ(seen.at(at("A", 4)).substr(0, 3), "str") << "the note";
    // Column A holds the note, whose longest line has 46 characters; B the widest number "-0.500".
    const double a = Number(seen, "width A");
    EXPECT_GT(a, 46.0);
    EXPECT_LT(a, 60.0);
    EXPECT_GT(Number(seen, "width B"), 6.0);
    EXPECT_LT(Number(seen, "width B"), 12.0);
    EXPECT_GE(Number(seen, "height " + std::to_string(firstRow + 4)), 45.0) << "three lines of the note";
    // A line too long for a readable column wraps in a column of about a hundred characters.
    const double wide = Number(seen, "width D");
    EXPECT_GT(wide, 100.0);
    EXPECT_LT(wide, 115.0);
    EXPECT_GE(Number(seen, "height " + std::to_string(firstRow + 5)), 45.0) << "250 characters in three lines";
}

TEST(WorkbookLayout, ANewWorkbookHoldsNumbersAndFitsItsContent)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ScratchFolder folder;
    const std::string path = folder / "new.xlsx";
    {
        Workbook workbook;
        CString error;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        WriteReport(workbook);
        ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;
    }
    const std::map<std::string, std::string> seen = ReadSheet(path, "Sheet1");
    ExpectLaidOut(seen, 1);
    EXPECT_EQ(seen.at("orientation"), "landscape") << "columns wider than a portrait page";
}

TEST(WorkbookLayout, AFilledTemplateHoldsNumbersAndFitsItsContent)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ScratchFolder folder;
    const std::string templatePath = folder / "template.xlsx", path = folder / "filled.xlsx";
    lxw_workbook* made = workbook_new(templatePath.c_str());
    ASSERT_TRUE(made);
    lxw_worksheet* sheet = workbook_add_worksheet(made, "Summary");
    ASSERT_EQ(worksheet_write_string(sheet, 0, 0, "Company header", nullptr), LXW_NO_ERROR);
    ASSERT_EQ(workbook_close(made), LXW_NO_ERROR);
    {
        Workbook workbook;
        CString error;
        ASSERT_TRUE(workbook.OpenWorkbook(templatePath.c_str(), error)) << error;
        workbook.SetCursor(WorkbookAddress("Summary!A3"));
        WriteReport(workbook);
        ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;
    }
    const std::map<std::string, std::string> seen = ReadSheet(path, "Summary");
    EXPECT_EQ(seen.at("A1"), "str General");
    ExpectLaidOut(seen, 3);
}

// Each table fits its columns to all they hold at that moment: a shorter text over the widest one
// narrows its column, a text under a title merged across columns counts for none until a later
// table's cell undoes the merge.
TEST(WorkbookLayout, ColumnsFollowOverwritesAndMerges)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ScratchFolder folder;
    const std::string path = folder / "refit.xlsx";
    {
        Workbook workbook;
        CString error;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        workbook.SetWriteMode(Workbook::Replace);
        // A table of a title and the rows given, at a cell.
        auto table = [&](const char* at, const char* title, std::vector<std::vector<std::string>> rows) {
            GReportTable written;
            written.title = title;
            for (UINT r = 0; r < rows.size(); ++r)
                for (UINT c = 0; c < rows[r].size(); ++c)
                    written.AddTextCell(r, c, rows[r][c].c_str());
            workbook.SetCursor(WorkbookAddress(at));
            ASSERT_TRUE(workbook.WriteTable(written, error)) << error;
        };
        auto text = [&](const char* at, const std::string& written) {
            workbook.SetCursor(WorkbookAddress(at));
            ASSERT_TRUE(workbook.WriteText(written.c_str(), false, 0, 1, error)) << error;
        };
        table("!A1", "T1", {{"H0", "H1"}, {"a", std::string(30, 'b')}});
        table("!A1", "T2", {{"H0", "H1"}, {"a", "yy"}}); // B narrows to 2 characters
        text("!A1", std::string(40, 't'));                 // under the title merged over A1:B1
        table("!D1", "a long title here", {{"x"}});        // a one-column table's title counts
        table("!A6", "T4", {{"H"}});                       // A still 2 characters
        table("!A8", "T5", {{"c", "d"}});
        text("!B8", std::string(40, 'w')); // under the title merged over A8:B8
        table("!A7", "T6", {{"e"}});       // its row in A8 undoes that merge
        table("!A20", "T7", {{"f", "g"}}); // B now counts B8's 40 characters
        ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;
    }
    const std::map<std::string, std::string> seen = ReadSheet(path, "Sheet1");
    // A column of n characters is about 1.1 n + 2 wide; the writer rounds it up to whole pixels.
    EXPECT_NEAR(Number(seen, "width A"), 2 * 1.1 + 2, 1.0);
    EXPECT_NEAR(Number(seen, "width B"), 40 * 1.1 + 2, 1.0);
    EXPECT_NEAR(Number(seen, "width D"), 17 * 1.1 + 2, 1.0);
}

// Cells written one by one, as plan steps write them, leave the columns at their widths: a text
// fits its row, a value is written as it is.
TEST(WorkbookLayout, SingleValuesLeaveTheColumnsAtTheirWidths)
{
    if (!HasOpenpyxl())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ScratchFolder folder;
    const std::string path = folder / "checks.xlsx";
    {
        Workbook workbook;
        CString error;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        workbook.SetWriteMode(Workbook::Replace);
        const std::vector<std::vector<std::string>> rows = {{"Check", "Tolerance", "Result"},
                                                            {"Position H1", "0.100000 (M)", "PASSED"},
                                                            {"Flatness A", "0.050000", "PASSED"}};
        auto at = [&](char column, size_t row) {
            workbook.SetCursor(WorkbookAddress(("!" + std::string(1, column) + std::to_string(row + 1)).c_str()));
        };
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                at(char('A' + c), r);
                ASSERT_TRUE(workbook.WriteText(rows[r][c].c_str(), false, 0, 1, error)) << error;
            }
            at('D', r);
            ASSERT_TRUE(workbook.WriteValue({Excel::CellValue::Number, -0.123456789012, {}}, error)) << error;
        }
        workbook.SetCursor(WorkbookAddress("!A5"));
        ASSERT_TRUE(workbook.WriteText("x", false, 0, 1, error)) << error; // A keeps its width
        ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;
    }
    const std::map<std::string, std::string> seen = ReadSheet(path, "Sheet1");
    for (const char* column : {"width A", "width B", "width C", "width D"})
        EXPECT_EQ(seen.count(column), 0u) << column;
    EXPECT_EQ(seen.at("D1"), "float General") << "the value as it is";
    EXPECT_EQ(seen.at("orientation"), "portrait") << "four columns fit a portrait page";
}

} // namespace
