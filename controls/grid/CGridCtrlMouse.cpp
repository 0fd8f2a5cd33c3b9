// CGridCtrl: the focus cell and the selection, and what keys and the mouse do to them.
#include "controls/grid/CGridCtrl.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WinSystem.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Identifies the timer that OnLButtonDown starts for scrolling during a selection; OnTimer ignores
// other ids.
constexpr UINT_PTR kAutoScrollTimer = 513;
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTCHARS = 0x0080;

// GetKeyState sets the high bit of its 16-bit result for a key that is down, which makes the value
// negative.
bool KeyHeld(int key) { return GetKeyState(key) < 0; }

// The nearest row or column before index that is shown (its size above 0); -1 when none is.
template <class Size> int PreviousShown(int index, Size size)
{
    // With widths 30, 0, 0, 50 and index 3 the search passes the two hidden columns and gives 0.
    // The test for i >= 0 must come first, or size would be asked for index -1.
    int i = index - 1;
    while (i >= 0 && size(i) <= 0)
        --i;
    return i;
}

// Mouse modes.
enum { MOUSE_NOTHING = 0, MOUSE_SELECT_ALL = 1, MOUSE_SELECT_COL = 2, MOUSE_SELECT_ROW = 3, MOUSE_SELECT_CELLS = 4,
       // The OVER modes are set while the pointer rests on a border, and a press turns them into
       // the SIZING modes. The PREPARE modes leave the decision open: releasing the button
       // completes a click or an edit, moving first begins a drag.
       MOUSE_OVER_ROW_DIVIDE = 6, MOUSE_SIZING_ROW = 7, MOUSE_OVER_COL_DIVIDE = 8, MOUSE_SIZING_COL = 9,
       MOUSE_PREPARE_EDIT = 10, MOUSE_PREPARE_DRAG = 11, MOUSE_DRAGGING = 12 };
} // namespace

// ---- selection ----------------------------------------------------------------------------------

BOOL CGridCtrl::IsCellSelected(int row, int col) const
{
    // With selection switched off the answer is FALSE whatever state the cell holds.
    if (!m_bEnableSelection)
        return FALSE;
    const CGridCellBase* cell = GetCell(row, col);
    return cell && (cell->GetState() & GVIS_SELECTED);
}

// Gives the smallest rectangle around all selected cells, which may include unselected ones: (2,3)
// and (5,1) give rows 2 to 5 and columns 1 to 3.
CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // Starts inside out, so the first valid cell sets all four borders. With nothing selected the
    // range stays that way, with maxima of -1, and callers must check it before use.
    CCellRange range(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, cell] : m_SelectedCellMap) {
        // The map can hold positions that rows or columns no longer reach.
        if (!IsValid(cell))
            continue;
        range.minRow = std::min(range.minRow, cell.row);
        range.minCol = std::min(range.minCol, cell.col);
        range.maxRow = std::max(range.maxRow, cell.row);
        range.maxCol = std::max(range.maxCol, cell.col);
    }
    return range;
}

// All selecting ends up here. With selectCells set, the range replaces the old selection, together
// with the cells kept in m_PrevSelectedCellMap; without it, the range is taken out of the
// selection and other cells are left alone.
void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint, BOOL selectCells)
{
    if (!m_bEnableSelection)
        return;
    // Fixed cells cannot be selected, so an index among them moves to the first non-fixed one:
    // with one fixed row, 0 becomes 1. Negative values pass unchanged because -1 stands for no
    // range.
    if (minRow >= 0 && minRow < m_nFixedRows)
        minRow = m_nFixedRows;
    if (maxRow >= 0 && maxRow < m_nFixedRows)
        maxRow = m_nFixedRows;
    if (minCol >= 0 && minCol < m_nFixedCols)
        minCol = m_nFixedCols;
    if (maxCol >= 0 && maxCol < m_nFixedCols)
        maxCol = m_nFixedCols;
    const CCellRange range(minRow, minCol, maxRow, maxCol);
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Cells scrolled out of view get their new state but no repaint. forceRepaint chooses between
    // drawing a cell now and marking its area for the next paint.
    const auto redraw = [&](int row, int col) {
        if (!visible.InRange(row, col))
            return;
        if (forceRepaint)
            RedrawCell(row, col);
        else
            InvalidateCellRect(row, col);
    };
    if (selectCells) {
        // Everything selected so far is unselected first.
        const auto selected = m_SelectedCellMap;
        // Runs over a copy, because the body erases entries from the map itself.
        for (const auto& [key, cell] : selected) {
            if (!IsValid(cell)) {
                m_SelectedCellMap.erase(key);
                continue;
            }
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
            // Cells inside the new range are left out here; they are selected again further down
            // and redrawn then.
            if (!range.InRange(cell.row, cell.col))
                redraw(cell.row, cell.col);
        }
        // Brings back what was selected before a press with Ctrl, so that the new rectangle adds
        // to it. A range of -1, as ClearSelection passes, skips this and leaves nothing selected.
        if (minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0) {
            for (const auto& [key, cell] : m_PrevSelectedCellMap) {
                if (!IsValid(cell))
                    continue;
                SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_SELECTED);
                redraw(cell.row, cell.col);
            }
        }
    }
    if (IsValid(range)) {
        for (int r = minRow; r <= maxRow; ++r) {
            for (int c = minCol; c <= maxCol; ++c) {
                const UINT state = GetItemState(r, c);
                const bool selected = (state & GVIS_SELECTED) != 0;
                // A cell already in the wanted state is neither set nor redrawn, which keeps a
                // growing selection from flickering.
                if (selected == bool(selectCells))
                    continue;
                SetItemState(r, c, selectCells ? state | GVIS_SELECTED : state & ~GVIS_SELECTED);
                redraw(r, c);
            }
        }
    }
}

