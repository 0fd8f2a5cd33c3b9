// The point grid of the automatic measurement window: filling it, the per-row state in the hidden
// columns, the walks of a pass and the row looks.
#include "instruments/dialogs/DBuild.h"

#include "document/CTDoc.h"
#include "instruments/BuildWrapper.h"
#include "instruments/dialogs/BuildPointGrid.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCurrentColor = RGB(200, 200, 255);
constexpr COLORREF kErrorColor = RGB(255, 200, 200);
constexpr COLORREF kDividerColor = RGB(50, 50, 255);

// Header and width of one grid column. A width of 0 writes only the header and leaves the column
// width alone, which keeps the state columns hidden.
struct ColumnLook {
    ROWCOL col;
    const char* header;
    int width;
};
const ColumnLook kColumns[] = {
    {0, "/", 15},           {2, "Stat", 32},         {3, "Nom. X", 73},      {4, "Nom. Y", 73},
    {5, "Nom. Z", 73},      {6, "Act. X", 73},       {7, "Act. Y", 73},      {8, "Act. Z", 73},
    {9, "Delta X", 73},     {10, "Delta Y", 73},     {11, "Delta. Z", 73},   {12, "Magnitude", 73},
    {20, "Index", 0},       {21, "Status", 0},       {22, "Error", 0},       {23, "Current", 0},
    {25, "Measured", 0},
};
} // namespace

// Rebuilds the grid from the nominal group. Row 0 is the header and row r shows target r - 1, so
// the first target is in row 1. Without a group the grid gets no rows.
void DBuild::FillGrid()
{
    BuildPointGrid& grid = *m_grid;
    const Container* group = m_wrapper.GetNominalGroup();
    const ROWCOL rows = group ? ROWCOL(group->GetTargets().GetSize()) : 0;
    // LockUpdate hands back the previous state. If a caller already held the lock, it stays held
    // at the end and the redraw is left to that caller.
    const bool locked = grid.LockUpdate(true);
    grid.SetColCount(kColCount - 1);
    grid.SetRowCount(rows);
    grid.ClearCells(CGXRange(0, 0, rows, 19));
    // Hides everything from column 13 on; the table below gives widths only to columns before
    // that.
    for (ROWCOL col = 13; col < kColCount; ++col)
        grid.SetColWidth(col, 0);
    for (const ColumnLook& look : kColumns) {
        grid.SetValueRange(CGXRange(0, look.col), CString(look.header));
        if (look.width)
            grid.SetColWidth(look.col, look.width);
    }
    // The name column is absent from kColumns because its header depends on the data: the group
    // name followed by "::", or "::" alone without a group.
    grid.SetValueRange(CGXRange(0, kColName), group ? group->GetName() + "::" : CString("::"));
    grid.SetColWidth(kColName, 98);
    // Solid dividers right of the status column and left of the actual, delta and magnitude columns.
    for (ROWCOL col : {ROWCOL(kColStatus + 1), ROWCOL(kColActual), ROWCOL(kColDelta), ROWCOL(kColMagnitude)})
        grid.SetStyleRange(CGXRange().SetCols(col, col),
                           CGXStyle().SetBorders(CGXStyle::BorderLeft, CGXPen{0, 2, kDividerColor}));
    CTDoc& document = m_wrapper.GetDocument();
    for (ROWCOL row = 1; row <= rows; ++row) {
        // The group is not null here, since without one rows is 0 and the loop does not run.
        const Target& point = *group->GetTargets().GetAt(row - 1);
        Vector nominal;
        document.ToWorking(*point.GetPosition(), nominal);
        // The target's zero-based position is stored in the row itself, and RowOfTargetIndex later
        // searches for this value.
        SetCellText(int(row), kColIndex, CString(std::to_string(row - 1).c_str()));
        SetStatus(int(row), kNormal, false);
        SetError(int(row), 0, false);
        SetCellText(int(row), kColName, point.GetName());
        SetCellNumber(int(row), kColNominal, nominal.x);
        SetCellNumber(int(row), kColNominal + 1, nominal.y);
        SetCellNumber(int(row), kColNominal + 2, nominal.z);
    }
    // Comes after the statuses and errors are written, because the repaint reads them to choose
    // each row's picture and colour.
    SetCurrentRow(1, true);
    grid.LockUpdate(locked);
    if (!locked)
        grid.RedrawCells();
}

// Reads a cell through atoi, so empty or non-numeric text counts as 0, the same result as for a
// row outside the grid.
int DBuild::CellInt(int row, ROWCOL col) const
{
    if (row < 0 || ROWCOL(row) > m_grid->GetRowCount())
        return 0;
    return std::atoi(m_grid->GetValueRowCol(ROWCOL(row), col).GetString());
}

// A row outside the grid is ignored without notice, so the setters built on this need no check of
// their own.
void DBuild::SetCellText(int row, ROWCOL col, const CString& text)
{
    if (row >= 0 && ROWCOL(row) <= m_grid->GetRowCount())
        m_grid->SetValueRange(CGXRange(ROWCOL(row), col), text);
}

