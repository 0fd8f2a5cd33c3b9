// The program's own grid window: numeric cells, cell storage, selection and keys, editing and
// the clipboard, sorting, the point table and its coordinate modes, geometry and scrolling, and
// text files and printing.
#include "controls/grid/CGridCtrl.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "controls/grid/GridCellControls.h"
#include "platform/grid/CGXGridCore.h"
#include "objects/GEGData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/Vector.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinSystem.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The owner of a grid: records the notifications and answers them.
class GridOwner : public CWnd
{
public:
    // One notification as it arrived. Row and column are both -1 when the report concerns no
    // particular cell, as when a selection is cleared.
    struct Note {
        int code, row, col;
    };
    std::vector<Note> notes;
    // The result to give for each notification code. A code without an entry is answered 0; tests
    // put -1 here to refuse an edit.
    std::map<int, LRESULT> answers;

    // The record behind lParam is read as NM_GRIDVIEW without looking at the code first, so every
    // notification that reaches this owner must carry that structure. Returning TRUE marks the
    // message as handled, which makes *result the answer the grid gets.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        notes.push_back({int(record->hdr.code), record->iRow, record->iColumn});
        // find() is used rather than operator[], which would add an entry for every code that
        // arrives and blur which answers a test has set.
        const auto answer = answers.find(int(record->hdr.code));
        *result = answer == answers.end() ? 0 : answer->second;
        return TRUE;
    }
    // A wheel turn gets here when the grid's default processing passes it to its parent. The turns
    // are kept in order so that a test can check both that they came and how far they went.
    BOOL OnMouseWheel(UINT, short delta, CPoint) override
    {
        wheelTurns.push_back(delta);
        return TRUE;
    }
    std::vector<short> wheelTurns;
    // Looks for an exact match among everything recorded since the notes were last cleared.
    // Neither order nor number is checked, so a test that cares about one particular step empties
    // notes before it.
    bool Saw(int code, int row, int col) const
    {
        for (const Note& note : notes)
            if (note.code == code && note.row == row && note.col == col)
                return true;
        return false;
    }
};

// Gives each test a visible owner window with an empty grid inside it. The tests drive the grid
// through window messages where they can, so that message routing is covered along with the
// result.
class GridCtrlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that was not created.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Group Edit", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(grid.Create(CRect(0, 0, 600, 400), &owner, 4476));
    }
    // A plain grid of text cells: one fixed row and column, rows x cols, cell texts "r,c".
    void Fill(int rows, int cols, int fixedRows = 1, int fixedCols = 1)
    {
        // The totals come before the fixed counts, so that the rows and columns being marked as
        // fixed already exist.
        grid.SetRowCount(rows);
        grid.SetColumnCount(cols);
        grid.SetFixedRowCount(fixedRows);
        grid.SetFixedColumnCount(fixedCols);
        // The final FALSE switches off the unique-name rule, so that the texts are stored exactly
        // as built. Each text holds a comma, which counts when a test pastes or saves: "2,1" then
        // reads as two fields.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetItemText(r, c, CString(std::to_string(r) + "," + std::to_string(c)), FALSE);
    }
    // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. After a failure the centre of whatever is in the rectangle is still
    // returned.
    CPoint CellCentre(int row, int col)
    {
        CRect rect;
        EXPECT_TRUE(grid.GetCellRect(row, col, &rect));
        return rect.CenterPoint();
    }
    // A press and a release at the same point with no move between them, so the grid sees a click
    // and not a drag. Shift and Ctrl travel in the flags of the message.
    void Click(int row, int col, UINT flags = 0)
    {
        const CPoint at = CellCentre(row, col);
        grid.SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(WORD(at.x), WORD(at.y)));
        grid.SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(WORD(at.x), WORD(at.y)));
    }
    // Sends the key press without a release. Held modifiers are not part of this message; tests
    // set them with platform::HeldKeys around the call.
    void Key(UINT key) { grid.SendMessage(WM_KEYDOWN, key, 0); }
    // The point table with the records (name, x, y, z, notes, index).
    void PointTable(const std::vector<GEGData>& records)
    {
        // Each record is copied into a new object that is handed to the grid, so the caller's
        // vector may be a temporary. Afterwards the table holds the header, one row per record and
        // an empty last row: two records give four rows.
        for (const GEGData& record : records)
            grid.AddPointData(std::make_unique<GEGData>(record.m_name, record.m_position, record.m_notes, record.m_index));
        // An ASSERT in a helper leaves just the helper. A failure here is reported, but the
        // calling test goes on.
        ASSERT_TRUE(grid.SetupPointGrid());
        ASSERT_TRUE(grid.PopulatePointRows(FALSE));
    }
    // Every body row adds its text and a "|", empty rows included. A point table with the names A
    // and B therefore reads "A|B||", where the last bar stands for the empty last row.
    std::string Column(int col)
    {
        std::string text;
        for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r)
            text += std::string(grid.GetItemText(r, col).GetString()) + "|";
        return text;
    }

    // Members are destroyed in reverse order, so the grid goes first, then its owner, and the
    // scripted host last. Moving these lines would let a window outlive the parent or the host it
    // was created under.
    platform::ScriptedUiHost host;
    GridOwner owner;
    CGridCtrl grid;
};

// ---- numeric cells ------------------------------------------------------------------------------

TEST(GridNumericCells, DoubleCellShowsFixedDecimalsAndRefusesNonNumbers)
{
    // Each case types a text over a cell that already holds the value in before. Three outcomes
    // are told apart: "abc" over 7 falls back to 0, "-" over 3 leaves the 3 in place, and an empty
    // text empties the display while the number 2 stays. "5-3" is read up to its second sign and
    // gives 5.
    struct Case {
        const char* text;
        double before;
        const char* shown;
        double value;
    } cases[] = {
        {"12.5", 0.0, "12.5000", 12.5}, {"1e5", 0.0, "0.0000", 0.0},   {"abc", 7.0, "0.0000", 0.0},
        {" 12", 0.0, "0.0000", 0.0},    {"-", 3.0, "3.0000", 3.0},     {"+-5", 3.0, "3.0000", 3.0},
        {"5-3", 0.0, "5.0000", 5.0},    {"", 2.0, "", 2.0},            {"1.2.3", 0.0, "0.0000", 0.0},
        {"--1", 1.0, "0.0000", 0.0},    {"2.675", 0.0, "2.6750", 2.675},
    };
    for (const Case& c : cases) {
        GridCellVC cell;
        cell.SetValue(c.before);
        // SetValue runs first and the state is wiped after it, so the modified flag checked below
        // can come from SetText alone.
        cell.SetState(0);
        cell.SetText(c.text);
        EXPECT_EQ(cell.GetText(), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(cell.GetValue(), c.value) << c.text;
        EXPECT_TRUE(cell.GetState() & GVIS_MODIFIED) << c.text; // every set marks the cell
    }
    GridCellVC places;
    // As a double, 2.675 is slightly less than its decimal form, so plain printf rounding to two
    // places would give 2.67. The cell is expected to show 2.68.
    places.SetDecimalPlaces(2);
    places.SetValue(2.675);
    EXPECT_EQ(places.GetText(), "2.68");
}

TEST(GridNumericCells, DoubleCellsReadAndShowAPointUnderADecimalCommaLocale)
{
    // setlocale returns a pointer that a later call may overwrite, so the name is copied before
    // the locale is changed.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocale = nullptr;
    // Locale names are spelt differently from system to system. A name that is not installed
    // yields null and leaves the current locale as it was, so the loop can simply try the next
    // one.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = name;
            break;
        }
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    GridCellVC cell;
    cell.SetText("12.5");
    // Text and number are both fetched while the comma locale is still active, because parsing and
    // formatting are what it would disturb. The locale belongs to the whole process and is put
    // back before anything is checked.
    const CString shown = cell.GetText();
    const double value = cell.GetValue();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(shown, "12.5000");
    EXPECT_DOUBLE_EQ(value, 12.5);
}

TEST(GridNumericCells, IntegerCellShowsWholeNumbersOnly)
{
    GridCellDWORD_PTR fresh;
    // A new cell is blank although its value is -1, while SetValue(-1) at the end of this test
    // shows "-1". Text and value therefore have to be checked separately.
    EXPECT_EQ(fresh.GetText(), "");
    EXPECT_EQ(fresh.GetValue(), -1);
    struct Case {
        const char* text;
        const char* shown;
        int value;
    } cases[] = {{"12x", "0", 0}, {"3.5", "0", 0}, {"-7", "-7", -7}, {"+42", "42", 42}};
    // A text that is not a whole number in full counts as 0. "12x" does not become 12, unlike the
    // decimal cell, which takes the 5 from "5-3".
    for (const Case& c : cases) {
        GridCellDWORD_PTR cell;
        cell.SetText(c.text);
        EXPECT_EQ(cell.GetText(), c.shown) << c.text;
        EXPECT_EQ(cell.GetValue(), c.value) << c.text;
        EXPECT_TRUE(cell.GetState() & GVIS_MODIFIED);
    }
    GridCellDWORD_PTR set;
    set.SetValue(-1);
    EXPECT_EQ(set.GetText(), "-1");
}

// ---- storage and accessors ----------------------------------------------------------------------

TEST_F(GridCtrlFixture, InsertedRowHasThePointLayoutAndARecord)
{
    grid.SetRowCount(1);
    grid.SetColumnCount(6);
    grid.SetFixedRowCount(1);
    // Set before the row is inserted, because the new number cells are expected to start with the
    // grid's current number of places. The sort column is set as well, so that the check for -1
    // below has something to undo.
    grid.SetDecimalPlaces(3);
    grid.SetSortColumn(2);
    const std::size_t records = grid.GetPointData().size();
    const int row = grid.InsertRow("");
    ASSERT_EQ(row, 1);
    EXPECT_STREQ(grid.GetCell(row, 0)->GetRuntimeClass()->m_lpszClassName, "CGridCell");
    // Columns 1 to 3 hold the coordinates and need number cells; the name in column 0 and the
    // notes in column 4 stay plain text cells.
    for (int c = 1; c <= 3; ++c) {
        auto* number = dynamic_cast<GridCellVC*>(grid.GetCell(row, c));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetDecimalPlaces(), 3);
    }
    EXPECT_STREQ(grid.GetCell(row, 4)->GetRuntimeClass()->m_lpszClassName, "CGridCell");
    // The identifier is a whole-number cell that starts at -1, matching the index of the new
    // record, and is closed to editing.
    auto* id = dynamic_cast<GridCellDWORD_PTR*>(grid.GetCell(row, 5));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetValue(), -1);
    EXPECT_FALSE(grid.IsCellEditable(row, 5));
    ASSERT_EQ(grid.GetPointData().size(), records + 1);
    // The row finds its record through the raw pointer kept as item data of column 0. The smart
    // pointer in the grid's point list owns the record, so that pointer is good only as long as
    // the list keeps its entry.
    auto* record = reinterpret_cast<GEGData*>(grid.GetItemData(row, 0));
    EXPECT_EQ(record, grid.GetPointData().back().get());
    EXPECT_EQ(record->m_index, -1);
    EXPECT_TRUE(record->m_name.IsEmpty());
    EXPECT_EQ(grid.GetSortColumn(), -1); // the sort mark is forgotten
    EXPECT_TRUE(grid.GetModified());
}

