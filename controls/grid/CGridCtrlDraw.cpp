// CGridCtrl: geometry, painting, scrolling and sizing rows and columns to their contents.
#include "controls/grid/CGridCtrl.h"

#include "platform/gdi/CDC.h"
#include "platform/ui/WinSystem.h"

#include <algorithm>

namespace
{
// Disjoint rectangles would give an inverted result, for example left 20 and right 10 for spans
// 0-10 and 20-30. Such a result comes back as an all-zero rectangle, so callers need only test
// IsRectEmpty.
CRect Intersect(const CRect& a, const CRect& b)
{
    CRect meet(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom));
    return meet.IsRectEmpty() ? CRect() : meet;
}
} // namespace

// The client area in coordinates from 0,0, less the strips the scroll bars take. In m_nBarState
// bit 1 is the horizontal bar and bit 2 the vertical one. The geometry, painting and fitting code
// measures against this rectangle, while OnPaint sizes its picture by the full GetClientRect.
void CGridCtrl::ClientRect(CRect& rect) const
{
    GetClientRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    // The vertical strip is also kept free while m_bVScrollDisabled is set, that is, when
    // ResetScrollBars found that the rows fit without a bar.
    if ((m_nBarState & 2) || m_bVScrollDisabled)
        rect.right = std::max(rect.left, rect.right - GetSystemMetrics(SM_CXVSCROLL));
    if (m_nBarState & 1)
        rect.bottom = std::max(rect.top, rect.bottom - GetSystemMetrics(SM_CYHSCROLL));
}

// Expects right and bottom to be exclusive. Besides passing the area to the window it marks the
// picture stale, which makes the next GetPicture paint again.
void CGridCtrl::Invalidate(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    m_pictureDirty = true;
    // m_invalid grows into the one rectangle that bounds the areas reported since the last paint,
    // so two distant cells also cover what lies between them.
    if (m_invalid.IsRectEmpty())
        m_invalid = rect;
    else
        m_invalid = CRect(std::min(m_invalid.left, rect.left), std::min(m_invalid.top, rect.top),
                          std::max(m_invalid.right, rect.right), std::max(m_invalid.bottom, rect.bottom));
    InvalidateRect(&rect, TRUE);
}

void CGridCtrl::InvalidateAll()
{
    CRect client;
    ClientRect(client);
    Invalidate(client);
}

// ---- geometry -----------------------------------------------------------------------------------

CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL force)
{
    // The cell is cached, and a negative row or column marks the cache as stale. ResetScrollBars
    // and SetScrollPos32 set the row to -1 for this; code that moves the scroll position in
    // another way must do the same or pass force.
    if (force || m_idTopLeftCell.row < 0 || m_idTopLeftCell.col < 0) {
        const int vertical = GetScrollPos32(SB_VERT), horizontal = GetScrollPos32(SB_HORZ);
        m_idTopLeftCell.col = m_nFixedCols;
        // Steps over whole columns until their widths reach the scroll position. With widths 50,
        // 60 and 70 and position 60 the sum goes 50, 110, so the third non-fixed column comes
        // first: a position inside a column rounds up to the next one. The walk stops at the last
        // column at the latest.
        for (int right = 0; right < horizontal && m_idTopLeftCell.col < m_nCols - 1;)
            right += GetColumnWidth(m_idTopLeftCell.col++);
        m_idTopLeftCell.row = m_nFixedRows;
        for (int bottom = 0; bottom < vertical && m_idTopLeftCell.row < m_nRows - 1;)
            bottom += GetRowHeight(m_idTopLeftCell.row++);
    }
    return m_idTopLeftCell;
}

// Fails for an invalid cell and for a non-fixed one scrolled off above or to the left. A cell
// beyond the right or bottom edge still gets an origin, outside the client area; IsCellVisible
// tests for that.
BOOL CGridCtrl::GetCellOrigin(int row, int col, LPPOINT point)
{
    if (!IsValid(row, col))
        return FALSE;
    CCellID topLeft;
    // A cell of the fixed corner does not depend on scrolling, so the top left cell is looked up
    // only when at least one of the two indices is non-fixed.
    if (col >= m_nFixedCols || row >= m_nFixedRows)
        topLeft = GetTopleftNonFixedCell();
    if ((row >= m_nFixedRows && row < topLeft.row) || (col >= m_nFixedCols && col < topLeft.col))
        return FALSE;
    point->x = 0;
    if (col < m_nFixedCols) {
        for (int c = 0; c < col; ++c)
            point->x += GetColumnWidth(c);
    } else {
        // Non-fixed columns start right after the fixed ones, and those scrolled away take no
        // room, so the sum begins at the first shown column and not at m_nFixedCols.
        point->x = GetFixedColumnWidth();
        for (int c = topLeft.col; c < col; ++c)
            point->x += GetColumnWidth(c);
    }
    point->y = 0;
    if (row < m_nFixedRows) {
        for (int r = 0; r < row; ++r)
            point->y += GetRowHeight(r);
    } else {
        point->y = GetFixedRowHeight();
        for (int r = topLeft.row; r < row; ++r)
            point->y += GetRowHeight(r);
    }
    return TRUE;
}

