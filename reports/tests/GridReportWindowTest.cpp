// The grid report window of report documents: edits kept on closing, the storing of a generated
// report with its title hint, printing with its right, and the status bar.
#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridControlArchiver.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/database/items/CollectionReports.h"
#include "objects/Blob.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/CPrintDialog.h"
#include "platform/ui/UserActions.h"
#include "reports/VXReport.h"
#include "reports/VXReportDoc.h"
#include "reports/grid/DFancyGridReport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <string>
#include <vector>

namespace grid_report_window_test
{

using platform::UserActions;

// Drives the grid report window from generation to closing and checks both the live window and the
// archive stored in the document. The fixture sets up a report template whose output goes to a
// report document named "Stored" in the active collection; tests generate it, look the document up
// by that name and work its window through scripted clicks. Comparing the archive with the open
// grid shows when an edit is really stored. Dialog answers have to be queued before the action
// that opens the dialog. The last two tests use their own application and document instead of the
// fixture.
bool GridHolds(CGridControl& grid, const CString& text)
{
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row)
        for (ROWCOL col = 0; col <= grid.GetColCount(); ++col)
            if (grid.GetValueRowCol(row, col) == text)
                return true;
    return false;
}

// Runs the command through the shell and returns its standard output. A command that cannot be
// started gives an empty string, and the exit status is not reported, so callers must judge by the
// text.
std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Output longer than the buffer comes in several reads, each appended by its real length;
        // 5000 bytes need at least two. A read of 0 ends the loop.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The template, the document and the collection are shared by the tests through these members. The
// application is declared first, so it exists before the document and outlives it.
class GridReportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        collection = doc.GetDatabase().GetActiveCollection();
        report.SetOwnerList(&collection->GetReportTemplates());
        report.SetName("Sheet");
        // The single instruction is a title. Its text is what later tests look for in the stored
        // archive and in the printed sheet.
        auto* title = new CStringArray;
        title->Add("First title");
        report.GetInstructions().Add(title);
        // Kind, collection and item name together decide where a generated report lands. The item
        // name must match the one Stored() searches for.
        report.GetOutput().m_nKind = ReportOutput::ReportDocument;
        report.GetOutput().m_strCollection = collection->GetName();
        report.GetOutput().m_strItem = "Stored";
    }

    // Looks the report up afresh on each call and gives null when nothing has been stored under
    // the name. The index is used only after a successful search.
    VXReportDoc* Stored()
    {
        VXReportDocIndex index;
        return collection->GetReports().FindByName("Stored", index) ? collection->GetReports().GetAt(index) : nullptr;
    }
    // The document's window must be open, as the cast is unchecked and the result is dereferenced
    // at once.
    static DFancyGridReport& Window(VXReportDoc& document)
    {
        return *static_cast<DFancyGridReport*>(document.GetWindowTracker().GetDlg());
    }
    // The first cell the operator may edit in place.
    static bool FindEditCell(CGridControl& grid, ROWCOL& row, ROWCOL& col)
    {
        // The caller's row and column serve as the loop variables, so they hold the found cell
        // only when the result is true. After a failed search the row is one past the last.
        for (row = 1; row <= grid.GetRowCount(); ++row)
            for (col = 1; col <= grid.GetColCount(); ++col) {
                // Control and read-only flag are both optional in a style. A cell that doesn't
                // state the flag counts as editable.
                const CGXStyle style = grid.GetStyleRowCol(row, col);
                if (style.control.value_or(0) == CGridControl::kEditCell && !style.readOnly.value_or(false))
                    return true;
            }
        return false;
    }
    static bool ArchiveHolds(VXReportDoc& document, const CString& text)
    {
        // The archive is applied to a fresh grid, so text that is only on the screen cannot
        // satisfy the check. An archive that cannot be applied counts as not holding the text.
        CGridControl check;
        return document.GetGridArchive().Apply(check) && GridHolds(check, text);
    }

    CTApp app;
    CTDoc doc;
    Collection* collection = nullptr;
    VXReport report;
    ScratchFolder folder;
};