TEST_F(GridCtrlFixture, UniqueNamesSkipTheHeaderAndTheLastRow)
{
    Fill(6, 2, 1, 0);
    grid.SetItemText(1, 0, "P1", FALSE);
    grid.SetItemText(3, 0, "P1*", FALSE);
    // TRUE asks for a unique name. "P1" is taken by row 1 and "P1*" by row 3, so a second star is
    // added.
    grid.SetItemText(2, 0, "P1", TRUE);
    EXPECT_EQ(grid.GetItemText(2, 0), "P1**");

    // Empties all body names first, so that the header and the last row are the sole holders of
    // "P1" in the next step.
    for (int r = 1; r < 6; ++r)
        grid.SetItemText(r, 0, "", FALSE);
    grid.SetItemText(0, 0, "P1", FALSE);
    grid.SetItemText(5, 0, "P1", FALSE);
    grid.SetItemText(2, 0, "p1", TRUE); // the name rules ignore case; only rows 1 to 4 are compared
    EXPECT_EQ(grid.GetItemText(2, 0), "p1");
    grid.SetItemText(1, 1, "P1", TRUE); // only column 0 keeps names unique
    grid.SetItemText(2, 1, "P1", TRUE);
    EXPECT_EQ(grid.GetItemText(2, 1), "P1");
}

TEST_F(GridCtrlFixture, SizeChangesKeepFixedCountsFocusAndModifiedState)
{
    Fill(5, 4, 2, 1);
    grid.SetModified(FALSE);
    EXPECT_TRUE(grid.SetRowCount(5));
    EXPECT_FALSE(grid.GetModified()); // the same count changes nothing

    EXPECT_EQ(grid.InsertColumn("x", DT_CENTER, 0), -1);
    EXPECT_EQ(grid.GetColumnCount(), 4);

    // Deleting the focus row itself leaves no focus. Of five rows four remain, numbered 0 to 3, so
    // row 3 can take the focus again for the next case.
    grid.SetFocusCell(3, 2);
    EXPECT_TRUE(grid.DeleteRow(3));
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    grid.SetFocusCell(3, 2);
    EXPECT_TRUE(grid.DeleteRow(2)); // a focus row below moves up
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));

    // Two rows were fixed and a single row is left, so the fixed count has to come down to 1 with
    // it.
    EXPECT_TRUE(grid.SetRowCount(1));
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_TRUE(grid.GetModified());

    // Rows added after the shrink take their fixed flags from the counts now in force: row 0 and
    // column 0 are fixed, and cell (2,2) is an ordinary one.
    EXPECT_TRUE(grid.SetRowCount(3));
    EXPECT_EQ(grid.GetItemState(0, 2) & (GVIS_FIXED | GVIS_FIXEDROW), GVIS_FIXED | GVIS_FIXEDROW);
    EXPECT_EQ(grid.GetItemState(2, 0) & (GVIS_FIXED | GVIS_FIXEDCOL), GVIS_FIXED | GVIS_FIXEDCOL);
    EXPECT_EQ(grid.GetItemState(2, 2) & GVIS_FIXED, 0u);
}

TEST_F(GridCtrlFixture, FontMessagesSetAndReadTheDefaultCellsFont)
{
    LOGFONT big;
    std::snprintf(big.lfFaceName, sizeof big.lfFaceName, "%s", "Sans");
    // By the Windows convention a negative height asks for a character height rather than a cell
    // height. The sign has to survive the round trip through the default cells.
    big.lfHeight = -30;
    CFont font;
    font.CreateFontIndirect(&big);
    const int before = grid.GetDefaultCell(FALSE, FALSE)->GetHeight();
    // Both font messages carry the address of a CFont object here, where Windows itself would pass
    // a font handle. The object must therefore still exist while the message is handled.
    grid.SendMessage(WM_SETFONT, WPARAM(&font), TRUE);
    EXPECT_GT(grid.GetDefaultCell(FALSE, FALSE)->GetHeight(), before); // new rows take the new size
    EXPECT_EQ(grid.GetDefaultCell(TRUE, TRUE)->GetFont()->lfHeight, -30);
    auto* answered = reinterpret_cast<CFont*>(grid.SendMessage(WM_GETFONT));
    ASSERT_NE(answered, nullptr);
    LOGFONT read;
    answered->GetLogFont(&read);
    EXPECT_EQ(read.lfHeight, -30);
    // These rows are made after the font change, so their height has to follow the enlarged
    // default cell.
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetRowHeight(1), grid.GetDefaultCell(FALSE, FALSE)->GetHeight());
}

TEST_F(GridCtrlFixture, FormattedTextTakesItsFormatFromTheLanguage)
{
    Fill(3, 3);
    ScratchFolder folder;
    const std::string language = folder / "french.txt";
    // A language file holds one text per line, with the original before the tab and its
    // translation after it. The %d and %s must come in the same order on both sides, since the
    // arguments are passed in the original order.
    std::ofstream(language) << "Row %d of %s\tLigne %d de %s\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    // Fill leaves every cell marked, so the marks are removed first. The mark found on (1,2) below
    // then comes from the formatted text.
    grid.SetModified(FALSE, -1, -1);
    // SetItemTextFmtID looks its format up in the loaded language before filling it in, whereas
    // SetItemTextFmt on the next line uses the format as written.
    EXPECT_TRUE(grid.SetItemTextFmtID(1, 2, "Row %d of %s", 7, "A"));
    EXPECT_TRUE(grid.SetItemTextFmt(2, 2, "Row %d of %s", 7, "A"));
    // BKWLang is shared by the whole program, so the language has to be taken out again or it
    // would colour later tests. The steps between loading and unloading use EXPECT, which does not
    // leave the test early.
    BKWLang.Unload();
    EXPECT_EQ(grid.GetItemText(1, 2), "Ligne 7 de A");
    EXPECT_EQ(grid.GetItemText(2, 2), "Row 7 of A");
    EXPECT_TRUE(grid.GetModified(1, 2));
    EXPECT_FALSE(grid.SetItemTextFmtID(9, 9, "Row %d of %s", 7, "A"));
    EXPECT_EQ(grid.SetItemTextFmtID(1, 1, "Row %d of %s", 8, "B"), TRUE) << "an untranslated format is itself";
    EXPECT_EQ(grid.GetItemText(1, 1), "Row 8 of B");
}

TEST_F(GridCtrlFixture, ClearingOneCellWhileTheGridIsUnmodifiedClearsEveryCell)
{
    Fill(4, 3);
    EXPECT_TRUE(grid.GetModified(2, 2));
    grid.SetModified(FALSE); // the grid-wide flag
    EXPECT_FALSE(grid.GetModified(2, 2));
    // Cells marked on their own while the grid-wide flag stays false all lose their mark.
    for (const CCellID cell : {CCellID(1, 1), CCellID(2, 2), CCellID(3, 0)})
        grid.SetItemState(cell.row, cell.col, grid.GetItemState(cell.row, cell.col) | GVIS_MODIFIED);
    // Confirms the starting point that matters: single cells are marked through their state while
    // the grid-wide flag is still false.
    ASSERT_FALSE(grid.GetModified());
    ASSERT_TRUE(grid.GetModified(2, 2));
    // The call names cell (1,1), but as the grid-wide flag is false it acts on the whole grid, and
    // the other two marks go as well.
    grid.SetModified(FALSE, 1, 1);
    for (const CCellID cell : {CCellID(1, 1), CCellID(2, 2), CCellID(3, 0)})
        EXPECT_FALSE(grid.GetModified(cell.row, cell.col)) << cell.row << "," << cell.col;
    // Marking a cell through SetModified raises the grid-wide flag too, which is what makes the
    // next single clear stay with its own cell.
    grid.SetModified(TRUE, 1, 1);
    grid.SetModified(TRUE, 2, 2);
    EXPECT_TRUE(grid.GetModified());
    grid.SetModified(FALSE, 1, 1); // the grid stays modified: the other cell keeps its mark
    EXPECT_TRUE(grid.GetModified(2, 2));
}

