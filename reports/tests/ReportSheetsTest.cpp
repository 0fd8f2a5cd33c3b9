// The grid report sheets, read back by their cells on small jobs: the base sheet's cell helpers,
// formats and cursor, and the Geometries, Instruments, Coordinates and Observations sheets.
#include "app/CTApp.h"
#include "controls/DFind.h"
#include "controls/DPrecision.h"
#include "document/CTDoc.h"
#include "document/display/GridOptions.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/TheoShot.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/Transform.h"
#include "platform/grid/CGXTabWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "reports/DRepFormatDupe.h"
#include "reports/sheets/CRepViewC.h"
#include "reports/sheets/CRepViewG.h"
#include "reports/sheets/CRepViewI.h"
#include "reports/sheets/CRepViewM.h"
#include "res/resource.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/RepaintRecordingHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "uncertainty/TarvoUncertaintyField.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Fixture for the tests of this file: each test gets a fresh application, job and scripted user
// interface, so nothing set on the job or its format records carries over. The tests build a small
// job, open a sheet on it and read the cells back as text and style.
class ReportSheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The collection has to exist before anything else, because Active() dereferences the
        // active collection without a check.
        doc.GetDatabase().CreateDefaultCollection();
        // The sheets keep their formats in the job's m_gridOptions, indexed by values such as
        // CRepView::InstrumentsFormat. The tests index that array directly, so it must be filled
        // before a sheet opens.
        doc.AddDefaultGridOptions();
    }
    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // Brings a sheet up on the fixture's job. The job has to be attached before the initial
    // update, because that update already reads from it, for example the decimal places and the
    // stored column widths.
    void Open(CRepView& sheet)
    {
        sheet.SetDocument(&doc);
        sheet.OnInitialUpdate();
    }
    // Returns what the cell holds as a string of its own. Pictures read back as text such as
    // "#BMP(131)", and a cell that was not written compares equal to "".
    static std::string Text(const CRepView& sheet, ROWCOL row, ROWCOL col)
    {
        return sheet.GetValueRowCol(row, col).GetString();
    }
    // Tells whether the cell has a border entry on that side; width and colour of the line are not
    // looked at. Where two cells share an edge, only the cell named here is asked.
    static bool HasBorder(const CRepView& sheet, ROWCOL row, ROWCOL col, CGXStyle::Border which)
    {
        return sheet.GetStyleRowCol(row, col).borders[which].has_value();
    }
    // Adds a further named collection and hands it to the job's database. The active collection
    // stays the same, so objects put in the new one are outside what the sheets list.
    Collection& AddCollection(const char* name)
    {
        auto* collection = new Collection;
        collection->SetName(name);
        doc.GetDatabase().AddCollection(collection);
        return *collection;
    }
    // The working frame: a frame of another collection placed at the offset.
    void SetWorkingFrameAt(const Vector& offset)
    {
        // The frame goes into a collection of its own so that it adds no "Frames" table to a
        // Geometries sheet of the active collection and leaves the expected row numbers alone.
        Frame& frame = job.AddObject<Frame>(AddCollection("Frames"), "Work");
        Transform placement;
        placement.SetTranslation(offset);
        frame.SetTransform(placement);
        // A point p then reads as p minus the offset: with the offset (1, 1, 1), z = 5 is shown as
        // z = 4. A fatal assertion in a helper ends the helper only, so the calling test would run
        // on in the old frame.
        ASSERT_TRUE(doc.ApplyWorkingFrame(frame.GetRef()));
    }
    // A plain instrument of the active collection with the given number of records (the first one
    // the live record).
    Instrument& AddInstrument(const char* name, int records)
    {
        auto* instrument = new Instrument;
        instrument->SetName(name);
        // The order of the calls gives the instruments their index in the collection, which the
        // status and instrument columns show: the first one added is 0.
        Active().GetInstruments().Add(instrument);
        // Record 0 is the live record and does not count as a measurement, so 5 records make a
        // measurement count of 4. With 0 records there is not even a live one.
        for (int i = 0; i < records; ++i)
            instrument->GetMeasurements().Add(new Measurement);
        return *instrument;
    }
    // Marks the point as measured and links it to one record of the instrument. It does not mark
    // the point as computed, so a Coordinates sheet shows it as unresolved until the test calls
    // SetComputed(true). Records that count as measurements start at 1.
    void Measure(Target& point, const Instrument& instrument, int record)
    {
        point.SetMeasured(true);
        point.GetMeasurementList().Add(new MeasurementRef(instrument.GetRef(), MeasurementIndex(record)));
    }

    // Members are built in this order and destroyed in reverse, so the scripted host is there
    // before the application and the job and outlasts both. Dialog answers are queued on it ahead
    // of the command that opens the dialog.
    platform::ScriptedUiHost host;
    CTApp app;
    CTDoc doc;
    TestJob job;
};

// Whether the sheet's grid was locked each time its fill reported progress.
class LockAtProgress : public ProgressSink
{
public:
    // Installs itself as the progress sink at once, so it has to be created after the sheet is
    // opened if only a later fill is to be recorded. The sheet is held by reference and must
    // outlive this object.
    explicit LockAtProgress(const CRepView& sheet) : m_sheet(sheet) { Install(this); }
    // Clears the sink instead of putting an earlier one back, so two of these cannot be nested.
    ~LockAtProgress() override { Install(nullptr); }
    // Opening and every change add one sample; closing adds none. A fill without progress
    // therefore leaves the list empty, which the test uses to tell the two kinds of sheet apart.
    void OnProgressOpened(const BKWProgress&) override { seen.push_back(m_sheet.IsLockUpdate()); }
    void OnProgressChanged(const BKWProgress&) override { seen.push_back(m_sheet.IsLockUpdate()); }
    void OnProgressClosed(const BKWProgress&) override {}
    std::vector<bool> seen;

private:
    const CRepView& m_sheet;
};

// ---- Base sheet ----

TEST_F(ReportSheets, InitialUpdateSetsTheGridUpAsAReportOnTheJobsPrintDevice)
{
    // Must be set before the sheet opens: the initial update copies this one number into both the
    // angular and the linear decimals of the sheet.
    doc.m_nDecimalPlaces = 3;
    CRepView sheet;
    Open(sheet);
    EXPECT_EQ(sheet.GetPrintDevice(), &doc.GetGridPrintDevice()) << "the job's shared print device";
    // A second sheet on the same job shows that the device belongs to the job and is not made per
    // sheet.
    CRepView second;
    Open(second);
    EXPECT_EQ(second.GetPrintDevice(), sheet.GetPrintDevice());

    int top = 0, left = 0, bottom = 0, right = 0;
    sheet.GetProperties().GetMargins(top, left, bottom, right);
    EXPECT_EQ(std::vector<int>({top, left, bottom, right}), std::vector<int>({72, 36, 72, 36}));
    EXPECT_TRUE(sheet.GetProperties().m_display3dButtons);
    EXPECT_FALSE(sheet.GetProperties().m_blackWhite);
    EXPECT_FALSE(sheet.m_displayHorzLines || sheet.m_displayVertLines || sheet.m_printHorzLines ||
                 sheet.m_printVertLines);
    EXPECT_EQ(sheet.GetColWidth(0), 0) << "column 0 is hidden";
    EXPECT_EQ(sheet.m_angularDecimals, 3);
    EXPECT_EQ(sheet.m_linearDecimals, 3);
}

TEST_F(ReportSheets, AnglesFollowTheSheetsAngleFormat)
{
    struct Case {
        int format;
        double degrees;
        int decimals;
        const char* text;
    };
    // The angle formats are 0 for decimal degrees, 1 for degrees, minutes and seconds, and 2 for
    // gons. In format 1 the decimals beyond 4 go to the seconds: 6 gives 6 - 4 = 2. For
    // 10.99999999 the fraction is 3599.99996 seconds, which rounds up to a full degree. In format
    // 2, 100 degrees are 100 * 10 / 9 = 111.11 gons.
    const Case cases[] = {
        {0, 12.34567, 2, "12.35"},
        {1, 12.5, 4, " 12 30' 00''"},
        {1, 12.5, 3, " 12 30' 00''"},     // fewer than 4 decimals are raised to 4
        {1, -12.5, 4, "-12 30' 00''"},    // the sign before the padded degrees
        {1, -0.5, 4, " -0 30' 00''"},     // a whole degree of 0 keeps the sign that "%3d" would drop
        {1, 12.5, 6, " 12 30' 00.00''"},  // two decimals of seconds, width 5
        {1, 270.5, 4, "270 30' 00''"},
        {1, 10.99999999, 4, " 11 00' 00''"}, // seconds that round to 60 carry into minutes and degrees
        {2, 100.0, 2, "111.11g"},
    };
    CRepView sheet;
    Open(sheet);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The format is read when the cell is written, so it has to be set before SetAngleCell.
        // The same cell is overwritten in each round, which also shows that nothing of the earlier
        // text stays.
        sheet.GetSheetFormat()->m_nAngleDisplay = c.format;
        sheet.SetAngleCell(2, 3, c.degrees, c.decimals);
        EXPECT_EQ(Text(sheet, 2, 3), c.text);
    }
    // No row or column count was set in this test, so the size can come only from writing cell (2,
    // 3).
    EXPECT_GE(sheet.GetRowCount(), 2u) << "the grid grows to hold the cell";
    EXPECT_GE(sheet.GetColCount(), 3u);
}

