/*
 * Lays a whole plan out in one grid, with a block of rows for each step and its arguments, to
 * read, print or, if editable, change in place. BuildGrid writes the blocks and records in
 * m_rowSteps which step a row belongs to. The grid's messages arrive with a row and a column; the
 * handlers find the argument through that map and the index cell, change it, and have the row
 * rewritten from it. The map holds plain pointers, so the plan's steps must stay alive and in
 * place while the dialog is open.
 */
#include "plans/editor/DMPDetails.h"

#include "controls/grid/GridPrintPage.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "res/resource.h"

namespace
{

const platform::DialogRegistration detailsDialog([] {
    return platform::DialogTemplate(IDD_MP_DETAILS, "", CRect(0, 0, 520, 360))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .DefButton(IDOK, "OK", 0, CRect(10, 10, 60, 24))
        .Button(IDC_MPD_PRINT, "Print", 0, CRect(70, 10, 120, 24))
        .Custom(IDC_MPD_GRID, "GXWND", WS_BORDER | WS_TABSTOP, CRect(10, 40, 510, 350));
});

const char* const kPlacement = "DMPDetails";
constexpr ROWCOL kColumns = 7;
// One width for each column from 0 to kColumns; the row header, column 0, is hidden by its width
// of 0. Columns 2 to 6 form the argument table, and column 7 takes the step's comment.
constexpr int kWidths[kColumns + 1] = {0, 30, 30, 90, 140, 100, 160, 120};
// The index column is more than display: ArgumentOfRow reads the argument's number back from it.
constexpr ROWCOL kIndexCol = 2, kModeCol = 5, kValueCol = 6;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 150, 0);
constexpr COLORREF kCaptionGrey = RGB(200, 200, 200);

} // namespace

DMPDetails::DMPDetails(MPWrapper& plan, bool editable)
    : CGXPrintSupportDialog(IDD_MP_DETAILS), m_plan(plan), m_editable(editable)
{
    MapCommand(IDC_MPD_PRINT, [this] { OnFilePrint(); });
    MapMessage(CGridControl::kMethodChosen, &DMPDetails::OnMethodChosen);
    MapMessage(CGridControl::kValueChosen, &DMPDetails::OnValueChoiceChosen);
    MapMessage(CGridControl::kEditEnded, &DMPDetails::OnValueEdited);
    MapMessage(CGridControl::kHotSpotPressed, &DMPDetails::OnValueButton);
    MapMessage(CGridControl::kHotSpotEditEnded, &DMPDetails::OnHotSpotEdited);
}

BOOL DMPDetails::OnInitDialog()
{
    CGXPrintSupportDialog::OnInitDialog();
    PersistentWnd::RestoreWndRect("windows", kPlacement, this, 15);
    // The grid has to be attached to its control before any of the settings below can reach a
    // window.
    m_grid.SubclassDlgItem(IDC_MPD_GRID, this);
    m_grid.EnableUndo(false);
    m_grid.m_pOwner = this;
    m_grid.RegisterCellControls();
    m_grid.EnableSelection(false);
    m_grid.SetColCount(kColumns);
    m_grid.SetRowCount(0);
    for (ROWCOL col = 0; col <= kColumns; ++col)
        m_grid.SetColWidth(col, kWidths[col]);
    m_grid.ShowGridLines(false);
    m_grid.GetProperties().m_display3dButtons = true;
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    m_grid.StandardStyle().SetControl(CGXStyle::ControlStatic).SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    m_grid.GetProperties().SetMargins(72, 36, 72, 36);
    SetWindowText("");
    BuildGrid();
    return TRUE;
}

