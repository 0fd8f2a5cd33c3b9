// Workbooks: cell addresses, tables written and read back, and template workbooks filled in place.
#include "testsupport/platform/ScratchFolder.h"
#include "app/CTApp.h"
#include "olmarek/CDibSection.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptions.h"
#include "reports/outputs/excel/Workbook.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <string>

namespace
{
using Excel::Workbook;
using Excel::WorkbookAddress;

// The text before the exclamation mark names the sheet and the text after it the cell. Without the
// mark the whole text is a sheet name and the cell falls back to A1. A cell part must be letters
// and then digits: "b7" is read as B7 and " c12 " as C12, while "7", "B", "B7X" and "7B" all give
// A1 with no error.
TEST(WorkbookAddressText, SheetsCellsAndModes)
{
    struct Case {
        const char* text;
        const char* sheet;
        const char* cell;
    };
    const Case cases[] = {
        {"Sheet1!b7", "Sheet1", "B7"}, {"Sheet1", "Sheet1", "A1"}, {"", "", "A1"},     {"!7", "", "A1"},
        {"!B", "", "A1"},              {"!B7X", "", "A1"},         {"!7B", "", "A1"}, {"!  c12 ", "", "C12"},
    };
    for (const Case& c : cases) {
        WorkbookAddress address(c.text);
        EXPECT_EQ(address.GetSheet(), CString(c.sheet)) << c.text;
        EXPECT_EQ(address.GetCell(), CString(c.cell)) << c.text;
    }
    // One address is switched between modes: the second call replaces the first, and the cell's
    // row and column both survive the change, so B7 yields "7:7" and then "B:B".
    WorkbookAddress b7("!B7");
    b7.SetRowMode();
    EXPECT_EQ(b7.GetRangeText(), CString("7:7"));
    b7.SetColumnMode();
    EXPECT_EQ(b7.GetRangeText(), CString("B:B"));
}

// Column letters have no zero digit: A is 1 and Z is 26, so AA is 27. AZ is 26 + 26 = 52 and its
// right neighbour BA is 53; ZZ is 26 * 26 + 26 = 702 and AAA is 703. Moves left from column A and
// up from row 1 stay where they are.
TEST(WorkbookAddressMoves, ColumnsCountInBijectiveBase26)
{
    struct Case {
        const char* from;
        // A pointer to a member function lets one loop drive all four directions; it is called on
        // the address with the .* operator below.
        void (WorkbookAddress::*move)();
        const char* to;
    };
    const Case cases[] = {
        {"!Z3", &WorkbookAddress::MoveRight, "AA3"},  {"!AZ3", &WorkbookAddress::MoveRight, "BA3"},
        {"!ZZ3", &WorkbookAddress::MoveRight, "AAA3"}, {"!AA3", &WorkbookAddress::MoveLeft, "Z3"},
        {"!BA3", &WorkbookAddress::MoveLeft, "AZ3"},  {"!A3", &WorkbookAddress::MoveLeft, "A3"},
        {"!C1", &WorkbookAddress::MoveUp, "C1"},      {"!C9", &WorkbookAddress::MoveDown, "C10"},
        // Rows past the largest number do not overflow.
        {"!C2147483647", &WorkbookAddress::MoveDown, "C2147483647"},
        {"!C99999999999999999999", &WorkbookAddress::MoveUp, "C2147483646"},
    };
    // The row number is held to 2147483647 already when the text is parsed: the twenty-digit row
    // becomes that limit, and one step up from it gives 2147483646.
    for (const Case& c : cases) {
        WorkbookAddress address(c.from);
        (address.*c.move)();
        EXPECT_EQ(address.GetCell(), CString(c.to)) << c.from;
    }
}

// A 3 x 4 table with a title, a coloured cell and alignments.
void FillTable(GReportTable& table)
{
    // The angle brackets are markup characters in XML, so the title reads back unchanged only if
    // it is escaped on writing and unescaped on reading.
    table.title = "Plane <P1>";
    for (UINT c = 0; c < 4; ++c)
        table.AddTextCell(0, c, CString("H") + CString(std::to_string(c).c_str()));
    // A number cell holds ten times its row plus its column, so a value tells where it came from:
    // row 1 is 10 to 13, row 2 is 20 to 22 and then the red text. In a sheet these rows come one
    // lower than their index suggests, because the title takes a row first.
    for (UINT r = 1; r < 3; ++r) {
        for (UINT c = 0; c < 4; ++c) {
            if (r == 2 && c == 3)
                table.AddColoredTextCell(r, c, "red", RGB(255, 0, 0));
            else
                table.AddDoubleCell(r, c, r * 10.0 + c);
        }
    }
}

// Moves the workbook's cursor to the address and reads the text there, so callers must set the
// cursor again before a write. It returns a value, which rules out the ASSERT macros; a failed
// read is therefore recorded and the test goes on.
CString Read(Workbook& workbook, const char* at)
{
    workbook.SetCursor(WorkbookAddress(at));
    CString text, error;
    EXPECT_TRUE(workbook.ReadText(text, error)) << error;
    return text;
}

// Checks a table in two ways: through the same Workbook class that wrote it, and through
// XlsxDocument, which shows the merged ranges that text reads do not.
TEST(WorkbookTables, TableWrittenToANewWorkbookReadsBack)
{
    ScratchFolder folder;
    const CString path = (folder / "table.xlsx").c_str();
    CString error;
    {
        // The writer lives in an inner scope, so it is destroyed before the saved file is opened
        // again and nothing below can come from its memory.
        Workbook workbook;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        GReportTable table;
        FillTable(table);
        ASSERT_TRUE(workbook.WriteTable(table, error)) << error;
        WorkbookAddress cursor;
        workbook.GetCursor(cursor);
        // The title takes row 1 and the three table rows take rows 2 to 4, so the cursor is left
        // at row 5, ready for whatever is written next.
        EXPECT_EQ(cursor.GetCell(), CString("A5"));
        ASSERT_TRUE(workbook.SaveWorkbookAs(path, error)) << error;
    }
    Workbook reread;
    ASSERT_TRUE(reread.OpenWorkbook(path, error)) << error;
    reread.SetWriteMode(Workbook::Replace);
    EXPECT_EQ(Read(reread, "!A1"), CString("Plane <P1>"));
    EXPECT_EQ(Read(reread, "!D2"), CString("H3"));
    // B3 is the table's row 1, column 1: 1 * 10 + 1 = 11, read back without trailing decimals.
    EXPECT_EQ(Read(reread, "!B3"), CString("11")) << "a number cell";
    EXPECT_EQ(Read(reread, "!D4"), CString("red"));
    EXPECT_EQ(Read(reread, "!A5"), CString(""));

    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(static_cast<const char*>(path), reason)) << reason;
    // Merge columns count from zero, so a last column of 3 is D, the fourth and last column of the
    // table.
    ASSERT_EQ(document.GetSheet(0).merges.size(), 1u);
    EXPECT_EQ(document.GetSheet(0).merges[0].lastColumn, 3) << "the title spans the table";
}

