#pragma once
// The report list of the measurement dialogs: a list view written cell by cell (texts, integers,
// rounded numbers), read back, with row selection, a fit into its parent and right clicks kept away
// from the list's own handling.
#include "platform/ui/CListCtrl.h"

class CWordArray;

class BKWList : public CListCtrl
{
public:
    BKWList();
    ~BKWList() override;

    BOOL AddColumn(int position, LPCTSTR heading, int format, int width, int subItem);
    BOOL SetColumnHeading(int column, LPCTSTR text);
    // Column 0 first inserts a row there; false when the list puts the new row at another index.
    BOOL SetCellText(int row, int column, LPCTSTR text);
    BOOL SetCellInt(int row, int column, int value);
    // "%.*f" of the value once display rounding is taken off.
    BOOL SetCellDouble(int row, int column, double value, int decimals);
    BOOL GetCellText(int row, int column, CString& text) const;
    BOOL GetColumnHeading(int column, CString& text) const;
    BOOL SetRowCheck(int row, BOOL check);
    BOOL SetBackColor(COLORREF colour);
    BOOL SetForeColor(COLORREF colour);
    // Row and column at a client point; false with both -1 when no cell is there.
    BOOL HitTestCell(CPoint point, int& row, int& column) const;
    // The selected rows in ascending order.
    BOOL GetSelectedRows(CWordArray& rows) const;
    // Adds the row to the selection, scrolls it fully into view and focuses the list.
    void SelectRow(int row);
    // Fills the parent's client area less the margins.
    void FitToParent();
    // Moves the list to the stored rectangle.
    void RestoreRect();

    // The operator's right click reaches the list as a right button press, which the list keeps.
    void RightClickByOperator(int item, int subItem = 0) override;

    CString m_text;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    CWnd* m_pParent = nullptr;
    int m_leftMargin = 10;
    int m_topMargin = 60;
    int m_rightMargin = 50;
    int m_bottomMargin = 100;
    int m_contextMenuId = -1;

protected:
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    // The context menu of a right click at a screen point; none in this class.
    virtual void ShowContextMenu(CPoint screenPoint);
};
