/*
 * Turns mouse, wheel and scroll messages into actions on the cells of the grid model. A client
 * point goes through HitTest, the cell found becomes current, and its control may take the release
 * before the click handler sees it. HitTest, CellCenter and ScrollCellInView share one layout: the
 * header row, the frozen rows, then the rows from GetTopRow on, with columns never scrolled. A
 * change to that layout must be made in all three. The operator's clicks are sent as real messages
 * to points from CellCenter, so they take the same path as the mouse.
 */
#include "platform/grid/CGXGridWnd.h"

#include "platform/grid/CGXControl.h"
#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNAMIC(CGXGridWnd, CWnd)

namespace
{
// Each coordinate is cut to 16 bits, x in the low word and y in the high word, as mouse messages
// carry them.
LPARAM PointParam(CPoint point) { return MAKELPARAM(WORD(point.x), WORD(point.y)); }
} // namespace

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd()
{
    // By now the derived part of the object is gone, so virtual calls made while the window is
    // destroyed reach this class's handlers, not a derived grid's overrides.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGXGridWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("GXWND", "", style, rect, parent, id);
}

int CGXGridWnd::FixedRowsHeight() const
{
    int height = GetRowHeight(0);
    for (ROWCOL r = 1; r <= std::min(GetFrozenRows(), GetRowCount()); ++r)
        height += GetRowHeight(r);
    return height;
}

// Adds up row heights, then column widths, until the sum passes the point. With rows 20 high, one
// frozen row and top row 5, y = 50 passes the header (20) and row 1 (40) and falls in row 5 (60).
// The row may have been written even when the result is false.
bool CGXGridWnd::HitTest(CPoint point, ROWCOL& row, ROWCOL& col) const
{
    if (point.x < 0 || point.y < 0)
        return false;
    row = 0;
    int y = GetRowHeight(0);
    if (point.y >= y) {
        // Row 0 stands for "not found yet" in the loops below, which is sound because the header
        // was ruled out above. A row of height 0 is never hit.
        const auto reach = [&](ROWCOL r) {
            y += GetRowHeight(r);
            if (point.y < y)
                row = r;
        };
        for (ROWCOL r = 1; r <= std::min(GetFrozenRows(), GetRowCount()) && row == 0; ++r)
            reach(r);
        for (ROWCOL r = GetTopRow(); r <= GetRowCount() && row == 0; ++r)
            reach(r);
        if (row == 0)
            return false;
    }
    int x = 0;
    for (ROWCOL c = 0; c <= GetColCount(); ++c) {
        x += GetColWidth(c);
        if (point.x < x) {
            col = c;
            CGXRange block;
            if (GetCoveredCellsRowCol(row, col, block))
                row = block.top, col = block.left;
            return true;
        }
    }
    return false;
}

// The reverse of HitTest. For a row below the frozen ones the point is the cell's own only if the
// row is not scrolled off above the top row, so bring it into view first.
CPoint CGXGridWnd::CellCenter(ROWCOL row, ROWCOL col) const
{
    int x = 0;
    for (ROWCOL c = 0; c < col; ++c)
        x += GetColWidth(c);
    int y = 0;
    if (row != 0 && row <= GetFrozenRows()) {
        for (ROWCOL r = 0; r < row; ++r)
            y += GetRowHeight(r);
    } else if (row != 0) {
        y = FixedRowsHeight();
        for (ROWCOL r = GetTopRow(); r < row; ++r)
            y += GetRowHeight(r);
    }
    return CPoint(x + GetColWidth(col) / 2, y + GetRowHeight(row) / 2);
}