// The numbers are written out instead of using resource names, so a renumbered control makes the
// test fail.
TEST_F(GridReportWindow, ItsControlsHaveTheirNumbersAndItsCellsShowTips)
{
    VXReportDoc document;
    ASSERT_TRUE(document.Show());
    DFancyGridReport& window = Window(document);
    const struct {
        int id;
        const char* text;
    } buttons[] = {{1, "Done"}, {4840, "Print"}, {4414, "Excel Export"}, {4806, "PDF Export"}, {4069, "Save"}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.id);
        CWnd* control = window.GetDlgItem(button.id);
        ASSERT_NE(control, nullptr);
        CString text;
        control->GetWindowText(text);
        EXPECT_EQ(text, CString(button.text));
    }
    EXPECT_EQ(window.GetDlgItem(4484), static_cast<CWnd*>(&window.GetGrid()));
    EXPECT_TRUE(window.GetGrid().m_toolTips);
    EXPECT_FALSE(window.GetGrid().IsUndoEnabled()) << "a shown report keeps no undo records";
    document.ToggleShow();
}

// Every kind of window switches undo off: the stored one, the generated ones seen and unseen.
TEST_F(GridReportWindow, NoWindowKeepsUndoRecordsOfItsGrid)
{
    // The two arguments choose how a report is generated, as these tests show: 0, 0 stores it and
    // leaves its window open, 1, 0 stores it without an open window, and 0, 1 keeps it among the
    // document's temporary reports.
    ASSERT_TRUE(report.Generate(0, 0));
    VXReportDoc* stored = Stored();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(Window(*stored).GetGrid().IsUndoEnabled()) << "generated and shown";
    // The generated window is closed first, so that Show() opens a window for the stored report.
    UserActions::Click(Window(*stored), IDOK);
    ASSERT_TRUE(stored->Show());
    EXPECT_FALSE(Window(*stored).GetGrid().IsUndoEnabled()) << "stored";
    UserActions::Click(Window(*stored), IDOK);
}

// A window that acts unseen is shown for a moment like the others: it takes the placement the
// operator left and keeps it for the next window.
TEST_F(GridReportWindow, AnUnseenGenerationKeepsTheWindowsPlacement)
{
    ScratchFolder home(true);
    // The profile key is set before the first report is generated, so all windows of this test
    // work with the same settings.
    app.SetRegistryKey("Brackwater");
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Stored();
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->Show());
    // The rectangle is 900 wide and 600 high, away from the screen's corner, so a window falling
    // back to another placement would be noticed.
    const CRect placed(40, 50, 940, 650);
    Window(*stored).MoveWindow(&placed);
    UserActions::Click(Window(*stored), IDOK);

    // This second run is the one under test: if the unseen window kept a placement of its own, the
    // next window would open there. The pointer from the first run is used again, so generating
    // under the same name must keep the document object.
    ASSERT_TRUE(report.Generate(1, 0)) << "stored without a window";
    EXPECT_FALSE(stored->IsWindowOpen());
    ASSERT_TRUE(stored->Show());
    CRect shown;
    Window(*stored).GetWindowRect(&shown);
    EXPECT_EQ(shown, placed);
    UserActions::Click(Window(*stored), IDOK);
}

TEST_F(GridReportWindow, AnEditedStoredReportIsStoredBackWhenItsWindowCloses)
{
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Stored();
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->Show());
    DFancyGridReport& window = Window(*stored);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(FindEditCell(window.GetGrid(), row, col));
    EXPECT_FALSE(window.IsModified());
    // The cell's present text is put back first, to show that the modified flag follows a change
    // of text and not the mere act of editing.
    const CString before = window.GetGrid().GetValueRowCol(row, col);
    window.GetGrid().EditCellByOperator(row, col, before);
    EXPECT_FALSE(window.IsModified()) << "an edit that leaves the text as it was changes nothing";
    ASSERT_TRUE(window.GetGrid().EditCellByOperator(row, col, "Edited heading"));
    EXPECT_TRUE(window.IsModified());
    EXPECT_GT(window.GetGrid().GetRowHeight(row), 4) << "the row was fitted to its text and grew by 4";
    // The archive is tested twice, here with the window open and again after Done, which pins the
    // storing to the closing.
    EXPECT_FALSE(ArchiveHolds(*stored, "Edited heading")) << "nothing is stored while the window is open";
    UserActions::Click(window, IDOK);
    EXPECT_FALSE(stored->IsWindowOpen());
    EXPECT_TRUE(ArchiveHolds(*stored, "Edited heading"));
}

// With 1 as second argument the report waits in the temporary list. The same edit that a stored
// report would keep is dropped on closing, and the archive stays empty.
TEST_F(GridReportWindow, AGeneratedReportWaitingForSaveStoresNoEditOnClosing)
{
    ASSERT_TRUE(report.Generate(0, 1));
    ASSERT_EQ(doc.GetTemporaryReports().GetSize(), 1u);
    VXReportDoc* kept = doc.GetTemporaryReports().GetAt(VXReportDocIndex(0));
    DFancyGridReport& window = Window(*kept);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(FindEditCell(window.GetGrid(), row, col));
    ASSERT_TRUE(window.GetGrid().EditCellByOperator(row, col, "Edited heading"));
    UserActions::Click(window, IDOK);
    EXPECT_TRUE(kept->GetGridArchive().IsEmpty());
}