// The right and bottom stored here are the cell's last pixel, not one past it: origin 100 and
// width 50 give 100 to 149. Code that needs an exclusive edge, such as InvalidateCellRect, adds 1
// to both.
BOOL CGridCtrl::GetCellRect(int row, int col, LPRECT rect)
{
    CPoint origin;
    if (!GetCellOrigin(row, col, &origin))
        return FALSE;
    rect->left = origin.x;
    rect->top = origin.y;
    rect->right = origin.x + GetColumnWidth(col) - 1;
    rect->bottom = origin.y + GetRowHeight(row) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetCellRangeRect(const CCellRange& range, LPRECT rect)
{
    CPoint first, last;
    // Both corner cells must have an origin, so a range that starts above or left of the shown
    // cells fails as a whole. InvalidateCellRect clips its range to the visible one first for that
    // reason.
    if (!GetCellOrigin(range.minRow, range.minCol, &first) || !GetCellOrigin(range.maxRow, range.maxCol, &last))
        return FALSE;
    rect->left = first.x;
    rect->top = first.y;
    rect->right = last.x + GetColumnWidth(range.maxCol) - 1;
    rect->bottom = last.y + GetRowHeight(range.maxRow) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetTextRect(int row, int col, LPRECT rect)
{
    CGridCellBase* cell = GetCell(row, col);
    // rect holds the cell's full rectangle when the cell's own GetTextRect receives it.
    if (!cell || !GetCellRect(row, col, rect))
        return FALSE;
    return cell->GetTextRect(rect);
}

// Turns a client point into one relative to the cell's origin. A cell without an origin gives 0,0,
// which a caller can't tell from a click on the cell's first pixel.
CPoint CGridCtrl::GetPointClicked(int row, int col, CPoint point)
{
    CPoint origin;
    if (!GetCellOrigin(row, col, &origin))
        return CPoint(0, 0);
    return CPoint(point.x - origin.x, point.y - origin.y);
}

namespace
{
// The row or column under a coordinate: one of the fixed ones before fixedExtent, else one of the
// scrolled ones from the first shown; -1 outside, and on a fixed one unless allowFixed.
template <class Size>
int IndexAt(int at, BOOL allowFixed, int fixedCount, int fixedExtent, int firstShown, int count, Size size)
{
    if (at < 0 || (!allowFixed && at < fixedExtent))
        return -1;
    // Fixed sizes are summed from 0 and scrolled ones from fixedExtent, since the first shown one
    // is drawn directly behind the fixed ones.
    const bool fixed = at < fixedExtent;
    int edge = fixed ? 0 : fixedExtent, i = fixed ? 0 : firstShown;
    const int end = fixed ? fixedCount : count;
    for (; i < end; ++i) {
        // With fixedExtent 40, firstShown 5 and sizes of 30, a coordinate of 75 sees edges 70 and
        // 100 and yields 6. The strict comparison below passes over zero sizes, so a hidden row or
        // column is not hit.
        edge += size(i);
        if (edge > at)
            break;
    }
    // Running off the end means the point lies in the empty space behind the last row or column.
    return !fixed && i >= count ? -1 : i;
}
} // namespace

// Row and column are looked up independently, so a point below the last row can give a good column
// with row -1. Callers have to check both before using the cell.
CCellID CGridCtrl::GetCellFromPt(CPoint point, BOOL allowFixed)
{
    CCellID topLeft = GetTopleftNonFixedCell();
    // If the fixed rows or columns take up the whole grid, the top left cell lies past the end and
    // there is no non-fixed cell to find.
    if (!allowFixed && !IsValid(topLeft))
        return CCellID(-1, -1);
    CCellID cell;
    cell.col = IndexAt(point.x, allowFixed, m_nFixedCols, GetFixedColumnWidth(), topLeft.col, m_nCols,
                       [this](int c) { return GetColumnWidth(c); });
    cell.row = IndexAt(point.y, allowFixed, m_nFixedRows, GetFixedRowHeight(), topLeft.row, m_nRows,
                       [this](int r) { return GetRowHeight(r); });
    return cell;
}

// The range includes a last row or column that is only partly shown. rect, if given, receives the
// area from 0,0 to the end of the shown cells, fixed ones included, cut at the client edge;
// EraseBkgnd fills what lies beyond it with the grid background.
CCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT rect, BOOL force)
{
    CRect client;
    ClientRect(client);
    const CCellID topLeft = GetTopleftNonFixedCell(force);
    int bottom = GetFixedRowHeight(), r = topLeft.row;
    for (; r < m_nRows; ++r) {
        bottom += GetRowHeight(r);
        // With a client height of 100, 20 of fixed rows and rows of 30, the edges run 50, 80, 110.
        // The third row is the last one shown and bottom is cut to 100.
        if (bottom >= client.bottom) {
            bottom = client.bottom;
            break;
        }
    }
    // When the rows end before the client does, r has reached m_nRows and must be brought back to
    // a real index.
    const int maxRow = std::min(r, m_nRows - 1);
    int right = GetFixedColumnWidth(), c = topLeft.col;
    for (; c < m_nCols; ++c) {
        right += GetColumnWidth(c);
        if (right >= client.right) {
            right = client.right;
            break;
        }
    }
    const int maxCol = std::min(c, m_nCols - 1);
    if (rect) {
        rect->left = rect->top = 0;
        rect->right = right;
        rect->bottom = bottom;
    }
    return CCellRange(topLeft.row, topLeft.col, maxRow, maxCol);
}

// Like GetVisibleNonFixedCellRange, but without a last row or column that the client edge cuts.
CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL force)
{
    CRect client;
    ClientRect(client);
    const CCellID topLeft = GetTopleftNonFixedCell(force);
    int bottom = GetFixedRowHeight(), r = topLeft.row;
    for (; r < m_nRows; ++r) {
        bottom += GetRowHeight(r);
        if (bottom >= client.bottom)
            break;
    }
    int maxRow = std::min(r, m_nRows - 1);
    // A row ending exactly on the client edge stays; only one reaching past it is dropped. With
    // edges 50, 80, 110 and a height of 100 the range ends at the second row. If even the first
    // shown row is cut, maxRow falls below minRow.
    if (maxRow > 0 && bottom > client.bottom)
        --maxRow;
    int right = GetFixedColumnWidth(), c = topLeft.col;
    for (; c < m_nCols; ++c) {
        right += GetColumnWidth(c);
        if (right >= client.right)
            break;
    }
    int maxCol = std::min(c, m_nCols - 1);
    if (maxCol > 0 && right > client.right)
        --maxCol;
    return CCellRange(topLeft.row, topLeft.col, maxRow, maxCol);
}