// A number cell stores the value rounded to the table's decimals, so a formula in the sheet
// computes with the same number that the table's text shows.
TEST(WorkbookTables, NumbersAreTheValuesOfTheTablesTexts)
{
    ScratchFolder folder;
    const CString path = (folder / "numbers.xlsx").c_str();
    CString error;
    {
        Workbook workbook;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        GReportTable table;
        // With 4 decimals, 12.3456789012 becomes 12.3457, and -0.000049 is less than half of the
        // last place, so it becomes zero.
        table.decimals = 4;
        table.AddTextCell(0, 0, "X");
        table.AddDoubleCell(1, 0, 12.3456789012);
        table.AddDoubleCell(2, 0, -0.000049);
        ASSERT_TRUE(workbook.WriteTable(table, error)) << error;
        ASSERT_TRUE(workbook.SaveWorkbookAs(path, error)) << error;
    }
    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(static_cast<const char*>(path), reason)) << reason;
    // Rows count from zero and the title row comes first even though this table is given no title,
    // so the table's rows 0, 1 and 2 are rows[1], rows[2] and rows[3].
    Excel::Sheet& sheet = document.GetSheet(0);
    EXPECT_EQ(sheet.rows[2][0].kind, Excel::Cell::Number);
    EXPECT_DOUBLE_EQ(sheet.rows[2][0].number, 12.3457) << "the value of the text written";
    EXPECT_EQ(sheet.rows[3][0].kind, Excel::Cell::Number);
    EXPECT_DOUBLE_EQ(sheet.rows[3][0].number, 0.0);
    EXPECT_EQ(sheet.rows[1][0].text, "X");
}

