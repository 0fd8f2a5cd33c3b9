#pragma once
// The grid model: a table of cells with values and styles, row and column base styles, covered
// (merged) cells, row heights, a selection, row sorting and the registered cell kinds. Row 0 holds the
// column headers and column 0 the row headers; data runs from 1 to the row and column counts.
// Windows show it through CGXGridWnd; everything here works without one.
#include "platform/grid/CGXRange.h"
#include "platform/grid/CGXStyle.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CDC;
class CGXPrintDevice;
class CGXControl;

class CGXGridCore
{
public:
    static constexpr int kDefaultRowHeight = 20;
    static constexpr int kDefaultColWidth = 64;

    CGXGridCore();
    virtual ~CGXGridCore();
    CGXGridCore(const CGXGridCore&) = delete;
    CGXGridCore& operator=(const CGXGridCore&) = delete;

    ROWCOL GetRowCount() const { return ROWCOL(m_cells.size() - 1); }
    ROWCOL GetColCount() const { return m_colCount; }
    // New rows and columns are empty; rows and columns beyond the new count are dropped.
    void SetRowCount(ROWCOL rows);
    void SetColCount(ROWCOL cols);
    // Inserts empty rows before the row (row count + 1 appends); cells, row styles, heights and
    // covered blocks below move down.
    void InsertRows(ROWCOL row, ROWCOL count);
    void RemoveRows(ROWCOL first, ROWCOL last);
    // Moves the rows first..last whole (values, styles, heights) so that the first of them becomes row
    // dest; the rows between close up. False, changing nothing, when a row lies outside the grid.
    bool MoveRows(ROWCOL first, ROWCOL last, ROWCOL dest);

    // Values: the cells of the range take the text, or the number (a number cell).
    void SetValueRange(const CGXRange& range, const CString& text);
    void SetValueRange(const CGXRange& range, double value);
    void SetValueRange(const CGXRange& range, long value);
    // The stored value text of the cell; empty outside the grid.
    CString GetValueRowCol(ROWCOL row, ROWCOL col) const;
    // Stores the value without any notification.
    void StoreValueRowCol(ROWCOL row, ROWCOL col, const CString& text);

