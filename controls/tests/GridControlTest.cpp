// The grid window: its cell operations, sorting by double click, the owner's hooks, the wheel and
// paste, and export of cell blocks to text files and workbooks.
#include "controls/grid/CGridControl.h"
#include "platform/grid/GridDialog.h"
#include "platform/core/Exceptions.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Records the hooks the grid calls.
struct Owner : GridDialog {
    // Answers CanGridDblClk; set to false, it stands for an owner that refuses double clicks, so
    // the grid must neither sort nor call OnGridCellDblClk.
    bool allowDblClk = true;
    std::vector<std::string> calls;
    bool CanGridDblClk() override { return allowDblClk; }
    void OnGridCellDblClk(ROWCOL row, ROWCOL col) override
    {
        calls.push_back("dblclk " + std::to_string(row) + "," + std::to_string(col));
    }
    void OnGridRButtonClicked(ROWCOL row, ROWCOL col, int, int) override
    {
        calls.push_back("rclick " + std::to_string(row) + "," + std::to_string(col));
    }
    // Recorded without its arguments, since the tests only check where it falls among the other
    // calls.
    void OnGridLButtonUp(int, UINT) override { calls.push_back("lbuttonup"); }
};

// A visible 600 x 400 grid in a popup parent, with rows 1 to 5 and columns 1 to 3 inside the
// headers at index 0. The tests count on these sizes: row 6 and column 4 are the first ones beyond
// the grid.
class GridWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parent, 100));
        grid.m_pOwner = &owner;
        grid.SetRowCount(5);
        grid.SetColCount(3);
    }
    // Joins the values from row 1 down, leaving out the header row and putting a space after each
    // value, the last included. Values 9, 5, 6 give "9 5 6 ", so expected texts need that trailing
    // space.
    std::string Column(ROWCOL col)
    {
        std::string text;
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            text += std::string(grid.GetValueRowCol(r, col).GetString()) + " ";
        return text;
    }

    // Members are destroyed in reverse order, so the grid goes before the owner it points to and
    // before its parent window.
    CWnd parent;
    Owner owner;
    CGridControl grid;
};

TEST_F(GridWindow, CellOperationsKeepToTheGridAndSetTheirStyles)
{
    grid.SetCellText(5, 3, "corner"); // the counts themselves are valid
    grid.SetCellText(6, 1, "beyond");
    grid.SetCellText(1, 4, "beyond");
    EXPECT_EQ(grid.GetValueRowCol(5, 3), "corner");
    CString text;
    EXPECT_FALSE(grid.GetCellText(6, 1, text));

    // The third argument limits only the shown text: 2/3 shows as 0.667, while the number read
    // back is still exact to 1e-12.
    grid.SetCellDouble(1, 1, 2.0 / 3.0, 3);
    EXPECT_EQ(grid.GetFormattedValue(1, 1), "0.667");
    double value = 0;
    ASSERT_TRUE(grid.GetCellDouble(1, 1, value));
    EXPECT_NEAR(value, 2.0 / 3.0, 1e-12);
    grid.SetCellInt(1, 2, 70000);
    EXPECT_EQ(grid.GetFormattedValue(1, 2), "70000");
    grid.SetCellText(2, 1, "12abc");
    // Starts at -1 so that 12 can only come from the call, which reads the leading digits of
    // "12abc" and ignores the rest.
    int number = -1;
    ASSERT_TRUE(grid.GetCellInt(2, 1, number));
    EXPECT_EQ(number, 12);
    value = 5.5;
    grid.GetCellDouble(2, 2, value); // empty: unchanged
    EXPECT_EQ(value, 5.5);

    grid.SetCoveredCellText(3, 1, 9, "wide");
    CGXRange block;
    EXPECT_TRUE(grid.GetCoveredCellsRowCol(3, 2, block)); // covered even beyond the grid
    EXPECT_EQ(grid.GetValueRowCol(3, 1), "");             // but no text stored

    grid.DrawBox(2, 1, 4, 3, 1, RGB(9, 9, 9));
    // Tells whether the cell's style sets that border at all; its colour and width are not looked
    // at.
    auto border = [this](ROWCOL r, ROWCOL c, CGXStyle::Border b) {
        return grid.GetStyleRowCol(r, c).borders[b].has_value();
    };
    // The box spans rows 2 to 4 and columns 1 to 3, and only its outer edges are drawn: cell (3,3)
    // touches the right edge, so it gets no left border, and row 5 lies below the box.
    EXPECT_TRUE(border(2, 2, CGXStyle::BorderTop));
    EXPECT_TRUE(border(4, 3, CGXStyle::BorderBottom));
    EXPECT_TRUE(border(3, 1, CGXStyle::BorderLeft));
    EXPECT_FALSE(border(3, 3, CGXStyle::BorderLeft));
    EXPECT_FALSE(border(5, 1, CGXStyle::BorderLeft));

    grid.HighlightRow(2, RGB(255, 0, 0));
    grid.HighlightRow(9, RGB(0, 255, 0)); // beyond: nothing changes
    EXPECT_EQ(*grid.GetStyleRowCol(2, 2).interior, RGB(255, 0, 0));
    EXPECT_EQ(*grid.GetStyleRowCol(0, 2).interior, RGB(255, 255, 255));

    // Row 5 keeps its height and serves as the measure for row 4, which grows to hold the larger
    // font.
    grid.SetCellFontSize(4, 2, 20);
    EXPECT_GT(grid.GetRowHeight(4), grid.GetRowHeight(5));

    CStringArray choices;
    choices.Add("one");
    choices.Add("two");
    // The last argument is a zero-based choice: 1 picks "two". With two choices, index 2 is
    // already out of range and throws.
    grid.SetComboCell(5, 1, choices, 1);
    EXPECT_EQ(*grid.GetStyleRowCol(5, 1).choiceList, "one\ntwo");
    EXPECT_EQ(grid.GetValueRowCol(5, 1), "two");
    EXPECT_THROW(grid.SetComboCell(5, 2, choices, 2), CInvalidArgException);

    // A picture cell is a static control whose value is a text naming the picture's number, so it
    // can be read and exported like other cells.
    grid.SetPictureCell(1, 3, 812);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), "#BMP(812)");
    EXPECT_EQ(*grid.GetStyleRowCol(1, 3).control, CGXStyle::ControlStatic);
}