void CGridCtrl::ClearSelection()
{
    // The kept cells are dropped as well, or the next range would select them again.
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
}

// Like ClearSelection, but the focus cell is given up too, so m_idCurrentCell is (-1, -1)
// afterwards.
void CGridCtrl::ResetSelectedRange()
{
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bEnableSelection)
        return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

// Selects whole columns between the anchor cell and this one, in either direction: an anchor in
// column 4 and a cell in column 2 give columns 2 to 4. Cells in fixed columns are ignored.
void CGridCtrl::SelectColumns(CCellID cell, BOOL forceRedraw, BOOL selectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || cell.col < m_nFixedCols)
        return;
    SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, cell.col), m_nRows - 1,
                     std::max(m_SelectionStartCell.col, cell.col), forceRedraw, selectCells);
}

// The row counterpart of SelectColumns: all non-fixed columns of the rows between the anchor and
// the cell.
void CGridCtrl::SelectRows(CCellID cell, BOOL forceRedraw, BOOL selectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || cell.row < m_nFixedRows)
        return;
    SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), m_nFixedCols,
                     std::max(m_SelectionStartCell.row, cell.row), m_nCols - 1, forceRedraw, selectCells);
}

// Selects the rectangle with the anchor and this cell as opposite corners. A fixed cell changes
// nothing, so the last selection stays while the pointer crosses the headings.
void CGridCtrl::SelectCells(CCellID cell, BOOL forceRedraw, BOOL selectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || IsCellFixed(cell.row, cell.col))
        return;
    SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), std::min(m_SelectionStartCell.col, cell.col),
                     std::max(m_SelectionStartCell.row, cell.row), std::max(m_SelectionStartCell.col, cell.col),
                     forceRedraw, selectCells);
}

// The mouse mode decides what shape a selection takes, so callers must set m_MouseMode before
// calling. In modes other than the four selecting ones nothing happens.
void CGridCtrl::OnSelecting(const CCellID& cell)
{
    if (!m_bEnableSelection)
        return;
    switch (m_MouseMode) {
    case MOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case MOUSE_SELECT_COL:
        SelectColumns(cell, FALSE);
        break;
    case MOUSE_SELECT_ROW:
        SelectRows(cell, FALSE);
        break;
    case MOUSE_SELECT_CELLS:
        SelectCells(cell, FALSE);
        break;
    default:
        break;
    }
}

// Moves the focus, keeps the GVIS_FOCUSED state in step with m_idCurrentCell and returns the cell
// that had it before. Passing (-1, -1) removes the focus.
CCellID CGridCtrl::SetFocusCell(CCellID cell)
{
    // Nothing is redrawn for the same cell. A caller that needs the full change anyway first sets
    // the focus to (-1, -1).
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;
    const CCellID previous = m_idCurrentCell;
    // The focus cannot rest on a fixed cell; -1 is left alone as it means no cell.
    if (cell.row != -1 && cell.row < m_nFixedRows)
        cell.row = m_nFixedRows;
    if (cell.col != -1 && cell.col < m_nFixedCols)
        cell.col = m_nFixedCols;
    // The headings of a column or a row are redrawn only if the focus left or entered that column
    // or row. Moving down within a column thus repaints two row headings and no column heading.
    const auto redrawHeaders = [&](const CCellID& around, bool col, bool row) {
        if (col)
            for (int r = 0; r < m_nFixedRows; ++r)
                RedrawCell(r, around.col);
        if (row)
            for (int c = 0; c < m_nFixedCols; ++c)
                RedrawCell(around.row, c);
    };
    if (IsValid(previous)) {
        // The old cell loses its state and is redrawn before the new one is stored, so that two
        // cells do not carry the focus state at once.
        SetItemState(previous.row, previous.col, GetItemState(previous.row, previous.col) & ~GVIS_FOCUSED);
        RedrawCell(previous.row, previous.col);
        redrawHeaders(previous, previous.col != cell.col, previous.row != cell.row);
    }
    m_idCurrentCell = cell;
    if (IsValid(cell)) {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_FOCUSED);
        RedrawCell(cell.row, cell.col);
        redrawHeaders(cell, previous.col != cell.col, previous.row != cell.row);
    }
    return previous;
}

// ---- messages -----------------------------------------------------------------------------------

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return LRESULT(OnGetDlgCode());
    case WM_ERASEBKGND:
        // Reports the background as done, so that it is not erased before each paint, which would
        // flicker.
        return TRUE;
    case WM_IME_CHAR:
        // Begins editing with the composed character, under nearly the same conditions as OnChar.
        // The point (-1, -1) stands for no click position.
        if (!KeyHeld(VK_CONTROL) && m_MouseMode == MOUSE_NOTHING && wParam != VK_ESCAPE)
            OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), UINT(wParam));
        return 0;
    case WM_CAPTURECHANGED:
        // For this message lParam holds the window that gains the capture.
        OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam)));
        return 0;
    case WM_SETCURSOR:
        // The low word is the hit test result. Outside the client area, as on scroll bars, the
        // base class picks the pointer.
        if (LOWORD(DWORD(lParam)) == HTCLIENT) {
            OnSetCursor();
            return TRUE;
        }
        break;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return 0;
    case WM_SETFONT: {
        // The base class handles the message first; then the four default cells take the font
        // over, so that cells relying on a default follow it. Here wParam is a pointer to a CFont
        // and may be null, in which case the defaults stay.
        CWnd::WindowProc(message, wParam, lParam);
        if (auto* font = reinterpret_cast<CFont*>(wParam)) {
            LOGFONT logFont;
            font->GetLogFont(&logFont);
            for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
                cell->SetDefaultFont(logFont);
        }
        Refresh();
        return 0;
    }
    case WM_GETFONT:
        // The normal default cell's font.
        m_defaultFont.CreateFontIndirect(m_cellDefault.GetFont());
        // The font belongs to the grid: the caller gets a pointer to a member and must not delete
        // it.
        return LRESULT(&m_defaultFont);
    case WM_PASTE:
        OnEditPaste();
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

