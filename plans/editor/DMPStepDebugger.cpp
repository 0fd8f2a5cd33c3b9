/*
 * Keeps a grid record of plan steps, one block of rows for each step shown. ShowStep is the way
 * in: a new step index drops blocks over the maximum and appends rows that WriteBlock fills, while
 * the same index again rewrites the newest block. m_blocks holds one entry per block in grid
 * order, and its row counts must add up to the grid's row count, because DropOldestBlock and
 * FindNext locate rows by them. The window is modeless and deletes itself at the end, so it must
 * be created with new.
 */
#include "plans/editor/DMPStepDebugger.h"

#include "controls/grid/GridPrintPage.h"
#include "document/ProgramRights.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "plans/editor/DMPWatcherOptions.h"
#include "plans/editor/DMPWatcherSearch.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "reports/outputs/pdf/PDFExporter.h"

#include <algorithm>

namespace
{
// OnSize steps from button to button by the width of Print, which works because all six are 50
// units wide and 4 apart.
const platform::DialogRegistration stepDebuggerDialog([] {
    return platform::DialogTemplate(DMPStepDebugger::IDD, "MP Step Debugger", CRect(0, 0, 420, 260))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Button(int(IDC_MP_WATCHER_PRINT), "Print", 0, CRect(20, 7, 70, 21))
        .Button(int(IDC_MP_WATCHER_EXCEL), "Excel Export", 0, CRect(74, 7, 124, 21))
        .Button(int(IDC_MP_WATCHER_PDF), "PDF Export", 0, CRect(128, 7, 178, 21))
        .Button(int(IDC_MP_WATCHER_SEARCH), "Search", 0, CRect(182, 7, 232, 21))
        .Button(int(IDC_MP_WATCHER_OPTIONS), "Options", 0, CRect(236, 7, 286, 21))
        .DefButton(IDOK, "OK", 0, CRect(290, 7, 340, 21))
        .Custom(IDC_MP_STEP_DEBUGGER_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 27, 413, 253));
});

const char* const kStepDebuggerPlacement = "DMPStepDebugger";

constexpr ROWCOL kStepDebuggerColumns = 7;
// Indexed by column from 0, hence one entry more than there are columns; the 0 hides the
// row-header column.
constexpr int kStepDebuggerWidths[kStepDebuggerColumns + 1] = {0, 30, 30, 90, 140, 100, 160, 120};
constexpr COLORREF kWatchRed = RGB(255, 0, 0);
constexpr COLORREF kWatchBlue = RGB(0, 0, 255);
constexpr COLORREF kWatchGreen = RGB(0, 150, 0);
constexpr COLORREF kWatchGrey = RGB(200, 200, 200);
constexpr COLORREF kWatchYellow = RGB(255, 255, 0);
constexpr COLORREF kWatchWhite = RGB(255, 255, 255);
constexpr COLORREF kWatchBlack = RGB(0, 0, 0);

// Commands whose blocks get a heavy line: above the block for the first, below it for the other
// two.
constexpr int kDefineSubroutineInputs = 1801;
constexpr int kDefineSubroutineReturns = 1802;
constexpr int kReturnFromSubroutineNow = 1804;

// Cuts after the last '/', so "plans/Part7" gives "Part7"; a name without one comes back whole.
CString PlanFileName(const MPWrapper& plan)
{
    const CString path = plan.GetFileName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

} // namespace

DMPStepDebugger::DMPStepDebugger(ModelessDialogTracker* tracker)
    : CGXPrintSupportDialog(IDD), ModelessDialogHelper(tracker, this)
{
    // OK destroys the window, as there is no modal loop to end; PostNcDestroy then frees the
    // object.
    MapCommand(IDOK, [this] { DestroyWindow(); });
    MapCommand(IDC_MP_WATCHER_PRINT, [this] { OnFilePrint(); });
    MapCommand(IDC_MP_WATCHER_EXCEL, &DMPStepDebugger::OnExcelExport);
    MapCommand(IDC_MP_WATCHER_PDF, &DMPStepDebugger::OnPdfExport);
    MapCommand(IDC_MP_WATCHER_OPTIONS, &DMPStepDebugger::OnOptions);
    MapCommand(IDC_MP_WATCHER_SEARCH, &DMPStepDebugger::OnSearch);
}

DMPStepDebugger::~DMPStepDebugger() = default;

// Static, so the setting can be read without a window; with no application object the default
// holds.
int DMPStepDebugger::LoadMaxSteps()
{
    CWinApp* app = AfxGetApp();
    return app ? int(app->GetProfileInt("Settings", "MPWatcherMaxStepsDisplayed", kDefaultMaxSteps))
               : kDefaultMaxSteps;
}