TEST_F(GridCtrlFixture, AMemoryFailureIsReportedAndKeepsTheRowsMadeSoFar)
{
    // A grid that runs out of memory while it makes its cells.
    struct FailingGrid : CGridCtrl {
        // How many more cells may be made. A negative number sets no limit, and 0 makes the next
        // request fail.
        int cellsLeft = -1;
        CGridCellBase* CreateCell(int row, int col) override
        {
            // The check for 0 stands before the countdown, so a limit of 5 lets exactly five cells
            // through and the sixth request throws.
            if (cellsLeft == 0)
                throw std::bad_alloc();
            if (cellsLeft > 0)
                --cellsLeft;
            return CGridCtrl::CreateCell(row, col);
        }
    } failing;
    ASSERT_TRUE(failing.Create(CRect(0, 0, 200, 100), &owner, 4477));
    ASSERT_TRUE(failing.SetColumnCount(2));
    // With two columns, five cells fill rows 0 and 1 and then (2,0). The request for (2,1) throws,
    // so three rows are kept of the ten asked for, the last one incomplete.
    failing.cellsLeft = 5; // two rows and half of the third
    // The answer is queued before the call, because the message box opens and closes inside
    // SetRowCount.
    host.AnswerMessageBox(IDOK, "Out of memory.");
    EXPECT_FALSE(failing.SetRowCount(10));
    EXPECT_EQ(failing.GetRowCount(), 3);
    // The unfinished row must have a normal height as well, so that later layout finds a valid
    // number for every row that is counted.
    EXPECT_EQ(failing.GetRowHeight(2), failing.GetRowHeight(0));
    EXPECT_NE(failing.GetCell(2, 0), nullptr);
    EXPECT_EQ(failing.GetCell(2, 1), nullptr);
    // One cell is allowed, so (0,2) is made and (1,2) is not. The column count still becomes 4,
    // which means cells in the new columns may be null and code reading them has to cope with
    // that.
    failing.cellsLeft = 1;
    host.AnswerMessageBox(IDOK, "Out of memory.");
    EXPECT_FALSE(failing.SetColumnCount(4));
    EXPECT_EQ(failing.GetColumnCount(), 4);
    EXPECT_NE(failing.GetCell(0, 2), nullptr);
    EXPECT_EQ(failing.GetCell(1, 2), nullptr);
    // No answer left over shows that both failures really did open their message box.
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(GridCtrlFixture, AccessorsRefuseCellsOutsideTheGrid)
{
    Fill(3, 3);
    // The refusal takes the form of each return type: FALSE for setters, an empty text, -1 for
    // images and heights, and a null cell. Callers can probe a position without checking it first.
    EXPECT_FALSE(grid.SetItemText(3, 0, "x"));
    EXPECT_EQ(grid.GetItemText(-1, 0), "");
    EXPECT_EQ(grid.GetItemImage(0, 9), -1);
    EXPECT_EQ(grid.GetRowHeight(7), -1);
    EXPECT_FALSE(grid.SetColumnWidth(1, -2));
    EXPECT_EQ(grid.GetCell(1, 3), nullptr);
    // GEGData has runtime class information but is not a cell class, so it is turned down both for
    // a single cell and as the default type.
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(GEGData)));
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(GEGData)));
    EXPECT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(GridCellVC)));
    EXPECT_EQ(grid.GetItemText(1, 1), "1,1"); // the attributes move to the new cell
    EXPECT_EQ(grid.GetNextItem(CCellID(0, 0), GVNI_ALL | GVNI_MODIFIED), CCellID(1, 1));
}

// ---- selection, keys and mouse ------------------------------------------------------------------

TEST_F(GridCtrlFixture, ArrowsTabAndHomeMoveTheFocusOverShownCells)
{
    Fill(6, 5);
    // A column is hidden by giving it width 0; it still counts as a column and keeps its number.
    grid.SetColumnWidth(3, 0);
    grid.SetFocusCell(1, 1);
    Key(VK_UP); // the first non-fixed row
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    // From column 1 the first press reaches column 2. The second lands on 4, because 3 has no
    // width.
    Key(VK_RIGHT);
    Key(VK_RIGHT); // the hidden column is passed over
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 4));
    Key(VK_TAB); // wraps to the next row
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    EXPECT_TRUE(grid.IsCellSelected(2, 1));
    EXPECT_EQ(grid.GetSelectedCount(), 1); // a move selects the next cell alone

    // Tab pressed as a plain key stops at the last cell. Ending an edit with Tab on the last cell
    // of the point table adds a row instead.
    grid.SetFocusCell(5, 4);
    Key(VK_TAB); // the last cell of the grid: nothing
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 4));

    grid.SetRowHeight(1, 0);
    {
        // The guard holds the modifier until the end of its block, so keys sent after the block go
        // out without it.
        platform::HeldKeys ctrl(MK_CONTROL);
        Key(VK_HOME);
    }
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1)); // the first shown row
}

TEST_F(GridCtrlFixture, PagingAndEndKeysScrollAndKeepToShownRows)
{
    Fill(80, 4);
    grid.SetFocusCell(1, 1);
    // Page Down moves the focus by as many rows as the view scrolled. If the top row goes from 1
    // to 20, that is 19 rows, and the focus goes from row 1 to row 20.
    Key(VK_NEXT);
    const int top = grid.GetTopleftNonFixedCell().row;
    EXPECT_GT(top, 1);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1 + top - 1, 1)); // as many rows as the top row moved
    EXPECT_TRUE(grid.IsCellVisible(grid.GetFocusCell().row, 1));

    // Hides the last row, so that Ctrl+End has to settle for row 78.
    grid.SetRowHeight(79, 0);
    {
        platform::HeldKeys ctrl(MK_CONTROL);
        Key(VK_END);
    }
    EXPECT_EQ(grid.GetFocusCell(), CCellID(78, 3)); // the last shown row and column
    // Unlike Ctrl+End, this key takes the focus to row 79 although that row is hidden.
    Key(VK_NEXT); // nothing left to scroll: the last row
    EXPECT_EQ(grid.GetFocusCell(), CCellID(79, 3));
    Key(VK_PRIOR);
    EXPECT_LT(grid.GetFocusCell().row, 78);
    {
        platform::HeldKeys ctrl(MK_CONTROL);
        Key(VK_HOME);
    }
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
}

TEST_F(GridCtrlFixture, ShiftExtendsTheSelectionFromItsStart)
{
    Fill(6, 5);
    grid.SetFocusCell(2, 2);
    // The start cell is the fixed corner from which Shift extends. It is held apart from the
    // focus, so the test sets both.
    grid.SetSelectionStart(CCellID(2, 2));
    {
        platform::HeldKeys shift(MK_SHIFT);
        Key(VK_DOWN);
        Key(VK_RIGHT);
    }
    // Down and then right take the moving corner from (2,2) to (3,3), which makes a block of two
    // by two cells.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 3, 3));
    EXPECT_EQ(grid.GetSelectedCount(), 4);
    grid.ResetSelectedRange();
    EXPECT_FALSE(grid.IsValid(grid.GetSelectedCellRange())); // nothing selected: no valid range
}

TEST_F(GridCtrlFixture, CellsOfLongTablesKeepTheirOwnSelection)
{
    grid.SetRowCount(70000);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVIS_SELECTED);
    // Rows 1 and 65537 differ by 65536 and so have the same lower 16 bits. If selected cells were
    // stored under a row cut to 16 bits, the two would merge into one and the count would be 1.
    grid.SetItemState(65537, 1, grid.GetItemState(65537, 1) | GVIS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 65537, 1));
    // Unselecting row 1 must not take row 65537 with it, and the range has to shrink to the cell
    // that is left.
    grid.SetItemState(1, 1, grid.GetItemState(1, 1) & ~GVIS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(65537, 1, 65537, 1));
}

TEST_F(GridCtrlFixture, ClicksSelectAndReportToTheOwner)
{
    Fill(6, 5);
    Click(2, 2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_TRUE(owner.Saw(GVN_SELCHANGING, 2, 2));
    EXPECT_TRUE(owner.Saw(GVN_CLICK, 2, 2));

    // Shift-click spans a block; Ctrl-click on a selected cell unselects from the start to it.
    Click(4, 3, MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 4, 3));
    const CPoint at = CellCentre(3, 3);
    grid.SendMessage(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(WORD(at.x), WORD(at.y)));
    grid.SendMessage(WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(WORD(at.x), WORD(at.y)));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    EXPECT_FALSE(grid.IsCellSelected(3, 3));
    EXPECT_TRUE(grid.IsCellSelected(4, 3));

    // A press on a selected cell and a release without moving clears the selection.
    grid.EnableDragAndDrop(TRUE);
    // Earlier clicks left their own reports, so they are removed; the GVN_SELCHANGED found below
    // then belongs to this click.
    owner.notes.clear();
    Click(4, 3);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_TRUE(owner.Saw(GVN_SELCHANGED, -1, -1));

    // A header click selects the column.
    Click(0, 2);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 2, 5, 2));
}

TEST_F(GridCtrlFixture, DraggingAHeaderBorderSizesTheColumnAndMayHideIt)
{
    Fill(4, 4);
    CRect header;
    ASSERT_TRUE(grid.GetCellRect(0, 2, &header));
    const CPoint border(header.right, header.CenterPoint().y);
    // A move without a button comes first, as with a real mouse: the grid recognises the border
    // from it and shows the sizing pointer. The press that follows starts the sizing.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(border.x), WORD(border.y)));
    EXPECT_EQ(platform::QueryPointer(grid), platform::Pointer::SizeWE);
    grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(WORD(border.x), WORD(border.y)));
    // The sizing line is -1 while nothing is being sized and has a position of 0 or more during
    // the drag.
    EXPECT_GE(grid.GetSizingLine(), 0);
    // The grid holds the mouse, and the pointer is kept in the band right of the column's left edge.
    EXPECT_EQ(CWnd::GetCapture(), &grid);
    RECT clip;
    ASSERT_TRUE(platform::GetPointerClip(clip));
    // The band is copied and converted because pointer clipping works in screen coordinates, while
    // cell rectangles are relative to the grid.
    CRect band = header;
    grid.ClientToScreen(&band);
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(clip.left, band.left + 1);
    EXPECT_EQ(clip.right - clip.left, client.Width() - grid.GetFixedColumnWidth());
    // The new width is measured from the column's left edge, so letting go 40 pixels to the right
    // of it gives 40.
    const CPoint to(header.left + 40, border.y);
    grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(to.x), WORD(to.y)));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(to.x), WORD(to.y)));
    EXPECT_EQ(grid.GetColumnWidth(2), 40);
    EXPECT_EQ(grid.GetSizingLine(), -1);
    // The release frees both and puts the arrow back.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(platform::GetPointerClip(clip));
    EXPECT_EQ(platform::GetPointer(), platform::Pointer::Arrow);

    ASSERT_TRUE(grid.GetCellRect(0, 2, &header));
    const CPoint again(header.right, header.CenterPoint().y);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(again.x), WORD(again.y)));
    grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(WORD(again.x), WORD(again.y)));
    // The release lies left of the column's own left edge, where the plain difference would be -5.
    // The point is kept at 1 or more so that it still falls inside the window.
    const CPoint left(header.left - 5 > 0 ? header.left - 5 : 1, again.y);
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(left.x), WORD(left.y)));
    EXPECT_EQ(grid.GetColumnWidth(2), 0); // hidden, not below 0
}