// A number written in insert mode at a row that holds two lines of text: the new row is as tall.
TEST(WorkbookTables, ARowInsertedAtATallRowTakesItsHeight)
{
    // Row 2 is first made tall by a text of two lines, then a number is inserted at the same
    // place. The number needs one line by itself, so extra height in its row can come only from
    // the row it pushed down.
    ScratchFolder folder;
    const std::string path = folder / "tall.xlsx";
    CString error;
    {
        Workbook workbook;
        ASSERT_TRUE(workbook.NewWorkbook(error)) << error;
        workbook.SetWriteMode(Workbook::Replace);
        workbook.SetCursor(WorkbookAddress("!A2"));
        ASSERT_TRUE(workbook.WriteText("two\nlines", false, 0, 1, error)) << error;
        // The mode decides what a write does to an occupied row: Replace overwrites the cell,
        // Insert first moves the row and those below it down. The cursor is set again because the
        // text write moved it to A3.
        workbook.SetWriteMode(Workbook::Insert);
        workbook.SetCursor(WorkbookAddress("!A2"));
        ASSERT_TRUE(workbook.WriteValue({Excel::CellValue::Number, 1.0, {}}, error)) << error;
        ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;
    }
    // The rows' heights as the sheet's part stores them.
    std::string xml;
    // The check reads the raw sheet XML from the zip package through the unzip command. If that
    // yields nothing, the string stays empty, no row is found and the first expectation below
    // fails.
    if (FILE* pipe = popen(("unzip -p '" + path + "' xl/worksheets/sheet1.xml").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            xml.append(buffer, n);
        pclose(pipe);
    }
    // Returns the ht attribute of a row's opening tag, or an empty string if the row is missing or
    // has none. A match beyond the tag's closing bracket belongs to a later row and is dropped.
    // The quote after the row number keeps "3" from matching row 30, and 5 is the length of the
    // searched text before the value.
    auto height = [&xml](const char* row) {
        const size_t at = xml.find(std::string("<row r=\"") + row + "\"");
        const size_t end = xml.find('>', at);
        const size_t ht = xml.find(" ht=\"", at);
        return at == std::string::npos || ht > end ? std::string() : xml.substr(ht + 5, xml.find('"', ht + 5) - ht - 5);
    };
    // This must be checked before the comparison, since two rows without a height would both give
    // an empty string and compare equal.
    EXPECT_FALSE(height("3").empty()) << "the text's row, pushed down, keeps its fitted height";
    EXPECT_EQ(height("2"), height("3"));
}

// Runs through insertion, the adding of a sheet and the cut of a long table on one workbook, so
// each part sets the mode and cursor it needs.
TEST(WorkbookTables, InsertModePushesRowsDownAndRowLimitTruncates)
{
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    workbook.SetWriteMode(Workbook::Replace);
    workbook.SetCursor(WorkbookAddress("!B3"));
    ASSERT_TRUE(workbook.WriteText("old row 3", false, 0, 1, error));
    workbook.SetWriteMode(Workbook::Insert);
    workbook.SetCursor(WorkbookAddress("!B3"));
    // "first" goes into row 3 and moves the old text to row 4; the cursor is then at B4, so
    // "second" goes into row 4 and moves the old text on to row 5. Successive inserts thus keep
    // their order.
    ASSERT_TRUE(workbook.WriteText("first", false, 0, 1, error));
    ASSERT_TRUE(workbook.WriteText("second", false, 0, 1, error));
    workbook.SetWriteMode(Workbook::Replace);
    EXPECT_EQ(Read(workbook, "!B3"), CString("first"));
    EXPECT_EQ(Read(workbook, "!B4"), CString("second"));
    EXPECT_EQ(Read(workbook, "!B5"), CString("old row 3"));

    // A write at a sheet the workbook lacks adds it.
    workbook.SetCursor(WorkbookAddress("Extra!A1"));
    ASSERT_TRUE(workbook.WriteText("on extra", false, 0, 1, error));
    // The lower-case name finds the sheet added as "Extra". Had it been taken for another sheet,
    // an empty one would have been added and the text would be empty.
    EXPECT_EQ(Read(workbook, "extra!A1"), CString("on extra"));

    // With the row limit 1 a table writes its title, its first row and the note of the cut.
    CTApp app;
    // The options are reached through a static getter after an application object has been made,
    // and the pointer is checked before the limit is set through it.
    ASSERT_NE(ReportOptions::Get(), nullptr);
    ReportOptions::Get()->m_maxTableRows = 1;
    GReportTable table;
    FillTable(table);
    workbook.SetCursor(WorkbookAddress("Cut!A1"));
    // The heading row counts towards the limit and the title does not. Of the three table rows
    // only H0 to H3 are written, the note follows in row 3, and row 4 stays empty.
    ASSERT_TRUE(workbook.WriteTable(table, error)) << error;
    EXPECT_EQ(Read(workbook, "Cut!A1"), CString("Plane <P1>"));
    EXPECT_EQ(Read(workbook, "Cut!A2"), CString("H0"));
    EXPECT_EQ(Read(workbook, "Cut!A3"), CString("...Truncated..."));
    EXPECT_EQ(Read(workbook, "Cut!A4"), CString(""));
    EXPECT_EQ(Read(workbook, "Cut!B3"), CString("")) << "the note's merge spans the table";
}

// Reading moves the cursor down as writing does, but must not insert rows even in insert mode;
// otherwise the first read would find a fresh empty row instead of 4.5.
TEST(WorkbookTables, ReadsInInsertModeLeaveTheRowsAndAReadAddsAMissingSheet)
{
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    workbook.SetWriteMode(Workbook::Replace);
    workbook.SetCursor(WorkbookAddress("!A1"));
    ASSERT_TRUE(workbook.WriteValue({Excel::CellValue::Number, 4.5, {}}, error));
    ASSERT_TRUE(workbook.WriteText("below", false, 0, 1, error));
    workbook.SetWriteMode(Workbook::Insert);
    Excel::CellValue value;
    workbook.SetCursor(WorkbookAddress("!A1"));
    ASSERT_TRUE(workbook.ReadValue(value, error)) << error;
    EXPECT_EQ(value.kind, Excel::CellValue::Number);
    EXPECT_EQ(value.number, 4.5);
    ASSERT_TRUE(workbook.ReadValue(value, error)) << error;
    EXPECT_EQ(value.kind, Excel::CellValue::Text);
    EXPECT_EQ(value.text, CString("below"));
    ASSERT_TRUE(workbook.ReadValue(value, error)) << error;
    // Reading below the last written row succeeds and reports an empty value, so a caller has to
    // look at the kind and not just at the result.
    EXPECT_EQ(value.kind, Excel::CellValue::Empty);

    // A read at a sheet the workbook lacks adds it, as a write does.
    workbook.SetWriteMode(Workbook::Replace);
    workbook.SetCursor(WorkbookAddress("Missing!A1"));
    ASSERT_TRUE(workbook.ReadValue(value, error)) << error;
    EXPECT_EQ(value.kind, Excel::CellValue::Empty);
    // The read before moved the cursor to A2, so it is set back to have the write land in the cell
    // that was just found empty.
    workbook.SetCursor(WorkbookAddress("Missing!A1"));
    ASSERT_TRUE(workbook.WriteValue({Excel::CellValue::Number, 7.0, {}}, error)) << error;
    workbook.SetCursor(WorkbookAddress("Missing!A1"));
    CString text;
    ASSERT_TRUE(workbook.ReadText(text, error)) << error;
    EXPECT_EQ(text, CString("7"));
}

// A picture moves the cursor past the rows it covers, so that what is written next starts below
// it. At 0.75 points a pixel, 54 pixels are 40.5 points; divided by 12.75 that is 3.18 rows,
// rounded up to 4, which takes the cursor from A1 to A5.
TEST(WorkbookPictures, RowsFollowThePictureHeight)
{
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    CDibSection image;
    ASSERT_TRUE(image.Create(20, 54)); // 40.5 points: 4 rows of 12.75
    ASSERT_TRUE(workbook.InsertPicture(image, error)) << error;
    WorkbookAddress cursor;
    workbook.GetCursor(cursor);
    EXPECT_EQ(cursor.GetCell(), CString("A5"));
    ScratchFolder folder;
    ASSERT_TRUE(workbook.SaveWorkbookAs((folder / "picture.xlsx").c_str(), error)) << error;
    Excel::XlsxDocument document;
    std::string reason;
    // Opening the saved file shows that the package with an embedded picture can still be read.
    ASSERT_TRUE(document.Open(folder / "picture.xlsx", reason)) << reason;
}

// A template made by another writer: two sheets, a named cell and a formula.
void WriteTemplate(const std::string& path)
{
    // The xlsxwriter calls count rows and columns from zero: rows 0, 1 and 3 are A1, A2 and A4,
    // which leaves A3 blank for the results. An ASSERT that fails here leaves only this helper,
    // and the calling test carries on.
    lxw_workbook* workbook = workbook_new(path.c_str());
    ASSERT_TRUE(workbook);
    lxw_worksheet* first = workbook_add_worksheet(workbook, "Summary");
    lxw_worksheet* second = workbook_add_worksheet(workbook, "Data");
    ASSERT_EQ(worksheet_write_string(first, 0, 0, "Company header", nullptr), LXW_NO_ERROR);
    ASSERT_EQ(worksheet_write_string(first, 1, 0, "Results below", nullptr), LXW_NO_ERROR);
    ASSERT_EQ(worksheet_write_string(first, 3, 0, "Footer", nullptr), LXW_NO_ERROR);
    ASSERT_EQ(worksheet_write_number(second, 0, 0, 42.0, nullptr), LXW_NO_ERROR);
    ASSERT_EQ(worksheet_write_formula(second, 0, 1, "=A1*2", nullptr), LXW_NO_ERROR);
    ASSERT_EQ(workbook_define_name(workbook, "ResultsStart", "=Summary!$A$3"), LXW_NO_ERROR);
    // Closing is what writes the file to disk and frees the workbook, so the template exists only
    // after this call.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

// Fills a template at its named cell and checks both sides of the edit: the table and the rows it
// displaced on one sheet, and the untouched values and formula on the other.
TEST(WorkbookTemplates, FilledTemplateKeepsWhatItDoesNotTouch)
{
    ScratchFolder folder;
    WriteTemplate(folder / "template.xlsx");
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.OpenWorkbook((folder / "template.xlsx").c_str(), error)) << error;
    CStringArray names;
    ASSERT_TRUE(workbook.ListNames(names, error));
    ASSERT_EQ(names.GetSize(), 1);
    WorkbookAddress start;
    // The name is defined as "ResultsStart" and looked up in lower case, so the search ignores
    // case. The address it returns carries the sheet as well, and can be used as the cursor
    // directly.
    ASSERT_TRUE(workbook.FindName("resultsstart", start, error));
    EXPECT_EQ(start.GetSheet(), CString("Summary"));
    EXPECT_EQ(start.GetCell(), CString("A3"));
    workbook.SetCursor(start);
    GReportTable table;
    FillTable(table);
    // No write mode is set, so the default of inserting applies. The title and three rows take
    // rows 3 to 6, which moves the blank row to 7 and the footer from row 4 to row 8.
    ASSERT_TRUE(workbook.WriteTable(table, error)) << error;
    ASSERT_TRUE(workbook.SaveWorkbookAs((folder / "filled.xlsx").c_str(), error)) << error;

    Workbook reread;
    ASSERT_TRUE(reread.OpenWorkbook((folder / "filled.xlsx").c_str(), error)) << error;
    reread.SetWriteMode(Workbook::Replace);
    EXPECT_EQ(Read(reread, "Summary!A1"), CString("Company header"));
    EXPECT_EQ(Read(reread, "Summary!A2"), CString("Results below"));
    EXPECT_EQ(Read(reread, "Summary!A3"), CString("Plane <P1>"));
    EXPECT_EQ(Read(reread, "Summary!A4"), CString("H0"));
    EXPECT_EQ(Read(reread, "Summary!A8"), CString("Footer")) << "rows below the table were pushed down";
    EXPECT_EQ(Read(reread, "Data!A1"), CString("42"));
    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(folder / "filled.xlsx", reason)) << reason;
    // Sheet 1 is "Data", counted from zero, and rows[0][1] is its cell B1. The stored XML is
    // examined because a text read would show a result and not whether the formula survived.
    const Excel::Cell& formula = document.GetSheet(1).rows[0][1];
    EXPECT_NE(formula.storedXml.find("<f>"), std::string::npos) << "the untouched formula is kept as stored";
    EXPECT_FALSE(workbook.OpenWorkbook((folder / "missing.xlsx").c_str(), error));
    EXPECT_EQ(error, CString("specified file does not exist"));
}

