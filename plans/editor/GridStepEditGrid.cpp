// The step editor's grid: its layout (kept in the persistence folder), and the step's title,
// comment, buttons and argument rows written into it.
#include "controls/grid/CGridControl.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/editor/GridLayoutFile.h"
#include "plans/editor/GridStepEditWrapper.h"

namespace
{

constexpr ROWCOL stepGridColumns = 5;
constexpr ROWCOL argumentsTitleRow = 4;
constexpr ROWCOL columnTitleRow = 5;
constexpr const char* stepGridLayoutFile = "MPGridStepEditor.cfg";

// The index of the text in the list, 0 when it is not there.
int IndexIn(const CStringArray& texts, const CString& text)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        if (texts[i] == text)
            return int(i);
    return 0;
}

} // namespace

void GridStepEditWrapper::SaveLayouts() const
{
    if (m_grid)
        SaveGridLayout(*m_grid, stepGridLayoutFile);
}

void GridStepEditWrapper::Initialize(CGridControl& grid)
{
    m_grid = &grid;
    const bool lucida = BKWLang.GetFontName() == "Lucida Sans Unicode";
    grid.StandardStyle().SetFaceName(lucida ? "Lucida Sans Unicode" : "Arial");
    const bool loaded = LoadGridLayout(grid, stepGridLayoutFile);
    grid.SetColCount(stepGridColumns);
    grid.SetRowCount(kFirstArgumentRow - 1);
    const int widths[] = {100, 120, 250, 175, 150};
    for (ROWCOL col = 1; col <= stepGridColumns && !loaded; ++col)
        grid.SetColWidth(col, widths[col - 1]);
    grid.SetCoveredCellText(0, 1, stepGridColumns, BKWLang.Get("Selected Step"));
    grid.SetCellText(kTitleRow, 1, BKWLang.Get("Step Title:"));
    grid.SetCellText(kCommentRow, 1, BKWLang.Get("Comment:"));
    for (ROWCOL row : {kTitleRow, kCommentRow}) {
        grid.SetCellBold(row, 1);
        grid.SetCellReadOnly(row, 1, true);
        grid.SetCoveredCellsRowCol(row, 2, row, stepGridColumns);
    }
    grid.SetRowHeight(kButtonRow, CGXGridCore::kDefaultRowHeight + 8);
    grid.SetCoveredCellText(argumentsTitleRow, 1, stepGridColumns, BKWLang.Get("Arguments"));
    grid.SetCellBold(argumentsTitleRow, 1);
    const char* titles[] = {"Arg#", "Type", "Description", "Method", "Value"};
    for (ROWCOL col = 1; col <= stepGridColumns; ++col) {
        grid.SetCellText(columnTitleRow, col, BKWLang.Get(titles[col - 1]));
        grid.SetCellBold(columnTitleRow, col);
    }
    for (ROWCOL row = 1; row <= columnTitleRow; ++row)
        for (ROWCOL col = 1; col <= stepGridColumns; ++col)
            if (!((row == kTitleRow || row == kCommentRow) && col == 2))
                grid.SetCellReadOnly(row, col, true);
    Draw();
}

void GridStepEditWrapper::Draw()
{
    if (!m_grid)
        return;
    CGridControl& grid = *m_grid;
    const CString texts[] = {m_title, m_comment};
    for (ROWCOL row : {kTitleRow, kCommentRow}) {
        grid.SetEditCell(row, 2, true);
        grid.SetCellWrap(row, 2, true);
        grid.SetCellBackgroundColor(row, 2, RGB(255, 255, 255));
        grid.SetCellReadOnly(row, 2, m_step == nullptr);
        grid.SetCellText(row, 2, texts[row - kTitleRow]);
    }
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const ROWCOL col = ROWCOL(kFirstButtonColumn) + ROWCOL(i);
        grid.ClearCells(CGXRange(kButtonRow, col));
        if (m_buttons[i].caption.IsEmpty())
            grid.SetCellReadOnly(kButtonRow, col, true);
        else
            grid.SetPushButtonCell(kButtonRow, col, m_buttons[i].caption, m_buttons[i].enabled);
    }
    // The argument rows are made anew, so that no cell keeps the control of an earlier step.
    grid.SetRowCount(kFirstArgumentRow - 1);
    grid.SetRowCount(kFirstArgumentRow - 1 + ROWCOL(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i)
        DrawArgumentRow(grid, m_rows[i], kFirstArgumentRow + ROWCOL(i));
}

void GridStepEditWrapper::DrawArgumentRow(CGridControl& grid, const ArgumentRow& row, ROWCOL gridRow)
{
    if (gridRow > grid.GetRowCount())
        return;
    grid.ClearCells(CGXRange(gridRow, 1, gridRow, stepGridColumns));
    grid.SetCellInt(gridRow, 1, row.number);
    grid.CenterCell(gridRow, 1);
    grid.SetCellText(gridRow, 2, row.type);
    grid.SetCellTextColor(gridRow, 2, RGB(255, 0, 0));
    grid.SetCellText(gridRow, 3, row.label);
    grid.SetCellTextColor(gridRow, 3, RGB(0, 0, 255));
    for (ROWCOL col = 1; col <= 3; ++col)
        grid.SetCellReadOnly(gridRow, col, true);
    if (row.resultOnly) {
        for (ROWCOL col : {ROWCOL(4), ROWCOL(5)}) {
            grid.SetCellText(gridRow, col, row.value);
            grid.SetCellBackgroundColor(gridRow, col, RGB(200, 200, 200));
            grid.SetCellTextColor(gridRow, col, RGB(0, 150, 0));
            grid.SetCellReadOnly(gridRow, col, true);
        }
        return;
    }
    if (row.modes.GetSize() > 0)
        grid.SetComboCell(gridRow, 4, row.modes, IndexIn(row.modes, row.mode));
    switch (row.cell) {
    case ValueCell::choice:
        if (row.choices.GetSize() > 0) {
            grid.SetComboCell(gridRow, 5, row.choices, IndexIn(row.choices, row.value));
            return;
        }
        break;
    case ValueCell::editWithButton:
        grid.SetHotSpotCell(gridRow, 5, false);
        break;
    case ValueCell::edit:
        grid.SetEditCell(gridRow, 5, false);
        break;
    case ValueCell::none:
        grid.SetCellReadOnly(gridRow, 5, true);
        break;
    }
    grid.SetCellText(gridRow, 5, row.value);
}