// A cell counts as visible when its origin lies inside the client area, even if only one pixel of
// it shows. The sums stop at the client edge, so asking about a far cell in a large grid stays
// cheap.
BOOL CGridCtrl::IsCellVisible(int row, int col)
{
    if (!m_hWnd)
        return FALSE;
    const CCellID topLeft = GetTopleftNonFixedCell();
    if ((row >= m_nFixedRows && row < topLeft.row) || (col >= m_nFixedCols && col < topLeft.col))
        return FALSE;
    CRect client;
    ClientRect(client);
    int x = 0;
    if (col >= m_nFixedCols) {
        x = GetFixedColumnWidth();
        for (int c = topLeft.col; c < col; ++c) {
            x += GetColumnWidth(c);
            if (x >= client.right)
                return FALSE;
        }
    } else {
        for (int c = 0; c < col; ++c) {
            x += GetColumnWidth(c);
            if (x >= client.right)
                return FALSE;
        }
    }
    int y = 0;
    if (row >= m_nFixedRows) {
        y = GetFixedRowHeight();
        for (int r = topLeft.row; r < row; ++r) {
            y += GetRowHeight(r);
            if (y >= client.bottom)
                return FALSE;
        }
    } else {
        for (int r = 0; r < row; ++r) {
            y += GetRowHeight(r);
            if (y >= client.bottom)
                return FALSE;
        }
    }
    return x < client.right && y < client.bottom;
}

// Scrolls by sending the window line messages, so each step passes through Scroll with its
// clamping and invalidation. The first four loops bring the cell at least partly into view, the
// last two try to show all of it.
void CGridCtrl::EnsureVisible(int row, int col)
{
    if (!m_bAllowDraw || !m_hWnd)
        return;
    CWnd* focus = CWnd::GetFocus();
    CCellRange visible = GetVisibleNonFixedCellRange();
    int right = col - visible.maxCol, left = visible.minCol - col;
    int down = row - visible.maxRow, up = visible.minRow - row;
    // One message per column still missing on this side. Zero-width columns send none, because
    // ScrollDelta passes over them within a single step.
    for (int c = visible.maxCol + 1; right > 0 && c <= col; ++c, --right)
        if (GetColumnWidth(c) > 0)
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    for (int c = visible.minCol - 1; left > 0 && c >= col; --c, --left)
        if (GetColumnWidth(c) > 0)
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    for (int r = visible.maxRow + 1; down > 0 && r <= row; ++r, --down)
        if (GetRowHeight(r) > 0)
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (int r = visible.minRow - 1; up > 0 && r >= row; --r, --up)
        if (GetRowHeight(r) > 0)
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    CRect client, cell;
    ClientRect(client);
    // Partly shown cells: one more line while the far edge is out and the near edge can move.
    for (int guard = 0; guard < m_nCols && GetCellRect(row, col, &cell) && cell.right > client.right &&
                        cell.left > GetFixedColumnWidth();
         ++guard) {
        // Once the position is clamped at its end, further messages change nothing, so an
        // unchanged position ends the loop before guard does.
        const int before = GetScrollPos32(SB_HORZ);
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        if (GetScrollPos32(SB_HORZ) == before)
            break;
    }
    for (int guard = 0; guard < m_nRows && GetCellRect(row, col, &cell) && cell.bottom > client.bottom &&
                        cell.top > GetFixedRowHeight();
         ++guard) {
        const int before = GetScrollPos32(SB_VERT);
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        if (GetScrollPos32(SB_VERT) == before)
            break;
    }
    // Scroll calls EndEditing, so the window that had the focus may be gone by now; hence the
    // IsWindow test before giving it back.
    if (focus && IsWindow(focus->m_hWnd))
        focus->SetFocus();
}

// ---- painting -----------------------------------------------------------------------------------

void CGridCtrl::OnPaint()
{
    // Painted off screen into the window's picture, which the desktop shows.
    CRect client;
    GetClientRect(&client);
    // At least one pixel each way, so that a window without any client area still yields an image.
    auto picture = std::make_unique<CImageDC>(std::max(1, int(client.Width())), std::max(1, int(client.Height())));
    OnDraw(picture.get());
    // The old picture is replaced only after drawing is complete. The dirty flag and the invalid
    // area are cleared last, as the new picture covers the whole client area whatever part was
    // invalid.
    m_picture = std::move(picture);
    m_pictureDirty = false;
    ClearInvalidArea();
}

// Paints on demand: a stale or absent picture is redrawn before it is handed out. The pointer
// belongs to the grid and dies at the next OnPaint, which replaces m_picture. Without a window no
// painting takes place, and the result may be null.
const CImageDC* CGridCtrl::GetPicture() const
{
    if ((m_pictureDirty || !m_picture) && m_hWnd)
        const_cast<CGridCtrl*>(this)->OnPaint();
    return m_picture.get();
}

// Order decides what lies on top: background, cells with grid lines, title tip, and last the
// two-pixel line that marks a row or column being resized. A negative m_sizingLine means that no
// such line is shown.
void CGridCtrl::OnDraw(CDC* dc)
{
    if (!m_bAllowDraw || !dc)
        return;
    CRect clip;
    ClientRect(clip);
    if (clip.IsRectEmpty())
        return;
    EraseBkgnd(dc, clip);
    DrawCellsAndLines(dc, clip);
    m_TitleTip.Draw(*dc);
    if (m_sizingLine >= 0) {
        if (m_sizingVertical)
            dc->FillSolidRect(m_sizingLine, clip.top, 2, clip.Height(), RGB(0, 0, 0));
        else
            dc->FillSolidRect(clip.left, m_sizingLine, clip.Width(), 2, RGB(0, 0, 0));
    }
}