void DMPStepDebugger::SaveMaxSteps(int maximum)
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt("Settings", "MPWatcherMaxStepsDisplayed", maximum);
}

BOOL DMPStepDebugger::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_maxSteps = LoadMaxSteps();

    m_grid.SubclassDlgItem(IDC_MP_STEP_DEBUGGER_GRID, this);
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.EnableSelection(false);
    m_grid.SetColCount(kStepDebuggerColumns);
    // With no rows yet the first block starts at row 1, which leaves 0 free in m_blockRow to mean
    // that there is no block.
    m_grid.SetRowCount(0);
    for (ROWCOL col = 0; col <= kStepDebuggerColumns; ++col)
        m_grid.SetColWidth(col, kStepDebuggerWidths[col]);
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle()
        .SetReadOnly(true)
        .SetControl(CGXStyle::ControlStatic)
        .SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    m_grid.ShowGridLines(false);
    m_grid.GetProperties().m_display3dButtons = true;
    m_grid.GetProperties().m_blackWhite = false;
    m_grid.GetProperties().SetMargins(72, 36, 72, 36);
    SetWindowText(BKWLang.Get("MP Watcher"));

    CRect print, excel, ok;
    if (CWnd* button = GetDlgItem(int(IDC_MP_WATCHER_PRINT)))
        button->GetWindowRect(&print);
    if (CWnd* button = GetDlgItem(int(IDC_MP_WATCHER_EXCEL)))
        button->GetWindowRect(&excel);
    if (CWnd* button = GetDlgItem(IDOK))
        button->GetWindowRect(&ok);
    // Measured before OnSize first moves the buttons. Screen coordinates will do, since only
    // differences are used.
    m_buttonRowWidth = ok.right - print.left + 1;
    m_buttonGap = excel.left - print.right + 1;
    CRect client;
    GetClientRect(&client);
    // An OnSize call made before the grid was attached returns early, so the first layout is done
    // by hand here.
    OnSize(0, client.Width(), client.Height());
    return TRUE;
}

// A null index becomes -1 and is ignored like one out of range. Only the current step is compared:
// the run 4, 5, 4 makes three blocks, while 4, 4 makes one and rewrites it.
void DMPStepDebugger::ShowStep(MPWrapper& plan, const int* index)
{
    const int n = index ? *index : -1;
    const MPStep* step = n >= 0 && n < plan.GetStepCount() ? plan.GetStepAt(n) : nullptr;
    if (!step || !m_grid.GetSafeHwnd())
        return;
    const bool append = n != m_currentStep;
    // The previous lock state is kept and put back at the end, so a lock set by the caller
    // survives.
    const bool locked = m_grid.LockUpdate();
    if (append) {
        // The highlight must go while m_blockRow still names the old block and that block is still
        // the last in the grid.
        if (m_currentStep >= 0)
            SetBlockHighlight(false);
        // Makes room for the new block: with a maximum of 3 and 3 blocks, one goes and the new one
        // becomes the third. The size test ends the loop when the stored maximum is 0 or less.
        while (m_blocks.GetSize() > 0 && int(m_blocks.GetSize()) >= m_maxSteps)
            DropOldestBlock();
        m_blockRow = m_grid.AppendRows(1);
        m_currentStep = n;
        auto* block = new GridStepLayoutInfo;
        // A title row, a caption row and one row per argument: 3 arguments make 5 rows. The count
        // stays as made, since rewriting neither adds nor removes rows.
        block->m_rowCount = step->GetArgumentCount() + 2;
        block->m_title = step->m_title;
        block->m_comment = step->m_comment;
        block->m_commandId = int(step->m_commandId);
        m_blocks.Add(block);
    }
    const ROWCOL last = WriteBlock(plan, *step, n, append);
    // Comes after the writing because the colour runs down to the grid's last row, which must
    // exist by then.
    if (append)
        SetBlockHighlight(true);
    m_grid.ScrollCellInView(last, 0);
    if (step->m_commandId == kDefineSubroutineReturns || step->m_commandId == kReturnFromSubroutineNow)
        m_grid.SetBottomBorder(last, 1, kStepDebuggerColumns, 3, kWatchBlack);
    m_grid.LockUpdate(locked);
    m_grid.RedrawCells();
    m_grid.Invalidate();
}