    // Styles: a range of whole rows (SetRows) sets the rows' base styles, of whole columns the columns',
    // otherwise the cells' own. Attributes the style sets replace the old ones.
    void SetStyleRange(const CGXRange& range, const CGXStyle& style);
    // The composed style of the cell: standard, column, row, then the cell's own, with its value.
    CGXStyle GetStyleRowCol(ROWCOL row, ROWCOL col) const;
    // The text the cell shows.
    CString GetFormattedValue(ROWCOL row, ROWCOL col) const { return GetStyleRowCol(row, col).GetFormattedValue(); }
    CGXStyle& StandardStyle() { return m_standard; }
    // The standard style takes the attributes the style sets (they override its own); the window
    // redraws (flags as elsewhere in the kit).
    void ChangeStandardStyle(const CGXStyle& style, UINT flags = 2);
    // The default row height follows the standard style's font: one line of it within the cells'
    // margins. Rows still of the former default height take the new one, as do rows made later.
    void UpdateFontMetrics();
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }

    // Covered cells: the block shows as one cell, the top-left one. A new block replaces blocks it
    // overlaps.
    void SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right);
    // The block that covers the cell; false when none does.
    bool GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& block) const;
    const std::vector<CGXRange>& GetCoveredCells() const { return m_covered; }

    // Floating cells: with the mode on, a text wider than its cell runs on over the empty cells beside
    // it in its row (a left-aligned text to the right, a right-aligned one to the left, a centred one
    // both ways) until it fits, or until a cell with a value, a covered block, another floated text, a
    // cell that may not be run over or the grid's edge. Only texts of the kit's own text look float
    // (cells of kinds without a control object), and never a wrapped text, a picture or a cell whose
    // float flag is off. A floated block shows and prints as one cell in the style of its text.
    enum { FloatCellsOff = 0, FloatCellsOn = 1 };
    void SetFloatCellsMode(int mode);
    int GetFloatCellsMode() const { return m_floatMode; }
    // The floated block that holds the cell and the column of its text; false when the cell is in
    // none. The row's floats are evaluated when first asked for after a change.
    bool GetFloatedCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& block, ROWCOL* origin = nullptr);
    // Forgets the evaluated floats of the range's rows: they are evaluated again when next asked for.
    void DelayFloatCells(const CGXRange& range);
    // Evaluates the floats of the range's rows now.
    void EvalFloatCells(const CGXRange& range);

    // Clears the values and styles of the cells in the range.
    void ClearCells(const CGXRange& range);

    int GetRowHeight(ROWCOL row) const;
    void SetRowHeight(ROWCOL row, int height);
    int GetColWidth(ROWCOL col) const;
    void SetColWidth(ROWCOL col, int width);
    // Each row of the range takes the height of its tallest cell (font size and wrapped lines).
    void ResizeRowHeightsToFit(const CGXRange& range);
    // The height the cell asks for: its control's size where the control sizes its cells (a picture
    // cell the height it has), else its text's lines in its font, wrapped at its width when it wraps.
    int CellHeightToFit(ROWCOL row, ROWCOL col);

    // Undo and transactions: while undo is on, a transaction keeps the row heights and column widths
    // that changes within it replace, so that rolling it back gives them back (a transaction does not
    // follow rows or columns inserted or removed within it). Transactions nest: committing one hands
    // what it kept to the one around it.
    void EnableUndo(bool enable) { m_undoEnabled = enable; }
    bool IsUndoEnabled() const { return m_undoEnabled; }
    void BeginTrans(const CString& name);
    // Ends the innermost transaction, keeping its changes; false when none is open.
    bool CommitTrans();
    // Takes back the changes of the innermost transaction and ends it; false when none is open.
    bool Rollback();
    // The innermost open transaction's name; empty when none is open.
    CString GetTransactionName() const { return m_transactions.empty() ? CString() : m_transactions.back().name; }

    // Sorts the rows of the range's row span by the keys, stably; rows move whole (values, styles,
    // heights). Remembers the first key's column and order.
    void SortRows(const CGXRange& rows, const std::vector<CGXSortInfo>& keys);
    // The column and order of the last sort; false before any.
    bool GetLastSort(ROWCOL& col, int& order) const;

    // Find: the next cell, in reading order from the top-left cell of the selection (from the start
    // without one) forward or backward and wrapping once, whose shown text holds the text (with or
    // without its case); it becomes the selection. False, the selection kept, when none holds it.
    virtual BOOL OnFindNext(const CString& text, BOOL forward, BOOL matchCase);

    // Selection.
    void SelectRange(const CGXRange& range, bool select = true);
    void ClearSelection() { m_selection.clear(); }
    // Off: the operator's clicks select nothing and what was selected is cleared; the program may
    // still select.
    void EnableSelection(bool enable)
    {
        m_selectionEnabled = enable;
        if (!enable)
            m_selection.clear();
    }
    bool IsSelectionEnabled() const { return m_selectionEnabled; }
    bool IsCellSelected(ROWCOL row, ROWCOL col) const;
    const std::vector<CGXRange>& GetSelection() const { return m_selection; }

    // Columns 1 to count stay in place while the others scroll sideways.
    void SetFrozenCols(ROWCOL count)
    {
        m_frozenCols = count;
        OnCellsChanged();
    }
    ROWCOL GetFrozenCols() const { return m_frozenCols; }
    // Rows 1 to count stay under the header row while the others scroll.
    void SetFrozenRows(ROWCOL count)
    {
        m_frozenRows = count;
        OnCellsChanged();
    }
    ROWCOL GetFrozenRows() const { return m_frozenRows; }

    // Cell kinds: a kind number must be registered before cells use it (the static and edit kinds are).
    void RegisterControl(int kind) { m_controls.insert(kind); }
    bool IsControlRegistered(int kind) const { return m_controls.count(kind) != 0; }
    // Registers the control that draws and handles the cells of the kind, owned by the grid from here
    // on; it replaces the kind's control registered before.
    void RegisterControl(int kind, CGXControl* control, BOOL = FALSE, BOOL = TRUE);
    // The control registered for the kind; null when there is none.
    CGXControl* GetRegisteredControl(int kind) const;
    // The control of the cell's kind (not bound to it: drawing and sizing hand it the cell); null when
    // its kind has no control object.
    CGXControl* GetControl(ROWCOL row, ROWCOL col);
    // Hands a window message to every registered control.
    void NotifyControls(UINT message, WPARAM wParam, LPARAM lParam);

    // Whether the window the grid lies in is the active one (a grid without a window: always).
    virtual BOOL IsActiveFrame() const { return TRUE; }

    // Printing: controls draw printed cells as they print (a shortened text prints whole).
    bool IsPrinting() const { return m_printing; }
    void SetPrinting(bool printing) { m_printing = printing; }
    // Draws the cells from the top-left one into the rectangle of the device context, each through its
    // kind's control (the kit's static look where none is registered), with the grid lines.
    void DrawDirectToDC(CDC& dc, const CRect& gridRect);
    // Windows redraw the cells.
    void RedrawCells() { Changed(); }
    // While updates are locked, changes do not redraw the window: a fill that changes many cells
    // locks, unlocks and redraws once. Returns the lock as it was.
    bool LockUpdate(bool lock = true)
    {
        const bool was = m_updateLocked;
        m_updateLocked = lock;
        return was;
    }
    bool IsLockUpdate() const { return m_updateLocked; }

    // The screen draws as the page prints, through the print device's printer.
    bool m_drawWYSIWYG = false;
    // The printer settings the grid prints with; not owned.
    void SetPrintDevice(CGXPrintDevice* device) { m_printDevice = device; }
    CGXPrintDevice* GetPrintDevice() const { return m_printDevice; }

    // Grid lines shown and printed.
    bool m_displayHorzLines = true;
    bool m_displayVertLines = true;
    bool m_printHorzLines = true;
    bool m_printVertLines = true;
    // What the operator may do with the headers: drag rows to another place, drag column widths and
    // row heights.
    bool m_moveRows = false;
    // Cells show the text of their style's CGXStyle::kToolTipAttribute as a tool tip.
    bool m_toolTips = false;
    bool m_resizeColWidths = true;
    bool m_resizeRowHeights = true;
    // In a tab window, the operator may rename the grid's tab.
    void EnableChangeTab(bool enable) { m_changeTab = enable; }
    bool IsChangeTabEnabled() const { return m_changeTab; }