// A sheet name that no workbook can hold is refused at the write, before it spoils the whole file:
// the saved workbook opens with the sheets that could be added.
TEST(WorkbookErrors, ASheetNameNoWorkbookCanHoldIsNotAdded)
{
    ScratchFolder folder;
    const std::string path = folder / "names.xlsx";
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    workbook.SetWriteMode(Workbook::Replace);
    // Each name breaks a different rule for sheet names: a colon, a slash, a question mark, square
    // brackets, an apostrophe at the ends, and a length of 32 where 31 is the limit.
    const char* refused[] = {"Q1:Q2", "A/B", "Why?", "[x]", "'quoted'", "ThirtyTwoCharactersAreOneTooMany"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        // Setting the cursor reports nothing about the name; the refusal comes from the write,
        // which is where a missing sheet would be added.
        workbook.SetCursor(WorkbookAddress(CString(name) + "!A1"));
        EXPECT_FALSE(workbook.WriteText("x", false, 0, 1, error));
        EXPECT_EQ(error, CString("unable to add named worksheet to the workbook"));
    }
    workbook.SetCursor(WorkbookAddress("ThirtyOneCharactersFitInASheet1!A1"));
    ASSERT_TRUE(workbook.WriteText("kept", false, 0, 1, error)) << error;
    ASSERT_TRUE(workbook.SaveWorkbookAs(path.c_str(), error)) << error;

    Excel::XlsxDocument document;
    std::string reason;
    ASSERT_TRUE(document.Open(path, reason)) << reason;
    // The two sheets are the one a new workbook starts with and the one with the name of 31
    // characters, so the six refused names left nothing behind.
    ASSERT_EQ(document.SheetCount(), 2);
    EXPECT_EQ(document.GetSheet(1).name, "ThirtyOneCharactersFitInASheet1");
    EXPECT_EQ(document.GetSheet(1).rows[0][0].text, "kept");
}

