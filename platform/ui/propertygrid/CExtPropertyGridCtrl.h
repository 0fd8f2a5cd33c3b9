#pragma once
// The property grid control of the kit: a window that shows a property store as rows (every
// category and value in depth-first order, categories expanded) in its active grid. Hosts and
// tests drive it through the grid's ...ByOperator actions: a completed edit writes the row's cell,
// applies it to its value and tells the control.
#include "platform/ui/CWnd.h"

#include <vector>

class CExtGridCell;
class CExtPropertyGridCtrl;
class CExtPropertyItem;
class CExtPropertyStore;

class CExtPropertyGridWnd : public CWnd
{
    DECLARE_DYNAMIC(CExtPropertyGridWnd)
public:
    static constexpr int RowHeight = 18;

    explicit CExtPropertyGridWnd(CExtPropertyGridCtrl& control) : m_control(control) {}

    // The rows of the store (none for null); the focus and scroll position start over.
    void ShowStore(CExtPropertyStore* store);
    int RowCountGet() const { return int(m_rows.size()); }
    CExtPropertyItem* ItemGetByRow(LONG row) const;
    // -1 when the item has no row.
    LONG RowGetByItem(const CExtPropertyItem* item) const;
    // -1 when no row has the focus.
    LONG FocusedRowGet() const { return m_focusedRow; }
    void RowFocusSet(LONG row, bool ensureVisible);
    void ItemFocusSet(const CExtPropertyItem* item, bool ensureVisible) { RowFocusSet(RowGetByItem(item), ensureVisible); }
    // The position in pixels; the vertical one moves by whole rows.
    CPoint ScrollPosGet() const { return m_scroll; }
    void ScrollPosSet(CPoint position);
    // The rectangle of a cell (column 0 the name, 1 the value) in the window; false when the cell
    // is outside the window (scrolled away) or does not exist.
    bool CellRectGet(LONG column, LONG row, CRect& rect) const;
    // The name column's share of the width (0.5 at first); a share outside (0, 1) is ignored.
    void ProportionalColumnWidthSet(double share)
    {
        if (share > 0.0 && share < 1.0)
            m_nameShare = share;
    }
    double ProportionalColumnWidthGet() const { return m_nameShare; }

    // The operator completes an edit of a value row: text cells take the text, a check box "1" or
    // "0", a combo box the choice of that text. False when the row is no editable value.
    bool EditRowByOperator(LONG row, const CString& text);
    // The operator presses the browse button of the row's cell.
    bool PressButtonByOperator(LONG row);

private:
    void AddRows(CExtPropertyItem& parent);

    CExtPropertyGridCtrl& m_control;
    std::vector<CExtPropertyItem*> m_rows;
    LONG m_focusedRow = -1;
    CPoint m_scroll{0, 0};
    double m_nameShare = 0.5;
};

class CExtPropertyGridCtrl : public CWnd
{
    DECLARE_DYNAMIC(CExtPropertyGridCtrl)
public:
    CExtPropertyGridCtrl();
    ~CExtPropertyGridCtrl() override;

    // Shows the store (null shows nothing); the control does not own it. True when shown.
    virtual bool PropertyStoreSet(CExtPropertyStore* store);
    CExtPropertyStore* PropertyStoreGet() const { return m_store; }
    // The grid showing the store; null while the control has no window.
    CExtPropertyGridWnd* GetActiveGrid() const;

    // An edit of the item's row is complete (its value has applied it): the grid is redrawn.
    virtual void OnPgcInputComplete(CExtPropertyGridWnd& grid, CExtPropertyItem* item);

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT createStruct) override;

private:
    void CreateGrid();

    CExtPropertyStore* m_store = nullptr;
    CExtPropertyGridWnd m_grid;
};