// Row 1 stays empty, the title goes into row 2, and two more rows follow. The first step thus
// starts in row 5, with its captions in row 6 and its first argument in row 7.
void DMPDetails::BuildGrid()
{
    // Drawing is held back while the rows are added, and the former lock state is put back at the
    // end rather than simply switched off.
    const bool wasLocked = m_grid.LockUpdate(true);
    m_grid.SetRowCount(1);
    // The row numbers are given out afresh, so old entries would lead to the wrong steps.
    m_rowSteps.clear();
    BKWProgress progress(BKWLang.Get("Building detailed view"));

    const ROWCOL title = m_grid.AppendRows(1); // after the empty row 1
    m_grid.SetCoveredCellText(title, 1, 6, m_plan.GetFileName());
    m_grid.SetStyleRange(CGXRange(title, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetBold(true).SetFontSize(14));
    m_grid.AppendRows(2);
    for (int i = 0; i < m_plan.GetStepCount(); ++i) {
        AppendStep(i, *m_plan.GetStepAt(i));
        progress.Update(i, m_plan.GetStepCount());
    }
    m_grid.LockUpdate(wasLocked);
    progress.Kill();
    m_grid.Invalidate();
}

void DMPDetails::AppendStep(int index, MPStep& step)
{
    const ROWCOL stepRow = m_grid.AppendRows(1);
    CString text;
    text.Format("%d-%s", index, step.m_title);
    m_grid.SetCoveredCellText(stepRow, 1, 4, text);
    m_grid.SetStyleRange(CGXRange(stepRow, 1), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(12));
    text.Format("%s:\n%s", BKWLang.Get("Step Type"), step.m_commandName);
    m_grid.SetCoveredCellText(stepRow, 5, 6, text);
    m_grid.LeftAlignCell(stepRow, 5);
    text.Empty();
    if (!step.m_comment.IsEmpty())
        text.Format("<%s>", step.m_comment);
    m_grid.SetCellText(stepRow, 7, text);
    m_grid.SetStyleRange(CGXRange(stepRow, 7), CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft).SetBold(true).SetFontSize(9));
    m_rowSteps[stepRow] = &step;

    const ROWCOL captionRow = m_grid.AppendRows(1);
    const char* captions[] = {"Arg", "Type", "Description", "Method", "Value"};
    for (ROWCOL col = 2; col <= 6; ++col) {
        m_grid.SetCellText(captionRow, col, BKWLang.Get(captions[col - 2]));
        m_grid.CenterCell(captionRow, col);
        m_grid.SetCellBackgroundColor(captionRow, col, kCaptionGrey);
    }
    m_rowSteps[captionRow] = &step;

    for (int j = 0; j < step.GetArgumentCount(); ++j) {
        MPArguement& argument = *step.GetArgumentAt(j);
        const ROWCOL row = m_grid.AppendRows(1);
        // The step and the index cell must be in place before FillArgumentCells runs: in an
        // editable grid it calls ApplyMode and RefreshArgumentRow, which find the argument through
        // them.
        m_rowSteps[row] = &step;
        m_grid.SetCellInt(row, kIndexCol, j);
        m_grid.SetCellText(row, 3, BKWLang.Get(argument.GetTypeName()));
        m_grid.SetCellTextColor(row, 3, kRed);
        m_grid.SetCellWrap(row, 3, true);
        m_grid.SetCellText(row, 4, BKWLang.Get(argument.GetLabel()));
        m_grid.SetCellTextColor(row, 4, kBlue);
        m_grid.SetCellWrap(row, 4, true);
        FillArgumentCells(row, j, argument);
    }
    // Read again here because values of several lines may have added rows below their argument.
    // The boxes and the height fitting cover those too.
    const ROWCOL lastRow = m_grid.GetRowCount();
    for (ROWCOL col = 2; col <= 6; ++col)
        m_grid.DrawBox(captionRow, col, lastRow, col, 1, kBlack);
    m_grid.ResizeRowHeightsToFit(CGXRange(captionRow, 0, lastRow, kColumns));
    // An empty row parts this step from the next; it is not entered in m_rowSteps.
    m_grid.AppendRows(1);
}

void DMPDetails::FillArgumentCells(ROWCOL row, int index, MPArguement& argument)
{
    // An argument that is only a result has nothing to choose or enter, so neither cell gets a
    // control, even in an editable grid.
    if (argument.GetResultFlag()) {
        for (ROWCOL col : {kModeCol, kValueCol}) {
            m_grid.SetCellText(row, col, BKWLang.Get("Result Only"));
            m_grid.SetCellTextColor(row, col, kGreen);
        }
        return;
    }
    if (m_editable) {
        // The combo starts at its first entry whatever the argument's mode is; RefreshArgumentRow
        // then writes the actual mode over it.
        m_grid.SetComboCell(row, kModeCol, argument.GetAllowedModes(), 0);
        m_grid.SetEditCell(row, kValueCol, true);
        ApplyMode(row, index, argument.GetMode());
        RefreshArgumentRow(row);
        m_grid.SetCellWrap(row, kValueCol, true);
        return;
    }
    m_grid.SetCellText(row, kModeCol, argument.GetMode());
    m_grid.SetCellWrap(row, kValueCol, true);
    if (argument.IsReference()) {
        m_grid.SetCellText(row, kValueCol, argument.GetReferenceText());
    } else if (argument.GetMode() == "Variable") {
        m_grid.SetCellText(row, kValueCol, argument.GetVariableName());
    } else {
        CStringArray lines;
        argument.GetValueTextList(lines);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            // The first line shares the argument's row and each further one gets a row of its own,
            // so a value of three lines takes three rows. The added rows have no index and no
            // entry in m_rowSteps. An empty list leaves the value cell blank.
            const ROWCOL target = i == 0 ? row : m_grid.AppendRows(1);
            m_grid.SetCellText(target, kValueCol, lines[i]);
            m_grid.SetCellWrap(target, kValueCol, true);
        }
    }
}

