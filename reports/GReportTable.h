#pragma once
// The table in which every reportable thing of the job describes itself for reports: a sparse list
// of cells addressed by row and column. Fillers add cells in row, then column order (or mark the
// table unordered); renderers look every cell up.
#include "olmarek/BKWObArray.h"
#include "reports/GReportTableCell.h"

// The base of report objects.
class GReportObject : public CObject
{
    DECLARE_DYNAMIC(GReportObject)
};

class GReportTable : public GReportObject
{
    DECLARE_DYNAMIC(GReportTable)
public:
    GReportTable() = default;
    GReportTable(const GReportTable&) = delete;
    GReportTable& operator=(const GReportTable&) = delete;

    // Each returns the new cell's position in the cell list.
    int AddTextCell(UINT row, UINT column, const CString& text, int span = 1);
    int AddEmptyCell(UINT row, UINT column) { return AddTextCell(row, column, "", 1); }
    GReportTableCell* AddColoredTextCell(UINT row, UINT column, const CString& text, COLORREF background, int span = 1);
    int AddDoubleCell(UINT row, UINT column, double value, int span = 1, bool forceHighlight = false);
    int AddIntCell(UINT row, UINT column, int value, int span = 1);

    bool FindCellIndex(UINT row, UINT column, GReportTableCell*& cell, int* index = nullptr) const;
    bool FindCell(UINT row, UINT column, GReportTableCell*& cell) const { return FindCellIndex(row, column, cell); }
    // As FindCell, but the out cell is written only when found.
    bool GetCell(UINT row, UINT column, GReportTableCell*& cell) const;
    // Finds the cell, or appends an empty text cell there.
    bool GetOrAddCell(UINT row, UINT column, GReportTableCell*& cell);
    // Every lookup scans the whole list from then on.
    void SetUnordered() { m_unordered = true; }

    bool SetCellAlignment(UINT row, UINT column, int alignment);
    bool SetCellBorders(UINT row, UINT column, int borders);
    // The cell in column 0 of the row and the cells that follow it in the same row; nothing when
    // the row has no cell in column 0.
    void SetRowAlignment(UINT row, int alignment);
    // The column's cells in rows 0, 1, 2 ... up to the first row without a cell in the column.
    void SetColumnAlignment(UINT column, int alignment);
    // Replaces the border bits of every cell of the row.
    void SetRowBorders(UINT row, int borders);
    // The same walk as SetColumnAlignment: each cell takes a copy of the tolerance; a value v gives
    // the limits -v and +v.
    void SetColumnTolerance(UINT column, const Tolerance& tolerance);
    void SetColumnTolerance(UINT column, double value);
    void SetColumnTolerance(UINT column, double low, double high);
    // Deletes the column's cells and moves the cells right of it one column left; spans stay. Returns
    // the number of cells left.
    int DeleteColumn(UINT column);

    // rows: highest row + 1; columns: highest column + span (a span below 1 counts as 1). Returns
    // the number of cells.
    int GetDimensions(UINT& rows, UINT& columns) const;
    // Appends copies of the other table's cells below this table's rows; returns the other's cell count.
    int AppendTable(const GReportTable& other);
    void Clear() { m_cells.DeleteAll(); }
    // Empty text, outputs untouched, when there is no cell.
    CString GetCellText(UINT row, UINT column, int& span, bool& outOfTolerance) const;
    // Empties the list, then appends the cell's HTML and writes its span; without a cell the list
    // stays empty and the span unwritten.
    void GetCellHtml(UINT row, UINT column, CStringArray& lines, int& span) const;
    CString GetTitle() const { return title; }
    void SetHeaderRowCount(int count) { m_headerRowCount = count; }
    int GetHeaderRowCount() const { return m_headerRowCount; }

private:
    GReportTableCell* NewCell(UINT row, UINT column, int span);

    BKWObArray<GReportTableCell> m_cells;

public:
    UINT maxRows = 0;
    bool truncated = false;

private:
    int m_headerRowCount = 0;

public:
    int decimals = 6;
    CString title;
    int widthPercent = 100;

private:
    bool m_unordered = false;
};