void CGridCtrl::EraseBkgnd(CDC* dc, const CRect& clip)
{
    CRect shown;
    GetVisibleNonFixedCellRange(&shown);
    const int fixedWidth = GetFixedColumnWidth(), fixedHeight = GetFixedRowHeight();
    // Cuts each area to the clip, so the rectangles below may be empty or inverted, for example
    // where no background is left to the right of the cells.
    const auto fill = [&](CRect area, COLORREF colour) {
        area = Intersect(area, clip);
        if (!area.IsRectEmpty())
            dc->FillSolidRect(&area, colour);
    };
    const auto background = [](const CGridDefaultCell& cell) {
        return cell.GetBackClr() == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : cell.GetBackClr();
    };
    // The areas run from the fixed corner over the fixed columns, the fixed rows and the cells to
    // the empty space at the right and below. Only the right-hand strip takes the full height; the
    // bottom one stops at shown.right so that they don't overlap.
    fill(CRect(0, 0, fixedWidth, fixedHeight), background(m_cellFixedRowColDef));
    fill(CRect(0, fixedHeight, fixedWidth, shown.bottom), background(m_cellFixedColDef));
    fill(CRect(fixedWidth - 1, 0, shown.right, fixedHeight), background(m_cellFixedRowDef));
    fill(CRect(fixedWidth, fixedHeight, shown.right, shown.bottom), background(m_cellDefault));
    fill(CRect(shown.right, 0, clip.right, clip.bottom), m_crGridBkColour);
    fill(CRect(0, shown.bottom, shown.right, clip.bottom), m_crGridBkColour);
}

void CGridCtrl::DrawCellsAndLines(CDC* dc, const CRect& clip)
{
    CRect shown;
    // The loops below carry left and top along instead of calling GetCellRect, which would sum the
    // sizes again for each cell. Any change to the sizes or offsets here must match GetCellOrigin,
    // or clicks would land beside what is drawn.
    const CCellRange visible = GetVisibleNonFixedCellRange(&shown);
    const int fixedWidth = GetFixedColumnWidth(), fixedHeight = GetFixedRowHeight();
    const auto drawCell = [&](int row, int col, const CRect& rect, bool skipOutside) {
        // Cell rectangles hold their last pixel.
        if (skipOutside && Intersect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), clip).IsRectEmpty())
            return;
        // A position without a cell object is left as EraseBkgnd painted it.
        if (CGridCellBase* cell = GetCell(row, col))
            cell->Draw(dc, row, col, rect, FALSE);
    };
    // The fixed corner.
    for (int r = 0, top = 0; r < m_nFixedRows; top += GetRowHeight(r), ++r)
        for (int c = 0, left = 0; c < m_nFixedCols; left += GetColumnWidth(c), ++c)
            drawCell(r, c, CRect(left, top, left + GetColumnWidth(c) - 1, top + GetRowHeight(r) - 1), false);
    // The fixed columns of the shown rows.
    for (int r = visible.minRow, top = fixedHeight; r >= 0 && r <= visible.maxRow && top <= clip.bottom;
         top += GetRowHeight(r), ++r)
        for (int c = 0, left = 0; c < m_nFixedCols && left <= clip.right; left += GetColumnWidth(c), ++c)
            drawCell(r, c, CRect(left, top, left + GetColumnWidth(c) - 1, top + GetRowHeight(r) - 1), true);
    // The fixed rows of the shown columns.
    for (int r = 0, top = 0; r < m_nFixedRows && top <= clip.bottom; top += GetRowHeight(r), ++r)
        for (int c = visible.minCol, left = fixedWidth; c >= 0 && c <= visible.maxCol && left <= clip.right;
             left += GetColumnWidth(c), ++c)
            drawCell(r, c, CRect(left, top, left + GetColumnWidth(c) - 1, top + GetRowHeight(r) - 1), true);
    // The shown non-fixed cells.
    for (int r = visible.minRow, top = fixedHeight; r >= 0 && r <= visible.maxRow && top <= clip.bottom;
         top += GetRowHeight(r), ++r)
        for (int c = visible.minCol, left = fixedWidth; c >= 0 && c <= visible.maxCol && left <= clip.right;
             left += GetColumnWidth(c), ++c)
            drawCell(r, c, CRect(left, top, left + GetColumnWidth(c) - 1, top + GetRowHeight(r) - 1), true);
    // Grid lines between the non-fixed cells.
    CPen pen(PS_SOLID, 1, m_crGridLineColour);
    // The previous pen goes back in at the end, before the local pen is destroyed, so that the DC
    // isn't left holding a deleted object.
    CPen* old = dc->SelectObject(&pen);
    if (visible.minRow >= 0 && visible.minCol >= 0) {
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
            for (int c = visible.minCol, x = fixedWidth; c <= visible.maxCol; ++c) {
                x += GetColumnWidth(c);
                // Lines run on the last pixel of a column or row, the same pixel GetCellRect
                // reports as right or bottom. They are drawn after the cells and therefore over
                // them.
                dc->MoveTo(x - 1, fixedHeight);
                dc->LineTo(x - 1, shown.bottom);
            }
        }
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
            for (int r = visible.minRow, y = fixedHeight; r <= visible.maxRow; ++r) {
                y += GetRowHeight(r);
                dc->MoveTo(fixedWidth, y - 1);
                dc->LineTo(shown.right, y - 1);
            }
        }
    }
    dc->SelectObject(old);
}

