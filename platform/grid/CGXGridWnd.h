#pragma once
// A grid window: the grid model as a window. Mouse messages are hit-tested to cells and handed to the
// row/column handlers, which derived grids override; the host shows the model as a table and feeds the
// operator's clicks back through the ...ByOperator operations.
#include "platform/grid/CGXGridCore.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

class CScrollBar;

class CGXGridWnd : public CWnd, public CGXGridCore
{
    DECLARE_DYNAMIC(CGXGridWnd)
public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Prepares a grid made from a dialog template's placeholder.
    void Initialize() {}
    // After the grid's layout was replaced: scrolled back to the first row, no current cell beyond
    // the grid, drawn again.
    virtual void OnInitialUpdate();

    // The grid's top-level window is the active window.
    BOOL IsActiveFrame() const override;

    // The cell at a client point (covered blocks give their top-left cell); false outside the cells.
    bool HitTest(CPoint point, ROWCOL& row, ROWCOL& col) const;
    // The client point at the centre of a cell.
    CPoint CellCenter(ROWCOL row, ROWCOL col) const;
    // The first row below the header and the frozen rows.
    ROWCOL GetTopRow() const { return std::max(m_topRow, GetFrozenRows() + 1); }
    // Scrolls the fewest rows that bring the cell's row into the client area (the flags say how the
    // window updates, as elsewhere in the kit; a floating cell is scrolled to as any other). False
    // when the cell lies outside the grid.
    virtual BOOL ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags = 2, BOOL floatCell = FALSE);

    // The current cell: the one the operator last clicked. Its control is bound to it and active
    // (a wrapped window shows itself over the cell) until another cell becomes current.
    void SetCurrentCell(ROWCOL row, ROWCOL col);
    bool IsCurrentCell(ROWCOL row, ROWCOL col) const { return m_hasCurrent && row == m_currentRow && col == m_currentCol; }
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const
    {
        row = m_currentRow, col = m_currentCol;
        return m_hasCurrent;
    }
    // Whether the cell's control took the last left-button release itself (no click handling, no
    // editing followed).
    bool ReleaseTakenByControl() const { return m_releaseTaken; }

    // How the scroll bars show, in the kit's flag values: the bar is SB_HORZ, SB_VERT or SB_BOTH.
    void SetScrollBarMode(UINT bar, int mode);
    int GetScrollBarMode(UINT bar) const { return bar == SB_VERT ? m_vertScrollMode : m_horzScrollMode; }
    // The scroll bar control that serves the grid's bar of that kind in place of a bar of its own;
    // none by default.
    virtual CScrollBar* GetScrollBarCtrl(int) const { return nullptr; }

    // Handlers of cell clicks; true when handled. The kit's own: a left click selects the cell while
    // selection is enabled.
    virtual BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point);
    virtual BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point);
    virtual BOOL OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point);
    // Pastes the clipboard's text into the cells from the current cell on; false when nothing pasted.
    virtual BOOL Paste();

    // The operator's actions, as mouse messages to the window.
    void ClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags = 0);
    void DoubleClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags = 0);
    void RightClickCellByOperator(ROWCOL row, ROWCOL col, UINT flags = 0);
    void WheelByOperator(short delta);
    // The operator drags rows first..last by their headers so that the first lands on row dest, or the
    // edge of a column or row header to a new size; false when the grid does not allow it.
    bool DragRowsByOperator(ROWCOL first, ROWCOL last, ROWCOL dest);
    bool DragColWidthByOperator(ROWCOL col, int width);
    bool DragRowHeightByOperator(ROWCOL row, int height);

    // A press makes the cell under it current; the release is the click.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnCellsChanged() override;

private:
    // The height of the header row and the frozen rows.
    int FixedRowsHeight() const;

    ROWCOL m_topRow = 1;
    ROWCOL m_currentRow = 0;
    ROWCOL m_currentCol = 0;
    bool m_hasCurrent = false;
    bool m_releaseTaken = false;
    int m_horzScrollMode = 0;
    int m_vertScrollMode = 0;
};