// Only the row scrolls; the column is merely checked against the grid.
BOOL CGXGridWnd::ScrollCellInView(ROWCOL row, ROWCOL col, UINT, BOOL)
{
    if (row > GetRowCount() || col > GetColCount())
        return FALSE;
    if (row <= GetFrozenRows())
        return TRUE; // always in view
    // Takes up the bounded value, as the frozen rows may have grown past the stored one.
    m_topRow = GetTopRow();
    if (row < m_topRow) {
        m_topRow = row;
    } else {
        CRect client;
        GetClientRect(&client);
        // The top row moves down until the rows from it to the cell's row fit below the fixed rows.
        int height = FixedRowsHeight();
        for (ROWCOL r = m_topRow; r <= row; ++r)
            height += GetRowHeight(r);
        // With a fixed height of 20, rows of 20 and a client height of 100, going from top row 1
        // to row 8 starts at 180 and drops rows 1 to 4, leaving row 5 on top. The second test
        // keeps the wanted row on top even if it is taller than the space.
        while (height > client.Height() && m_topRow < row)
            height -= GetRowHeight(m_topRow++);
    }
    // Under the update lock the scroll shows with the redraw.
    OnCellsChanged();
    return TRUE;
}

void CGXGridWnd::SetScrollBarMode(UINT bar, int mode)
{
    if (bar == SB_HORZ || bar == SB_BOTH)
        m_horzScrollMode = mode;
    if (bar == SB_VERT || bar == SB_BOTH)
        m_vertScrollMode = mode;
}

void CGXGridWnd::OnInitialUpdate()
{
    m_topRow = GetFrozenRows() + 1;
    // A current cell that still lies within the new layout stays current.
    if (m_hasCurrent && (m_currentRow > GetRowCount() || m_currentCol > GetColCount()))
        m_hasCurrent = false, m_currentRow = m_currentCol = 0;
    RedrawCells();
}

BOOL CGXGridWnd::IsActiveFrame() const
{
    const CWnd* active = CWnd::GetActiveWindow();
    return m_hWnd && active && active == GetTopLevelParent();
}

BOOL CGXGridWnd::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT, CPoint)
{
    if (IsSelectionEnabled()) {
        ClearSelection();
        SelectRange(CGXRange(row, col));
    }
    return TRUE;
}

BOOL CGXGridWnd::OnLButtonDblClkRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }

BOOL CGXGridWnd::OnRButtonClickedRowCol(ROWCOL, ROWCOL, UINT, CPoint) { return TRUE; }

BOOL CGXGridWnd::Paste() { return FALSE; }

void CGXGridWnd::SetCurrentCell(ROWCOL row, ROWCOL col)
{
    // Controls that draw their cells look different when current (a focused button, a live window);
    // only they need the cells drawn again.
    bool redraw = false;
    // Edit controls, and classes derived from them, do not count as drawing themselves.
    auto drawsItself = [](CGXControl* control) { return control && !dynamic_cast<CGXEditControl*>(control); };
    // The old cell's control is released before the new one is activated. Clicking the current
    // cell again skips this step but still binds and activates its control.
    if (m_hasCurrent && !(row == m_currentRow && col == m_currentCol))
        if (CGXControl* previous = GetControl(m_currentRow, m_currentCol)) {
            previous->Init(m_currentRow, m_currentCol);
            previous->SetActive(FALSE);
            redraw = drawsItself(previous);
        }
    m_currentRow = row, m_currentCol = col, m_hasCurrent = true;
    if (CGXControl* control = GetControl(row, col)) {
        control->Init(row, col);
        control->SetActive(TRUE);
        redraw = redraw || drawsItself(control);
    }
    if (redraw)
        OnCellsChanged();
}

void CGXGridWnd::OnLButtonDown(UINT, CPoint point)
{
    ROWCOL row, col;
    if (HitTest(point, row, col))
        SetCurrentCell(row, col);
}

