// The step editor's grids: their layouts (kept in the persistence folder), and the step's title,
// comment and buttons written into the step grid, its argument rows into the argument grid.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridCellControls.h"
#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/editor/GridLayoutFile.h"
#include "plans/editor/GridStepEditWrapper.h"

namespace
{

// Both grids have five columns besides column 0, which is why the width tables below hold six
// entries.
constexpr ROWCOL gridColumns = 5;
constexpr ROWCOL stepGridRows = 17;
constexpr ROWCOL columnTitleRow = 1;
constexpr const char* editTip = "Click to Edit this Section";

// What both grids share: the face, tips on, messages to the host.
void PrepareGrid(CGridControl& grid, GridDialog* host)
{
    // Lucida Sans Unicode is used only when the language asks for it; every other font name gives
    // Arial.
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    grid.m_toolTips = true;
    grid.m_pOwner = host;
    grid.EnableSelection(false);
}

} // namespace

// A text that is not in the list, or an empty list, gives 0, so a combo then starts on its first
// entry.
int GridStepEditWrapper::ChoiceIndex(const CStringArray& texts, const CString& text)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        if (texts[i] == text)
            return int(i);
    return 0;
}

// Null when there is no grid, when the cell lies outside it, or when its control is not a nested
// grid, so callers have to test the result.
CGridControl* GridStepEditWrapper::GetCellGrid(ROWCOL row, ROWCOL col) const
{
    if (!m_grid || row > m_grid->GetRowCount() || col > m_grid->GetColCount())
        return nullptr;
    auto* wrapper = dynamic_cast<GridWndCtrlWrapper*>(m_grid->GetControl(row, col));
    return wrapper ? wrapper->NestedGrid() : nullptr;
}

// Saves through the same archiver objects that the layouts were loaded with.
void GridStepEditWrapper::SaveLayouts() const
{
    if (m_grid)
        SaveGridLayout(*m_grid, m_stepLayoutFile, *m_stepLayout);
    if (CGridControl* arguments = GetArgumentGrid())
        SaveGridLayout(*arguments, m_argumentLayoutFile, *m_argumentLayout);
}

// The order matters: the window is attached and the cell controls are registered before the step
// grid gets its nested-grid cell, and that cell has to exist before the argument grid inside it
// can be laid out. Drawing comes last because it fills both.
void GridStepEditWrapper::Initialize(UINT gridControlId, GridDialog* host)
{
    m_host = host;
    if (!m_grid || !host)
        return;
    CGridControl& grid = *m_grid;
    grid.SubclassDlgItem(gridControlId, host);
    PrepareGrid(grid, host);
    grid.RegisterCellControls();
    LayOutStepGrid();
    LayOutArgumentGrid();
    Draw();
}

void GridStepEditWrapper::LayOutStepGrid()
{
    CGridControl& grid = *m_grid;
    // The defaults below apply only when no saved layout could be loaded; otherwise widths, titles
    // and styles come from the file.
    if (!LoadGridLayout(grid, m_stepLayoutFile, *m_stepLayout)) {
        grid.SetRowCount(stepGridRows);
        grid.SetColCount(gridColumns);
        grid.SetFrozenRows(0);
        grid.SetFrozenCols(0);
        // Column 0 gets no width and so is not seen. Columns 2 to 5, joined below for the title
        // and the comment, come to 4 * 152 = 608.
        const int widths[] = {0, 100, 152, 152, 152, 152};
        for (ROWCOL col = 0; col <= gridColumns; ++col)
            grid.SetColWidth(col, widths[col]);
        grid.SetCoveredCellText(0, 1, gridColumns, BKWLang.Get("Selected Step"));
        grid.SetCellText(kTitleRow, 1, BKWLang.Get("Step Title:"));
        grid.SetCellText(kCommentRow, 1, BKWLang.Get("Comment:"));
        for (ROWCOL row : {kTitleRow, kCommentRow}) {
            grid.SetCellBold(row, 1);
            grid.SetCellReadOnly(row, 1, true);
            // The edit cell in column 2 covers columns 2 to 5, so setting its read-only state, as
            // Draw does, is enough for the whole field.
            grid.SetCoveredCellsRowCol(row, 2, row, gridColumns);
            grid.SetEditCell(row, 2, true);
            grid.SetStyleRange(CGXRange(row, 2), CGXStyle()
                                                     .SetInterior(RGB(255, 255, 255))
                                                     .SetHorizontalAlignment(CGXStyle::AlignLeft)
                                                     .SetWrapText(true)
                                                     .SetAutoSize(true)
                                                     .SetAllowEnter(true)
                                                     .SetUserAttribute(CGXStyle::kToolTipAttribute,
                                                                       BKWLang.Get(editTip)));
        }
        grid.SetRowHeight(kButtonRow, CGXGridCore::kDefaultRowHeight + 8);
    }
    // Runs after a loaded layout too, so a file saved with other counts is brought back to 17 rows
    // and 5 columns, and the nested-grid cell is in place either way.
    grid.SetRowCount(stepGridRows);
    grid.SetColCount(gridColumns);
    grid.SetCoveredCellsRowCol(kArgumentGridRow, 1, stepGridRows, gridColumns);
    grid.SetStyleRange(CGXRange(kArgumentGridRow, 1),
                       CGXStyle().SetControl(CGridControl::kNestedGridCell).SetDraw3dFrame(CGXStyle::FrameRaised));
}