UINT CGridCtrl::OnGetDlgCode()
{
    // Asks the dialog to leave arrow keys, characters and Tab to the grid. With Ctrl held Tab is
    // not claimed, which leaves the user a way to move on to the next control.
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (!KeyHeld(VK_CONTROL))
        code |= DLGC_WANTTAB;
    return code;
}

void CGridCtrl::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    // Without a focus cell there is nothing to move or edit, so even the shortcuts are left to the
    // base class.
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(ch, repeatCount, flags);
        return;
    }
    const bool ctrl = KeyHeld(VK_CONTROL), shift = KeyHeld(VK_SHIFT);
    // Ctrl combinations not listed here go on below; MoveKey gives Ctrl+Home and Ctrl+End their
    // meaning.
    if (ctrl) {
        switch (ch) {
        case 'A':
            OnEditSelectAll();
            return;
        case 'X':
            OnEditCut();
            return;
        case VK_INSERT:
        case 'C':
            OnEditCopy();
            return;
        case 'V':
            OnEditPaste();
            return;
        default:
            break;
        }
    }
    if (shift && ch == VK_INSERT) {
        OnEditPaste();
        return;
    }
    if (ch == VK_DELETE) {
        // The bounding range is what gets cleared: with (2,1) and (4,3) selected, the shown cells
        // between them are cleared too. An empty selection gives an invalid range, and the user is
        // not asked.
        const CCellRange range = GetSelectedCellRange();
        if (IsValid(range) && IsCellEditable(range.minRow, range.minCol) &&
            MessageBox(BKWLang.Get("Delete cell(s).  Are you sure?"), nullptr, MB_YESNO) == IDYES) {
            for (int r = range.minRow; r <= range.maxRow; ++r) {
                // Hidden rows keep their contents, as do hidden columns below, since the user
                // cannot see that they would be deleted.
                if (GetRowHeight(r) <= 0)
                    continue;
                for (int c = range.minCol; c <= range.maxCol; ++c)
                    if (GetColumnWidth(c) > 0)
                        ValidateAndModifyCellContents(r, c, "");
                // A range reaching column 0 also hides the row by setting its height to 0.
                // SetSelectedRange moves past fixed columns, so this takes a grid without any.
                if (range.minCol == 0)
                    SetRowHeight(r, 0);
            }
            Refresh();
        }
        return;
    }
    MoveKey(ch, ctrl, shift, repeatCount, flags);
}