// A value is written as it is: a number, a text or nothing.
TEST(WorkbookTables, ValuesAreWrittenAsTheyAre)
{
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    workbook.SetWriteMode(Workbook::Replace);
    workbook.SetCursor(WorkbookAddress("!A1"));
    // The cell first gets a formatted text, so the value written next has to replace earlier
    // content and not fill a blank cell.
    ASSERT_TRUE(workbook.WriteText("bold", true, 0, 3, error));
    Excel::CellValue text;
    text.kind = Excel::CellValue::Text;
    text.text = "12";
    workbook.SetCursor(WorkbookAddress("!A1"));
    ASSERT_TRUE(workbook.WriteValue(text, error)) << error;
    ASSERT_TRUE(workbook.WriteValue({Excel::CellValue::Number, -2.5, {}}, error)) << error;
    // A default value is empty. Writing it still counts as a write and moves the cursor, which is
    // why three writes from A1 end at A4.
    ASSERT_TRUE(workbook.WriteValue(Excel::CellValue(), error)) << error;
    WorkbookAddress cursor;
    workbook.GetCursor(cursor);
    EXPECT_EQ(cursor.GetCell(), CString("A4")) << "each write moves down one row";

    Excel::CellValue read;
    workbook.SetCursor(WorkbookAddress("!A1"));
    ASSERT_TRUE(workbook.ReadValue(read, error)) << error;
    EXPECT_EQ(read.kind, Excel::CellValue::Text) << "a text of digits stays a text";
    EXPECT_EQ(read.text, CString("12"));
    ASSERT_TRUE(workbook.ReadValue(read, error)) << error;
    EXPECT_EQ(read.kind, Excel::CellValue::Number);
    EXPECT_EQ(read.number, -2.5);
    ASSERT_TRUE(workbook.ReadValue(read, error)) << error;
    EXPECT_EQ(read.kind, Excel::CellValue::Empty);
}