TEST_F(GridWindow, AppendRowsAnswersTheNewLastRow)
{
    // Five rows and three more make 8. After ClearGrid the count starts from none, so the same
    // call answers 3.
    EXPECT_EQ(grid.AppendRows(3), 8u);
    EXPECT_EQ(grid.GetRowCount(), 8u);
    grid.ClearGrid();
    EXPECT_EQ(grid.AppendRows(3), 3u);
}

TEST_F(GridWindow, DoubleClicksSortTheColumnAlternatelyAndTellTheOwner)
{
    const char* names[] = {"header", "b", "C", "a", "d"};
    for (ROWCOL r = 1; r <= 5; ++r) {
        // Row 1 acts as a heading and must stay in place. Column 2 gets 9, 8, 7, 6, 5, so each
        // name can be followed by its number when whole rows move.
        grid.SetCellText(r, 1, names[r - 1]);
        grid.SetCellInt(r, 2, int(10 - r));
    }
    grid.m_bSortOnDblClk = TRUE;
    grid.m_bNotifyDblClk = TRUE;

    grid.DoubleClickCellByOperator(4, 1);
    // Letter case does not count: "C" comes between "b" and "d", not ahead of the small letters.
    EXPECT_EQ(Column(1), "header a b C d "); // rows from the first sorted row (2) on
    grid.DoubleClickCellByOperator(2, 1);
    EXPECT_EQ(Column(1), "header d C b a ");
    grid.DoubleClickCellByOperator(3, 2); // another column: ascending, numerically
    EXPECT_EQ(Column(2), "9 5 6 7 8 ");
    // The button-up hook comes before the double-click hook each time, and the cell reported is
    // the one clicked, even though the sort has moved the rows.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"lbuttonup", "dblclk 4,1", "lbuttonup", "dblclk 2,1",
                                                     "lbuttonup", "dblclk 3,2"}));

    // A formula in the first sorted row: no sort, no hook.
    owner.calls.clear();
    grid.SetStyleRange(CGXRange(2, 3), CGXStyle().SetValueType(CGXStyle::ValueFormula));
    grid.DoubleClickCellByOperator(2, 3);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"lbuttonup"});

    // The owner may swallow double clicks.
    owner.allowDblClk = false;
    grid.DoubleClickCellByOperator(2, 1);
    // Rows move whole: column 2 sorted as 5, 6, 7, 8 brought along d, a, C, b. A sort by this
    // click would have changed that order.
    EXPECT_EQ(Column(1), "header d a C b "); // as the numeric sort left it
}

TEST_F(GridWindow, RightClickReachesTheOwnerAndTheWheelScrollsOneLine)
{
    grid.RightClickCellByOperator(2, 3);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"rclick 2,3"});

    // A delta of -360 is three wheel notches, yet the top row moves only from 1 to 2: one message
    // scrolls one line, whatever its size.
    grid.WheelByOperator(-360);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(grid.GetTopRow(), 2u);
    grid.WheelByOperator(360);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(grid.GetTopRow(), 1u);

    grid.SetCellText(1, 1, "kept");
    EXPECT_TRUE(grid.SendMessage(WM_PASTE)); // paste not allowed: success, nothing changes
    EXPECT_EQ(grid.GetValueRowCol(1, 1), "kept");
}