TEST_F(ReportSheets, TextAndNumberCellsCarryUnitsAndPadding)
{
    // The value 2 gives the headings in millimetres; a job left at its default shows inches.
    doc.m_nUnits = 2;
    CRepView sheet;
    Open(sheet);
    sheet.SetTextCell(0, 1, "X", CRepView::LinearUnits);
    sheet.SetTextCell(0, 2, "Az", CRepView::AngularUnits);
    sheet.SetTextCell(0, 3, "kept", CRepView::NoUnits);
    // Written over a filled cell on purpose: a units value the sheet does not know must neither
    // replace nor clear the text that is there.
    sheet.SetTextCell(0, 3, "other", 3);
    // As a double, 2.675 lies slightly below the decimal value, and plain "%.2f" would print 2.67.
    // The expected 2.68 holds the sheet to rounding the way the decimal number reads. The text is
    // padded to a width of 10.
    sheet.SetNumberCell(1, 1, 2.675, 2);
    EXPECT_EQ(Text(sheet, 0, 1), "X\n[Millimeters]");
    EXPECT_TRUE(sheet.GetStyleRowCol(0, 1).wrapText.value_or(false));
    EXPECT_EQ(Text(sheet, 0, 2), "Az\n[deg]");
    EXPECT_EQ(Text(sheet, 0, 3), "kept") << "an unknown units value writes nothing";
    EXPECT_EQ(Text(sheet, 1, 1), "      2.68");

    // The text export drops the line feed, marks pictures and leaves cells outside the grid empty.
    sheet.SetNoteIcon(1, 2, false);
    std::ostringstream out;
    // The range reaches one column past the grid: with 3 columns it asks for columns 1 to 4. Each
    // cell is followed by a tab, the last one too, and then the line ends, so the column outside
    // the grid shows up as one more tab.
    sheet.WriteRangeAsText(out, CGXRange(0, 1, 1, sheet.GetColCount() + 1));
    EXPECT_EQ(out.str(), "X[Millimeters]\tAz[deg]\tkept\t\t\n      2.68\t[Note]\t\t\t\n");
}

TEST_F(ReportSheets, TableFramesBoxTheHeadingAndSkipDegenerateBlocks)
{
    CRepView sheet;
    Open(sheet);
    sheet.SetRowCount(10);
    sheet.SetColCount(6);
    // The arguments are first column, last column, heading row and bottom row. This block is a
    // single column wide (2 to 2), which is too narrow for a table.
    ROWCOL first = 2, last = 2, head = 2, bottom = 5;
    sheet.DrawTableFrame(first, last, head, bottom);
    // Here the columns are fine, but heading and bottom are both row 3, so there is no body row.
    // All four variables are set anew before each call, so no call depends on what the one before
    // left in them.
    first = 2, last = 4, head = 3, bottom = 3;
    sheet.DrawTableFrame(first, last, head, bottom);
    // Looks at the whole 10 by 6 grid, not just the two blocks, so a border drawn in the wrong
    // place is found as well.
    for (ROWCOL row = 1; row <= 10; ++row)
        for (ROWCOL col = 1; col <= 6; ++col)
            for (auto side : {CGXStyle::BorderLeft, CGXStyle::BorderRight, CGXStyle::BorderTop, CGXStyle::BorderBottom})
                ASSERT_FALSE(HasBorder(sheet, row, col, side)) << row << "," << col;

    // A proper table: columns 2 to 4, heading in row 2, body in rows 3 to 5.
    first = 2, last = 4, head = 2, bottom = 5;
    sheet.DrawTableFrame(first, last, head, bottom);
    // Horizontal lines run across all columns: above and below the heading, and under the last
    // row. The grey fill belongs to the heading.
    for (ROWCOL col = 2; col <= 4; ++col) {
        EXPECT_TRUE(HasBorder(sheet, 2, col, CGXStyle::BorderTop));
        EXPECT_TRUE(HasBorder(sheet, 2, col, CGXStyle::BorderBottom));
        EXPECT_EQ(sheet.GetStyleRowCol(2, col).interior.value_or(0), COLORREF(0xC0C0C0));
        EXPECT_TRUE(HasBorder(sheet, 5, col, CGXStyle::BorderBottom));
    }
    EXPECT_TRUE(HasBorder(sheet, 2, 4, CGXStyle::BorderRight));
    // Vertical lines stand at the outer edges alone, so the inner columns 2 and 3 have no right
    // border.
    EXPECT_FALSE(HasBorder(sheet, 2, 3, CGXStyle::BorderRight));
    for (ROWCOL row = 3; row <= 5; ++row) {
        EXPECT_TRUE(HasBorder(sheet, row, 2, CGXStyle::BorderLeft));
        EXPECT_TRUE(HasBorder(sheet, row, 4, CGXStyle::BorderRight));
        EXPECT_FALSE(HasBorder(sheet, row, 3, CGXStyle::BorderLeft));
    }
    EXPECT_FALSE(HasBorder(sheet, 6, 2, CGXStyle::BorderLeft)) << "nothing below the last row";
}

TEST_F(ReportSheets, CursorCommandsStopAtTheSheetsEdges)
{
    CRepView sheet;
    Open(sheet);
    sheet.SetRowCount(14);
    sheet.SetColCount(3);
    struct Case {
        ROWCOL row, col;
        UINT command;
        ROWCOL toRow, toCol;
    };
    // A page is 10 rows: Page Down takes row 2 to 12 and Page Up takes 12 back to 2. From row 10
    // of 14 it would reach 20 and stops at 14; from row 5 Page Up would reach -5 and stops at 1.
    // The sheet takes the two zoom commands as Page Up and Page Down.
    const Case cases[] = {
        {1, 2, ID_KEY_UP, 1, 2},          {1, 1, ID_KEY_LEFT, 1, 1},
        {14, 2, ID_KEY_DOWN, 14, 2},      {3, 3, ID_KEY_RIGHT, 3, 3},
        {4, 2, ID_KEY_DOWN, 5, 2},        {4, 2, ID_KEY_RIGHT, 4, 3},
        {5, 2, ID_VIEW_ZOOM_IN, 1, 2},    // Page Up past row 1 stops at row 1
        {10, 1, ID_KEY_UP, 9, 1},         {10, 1, ID_VIEW_ZOOM_OUT, 14, 1}, // 4 rows left: the last row
        {2, 1, ID_VIEW_ZOOM_OUT, 12, 1},  {12, 1, ID_VIEW_ZOOM_IN, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " command " << c.command);
        sheet.SetCurrentCell(c.row, c.col);
        // The command counts as handled even where the cell cannot move, as in the first four
        // cases.
        EXPECT_TRUE(sheet.OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(sheet.GetCurrentRow(), c.toRow);
        EXPECT_EQ(sheet.GetCurrentCol(), c.toCol);
    }
}

TEST_F(ReportSheets, SaveIsTakenByTheSheetAndDefaultsResetEverySheetsFormat)
{
    CRepViewG sheet;
    Open(sheet);
    // Ctrl+S in a sheet ends at the sheet: the job does not see it.
    EXPECT_TRUE(sheet.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));

    // Changes the format of every sheet, not only that of the open one, so the loop after the
    // command can show that the defaults go to all records.
    for (unsigned long i = 0; i < doc.m_gridOptions.GetSize(); ++i) {
        doc.m_gridOptions[i].m_backgroundColor = 0x123456;
        doc.m_gridOptions[i].m_font.SetFaceName("Courier");
    }
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_RESTORE_DEFAULT_FORMAT, CN_COMMAND, nullptr, nullptr));
    for (unsigned long i = 0; i < doc.m_gridOptions.GetSize(); ++i) {
        EXPECT_EQ(doc.m_gridOptions[i].m_backgroundColor, COLORREF(0xFFFFFF)) << i;
        EXPECT_EQ(doc.m_gridOptions[i].m_font.GetFaceName(), "Arial") << i;
    }
    // The open sheet's own standard style has to follow as well, not just the record in the job.
    EXPECT_EQ(sheet.StandardStyle().faceName.value_or(""), "Arial");
    EXPECT_EQ(sheet.GetRowCount(), 5u) << "the sheet was rebuilt";
}

TEST_F(ReportSheets, ColumnWidthsAreStoredOnceAndRestoredAfterwards)
{
    CRepViewI first;
    Open(first);
    GridOptions& format = doc.m_gridOptions[CRepView::InstrumentsFormat];
    // Widths are stored from column 0 on, so the one visible column of this sheet makes two
    // entries: the hidden column 0 with width 0, then column 1.
    ASSERT_EQ(format.m_columnWidths.GetSize(), 2) << "no stored widths: the current ones are stored";
    EXPECT_EQ(format.m_columnWidths[0], 0u);
    EXPECT_EQ(format.m_columnWidths[1], 500u);

    first.SetColWidth(1, 321);
    // Puts the changed width into the job's format record. The second sheet never saw the first
    // one; it gets 321 from that record during its initial update.
    first.SaveColumnWidths();
    CRepViewI second;
    Open(second);
    EXPECT_EQ(second.GetColWidth(1), 321);
    EXPECT_EQ(doc.m_gridOptions[CRepView::GeometriesFormat].m_columnWidths.GetSize(), 0) << "other sheets' formats stay";
}