// Works out the target cell, extends or moves the selection, moves the focus and then scrolls the
// target into view. The two scrolled flags record which directions need an end-of-scroll message.
void CGridCtrl::MoveKey(UINT ch, BOOL ctrl, BOOL shift, UINT repeatCount, UINT flags)
{
    CCellID next = m_idCurrentCell;
    bool horizontalScrolled = false, verticalScrolled = false, wrapped = false;
    const bool tab = ch == VK_TAB;
    const bool backTab = tab && shift;
    switch (ch) {
    case VK_UP: {
        // Passes over hidden rows. If no shown row lies above, next keeps its row and the key has
        // no effect.
        int r = next.row - 1;
        while (r >= m_nFixedRows && GetRowHeight(r) <= 0)
            --r;
        if (r >= m_nFixedRows)
            next.row = r;
        break;
    }
    case VK_DOWN: {
        int r = next.row + 1;
        while (r < m_nRows && GetRowHeight(r) <= 0)
            ++r;
        if (r < m_nRows)
            next.row = r;
        break;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_TAB: {
        const bool left = ch == VK_LEFT || backTab;
        // Steps past hidden columns in the chosen direction: with widths 50, 0, 50 the right arrow
        // moves from column 0 to 2. Running off either end leaves next unchanged unless Tab wraps
        // to another row.
        int c = next.col + (left ? -1 : 1);
        while (c >= m_nFixedCols && c < m_nCols && GetColumnWidth(c) <= 0)
            c += left ? -1 : 1;
        if (left && c >= m_nFixedCols) {
            next.col = c;
        } else if (!left && c < m_nCols) {
            next.col = c;
        } else if (tab && left && next.col == m_nFixedCols) {
            // Shift+Tab in the first column: the last shown column of the row above.
            if (next.row - 1 >= m_nFixedRows) {
                int last = m_nCols - 1;
                while (last > m_nFixedCols && GetColumnWidth(last) <= 0)
                    --last;
                // The wrap is recorded because the view must then jump to the other end of the
                // columns, not scroll by one.
                next = CCellID(next.row - 1, last);
                wrapped = true;
            }
        } else if (tab && !left && next.col == m_nCols - 1) {
            // Tab in the last column: the first shown column of the next row.
            if (next.row + 1 < m_nRows) {
                int first = m_nFixedCols;
                while (first < m_nCols - 1 && GetColumnWidth(first) <= 0)
                    ++first;
                next = CCellID(next.row + 1, first);
                wrapped = true;
            }
        }
        break;
    }
    case VK_PRIOR: {
        // The top row before and after the scroll tells how far the page moved, and the focus
        // moves by as much: from top row 21 to 11, a focus on row 25 goes to 15. If the view did
        // not move, the focus goes to the first non-fixed row.
        const int before = GetTopleftNonFixedCell().row;
        SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
        verticalScrolled = true;
        const int moved = before - GetTopleftNonFixedCell(TRUE).row;
        next.row = moved > 0 ? std::max(m_nFixedRows, next.row - moved) : m_nFixedRows;
        break;
    }
    case VK_NEXT: {
        // Mirrors the page up case: a view moving from row 1 to 11 takes the focus from 5 to 15,
        // at most to the last row. Without movement the last row is taken.
        const int before = GetTopleftNonFixedCell().row;
        SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        verticalScrolled = true;
        const int moved = GetTopleftNonFixedCell(TRUE).row - before;
        next.row = moved > 0 ? std::min(m_nRows - 1, next.row + moved) : m_nRows - 1;
        break;
    }
    case VK_HOME: {
        SendMessage(WM_HSCROLL, SB_LEFT, 0);
        horizontalScrolled = true;
        // The first shown column is taken; if all are hidden the search stops at the last one, so
        // next stays a real column.
        next.col = m_nFixedCols;
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) <= 0)
            ++next.col;
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_TOP, 0);
            verticalScrolled = true;
            next.row = m_nFixedRows;
        }
        // Needed above all after Ctrl+Home, when the first non-fixed row may be hidden.
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) <= 0)
            ++next.row;
        break;
    }
    case VK_END: {
        SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        horizontalScrolled = true;
        next.col = m_nCols - 1;
        while (next.col > m_nFixedCols + 1 && GetColumnWidth(next.col) <= 0)
            --next.col;
        if (ctrl) {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            verticalScrolled = true;
            next.row = m_nRows - 1;
        }
        while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) <= 0)
            --next.row;
        break;
    }
    case VK_F2:
        // Starts editing as a mouse click would, but without a position.
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), VK_LBUTTON);
        return;
    default:
        CWnd::OnKeyDown(ch, repeatCount, flags);
        return;
    }
    if (next == m_idCurrentCell)
        return;
    // Selects as if the mouse had done so: the mode is borrowed for the call and put back. While
    // the mouse is selecting, as when OnTimer sends key messages, this is skipped and the caller
    // extends the selection itself.
    if (m_MouseMode == MOUSE_NOTHING) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = MOUSE_SELECT_CELLS;
        // The anchor moves along with the focus unless Shift extends the selection. Shift+Tab is a
        // plain move backwards, so it sets the anchor too.
        if (!shift || tab)
            m_SelectionStartCell = next;
        OnSelecting(next);
        m_MouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next.row, next.col)) {
        // A wrap changes the row by one and the column by the full width, hence one line
        // vertically and a jump to the far end horizontally: to the maximum going back, to 0 going
        // forward.
        if (wrapped) {
            SendMessage(WM_VSCROLL, backTab ? SB_LINEUP : SB_LINEDOWN, 0);
            SetScrollPos32(SB_HORZ, backTab ? m_nHScrollMax : 0);
            verticalScrolled = horizontalScrolled = true;
        } else {
            switch (ch) {
            case VK_RIGHT:
            case VK_TAB:
                SendMessage(WM_HSCROLL, backTab ? SB_LINELEFT : SB_LINERIGHT, 0);
                horizontalScrolled = true;
                break;
            case VK_LEFT:
                SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
                horizontalScrolled = true;
                break;
            case VK_DOWN:
                SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
                verticalScrolled = true;
                break;
            case VK_UP:
                SendMessage(WM_VSCROLL, SB_LINEUP, 0);
                verticalScrolled = true;
                break;
            default:
                break;
            }
        }
        EnsureVisible(next.row, next.col);
        Refresh();
    }
    EnsureVisible(next.row, next.col);
    // Ends each scroll sequence once, after all the steps above have been made.
    if (horizontalScrolled)
        SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    if (verticalScrolled)
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
}

// Typing on a cell opens its editor with the typed character. Ctrl combinations, Escape and Tab
// are no text and are left out, as is typing while the mouse is in use.
void CGridCtrl::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    if (!KeyHeld(VK_CONTROL) && m_MouseMode == MOUSE_NOTHING && ch != VK_ESCAPE && ch != VK_TAB)
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), ch);
    CWnd::OnChar(ch, repeatCount, flags);
}

