#include "plans/editor/DMPStepDebugger.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration stepDebuggerDialog(
    platform::DialogTemplate(DMPStepDebugger::IDD, "MP Step Debugger", CRect(0, 0, 420, 260))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "OK", 0, CRect(185, 7, 235, 21))
        .Custom(IDC_MP_STEP_DEBUGGER_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(7, 27, 413, 253)));

const char* const kStepDebuggerPlacement = "DMPStepDebugger";

constexpr ROWCOL kStepDebuggerColumns = 7;
constexpr int kStepDebuggerWidths[kStepDebuggerColumns + 1] = {0, 30, 30, 90, 140, 100, 160, 120};
constexpr COLORREF kWatchRed = RGB(255, 0, 0);
constexpr COLORREF kWatchBlue = RGB(0, 0, 255);
constexpr COLORREF kWatchGreen = RGB(0, 150, 0);
constexpr COLORREF kWatchGrey = RGB(200, 200, 200);
constexpr COLORREF kWatchYellow = RGB(255, 255, 0);
constexpr COLORREF kWatchWhite = RGB(255, 255, 255);
constexpr COLORREF kWatchBlack = RGB(0, 0, 0);

constexpr int kDefineSubroutineInputs = 1801;
constexpr int kDefineSubroutineReturns = 1802;
constexpr int kReturnFromSubroutineNow = 1804;

CString PlanFileName(const MPWrapper& plan)
{
    const CString path = plan.GetFileName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

} // namespace

DMPStepDebugger::DMPStepDebugger(ModelessDialogTracker* tracker)
    : GridDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(IDOK, [this] { DestroyWindow(); });
}

DMPStepDebugger::~DMPStepDebugger() = default;

int DMPStepDebugger::LoadMaxSteps()
{
    CWinApp* app = AfxGetApp();
    return app ? int(app->GetProfileInt("Settings", "MPWatcherMaxStepsDisplayed", kDefaultMaxSteps))
               : kDefaultMaxSteps;
}

BOOL DMPStepDebugger::OnInitDialog()
{
    GridDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_maxSteps = LoadMaxSteps();

    m_grid.SubclassDlgItem(IDC_MP_STEP_DEBUGGER_GRID, this);
    m_grid.m_pOwner = this;
    m_grid.SetColCount(kStepDebuggerColumns);
    m_grid.SetRowCount(0);
    for (ROWCOL col = 0; col <= kStepDebuggerColumns; ++col)
        m_grid.SetColWidth(col, kStepDebuggerWidths[col]);
    m_grid.StandardStyle().SetReadOnly(true).SetControl(CGXStyle::ControlStatic);
    m_grid.ShowGridLines(false);
    SetWindowText(BKWLang.Get("MP Watcher"));

    CRect window, grid;
    GetWindowRect(&window);
    m_grid.GetWindowRect(&grid);
    m_sideMargin = grid.left - window.left;
    m_bottomMargin = window.bottom - grid.bottom;
    return TRUE;
}

void DMPStepDebugger::ShowStep(MPWrapper& plan, const int* index)
{
    const int n = index ? *index : -1;
    const MPStep* step = n >= 0 && n < plan.GetStepCount() ? plan.GetStepAt(n) : nullptr;
    if (!step || !m_grid.GetSafeHwnd())
        return;
    const bool append = n != m_currentStep;
    if (append) {
        if (m_currentStep >= 0)
            SetBlockHighlight(false);
        while (m_blocks.GetSize() > 0 && int(m_blocks.GetSize()) >= m_maxSteps)
            DropOldestBlock();
        m_blockRow = m_grid.AppendRows(1);
        m_currentStep = n;
        auto* block = new GridStepLayoutInfo;
        block->m_rowCount = step->GetArgumentCount() + 2;
        block->m_title = step->m_title;
        block->m_comment = step->m_comment;
        block->m_commandId = int(step->m_commandId);
        m_blocks.Add(block);
    }
    const ROWCOL last = WriteBlock(plan, *step, n, append);
    if (append)
        SetBlockHighlight(true);
    if (step->m_commandId == kDefineSubroutineReturns || step->m_commandId == kReturnFromSubroutineNow)
        m_grid.SetBottomBorder(last, 1, kStepDebuggerColumns, 3, kWatchBlack);
    m_grid.Invalidate();
}