bool DBuild::SetCellNumber(int row, ROWCOL col, double value)
{
    if (row < 0 || ROWCOL(row) > m_grid->GetRowCount() || col > m_grid->GetColCount())
        return false;
    // The number format follows the document's decimal places, so the displayed text can hold
    // fewer digits than the stored value. OnPointMeasured relies on that displayed text.
    m_grid->SetValueRange(CGXRange(ROWCOL(row), col), AdjustDoubleForRounding(value));
    m_grid->SetStyleRange(CGXRange(ROWCOL(row), col), CGXStyle()
                                                          .SetValueType(CGXStyle::ValueNumber)
                                                          .SetFormat(CGXStyle::FormatFixed)
                                                          .SetPlaces(m_wrapper.GetDocument().m_nDecimalPlaces));
    return true;
}

// Finds the current row by its flag in the hidden column, not by the grid's cell cursor. The first
// flagged row wins, and -1 means none is flagged.
int DBuild::GetCurrentRow() const
{
    for (ROWCOL row = 1; row <= m_grid->GetRowCount(); ++row)
        if (CellInt(int(row), kColCurrent) == 1)
            return int(row);
    return -1;
}

// Rewrites the flag in every row, so at most one is left set. A row outside the grid, such as -1,
// clears them all.
void DBuild::SetCurrentRow(int row, bool repaint)
{
    for (ROWCOL each = 1; each <= m_grid->GetRowCount(); ++each)
        m_grid->SetValueRange(CGXRange(each, kColCurrent), CString(int(each) == row ? "1" : "0"));
    // ROWCOL is cast from int, so a negative row is raised to 0 first.
    m_grid->SetCurrentCell(ROWCOL(std::max(row, 0)), kColName);
    if (repaint)
        RefreshRowLooks();
}

int DBuild::TargetIndexOfRow(int row) const
{
    if (row < 0 || ROWCOL(row) > m_grid->GetRowCount())
        return -1;
    return CellInt(row, kColIndex);
}

// The reverse of TargetIndexOfRow: a linear search for the stored index, with -1 when no row holds
// it.
int DBuild::RowOfTargetIndex(int index) const
{
    for (ROWCOL row = 1; row <= m_grid->GetRowCount(); ++row)
        if (CellInt(int(row), kColIndex) == index)
            return int(row);
    return -1;
}

void DBuild::SetStatus(int row, int state, bool repaint)
{
    SetCellText(row, kColState, CString(std::to_string(state).c_str()));
    if (repaint)
        RefreshRowLooks();
}

void DBuild::SetError(int row, int error, bool refresh)
{
    SetCellText(row, kColError, CString(std::to_string(error).c_str()));
    if (refresh)
        RefreshRowLooks();
}

// Kept apart from the status so that an anchor can be marked as measured in this pass and still be
// an anchor.
void DBuild::SetMeasured(int row, int measured)
{
    SetCellText(row, kColMeasured, CString(std::to_string(measured).c_str()));
}

// Gives the next row to measure after from, passing over ignored and already measured rows. With
// row 2 ignored and row 3 open, a call from row 1 gives 3. At the end of a multi-pass run it
// waits, starts a new pass and searches again from the top; -1 means the run is over.
int DBuild::NextRowInPass(int from)
{
    const int last = int(m_grid->GetRowCount());
    auto skipped = [this](int row) { return GetStatus(row) == kIgnored || GetMeasured(row) != 0; };
    for (int row = from + 1; row <= last; ++row)
        if (!skipped(row))
            return row;
    // A search from 0 has already covered every row, so finding nothing returns 0 at once, without
    // a delay or a new pass.
    if (from == 0)
        return 0;
    if (!m_bMultiPass)
        return -1;
    if (m_dPassDelay > 0.0)
        BKWProgress::DelayAndShowProgress(BKWLang.Get("Delaying before next pass..."), m_dPassDelay);
    // Clears the measured flags but not the statuses, so measured rows become eligible again while
    // ignored ones stay skipped.
    NewPass(false);
    for (int row = 1; row <= last; ++row)
        if (!skipped(row))
            return row;
    return -1;
}

// Same walk and return values as NextRowInPass, but only unmeasured anchors count and there is no
// delay before the new pass.
int DBuild::NextAnchorRow(int from)
{
    const int last = int(m_grid->GetRowCount());
    auto eligible = [this](int row) { return GetStatus(row) == kAnchor && GetMeasured(row) == 0; };
    for (int row = from + 1; row <= last; ++row)
        if (eligible(row))
            return row;
    if (from == 0)
        return 0;
    if (!m_bMultiPass)
        return -1;
    NewPass(false);
    for (int row = 1; row <= last; ++row)
        if (eligible(row))
            return row;
    return -1;
}