// ---- mouse --------------------------------------------------------------------------------------

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint point)
{
    // Column widths can be changed only in the heading area, so a grid without fixed rows offers
    // no column borders.
    if (point.y >= GetFixedRowHeight())
        return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint origin;
    if (!IsValid(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return FALSE;
    const int endX = origin.x + GetColumnWidth(cell.col);
    // Both sides of a border count. For a column from 100 to 180 and a range of 3, x from 100 to
    // 102 and from 178 on is a hit. The left edge of column 0 is left out because no column lies
    // before it.
    return (point.x - origin.x < m_nResizeCaptureRange && cell.col != 0) || endX - point.x < m_nResizeCaptureRange;
}

BOOL CGridCtrl::MouseOverRowResizeArea(CPoint point)
{
    // The same test turned round: row heights change only in the fixed columns, and the top edge
    // of row 0 is no border.
    if (point.x >= GetFixedColumnWidth())
        return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint origin;
    if (!IsValid(cell) || !GetCellOrigin(cell.row, cell.col, &origin))
        return FALSE;
    const int endY = origin.y + GetRowHeight(cell.row);
    return (point.y - origin.y < m_nResizeCaptureRange && cell.row != 0) || endY - point.y < m_nResizeCaptureRange;
}

// Records where the sizing line is and has the old and the new strip repainted; nothing is drawn
// here. A negative x takes the line away.
void CGridCtrl::InvertSizingLine(CPoint point, bool vertical)
{
    CRect client;
    ClientRect(client);
    const auto lineArea = [&](int at) {
        return m_sizingVertical ? CRect(at, client.top, at + 2, client.bottom) : CRect(client.left, at, client.right, at + 2);
    };
    // This must come before m_sizingVertical changes, because lineArea reads that member and the
    // old line has to be erased in its own direction.
    if (m_sizingLine >= 0)
        Invalidate(lineArea(m_sizingLine));
    m_sizingVertical = vertical;
    m_sizingLine = vertical ? point.x : point.y;
    if (point.x < 0)
        m_sizingLine = -1;
    else
        Invalidate(lineArea(m_sizingLine));
}

// With the button up it looks for resizable borders and keeps the cell tip current; with the
// button down it continues what the press began: selecting, sizing or dragging.
void CGridCtrl::OnMouseMove(UINT flags, CPoint point)
{
    CRect client;
    ClientRect(client);
    // Positions outside the client area count only for a drag; scrolling during a selection is
    // handled by OnTimer.
    if (m_MouseMode != MOUSE_DRAGGING && !client.PtInRect(point))
        return;
    if (!m_bLMouseButtonDown || m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            platform::SetPointer(platform::Pointer::SizeWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            platform::SetPointer(platform::Pointer::SizeNS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        } else {
            platform::SetPointer(platform::Pointer::Arrow);
            m_MouseMode = MOUSE_NOTHING;
        }
        if (m_MouseMode == MOUSE_NOTHING) {
            const CCellID cell = GetCellFromPt(point);
            // Kept from before the tip may change, so that the area it leaves can be repainted.
            const CRect before = m_TitleTip.GetRect();
            bool shown = false;
            if (CGridCellBase* over = GetCell(cell.row, cell.col)) {
                over->OnMouseOver();
                CRect rect, tipRect;
                const CString tip = over->GetTipText();
                // The tip-text rectangle is the cell's, narrowed by the cell.
                if (!tip.IsEmpty() && !over->IsEditing() && GetCellRect(cell.row, cell.col, &rect) &&
                    over->GetTipTextRect(&(tipRect = rect)))
                    shown = m_TitleTip.Show(tipRect, tip, rect, over->GetFont(), m_crTTipTextClr, m_crTTipBackClr);
            }
            if (!shown)
                m_TitleTip.Hide();
            // Repaints only when the tip appeared, vanished or moved; an unchanged rectangle costs
            // nothing as the pointer moves within a cell.
            if (m_TitleTip.GetRect() != before) {
                InvalidateTitleTip(before);
                InvalidateTitleTip(m_TitleTip.GetRect());
            }
        }
        m_LastMousePoint = point;
        return;
    }
    // A press outside the cells began nothing that a move could continue.
    if (!IsValid(m_LeftClickDownCell)) {
        m_LastMousePoint = point;
        return;
    }
    if (m_bLMouseButtonDown) {
        switch (m_MouseMode) {
        case MOUSE_SELECT_COL:
        case MOUSE_SELECT_ROW:
        case MOUSE_SELECT_CELLS: {
            const CCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            // Acts only when the pointer is over a cell other than the focus cell, since many
            // moves arrive within one cell.
            if (cell != m_idCurrentCell) {
                OnSelecting(cell);
                // The focus follows, moved out of the headings. While cells are selected, a fixed
                // cell under the pointer leaves it where it was.
                if (!IsCellFixed(cell.row, cell.col) || m_MouseMode != MOUSE_SELECT_CELLS)
                    SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
            }
            break;
        }
        case MOUSE_SIZING_COL:
        case MOUSE_SIZING_ROW:
            // The sizing line follows the mouse.
            InvertSizingLine(point, m_MouseMode == MOUSE_SIZING_COL);
            break;
        case MOUSE_PREPARE_EDIT:
        case MOUSE_PREPARE_DRAG:
            // A move after a press on the focus cell's text means dragging, so the pending edit is
            // given up; the release then no longer opens the editor.
            m_MouseMode = MOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default:
            break;
        }
    }
    m_LastMousePoint = point;
    (void)flags;
}

void CGridCtrl::HideTitleTip()
{
    if (!m_TitleTip.IsShown())
        return;
    // The rectangle is read while the tip is still shown, as its area must be known for the
    // repaint.
    InvalidateTitleTip(m_TitleTip.GetRect());
    m_TitleTip.Hide();
}

void CGridCtrl::InvalidateTitleTip(const CRect& rect)
{
    // Invalidate leaves out the right and bottom edges, so one pixel is added to cover the tip
    // completely.
    if (!rect.IsRectEmpty())
        Invalidate(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
}

// Decides what the press begins, tried in this order: an edit, taking a selected cell out with
// Ctrl, a drag, sizing, or a new selection. The result stays in m_MouseMode for OnMouseMove and
// OnLButtonUp.
void CGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    HideTitleTip();
    SetFocus();
    m_bLMouseButtonDown = TRUE;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    if (!IsValid(m_LeftClickDownCell))
        return;
    const bool shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
    // A plain press sets the anchor of the selection. With Shift the old anchor stays and the
    // selection stretches from there; if there is none, the focus cell serves.
    if (!shift)
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;
    EndEditing();
    CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col);
    if (cell)
        cell->OnClickDown(GetPointClicked(m_LeftClickDownCell.row, m_LeftClickDownCell.col, point));
    CRect textRect;
    // The text rectangle includes its right and bottom edges, but PtInRect does not, hence the
    // added 1.
    const bool inText = GetTextRect(m_LeftClickDownCell.row, m_LeftClickDownCell.col, &textRect) &&
                        CRect(textRect.left, textRect.top, textRect.right + 1, textRect.bottom + 1).PtInRect(point);
    // The second press on the focus cell's text prepares an edit, which waits for the release
    // because the user may still start a drag. This way out is before SetCapture, so no capture is
    // held.
    if (m_LeftClickDownCell == m_idCurrentCell && !ctrl && inText &&
        IsCellEditable(m_LeftClickDownCell.row, m_LeftClickDownCell.col)) {
        m_MouseMode = MOUSE_PREPARE_EDIT;
        return;
    }
    if (IsCellSelected(m_LeftClickDownCell.row, m_LeftClickDownCell.col)) {
        if (ctrl) {
            SetFocusCell(m_LeftClickDownCell);
            // With FALSE as the last argument the rectangle is unselected. Without Shift the
            // anchor is the pressed cell, so just this one cell is taken out.
            SelectCells(m_LeftClickDownCell, TRUE, FALSE);
            return;
        }
        if (m_bAllowDragAndDrop)
            m_MouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_MouseMode != MOUSE_OVER_COL_DIVIDE && m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
        // Clearing the focus first makes SetFocusCell run in full even when the same cell is
        // pressed again. On a border the focus stays, since the press is meant for sizing.
        SetFocusCell(-1, -1);
        if (m_nRows > m_nFixedRows && m_nCols > m_nFixedCols)
            SetFocusCell(std::max(m_LeftClickDownCell.row, m_nFixedRows),
                         std::max(m_LeftClickDownCell.col, m_nFixedCols));
    }
    // With the capture, moves and the release reach the grid even when the pointer leaves it.
    SetCapture();
    // Checks the borders again for a press that no mouse move came before.
    if (m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            platform::SetPointer(platform::Pointer::SizeWE);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            platform::SetPointer(platform::Pointer::SizeNS);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }
    CRect shown;
    GetVisibleNonFixedCellRange(&shown);
    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        m_MouseMode = MOUSE_SIZING_COL;
        // A last column too narrow to grab is taken at the right end of the shown cells.
        const int last = m_nCols - 1;
        // If the last column has width 1 and the range is 3, its border cannot be hit apart from
        // its neighbour's. A press near the right end of the shown cells therefore means the last
        // column, even when it is hidden.
        const bool lastTooNarrow = GetColumnWidth(last) < m_nResizeCaptureRange;
        if (lastTooNarrow && std::abs(point.x - shown.right) < m_nResizeCaptureRange)
            m_LeftClickDownCell.col = last;
        CPoint origin;
        GetCellOrigin(0, m_LeftClickDownCell.col, &origin);
        // In so narrow a last column every point is near the left border, so it is excepted;
        // otherwise the column before it would be sized.
        const bool onLeftBorder = point.x - origin.x < m_nResizeCaptureRange &&
                                  !(m_LeftClickDownCell.col == last && lastTooNarrow);
        // On a column's left border the column to the left is sized, passing over hidden ones.
        if (onLeftBorder) {
            // With widths 60, 0, 40 a press on the left border of column 2 sizes column 0. If no
            // shown column lies before it, sizing is given up.
            const int c = PreviousShown(m_LeftClickDownCell.col, [this](int i) { return GetColumnWidth(i); });
            if (c < 0) {
                m_MouseMode = MOUSE_NOTHING;
                m_LastMousePoint = point;
                return;
            }
            m_LeftClickDownCell.col = c;
        }
        InvertSizingLine(point, true);
        ConfinePointerWhileSizing(true);
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        m_MouseMode = MOUSE_SIZING_ROW;
        const int last = m_nRows - 1;
        // The same rule as for columns, with heights and the lower end of the shown cells.
        const bool lastTooNarrow = GetRowHeight(last) < m_nResizeCaptureRange;
        if (lastTooNarrow && std::abs(point.y - shown.bottom) < m_nResizeCaptureRange)
            m_LeftClickDownCell.row = last;
        CPoint origin;
        GetCellOrigin(m_LeftClickDownCell.row, 0, &origin);
        if (point.y - origin.y < m_nResizeCaptureRange && !(m_LeftClickDownCell.row == last && lastTooNarrow)) {
            const int r = PreviousShown(m_LeftClickDownCell.row, [this](int i) { return GetRowHeight(i); });
            if (r < 0) {
                m_MouseMode = MOUSE_NOTHING;
                m_LastMousePoint = point;
                return;
            }
            m_LeftClickDownCell.row = r;
        }
        InvertSizingLine(point, false);
        ConfinePointerWhileSizing(false);
    } else if (m_MouseMode != MOUSE_PREPARE_DRAG) {
        // Sent before anything changes, so the parent still finds the old selection.
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
        m_PrevSelectedCellMap.clear();
        // Ctrl keeps the present selection; SetSelectedRange adds it back each time the new
        // rectangle changes.
        if (ctrl)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        CCellID clicked = m_LeftClickDownCell;
        if (m_LeftClickDownCell.row < m_nFixedRows)
            OnFixedRowClick(clicked);
        if (m_LeftClickDownCell.col < m_nFixedCols) {
            OnFixedColumnClick(clicked);
        } else {
            m_MouseMode = MOUSE_SELECT_CELLS;
            OnSelecting(m_LeftClickDownCell);
            // Moves stop arriving when the pointer rests outside the grid, so a timer keeps
            // scrolling and extending the selection until the release.
            m_nTimerID = SetTimer(kAutoScrollTimer, UINT(m_nTimerInterval));
        }
    }
    m_LastMousePoint = point;
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    CWnd::OnLButtonUp(flags, point);
    m_bLMouseButtonDown = FALSE;
    // Ends the limit that ConfinePointerWhileSizing may have set; with none in force this changes
    // nothing.
    platform::ClipPointer(nullptr);
    // A press that prepared an edit or took a cell out of the selection took no capture, so there
    // is none to release.
    if (GetCapture() == this) {
        ReleaseCapture();
        if (m_nTimerID)
            KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    switch (m_MouseMode) {
    case MOUSE_PREPARE_EDIT:
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col,
                   GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point), VK_LBUTTON);
        break;
    case MOUSE_PREPARE_DRAG:
        // Reached when the button comes up without a move: the press on a selected cell was a
        // click after all, and the selection is dropped.
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
            cell->OnClick(GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point));
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_CLICK);
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
        ResetSelectedRange();
        // The focus has just been cleared by ResetSelectedRange, so this notification carries (-1,
        // -1).
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
        break;
    case MOUSE_SIZING_COL:
        InvertSizingLine(CPoint(-1, -1), true);
        // A release at the point of the press is no sizing and leaves the width as it was.
        if (point != m_LeftClickDownPoint && !(point.x == 0 && point.y == 0)) {
            CPoint origin;
            if (GetCellOrigin(0, m_LeftClickDownCell.col, &origin) ||
                GetCellOrigin(m_nFixedRows, m_LeftClickDownCell.col, &origin)) {
                // The new width runs from the column's left edge to the pointer. With the edge at
                // 100 and a release at 90 it is -10, which becomes 0 if m_bHiddenColUnhide allows
                // hiding, else 1, so the column stays shown.
                const int width = std::max(point.x - origin.x, m_bHiddenColUnhide ? 0 : 1);
                SetColumnWidth(m_LeftClickDownCell.col, width);
                // The total width has changed, so the scroll ranges are set again before the
                // repaint.
                ResetScrollBars();
                Refresh();
            }
        }
        break;
    case MOUSE_SIZING_ROW:
        InvertSizingLine(CPoint(-1, -1), false);
        if (point != m_LeftClickDownPoint && !(point.x == 0 && point.y == 0)) {
            CPoint origin;
            if (GetCellOrigin(m_LeftClickDownCell.row, 0, &origin) ||
                GetCellOrigin(m_LeftClickDownCell.row, m_nFixedCols, &origin)) {
                // As with columns, a height of 0 is reached only when m_bHiddenRowUnhide is set.
                const int height = std::max(point.y - origin.y, m_bHiddenRowUnhide ? 0 : 1);
                SetRowHeight(m_LeftClickDownCell.row, height);
                ResetScrollBars();
                Refresh();
            }
        }
        break;
    default:
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
            cell->OnClick(GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point));
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_CLICK);
        break;
    }
    // Reset only now, because the switch and the handlers called from it still need the mode.
    m_MouseMode = MOUSE_NOTHING;
    platform::SetPointer(platform::Pointer::Arrow);
    // The owner learns of the click as from a simple control, with notification code 0. The
    // message is posted, so it is handled after this method has returned.
    if (IsValid(m_LeftClickDownCell))
        if (CWnd* owner = GetOwner())
            owner->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), 0), LPARAM(m_hWnd));
}

void CGridCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    // The press and release before the double click have ended any border mode: the border under
    // the pointer decides again.
    if (m_MouseMode == MOUSE_NOTHING) {
        // Needed because OnLButtonUp has set the mode back to MOUSE_NOTHING.
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
    }
    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        CPoint origin;
        int col = cell.col;
        // The left border belongs to the column before. With widths 60, 0, 40 a double click there
        // on column 2 gives first 1 and then, past the hidden column, 0. No shown column gives -1,
        // and nothing is sized.
        if (GetCellOrigin(0, cell.col, &origin) && point.x - origin.x < m_nResizeCaptureRange)
            --col;
        while (col >= 0 && GetColumnWidth(col) <= 0)
            --col;
        if (col >= 0) {
            AutoSizeColumn(col, UINT(m_nAutoSizeColumnStyle));
            Refresh();
        }
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        CPoint origin;
        int row = cell.row;
        if (GetCellOrigin(cell.row, 0, &origin) && point.y - origin.y < m_nResizeCaptureRange)
            --row;
        while (row >= 0 && GetRowHeight(row) <= 0)
            --row;
        if (row >= 0) {
            AutoSizeRow(row);
            Refresh();
        }
    } else if (m_MouseMode == MOUSE_NOTHING) {
        CRect textRect;
        // The editor opens only for a double click on the text itself; the cell and the parent are
        // told of one anywhere in the cell.
        if (IsValid(m_LeftClickDownCell) && !IsCellFixed(cell.row, cell.col) &&
            GetTextRect(cell.row, cell.col, &textRect) &&
            CRect(textRect.left, textRect.top, textRect.right + 1, textRect.bottom + 1).PtInRect(point))
            OnEditCell(cell.row, cell.col, GetPointClicked(cell.row, cell.col, point), VK_LBUTTON);
        if (CGridCellBase* clicked = GetCell(cell.row, cell.col))
            clicked->OnDblClick(GetPointClicked(cell.row, cell.col, point));
        SendMessageToParent(cell.row, cell.col, GVN_DBLCLK);
    }
    // Without this the border mode would stay and the next press could start sizing away from a
    // border.
    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE || m_MouseMode == MOUSE_OVER_ROW_DIVIDE)
        m_MouseMode = MOUSE_NOTHING;
    CWnd::OnLButtonDblClk(flags, point);
}