TEST_F(ReportSheets, ExportWritesAWorkbookAndFallsBackToNothingForAnUnwritablePath)
{
    CRepViewG sheet;
    Open(sheet);
    ScratchFolder folder;
    const CString path = (folder / "sheet.xls").c_str();
    // Starts at row 0 and column 0, so the title row and the hidden column are part of the
    // exported range.
    sheet.ExportRange(path, CGXRange(0, 0, sheet.GetRowCount(), sheet.GetColCount()));
    // "PK" is the signature at the start of a ZIP archive, the container of the newer workbook
    // format; the file name ends in .xls all the same.
    EXPECT_EQ(ScratchFolder::Read(folder / "sheet.xls").substr(0, 2), "PK");
    // The folder of this path does not exist. The export has to return without creating it.
    sheet.ExportRange((folder / "missing/sheet.xls").c_str(), CGXRange(0, 0, 1, 1));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(ReportSheets, ASheetInATabWindowScrollsWithTheTabWindowsSharedBars)
{
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CGXTabWnd tabs;
    ASSERT_TRUE(tabs.Create(&frame, CRect(0, 0, 400, 300), 1));
    CRepViewG sheet;
    // The sheet starts as a child of the frame and not of the tab window, which gives the state
    // before attaching: no tab window found and no shared scroll bar.
    ASSERT_TRUE(sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 280), &frame, 2));
    EXPECT_EQ(CRepView::GetParentTabWnd(&sheet, true), nullptr) << "not yet in the tab window";
    EXPECT_EQ(sheet.GetScrollBarCtrl(SB_VERT), nullptr);
    // The return value is the index of the new tab, used again below to look the tab up.
    EXPECT_EQ(tabs.AttachWnd(&sheet, "Geometries"), 0);
    Open(sheet);

    EXPECT_EQ(CRepView::GetParentTabWnd(&sheet, true), &tabs);
    CScrollBar* vertical = sheet.GetScrollBarCtrl(SB_VERT);
    CScrollBar* horizontal = sheet.GetScrollBarCtrl(SB_HORZ);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(vertical->GetDlgCtrlID(), 59920);
    EXPECT_EQ(vertical->GetBarKind(), SB_VERT);
    EXPECT_EQ(horizontal->GetDlgCtrlID(), 59904);
    EXPECT_EQ(horizontal->GetBarKind(), SB_HORZ);

    // With a vertical bar of its own the sheet must stop reporting the shared one. The horizontal
    // direction is decided separately and keeps the shared bar.
    sheet.ModifyStyle(0, WS_VSCROLL);
    EXPECT_EQ(sheet.GetScrollBarCtrl(SB_VERT), nullptr) << "a bar of its own needs no control";
    EXPECT_EQ(sheet.GetScrollBarCtrl(SB_HORZ), horizontal);

    // Minimising the frame separates the two meanings of the flag: with false a minimised ancestor
    // hides the tab window from the search, with true the window is found regardless.
    frame.ModifyStyle(0, WS_MINIMIZE);
    EXPECT_EQ(CRepView::GetParentTabWnd(&sheet, false), nullptr) << "an ancestor is minimised";
    EXPECT_EQ(CRepView::GetParentTabWnd(&sheet, true), &tabs);

    EXPECT_FALSE(tabs.RenameTabByOperator(0, "Mine")) << "a sheet's tab keeps its name";
    EXPECT_EQ(tabs.GetTabName(0), "Geometries");
    // Destroying the sheet's window must also empty its tab, or the tab window would keep a
    // pointer to a window that is gone. The frame goes last because it is the parent.
    sheet.DestroyWindow();
    EXPECT_EQ(tabs.GetTabWnd(0), nullptr);
    frame.DestroyWindow();
}

TEST_F(ReportSheets, FindMovesTheCurrentCellToTheNextMatch)
{
    CRepView sheet;
    Open(sheet);
    sheet.SetRowCount(3);
    sheet.SetColCount(2);
    sheet.SetValueRange(CGXRange(1, 2), CString("Alpha"));
    sheet.SetValueRange(CGXRange(3, 1), CString("alpha beta"));
    sheet.SetCurrentCell(1, 1);
    // The flags are search forward and match case. From (1, 1), ignoring case, the next match is
    // "Alpha" in (1, 2).
    EXPECT_TRUE(sheet.OnFindNext("alpha", TRUE, FALSE));
    EXPECT_EQ(sheet.GetCurrentRow(), 1u);
    EXPECT_EQ(sheet.GetCurrentCol(), 2u);
    // Now with case matched. The search goes on after the current cell and finds "alpha beta" in
    // (3, 1), which also shows that part of a cell's text is enough.
    EXPECT_TRUE(sheet.OnFindNext("alpha", TRUE, TRUE));
    EXPECT_EQ(sheet.GetCurrentRow(), 3u);
    EXPECT_TRUE(sheet.OnFindNext("alpha", FALSE, FALSE)) << "backwards from row 3 to row 1";
    EXPECT_EQ(sheet.GetCurrentRow(), 1u);
    // A search without a match returns false and leaves the current cell where it was.
    EXPECT_FALSE(sheet.OnFindNext("gamma", TRUE, FALSE));
    EXPECT_EQ(sheet.GetCurrentRow(), 1u);
}

