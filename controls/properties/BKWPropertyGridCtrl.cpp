#include "controls/properties/BKWPropertyGridCtrl.h"

#include "controls/properties/CBKWPropertyValue.h"

IMPLEMENT_DYNAMIC(BKWPropertyGridCtrl, CExtPropertyGridCtrl)

BKWPropertyGridCtrl::BKWPropertyGridCtrl(BOOL notifyInputComplete, UINT inputCompleteMessage, BOOL trackFocus,
                                         UINT focusChangedMessage)
    : m_notifyInputComplete(notifyInputComplete), m_inputCompleteMessage(inputCompleteMessage),
      m_trackFocus(trackFocus), m_focusChangedMessage(focusChangedMessage)
{
}

void BKWPropertyGridCtrl::OnPgcInputComplete(CExtPropertyGridWnd& grid, CExtPropertyItem* item)
{
    if (m_notifyInputComplete && GetParent())
        GetParent()->PostMessage(m_inputCompleteMessage, 0, 0);
    CExtPropertyGridCtrl::OnPgcInputComplete(grid, item);
}

void BKWPropertyGridCtrl::PreSubclassWindow()
{
    if (m_trackFocus)
        SetTimer(FocusTimer, 200);
    CExtPropertyGridCtrl::PreSubclassWindow();
}

BOOL BKWPropertyGridCtrl::DestroyWindow()
{
    if (m_trackFocus && m_hWnd)
        KillTimer(FocusTimer);
    return CExtPropertyGridCtrl::DestroyWindow();
}

void BKWPropertyGridCtrl::OnTimer(UINT_PTR id)
{
    CExtPropertyGridWnd* grid = m_trackFocus ? GetActiveGrid() : nullptr;
    if (grid && grid->FocusedRowGet() != m_lastFocusedRow) {
        if (GetParent())
            GetParent()->PostMessage(m_focusChangedMessage, 0, 0);
        m_lastFocusedRow = grid->FocusedRowGet();
    }
    CExtPropertyGridCtrl::OnTimer(id);
}

CBKWPropertyValue* BKWPropertyGridCtrl::GetSelectedValue() const
{
    CExtPropertyGridWnd* grid = GetActiveGrid();
    return grid ? dynamic_cast<CBKWPropertyValue*>(grid->ItemGetByRow(grid->FocusedRowGet())) : nullptr;
}

void BKWPropertyGridCtrl::FocusItem(const CExtPropertyItem* item)
{
    if (CExtPropertyGridWnd* grid = item ? GetActiveGrid() : nullptr)
        grid->ItemFocusSet(item, true);
}

void BKWPropertyGridCtrl::FocusFirstRow()
{
    if (CExtPropertyGridWnd* grid = GetActiveGrid())
        grid->RowFocusSet(1, true);
}

CPoint BKWPropertyGridCtrl::GetGridScrollPos() const
{
    CExtPropertyGridWnd* grid = GetActiveGrid();
    return grid ? grid->ScrollPosGet() : CPoint(0, 0);
}

void BKWPropertyGridCtrl::SetGridScrollPos(int x, int y)
{
    if (CExtPropertyGridWnd* grid = GetActiveGrid())
        grid->ScrollPosSet(CPoint(x, y));
}

void BKWPropertyGridCtrl::SetGridRedraw(BOOL on)
{
    CExtPropertyGridWnd* grid = GetActiveGrid();
    if (!grid)
        return;
    grid->SendMessage(WM_SETREDRAW, on, 0);
    if (on)
        grid->Invalidate(TRUE);
}

CSize BKWPropertyGridCtrl::GetCellSize(int column, int row)
{
    CExtPropertyGridWnd* grid = GetActiveGrid();
    CRect rect;
    if (grid && grid->CellRectGet(column, row, rect) && rect.Width() != 0 && rect.Height() != 0)
        m_lastCellSize = CSize(rect.Width(), rect.Height());
    return m_lastCellSize;
}