// Without a DC nothing is drawn here: the cell's area is invalidated and TRUE means only that a
// repaint was requested. With a DC the cell and its own grid lines are drawn at once, and the
// result is that of the cell's Draw.
BOOL CGridCtrl::RedrawCell(int row, int col, CDC* dc)
{
    if (!m_bAllowDraw || !IsCellVisible(row, col))
        return FALSE;
    CRect rect;
    if (!GetCellRect(row, col, &rect))
        return FALSE;
    if (!dc) {
        // The window model draws on request: the cell's area is painted again.
        InvalidateCellRect(row, col);
        return TRUE;
    }
    CGridCellBase* cell = GetCell(row, col);
    const BOOL drawn = cell ? cell->Draw(dc, row, col, rect, TRUE) : FALSE;
    if (!IsCellFixed(row, col)) {
        CPen pen(PS_SOLID, 1, m_crGridLineColour);
        CPen* old = dc->SelectObject(&pen);
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
            // LineTo leaves out its end point, hence the + 1 to cover the last pixel.
            dc->MoveTo(rect.left, rect.bottom);
            dc->LineTo(rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
            dc->MoveTo(rect.right, rect.top);
            dc->LineTo(rect.right, rect.bottom + 1);
        }
        dc->SelectObject(old);
    }
    return drawn;
}

// Cells out of view are dropped by RedrawCell, and its results are ignored: the return value is
// TRUE even if nothing was redrawn.
BOOL CGridCtrl::RedrawRow(int row)
{
    for (int c = 0; c < m_nCols; ++c)
        RedrawCell(row, c);
    return TRUE;
}