TEST_F(ReportSheets, PrintingExpandsTheHeaderAndFooterAndKeepsThemForTheNextRun)
{
    // Set before the sheet opens; the $F token later expands to the file name without its folder.
    doc.SetPathName("/jobs/plate.dov", FALSE);
    CRepViewG sheet;
    Open(sheet);
    // Kept as a reference into the sheet's properties, so the check after printing reads the
    // footer as it is then and not an earlier copy.
    const CGridProperties::PrintBlock& footer = sheet.GetProperties().GetFooter();
    EXPECT_EQ(std::string(footer.GetText(1, 1).GetString()), "$F    $D");
    EXPECT_EQ(std::string(footer.GetText(1, 3).GetString()), "$R $P/$N");
    // rfind with position 0 tests for a prefix. Only the beginning is compared, since what follows
    // it is not fixed here.
    EXPECT_EQ(std::string(sheet.GetProperties().GetHeader().GetText(1, 2).GetString()).rfind("Geometries  (WCF ", 0), 0u);
    CGridProperties::PrintBlock expanded = footer;
    // Works on a copy, because expanding overwrites the tokens. $F, $D and $R are filled in by the
    // sheet, while $P and $N stay in the text for the grid to number the pages.
    sheet.ExpandPrintTokens(expanded);
    EXPECT_EQ(std::string(expanded.GetText(1, 1).GetString()).rfind("plate.dov    ", 0), 0u);
    EXPECT_EQ(std::string(expanded.GetText(1, 3).GetString()), "Geometries $P/$N") << "the pages are the kit's";

    ScratchFolder folder;
    // Printing asks for a file name, so the answer must be waiting before the command is sent.
    host.AnswerFile(CString((folder / "sheet.pdf").c_str()));
    EXPECT_TRUE(sheet.OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(ScratchFolder::Read(folder / "sheet.pdf").substr(0, 5), "%PDF-");
    EXPECT_FALSE(sheet.m_directPrint);
    // If the expanded text were left in the footer, the next run would print the old date and file
    // name again.
    EXPECT_EQ(std::string(footer.GetText(1, 1).GetString()), "$F    $D") << "set up again for the next run";
}

TEST_F(ReportSheets, CopyPutsTheSelectionOrTheCurrentCellOnTheClipboard)
{
    CRepView sheet;
    Open(sheet);
    sheet.SetRowCount(3);
    sheet.SetColCount(3);
    sheet.SetValueRange(CGXRange(1, 1), CString("a"));
    sheet.SetValueRange(CGXRange(1, 2), CString("b"));
    sheet.SetValueRange(CGXRange(2, 2), CString("c"));
    sheet.SetCurrentCell(2, 2);
    // Nothing is selected yet, so the current cell alone is copied. The text has the same form as
    // the text export: a tab after each cell and a line feed after each row.
    EXPECT_TRUE(sheet.OnCmdMsg(ID_EDIT_COPY_THEN_TRANSFORM, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(std::string(host.GetClipboardText().GetString()), "c\t\n");
    sheet.SelectRange(CGXRange(1, 1, 2, 2));
    EXPECT_TRUE(sheet.OnCmdMsg(ID_EDIT_COPY_THEN_TRANSFORM, CN_COMMAND, nullptr, nullptr));
    // The empty cell (2, 1) keeps its place as a lone tab, so "c" stays in the second column when
    // the text is pasted.
    EXPECT_EQ(std::string(host.GetClipboardText().GetString()), "a\tb\t\n\tc\t\n");
}

// ---- Geometries ----

TEST_F(ReportSheets, GeometriesWithoutObjectsShowTheTitleAlone)
{
    // A group of points is not a geometry. It is there to show that it adds neither a heading nor
    // rows.
    job.AddGroup(Active(), "Points", 3);
    CRepViewG sheet;
    Open(sheet);
    EXPECT_EQ(sheet.CountRows(), 2u);
    // The grid is made three rows longer than CountRows() says: 2 + 3 = 5. The larger sheets below
    // keep the same distance, such as 13 and 16.
    EXPECT_EQ(sheet.GetRowCount(), 5u);
    EXPECT_EQ(Text(sheet, 0, 1), "Geometries");
    for (ROWCOL row = 1; row <= 5; ++row)
        for (ROWCOL col = 1; col <= 8; ++col)
            EXPECT_EQ(Text(sheet, row, col), "") << row << "," << col;
}

TEST_F(ReportSheets, GeometriesPlaneAndCircleTablesInTheWorkingFrame)
{
    Plane& plane = job.AddObject<Plane>(Active(), "Floor");
    Transform raised;
    raised.SetTranslation(Vector(0, 0, 5));
    plane.SetTransform(raised);
    // The empty name is deliberate: the table shows "(Unnamed)" in its place.
    Circle& circle = job.AddObject<Circle>(Active(), "");
    Transform at;
    at.SetTranslation(Vector(1, 2, 3));
    circle.SetTransform(at);
    circle.m_radius = 2.5;
    // The frame is applied before the sheet opens because the sheet computes its numbers while it
    // fills. The circle's centre (1, 2, 3) becomes (0, 1, 2).
    SetWorkingFrameAt(Vector(1, 1, 1));

    CRepViewG sheet;
    Open(sheet);
    // Planes: heading 2, the plane 3, two empty rows; circles: heading 6, name 7, centre 8, normal 9, blank.
    EXPECT_EQ(sheet.CountRows(), 13u);
    // CountRows() includes row 0: the last blank row of the circles is 10 and two empty rows
    // follow, so rows 0 to 12 make 13.
    EXPECT_EQ(sheet.GetRowCount(), 16u);
    EXPECT_EQ(Text(sheet, 2, 2), "Planes");
    EXPECT_EQ(Text(sheet, 2, 6), "D");
    EXPECT_EQ(Text(sheet, 3, 2), "Floor");
    EXPECT_EQ(Text(sheet, 3, 5), "1.0000");
    // D is the constant of the plane equation, in which normal times point plus D is 0. With the
    // normal (0, 0, 1) and the plane at z = 4, D is -4.
    EXPECT_EQ(Text(sheet, 3, 6), "-4.0000") << "z = 5 is z = 4 in the working frame";
    EXPECT_TRUE(HasBorder(sheet, 3, 6, CGXStyle::BorderRight));
    EXPECT_TRUE(HasBorder(sheet, 3, 2, CGXStyle::BorderBottom));
    // The table frame has to end at the last plane; the two empty rows between tables stay without
    // borders.
    EXPECT_FALSE(HasBorder(sheet, 4, 2, CGXStyle::BorderLeft));

    EXPECT_EQ(Text(sheet, 6, 2), "Circles");
    EXPECT_EQ(Text(sheet, 7, 2), "(Unnamed)");
    EXPECT_EQ(Text(sheet, 8, 2), "Center");
    EXPECT_EQ(sheet.GetStyleRowCol(8, 2).horizontalAlignment.value_or(-1), CGXStyle::AlignRight);
    EXPECT_EQ(Text(sheet, 8, 3), "0.0000");
    EXPECT_EQ(Text(sheet, 8, 4), "1.0000");
    EXPECT_EQ(Text(sheet, 8, 5), "2.0000");
    EXPECT_EQ(Text(sheet, 8, 6), "2.5000");
    EXPECT_EQ(Text(sheet, 9, 2), "Normal");
    EXPECT_EQ(Text(sheet, 9, 5), "1.0000") << "directions are not shifted";
    EXPECT_TRUE(HasBorder(sheet, 9, 2, CGXStyle::BorderBottom)) << "the frame ends before the blank row";
    EXPECT_FALSE(HasBorder(sheet, 10, 2, CGXStyle::BorderLeft));
}

TEST_F(ReportSheets, GeometriesFrameRowsNotesAndDecimals)
{
    Frame& frame = job.AddObject<Frame>(Active(), "Tool");
    frame.SetLeftHanded(true);
    Transform placement;
    placement.SetRotation(Vector(0, 0, 90));
    placement.SetTranslation(Vector(1, 2, 3));
    // Used further down for the order of the Euler angles. The first placement turns about Z alone
    // and leaves the other two angles at 0, so it is of little use for that check.
    Transform tilted;
    tilted.SetRotation(Vector(10, 20, 30));
    frame.SetTransform(placement);
    frame.GetNoteLines().Add("checked twice");

    CRepViewG sheet;
    sheet.SetDocument(&doc);
    sheet.OnInitialUpdate();
    EXPECT_EQ(sheet.CountRows(), 15u);
    EXPECT_EQ(sheet.GetRowCount(), 18u);
    const char* labels[] = {"Frames", "Tool (Left-Handed)", "Origin", "X-Axis", "Y-Axis", "Z-Axis", "", "Fixed XYZ",
                            "Euler XYZ"};
    for (ROWCOL row = 2; row <= 10; ++row)
        EXPECT_EQ(Text(sheet, row, 2), labels[row - 2]) << row;
    EXPECT_EQ(Text(sheet, 4, 3), "1.0000");
    // Turning 90 degrees about Z takes the X axis (1, 0, 0) to (0, 1, 0), so the 1 stands in the Y
    // column.
    EXPECT_EQ(Text(sheet, 5, 4), "1.0000") << "the X axis turned onto +Y";
    EXPECT_EQ(Text(sheet, 8, 3), "Rx");
    // A COLORREF holds blue in its high byte, so 0xFF0000 is blue and 0x0000FF is red, here and in
    // the other colour checks.
    EXPECT_EQ(sheet.GetStyleRowCol(8, 3).textColor.value_or(0), COLORREF(0xFF0000));
    EXPECT_EQ(Text(sheet, 9, 5), "90.0000");
    EXPECT_EQ(Text(sheet, 10, 2), "Euler XYZ");
    EXPECT_EQ(Text(sheet, 11, 2), "#BMP(131)");
    EXPECT_EQ(Text(sheet, 11, 3), "checked twice");
    CGXRange block;
    // The note text covers columns 3 to 5. Asking for column 4, which lies inside, must return the
    // whole block.
    ASSERT_TRUE(sheet.GetCoveredCellsRowCol(11, 4, block));
    EXPECT_EQ(block, CGXRange(11, 3, 11, 5));
    EXPECT_TRUE(HasBorder(sheet, 11, 5, CGXStyle::BorderBottom)) << "the table frame ends at the note";
    EXPECT_FALSE(HasBorder(sheet, 12, 2, CGXStyle::BorderLeft));

    // Angular decimals reach only the rotation rows, linear ones everything else.
    sheet.m_angularDecimals = 1;
    sheet.m_linearDecimals = 2;
    // A rebuild uses the decimals set on the sheet and does not fetch them from the job again, so
    // the two values can differ.
    sheet.BuildSheet();
    EXPECT_EQ(Text(sheet, 9, 5), "90.0");
    EXPECT_EQ(Text(sheet, 4, 3), "1.00");

    // The Euler row shows the three components in reverse order.
    frame.SetTransform(tilted);
    sheet.BuildSheet();
    Vector euler;
    tilted.GetXYZEulerRotation(euler);
    // Guards the check itself: if the outer two angles were nearly equal, the reversed and the
    // plain order would print the same text.
    ASSERT_GT(std::abs(euler.x - euler.z), 1.0);
    CString first, last;
    // One decimal, to match the angular decimals set on the sheet above.
    first.Format("%.1f", euler.z);
    last.Format("%.1f", euler.x);
    EXPECT_EQ(Text(sheet, 10, 3), first.GetString());
    EXPECT_EQ(Text(sheet, 10, 5), last.GetString());
}

TEST_F(ReportSheets, GeometriesSkipEmptyKindsAndOtherCollections)
{
    Line& line = job.AddObject<Line>(Active(), "Edge");
    // Chosen for round numbers: the length is the root of 9 + 16, which is 5, and the direction is
    // (0, 0.6, 0.8). Its angle in the XY plane is 90 degrees.
    line.SetFromPoints(Vector(0, 0, 0), Vector(0, 3, 4));
    line.SetArrowDrawn(true);
    job.AddObject<Line>(Active(), "Plain").SetFromPoints(Vector(0, 0, 0), Vector(1, 0, 0));
    job.AddObject<Ball>(Active(), "Ball");
    // This circle is in a collection that is not active. Neither it nor a "Circles" heading may
    // appear.
    job.AddObject<Circle>(AddCollection("Other"), "Elsewhere");

    CRepViewG sheet;
    Open(sheet);
    // Lines from row 2: heading, two lines of 7 rows and a blank each; then two empty rows.
    EXPECT_EQ(Text(sheet, 2, 2), "Lines");
    EXPECT_EQ(Text(sheet, 3, 2), "Edge");
    EXPECT_EQ(Text(sheet, 3, 3), "#BMP(112)");
    EXPECT_EQ(Text(sheet, 11, 3), "") << "no arrow without the flag";
    EXPECT_EQ(Text(sheet, 6, 6), "5.0000") << "the delta row holds the length";
    EXPECT_EQ(Text(sheet, 7, 4), "0.6000");
    EXPECT_EQ(Text(sheet, 8, 2), "Polar");
    EXPECT_EQ(Text(sheet, 9, 3), "90.0000") << "theta of the direction, with the linear decimals";
    CGXRange block;
    ASSERT_TRUE(sheet.GetCoveredCellsRowCol(9, 6, block));
    // The last column of the polar rows is merged over 5 and 6, because polar values need one
    // column fewer than the table has.
    EXPECT_EQ(block, CGXRange(9, 5, 9, 6));
    // Rows 18 to 20 stay empty (the last blank row and two more); no planes or circles.
    EXPECT_EQ(Text(sheet, 21, 2), "Spheres");
    EXPECT_EQ(Text(sheet, 22, 2), "Ball");
    EXPECT_EQ(sheet.CountRows(), 25u);
    for (ROWCOL row = 0; row <= sheet.GetRowCount(); ++row)
        EXPECT_NE(Text(sheet, row, 2), "Elsewhere");
}

// ---- Instruments ----

TEST_F(ReportSheets, InstrumentsListPlacementsAndCounts)
{
    // Five records with the live one among them; the sheet shows 4.
    AddInstrument("Tracker", 5);
    // Without records the count has to be 0. Simply taking one off for the live record would give
    // -1.
    Instrument& moved = AddInstrument("Arm", 0);
    Transform placement;
    placement.SetTranslation(Vector(1.5, -2, 0.25));
    placement.SetRotation(Vector(0, 0, 30));
    moved.SetPlacement(placement);

    CRepViewI sheet;
    Open(sheet);
    EXPECT_EQ(Text(sheet, 0, 1), "Instruments");
    EXPECT_EQ(Text(sheet, 1, 1), "");
    // The name line is made of collection, index in the collection and instrument name.
    EXPECT_EQ(Text(sheet, 2, 1), std::string(Active().GetName().GetString()) + "::0 - Tracker");
    EXPECT_EQ(Text(sheet, 3, 1), "      Position  X = 0.0000   Y = 0.0000   Z = 0.0000");
    EXPECT_EQ(Text(sheet, 4, 1), "      Rotation  Rx = 0.0000   Ry = 0.0000   Rz = 0.0000  (XYZ fixed angle)");
    EXPECT_EQ(Text(sheet, 5, 1), "      Measurement Count = 4");
    EXPECT_EQ(Text(sheet, 6, 1), "");
    // Each instrument takes four lines and a blank one, so the second starts in row 7 and its
    // position is in row 8.
    EXPECT_EQ(Text(sheet, 8, 1), "      Position  X = 1.5000   Y = -2.0000   Z = 0.2500");
    EXPECT_EQ(Text(sheet, 9, 1), "      Rotation  Rx = 0.0000   Ry = 0.0000   Rz = 30.0000  (XYZ fixed angle)");
    EXPECT_EQ(Text(sheet, 10, 1), "      Measurement Count = 0");
    EXPECT_EQ(sheet.GetRowCount(), 12u) << "two empty rows end the sheet";

    // "Precision..." rebuilds with the same numbers: the sheet keeps its own decimals.
    sheet.m_linearDecimals = 1;
    sheet.BuildSheet();
    EXPECT_EQ(Text(sheet, 8, 1), "      Position  X = 1.5000   Y = -2.0000   Z = 0.2500");
}

// ---- Coordinates ----

TEST_F(ReportSheets, CoordinatesTranslateTheUnresolvedMarkAndTheNotesHeading)
{
    // One entry per line, the original text and its translation parted by a tab. The object is a
    // named local so that the language stays loaded until the test ends, and it comes before the
    // sheet because texts are translated during the fill.
    const LoadedLanguage language("N/A\tk. A.\n=== GROUP & TARGET NOTES ===\t=== NOTIZEN ===\n");
    Container& group = job.AddGroup(Active(), "Part", 1);
    Instrument& first = AddInstrument("A", 2);
    // The point gets the measured flag but not the computed one, which is the state shown with the
    // unresolved mark.
    Measure(*group.GetTargets().GetTarget(TargetIndex(0)), first, 1);
    CRepViewC sheet;
    Open(sheet);
    EXPECT_EQ(Text(sheet, 4, 3), "k. A.") << "measured but not resolved";
    bool heading = false;
    // The notes heading comes after the point rows, so the test searches for it and does not tie
    // itself to a row number.
    for (ROWCOL row = 5; row <= sheet.GetRowCount(); ++row)
        heading = heading || Text(sheet, row, 2) == "=== NOTIZEN ===";
    EXPECT_TRUE(heading);
}

TEST_F(ReportSheets, CoordinatesShowGroupsPointsAndStatus)
{
    doc.m_nUnits = 2;
    Container& group = job.AddGroup(Active(), "Part", 3);
    Instrument& first = AddInstrument("A", 2);
    // Instrument 1 measures nothing here. It is there to leave a gap between the instruments 0 and
    // 2 in the status column.
    AddInstrument("B", 1);
    Instrument& third = AddInstrument("C", 2);
    Target& measured = *group.GetTargets().GetTarget(TargetIndex(0));
    Measure(measured, first, 1);
    Measure(measured, third, 1);
    // P1 is now measured and computed, P2 below is measured only, and P3 stays untouched as a
    // nominal point. These are the three states the sheet tells apart.
    measured.SetComputed(true);
    Target& unresolved = *group.GetTargets().GetTarget(TargetIndex(1));
    Measure(unresolved, first, 1);
    // Moves every point up by 1 in the working frame, so the points lie at (1, 0, 1), (2, 0, 1)
    // and (3, 0, 1).
    SetWorkingFrameAt(Vector(0, 0, -1));

    CRepViewC sheet;
    Open(sheet);
    EXPECT_EQ(Text(sheet, 0, 1), "Group::Name");
    EXPECT_EQ(Text(sheet, 0, 2), "#BMP(132)");
    EXPECT_EQ(Text(sheet, 0, 3), "X\n[Millimeters]");
    EXPECT_EQ(Text(sheet, 0, 10), "UMag\n[Millimeters]");
    EXPECT_EQ(Text(sheet, 1, 1), "Uncertainty values based on a 68.26% Confidence Interval (1.0 sigma)");
    EXPECT_EQ(Text(sheet, 3, 1), "Group Part");
    EXPECT_EQ(sheet.GetStyleRowCol(3, 1).textColor.value_or(0), COLORREF(0xFF0000));
    EXPECT_EQ(Text(sheet, 4, 1), "P1");
    EXPECT_EQ(Text(sheet, 4, 3), "    1.0000");
    EXPECT_EQ(Text(sheet, 4, 5), "    1.0000") << "z in the working frame";
    // The status has one place per instrument of the collection: the index if the instrument
    // measured the point, an underscore if not. P2 has "0,_,_", so trailing instruments keep their
    // place too.
    EXPECT_EQ(Text(sheet, 4, 6), "0,_,2");
    EXPECT_EQ(Text(sheet, 5, 3), "N/A") << "measured but not resolved";
    EXPECT_EQ(Text(sheet, 5, 6), "0,_,_");
    EXPECT_EQ(Text(sheet, 6, 3), "    3.0000");
    EXPECT_EQ(sheet.GetStyleRowCol(6, 3).textColor.value_or(0), COLORREF(0x6E6E6E)) << "a nominal point is grey";
    EXPECT_NE(sheet.GetStyleRowCol(4, 3).textColor.value_or(0), COLORREF(0x6E6E6E));
    EXPECT_EQ(Text(sheet, 6, 7), "") << "no uncertainty field";
    // Each point row leads back to its point, while the group's title row has none. Clicks on the
    // sheet depend on this link.
    ASSERT_NE(sheet.GetRowTarget(6), nullptr);
    EXPECT_EQ(sheet.GetRowTarget(6)->GetTargetIndex().GetIndex(), 2);
    EXPECT_EQ(sheet.GetRowTarget(3), nullptr);
    EXPECT_EQ(Text(sheet, 8, 2), "=== GROUP & TARGET NOTES ===");

    // Polar: both angles in decimal degrees whatever the angle format; cylindrical Z has no units line.
    sheet.GetSheetFormat()->m_nAngleDisplay = 1;
    EXPECT_TRUE(sheet.OnCmdMsg(ID_WATCH_POLAR, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Text(sheet, 0, 5), "Phi(deg)\n[deg]");
    EXPECT_EQ(Text(sheet, 6, 4), "    0.0000");
    // P3 at (3, 0, 1) has the distance root of 10. Its phi is measured from the Z axis: the arc
    // cosine of 1 / 3.1623 is 71.5651 degrees.
    EXPECT_EQ(Text(sheet, 6, 5), "   71.5651");
    EXPECT_TRUE(sheet.OnCmdMsg(ID_WATCH_CYLINDRIC, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Text(sheet, 0, 5), "Z");
    // The cylindrical radius leaves z out: the root of 3 * 3 + 0 is 3, not 3.1623.
    EXPECT_EQ(Text(sheet, 6, 3), "    3.0000");
}

TEST_F(ReportSheets, LongGroupsPageWithMoreAndTruncate)
{
    // The two sizes lie on either side of the limit: 32 points are cut after 31, while 31 points
    // are shown in full.
    job.AddGroup(Active(), "Long", 32);
    job.AddGroup(Active(), "Full", 31);
    CRepViewC sheet;
    Open(sheet);
    // Long: title row 3, points 0 to 30 in rows 4 to 34, "-More-" in row 35 in red.
    EXPECT_EQ(Text(sheet, 34, 1), "P31");
    EXPECT_EQ(Text(sheet, 35, 1), "-More-");
    EXPECT_EQ(sheet.GetStyleRowCol(35, 1).textColor.value_or(0), COLORREF(0x0000FF));
    EXPECT_EQ(Text(sheet, 37, 1), "Group Full");
    EXPECT_EQ(Text(sheet, 68, 1), "P31") << "31 points with the limit 30 show whole";
    EXPECT_EQ(Text(sheet, 69, 1), "");

    sheet.SetCurrentCell(35, 1);
    // The click acts on the current cell, so the test sets that cell first and the mouse position
    // passed here does not matter.
    sheet.OnLButtonUp(0, CPoint(0, 0));
    // The cut group grows by the hidden point in place of the mark and gets "-Truncate-" below it.
    // That is one row more, so the next group moves from row 37 to 38.
    EXPECT_EQ(Text(sheet, 35, 1), "P32");
    EXPECT_EQ(Text(sheet, 36, 1), "-Truncate-");
    EXPECT_EQ(Text(sheet, 38, 1), "Group Full");

    sheet.SetCurrentCell(36, 1);
    sheet.OnLButtonUp(0, CPoint(0, 0));
    EXPECT_EQ(Text(sheet, 35, 1), "-More-");
    // Both groups count a title, 31 points and a blank row; the cut one also has its "-More-" row.
    // That makes 34 + 33 = 67.
    EXPECT_EQ(sheet.CountPointRows(), (1 + 31 + 1 + 1) + (1 + 31 + 1));
}

TEST_F(ReportSheets, NotesSectionListsGroupAndPointNotes)
{
    Container& described = job.AddGroup(Active(), "Described", 2);
    described.GetNoteLines().Add("group line 1");
    described.GetNoteLines().Add("group line 2");
    Container& plain = job.AddGroup(Active(), "Plain", 2);
    Target& noted = *plain.GetTargets().GetTarget(TargetIndex(1));
    noted.GetNoteLines().Add("point note");
    // An empty last line, which must not take up a row in the notes section.
    noted.GetNoteLines().Add("");
    job.AddGroup(Active(), "Silent", 1);

    CRepViewC sheet;
    Open(sheet);
    // Heading 1; Described: 2 lines, blank; Plain: title, 1 line (the empty last line takes none), blank.
    EXPECT_EQ(sheet.CountNoteRows(), 1 + 3 + 3);
    // The first group starts in row 3. Title, points and a blank row make 4 rows for each of the
    // groups with two points and 3 for the last one, so the notes begin in row 14.
    const ROWCOL notes = 3 + 4 + 4 + 3;
    EXPECT_EQ(Text(sheet, notes, 1), "#BMP(131)");
    EXPECT_EQ(Text(sheet, notes, 2), "=== GROUP & TARGET NOTES ===");
    EXPECT_EQ(Text(sheet, notes + 1, 1), "Group Described");
    EXPECT_EQ(Text(sheet, notes + 1, 2), "group line 1");
    EXPECT_EQ(Text(sheet, notes + 2, 2), "group line 2");
    EXPECT_EQ(Text(sheet, notes + 4, 1), "Group Plain");
    // The group has no notes of its own. Its title is there because one of its points has a note,
    // and the text beside it stays empty.
    EXPECT_EQ(Text(sheet, notes + 4, 2), "");
    EXPECT_EQ(Text(sheet, notes + 5, 1), std::string(Active().GetName().GetString()) + "::Plain::P2");
    EXPECT_EQ(Text(sheet, notes + 5, 2), "point note");
    EXPECT_EQ(Text(sheet, 3, 2), "#BMP(131)") << "the group's title row carries its note icon";
    EXPECT_EQ(Text(sheet, 9, 2), "#BMP(131)") << "and a point with notes its own";
    // Starts at the notes section because the group does appear above it, in the list of points. A
    // group without any notes must be missing from this part only.
    for (ROWCOL row = notes; row <= sheet.GetRowCount(); ++row)
        EXPECT_NE(Text(sheet, row, 1), "Group Silent");
}

TEST_F(ReportSheets, UncertaintiesShowWithOneMoreDecimalAndMarkTheThreshold)
{
    Container& group = job.AddGroup(Active(), "Field", 2);
    // Two samples of +-d along X: the standard uncertainty is d * sqrt(2) along X and in magnitude.
    const auto plant = [&](int index, double d) {
        TarvoUncertaintyField& field = group.GetTargets().GetTarget(TargetIndex(index))->GetUncertaintyField();
        field.AddSample(Vector(d, 0, 0));
        field.AddSample(Vector(-d, 0, 0));
    };
    plant(0, 0.01);
    plant(1, 0.001);
    CRepViewC sheet;
    Open(sheet);
    // Coordinates show 4 decimals here, uncertainties 5: 0.01 * 1.41421 is 0.01414, padded to a
    // width of 10.
    EXPECT_EQ(Text(sheet, 4, 7), "   0.01414");
    EXPECT_EQ(Text(sheet, 4, 8), "   0.00000");
    EXPECT_EQ(Text(sheet, 4, 10), "   0.01414");
    EXPECT_EQ(sheet.GetStyleRowCol(4, 10).interior.value_or(0), COLORREF(0x7D7DFF)) << "above 0.008";
    EXPECT_EQ(Text(sheet, 5, 10), "   0.00141");
    EXPECT_NE(sheet.GetStyleRowCol(5, 10).interior.value_or(0), COLORREF(0x7D7DFF));

    // The refresh has to read the tolerance from the job again. With 0 a plain "greater than"
    // would mark every uncertainty; here it switches the marking off.
    doc.m_dUncertaintyTolerance = 0.0;
    sheet.RefreshSheet();
    EXPECT_NE(sheet.GetStyleRowCol(4, 10).interior.value_or(0), COLORREF(0x7D7DFF)) << "a threshold of 0 marks nothing";
}

TEST_F(ReportSheets, ContextMenusPlaceTheRadioEntriesWhereTheSheetsMarkThem)
{
    // The Coordinates sheet marks position m_coordinateSystem (4 to 6), the Observations sheet the
    // angle format (0 to 2).
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_REPORT_GRID_MENU));
    // The sheet uses the value of its coordinate system directly as the position in this menu. An
    // entry added or moved above the three would put the radio mark on the wrong line, which is
    // what this test catches.
    CMenu* coordinates = menu.GetSubMenu(CRepViewC::kMenuPopup);
    ASSERT_NE(coordinates, nullptr);
    EXPECT_EQ(coordinates->GetMenuItemID(CRepViewC::Cartesian), ID_WATCH_CARTESIAN);
    EXPECT_EQ(coordinates->GetMenuItemID(CRepViewC::Cylindrical), ID_WATCH_CYLINDRIC);
    EXPECT_EQ(coordinates->GetMenuItemID(CRepViewC::Polar), ID_WATCH_POLAR);
    CMenu* units = menu.GetSubMenu(CRepViewM::kMenuPopup);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetMenuItemID(0), ID_SHEET_DECIMAL_DEGREES);
    EXPECT_EQ(units->GetMenuItemID(1), ID_SHEET_DEG_MIN_SEC);
    EXPECT_EQ(units->GetMenuItemID(2), ID_SHEET_GONS);
}

TEST_F(ReportSheets, ClicksOnASheetLeftBehindByTheJobChangeNothing)
{
    job.AddGroup(Active(), "Long", 32);
    CRepViewC coordinates;
    Open(coordinates);
    CRepViewM observations;
    Open(observations);
    ASSERT_EQ(Text(coordinates, 35, 1), "-More-");
    // The Observations sheet has no title row for the group. A point without measurements takes
    // one row, so 31 points fill rows 3 to 33.
    ASSERT_EQ(Text(observations, 34, 1), "-More-");
    // The group goes and a plane takes its place in the list; the sheets still show the group.
    Active().GetBlobs().DeleteAt(0);
    job.AddObject<Plane>(Active(), "Newcomer");
    coordinates.SetCurrentCell(35, 1);
    // The "-More-" row was made for a group that has left the job. If the click trusted the old
    // position, it would treat the plane as that group; the sheet has to notice and rebuild.
    coordinates.OnLButtonUp(0, CPoint(0, 0));
    EXPECT_EQ(Text(coordinates, 35, 1), "") << "rebuilt from the job as it is now";
    EXPECT_EQ(coordinates.CountPointRows(), 0);
    observations.SetCurrentCell(34, 1);
    observations.OnLButtonUp(0, CPoint(0, 0));
    EXPECT_EQ(Text(observations, 34, 1), "");
    // A click on a row whose point is gone computes nothing.
    EXPECT_FALSE(coordinates.ComputeRowUncertainty(4));
}

TEST_F(ReportSheets, AClickOnAMeasuredPointComputesItsUncertainty)
{
    app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n3\n42 (tracker.png)\nLaser Tracker\n0 0 0 0\n0\n8\nEND\n");
    AddInstrumentOptions options;
    // The code has to match an entry of the instrument list loaded above; otherwise there is no
    // type to create the instrument from.
    options.m_typeCode = 42;
    doc.SetInstrumentLinksPermitted(false);
    auto* tracker = DYNAMIC_DOWNCAST(XYZDevice, AddedInstrument(doc, options, nullptr, nullptr, false));
    // The downcast gives null if the instrument is of another class. The test must stop here,
    // because everything below uses the pointer.
    ASSERT_NE(tracker, nullptr);
    Container& group = job.AddGroup(Active(), "Measured", 2);
    BKWObArray<TargetRef> points;
    points.Add(new TargetRef(group.GetRef(), TargetIndex(0)));
    points.Add(new TargetRef(group.GetRef(), TargetIndex(1)));
    BKWObArray<InstrumentRef> instruments;
    instruments.Add(new InstrumentRef(tracker->GetRef()));
    doc.SimulateMeasurements(instruments, points, false);
    // Starts at 1 to leave out the live record. The cast is unchecked and relies on the simulated
    // records of this instrument being of that shot type. The uncertainty is along X alone, so Y
    // can be checked for exactly 0.
    for (unsigned long m = 1; m < tracker->GetMeasurements().GetSize(); ++m)
        static_cast<UncertXyzShot*>(tracker->GetMeasurements().GetAt(m))->SetUncertainty(Vector(0.02, 0.0, 0.0));
    // Needed for the rest: a point that is not computed would show the unresolved mark and no
    // numbers.
    ASSERT_TRUE(group.GetTargets().GetTarget(TargetIndex(0))->IsComputed());

    CRepViewC sheet;
    Open(sheet);
    EXPECT_EQ(Text(sheet, 4, 6), "0");
    EXPECT_EQ(Text(sheet, 4, 7), "") << "the fill computes nothing";
    // The click takes its row from the current cell; column 3 is an ordinary coordinate column.
    sheet.SetCurrentCell(4, 3);
    sheet.OnLButtonUp(0, CPoint(0, 0));
    double ux = 0.0;
    // The cell is parsed back into a number because the result is an estimate. The tolerance
    // accepts 0.017 to 0.023, where a comparison of texts would demand one exact value.
    ASSERT_EQ(std::sscanf(sheet.GetValueRowCol(4, 7).GetString(), "%lf", &ux), 1);
    EXPECT_NEAR(ux, 0.02, 0.003) << "one sigma of the X uncertainty";
    EXPECT_EQ(Text(sheet, 4, 8), "   0.00000");
    // About 0.02 lies above the threshold of 0.008, so the clicked row gets its mark without a
    // rebuild being asked for.
    EXPECT_EQ(sheet.GetStyleRowCol(4, 10).interior.value_or(0), COLORREF(0x7D7DFF));
    EXPECT_EQ(Text(sheet, 5, 7), "") << "only the clicked row";

    // The command does for every point what the click did for one, so the second row is filled
    // now.
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_COMPUTE_ALL_UNCERTAINTIES, CN_COMMAND, nullptr, nullptr));
    EXPECT_NE(Text(sheet, 5, 7), "");
}