TEST_F(GridReportWindow, AShownGeneratedReportIsStoredAtOnceAndHintsThatTitlesCanBeEdited)
{
    platform::testing::ScriptedUi ui;
    CString hint;
    // The answer is queued before generating and copies the text out, because the notice is gone
    // once it is answered.
    ui.AnswerModal<DWarnOnce>([&](DWarnOnce& notice) {
        hint = notice.m_strText;
        UserActions::Click(notice, IDOK);
    });
    ASSERT_TRUE(report.Generate(0, 0));
    VXReportDoc* stored = Stored();
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->IsWindowOpen());
    // The hint is compared only after the waiting events have run, so it may come up during
    // generation or after it.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_TRUE(ArchiveHolds(*stored, "First title"));
    EXPECT_EQ(hint, CString("You can click in the title area to edit.  Also, click in the field below the title "
                            "to enter/modify notes in the report."));
    UserActions::Click(Window(*stored), IDOK);
}

TEST_F(GridReportWindow, ATitleHintTickedOffIsNotShownForTheNextReports)
{
    // The tick is remembered in the profile, so this test has a scratch folder and a profile key
    // of its own.
    ScratchFolder home(true);
    app.SetRegistryKey("Brackwater");
    platform::testing::ScriptedUi ui;
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) {
        // The box has to be ticked before OK, which closes the notice.
        UserActions::Click(notice, olmarek::IDC_WARN_DONT_SHOW);
        UserActions::Click(notice, IDOK);
    });
    for (int run = 1; run <= 2; ++run) { // the second report shows no hint: an unanswered box fails
        SCOPED_TRACE(run);
        ASSERT_TRUE(report.Generate(0, 0));
        VXReportDoc* stored = Stored();
        ASSERT_NE(stored, nullptr);
        platform::EventLoop::Get().PumpWaiting();
        UserActions::Click(Window(*stored), IDOK);
        // The tick is stored as 1. The default of 0 would show that nothing was written, and the
        // second run must leave the value alone.
        EXPECT_EQ(app.GetProfileInt("WarnOnce", "FANCYREPORTGRIDEDIT", 0), 1u);
    }
}

TEST_F(GridReportWindow, PrintingWritesTheSheetAndGivesTheScreenItsRowHeightsBack)
{
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Stored();
    ASSERT_TRUE(stored->Show());
    DFancyGridReport& window = Window(*stored);
    CGridControl& grid = window.GetGrid();
    // Grid rows count from 1 and the vector from 0, hence heights[r - 1] in the comparison after
    // printing.
    std::vector<int> heights;
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        heights.push_back(grid.GetRowHeight(r));

    platform::ScriptedUiHost host;
    const std::string path = folder / "printed.pdf";
    bool selectionOffered = false;
    // The handler runs while the print dialog is open, the only time its selection button can be
    // examined. A missing button counts as not offered.
    host.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        CWnd* selection = dialog.GetDlgItem(CPrintDialog::IDC_SELECTION);
        selectionOffered = selection && selection->IsWindowEnabled();
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerFile(CString(path.c_str()));
    ASSERT_TRUE(UserActions::Click(window, IDC_GRID_REPORT_PRINT));
    EXPECT_TRUE(selectionOffered) << "the print dialog offers the selection";
    // The written PDF is turned back into text, which needs pdftotext on the machine; without it
    // the output is empty and the check fails.
    EXPECT_NE(RunCommand("pdftotext '" + path + "' - 2>/dev/null").find("First title"), std::string::npos);
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        EXPECT_EQ(grid.GetRowHeight(r), heights[r - 1]) << r;
    UserActions::Click(window, IDOK);
}