TEST_F(GridWindow, FrozenRowsStayUnderTheHeaderWhileTheOthersScroll)
{
    // The scrolled rows all differ in height, so a wrong row above a point shifts the positions
    // checked below.
    const int heights[] = {20, 10, 11, 12, 13, 14}; // rows 0 to 5
    for (ROWCOL r = 0; r <= 5; ++r)
        grid.SetRowHeight(r, heights[r]);
    grid.SetFrozenRows(1);
    // Just past the row header, so the hit tests land in column 1.
    const int x = grid.GetColWidth(0) + 1;
    const auto rowAt = [&](int y) {
        ROWCOL row = 0, col = 0;
        return grid.HitTest(CPoint(x, y), row, col) ? int(row) : -1;
    };

    grid.WheelByOperator(-120); // a line down
    platform::EventLoop::Get().PumpWaiting();
    // With row 1 frozen the scrolled part starts at row 2, so one line down makes row 3 its top.
    EXPECT_EQ(grid.GetTopRow(), 3u);
    // The header takes 0 to 19 and frozen row 1 takes 20 to 29. Row 2 is scrolled away, so row 3
    // starts at 30.
    EXPECT_EQ(rowAt(25), 1) << "the frozen row under the header";
    EXPECT_EQ(rowAt(31), 3) << "then the first scrolled row";
    EXPECT_EQ(rowAt(20 + 10 + 12 + 13 + 14 + 1), -1) << "below the last row";
    EXPECT_EQ(grid.CellCenter(1, 1).y, 25);
    // Row 5 starts at 20 + 10 + 12 + 13 = 55 and is 14 high, so its middle is 62; the hidden row 2
    // adds nothing.
    EXPECT_EQ(grid.CellCenter(5, 1).y, 20 + 10 + 12 + 13 + 7);
    grid.ClickCellByOperator(5, 1);
    EXPECT_TRUE(grid.IsCellSelected(5, 1));

    EXPECT_TRUE(grid.ScrollCellInView(1, 1)); // always in view: nothing moves
    EXPECT_EQ(grid.GetTopRow(), 3u);
    grid.RegisterCellControls();
    grid.SetStyleRange(CGXRange(2, 1), CGXStyle().SetControl(CGridControl::kNestedGridCell));
    EXPECT_FALSE(grid.ScrollCellInView(2, 1)); // a nested grid's cell is not scrolled to
    EXPECT_EQ(grid.GetTopRow(), 3u);
    // The same row as the refused cell but an ordinary column: the refusal depends on the cell,
    // not on its row.
    EXPECT_TRUE(grid.ScrollCellInView(2, 2, CGridControl::kUpdateNow, FALSE));
    EXPECT_EQ(grid.GetTopRow(), 2u);
    grid.WheelByOperator(360);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(grid.GetTopRow(), 2u) << "the frozen row is never scrolled to";
    EXPECT_EQ(rowAt(31), 2);
}

// The files of a zip archive (as .xlsx workbooks are), by name.
std::map<std::string, std::string> Unzip(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Zip numbers are little-endian. The cast to an unsigned byte keeps values from 0x80 up from
    // being sign-extended into the higher bits.
    auto u16 = [&zip](std::size_t at) { return unsigned(std::uint8_t(zip[at])) | unsigned(std::uint8_t(zip[at + 1])) << 8; };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    std::map<std::string, std::string> files;
    // The end record is searched from the back because it closes the archive. Without it the map
    // stays empty.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos)
        return files;
    std::size_t entry = u32(end + 16);
    for (unsigned n = u16(end + 10); n > 0; --n) {
        // Sizes come from the central directory, as a local header may leave them zero when the
        // archive was written as a stream.
        const unsigned method = u16(entry + 10), packed = u32(entry + 20), size = u32(entry + 24);
        const unsigned nameLength = u16(entry + 28);
        const std::string name = zip.substr(entry + 46, nameLength);
        const std::size_t local = u32(entry + 42);
        // The name and extra lengths are read again from the local header, whose extra field may
        // differ in length from the directory's.
        const std::size_t data = local + 30 + u16(local + 26) + u16(local + 28);
        std::string content(size, '\0');
        if (method == 0) {
            content = zip.substr(data, size);
        } else {
            z_stream stream{};
            // Negative window bits select raw deflate data: zip entries carry no zlib header or
            // checksum.
            inflateInit2(&stream, -MAX_WBITS);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
            stream.avail_in = packed;
            stream.next_out = reinterpret_cast<Bytef*>(content.data());
            stream.avail_out = size;
            inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
        }
        files[name] = content;
        // Steps over the fixed 46 bytes and the name, extra field and comment, each of variable
        // length, to the next directory entry.
        entry += 46 + nameLength + u16(entry + 30) + u16(entry + 32);
    }
    return files;
}