TEST_F(GridCtrlFixture, AHiddenLastColumnOrRowIsGrabbedAtTheEndOfTheShownCells)
{
    Fill(4, 4);
    grid.SetColumnWidth(3, 0);
    grid.SetRowHeight(3, 0);
    const int shownWidth = grid.GetColumnWidth(2), shownHeight = grid.GetRowHeight(2);
    // Replays a whole drag: a move to find the border, the press, a move with the button held, and
    // the release at the target.
    const auto drag = [this](CPoint from, CPoint to) {
        grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(from.x), WORD(from.y)));
        grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(WORD(from.x), WORD(from.y)));
        grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(WORD(to.x), WORD(to.y)));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(WORD(to.x), WORD(to.y)));
    };
    // The right border of the last shown header is the hidden last column's left edge.
    CRect header;
    ASSERT_TRUE(grid.GetCellRect(0, 2, &header));
    // A cell rectangle's right edge is the last pixel of the column, so the hidden column starts
    // at right + 1. Letting go at right + 31 therefore gives a width of 30, and column 2 must keep
    // its own width.
    drag(CPoint(header.right, header.CenterPoint().y), CPoint(header.right + 31, header.CenterPoint().y));
    EXPECT_EQ(grid.GetColumnWidth(3), 30);
    EXPECT_EQ(grid.GetColumnWidth(2), shownWidth);

    CRect rowHeader;
    ASSERT_TRUE(grid.GetCellRect(2, 0, &rowHeader));
    // The same count applies downwards: the hidden row starts at bottom + 1, so letting go at
    // bottom + 21 gives a height of 20.
    drag(CPoint(rowHeader.CenterPoint().x, rowHeader.bottom), CPoint(rowHeader.CenterPoint().x, rowHeader.bottom + 21));
    EXPECT_EQ(grid.GetRowHeight(3), 20);
    EXPECT_EQ(grid.GetRowHeight(2), shownHeight);
}

TEST_F(GridCtrlFixture, DoubleClickOnAHeaderBorderFitsTheShownColumnLeftOfIt)
{
    Fill(4, 4);
    grid.SetItemText(2, 1, "a text far wider than the column is", FALSE);
    grid.SetColumnWidth(1, 30);
    grid.SetColumnWidth(2, 0);
    CRect third;
    ASSERT_TRUE(grid.GetCellRect(0, 3, &third));
    // Columns 2 and 3 share this left edge because column 2 has no width. Going left from here,
    // the first shown column is 1, and that is the one to be fitted.
    const CPoint border(third.left + 1, third.CenterPoint().y); // on the left edge of column 3
    const LPARAM at = MAKELPARAM(WORD(border.x), WORD(border.y));
    // Windows reports a double click as press, release and then the double-click message, so the
    // full series is sent to leave the grid in its usual state.
    grid.SendMessage(WM_MOUSEMOVE, 0, at);
    grid.SendMessage(WM_LBUTTONDOWN, 0, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
    grid.SendMessage(WM_LBUTTONDBLCLK, 0, at);
    EXPECT_GT(grid.GetColumnWidth(1), 100);
    EXPECT_EQ(grid.GetColumnWidth(2), 0); // the hidden column is passed over and stays hidden
    // The double click on the border must not be taken for one on the cell, which could open an
    // editor.
    EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
}

// ---- editing and the clipboard -----------------------------------------------------------------

TEST_F(GridCtrlFixture, TypingIntoASelectionFillsItWithUniqueNames)
{
    PointTable({GEGData("A", Vector(), "", 0), GEGData("B", Vector(), "", 1), GEGData("C", Vector(), "", 2)});
    grid.SetFocusCell(1, 0);
    grid.SetSelectionStart(CCellID(1, 0));
    grid.SetSelectedRange(1, 0, 3, 0);
    grid.OnEditCell(1, 0, CPoint(-1, -1), 'Q');
    CInPlaceEdit* edit = grid.GetInPlaceEdit();
    ASSERT_NE(edit, nullptr);
    // The editor opens with the typed "Q"; replacing its text stands in for typing the rest.
    edit->SetWindowText("Q7");
    edit->EndEdit(VK_RETURN);
    // Row 1 takes "Q7". Row 2 finds that name in use and becomes "Q7*", and row 3 finds both in
    // use and becomes "Q7**". The final bar is the empty last row, which lay outside the
    // selection.
    EXPECT_EQ(Column(0), "Q7|Q7*|Q7**||");
    EXPECT_EQ(grid.GetItemBkColour(2, 0), kGridAcceptedColour);
    EXPECT_TRUE(grid.GetModified(3, 0));
    EXPECT_TRUE(owner.Saw(GVN_BEGINLABELEDIT, 1, 0));
}

TEST_F(GridCtrlFixture, TheEditedCellTakesTheTypedTextAgainWithTheRestOfTheSelection)
{
    // Row 4 already holds the typed name, so the edited cell's name gains a "*" at once; it is then
    // given the typed text again with every other cell of the selection's range.
    PointTable({GEGData("A", Vector(), "", 0), GEGData("B", Vector(), "", 1), GEGData("C", Vector(), "", 2),
                GEGData("R", Vector(), "", 3)});
    grid.SetFocusCell(2, 0);
    grid.SetSelectionStart(CCellID(1, 0));
    grid.SetSelectedRange(1, 0, 3, 0);
    grid.OnEditCell(2, 0, CPoint(-1, -1), 'R');
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    // Drops the reports from opening the editor, so that the count below covers just what follows
    // the end of the edit.
    owner.notes.clear();
    grid.GetInPlaceEdit()->SetWindowText("R");
    grid.GetInPlaceEdit()->EndEdit(VK_RETURN);
    // Row 2 first becomes "R*" because row 4 holds "R". The selection is then filled from the top:
    // row 1 finds "R" and "R*" in use and takes "R**", row 2 is given "R" again and ends as "R*",
    // and row 3 needs three stars.
    EXPECT_EQ(Column(0), "R**|R*|R***|R||");
    int endEdits = 0;
    for (const GridOwner::Note& note : owner.notes)
        endEdits += note.code == GVN_ENDLABELEDIT && note.row == 2 && note.col == 0;
    // The edited cell reports the end of an edit twice, once for the edit itself and once when the
    // selection is filled.
    EXPECT_EQ(endEdits, 2);
}

TEST_F(GridCtrlFixture, TheOwnerCanVetoOrRejectAnEdit)
{
    Fill(3, 3);
    grid.SetFocusCell(1, 1);
    // An answer of -1 to the opening notification stops the edit before any editor window exists.
    owner.answers[GVN_BEGINLABELEDIT] = -1;
    grid.OnEditCell(1, 1, CPoint(-1, -1), 'x');
    EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);

    owner.answers.clear();
    // Now the edit may start and it is the result that is refused. The grid must then put back the
    // text the cell held before.
    owner.answers[GVN_ENDLABELEDIT] = -1;
    grid.OnEditCell(1, 1, CPoint(-1, -1), 'x');
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    grid.GetInPlaceEdit()->EndEdit(VK_RETURN);
    EXPECT_EQ(grid.GetItemText(1, 1), "1,1"); // the previous text again
}

TEST_F(GridCtrlFixture, TabOnTheLastCellAppendsARowAndEditsItsName)
{
    PointTable({GEGData("A", Vector(1, 2, 3), "n", 0)});
    // The last row is the empty one that follows the records: with one record it is row 2 of
    // three.
    const int last = grid.GetRowCount() - 1;
    grid.SetFocusCell(last, 4);
    grid.SetColumnWidth(5, 10); // the identifier column shown, so that column 5 is the last
    grid.SetFocusCell(last, 5);
    // Identifier cells are closed to editing, so this one is opened for the test; otherwise no
    // editor would appear on the last column.
    grid.SetCellEditable(last, 5, TRUE);
    grid.OnEditCell(last, 5, CPoint(-1, -1), VK_LBUTTON);
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    grid.GetInPlaceEdit()->EndEdit(VK_TAB);
    // One new row on top of last + 1 existing ones makes last + 2. The focus moves to its name
    // cell and a new editor opens there, so typing can go on without the mouse.
    EXPECT_EQ(grid.GetRowCount(), last + 2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(last + 1, 0));
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(grid.GetInPlaceEdit()->GetRow(), last + 1);
}

TEST_F(GridCtrlFixture, CopiedTextLeavesOutHiddenColumnsAndUnselectedCells)
{
    Fill(5, 5);
    grid.SetColumnWidth(2, 0);
    grid.SetSelectedRange(1, 1, 2, 3);
    std::string text;
    ASSERT_TRUE(grid.CopyTextFromGrid(text));
    // The copied text ends with a zero byte as part of its length. It is added by hand here
    // because a string built from a literal leaves out the literal's own terminator.
    EXPECT_EQ(text, std::string("1,1\t1,3\n2,1\t2,3") + '\0');

    grid.SetColumnWidth(2, 50);
    grid.SetItemState(1, 2, grid.GetItemState(1, 2) & ~GVIS_SELECTED); // a Ctrl-built selection
    ASSERT_TRUE(grid.CopyTextFromGrid(text));
    // The unselected cell (1,2) leaves an empty field between two tabs. That keeps the later
    // columns in place when the text is pasted, whereas a hidden column leaves no field at all.
    EXPECT_EQ(text, std::string("1,1\t\t1,3\n2,1\t2,2\t2,3") + '\0');

    grid.SetRowHeight(2, 0); // a hidden last row leaves a final line feed
    ASSERT_TRUE(grid.CopyTextFromGrid(text));
    EXPECT_EQ(text, std::string("1,1\t\t1,3\n") + '\0');

    grid.OnEditCopy();
    // The text read back from the clipboard no longer has the closing zero byte.
    EXPECT_EQ(host.GetClipboardText(), "1,1\t\t1,3\n");
}

TEST_F(GridCtrlFixture, TheStandardEditCommandsReachTheGrid)
{
    // The state the grid gives each edit command in the update pass.
    const auto enabled = [this](UINT id) {
        // Takes the place of a menu item or button in the update pass and notes what the grid
        // passes to Enable. The value stays -1 if Enable is not called, and the lambda then
        // answers false.
        struct Recorder : CCmdUI {
            int enabled = -1;
            void Enable(BOOL on) override { enabled = on ? 1 : 0; }
        } ui;
        ui.m_nID = id;
        // TRUE means that the grid itself handles the command id. A command it passed on would
        // fail here rather than look merely disabled.
        EXPECT_TRUE(grid.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << id;
        return ui.enabled == 1;
    };
    using platform::commands::EditCopy, platform::commands::EditCut, platform::commands::EditPaste,
        platform::commands::EditSelectAll;
    Fill(3, 3);
    grid.SetFocusCell(1, 1);
    // The focus cell alone is not a selection, so there is nothing to copy or cut yet.
    EXPECT_FALSE(enabled(EditCopy));
    EXPECT_FALSE(enabled(EditCut));
    EXPECT_FALSE(enabled(EditPaste)); // nothing on the clipboard
    EXPECT_TRUE(enabled(EditSelectAll));
    grid.SendMessage(WM_COMMAND, EditSelectAll);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 2, 2));
    EXPECT_TRUE(enabled(EditCopy));
    EXPECT_TRUE(enabled(EditCut));
    grid.SendMessage(WM_COMMAND, EditCopy);
    EXPECT_EQ(host.GetClipboardText(), "1,1\t1,2\n2,1\t2,2");
    EXPECT_TRUE(enabled(EditPaste));
    grid.SendMessage(WM_COMMAND, EditCut);
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    grid.SetFocusCell(1, 1);
    // The second clipboard line "2,1", tab, "2,2" splits into 2, 1, 2 and 2. Starting at column 1
    // of three columns, the first two fields land in columns 1 and 2 and the others have no column
    // to go to.
    grid.SendMessage(WM_COMMAND, EditPaste);
    // Commas separate fields as tabs do: "2,1" and "2,2" make four fields of the row.
    EXPECT_EQ(grid.GetItemText(2, 1), "2");
    EXPECT_EQ(grid.GetItemText(2, 2), "1");
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.SetCellEditable(1, 1, FALSE);
    EXPECT_FALSE(enabled(EditPaste)); // a focus cell that cannot be edited
    grid.SetCellEditable(1, 1, TRUE);
    // A read-only grid still allows copying, while cut and paste would change it and are switched
    // off.
    grid.SetEditable(FALSE);
    EXPECT_TRUE(enabled(EditCopy));
    EXPECT_FALSE(enabled(EditCut));
    EXPECT_FALSE(enabled(EditPaste));
    grid.EnableSelection(FALSE);
    EXPECT_FALSE(enabled(EditSelectAll));
}