void CGridCtrl::OnRButtonUp(UINT flags, CPoint point)
{
    CWnd::OnRButtonUp(flags, point);
    EndEditing();
    CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell)) {
        // A right click beside the cells is still reported, with (-1, -1) for no cell.
        SendMessageToParent(-1, -1, GVN_RCLICK);
        return;
    }
    if (cell.row < m_nFixedRows) {
        OnFixedRowClick(cell);
    } else if (cell.col == 0) {
        OnFixedColumnClick(cell);
        return;
    }
    // Focus is cleared first for the same reason as in OnLButtonDown. It moves to a non-fixed
    // cell, while the click handler and the parent get the cell really clicked.
    SetFocusCell(-1, -1);
    SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    if (CGridCellBase* clicked = GetCell(cell.row, cell.col))
        clicked->OnRClick(GetPointClicked(cell.row, cell.col, point));
    SendMessageToParent(cell.row, cell.col, GVN_RCLICK);
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell)
{
    if (!IsValid(cell) || !m_bFixedColumnSelection)
        return;
    // The corner, where fixed rows and columns meet, selects everything; the other fixed cells
    // select their row.
    m_MouseMode = cell.row < m_nFixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    OnSelecting(cell);
}

void CGridCtrl::OnFixedRowClick(CCellID& cell)
{
    if (!IsValid(cell))
        return;
    if (m_bSortOnClick) {
        // Columns 1 to 3 are compared as numbers, all others by name. The comparison must be set
        // before SortItems is called.
        m_pfnCompare = cell.col >= 1 && cell.col <= 3 ? CompareCellsByNumber : CompareCellsByName;
        CWaitCursor wait;
        // A second click on the sorted column reverses the order; another column starts ascending.
        if (cell.col == m_nSortColumn)
            SortItems(cell.col, !m_bAscending);
        else
            SortItems(cell.col, TRUE);
        Refresh();
    }
    if (m_bFixedRowSelection) {
        // Sorting comes first, so the selection applies to the rows in their new order.
        m_MouseMode = cell.col < m_nFixedCols ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        OnSelecting(cell);
    }
}