BOOL CGridCtrl::RedrawColumn(int col)
{
    for (int r = 0; r < m_nRows; ++r)
        RedrawCell(r, col);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(int row, int col)
{
    if (!m_hWnd || !m_bAllowDraw || !IsValid(row, col) || !IsCellVisible(row, col))
        return FALSE;
    CRect rect;
    if (!GetCellRect(row, col, &rect))
        return FALSE;
    // From last pixel to exclusive edge. Without this a cell one pixel wide would have left equal
    // to right, and Invalidate would discard it as empty.
    rect.right++;
    rect.bottom++;
    Invalidate(rect);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellRange& range)
{
    if (!m_hWnd || !m_bAllowDraw || !IsValid(range))
        return FALSE;
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Only the part of the range among the shown non-fixed cells is invalidated. With rows 0 to 50
    // given and 10 to 20 shown, rows 10 to 20 remain; fixed cells in the range are not covered.
    CCellRange meet(std::max(range.minRow, visible.minRow), std::max(range.minCol, visible.minCol),
                    std::min(range.maxRow, visible.maxRow), std::min(range.maxCol, visible.maxCol));
    CRect rect;
    if (!meet.IsValid() || !GetCellRangeRect(meet, &rect))
        return FALSE;
    rect.right++;
    rect.bottom++;
    Invalidate(rect);
    return TRUE;
}

void CGridCtrl::Refresh()
{
    if (m_hWnd && m_bAllowDraw)
        InvalidateAll();
}

void CGridCtrl::SetRedraw(BOOL allow, BOOL resetScrollBars)
{
    if (allow && !m_bAllowDraw) {
        // Set before the call because Refresh does nothing while drawing is off. This picks up
        // changes made in the meantime, whose own invalidations were skipped.
        m_bAllowDraw = TRUE;
        Refresh();
    }
    m_bAllowDraw = allow;
    if (resetScrollBars)
        ResetScrollBars();
}

void CGridCtrl::SetGridLines(int mode)
{
    m_nGridLines = mode;
    Refresh();
}

// ---- scrolling ----------------------------------------------------------------------------------

void CGridCtrl::EnableScrollBars(int bar, BOOL enable)
{
    // 3 stands for both bars. Only the state bits change here; ranges, pages and positions are the
    // work of ResetScrollBars.
    if (bar == SB_HORZ || bar == 3) {
        if (enable && !(m_nBarState & 1))
            m_nBarState |= 1;
        else if (!enable && (m_nBarState & 1))
            m_nBarState &= ~1;
    }
    if (bar == SB_VERT || bar == 3) {
        if (enable && !(m_nBarState & 2))
            m_nBarState |= 2;
        else if (!enable && (m_nBarState & 2))
            m_nBarState &= ~2;
    }
}

// Works out anew which bars are needed, their ranges and pages, and fits the positions to them. It
// has to run after a change to the sizes or the window, since scrolling and hit testing rely on
// these values.
void CGridCtrl::ResetScrollBars()
{
    // Done before the early returns, so the cached top left cell is dropped even while drawing is
    // off.
    m_idTopLeftCell.row = -1;
    if (!m_bAllowDraw || !m_hWnd)
        return;
    CRect room;
    ClientRect(room);
    if (room.IsRectEmpty())
        return;
    // ClientRect has taken off the strips of the bars now on. They are added back so that the
    // choice below starts from the room without bars.
    if (m_nBarState & 2)
        room.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (m_nBarState & 1)
        room.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    room.left += GetFixedColumnWidth();
    room.top += GetFixedRowHeight();
    // The fixed cells fill the window and leave nothing to scroll, so both bars go off and the
    // positions return to the start.
    if (room.left >= room.right || room.top >= room.bottom) {
        EnableScrollBars(3, FALSE);
        m_bVScrollDisabled = false;
        m_nHScrollMax = m_nVScrollMax = 0;
        m_hPos = m_vPos = 0;
        return;
    }
    const long extentWidth = GetVirtualWidth() - GetFixedColumnWidth();
    const long extentHeight = GetVirtualHeight() - GetFixedRowHeight();
    // One bar can make the other necessary. Take cells of 190 by 150 in a room of 200 by 100 with
    // bars 17 wide: the height calls for a vertical bar, which leaves a width of 183, and so a
    // horizontal bar is needed too.
    if (extentHeight > room.Height())
        room.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (extentWidth > room.Width())
        room.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    m_bVScrollDisabled = extentHeight <= room.Height();
    if (m_bVScrollDisabled) {
        EnableScrollBars(SB_VERT, FALSE);
        m_nVScrollMax = 0;
    } else {
        EnableScrollBars(SB_VERT, TRUE);
        // Positions count from 0, so an extent of 1000 pixels has 999 as its last one.
        m_nVScrollMax = int(extentHeight - 1);
    }
    if (extentWidth > room.Width()) {
        EnableScrollBars(SB_HORZ, TRUE);
        m_nHScrollMax = int(extentWidth - 1);
    } else {
        EnableScrollBars(SB_HORZ, FALSE);
        m_nHScrollMax = 0;
    }
    m_hPage = m_nHScrollMax > 0 ? room.Width() : 0;
    m_vPage = m_nVScrollMax > 0 ? room.Height() : 0;
    // Setting the positions to their own values clamps them to the new limits, for example after
    // rows were made smaller. This needs the ranges and pages from above.
    SetScrollPos32(SB_HORZ, m_hPos);
    SetScrollPos32(SB_VERT, m_vPos);
}

int CGridCtrl::GetScrollPos32(int bar, BOOL thumbTrack) const
{
    if (bar == SB_HORZ)
        return thumbTrack ? m_hThumb : m_hPos;
    return thumbTrack ? m_vThumb : m_vPos;
}

// Also moves the thumb position to the clamped value and drops the cached top left cell. It
// doesn't repaint; Scroll does that after comparing positions.
BOOL CGridCtrl::SetScrollPos32(int bar, int pos, BOOL)
{
    m_idTopLeftCell.row = -1;
    // Like a scroll bar, the position stays within the range less the page.
    const int max = bar == SB_HORZ ? m_nHScrollMax : m_nVScrollMax;
    const int page = bar == SB_HORZ ? m_hPage : m_vPage;
    // With max 999 and page 300 the largest position is 700, which shows pixels 700 to 999. A page
    // of 0 counts as 1, and without a range only 0 is left.
    pos = std::clamp(pos, 0, std::max(0, max - std::max(page, 1) + 1));
    (bar == SB_HORZ ? m_hPos : m_vPos) = pos;
    (bar == SB_HORZ ? m_hThumb : m_vThumb) = pos;
    return TRUE;
}

// The signed distance in pixels that a line or page code asks for, 0 if there is nowhere to go. It
// changes no position itself; SetScrollPos32 may still shorten the move.
int CGridCtrl::ScrollDelta(int bar, UINT code)
{
    const bool horizontal = bar == SB_HORZ;
    const CCellID topLeft = GetTopleftNonFixedCell();
    const int pos = GetScrollPos32(bar);
    const int max = horizontal ? m_nHScrollMax : m_nVScrollMax;
    const int fixedCount = horizontal ? m_nFixedCols : m_nFixedRows;
    const int count = horizontal ? m_nCols : m_nRows;
    const int first = horizontal ? topLeft.col : topLeft.row;
    const auto size = [&](int i) { return horizontal ? GetColumnWidth(i) : GetRowHeight(i); };
    CRect client;
    ClientRect(client);
    // A page is the room for scrolled cells only, as the fixed ones stay in place.
    const int pageSize = horizontal ? client.Width() - GetFixedColumnWidth() : client.Height() - GetFixedRowHeight();
    switch (code) {
    case SB_LINEUP:
        if (pos > 0 && first > fixedCount) {
            int i = first - 1;
            // Hidden rows or columns have no size, so stepping onto one would not move the view;
            // the step goes back to the nearest one that has a size.
            while (i > fixedCount && size(i) == 0)
                --i;
            // Limited at the start: from position 20 with a size of 30 the result is -20, not -30.
            return std::max(0, pos - size(i)) - pos;
        }
        return 0;
    case SB_LINEDOWN:
        if (pos < max) {
            int i = first;
            // The first shown index can be a hidden one, because the walk in
            // GetTopleftNonFixedCell stops as soon as the position is reached. The step is then
            // the size of the next one that shows.
            while (i < count - 1 && size(i) == 0)
                ++i;
            return size(i);
        }
        return 0;
    case SB_PAGEUP:
        return pos > 0 ? std::max(0, pos - pageSize) - pos : 0;
    case SB_PAGEDOWN:
        return pos < max ? std::min(max, pos + pageSize) - pos : 0;
    default:
        return 0;
    }
}

// The position sent with the message is ignored. Thumb codes are served from m_hThumb or m_vThumb,
// which must be stored before the message arrives.
void CGridCtrl::OnHScroll(UINT code, UINT, CWnd*)
{
    Scroll(SB_HORZ, code);
}

void CGridCtrl::OnVScroll(UINT code, UINT, CWnd*)
{
    Scroll(SB_VERT, code);
}

void CGridCtrl::Scroll(int bar, UINT code)
{
    // Editing and the tip belong to a cell at its present place, so both end before anything
    // moves, even if the scroll then turns out to change nothing.
    EndEditing();
    HideTitleTip();
    const bool horizontal = bar == SB_HORZ;
    const int before = GetScrollPos32(bar);
    CRect area;
    ClientRect(area);
    // The fixed cells along the scroll direction don't move, so their area is left out of the
    // repaint.
    if (horizontal)
        area.left = GetFixedColumnWidth();
    else
        area.top = GetFixedRowHeight();
    const int last = horizontal ? m_nHScrollMax : m_nVScrollMax;
    switch (code) {
    // SB_LINELEFT, SB_LINERIGHT and their page counterparts have the same values as these vertical
    // names, so the cases serve both directions.
    case SB_LINEUP:
    case SB_LINEDOWN:
    case SB_PAGEUP:
    case SB_PAGEDOWN: {
        const int delta = ScrollDelta(bar, code);
        if (delta == 0)
            return;
        SetScrollPos32(bar, before + delta);
        // ScrollDelta does not allow for the page, so at the end of the range the clamp can cancel
        // the whole move and no repaint is due.
        if (GetScrollPos32(bar) == before)
            return;
        Invalidate(area);
        return;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // Copied first, because SetScrollPos32 marks the cached cell as stale.
        const CCellID previous = m_idTopLeftCell;
        SetScrollPos32(bar, horizontal ? m_hThumb : m_vThumb);
        // Across, a thumb that leaves the position may still bring another column to the left.
        const bool moved = GetScrollPos32(bar) != before;
        if (!moved && !horizontal)
            return;
        const CCellID now = GetTopleftNonFixedCell(TRUE);
        if (!moved && now == previous)
            return;
        Invalidate(area);
        return;
    }
    case SB_TOP:
        if (before > 0) {
            SetScrollPos32(bar, 0);
            InvalidateAll();
        }
        return;
    case SB_BOTTOM:
        if (before < last) {
            // Passes the end of the range; SetScrollPos32 brings it back to the start of the last
            // full page.
            SetScrollPos32(bar, last);
            InvalidateAll();
        }
        return;
    default:
        return;
    }
}

// The scrolls are posted, not sent, so they run after this handler returns.
BOOL CGridCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (m_nRowsPerWheelNotch == -1) {
        // With -1 each full notch of 120 units scrolls a page; what is left below 120 is not
        // carried over to the next event.
        for (int units = delta; units >= 120; units -= 120)
            PostMessage(WM_VSCROLL, SB_PAGEUP, 0);
        for (int units = delta; units <= -120; units += 120)
            PostMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    } else {
        // Three rows a notch and a delta of -240 give -6, thus six lines down. Division truncates,
        // so a delta of 30 gives 90 / 120 = 0 and no scroll.
        const int lines = delta * m_nRowsPerWheelNotch / 120;
        for (int i = 0; i < lines; ++i)
            PostMessage(WM_VSCROLL, SB_LINEUP, 0);
        for (int i = 0; i > lines; --i)
            PostMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    }
    return CWnd::OnMouseWheel(flags, delta, point);
}