void CGXGridWnd::OnLButtonUp(UINT flags, CPoint point)
{
    // Cleared before the hit test, so a release outside the cells does not keep the answer of an
    // earlier one.
    m_releaseTaken = false;
    ROWCOL row, col;
    if (!HitTest(point, row, col))
        return;
    // The release may fall on another cell than the press did; the cell under the release is the
    // one clicked.
    SetCurrentCell(row, col);
    if (CGXControl* control = GetControl(row, col)) {
        control->Init(row, col);
        // A control that takes the release ends the click here: the handler is not called and the
        // selection stays.
        if (control->LButtonUp(flags, point, CGXControl::HitCell)) {
            m_releaseTaken = true;
            return;
        }
    }
    OnLButtonClickedRowCol(row, col, flags, point);
}

void CGXGridWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    ROWCOL row, col;
    if (HitTest(point, row, col))
        OnLButtonDblClkRowCol(row, col, flags, point);
}

void CGXGridWnd::OnRButtonUp(UINT flags, CPoint point)
{
    ROWCOL row, col;
    if (HitTest(point, row, col))
        OnRButtonClickedRowCol(row, col, flags, point);
}

BOOL CGXGridWnd::OnMouseWheel(UINT, short delta, CPoint)
{
    // One line for each full 120 of delta, upwards when positive: 300 gives two lines up, -240 two
    // down, and 60 none.
    for (int notches = delta / 120; notches != 0; notches += notches > 0 ? -1 : 1)
        OnVScroll(notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    return TRUE;
}

// The controls are told, but the columns themselves do not move.
void CGXGridWnd::OnHScroll(UINT code, UINT pos, CWnd*)
{
    NotifyControls(WM_HSCROLL, MAKEWPARAM(WORD(code), WORD(pos)), 0);
}

void CGXGridWnd::OnVScroll(UINT code, UINT pos, CWnd*)
{
    // The controls hear of every scroll code, before the rows move; only the two line codes move
    // the top row.
    NotifyControls(WM_VSCROLL, MAKEWPARAM(WORD(code), WORD(pos)), 0);
    m_topRow = GetTopRow();
    if (code == SB_LINEUP && m_topRow > GetFrozenRows() + 1)
        --m_topRow;
    else if (code == SB_LINEDOWN && m_topRow < GetRowCount())
        ++m_topRow;
    else
        return;
    Invalidate();
}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE)
        return Paste();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CGXGridWnd::OnCellsChanged()
{
    if (m_hWnd && !IsLockUpdate())
        Invalidate();
}

void CGXGridWnd::ClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags)
{
    // One point serves both messages, so if the press moves the rows, the release goes to whatever
    // cell then lies there.
    const LPARAM at = PointParam(CellCenter(row, col));
    SendMessage(WM_LBUTTONDOWN, flags, at);
    SendMessage(WM_LBUTTONUP, flags, at);
}

void CGXGridWnd::DoubleClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags)
{
    ClickCellByOperator(row, col, flags);
    // The centre is worked out again because the click before it may have scrolled or resized the
    // grid.
    SendMessage(WM_LBUTTONDBLCLK, flags, PointParam(CellCenter(row, col)));
}

void CGXGridWnd::RightClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags)
{
    const LPARAM at = PointParam(CellCenter(row, col));
    SendMessage(WM_RBUTTONDOWN, flags, at);
    SendMessage(WM_RBUTTONUP, flags, at);
}

void CGXGridWnd::WheelByOperator(short delta)
{
    SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), 0);
}

bool CGXGridWnd::DragRowsByOperator(ROWCOL first, ROWCOL last, ROWCOL dest)
{
    return m_moveRows && MoveRows(first, last, dest);
}

bool CGXGridWnd::DragColWidthByOperator(ROWCOL col, int width)
{
    // Column 0, the row headers, may be resized too.
    if (!m_resizeColWidths || col > GetColCount() || width < 0)
        return false;
    SetColWidth(col, width);
    OnCellsChanged();
    return true;
}

bool CGXGridWnd::DragRowHeightByOperator(ROWCOL row, int height)
{
    if (!m_resizeRowHeights || row > GetRowCount() || height < 0)
        return false;
    SetRowHeight(row, height);
    OnCellsChanged();
    return true;
}