void CGridCtrl::OnTimer(UINT_PTR id)
{
    if (id != kAutoScrollTimer)
        return;
    CPoint point;
    // Asks for the present position, because a resting pointer sends no moves.
    GetCursorPos(&point);
    ScreenToClient(&point);
    CRect client;
    ClientRect(client);
    if (point.y >= client.bottom) {
        // An arrow key message moves the focus and scrolls by one row. MoveKey does not select
        // here while the mouse mode is a selecting one, so the next call extends the selection.
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        // The point is pulled back to the nearest one inside: with a client area of 400 by 300 a
        // pointer at (450, 320) gives (399, 299). The sideways test below runs as well, so a
        // pointer beyond a corner scrolls both ways.
        OnSelecting(GetCellFromPt(CPoint(std::clamp(point.x, client.left, client.right - 1), client.bottom - 1)));
    } else if (point.y < GetFixedRowHeight()) {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        // One pixel below the headings, so that the point falls on a non-fixed row.
        OnSelecting(GetCellFromPt(CPoint(std::clamp(point.x, client.left, client.right - 1), GetFixedRowHeight() + 1)));
    }
    if (point.x >= client.right) {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        OnSelecting(GetCellFromPt(CPoint(client.right - 1, std::clamp(point.y, client.top, client.bottom - 1))));
    } else if (point.x < GetFixedColumnWidth()) {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        OnSelecting(GetCellFromPt(CPoint(GetFixedColumnWidth() + 1, std::clamp(point.y, client.top, client.bottom - 1))));
    }
}

void CGridCtrl::OnSetCursor()
{
    if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        platform::SetPointer(platform::Pointer::SizeNS);
    } else if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        platform::SetPointer(platform::Pointer::SizeWE);
    } else if (m_MouseMode != MOUSE_DRAGGING) {
        CPoint point;
        GetCursorPos(&point);
        ScreenToClient(&point);
        const CCellID over = GetCellFromPt(point);
        CGridCellBase* cell = GetCell(over.row, over.col);
        // The cell may set a pointer of its own and says so by its result; otherwise the arrow is
        // shown.
        if (!cell || !cell->OnSetCursor())
            platform::SetPointer(platform::Pointer::Arrow);
    }
}

// The pointer stays in the band of the client area the sized column (row) can reach.
void CGridCtrl::ConfinePointerWhileSizing(bool column)
{
    CRect client;
    GetClientRect(&client);
    CPoint origin;
    // If the position of the sized column or row cannot be found, the pointer is left free.
    if (!GetCellOrigin(column ? 0 : m_LeftClickDownCell.row, column ? m_LeftClickDownCell.col : 0, &origin))
        return;
    CRect band = client;
    if (column) {
        // Starts one pixel after the column's own edge, so the pointer cannot pass it and the
        // width stays positive while sizing.
        band.left = origin.x + 1;
        band.right = band.left + client.Width() - GetFixedColumnWidth();
    } else {
        band.top = origin.y + 1;
        band.bottom = band.top + client.Height() - GetFixedRowHeight();
    }
    // The limit is set in screen coordinates, so the conversion must come first.
    ClientToScreen(&band);
    platform::ClipPointer(&band);
}

void CGridCtrl::OnCaptureChanged(CWnd* wnd)
{
    // Only another window taking the capture ends what the press began.
    if (!wnd || wnd == this)
        return;
    if (m_nTimerID)
        KillTimer(m_nTimerID);
    // Set to 0 so that OnLButtonUp does not stop the same timer again.
    m_nTimerID = 0;
    if (m_MouseMode == MOUSE_DRAGGING)
        m_MouseMode = MOUSE_NOTHING;
}