void CGridCtrl::OnSize(UINT type, int cx, int cy)
{
    static bool inSize = false;
    // Keeps out a nested call made while the steps below run. The flag is static and thus common
    // to all grids; a new return below must clear it first, or later sizes would be ignored.
    if (inSize || !m_hWnd)
        return;
    inSize = true;
    m_pictureDirty = true;
    RegisterDropTarget();
    EndEditing();
    CWnd::OnSize(type, cx, cy);
    ResetScrollBars();
    inSize = false;
}

void CGridCtrl::OnSysColorChange()
{
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), window = GetSysColor(COLOR_WINDOW);
    // A colour still equal to the remembered system colour is taken to follow the system and gets
    // the new value; others stay as set. The remembered colours may be updated only after these
    // comparisons.
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        if (cell->GetTextClr() == m_crWindowText)
            cell->SetTextClr(text);
        if (cell->GetBackClr() == m_crWindowColour)
            cell->SetBackClr(window);
    }
    if (m_crGridBkColour == m_crShadow)
        m_crGridBkColour = GetSysColor(COLOR_BTNSHADOW);
    m_crWindowText = text;
    m_crWindowColour = window;
    m_cr3DFace = GetSysColor(COLOR_BTNFACE);
    m_crShadow = GetSysColor(COLOR_BTNSHADOW);
}

// ---- sizing to contents -------------------------------------------------------------------------