// Writes the title, caption and argument rows from the block row down; a new block appends each row
// before writing it, a rewritten one keeps the rows it was made with. Returns the last row written.
ROWCOL DMPStepDebugger::WriteBlock(const MPWrapper& plan, const MPStep& step, int index, bool append)
{
    ROWCOL row = m_blockRow;
    // The block being written is the last in the grid, so an appended row is the very one that
    // ++row names.
    auto nextRow = [&] {
        if (append)
            m_grid.AppendRows(1);
        return ++row;
    };
    // A rewrite is held to the argument rows the block already has: made with 3 arguments (5 rows)
    // and now given 4, it writes min(4, 5 - 2) = 3. Going further would run past the rows counted
    // in m_blocks.
    const int blockRows = m_blocks.GetSize() > 0 ? m_blocks.GetAt(m_blocks.GetSize() - 1)->m_rowCount : 2;
    const int arguments = append ? step.GetArgumentCount() : std::min(step.GetArgumentCount(), blockRows - 2);
    if (step.m_commandId == kDefineSubroutineInputs)
        m_grid.SetTopBorder(row, 1, kStepDebuggerColumns, 3, kWatchBlack);

    // Step index 12, counted from 0, reads for example "Part7::12-Measure".
    CString title;
    title.Format("%s::%d-%s", PlanFileName(plan).GetString(), index, step.m_title.GetString());
    m_grid.SetCoveredCellText(row, 1, 6, title);
    CGXStyle titleStyle;
    titleStyle.SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(12);
    // Black is set as explicitly as red, so that rewriting the block can change the colour either
    // way when the step's status has changed.
    titleStyle.SetTextColor(step.m_status == MPResult::kFailure ? kWatchRed : kWatchBlack);
    m_grid.SetStyleRange(CGXRange(row, 1, row, 6), titleStyle);
    m_grid.SetCellText(row, 7, step.m_comment.IsEmpty() ? CString() : "<" + step.m_comment + ">");
    m_grid.SetStyleRange(CGXRange(row, 7),
                         CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(9));

    const ROWCOL captionRow = nextRow();
    // These go into columns 2 to 6, hence the index col - 2 below; column 1 stays empty as an
    // indent under the title.
    const char* const captions[] = {"Arg", "Type", "Description", "Method", "Value"};
    for (ROWCOL col = 2; col <= 6; ++col) {
        m_grid.SetCellText(captionRow, col, BKWLang.Get(captions[col - 2]));
        m_grid.SetStyleRange(CGXRange(captionRow, col),
                             CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetInterior(kWatchGrey));
    }

    for (int i = 0; i < arguments; ++i) {
        MPArguement& argument = *step.GetArgumentAt(i);
        const ROWCOL at = nextRow();
        m_grid.SetCellInt(at, 2, i);
        m_grid.SetCellText(at, 3, MPWrapper::TranslateCommandName(argument.GetTypeName()));
        m_grid.SetStyleRange(CGXRange(at, 3), CGXStyle().SetTextColor(kWatchRed).SetWrapText(true));
        m_grid.SetCellText(at, 4, MPWrapper::TranslateCommandName(argument.GetLabel()));
        m_grid.SetStyleRange(CGXRange(at, 4), CGXStyle().SetTextColor(kWatchBlue).SetWrapText(true));
        const bool resultOnly = argument.GetResultFlag() != 0;
        m_grid.SetCellText(at, 5, resultOnly ? BKWLang.Get("Result Only") : argument.GetMode());
        m_grid.SetCellText(at, 6, argument.GetValueText());
        m_grid.SetStyleRange(CGXRange(at, 6), CGXStyle().SetWrapText(true));
        if (resultOnly)
            m_grid.SetStyleRange(CGXRange(at, 5, at, 6), CGXStyle().SetTextColor(kWatchGreen));
    }

    for (ROWCOL col = 2; col <= 6; ++col)
        m_grid.DrawBox(captionRow, col, row, col, 1, kWatchBlack);
    // Heights are fitted last, once the wrapped texts are in place. The title row is not part of
    // the range.
    m_grid.ResizeRowHeightsToFit(CGXRange(captionRow, 0, row, kStepDebuggerColumns));
    return row;
}

// The current block, from its title row to the grid's end: yellow while current, else white; its
// caption cells stay grey.
void DMPStepDebugger::SetBlockHighlight(bool on)
{
    const ROWCOL last = m_grid.GetRowCount();
    // m_blockRow is 0 before the first block and after the current block was itself dropped.
    if (m_blockRow == 0 || m_blockRow > last)
        return;
    m_grid.SetStyleRange(CGXRange(m_blockRow, 0, last, kStepDebuggerColumns),
                         CGXStyle().SetInterior(on ? kWatchYellow : kWatchWhite));
    // The fill above also covered the caption cells, so their grey is put back.
    if (m_blockRow + 1 <= last)
        m_grid.SetStyleRange(CGXRange(m_blockRow + 1, 2, m_blockRow + 1, 6), CGXStyle().SetInterior(kWatchGrey));
}