void GridStepEditWrapper::LayOutArgumentGrid()
{
    CGridControl* arguments = GetArgumentGrid();
    if (!arguments)
        return;
    CGridControl& grid = *arguments;
    // Uses m_host, which Initialize has to set first. The nested grid is a grid of its own and
    // needs its own face, owner and cell controls, whether or not a layout loads.
    PrepareGrid(grid, m_host);
    grid.RegisterCellControls();
    if (!LoadGridLayout(grid, m_argumentLayoutFile, *m_argumentLayout))
        LayOutArgumentColumns(grid);
}

void GridStepEditWrapper::LayOutArgumentColumns(CGridControl& grid)
{
    grid.SetColCount(gridColumns);
    grid.SetRowCount(columnTitleRow);
    const int widths[] = {0, 30, 80, 250, 175, 150};
    for (ROWCOL col = 0; col <= gridColumns; ++col)
        grid.SetColWidth(col, widths[col]);
    // Keeps the column titles in view while the argument rows scroll.
    grid.SetFrozenRows(columnTitleRow);
    grid.SetCoveredCellText(0, 1, gridColumns, BKWLang.Get("Arguments"));
    grid.SetCellReadOnly(0, 1, true);
    const char* titles[] = {"Arg#", "Type", "Description", "Method", "Value"};
    for (ROWCOL col = 1; col <= gridColumns; ++col) {
        // The titles have no entry for column 0, hence the shift by one: column 1 takes "Arg#" and
        // column 5 takes "Value".
        grid.SetCellText(columnTitleRow, col, BKWLang.Get(titles[col - 1]));
        grid.SetCellBold(columnTitleRow, col);
        grid.SetCellReadOnly(columnTitleRow, col, true);
    }
}

void GridStepEditWrapper::Draw()
{
    if (!m_grid)
        return;
    CGridControl& grid = *m_grid;
    // Without a step the title and the comment cannot be edited.
    for (ROWCOL row : {kTitleRow, kCommentRow})
        grid.SetCellReadOnly(row, 2, m_step == nullptr);
    CGridControl* arguments = GetArgumentGrid();
    if (!arguments)
        return;
    // The argument rows are made anew, so that no cell keeps the control of an earlier step.
    const bool locked = arguments->LockUpdate();
    arguments->SetRowCount(kFirstArgumentRow - 1);
    // With three rows the last one is kFirstArgumentRow + 2. With none, only the banner and title
    // rows remain.
    arguments->SetRowCount(kFirstArgumentRow - 1 + ROWCOL(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i)
        DrawArgumentRow(*arguments, m_rows[i], kFirstArgumentRow + ROWCOL(i));
    arguments->LockUpdate(locked);
    arguments->RedrawCells();
    grid.RedrawCells();
}

void GridStepEditWrapper::DrawArgumentRow(CGridControl& grid, const ArgumentRow& row, ROWCOL gridRow, bool autoSize)
{
    // A row the grid does not have is ignored, so drawing never makes the grid longer.
    if (gridRow > grid.GetRowCount())
        return;
    grid.ClearCells(CGXRange(gridRow, 1, gridRow, gridColumns));
    grid.SetCellInt(gridRow, 1, row.number);
    grid.CenterCell(gridRow, 1);
    grid.SetCellText(gridRow, 2, row.type);
    grid.SetCellTextColor(gridRow, 2, RGB(255, 0, 0));
    grid.SetCellText(gridRow, 3, row.label);
    grid.SetCellTextColor(gridRow, 3, RGB(0, 0, 255));
    for (ROWCOL col = 1; col <= 3; ++col)
        grid.SetCellReadOnly(gridRow, col, true);
    // A result has no method or input to choose, so columns 4 and 5 both show its value, grey and
    // locked, and the combo and edit cells below are skipped.
    if (row.resultOnly) {
        for (ROWCOL col : {ROWCOL(4), ROWCOL(5)}) {
            grid.SetCellText(gridRow, col, row.value);
            grid.SetCellBackgroundColor(gridRow, col, RGB(200, 200, 200));
            grid.SetCellTextColor(gridRow, col, RGB(0, 150, 0));
            grid.SetCellReadOnly(gridRow, col, true);
        }
        return;
    }
    // An argument without modes gets no combo, and its method cell stays cleared.
    if (row.modes.GetSize() > 0)
        grid.SetComboCell(gridRow, 4, row.modes, ChoiceIndex(row.modes, row.mode));
    switch (row.cell) {
    case ValueCell::choice:
        grid.SetComboCell(gridRow, 5, row.choices, ChoiceIndex(row.choices, row.value));
        break;
    case ValueCell::editWithButton:
        grid.SetHotSpotCell(gridRow, 5, autoSize);
        break;
    case ValueCell::edit:
        grid.SetEditCell(gridRow, 5, autoSize);
        break;
    case ValueCell::none:
        grid.SetCellReadOnly(gridRow, 5, true);
        break;
    }
    // Written after the cell kind is set and for every kind, so a value missing from the choices
    // is still written although ChoiceIndex fell back to the first entry.
    grid.SetCellText(gridRow, 5, row.value);
}