BOOL CGridCtrl::AutoSizeColumn(int col, UINT style, BOOL resetScroll)
{
    // A zero width marks a hidden column, which must not reappear through measuring.
    if (col < 0 || col >= m_nCols || GetColumnWidth(col) == 0)
        return FALSE;
    if (style == GVS_DEFAULT)
        style = UINT(m_nAutoSizeColumnStyle);
    // The header bit starts at row 0 and the data bit extends to the last row. With 2 fixed rows
    // out of 10, header alone measures rows 0 to 1, data alone 2 to 9, both 0 to 9.
    const int start = (style & GVS_HEADER) ? 0 : m_nFixedRows;
    const int end = (style & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    // Used only for measuring text, never shown, so one pixel is enough.
    CImageDC dc(1, 1);
    int width = 0;
    for (int r = start; r <= end; ++r)
        if (CGridCellBase* cell = GetCell(r, col))
            width = std::max(width, int(cell->GetCellExtent(&dc).cx));
    // If no cell in the measured rows reports any width, the column becomes 0 wide and is hidden
    // from then on; another call won't bring it back.
    m_arColWidths[std::size_t(col)] = UINT(width);
    if (resetScroll)
        ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::AutoSizeRow(int row, BOOL resetScroll)
{
    if (row < 0 || row >= m_nRows || GetRowHeight(row) == 0)
        return FALSE;
    CImageDC dc(1, 1);
    int height = 0;
    // Fixed and hidden columns are measured too, so a hidden cell can decide the height.
    for (int c = 0; c < m_nCols; ++c)
        if (CGridCellBase* cell = GetCell(row, c))
            height = std::max(height, int(cell->GetCellExtent(&dc).cy));
    m_arRowHeights[std::size_t(row)] = UINT(height);
    if (resetScroll)
        ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSizeColumns(UINT style)
{
    for (int c = 0; c < m_nCols; ++c)
        if (GetColumnWidth(c) > 0)
            AutoSizeColumn(c, style, FALSE);
    // The scroll bars are worked out once here and not after each column, which is why the calls
    // above pass FALSE.
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows()
{
    for (int r = 0; r < m_nRows; ++r)
        if (GetRowHeight(r) > 0)
            AutoSizeRow(r, FALSE);
    ResetScrollBars();
}

// Fits widths and heights in one pass over the cells. Hidden rows and columns stay hidden and,
// unlike in AutoSizeColumn, hidden rows have no say in the widths.
void CGridCtrl::AutoSize(UINT style)
{
    if (style == GVS_DEFAULT)
        style = UINT(m_nAutoSizeColumnStyle);
    const int start = (style & GVS_HEADER) ? 0 : m_nFixedRows;
    const int end = (style & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    CImageDC dc(1, 1);
    // Reset to 1 and not 0, since 0 means hidden and the measuring loop would skip the row. Rows
    // outside start to end keep their height.
    for (int r = start; r <= end; ++r)
        if (GetRowHeight(r) > 0)
            m_arRowHeights[std::size_t(r)] = 1;
    for (int c = 0; c < m_nCols; ++c) {
        if (GetColumnWidth(c) <= 0)
            continue;
        // 0 does no harm here, because the test for a hidden column has already been made.
        m_arColWidths[std::size_t(c)] = 0;
        for (int r = start; r <= end; ++r) {
            if (GetRowHeight(r) <= 0)
                continue;
            if (CGridCellBase* cell = GetCell(r, c)) {
                const CSize extent = cell->GetCellExtent(&dc);
                m_arColWidths[std::size_t(c)] = std::max(m_arColWidths[std::size_t(c)], UINT(extent.cx));
                m_arRowHeights[std::size_t(r)] = std::max(m_arRowHeights[std::size_t(r)], UINT(extent.cy));
            }
        }
    }
    ResetScrollBars();
    Refresh();
}

namespace
{
// Spreads a difference of extent over the shown (non-zero) sizes from first to count: an equal share
// each, the remainder a pixel at a time to the first ones counted.
void SpreadOverShown(std::vector<UINT>& sizes, int first, int count, long difference, int shown)
{
    // Division truncates toward zero, so the remainder has the sign of the difference: 17 over 5
    // gives 3 and 2, -17 over 5 gives -3 and -2. shown must not be 0; callers return before that.
    const int share = int(difference / shown);
    int remainder = int(difference % shown);
    for (int i = first; i < count; ++i)
        if (sizes[std::size_t(i)] > 0)
            sizes[std::size_t(i)] = UINT(std::max(0, int(sizes[std::size_t(i)]) + share));
    // The sizes are unsigned, so the sums are made as int and held at 0; a size shrunk below zero
    // would otherwise wrap to a huge one.
    const int step = remainder > 0 ? 1 : -1;
    remainder = std::abs(remainder);
    for (int i = first; i < count && remainder > 0; ++i, --remainder)
        if (sizes[std::size_t(i)] > 0)
            sizes[std::size_t(i)] = UINT(std::max(0, int(sizes[std::size_t(i)]) + step));
}

int CountShown(const std::vector<UINT>& sizes, int first, int count)
{
    int shown = 0;
    for (int i = first; i < count; ++i)
        if (sizes[std::size_t(i)] > 0)
            ++shown;
    return shown;
}
} // namespace

// Fits the columns to the client width in both directions: spare room widens them, an excess
// narrows them. With expandFixed off the fixed columns keep their widths, though they still count
// in the total.
void CGridCtrl::ExpandColumnsToFit(BOOL expandFixed)
{
    if (m_nCols <= 0 || (!expandFixed && m_nCols <= m_nFixedCols))
        return;
    EnableScrollBars(SB_HORZ, FALSE);
    CRect client;
    ClientRect(client);
    const int first = expandFixed ? 0 : m_nFixedCols;
    // Hidden columns get no share, and with none shown there is nothing to divide by.
    const int shown = CountShown(m_arColWidths, first, m_nCols);
    if (shown == 0)
        return;
    SpreadOverShown(m_arColWidths, first, m_nCols, client.Width() - GetVirtualWidth(), shown);
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandRowsToFit(BOOL expandFixed)
{
    if (m_nRows <= 0 || (!expandFixed && m_nRows <= m_nFixedRows))
        return;
    EnableScrollBars(SB_VERT, FALSE);
    CRect client;
    ClientRect(client);
    const int first = expandFixed ? 0 : m_nFixedRows;
    const int shown = CountShown(m_arRowHeights, first, m_nRows);
    if (shown == 0)
        return;
    SpreadOverShown(m_arRowHeights, first, m_nRows, client.Height() - GetVirtualHeight(), shown);
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandToFit(BOOL expandFixed)
{
    ExpandColumnsToFit(expandFixed);
    ExpandRowsToFit(expandFixed);
    // Fitting the rows ends in ResetScrollBars, which can change the width ClientRect reports
    // through the vertical strip. The columns are therefore fitted once more.
    ExpandColumnsToFit(expandFixed);
    Refresh();
}

void CGridCtrl::ExpandLastColumn()
{
    EnableScrollBars(SB_HORZ, FALSE);
    int last = m_nCols - 1;
    // Hidden columns at the end are passed over, so the spare width goes to one that can be seen.
    // Column 0 is not widened.
    while (last >= 0 && GetColumnWidth(last) <= 0)
        --last;
    if (last <= 0)
        return;
    CRect client;
    ClientRect(client);
    const long difference = client.Width() - GetVirtualWidth();
    // Only grows: columns already wider than the client are left alone and scroll.
    if (difference > 0)
        m_arColWidths[std::size_t(last)] += UINT(difference);
    ResetScrollBars();
}

void CGridCtrl::AutoFill()
{
    if (!m_hWnd)
        return;
    CRect client;
    ClientRect(client);
    // One more than fits whole, so the cells cover the client area: 350 wide with cells of 100
    // gives 4 columns. ExpandToFit then takes off the excess. The max keeps a default size of 0
    // from dividing by zero.
    SetColumnCount(client.Width() / std::max(1, m_cellDefault.GetWidth()) + 1);
    SetRowCount(client.Height() / std::max(1, m_cellDefault.GetHeight()) + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit();
}