// ---- Observations ----

TEST_F(ReportSheets, ObservationsListEveryMeasurement)
{
    Container& group = job.AddGroup(Active(), "Grid", 2);
    // Added before the theodolite, so the tracker is instrument 0 and the theodolite instrument 1.
    Instrument& tracker = AddInstrument("Tracker", 1);
    auto* theodolite = new Theodolite;
    Active().GetInstruments().Add(theodolite);
    // The first shot takes the place of the live record; the two that follow are records 1 and 2.
    theodolite->GetMeasurements().Add(new TheoShot);
    auto* shot = new TheoShot;
    shot->SetAngles(270.5, 45.25);
    shot->SetPointingErrors(0.0, 0.0);
    theodolite->GetMeasurements().Add(shot);
    auto* wide = new TheoShot;
    wide->SetAngles(10.0, 20.0);
    wide->SetPointingErrors(0.02, 0.0);
    theodolite->GetMeasurements().Add(wide);
    auto* xyz = new Measurement;
    tracker.GetMeasurements().Add(xyz);
    Target& first = *group.GetTargets().GetTarget(TargetIndex(0));
    // P1 gets two theodolite shots and one tracker record in this order, and the rows keep it. P2
    // gets none.
    Measure(first, *theodolite, 1);
    Measure(first, *theodolite, 2);
    Measure(first, tracker, 1);

    CRepViewM sheet;
    Open(sheet);
    // Three rows come before the first point, three belong to P1, one to P2 and one ends the
    // sheet.
    EXPECT_EQ(sheet.CountObservationRows(), 3 + 3 + 1 + 1);
    EXPECT_EQ(Text(sheet, 0, 3), "Azimuth\n[deg]");
    EXPECT_EQ(Text(sheet, 1, 4), "Y\n[Inches]");
    EXPECT_EQ(Text(sheet, 3, 1), std::string(Active().GetName().GetString()) + "::Grid::P1");
    EXPECT_EQ(Text(sheet, 3, 2), "1");
    EXPECT_EQ(Text(sheet, 3, 3), "270.5000");
    EXPECT_EQ(Text(sheet, 3, 5), "") << "a theodolite has no distance";
    EXPECT_EQ(Text(sheet, 3, 9), "   0.00000") << "a point error of 0 is a number";
    // A zero error must be shown and still not be marked; row 4 with its error of 0.02 is the one
    // above the threshold.
    EXPECT_NE(sheet.GetStyleRowCol(3, 9).interior.value_or(0), COLORREF(0x6464FF));
    EXPECT_EQ(sheet.GetStyleRowCol(4, 9).interior.value_or(0), COLORREF(0x6464FF)) << "above the threshold";
    EXPECT_EQ(Text(sheet, 4, 1), "") << "the name on the point's first row only";
    EXPECT_EQ(Text(sheet, 5, 2), "0");
    EXPECT_EQ(Text(sheet, 6, 1), std::string(Active().GetName().GetString()) + "::Grid::P2");
    EXPECT_EQ(Text(sheet, 6, 2), "") << "a point without measurements: its name alone";
    // The name cell of this row is empty, but the row still leads back to P1, so a click on any of
    // a point's rows finds the point.
    ASSERT_NE(sheet.GetRowTarget(4), nullptr);
    EXPECT_EQ(sheet.GetRowTarget(4)->GetTargetIndex().GetIndex(), 0);

    // "Deg-Min-Sec" changes this sheet's format record only.
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_DEG_MIN_SEC, CN_COMMAND, nullptr, nullptr));
    // The command rewrites the cells at once: 270.5 degrees are 270 degrees 30 minutes, and in
    // gons 270.5 * 10 / 9 = 300.5556.
    EXPECT_EQ(Text(sheet, 3, 3), "270 30' 00''");
    EXPECT_EQ(doc.m_gridOptions[CRepView::CoordinatesFormat].m_nAngleDisplay, 0);
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_GONS, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Text(sheet, 3, 3), "300.5556g");
}