// A print run that fails still ends with the window's end of printing, so the screen gets back the
// row heights printing fitted, and the main window is enabled again: a document that cannot be
// started says so, a page that cannot be written aborts the document without a word.
TEST_F(GridReportWindow, AFailedPrintRunGivesTheScreenItsRowHeightsBack)
{
    // The last check asks for the application's main window, so one has to be there.
    MainWindowOnDocument shown(app, doc);
    ASSERT_TRUE(report.Generate(1, 0));
    VXReportDoc* stored = Stored();
    ASSERT_TRUE(stored->Show());
    DFancyGridReport& window = Window(*stored);
    CGridControl& grid = window.GetGrid();
    ASSERT_GT(grid.GetRowCount(), 0u);
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        grid.SetRowHeight(r, 2); // squeezed: printing grows them

    // The first path lies in a folder that doesn't exist, so the document cannot be started. The
    // second can be created but not filled. A null message means that no message box is expected
    // and none is queued.
    const struct {
        const char* name;
        std::string path;
        bool fullDevice;
        const char* message;
    } cases[] = {
        {"no document", folder / "missing/printed.pdf", false, "Failed to print."},
        {"a page not written", folder / "limited.pdf", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedUiHost host;
        host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { UserActions::Click(dialog, IDOK); });
        host.AnswerFile(CString(c.path.c_str()));
        if (c.message)
            host.AnswerMessageBox(IDOK, c.message);
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the printing code can handle.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.fullDevice) {
            struct rlimit small = old;
            // Only the soft limit is lowered, to 64 bytes. The hard limit stays, so the old value
            // can be set again without special rights.
            small.rlim_cur = 64; // the first page's output is refused
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        ASSERT_TRUE(UserActions::Click(window, IDC_GRID_REPORT_PRINT));
        ::setrlimit(RLIMIT_FSIZE, &old);
        // Limit and signal handling apply to the whole process, so both are put back before the
        // checks and the next case.
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(host.PendingAnswers(), 0);
        EXPECT_FALSE(std::ifstream(c.path).good()) << "nothing is left of the document";
        // The rows must be back at the squeezed height of 2, which also gives the next case the
        // same start.
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            EXPECT_EQ(grid.GetRowHeight(r), 2) << r;
        EXPECT_TRUE(AfxGetMainWnd()->IsWindowEnabled());
    }
    UserActions::Click(window, IDOK);
}

// An application that keeps every right but printing.
class NoPrintingApp : public CTApp
{
public:
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::PrintJobs; }
    // The text must match the answer queued in the test below.
    void ShowAccessDenied() const override { AfxMessageBox("Access denied.", MB_OK); }
};

TEST(GridReportWindowRights, PrintWithoutThePrintJobsRightIsRefused)
{
    // This application takes the place of the fixture's, which grants its rights in the usual way.
    NoPrintingApp app;
    CTDoc doc;
    MainWindowOnDocument shown(app, doc);
    doc.GetDatabase().CreateDefaultCollection();
    VXReportDoc document;
    platform::testing::ScriptedUi ui;
    ui.AnswerMessageBox(IDOK, "Access denied.");
    ASSERT_TRUE(document.Show());
    UserActions::Click(*static_cast<DFancyGridReport*>(document.GetWindowTracker().GetDlg()), IDC_GRID_REPORT_PRINT);
    EXPECT_EQ(ui.PendingAnswers(), 0) << "no print dialog after the refusal";
    document.ToggleShow();
}

TEST(GridReportWindowStatus, TheStatusBarNamesTheWorkingFrameAndTheUnits)
{
    CTApp app;
    CTDoc doc;
    // The new document provides the working frame whose name the status bar shows.
    ASSERT_TRUE(doc.OnNewDocument());
    MainWindowOnDocument shown(app, doc);
    // Units and temperature scale are set before the window opens, so the bar is built from them;
    // 4 shows as inches.
    doc.m_nUnits = 4;
    doc.m_bTemperatureCelsius = false;
    VXReportDoc document;
    ASSERT_TRUE(document.Show());
    CExtStatusControlBar& bar = static_cast<DFancyGridReport*>(document.GetWindowTracker().GetDlg())->GetStatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    ASSERT_NE(doc.GetWorkingFrameObject(), nullptr);
    EXPECT_EQ(bar.GetPaneText(1), doc.GetWorkingFrameObject()->GetFullName());
    // Two empty names would be equal too, so the name is also required to have text.
    EXPECT_FALSE(bar.GetPaneText(1).IsEmpty());
    EXPECT_EQ(bar.GetPaneText(2), CString("Inches"));
    EXPECT_EQ(bar.GetPaneText(3), CString("Fahrenheit"));
    // Panes 1 to 3 are as wide as their strings 33760, 33185 and 33761: 24, 13 and 13 letters.
    EXPECT_EQ(bar.GetPaneWidthText(1), CString("XXXXXXXXXXXXXXXXXXXXXXXX"));
    EXPECT_EQ(bar.GetPaneWidthText(2), CString("XXXXXXXXXXXXX"));
    EXPECT_EQ(bar.GetPaneWidthText(3), CString("XXXXXXXXXXXXX"));
    document.ToggleShow();
}

} // namespace grid_report_window_test
