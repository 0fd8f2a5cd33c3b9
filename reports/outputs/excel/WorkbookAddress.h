#pragma once
// A place in a workbook: a worksheet (empty: the first one) and a cell in A1 notation, read as the
// cell itself, its whole row or its whole column.
#include "platform/core/CString.h"

namespace Excel
{

class WorkbookAddress
{
public:
    enum Mode { CellMode = 1, RowMode = 2, ColumnMode = 4 };

    WorkbookAddress() { SetAddress(""); }
    // "<sheet>!<cell>", or a sheet name alone.
    explicit WorkbookAddress(const CString& text) { SetAddress(text); }
    virtual ~WorkbookAddress() = default;
    WorkbookAddress(const WorkbookAddress&) = default;
    WorkbookAddress& operator=(const WorkbookAddress&) = default;

    void SetAddress(const CString& text);
    CString GetSheet() const { return m_sheet; }
    CString GetCell() const { return m_cell; }
    void Normalize();
    // The column letters and the row number.
    void SplitCell(CString& letters, int& row);
    // The text for the mode: "B7", "7:7" or "B:B".
    CString GetRangeText();
    void MoveDown();
    void MoveUp();
    void MoveRight();
    void MoveLeft();
    void SetCellMode() { m_mode = CellMode; }
    void SetRowMode() { m_mode = RowMode; }
    void SetColumnMode() { m_mode = ColumnMode; }
    bool IsRowMode() const { return m_mode == RowMode; }
    bool IsColumnMode() const { return m_mode == ColumnMode; }

    // The row (from 0) and the column (from 0) of the cell.
    int GetRowIndex();
    int GetColumnIndex();
    static CString ColumnLetters(int column);

private:
    void SetCell(const CString& letters, int row);

    CString m_sheet;
    CString m_cell;
    int m_mode = CellMode;
};

} // namespace Excel