protected:
    // After cells changed: windows redraw.
    virtual void OnCellsChanged() {}
    // The width (grid units) the cell's text takes: its control's measure on the screen.
    virtual int FloatTextWidth(ROWCOL row, ROWCOL col, const CGXStyle& style);

private:
    // A text floated over the columns left to right of its row; origin is the text's column.
    struct FloatedBlock {
        ROWCOL origin;
        ROWCOL left;
        ROWCOL right;
    };
    void Changed()
    {
        m_floats.clear();
        OnCellsChanged();
    }
    // The floats of the row, evaluated when not known.
    const std::vector<FloatedBlock>& RowFloats(ROWCOL row);
    std::vector<FloatedBlock> EvaluateRowFloats(ROWCOL row);
    // Whether the cell shows the kit's plain text look (no control object of its own, no picture).
    bool PlainTextCell(ROWCOL row, ROWCOL col, const CGXStyle& style) const;
    // The control that draws and measures cells of kinds without a control object, made on first use.
    CGXControl& PlainControl();
    // The device context that cell controls measure their texts in.
    static CDC& MeasuringContext();

    struct Cell {
        CString value;
        std::unique_ptr<CGXStyle> style;
    };
    using Row = std::vector<Cell>;

    bool InGrid(ROWCOL row, ROWCOL col) const { return row <= GetRowCount() && col <= m_colCount; }
    // The range clipped to the grid; false when nothing of it lies inside.
    bool Clip(const CGXRange& range, CGXRange& clipped) const;
    CGXStyle& CellStyle(ROWCOL row, ROWCOL col);
    const Row& RowAt(ROWCOL row) const { return m_cells[row]; }

    std::vector<Row> m_cells; // m_cells[row][col], rows 0 .. count, columns 0 .. count
    ROWCOL m_colCount = 0;
    ROWCOL m_frozenCols = 0;
    ROWCOL m_frozenRows = 0;
    std::vector<std::unique_ptr<CGXStyle>> m_rowStyles;
    std::vector<std::unique_ptr<CGXStyle>> m_colStyles;
    std::vector<int> m_rowHeights;
    int m_defaultRowHeight = kDefaultRowHeight;
    std::vector<int> m_colWidths;
    CGXStyle m_standard;
    std::vector<CGXRange> m_covered;
    std::vector<CGXRange> m_selection;
    bool m_selectionEnabled = true;
    std::set<int> m_controls;
    std::map<int, std::unique_ptr<CGXControl>> m_controlObjects;
    std::unique_ptr<CGXControl> m_plainControl; // draws cells of kinds without a control object
    int m_floatMode = FloatCellsOff;
    std::map<ROWCOL, std::vector<FloatedBlock>> m_floats; // the rows evaluated since the last change
    bool m_updateLocked = false;
    bool m_printing = false;
    CGXPrintDevice* m_printDevice = nullptr;
    // What a transaction keeps: a row's height or a column's width before a change.
    struct UndoRecord {
        bool column;
        ROWCOL index;
        int size;
    };
    struct Transaction {
        CString name;
        std::vector<UndoRecord> records;
    };
    void KeepForUndo(bool column, ROWCOL index, int size);
    bool m_undoEnabled = true;
    bool m_changeTab = true;
    std::vector<Transaction> m_transactions;
    bool m_sorted = false;
    ROWCOL m_lastSortCol = 0;
    int m_lastSortOrder = CGXSortInfo::Ascending;
};
