// "Export Vector Container to Excel File": the workbook read back holds a heading row and one row per
// vector with its name, start, end, components and signed length.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "reports/outputs/excel/XlsxDocument.h"
#include "testsupport/platform/CommandOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace VectorGroupWorkbookExportTest
{

// The sheet names, the kind of cell A2, the formats of B2 and N2 and the kind of N2, as openpyxl reads them; empty without
// Debian's openpyxl (a module of the system's Python).
std::string ReadWithOpenpyxl(const std::string& path)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
        return {};
    const std::string command = "/usr/bin/python3 -c \"import sys, openpyxl; book = openpyxl.load_workbook(sys.argv[1]); "
                                "sheet = book.worksheets[0]; print(book.sheetnames, type(sheet['A2'].value).__name__, "
                                "sheet['B2'].number_format, sheet['N2'].number_format, "
                                "type(sheet['N2'].value).__name__)\" '" + path + "'";
    std::string seen;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe))
            seen += line;
        pclose(pipe);
    }
    return seen;
}

class VectorGroupWorkbookExport : public CommandRun
{
protected:
    VectorGroupWorkbookExport()
    {
        auto* group = new VectorContainer;
        group->SetName("Dev");
        document.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        group->AddNamedVector("V1", Vector(1, 2, 3), Vector(0, 0, 0.5));
        group->AddNamedVector("V2", Vector(4, 5, 6), Vector(0.3, -0.4, 0));
    }
    ScratchFolder folder;
};

TEST_F(VectorGroupWorkbookExport, RowsHoldTheVectorsInTheWorkingFrame)
{
    const std::string path = folder / "dev.xlsx", taken = folder / "taken.xlsx";
    std::ofstream(taken) << "old";
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2220, {path.c_str(), "Dev", "FALSE"});
    AddStepWithTexts(plan, 2220, {path.c_str(), "Nope", "TRUE"});
    AddStepWithTexts(plan, 2220, {taken.c_str(), "Dev", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3);
    EXPECT_EQ(Status(plan, 2), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Vector Group Nope", "File already exists " + taken}));
    Excel::XlsxDocument workbook;
    std::string error;
    ASSERT_TRUE(workbook.Open(path, error)) << error;
    Excel::Sheet& sheet = workbook.GetSheet(0);
    const std::vector<std::string> headings = {"Name", "X1", "Y1", "Z1", " ", "X2", "Y2", "Z2", " ", "dx", "dy", "dz", " ", "mag"};
    for (int column = 0; column < int(headings.size()); ++column)
        EXPECT_EQ(workbook.At(sheet, 0, column).text, headings[size_t(column)]) << column;
    struct Row {
        const char* name;
        std::vector<double> values; // columns 1-3, 5-7, 9-11, 13
    };
    const Row rows[] = {{"V1", {1, 2, 3, 1, 2, 3.5, 0, 0, 0.5, 0.5}}, {"V2", {4, 5, 6, 4.3, 4.6, 6, 0.3, -0.4, 0, 0.5}}};
    const int columns[] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 13};
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(workbook.At(sheet, r + 1, 0).text, rows[r].name);
        for (int k = 0; k < 10; ++k)
            EXPECT_NEAR(workbook.At(sheet, r + 1, columns[k]).number, rows[r].values[size_t(k)], 1e-12) << r << " " << k;
    }
    // As the spreadsheet reader sees it: a sheet named after the group, numbers in the job's decimal
    // places and two more.
    const std::string seen = ReadWithOpenpyxl(path);
    if (!seen.empty()) {
        EXPECT_EQ(seen, "['Dev'] str 0.000000 0.000000 float\n");
    }
    std::ifstream old(taken);
    std::string kept;
    old >> kept;
    EXPECT_EQ(kept, "old");
}

// A group's name that a sheet name cannot hold still names the sheet: its forbidden characters become "_",
// its leading and trailing apostrophes go, and it keeps its first 31 characters.
TEST_F(VectorGroupWorkbookExport, AnyGroupNameMakesAValidSheetName)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const struct {
        const char* group;
        const char* sheet;
    } cases[] = {{"'Dev [A/B]: x?*'", "['Dev _A_B__ x__']"},
                 {"\xE5\xAD\x94 Bores of the upper plate, row 12 and 13", "['\xE5\xAD\x94 Bores of the upper plate, row']"}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        auto* group = new VectorContainer;
        group->SetName(c.group);
        document.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        group->AddNamedVector("V1", Vector(1, 2, 3), Vector(0, 0, 0.5));
        const std::string path = folder / ("named" + std::to_string(index++) + ".xlsx");
        MPWrapper& plan = NewCurrentPlan();
        AddStepWithTexts(plan, 2220, {path.c_str(), c.group, "FALSE"});
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), 2);
        const std::string seen = ReadWithOpenpyxl(path);
        EXPECT_EQ(seen.substr(0, seen.find("] ") + 1), c.sheet);
    }
}

// As a spreadsheet shows the sheet: every column at least as wide as its widest value as formatted (a
// narrower one shows "###" for a number), the widths read back with openpyxl.
TEST_F(VectorGroupWorkbookExport, EveryColumnShowsItsValuesWhole)
{
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    auto* group = new VectorContainer;
    group->SetName("Wide");
    document.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    group->AddNamedVector("Hole 12 of the upper flange, left", Vector(-123456.789, 98765.4321, -0.5),
                          Vector(-2500.25, 0.001, 31000));
    const std::string path = folder / "wide.xlsx", script = folder / "widths.py";
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2220, {path.c_str(), "Wide", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(Status(plan, 0), 2);
    ScratchFolder::Write(script, R"(import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        shown = str(cell.value)
        if isinstance(cell.value, float):
            decimals = cell.number_format.split('.')[1] if '.' in cell.number_format else ''
            shown = '%.*f' % (len(decimals), cell.value)
        width = sheet.column_dimensions[cell.column_letter].width
        print('ok' if width and width >= len(shown) + 1 else 'narrow', cell.coordinate, shown, width)
)");
    const std::string seen = CommandOutput("/usr/bin/python3 '" + script + "' '" + path + "'");
    EXPECT_NE(seen.find("ok B2 -123456.789000"), std::string::npos) << seen;
    EXPECT_NE(seen.find("ok A2 Hole 12 of the upper flange, left"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("narrow"), std::string::npos) << seen;
}

} // namespace VectorGroupWorkbookExportTest