TEST_F(GridCtrlFixture, PastingASingleValueFillsTheSelectedCellsOnly)
{
    PointTable({GEGData("A", Vector(), "", 0), GEGData("B", Vector(), "", 1), GEGData("C", Vector(), "", 2),
                GEGData("D", Vector(), "", 3), GEGData("E", Vector(), "", 4)});
    host.SetClipboardText("7");
    grid.SetFocusCell(1, 1);
    // The focus is on an editable cell, but a single value goes to selected cells, so without a
    // selection the paste has no target.
    grid.OnEditPaste(); // nothing selected: nothing changes
    EXPECT_EQ(Column(1), "0.0000|0.0000|0.0000|0.0000|0.0000||");

    grid.SetSelectedRange(1, 1, 5, 1);
    grid.OnEditPaste();
    EXPECT_EQ(Column(1), "7.0000|7.0000|7.0000|7.0000|7.0000||");
    EXPECT_EQ(grid.GetItemBkColour(3, 1), kGridAcceptedColour);

    // The line end makes the text a block even though it holds one value. A block is laid out from
    // the focus cell, so the five selected cells are not filled.
    host.SetClipboardText("9\r\n"); // a block: the focus cell only, the carriage return trimmed
    grid.SetSelectedRange(1, 2, 5, 2);
    grid.SetFocusCell(2, 2);
    grid.OnEditPaste();
    EXPECT_EQ(Column(2), "0.0000|9.0000|0.0000|0.0000|0.0000||");
}

TEST_F(GridCtrlFixture, BlockPasteIntoTheNameColumnAddsRowsAndKeepsAnEmptyLastRow)
{
    PointTable({GEGData("A", Vector(), "", 0), GEGData("B", Vector(), "", 1)});
    ASSERT_EQ(grid.GetRowCount(), 4); // header, A, B, empty row
    // The three lines try out blanks around a value, a tab as separator, and more fields than the
    // table has columns.
    host.SetClipboardText("X1, 1.5 ,2\nX2\t3\nX3,4,5,6,7,8,9");
    grid.SetFocusCell(2, 0);
    grid.OnEditPaste();
    // The block starts at row 2, so B is overwritten, X2 takes the former empty row and X3 needs a
    // new one. A further empty row follows, which leaves six rows in place of four.
    EXPECT_EQ(Column(0), "A|X1|X2|X3||");
    EXPECT_EQ(Column(1), "0.0000|1.5000|3.0000|4.0000||");
    // X1 took over B's row, whose third coordinate was 0 and is left alone. X2 stands in a row
    // where no third value was given, so its cell stays blank.
    EXPECT_EQ(Column(3), "0.0000|0.0000||6.0000||");
    EXPECT_EQ(Column(4), "|||7||"); // the hidden column is passed over, "8" and "9" fall off the grid
}

TEST_F(GridCtrlFixture, DeleteClearsTheSelectionAndHidesRowsFromTheNameColumn)
{
    PointTable({GEGData("A", Vector(1, 1, 1), "a", 0), GEGData("B", Vector(2, 2, 2), "b", 1),
                GEGData("C", Vector(3, 3, 3), "c", 2)});
    grid.SetFocusCell(1, 1);
    grid.SetSelectedRange(1, 1, 1, 2);
    // The text passed with the answer names the question that is expected. The box opens while the
    // key message is being handled, so the answer must be waiting already.
    host.AnswerMessageBox(IDYES, "Delete cell(s).  Are you sure?");
    Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetItemText(1, 3), "1.0000");
    // Without the name column in the selection just the cells are emptied, and the row remains on
    // view.
    EXPECT_GT(grid.GetRowHeight(1), 0);

    grid.SetFocusCell(2, 0);
    grid.SetSelectedRange(2, 0, 3, 4);
    // Answering No must leave everything as it was; the same key with Yes then shows the
    // difference.
    host.AnswerMessageBox(IDNO);
    Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(2, 0), "B");
    host.AnswerMessageBox(IDYES);
    Key(VK_DELETE);
    EXPECT_EQ(grid.GetItemText(2, 0), "");
    // When the name column is included, the rows drop to height 0 but are not removed, so row
    // numbers below them do not shift.
    EXPECT_EQ(grid.GetRowHeight(2), 0);
    EXPECT_EQ(grid.GetRowHeight(3), 0);
}

TEST_F(GridCtrlFixture, DropsGoToEditableCellsAndADragMoveClearsTheSource)
{
    PointTable({GEGData("A", Vector(1, 1, 1), "a", 0), GEGData("B", Vector(2, 2, 2), "b", 1)});
    platform::DataOffer offer;
    const std::string text = "Z\tY";
    offer.Add("CF_TEXT", std::vector<BYTE>(text.begin(), text.end()));
    grid.SetCellEditable(1, 4, FALSE);
    // A cell closed to editing is refused twice, while hovering and again at the drop, so a drop
    // that comes in spite of the hover answer changes nothing.
    EXPECT_EQ(grid.OnDragEnter(offer, 0, CellCentre(1, 4)), DROPEFFECT_NONE);
    EXPECT_FALSE(grid.OnDrop(offer, DROPEFFECT_MOVE, CellCentre(1, 4)));
    // With Ctrl held the drop copies and without it moves, which is why the hover over (2,0) below
    // answers with a move.
    EXPECT_EQ(grid.OnDragEnter(offer, MK_CONTROL, CellCentre(2, 4)), DROPEFFECT_COPY);
    EXPECT_TRUE(grid.GetItemState(2, 4) & GVIS_DROPHILITED);
    EXPECT_EQ(grid.OnDragOver(0, CellCentre(2, 0)), DROPEFFECT_MOVE);
    // Moving on to another cell has to take the highlight off the previous one, or marks would
    // remain along the pointer's path.
    EXPECT_FALSE(grid.GetItemState(2, 4) & GVIS_DROPHILITED);
    EXPECT_TRUE(grid.OnDrop(offer, DROPEFFECT_MOVE, CellCentre(2, 0)));
    EXPECT_EQ(grid.GetItemText(2, 0), "Z");
    EXPECT_EQ(grid.GetItemText(2, 1), "0.0000"); // "Y" is no number
    std::string dragged;
    // Replaces the real drag loop, so OnBeginDrag returns at once as if a target had accepted a
    // move. The function refers to a local variable, so the previous runner is put back before
    // this test ends.
    platform::DragDrop::Runner previous = platform::DragDrop::SetRunner([&](const platform::DragRequest& request) {
        dragged.assign(request.data.begin(), request.data.end());
        return DWORD(DROPEFFECT_MOVE);
    });
    // The earlier drop filled (2,0) and (2,1) and left the notes in (2,4) alone, so "b" is what
    // gets dragged. As the result is a move, the source cell is emptied afterwards.
    grid.SetSelectedRange(2, 4, 2, 4);
    grid.OnBeginDrag();
    platform::DragDrop::SetRunner(previous);
    EXPECT_EQ(dragged, std::string("b") + '\0');
    EXPECT_EQ(grid.GetItemText(2, 4), "");
    EXPECT_TRUE(owner.Saw(GVN_BEGINDRAG, 2, 4));
}

// ---- sorting ------------------------------------------------------------------------------------

TEST_F(GridCtrlFixture, TheDragImageIsTheFocusCellAsDrawnWithTheHotSpotAtItsFarCorner)
{
    Fill(3, 3);
    std::vector<BYTE> pixels;
    CSize size;
    CPoint hotSpot;
    EXPECT_FALSE(grid.CreateDragImage(pixels, size, hotSpot)); // no focus cell
    grid.SetItemBkColour(1, 2, RGB(255, 0, 0));
    grid.SetFocusCell(1, 2);
    ASSERT_TRUE(grid.CreateDragImage(pixels, size, hotSpot));
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 2, &cell));
    // A cell rectangle ends on the cell's last pixel, so the true size is one more in each
    // direction.
    EXPECT_EQ(size, CSize(cell.Width() + 1, cell.Height() + 1));
    EXPECT_EQ(hotSpot, CPoint(size.cx, size.cy));
    ASSERT_GE(pixels.size(), std::size_t(size.cx) * std::size_t(size.cy) * 4);
    // A pixel left of the text, inside the cell's frame: the cell's own background (B, G, R).
    const std::size_t stride = pixels.size() / std::size_t(size.cy);
    const BYTE* pixel = &pixels[std::size_t(size.cy / 2) * stride + 4 * 1];
    EXPECT_EQ(RGB(pixel[2], pixel[1], pixel[0]), RGB(255, 0, 0));
}

TEST_F(GridCtrlFixture, NamesSortInNumberedOrderWithEmptyCellsLast)
{
    Fill(5, 2, 1, 0);
    const char* names[] = {"P10", "P2", "", "P1"};
    for (int r = 1; r <= 4; ++r)
        grid.SetItemText(r, 0, names[r - 1], FALSE);
    grid.SetItemText(2, 1, "tall", FALSE);
    grid.SetRowHeight(2, 33);
    // Digits within names compare by value, so P2 comes before P10; a plain text comparison would
    // place "P10" first. The empty name stays last here and also in the descending sort below.
    ASSERT_TRUE(grid.SortTextItems(0, TRUE));
    EXPECT_EQ(Column(0), "P1|P2|P10||");
    EXPECT_EQ(grid.GetItemText(2, 1), "tall"); // whole rows move, heights too
    EXPECT_EQ(grid.GetRowHeight(2), 33);
    ASSERT_TRUE(grid.SortTextItems(0, FALSE));
    EXPECT_EQ(Column(0), "P10|P2|P1||");
    EXPECT_EQ(grid.GetCell(1, 0)->GetRow(), 1); // the cells know their new rows
}