// The remaining rows move up, so m_blockRow moves with them: 11 becomes 6 when a block of 5 rows
// goes. If the dropped block was the current one, it becomes 0. The row count is read before the
// entry is deleted.
void DMPStepDebugger::DropOldestBlock()
{
    const ROWCOL rows = ROWCOL(m_blocks.GetAt(0)->m_rowCount);
    m_grid.RemoveRows(1, rows);
    m_blocks.DeleteAt(0);
    m_blockRow = m_blockRow > rows ? m_blockRow - rows : 0;
}

// With the index at -1 the next ShowStep appends, even if the new run starts at the step where the
// last one stopped. The blocks stay, so the finished run can still be searched, printed and
// exported.
void DMPStepDebugger::EndRun()
{
    m_currentStep = -1;
    if (m_grid.GetSafeHwnd() && m_grid.GetRowCount() > 0)
        SetBlockHighlight(false);
}

// The usual handler ends a modal dialog; this modeless one has to be destroyed instead.
void DMPStepDebugger::OnCancel()
{
    DestroyWindow();
}

void DMPStepDebugger::OnShowWindow(BOOL show, UINT status)
{
    CGXPrintSupportDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kStepDebuggerPlacement, this, 15);
}

void DMPStepDebugger::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kStepDebuggerPlacement, this, 15);
    // The search window was given a pointer to this watcher, so it is closed before the watcher is
    // freed.
    m_searchTracker.CloseDialog();
    CGXPrintSupportDialog::OnDestroy();
}

// Runs last in the window's life; no member may be touched after it.
void DMPStepDebugger::PostNcDestroy()
{
    delete this;
}

// Keeps the button row at its height, centres it and gives the grid the rest. With a client width
// of 600 and a row width of 500 the first button starts at x = 50. With Print's bottom at 40 and a
// client height of 400 the grid starts at 56 and is 336 high, which leaves 8 below it.
void DMPStepDebugger::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    CWnd* print = GetDlgItem(int(IDC_MP_WATCHER_PRINT));
    if (!m_grid.GetSafeHwnd() || !print)
        return;
    CRect place;
    print->GetWindowRect(&place);
    ScreenToClient(&place);
    const int top = place.top;
    const int gridTop = place.bottom + 16;
    m_grid.MoveWindow(10, gridTop, cx - 20, cy - gridTop - 8);
    m_grid.UpdateWindow();
    int x = (cx - m_buttonRowWidth) / 2;
    for (int id : {int(IDC_MP_WATCHER_PRINT), int(IDC_MP_WATCHER_EXCEL), int(IDC_MP_WATCHER_PDF),
                   int(IDC_MP_WATCHER_SEARCH), int(IDC_MP_WATCHER_OPTIONS), IDOK}) {
        CWnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect size;
        button->GetWindowRect(&size);
        button->MoveWindow(x, top, size.Width(), size.Height());
        x += place.Width() + m_buttonGap;
    }
}