MPStep* DMPDetails::StepOfRow(ROWCOL row) const
{
    auto found = m_rowSteps.find(row);
    return found == m_rowSteps.end() ? nullptr : found->second;
}

// Gives null for a row without a step or with an empty index cell, and then leaves the index as it
// was. This keeps title and spacer rows from being taken for arguments.
MPArguement* DMPDetails::ArgumentOfRow(ROWCOL row, int& index) const
{
    MPStep* step = StepOfRow(row);
    CString text;
    if (!step || !m_grid.GetCellText(row, kIndexCol, text) || text.IsEmpty())
        return nullptr;
    m_grid.GetCellInt(row, kIndexCol, index);
    return step->GetArgumentAt(index);
}

void DMPDetails::ApplyMode(ROWCOL row, int index, const CString& mode)
{
    MPStep* step = StepOfRow(row);
    MPArguement* argument = step ? step->GetArgumentAt(index) : nullptr;
    if (!argument)
        return;
    // Leaving "Reference" drops the stored reference, so going back to that mode does not bring
    // the old one up again. This also runs for each argument while an editable grid is being
    // built.
    if (mode != "Reference")
        argument->ClearReference();
    // The dialog is passed along with the row, so that the value cell can be matched to the new
    // mode.
    argument->SetMode(int(row), index, mode, this);
}

void DMPDetails::RefreshArgumentRow(ROWCOL row)
{
    int index = -1;
    MPArguement* argument = ArgumentOfRow(row, index);
    if (!argument || argument->GetResultFlag())
        return;
    // Both cells are rewritten from the argument, which makes it the one source of what the row
    // shows. Result rows are left out above so that they keep their fixed text.
    m_grid.SetCellText(row, kValueCol, argument->GetDisplayText());
    m_grid.SetCellText(row, kModeCol, argument->GetMode());
}

// State 0 makes the value a plain edit cell and state 1 one with a button; any other state leaves
// the control as it is. The texts are then written again in each case.
void DMPDetails::OnGridCellToggled(ROWCOL row, ROWCOL, int state)
{
    if (state == 0)
        m_grid.SetEditCell(row, kValueCol, true);
    else if (state == 1)
        m_grid.SetHotSpotCell(row, kValueCol, true);
    RefreshArgumentRow(row);
}

void DMPDetails::OnGridChoiceSelected(ROWCOL row, ROWCOL, int, const CStringArray& choices, const CString& current)
{
    // If the current text is not among the choices, the first one is selected.
    int selected = 0;
    for (INT_PTR i = 0; i < choices.GetSize(); ++i) {
        if (choices[i] == current) {
            selected = int(i);
            break;
        }
    }
    m_grid.SetComboCell(row, kValueCol, choices, selected);
    RefreshArgumentRow(row);
}

CString DMPDetails::CellText(WPARAM row, LPARAM column) const
{
    return m_grid.GetValueRowCol(ROWCOL(row), ROWCOL(column));
}

LRESULT DMPDetails::OnMethodChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    int index = -1;
    if (!ArgumentOfRow(ROWCOL(row), index))
        return FALSE;
    ApplyMode(ROWCOL(row), index, CellText(row, column));
    return TRUE;
}