TEST_F(GridCtrlFixture, HeaderClicksSortByNumberAndReverseOnTheSecondClick)
{
    PointTable({GEGData("P3", Vector(12.9, 0, 0), "", 0), GEGData("P10", Vector(-4, 0, 0), "", 1),
                GEGData("P2", Vector(7, 0, 0), "", 2)});
    // Keeps the record pointer of the row with x = -4, so that its place can be checked after the
    // sort.
    GEGData* p10 = reinterpret_cast<GEGData*>(grid.GetItemData(2, 0));
    // The point table has header sorting turned on, so this click sorts where a plain grid would
    // select the column. A second click on the same header reverses the direction.
    Click(0, 1);
    EXPECT_EQ(Column(1), "-4.0000|7.0000|12.9000||");
    EXPECT_TRUE(grid.GetSortAscending());
    EXPECT_EQ(reinterpret_cast<GEGData*>(grid.GetItemData(1, 0)), p10); // the record moves with its row
    Click(0, 1);
    EXPECT_EQ(Column(1), "12.9000|7.0000|-4.0000||");
    // Another column starts again in ascending order even though the previous sort was descending.
    Click(0, 0);
    EXPECT_EQ(Column(0), "P2|P3|P10||");
    EXPECT_EQ(grid.GetSortColumn(), 0);

    // A right click on a header sorts too and puts the focus under it.
    const CPoint at = CellCentre(0, 1);
    grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(WORD(at.x), WORD(at.y)));
    EXPECT_EQ(Column(1), "-4.0000|7.0000|12.9000||");
    // The focus goes to the first body row of the clicked column, not to the header cell.
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));

    grid.SetModified(TRUE, 2, 1); // a change in the sort column forgets the sort
    EXPECT_EQ(grid.GetSortColumn(), -1);
}

TEST_F(GridCtrlFixture, NumbersCompareAsWholeNumbersAndOneRowDoesNotSort)
{
    GridCellVC a, b;
    // Both values are cut to 12 before they are compared, so the numeric comparison calls them
    // equal even though the cells show different decimals.
    a.SetText("12.3");
    b.SetText("12.9");
    BOOL ascending = TRUE;
    EXPECT_EQ(CGridCtrl::CompareCellsByNumber(&a, &b, &ascending), 0);
    GridCellVC empty;
    EXPECT_EQ(CGridCtrl::CompareCellsByNumber(&empty, &a, &ascending), 1);
    // The direction is part of the comparison itself: the same pair gives 1 when ascending and -1
    // when descending.
    ascending = FALSE;
    EXPECT_EQ(CGridCtrl::CompareCellsByNumber(&empty, &a, &ascending), -1);
    EXPECT_EQ(CGridCtrl::CompareCellsByName(nullptr, &a, &ascending), 0);

    // One header and one body row leave nothing to rearrange. The call answers FALSE but still
    // remembers the column and the direction asked for.
    Fill(2, 2);
    EXPECT_FALSE(grid.SortItems(1, FALSE));
    EXPECT_EQ(grid.GetSortColumn(), 1);
    EXPECT_FALSE(grid.GetSortAscending());
}

// ---- the point table ----------------------------------------------------------------------------

TEST_F(GridCtrlFixture, PopulatedRowsMarkOnlyNameAndIdentifierModified)
{
    PointTable({GEGData("P1", Vector(1, 2, 3), "first", 4), GEGData("P2", Vector(-1, 0, 5), "", 9)});
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(0, 4), "Notes");
    EXPECT_EQ(grid.GetColumnWidth(4), 200);
    EXPECT_EQ(grid.GetColumnWidth(5), 0);
    EXPECT_TRUE(grid.GetHeaderSort());
    EXPECT_TRUE(grid.GetModified(1, 0));
    // The coordinates and notes just written must not look like the operator's changes, as
    // GetPointRow passes these marks on.
    for (int c = 1; c <= 4; ++c)
        EXPECT_FALSE(grid.GetModified(1, c)) << c;
    EXPECT_TRUE(grid.GetModified(1, 5));
    EXPECT_EQ(grid.GetItemText(1, 2), "2.0000");

    int id = 0;
    CString name, notes;
    Vector position;
    BOOL nameModified, positionModified, notesModified, nameEmpty;
    // The index counts body rows from 0, so index 0 is grid row 1. Index 2 is the empty last row
    // and index 3 is past the end; both answer FALSE.
    ASSERT_TRUE(grid.GetPointRow(0, id, name, position, notes, nameModified, positionModified, notesModified, nameEmpty));
    EXPECT_EQ(id, 4);
    EXPECT_EQ(name, "P1");
    EXPECT_EQ(notes, "first");
    EXPECT_FALSE(positionModified);
    EXPECT_FALSE(grid.GetPointRow(2, id, name, position, notes, nameModified, positionModified, notesModified,
                                  nameEmpty)); // the empty last row
    EXPECT_FALSE(grid.GetPointRow(3, id, name, position, notes, nameModified, positionModified, notesModified,
                                  nameEmpty));

    // A record whose name was cleared differs from the empty last row: it is still returned, with
    // nameEmpty set, so the caller can tell a removed name from a row that holds nothing.
    grid.ValidateAndModifyCellContents(2, 0, "");
    ASSERT_TRUE(grid.GetPointRow(1, id, name, position, notes, nameModified, positionModified, notesModified, nameEmpty));
    EXPECT_TRUE(nameEmpty);
    EXPECT_TRUE(nameModified);
}

TEST_F(GridCtrlFixture, CoordinateModesConvertShownValuesAndTypedOnes)
{
    PointTable({GEGData("P1", Vector(3, 4, 5), "", 0), GEGData("P2", Vector(0, 2, -1), "", 1)});
    // The modes run from 1 to 3. A number on either side is refused and the mode in force stays 1.
    EXPECT_FALSE(grid.SetCoordinateMode(0));
    EXPECT_FALSE(grid.SetCoordinateMode(4));
    EXPECT_EQ(grid.GetCoordinateMode(), 1);

    // Changing the mode and refilling the rows are separate calls. The values are read once the
    // rows have been written again.
    ASSERT_TRUE(grid.SetCoordinateMode(2));
    ASSERT_TRUE(grid.PopulatePointRows(TRUE));
    EXPECT_EQ(grid.GetItemText(1, 1), "5.0000"); // radius of (3, 4)
    EXPECT_EQ(grid.GetItemText(1, 3), "5.0000");
    Vector cylindrical;
    Vector(3, 4, 5).XYZtoRTZ(cylindrical);
    // The cell shows four decimals, so the text read back may differ from the exact angle by up to
    // 0.00005.
    EXPECT_NEAR(std::atof(grid.GetItemText(1, 2)), cylindrical.y, 1e-4);

    // Passes through mode 3 and back without typing. The values must come back exactly, which they
    // would not reliably do if rounded display texts were converted each time.
    ASSERT_TRUE(grid.SetCoordinateMode(3));
    ASSERT_TRUE(grid.PopulatePointRows(TRUE));
    ASSERT_TRUE(grid.SetCoordinateMode(1));
    ASSERT_TRUE(grid.PopulatePointRows(TRUE));
    EXPECT_EQ(grid.GetItemText(1, 1), "3.0000"); // untouched rows show their records again
    EXPECT_EQ(grid.GetItemText(2, 3), "-1.0000");

    // Typed in cylindrical form: radius 2 at 90 degrees is (0, 2).
    ASSERT_TRUE(grid.SetCoordinateMode(2));
    ASSERT_TRUE(grid.PopulatePointRows(TRUE));
    // Typed values are read in the mode in force when they are entered. Radius 2 and angle 90 give
    // x = 2 cos 90 = 0 and y = 2 sin 90 = 2, with a small tolerance for rounding.
    grid.ValidateAndModifyCellContents(1, 1, "2");
    grid.ValidateAndModifyCellContents(1, 2, "90");
    ASSERT_TRUE(grid.SetCoordinateMode(1));
    ASSERT_TRUE(grid.PopulatePointRows(TRUE));
    EXPECT_NEAR(std::atof(grid.GetItemText(1, 1)), 0.0, 1e-4);
    EXPECT_NEAR(std::atof(grid.GetItemText(1, 2)), 2.0, 1e-4);

    int id = 0;
    CString name, notes;
    Vector position;
    BOOL nameModified, positionModified, notesModified, nameEmpty;
    // The row is reported as moved, and its position comes back in Cartesian form.
    ASSERT_TRUE(grid.GetPointRow(0, id, name, position, notes, nameModified, positionModified, notesModified, nameEmpty));
    EXPECT_TRUE(positionModified);
    EXPECT_NEAR(position.y, 2.0, 1e-4);
}

// Records the progress displays opened and their texts.
struct ProgressLog : ProgressSink {
    std::vector<std::string> opened;
    std::string message;
    void OnProgressOpened(const BKWProgress& progress) override { opened.push_back(progress.GetTitle().GetString()); }
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // Empty messages are passed over, so that the last real text is still there when the test
        // looks at it.
        if (!progress.GetMsg().IsEmpty())
            message = progress.GetMsg().GetString();
    }
    void OnProgressClosed(const BKWProgress&) override {}
};

TEST_F(GridCtrlFixture, LargeGroupsShowTheProgressDisplay)
{
    ProgressLog log;
    ProgressSink::Install(&log);
    // The two counts lie on either side of the limit: 4999 points are filled in silently, and 5000
    // open the display.
    for (int count : {4999, 5000}) {
        log.opened.clear();
        grid.ClearPointData();
        for (int i = 0; i < count; ++i)
            grid.AddPointData(std::make_unique<GEGData>(CString("P") + CString(std::to_string(i)), Vector(i, 0, 0), "", i));
        ASSERT_TRUE(grid.SetupPointGrid());
        ASSERT_TRUE(grid.PopulatePointRows(FALSE));
        EXPECT_EQ(log.opened, count >= 5000 ? std::vector<std::string>{"Populating Grid..."} : std::vector<std::string>{})
            << count;
        EXPECT_FALSE(grid.GetProgress().IsOpen());
        // Besides the points there are the header and the empty last row, so 5000 points make 5002
        // rows.
        EXPECT_EQ(grid.GetRowCount(), count + 2);
    }
    EXPECT_EQ(log.message, "Please Wait...");
    // The sink is registered by address and the log is a local variable, so it has to be taken out
    // before the test returns.
    ProgressSink::Install(nullptr);
}