// ---- The format dialogs ----

TEST_F(ReportSheets, PrecisionAcceptsZeroToTwelveAndRebuildsTheSheet)
{
    // Gives the sheet a number to print, the origin's X of 1, so that the new precision can be
    // read in a cell.
    Frame& frame = job.AddObject<Frame>(Active(), "F");
    Transform placement;
    placement.SetTranslation(Vector(1, 0, 0));
    frame.SetTransform(placement);
    CRepViewG sheet;
    Open(sheet);
    struct Entry {
        const char* angular;
        const char* linear;
        bool accepted;
    };
    // The refused entries come first, so the sheet still has its 4 decimals when they are checked.
    // 13 is just above the range and -1 just below; 0 and 12 are its ends.
    const Entry entries[] = {{"13", "2", false}, {"1", "-1", false}, {"0", "12", true}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(testing::Message() << entry.angular << " / " << entry.linear);
        // The function runs when the dialog opens, inside the command below, so it has to be
        // queued first.
        host.AnswerModal<DPrecision>([&](DPrecision& dialog) {
            platform::UserActions::Type(dialog, IDC_PRECISION_ANGULAR, entry.angular);
            platform::UserActions::Type(dialog, IDC_PRECISION_LINEAR, entry.linear);
            // A refused entry brings up a message box during the click on OK, so its answer must
            // be there before the click. The dialog then stays open and has to be left with
            // Cancel.
            if (!entry.accepted)
                host.AnswerMessageBox(IDOK);
            platform::UserActions::Click(dialog, IDOK);
            if (!entry.accepted)
                platform::UserActions::Click(dialog, IDCANCEL);
        });
        // The command counts as handled whether the dialog ends with OK or Cancel.
        EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_PRECISION, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(sheet.m_angularDecimals, entry.accepted ? 0 : 4);
        EXPECT_EQ(sheet.m_linearDecimals, entry.accepted ? 12 : 4);
    }
    // The job has a single number for the decimals, and it takes the linear 12, not the angular 0.
    EXPECT_EQ(doc.m_nDecimalPlaces, 12) << "the job keeps the linear precision for the next sheet";
    EXPECT_EQ(Text(sheet, 4, 3), "1.000000000000");
}