// Takes the target index, not the row. Returns false, with nothing changed, when no row holds that
// index.
bool DBuild::OnPointMeasured(int index, double x, double y, double z)
{
    const int row = RowOfTargetIndex(index);
    if (row < 0)
        return false;
    const double actual[3] = {x, y, z};
    double delta[3] = {0.0, 0.0, 0.0};
    for (ROWCOL axis = 0; axis < 3; ++axis) {
        SetCellNumber(row, kColActual + axis, actual[axis]);
        // The nominal as displayed.
        double nominal = 0.0;
        std::sscanf(m_grid->GetFormattedValue(ROWCOL(row), kColNominal + axis).GetString(), "%lf", &nominal);
        // Nominal minus actual: a nominal of 10.000 and an actual of 10.250 give -0.250. Because
        // the nominal is the displayed one, the delta agrees with what the operator sees.
        delta[axis] = nominal - actual[axis];
    }
    const double magnitude = std::sqrt(delta[0] * delta[0] + delta[1] * delta[1] + delta[2] * delta[2]);
    // A tolerance of 0 or less turns the check off. Deltas of 0.003, 0.004 and 0 have magnitude
    // 0.005, which fails a tolerance of 0.004 and passes one of 0.006.
    if (m_dTolerance > 0.0 && m_dTolerance < magnitude) {
        SetError(row, 1, false);
        // Painted directly because an anchor gets no row refresh further down, and the message box
        // may come up before any refresh.
        m_grid->SetRowBackgroundColor(ROWCOL(row), kErrorColor);
        if (m_bHaltOnToleranceError)
            AfxMessageBox(BKWLang.Get("Tolerance Error"));
    }
    for (ROWCOL axis = 0; axis < 3; ++axis)
        SetCellNumber(row, kColDelta + axis, delta[axis]);
    SetCellNumber(row, kColMagnitude, magnitude);
    SetMeasured(row, 1);
    // An anchor keeps its status so that NextAnchorRow finds it again in the next pass; only its
    // measured flag changes.
    if (GetStatus(row) != kAnchor)
        SetStatus(row, kMeasured, true);
    return true;
}

void DBuild::ClearRowValues(int row)
{
    // Depends on the actual, delta and magnitude columns being adjacent and in that order. The
    // nominals are outside the range and stay.
    for (ROWCOL col = kColActual; col <= kColMagnitude; ++col) {
        m_grid->ClearCells(CGXRange(ROWCOL(row), col));
        m_grid->SetValueRange(CGXRange(ROWCOL(row), col), CString(" "));
    }
}

// Empties the results, measured flags and errors of all rows. Statuses and nominals survive, which
// lets the same points be measured again.
bool DBuild::ClearPass()
{
    const bool locked = m_grid->LockUpdate(true);
    for (ROWCOL row = 1; row <= m_grid->GetRowCount(); ++row) {
        ClearRowValues(int(row));
        SetMeasured(int(row), 0);
        SetError(int(row), 0, false);
    }
    m_grid->LockUpdate(locked);
    if (!locked)
        m_grid->RedrawCells();
    return true;
}

void DBuild::NewPass(bool refresh)
{
    ClearPass();
    if (m_bAutoIncrementGroup)
        StringHelper::IncrementName(m_strDataGroup);
    // The name is copied after the increment, so the wrapper and the edit field both show the new
    // pass's group.
    m_wrapper.m_strDataGroup = m_strDataGroup;
    SetDlgItemText(IDC_BUILD_GROUP, m_strDataGroup);
    SetCurrentRow(1, refresh);
}

void DBuild::DelayBeforeNextMeasurement()
{
    // Waits only when measurements follow each other automatically.
    if (m_wrapper.m_bAutoContinue && m_dMeasurementDelay > 0.0)
        BKWProgress::DelayAndShowProgress(BKWLang.Get("Delaying before next measurement..."), m_dMeasurementDelay);
}

// Derives each row's picture and colour from the hidden state columns, so callers change the state
// first and refresh afterwards.
void DBuild::RefreshRowLooks()
{
    const int current = GetCurrentRow();
    for (ROWCOL row = 1; row <= m_grid->GetRowCount(); ++row) {
        int status = GetStatus(int(row));
        // Relies on kNormal being the lowest status and kMeasured the highest. Anything outside is
        // reset to normal.
        if (status < kNormal || status > kMeasured) {
            status = kNormal;
            // Passing false matters: a repaint request would call back into this method.
            SetStatus(int(row), status, false);
        }
        switch (status) {
        case kAnchor: m_grid->SetRowPictureAnchor(row); break;
        case kIgnored: m_grid->SetRowPictureIgnored(row); break;
        case kMeasured: m_grid->SetRowPictureMeasured(row); break;
        default: m_grid->SetRowPicturePlain(row); break;
        }
        if (int(row) != current)
            SetCellText(int(row), kColCurrent, "0");
        // A tolerance error outranks the current row's colour, so a current row with an error
        // shows as an error.
        m_grid->SetRowBackgroundColor(row, GetError(int(row)) == 1 ? kErrorColor
                                           : int(row) == current  ? kCurrentColor
                                                                  : kWhite);
    }
}