// ---- geometry, drawing and scrolling ------------------------------------------------------------

TEST_F(GridCtrlFixture, ScrollingMovesTheTopLeftCellAndIgnoresMovesThatGoNowhere)
{
    Fill(60, 4);
    // Bit 2 of the state stands for the vertical bar. Without it the scroll messages below would
    // have nothing to act on.
    ASSERT_TRUE(grid.GetScrollBarState() & 2);
    // Forgets earlier repaint requests, so an area found below was invalidated by the scrolling
    // itself. A move that goes nowhere must not cause a repaint.
    grid.ClearInvalidArea();
    grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    EXPECT_TRUE(grid.GetInvalidArea().IsRectEmpty());

    grid.SetThumbTrack(SB_VERT, 0); // to where it already is
    grid.SendMessage(WM_VSCROLL, SB_THUMBTRACK, 0);
    EXPECT_TRUE(grid.GetInvalidArea().IsRectEmpty());

    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    EXPECT_EQ(owner.wheelTurns, std::vector<short>{-120}); // the default processing hands it on
    // The wheel does not scroll at once; its scroll requests wait in the message queue until it is
    // pumped. Checking the top row earlier would still find row 1.
    platform::EventLoop::Get().PumpWaiting();
    // One notch of 120 moves three lines, so the top row goes from 1 to 4.
    EXPECT_EQ(grid.GetTopleftNonFixedCell().row, 4); // three lines per notch
    EXPECT_FALSE(grid.GetInvalidArea().IsRectEmpty());
    EXPECT_EQ(grid.GetCellFromPt(CPoint(5, grid.GetFixedRowHeight() + 2)), CCellID(4, 0));

    grid.EnsureVisible(50, 1);
    EXPECT_TRUE(grid.IsCellVisible(50, 1));
    EXPECT_FALSE(grid.IsCellVisible(3, 1));
}

TEST_F(GridCtrlFixture, FixedRowsFillingTheWindowLeaveNoScrollBars)
{
    // All 30 rows are fixed, which leaves no row that could scroll. In that case the vertical bar
    // is absent altogether, not just disabled.
    Fill(30, 4, 30, 1);
    grid.ResetScrollBars();
    EXPECT_EQ(grid.GetScrollBarState(), 0);
    EXPECT_FALSE(grid.IsVerticalScrollBarDisabled());
}

TEST_F(GridCtrlFixture, WithNothingToScrollTheVerticalBarIsDisabledNotRemoved)
{
    Fill(4, 3);
    grid.ResetScrollBars();
    EXPECT_FALSE(grid.GetScrollBarState() & 2);
    EXPECT_TRUE(grid.IsVerticalScrollBarDisabled());
    EXPECT_EQ(grid.GetScrollMax(SB_VERT), 0);
    // The disabled bar keeps its room: the columns fitted to the window stop short of it.
    grid.ExpandColumnsToFit();
    // The grid is 600 pixels wide, and the columns must leave out the bar's width even while the
    // bar is disabled. Otherwise the last column would run beneath it.
    EXPECT_EQ(grid.GetVirtualWidth(), 600 - GetSystemMetrics(SM_CXVSCROLL));

    Fill(60, 3);
    grid.ResetScrollBars();
    EXPECT_TRUE(grid.GetScrollBarState() & 2);
    EXPECT_FALSE(grid.IsVerticalScrollBarDisabled());
    EXPECT_GT(grid.GetScrollMax(SB_VERT), 0);
}

TEST_F(GridCtrlFixture, HitTestingAndSizingKeepToTheCells)
{
    Fill(4, 3);
    const int right = int(grid.GetVirtualWidth());
    // A point beyond the last column but level with row 2 still reports that row. Each direction
    // is resolved separately, so callers must check both numbers.
    EXPECT_EQ(grid.GetCellFromPt(CPoint(right + 5, CellCentre(2, 1).y)).col, -1);
    EXPECT_EQ(grid.GetCellFromPt(CPoint(right + 5, CellCentre(2, 1).y)).row, 2);

    grid.SetColumnWidth(2, 0);
    // A hidden column refuses automatic sizing, which would otherwise bring it back into view.
    EXPECT_FALSE(grid.AutoSizeColumn(2));
    EXPECT_EQ(grid.GetColumnWidth(2), 0);
    grid.SetItemText(1, 1, "a much longer text than the column holds", FALSE);
    const int before = grid.GetColumnWidth(1);
    EXPECT_TRUE(grid.AutoSizeColumn(1));
    EXPECT_GT(grid.GetColumnWidth(1), before);

    grid.SetColumnWidth(0, 100);
    grid.SetColumnWidth(1, 150);
    grid.SetColumnWidth(2, 200);
    // 10 pixels narrower than the window: 3 each, and 1 more for the first.
    const bool barShown = (grid.GetScrollBarState() & 2) || grid.IsVerticalScrollBarDisabled();
    // The third width is chosen last, once it is known whether the bar takes up room, so that
    // exactly 10 pixels remain free.
    grid.SetColumnWidth(2, 600 - 100 - 150 - 10 - (barShown ? GetSystemMetrics(SM_CXVSCROLL) : 0));
    const int c2 = grid.GetColumnWidth(2);
    grid.ExpandColumnsToFit();
    // Each of the three columns gains 10 / 3 = 3 pixels, and the one left over goes to the first:
    // 100 + 3 + 1 = 104 and 150 + 3 = 153.
    EXPECT_EQ(grid.GetColumnWidth(0), 104);
    EXPECT_EQ(grid.GetColumnWidth(1), 153);
    EXPECT_EQ(grid.GetColumnWidth(2), c2 + 3);
}

TEST_F(GridCtrlFixture, PaintingFillsCellsAndDrawsGridLines)
{
    Fill(3, 3);
    // These sizes fix the pixels tested below. Column 1 covers x 40 to 99 and row 1 covers y 20 to
    // 39, so (70,30) is in the middle of the red cell and x = 99 is its last pixel, where the line
    // runs.
    grid.SetColumnWidth(0, 40);
    grid.SetColumnWidth(1, 60);
    grid.SetColumnWidth(2, 60);
    for (int r = 0; r < 3; ++r)
        grid.SetRowHeight(r, 20);
    grid.SetItemBkColour(1, 1, RGB(255, 0, 0));
    // The text is removed so that no letter can cover the pixel being tested.
    grid.SetItemText(1, 1, "", FALSE);
    grid.SendMessage(WM_PAINT);
    const CImageDC* picture = grid.GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel(70, 30), RGB(255, 0, 0));     // the coloured cell
    EXPECT_EQ(picture->GetPixel(99, 30), RGB(192, 192, 192)); // the line at its right edge
    EXPECT_EQ(picture->GetPixel(300, 300), grid.GetGridBkColor()); // beyond the cells
}

// ---- text files and printing --------------------------------------------------------------------

TEST_F(GridCtrlFixture, HoveringAClippedCellShowsItsWholeText)
{
    Fill(3, 3);
    grid.SetColumnWidth(1, 40);
    grid.SetItemText(1, 1, "a text much wider than forty pixels", FALSE);
    // Hovering over a cell whose text fits comes first, to show that the pointer alone does not
    // bring up a tip.
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(CellCentre(2, 1).x), WORD(CellCentre(2, 1).y)));
    EXPECT_TRUE(grid.GetTitleTipText().IsEmpty()); // "2,1" fits
    const CPoint over = CellCentre(1, 1);
    grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(WORD(over.x), WORD(over.y)));
    EXPECT_EQ(grid.GetTitleTipText(), "a text much wider than forty pixels");
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
    const CImageDC* picture = grid.GetPicture();
    ASSERT_NE(picture, nullptr);
    // The tip reaches over the next column in the tip's background.
    bool tipShown = false;
    // Letters of the tip may cover single pixels, so a stretch of them is searched and one in the
    // background colour is enough.
    for (int x = cell.right + 5; x < cell.right + 60 && !tipShown; ++x)
        tipShown = picture->GetPixel(x, cell.top + 2) == RGB(255, 255, 225);
    EXPECT_TRUE(tipShown);
    grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_TRUE(grid.GetTitleTipText().IsEmpty()); // scrolling hides it
}

TEST_F(GridCtrlFixture, SavedTextFileHoldsOneLinePerRow)
{
    Fill(3, 2);
    ScratchFolder folder;
    const CString path = CString(folder / "grid.csv");
    ASSERT_TRUE(grid.Save(path, ','));
    std::ifstream in(path.GetString());
    std::stringstream text;
    text << in.rdbuf();
    // Cell texts are written without quoting. Row 0 holds the two texts "0,0" and "0,1", and with
    // a comma between them the line becomes "0,0,0,1", which reads as four fields.
    EXPECT_EQ(text.str(), "0,0,0,1\n1,0,1,1\n2,0,2,1\n");
}

TEST_F(GridCtrlFixture, LoadedTextFileBuildsColumnsAndRows)
{
    ScratchFolder folder;
    const CString path = CString(folder / "points.txt");
    {
        // The stream lives in its own block, so the file is complete and closed before Load opens
        // it.
        std::ofstream out(path.GetString());
        out << "Name;X;Y;Z;Notes;Id\n"
            << "P1;1;;3;n\n"
            << std::string(1030, 'a') << "\n";
    }
    ASSERT_TRUE(grid.Load(path, ';'));
    EXPECT_EQ(grid.GetColumnCount(), 6);
    EXPECT_EQ(grid.GetItemText(0, 4), "Notes");
    EXPECT_EQ(grid.GetItemText(1, 3), "3.0000");
    EXPECT_EQ(grid.GetItemText(1, 2), ""); // an empty text between separators
    EXPECT_EQ(grid.GetItemText(1, 4), "n");
    // The header, the P1 line and the two parts of the 1030-character line make four rows. A line
    // this long does not fit into one read.
    EXPECT_EQ(grid.GetRowCount(), 4); // the long line is read as two
    host.AnswerMessageBox(IDOK, "missing.txt");
    EXPECT_FALSE(grid.Load(CString(folder / "missing.txt"), ';'));
}