LRESULT DMPDetails::OnValueChoiceChosen(WPARAM row, LPARAM combo)
{
    const LPARAM column = LPARAM(CGridControl::ChoiceColumn(combo));
    // This message can also come from the mode column. The combo value is passed on undecoded,
    // because OnMethodChosen works out the column itself.
    if (ROWCOL(column) == kModeCol)
        return OnMethodChosen(row, combo);
    int index = -1;
    MPArguement* argument = ArgumentOfRow(ROWCOL(row), index);
    if (!argument)
        return FALSE;
    argument->SetChoice(CellText(row, column));
    return TRUE;
}

// Hands the cell's text to the given setter of the argument, which returns 0 to refuse it. The
// refresh rewrites the cell from the argument, so a refused text vanishes: with refreshFirst it is
// gone before the message appears, otherwise it stays visible until the message is closed.
LRESULT DMPDetails::TakeTypedText(WPARAM row, LPARAM column, int (MPArguement::*take)(const CString&),
                                  bool refreshFirst)
{
    int index = -1;
    MPArguement* argument = ArgumentOfRow(ROWCOL(row), index);
    if (!argument)
        return FALSE;
    // The text must be read before any refresh, which would overwrite what was typed.
    const bool accepted = (argument->*take)(CellText(row, column)) != 0;
    if (refreshFirst)
        RefreshArgumentRow(ROWCOL(row));
    if (!accepted)
        AfxMessageBox(BKWLang.Get("Invalid Entry"), MB_OK);
    if (!refreshFirst)
        RefreshArgumentRow(ROWCOL(row));
    return accepted;
}

// A typed value: the row is rewritten, then a refusal is told.
LRESULT DMPDetails::OnValueEdited(WPARAM row, LPARAM column)
{
    return TakeTypedText(row, column, &MPArguement::SetValueText, true);
}

// A hot-spot text: a refusal is told, then the row is rewritten.
LRESULT DMPDetails::OnHotSpotEdited(WPARAM row, LPARAM column)
{
    return TakeTypedText(row, column, &MPArguement::AcceptEditedText, false);
}

LRESULT DMPDetails::OnValueButton(WPARAM row, LPARAM)
{
    int index = -1;
    MPArguement* argument = ArgumentOfRow(ROWCOL(row), index);
    if (!argument)
        return FALSE;
    argument->Edit();
    // The row is rewritten whatever the outcome of Edit, so no result has to be passed back.
    RefreshArgumentRow(ROWCOL(row));
    Delay(200);
    m_grid.Invalidate();
    return TRUE;
}

void DMPDetails::OnPrint(CPrintDC* dc, CPrintInfo* info) { m_grid.OnPrint(dc, info); }

void DMPDetails::OnPrepareDC(CPrintDC* dc, CPrintInfo* info) { PrepareGridPrintPage(m_grid, dc, info); }

BOOL DMPDetails::OnPreparePrinting(CPrintInfo* info)
{
    info->SetMaxPage(CPrintInfo::kUnknownMaxPage);
    // Clearing this flag lets the print dialog offer "Selection". It has to happen before
    // DoPreparePrinting, which works with these settings.
    info->m_pPD->m_flags &= ~CPrintDialog::kNoSelection;
    return DoPreparePrinting(info);
}

// Row 0, the column header, is shrunk to nothing so that it does not appear on the pages. This
// comes before the grid's own preparation, so that the grid already reckons with the changed
// height.
void DMPDetails::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_headerHeight = m_grid.GetRowHeight(0);
    m_grid.SetRowHeight(0, 0);
    m_grid.OnBeginPrinting(dc, info);
}

void DMPDetails::OnEndPrinting(CPrintDC* dc, CPrintInfo* info)
{
    m_grid.OnEndPrinting(dc, info);
    // Gives the header back the height saved by OnBeginPrinting, once the grid has finished. The
    // two calls must come in pairs, since m_headerHeight is set only there.
    m_grid.SetRowHeight(0, m_headerHeight);
}

void DMPDetails::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kPlacement, this, 15);
    CGXPrintSupportDialog::OnDestroy();
}

void DMPDetails::OnSize(UINT type, int cx, int cy)
{
    CGXPrintSupportDialog::OnSize(type, cx, cy);
    if (m_grid.GetSafeHwnd()) {
        // Leaves 40 above the grid for the buttons and 10 on the other sides: a client area of 600
        // x 400 gives a grid of 580 x 350 that ends at (590, 390). Before the grid is attached the
        // step is skipped.
        m_grid.MoveWindow(10, 40, cx - 20, cy - 50);
        m_grid.UpdateWindow();
    }
}