std::string Unescape(std::string text)
{
    // The ampersand comes last: "&amp;lt;" must become the text "&lt;", which an earlier ampersand
    // step would let turn into "<".
    for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t at; (at = text.find(from)) != std::string::npos;)
            text.replace(at, from.size(), to);
    return text;
}

// The texts of the first worksheet by cell name ("A1").
std::map<std::string, std::string> WorkbookCells(const std::string& path)
{
    auto files = Unzip(path);
    std::vector<std::string> shared;
    // Cells refer to shared strings by position, so the pattern has to match each item in the
    // file, or later indexes would shift.
    const std::regex item("<si><t[^>]*>([^<]*)</t></si>");
    const std::string& strings = files["xl/sharedStrings.xml"];
    for (auto it = std::sregex_iterator(strings.begin(), strings.end(), item); it != std::sregex_iterator(); ++it)
        shared.push_back(Unescape((*it)[1]));
    std::map<std::string, std::string> cells;
    // Takes only cells of type "s", whose value is an index into the shared strings; at() throws
    // if that index is out of range.
    const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"[^>]*t=\"s\"[^>]*><v>([0-9]+)</v></c>");
    const std::string& sheet = files["xl/worksheets/sheet1.xml"];
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it)
        cells[(*it)[1]] = shared.at(std::stoul((*it)[2]));
    return cells;
}

TEST_F(GridWindow, ExportsBlocksAsTextAndAsWorkbooks)
{
    // A tab or line break inside a cell would split it in the text file, so text export drops them
    // and writes "abc"; the workbook keeps them.
    grid.SetCellText(1, 1, "a\tb\nc");
    grid.SetCellText(1, 2, "==");
    grid.SetPictureCell(1, 3, 812);
    grid.SetCellDouble(2, 1, 1.5, 2);
    grid.SetCellText(2, 2, "x & <y>");
    ScratchFolder folder;

    const std::string text = (folder / "block.txt");
    // Column 4 lies beyond the grid and still gets its place: empty in the text, a single blank in
    // the workbook. A tab follows every cell, the last one too, before the line end.
    ASSERT_TRUE(grid.ExportText(text.c_str(), CGXRange(1, 1, 2, 4)));
    std::ifstream in(text, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "abc\t==\t[Note]\t\t\r\n1.5\tx & <y>\t\t\t\r\n");
    std::ostringstream open;
    // Writing to an open stream must give the same bytes as the file.
    grid.WriteText(open, CGXRange(1, 1, 2, 4));
    EXPECT_EQ(open.str(), written);

    const std::string book = (folder / "block.xlsx");
    ASSERT_TRUE(grid.ExportWorkbook(book.c_str(), CGXRange(1, 1, 2, 4)));
    // The workbook shows both "==" and the picture as " * ", where the text file has "==" and
    // "[Note]".
    const std::map<std::string, std::string> expected = {
        {"A1", "a\tb\nc"}, {"B1", " * "}, {"C1", " * "}, {"D1", " "},
        {"A2", "1.5"},     {"B2", "x & <y>"}, {"C2", ""}, {"D2", " "}};
    auto cells = WorkbookCells(book);
    for (const auto& [name, value] : expected) {
        if (!value.empty()) {
            EXPECT_EQ(cells[name], value) << name;
        }
    }

    // Failures are reported, not passed over.
    CString error;
    // The folder "missing" does not exist, so the file cannot be created. Each message must name
    // its own path; a text left from the first failure would not satisfy the second check.
    EXPECT_FALSE(grid.ExportText((folder / "missing/block.txt").c_str(), CGXRange(1, 1, 1, 1), &error));
    EXPECT_TRUE(error.Find("missing/block.txt") >= 0);
    EXPECT_FALSE(grid.ExportWorkbook((folder / "missing/block.xlsx").c_str(), CGXRange(1, 1, 1, 1), &error));
    EXPECT_TRUE(error.Find("missing/block.xlsx") >= 0);
}

// Whether made with nothing, a template name or a number, the base keeps only the parent window
// and leaves the template id at 0.
TEST(GridDialogBase, EachConstructorLeavesTheTemplateToTheDerivedDialog)
{
    CWnd parent;
    GridDialog plain;
    EXPECT_EQ(plain.GetTemplateId(), 0u);
    EXPECT_EQ(plain.m_pParentWnd, nullptr);
    GridDialog named("IDD_GRID_REPORT", &parent);
    EXPECT_EQ(named.GetTemplateId(), 0u);
    EXPECT_EQ(named.m_pParentWnd, &parent);
    GridDialog numbered(215, &parent);
    EXPECT_EQ(numbered.GetTemplateId(), 0u) << "the derived dialog names its template when it is made";
    EXPECT_EQ(numbered.m_pParentWnd, &parent);
}

} // namespace