TEST_F(GridCtrlFixture, FileErrorsAreToldInTheOperatorsLanguage)
{
    LoadedLanguage language("Unable to save grid list\tListe nicht gespeichert\n"
                            "Unable to load grid data\tDaten nicht geladen\n");
    Fill(40, 3);
    ScratchFolder folder;
    // Files may hold only a few bytes: the text is cut off while it is written.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write simply fails, and that is the case wanted here.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Just the soft limit is lowered. It can be raised again up to the unchanged hard limit
    // without special rights.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    host.AnswerMessageBox(IDOK, "Liste nicht gespeichert ");
    const BOOL saved = grid.Save(CString(folder / "grid.csv"), ',');
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and signal handler apply to the whole process, so both are restored before the results
    // are checked.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    // The part already written must be gone too, so that nobody takes a cut-off file for a saved
    // table.
    EXPECT_FALSE(std::filesystem::exists(folder / "grid.csv"));

    // A file that opens but cannot be read: the memory of this process at address 0.
    host.AnswerMessageBox(IDOK, "Daten nicht geladen");
    EXPECT_FALSE(grid.Load("/proc/self/mem", ','));
    EXPECT_EQ(host.PendingAnswers(), 0);
}

TEST_F(GridCtrlFixture, PrintedPagesBreakRowsAndCarryHeaderAndFooter)
{
    Fill(4, 3);
    grid.SetRowHeight(2, 5000); // taller than a page: a page of its own
    ScratchFolder folder;
    const CString path = CString(folder / "grid.pdf");
    // Print opens its dialog and then asks for a file, all before it returns, so both answers are
    // prepared in advance.
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) {
        // Whole grids only: no page range, no selection, no print-to-file box.
        for (int id : {CPrintDialog::IDC_SELECTION, CPrintDialog::IDC_PAGES, CPrintDialog::IDC_FROM_PAGE})
            EXPECT_FALSE(platform::UserActions::Control(dialog, id).IsWindowEnabled()) << id;
        EXPECT_TRUE(platform::UserActions::Control(dialog, CPrintDialog::IDC_ALL).IsWindowEnabled());
        EXPECT_FALSE(platform::UserActions::Control(dialog, CPrintDialog::IDC_PRINT_TO_FILE).IsWindowVisible());
        platform::UserActions::Click(dialog, IDOK);
    });
    host.AnswerFile(path);
    ASSERT_TRUE(grid.Print());
    // Row 1 goes on the first page with the headings, the oversized row 2 takes the second, and
    // row 3 no longer fits below it and starts a third.
    EXPECT_EQ(grid.GetPrintPageCount(), 3);
    std::string text;
    // Turns the PDF into plain text on standard output. Error output is thrown away, so a missing
    // tool shows up as empty text, and the test is then skipped rather than failed.
    if (FILE* pipe = popen(("pdftotext -layout '" + std::string(path.GetString()) + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so cutting at the feeds gives one piece per page
    // with nothing left over.
    for (std::size_t start = 0, feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Group Edit"), std::string::npos); // the owner's title in the header
    EXPECT_NE(pages[0].find("Page 1 of 3"), std::string::npos);
    EXPECT_NE(pages[0].find("1,1"), std::string::npos);
    EXPECT_NE(pages[0].find("0,2"), std::string::npos); // column headings on every page
    EXPECT_NE(pages[2].find("0,2"), std::string::npos);
    EXPECT_NE(pages[2].find("3,2"), std::string::npos);
    EXPECT_EQ(pages[2].find("1,1"), std::string::npos);
}

TEST_F(GridCtrlFixture, APageThatCannotBeWrittenStopsThePrintingAndNoFileIsLeft)
{
    Fill(40, 3);
    // With 39 oversized body rows many pages remain when the first write fails, so carrying on
    // regardless would have plenty left to print.
    for (int row = 1; row < 40; ++row)
        grid.SetRowHeight(row, 5000); // a page for each row
    ScratchFolder folder;
    const CString path = CString(folder / "grid.pdf");
    host.AnswerModal<CDialog>([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    host.AnswerFile(path);
    // Files may hold only a few bytes: the first pages' output is refused.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Room for 64 bytes lets the file be created but not filled, so the failure comes while
    // printing is under way.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const BOOL printed = grid.Print();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(std::ifstream(path.GetString()).good()) << "the document is aborted";
    // A failed save is announced in a message box, but a failed print must not open one; the
    // caller learns of it from the return value.
    for (const platform::Prompt& prompt : host.Prompts())
        EXPECT_NE(prompt.kind, platform::PromptKind::MessageBox) << prompt.text.GetString();
    host.VerifyAllAnswersUsed();
}

TEST_F(GridCtrlFixture, AGridWithoutBodyRowsPrintsHeadingsWithoutAFooter)
{
    // A single row that is also the fixed header, so the body is empty. Printing still succeeds
    // and makes one page.
    Fill(1, 3);
    ScratchFolder folder;
    const CString path(folder / "empty.pdf");
    host.AnswerModal<CDialog>([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    host.AnswerFile(path);
    ASSERT_TRUE(grid.Print());
    EXPECT_EQ(grid.GetPrintPageCount(), 1);
    std::string text;
    if (FILE* pipe = popen(("pdftotext '" + std::string(path.GetString()) + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("0,1"), std::string::npos);
    // The page footer is left out when there are no body rows, even though the page count is 1.
    EXPECT_EQ(text.find("Page 1 of 1"), std::string::npos);
}

} // namespace

// ---- picture and text-fitting cells of the grid windows -----------------------------------------

namespace
{

TEST(GridCellControls, LongTextsKeepTheSameNumberOfCharactersOnBothSides)
{
    CImageDC dc(10, 10);
    LOGFONT logFont;
    std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Monospace");
    logFont.lfHeight = -12;
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
    const LONG character = dc.GetTextExtent("W").cx;
    // The widths below are counted in characters, which works only if every letter is equally
    // wide. Comparing "W" with "i" and measuring a run of 30 shows whether the font found is
    // really fixed-pitch.
    if (character != dc.GetTextExtent("i").cx || dc.GetTextExtent(CString('x', 30)).cx != 30 * character)
        GTEST_SKIP() << "no fixed-pitch font";

    const CString text = "ABCDEFGHIJ0123456789abcdefghij";
    CString out = "untouched";
    EXPECT_TRUE(GridForceFitStatic::FitText(dc, text, CRect(0, 0, 20 * character, 10), out));
    // The mark " [...] " is 7 characters long, which leaves 13 of the 20. Six on each side make 19
    // in all; seven on each side would need 21.
    EXPECT_EQ(out, "ABCDEF [...] efghij");

    out = "untouched";
    EXPECT_FALSE(GridForceFitStatic::FitText(dc, text, CRect(0, 0, 30 * character, 10), out));
    EXPECT_EQ(out, text); // it fits: unchanged

    out = "untouched";
    // With room for 8 characters, the mark and one letter on each side would already need 9. The
    // call answers FALSE and leaves the output alone, so the caller must not read FALSE as "the
    // text was copied".
    EXPECT_FALSE(GridForceFitStatic::FitText(dc, text, CRect(0, 0, 8 * character, 10), out));
    EXPECT_EQ(out, "untouched"); // not one character a side: the full text stays for the cell to clip
}

TEST(GridCellControls, PicturesFitTheCellWithTheirProportionsAndIconsCentre)
{
    // A cell of 106 by 106 with a margin of 3 leaves a square of 100. The 200 x 100 picture
    // shrinks to 100 x 50 and is centred vertically, from 3 + 25 = 28 to 78.
    struct Case {
        int w, h;
        CRect expected;
    } cases[] = {{200, 100, CRect(3, 28, 103, 78)}, {100, 200, CRect(28, 3, 78, 103)}, {100, 100, CRect(3, 3, 103, 103)}};
    for (const Case& c : cases) {
        RECT out;
        CGridImageCtrl().FitImageRect(CRect(0, 0, c.w, c.h), CSize(106, 106), out, 3);
        EXPECT_EQ(CRect(out), c.expected) << c.w << "x" << c.h;
    }
    // A wide picture in a flat cell is limited by the height.
    RECT out;
    CGridImageCtrl().FitImageRect(CRect(0, 0, 400, 100), CSize(200, 20), out, 0);
    // The height of 20 sets the scale at one fifth, so the width becomes 80. The 120 pixels left
    // over are split evenly, which puts the picture between 60 and 140.
    EXPECT_EQ(CRect(out), CRect(60, 0, 140, 20));

    int icon = 0;
    EXPECT_TRUE(CGXIconControl::IconNumber("#ICO(128)", icon));
    EXPECT_EQ(icon, 128);
    EXPECT_FALSE(CGXIconControl::IconNumber("#BMP(128)", icon));
    EXPECT_EQ(CGXIconControl::IconOrigin(CRect(10, 10, 30, 30)), CPoint(10, 10)); // 20 x 20: at the corner
    // With an icon of 32 by 32 the free space is halved: (100 - 32) / 2 = 34 and (40 - 32) / 2 =
    // 4. In the smaller cell above the icon does not fit and starts at the corner instead of
    // before it.
    EXPECT_EQ(CGXIconControl::IconOrigin(CRect(0, 0, 100, 40)), CPoint(34, 4));
}

TEST(GridCellControls, FittingRowsLeavesRowsOfPicturesAlone)
{
    CGXGridCore grid;
    grid.SetRowCount(2);
    grid.SetColCount(2);
    auto picture = std::make_shared<CGXImage>();
    picture->width = picture->height = 4;
    // One value for each of the 4 x 4 pixels; the number of values has to match width times
    // height.
    picture->pixels.assign(16, 0xFF000000u);
    for (ROWCOL row : {1, 2}) {
        auto* attribute = new CGridImageCtrlUserAttribute;
        attribute->CopyImage(*picture);
        attribute->SetMargin(3);
        grid.SetStyleRange(CGXRange(row, 1),
                           CGXStyle().SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, attribute));
    }
    // Row 2 now has both a picture and a text, while row 1 has the picture alone. That difference
    // is what the fitting has to notice.
    grid.SetValueRange(CGXRange(2, 2), CString("text"));
    // One row is much taller than a line of text and the other much lower than the default, so an
    // unwanted change to row 1 or a missing one to row 2 would show.
    grid.SetRowHeight(1, 120);
    grid.SetRowHeight(2, 12);
    grid.ResizeRowHeightsToFit(CGXRange(1, 0, 2, 2));
    EXPECT_EQ(grid.GetRowHeight(1), 120);
    EXPECT_GE(grid.GetRowHeight(2), CGXGridCore::kDefaultRowHeight); // the text still needs its line
}

} // namespace