// A number is read from a number, from a text that is a number whole, or as 0 from an empty cell;
// any other text fails, and a whole number beyond 32 bits overflows.
TEST(WorkbookTables, NumbersAreReadOnlyFromWhatIsANumber)
{
    CString error;
    Workbook workbook;
    ASSERT_TRUE(workbook.NewWorkbook(error));
    workbook.SetWriteMode(Workbook::Replace);
    // Each case gives what is written and what both number reads should make of it. Whole numbers
    // are rounded, not cut: 7.6 gives 8, while the half in -2.5 goes to -2 and not away from zero.
    // Spaces around a number are ignored, but "inf" is refused although C's own parser accepts it.
    // 3e9 fits a double but exceeds 2147483647, so just the whole-number read fails.
    const struct {
        Excel::CellValue written;
        bool readsDouble;
        double asDouble;
        bool readsLong;
        long asLong;
    } cases[] = {
        {{Excel::CellValue::Number, -2.5, {}}, true, -2.5, true, -2},
        {{Excel::CellValue::Number, 7.6, {}}, true, 7.6, true, 8},
        {{Excel::CellValue::Text, 0.0, " 12 "}, true, 12.0, true, 12},
        {{Excel::CellValue::Text, 0.0, "abc"}, false, 0.0, false, 0},
        {{Excel::CellValue::Text, 0.0, "1.5x"}, false, 0.0, false, 0},
        {{Excel::CellValue::Text, 0.0, "inf"}, false, 0.0, false, 0},
        {{}, true, 0.0, true, 0},
        {{Excel::CellValue::Number, 3e9, {}}, true, 3e9, false, 0},
    };
    // All cases share the cell C3, each replacing the one before. The empty case follows the text
    // "inf", so its reading of 0 also shows that writing an empty value clears the cell.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.written.text) + " " + std::to_string(c.written.number));
        workbook.SetCursor(WorkbookAddress("!C3"));
        ASSERT_TRUE(workbook.WriteValue(c.written, error)) << error;
        // -1 is a result that no case expects, so a failed read that changed its output would be
        // noticed.
        double real = -1.0;
        workbook.SetCursor(WorkbookAddress("!C3"));
        EXPECT_EQ(workbook.ReadDouble(real, error), c.readsDouble);
        EXPECT_EQ(real, c.readsDouble ? c.asDouble : -1.0) << "a failed read leaves the value";
        if (!c.readsDouble) {
            EXPECT_EQ(error, CString("Type mismatch."));
        }
        long whole = -1;
        // Every read or write moves the cursor down, so it is put back on C3 before each one.
        workbook.SetCursor(WorkbookAddress("!C3"));
        EXPECT_EQ(workbook.ReadLong(whole, error), c.readsLong);
        EXPECT_EQ(whole, c.readsLong ? c.asLong : -1L);
        // The overflow message is checked just where the cell holds a number that is too large;
        // texts that are no number fail both reads.
        if (c.readsDouble && !c.readsLong) {
            EXPECT_EQ(error, CString("Overflow."));
        }
    }
}