// Writes the title, caption and argument rows from the block row down; a new block appends each row
// before writing it. Returns the last row written.
ROWCOL DMPStepDebugger::WriteBlock(const MPWrapper& plan, const MPStep& step, int index, bool append)
{
    ROWCOL row = m_blockRow;
    auto nextRow = [&] {
        if (append || row + 1 > m_grid.GetRowCount()) // a rewritten block that gained arguments grows
            m_grid.AppendRows(1);
        return ++row;
    };
    if (step.m_commandId == kDefineSubroutineInputs)
        m_grid.SetTopBorder(row, 1, kStepDebuggerColumns, 3, kWatchBlack);

    CString title;
    title.Format("%s::%d-%s", PlanFileName(plan).GetString(), index, step.m_title.GetString());
    m_grid.SetCoveredCellText(row, 1, 6, title);
    CGXStyle titleStyle;
    titleStyle.SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(12);
    titleStyle.SetTextColor(step.m_status == MPResult::kFailure ? kWatchRed : kWatchBlack);
    m_grid.SetStyleRange(CGXRange(row, 1, row, 6), titleStyle);
    m_grid.SetCellText(row, 7, step.m_comment.IsEmpty() ? CString() : "<" + step.m_comment + ">");
    m_grid.SetStyleRange(CGXRange(row, 7),
                         CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(9));

    const ROWCOL captionRow = nextRow();
    const char* const captions[] = {"Arg", "Type", "Description", "Method", "Value"};
    for (ROWCOL col = 2; col <= 6; ++col) {
        m_grid.SetCellText(captionRow, col, BKWLang.Get(captions[col - 2]));
        m_grid.SetStyleRange(CGXRange(captionRow, col),
                             CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetInterior(kWatchGrey));
    }

    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        MPArguement& argument = *step.GetArgumentAt(i);
        const ROWCOL at = nextRow();
        m_grid.SetCellInt(at, 2, i);
        m_grid.SetCellText(at, 3, BKWLang.Get(argument.GetTypeName()));
        m_grid.SetStyleRange(CGXRange(at, 3), CGXStyle().SetTextColor(kWatchRed).SetWrapText(true));
        m_grid.SetCellText(at, 4, BKWLang.Get(argument.GetLabel()));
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
    m_grid.ResizeRowHeightsToFit(CGXRange(captionRow, 0, row, kStepDebuggerColumns));
    return row;
}

// The current block, from its title row to the grid's end: yellow while current, else white; its
// caption cells stay grey.
void DMPStepDebugger::SetBlockHighlight(bool on)
{
    const ROWCOL last = m_grid.GetRowCount();
    if (m_blockRow == 0 || m_blockRow > last)
        return;
    m_grid.SetStyleRange(CGXRange(m_blockRow, 0, last, kStepDebuggerColumns),
                         CGXStyle().SetInterior(on ? kWatchYellow : kWatchWhite));
    if (m_blockRow + 1 <= last)
        m_grid.SetStyleRange(CGXRange(m_blockRow + 1, 2, m_blockRow + 1, 6), CGXStyle().SetInterior(kWatchGrey));
}

void DMPStepDebugger::DropOldestBlock()
{
    const ROWCOL rows = ROWCOL(m_blocks.GetAt(0)->m_rowCount);
    m_grid.RemoveRows(1, rows);
    m_blocks.DeleteAt(0);
    m_blockRow = m_blockRow > rows ? m_blockRow - rows : 0;
}

void DMPStepDebugger::EndRun()
{
    m_currentStep = -1;
    if (m_grid.GetSafeHwnd() && m_grid.GetRowCount() > 0)
        SetBlockHighlight(false);
}

void DMPStepDebugger::OnCancel()
{
    DestroyWindow();
}

void DMPStepDebugger::OnShowWindow(BOOL show, UINT status)
{
    GridDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kStepDebuggerPlacement, this, 15);
}

void DMPStepDebugger::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kStepDebuggerPlacement, this, 15);
    GridDialog::OnDestroy();
}

void DMPStepDebugger::PostNcDestroy()
{
    delete this;
}

void DMPStepDebugger::OnSize(UINT type, int cx, int cy)
{
    GridDialog::OnSize(type, cx, cy);
    if (!m_grid.GetSafeHwnd())
        return;
    CRect grid;
    m_grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    m_grid.MoveWindow(m_sideMargin, grid.top, cx - 2 * m_sideMargin, cy - grid.top - m_bottomMargin);
}