// Walks the blocks in order and adds up their row counts to know where each lies in the grid. The
// caller keeps both cursors and passes them back to go on from the last match. A text filter that
// is on but has an empty pattern excludes nothing.
bool DMPStepDebugger::FindNext(bool titleOn, const CString& titlePattern, bool commentOn, const CString& commentPattern,
                               bool valueOn, const CString& valuePattern, bool typeOn, int commandId, int& blockCursor,
                               int& rowCursor)
{
    m_grid.ClearSelection();
    const int blocks = int(m_blocks.GetSize());
    if (blocks == 0)
        return false;
    // A match in the last block can leave the cursor one past the end; the next search then starts
    // again at the top.
    if (blockCursor >= blocks)
        blockCursor = rowCursor = 0;
    const auto matches = [](const CString& pattern, const CString& text) {
        return StringHelper::WildCardTest(pattern, text, TRUE, TRUE) != FALSE;
    };
    // One past the last row of the block in hand. Blocks of 5 and 4 rows give 6, then 10, so the
    // second title row is 10 - 4 = 6. Skipped blocks count too, which is why the sum comes before
    // the tests.
    int end = 1;
    for (int i = 0; i < blocks; ++i) {
        const GridStepLayoutInfo& block = *m_blocks.GetAt(size_t(i));
        end += block.m_rowCount;
        if (i < blockCursor)
            continue;
        if (typeOn && block.m_commandId != commandId)
            continue;
        if (titleOn && !titlePattern.IsEmpty() && !matches(titlePattern, block.m_title))
            continue;
        if (commentOn && !commentPattern.IsEmpty() && !matches(commentPattern, block.m_comment))
            continue;
        int shown = end - block.m_rowCount; // the title row
        const bool byValue = valueOn && !valuePattern.IsEmpty();
        if (byValue) {
            // After the last matching row, or from the first argument row when the cursor lies past
            // the block (rows shifted by blocks dropped from the top); never in an earlier block.
            int row = rowCursor < end + block.m_rowCount ? std::max(rowCursor + 1, shown) : shown + 2;
            for (; row < end; ++row)
                if (ROWCOL(row) <= m_grid.GetRowCount() && matches(valuePattern, m_grid.GetValueRowCol(ROWCOL(row), 6)))
                    break;
            // No matching value row is left in this block, so the search goes on with the next
            // one.
            if (row >= end)
                continue;
            rowCursor = shown = row;
        }
        // A value search stays on this block, as later rows in it may match too; without one the
        // next search begins at the block after it.
        blockCursor = byValue ? i : i + 1;
        m_grid.ScrollCellInView(ROWCOL(shown), 0);
        m_grid.SelectRange(CGXRange().SetRows(ROWCOL(shown), ROWCOL(shown)));
        m_grid.Invalidate();
        return true;
    }
    blockCursor = rowCursor = 0;
    MessageBeep(MB_ICONINFORMATION);
    return false;
}

void DMPStepDebugger::OnExcelExport()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CFileDialog dialog(FALSE, ".xls", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Excel Files (*.xls)|*.xls|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Starting at row 0 takes the column headers along; column 0, the hidden row header, is left
    // out.
    const CGXRange all(0, 1, m_grid.GetRowCount(), m_grid.GetColCount());
    // Without the spreadsheet engine the rows go out as tab-separated text.
    if (!m_grid.ExportWorkbook(path, all))
        m_grid.ExportText(path, all);
    platform::ShellOpen(path.GetString());
}

void DMPStepDebugger::OnPdfExport()
{
    if (!CheckRight(SecurityRight::PrintJobs))
        return;
    CFileDialog dialog(FALSE, ".pdf", "MPStepWatcher.pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CString error;
    // The file is opened only after a successful export; a failure shows the exporter's error text
    // and ends here.
    if (!PDFExporter().ExportGrid(path, m_grid, &error)) {
        CString message;
        message.Format(BKWLang.Get("Unable to write the report to PDF: %s"), error.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return;
    }
    platform::ShellOpen(path.GetString());
}

void DMPStepDebugger::OnOptions()
{
    DMPWatcherOptions options(this);
    options.m_maxDisplayedSteps = m_maxSteps;
    DlgFontCode::PreModalWithFont(&options, DMPWatcherOptions::IDD);
    // A maximum below 1 is dropped like a cancel. A smaller one removes nothing at once: ShowStep
    // trims when it makes the next block.
    if (options.DoModal() != IDOK || options.m_maxDisplayedSteps <= 0)
        return;
    m_maxSteps = options.m_maxDisplayedSteps;
    SaveMaxSteps(m_maxSteps);
}

void DMPStepDebugger::OnSearch()
{
    if (m_searchTracker.IsAlreadyPopped())
        return;
    auto* search = new DMPWatcherSearch(&m_searchTracker);
    search->SetWatcher(this);
    // If no window comes up the object is freed here. Otherwise the pointer is let go, and
    // m_searchTracker serves to detect the open window and to close it in OnDestroy.
    if (!DlgFontCode::PreModelessWithFont(search, DMPWatcherSearch::IDD)) {
        delete search;
        return;
    }
    search->ShowWindow(SW_SHOW);
}

void DMPStepDebugger::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnPrint(dc, info);
}

void DMPStepDebugger::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DMPStepDebugger::OnPreparePrinting(CPrintInfo* info)
{
    // A high upper limit stands in for the page count, which is not worked out here. Both settings
    // must come before DoPreparePrinting; clearing the flag leaves the print dialog's Selection
    // choice available.
    info->SetMaxPage(65535);
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

// Collapses the header row before the grid begins; OnEndPrinting restores it after the grid has
// ended. The two must come in pairs, since a second begin without an end would save a height of 0.
void DMPStepDebugger::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_headerHeight = m_grid.GetRowHeight(0);
    m_grid.SetRowHeight(0, 0);
    m_grid.OnBeginPrinting(dc, info);
}

void DMPStepDebugger::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
    m_grid.SetRowHeight(0, m_headerHeight);
}