TEST_F(ReportSheets, FormatCopyAppliesTheChosenPartsToEverySheet)
{
    CRepViewC sheet;
    Open(sheet);
    GridOptions& own = doc.m_gridOptions[CRepView::CoordinatesFormat];
    // Colours and font are both changed, but the first run asks for the colours alone. A font that
    // spread to the other sheets would show up as "Courier".
    own.m_backgroundColor = 0x00FF00;
    own.m_textColor = 0x0000FF;
    own.m_font.SetFaceName("Courier");
    host.AnswerModal<DRepFormatDupe>([](DRepFormatDupe& dialog) {
        platform::UserActions::Click(dialog, IDC_FORMAT_COPY_COLOR);
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_APPLY_FORMAT_ALL, CN_COMMAND, nullptr, nullptr));
    for (unsigned long i = 0; i < doc.m_gridOptions.GetSize(); ++i) {
        EXPECT_EQ(doc.m_gridOptions[i].m_backgroundColor, COLORREF(0x00FF00)) << i;
        // The sheet's own record is left out because its font was changed by hand above.
        if (i != CRepView::CoordinatesFormat) {
            EXPECT_EQ(doc.m_gridOptions[i].m_font.GetFaceName(), "Arial") << "fonts were not asked for";
        }
    }
    // The second run asks for the fonts only. The colours copied before have to remain.
    host.AnswerModal<DRepFormatDupe>([](DRepFormatDupe& dialog) {
        platform::UserActions::Click(dialog, IDC_FORMAT_COPY_FONTS);
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_APPLY_FORMAT_ALL, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(doc.m_gridOptions[CRepView::GeometriesFormat].m_font.GetFaceName(), "Courier");
    EXPECT_EQ(doc.m_gridOptions[CRepView::GeometriesFormat].m_textColor, COLORREF(0x0000FF));
}

TEST_F(ReportSheets, FontAndColorDialogsChangeOnlyTheShownSheetsFormat)
{
    CRepViewM sheet;
    Open(sheet);
    // Braces set all fields to zero first, so the ones not filled in below have a defined value.
    platform::ScriptedUiHost::FontAnswer font{};
    std::snprintf(font.font.lfFaceName, sizeof font.font.lfFaceName, "%s", "Verdana");
    font.font.lfWeight = FW_BOLD;
    font.font.lfItalic = 1;
    font.font.lfUnderline = 1;
    font.font.lfStrikeOut = 1;
    // The font dialog gives the size in tenths of a point, so 120 becomes 12.
    font.pointSize = 120;
    font.color = 0x0000FF;
    host.AnswerFont(font);
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_FONTS, CN_COMMAND, nullptr, nullptr));
    const GridOptions& format = doc.m_gridOptions[CRepView::ObservationsFormat];
    EXPECT_EQ(format.m_font.GetFaceName(), "Verdana");
    EXPECT_EQ(format.m_font.GetSize(), 12.0);
    EXPECT_TRUE(format.m_font.GetBold());
    EXPECT_TRUE(format.m_font.GetItalic());
    EXPECT_EQ(format.m_textColor, COLORREF(0x0000FF));
    // The choice has to reach two places: the job's record, so that it lasts, and the open sheet's
    // standard style, so that it shows.
    EXPECT_EQ(sheet.StandardStyle().faceName.value_or(""), "Verdana");
    EXPECT_EQ(sheet.StandardStyle().fontSize.value_or(0), 12);
    EXPECT_TRUE(format.m_font.GetUnderline());
    EXPECT_TRUE(format.m_font.GetStrikeOut());
    EXPECT_TRUE(sheet.StandardStyle().underline.value_or(false)) << "the sheet's cells take the underline";
    EXPECT_TRUE(sheet.StandardStyle().strikeOut.value_or(false));

    // An empty answer stands for Cancel. It is tested before a real colour is chosen, while the
    // background is still the default white.
    host.AnswerColor(std::nullopt);
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_CELL_COLOR, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(format.m_backgroundColor, COLORREF(0xFFFFFF)) << "Cancel changes nothing";
    host.AnswerColor(COLORREF(0x334455));
    EXPECT_TRUE(sheet.OnCmdMsg(ID_SHEET_CELL_COLOR, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(format.m_backgroundColor, COLORREF(0x334455));
    EXPECT_EQ(sheet.StandardStyle().interior.value_or(0), COLORREF(0x334455));
    EXPECT_EQ(doc.m_gridOptions[CRepView::CoordinatesFormat].m_backgroundColor, COLORREF(0xFFFFFF));
}

TEST_F(ReportSheets, FindDialogSearchesUntilCancel)
{
    CRepView sheet;
    Open(sheet);
    sheet.SetRowCount(4);
    sheet.SetColCount(1);
    sheet.SetValueRange(CGXRange(2, 1), CString("needle"));
    sheet.SetValueRange(CGXRange(4, 1), CString("Needle"));
    sheet.SetCurrentCell(1, 1);
    // The checks sit inside the function because the search has to move the cell while the dialog
    // is still open. The sheet is captured by reference for that.
    host.AnswerModal<DFind>([&](DFind& dialog) {
        platform::UserActions::Type(dialog, IDC_FIND_TEXT, "needle");
        platform::UserActions::Click(dialog, IDC_FIND_NEXT);
        EXPECT_EQ(sheet.GetCurrentRow(), 2u);
        platform::UserActions::Click(dialog, IDC_FIND_MATCH_CASE);
        // Without regard to case the next match would be "Needle" in row 4, so staying in row 2
        // shows that the box just ticked took effect.
        platform::UserActions::Click(dialog, IDC_FIND_NEXT);
        EXPECT_EQ(sheet.GetCurrentRow(), 2u) << "with case matched only row 2 holds it";
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(sheet.OnCmdMsg(ID_EDIT_FIND, CN_COMMAND, nullptr, nullptr));
}

// ---- Every sheet ----

TEST_F(ReportSheets, SheetsFillUnderTheGridLockAndRedrawOnceAtTheEnd)
{
    // The job holds something for each of the four sheets: points and a measurement, an
    // instrument, and two kinds of geometry. An empty fill would prove little about locking.
    Container& group = job.AddGroup(Active(), "Part", 2);
    Instrument& tracker = AddInstrument("Tracker", 2);
    Measure(*group.GetTargets().GetTarget(TargetIndex(0)), tracker, 1);
    job.AddObject<Plane>(Active(), "Floor");
    job.AddObject<Circle>(Active(), "Bore");
    CWnd parent;
    // The parent is visible so that the sheets below it are too and their repaints can be counted.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Sheets", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));

    // The sheets are made through functions because they are of different classes but go through
    // the same steps. The flag says whether the fill reports progress; the Instruments sheet does
    // not.
    const struct {
        const char* name;
        std::function<std::unique_ptr<CRepView>()> make;
        bool reportsProgress;
    } sheets[] = {
        {"Coordinates", [] { return std::make_unique<CRepViewC>(); }, true},
        {"Instruments", [] { return std::make_unique<CRepViewI>(); }, false},
        {"Observations", [] { return std::make_unique<CRepViewM>(); }, true},
        {"Geometries", [] { return std::make_unique<CRepViewG>(); }, true},
    };
    for (const auto& each : sheets) {
        std::unique_ptr<CRepView> sheet = each.make();
        ASSERT_TRUE(sheet->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1)) << each.name;
        // Opened before the two watchers are set up, so the first fill and its repaints are not
        // counted.
        Open(*sheet);
        WindowRepaintCount host(*sheet);
        LockAtProgress watch(*sheet);
        sheet->BuildSheet();
        // The sampling must match the table in both directions. Without this check a sheet that
        // stopped reporting progress would pass the loop below with nothing to look at.
        EXPECT_EQ(watch.seen.empty(), !each.reportsProgress) << each.name;
        for (bool locked : watch.seen)
            EXPECT_TRUE(locked) << each.name << ": the grid repaints while it fills";
        EXPECT_FALSE(sheet->IsLockUpdate()) << each.name;
        // One repaint for the whole fill: none while the cells are written, and one after the lock
        // is released.
        EXPECT_EQ(host.repaints, 1) << each.name;
        sheet->DestroyWindow();
    }

    // The Geometries sheet gives a caller's lock back as it found it.
    CRepViewG geometries;
    Open(geometries);
    // A caller that has already locked the grid wants it to stay locked after the fill. Releasing
    // it unconditionally at the end would make the grid repaint in the middle of the caller's
    // work.
    geometries.LockUpdate(true);
    geometries.BuildSheet();
    EXPECT_TRUE(geometries.IsLockUpdate());
    parent.DestroyWindow();
}

} // namespace
