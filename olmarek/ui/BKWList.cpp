/*
 * Fills a report list cell by cell and reads it back. The number setters format their value and
 * pass it to SetCellText, where writing column 0 creates the row, so a row is written from column
 * 0 on. A right click goes through HitTestCell, selects the row and ends in ShowContextMenu, a
 * hook that does nothing here. The two placing methods do nothing until m_pParent is set.
 */
#include "olmarek/ui/BKWList.h"

#include "olmarek/MathHelpers.h"
#include "platform/core/Arrays.h"
#include "platform/ui/WinMessages.h"

#include <cstring>

namespace
{
// Headings are read and written up to this many characters.
constexpr int kHeadingLimit = 255;
// Cell texts pass through a buffer of this size, terminator included.
constexpr size_t kCellBuffer = 500;
} // namespace

BKWList::BKWList() = default;

BKWList::~BKWList() = default;

BOOL BKWList::AddColumn(int position, LPCTSTR heading, int format, int width, int subItem)
{
    LVCOLUMN column;
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    // Held in a named local because the column structure only points at the characters, which must
    // live until InsertColumn returns.
    const CString text = CString(heading ? heading : "").Left(kHeadingLimit);
    column.pszText = const_cast<char*>(text.GetString());
    column.cchTextMax = kHeadingLimit;
    column.iSubItem = subItem;
    InsertColumn(position, &column);
    return TRUE;
}

BOOL BKWList::SetColumnHeading(int column, LPCTSTR text)
{
    LVCOLUMN info;
    info.mask = LVCF_TEXT;
    const CString heading = CString(text ? text : "").Left(kHeadingLimit);
    info.pszText = const_cast<char*>(heading.GetString());
    info.cchTextMax = kHeadingLimit;
    SetColumn(column, &info);
    return TRUE;
}

BOOL BKWList::SetCellText(int row, int column, LPCTSTR text)
{
    // The buffer starts as zeros and at most 499 characters are copied, so a longer text is cut
    // and still terminated; strncpy alone would not terminate it.
    char buffer[kCellBuffer] = {};
    if (text)
        std::strncpy(buffer, text, kCellBuffer - 1);
    // Each write to column 0 inserts: with row 3 present, writing (3, 0) again makes a new row 3
    // and pushes the old one to 4.
    if (column == 0 && InsertItem(row, buffer) != row)
        return FALSE;
    return SetItem(row, column, LVIF_TEXT, buffer, 0, 0, 0, 0);
}

BOOL BKWList::SetCellInt(int row, int column, int value)
{
    CString text;
    text.Format("%d", value);
    return SetCellText(row, column, text);
}

BOOL BKWList::SetCellDouble(int row, int column, double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return SetCellText(row, column, text);
}

BOOL BKWList::GetCellText(int row, int column, CString& text) const
{
    // The range check tells a missing cell, FALSE with the text untouched, from an empty one, TRUE
    // with an empty text.
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return FALSE;
    text = GetItemText(row, column);
    return TRUE;
}

BOOL BKWList::GetColumnHeading(int column, CString& text) const
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    char buffer[kHeadingLimit + 1] = {};
    LVCOLUMN info;
    info.mask = LVCF_TEXT;
    info.pszText = buffer;
    info.cchTextMax = kHeadingLimit + 1;
    const BOOL result = GetColumn(column, &info);
    text = buffer;
    return result;
}

BOOL BKWList::SetRowCheck(int row, BOOL check)
{
    return SetCheck(row, check);
}

BOOL BKWList::SetBackColor(COLORREF colour)
{
    return SetBkColor(colour);
}

BOOL BKWList::SetForeColor(COLORREF colour)
{
    return SetTextColor(colour);
}

BOOL BKWList::HitTestCell(CPoint point, int& row, int& column) const
{
    LVHITTESTINFO info;
    info.pt = point;
    if (SubItemHitTest(&info) < 0) {
        row = -1;
        column = -1;
        return FALSE;
    }
    row = info.iItem;
    column = info.iSubItem;
    return TRUE;
}

BOOL BKWList::GetSelectedRows(CWordArray& rows) const
{
    // Rows from an earlier call are dropped. The result is TRUE even with nothing selected, so the
    // caller looks at the array's size.
    rows.RemoveAll();
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            rows.Add(WORD(i));
    return TRUE;
}

void BKWList::SelectRow(int row)
{
    SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    EnsureVisible(row, FALSE);
    SetFocus();
}

void BKWList::FitToParent()
{
    if (!m_pParent)
        return;
    CRect client;
    m_pParent->GetClientRect(&client);
    // The list reaches 3 pixels past the margins at the left, right and bottom and 23 at the top.
    // With the default margins, a 400 x 300 client area gives position (7, 37) and size 346 x 166.
    MoveWindow(m_leftMargin - 3, m_topMargin - 23, client.Width() - m_rightMargin - m_leftMargin + 6,
               client.Height() - m_topMargin - m_bottomMargin + 26, TRUE);
    Invalidate();
}

void BKWList::RestoreRect()
{
    if (!m_pParent)
        return;
    MoveWindow(m_left, m_top, m_right - m_left, m_bottom - m_top, TRUE);
    Invalidate();
}

void BKWList::RightClickByOperator(int item, int subItem)
{
    if (!IsWindowEnabled())
        return;
    CRect cell;
    // Without a cell rectangle the click goes to (-1, -1), outside the client area, where the hit
    // test finds no row and no menu follows.
    const CPoint at = GetSubItemRect(item, subItem, 0, cell) ? cell.CenterPoint() : CPoint(-1, -1);
    SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(WORD(at.x), WORD(at.y)));
}

void BKWList::OnRButtonDown(UINT, CPoint point)
{
    // Never passed on: the list neither selects nor notifies on a right click.
    if (m_contextMenuId < 0)
        return;
    // The list takes the focus even when the click then misses every row.
    SetFocus();
    int row = -1, column = -1;
    if (HitTestCell(point, row, column)) {
        SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        // Converted only now, since the hit test needs client coordinates and the menu screen
        // ones.
        ClientToScreen(&point);
        ShowContextMenu(point);
    }
}

void BKWList::OnSize(UINT type, int cx, int cy)
{
    CListCtrl::OnSize(type, cx, cy);
}

void BKWList::ShowContextMenu(CPoint) {}