// Takes one object through its states: with no workbook open, writing and saving fail with a
// message while closing succeeds; with a new one, saving still needs a file name.
TEST(WorkbookErrors, OperationsWithoutAWorkbookSayWhy)
{
    Workbook workbook;
    CString error;
    EXPECT_FALSE(workbook.WriteText("x", false, 0, 1, error));
    EXPECT_EQ(error, CString("Need to create a new workbook or open an existing workbook first"));
    // The same message is expected twice, so it is cleared in between to show that the second call
    // sets it itself.
    error.Empty();
    EXPECT_FALSE(workbook.SaveWorkbook(error));
    EXPECT_EQ(error, CString("Need to create a new workbook or open an existing workbook first"));
    EXPECT_TRUE(workbook.CloseWorkbook(error));
    ASSERT_TRUE(workbook.NewWorkbook(error));
    EXPECT_FALSE(workbook.SaveWorkbook(error)) << "a new workbook is saved with SaveWorkbookAs";
    EXPECT_EQ(error, CString("the workbook has no file name yet"));
    ScratchFolder folder;
    ScratchFolder::Write(folder / "not.xlsx", "plain text");
    EXPECT_FALSE(workbook.OpenWorkbook((folder / "not.xlsx").c_str(), error));
    EXPECT_FALSE(error.IsEmpty());
}

} // namespace
