#pragma once
// A table for a report: cells of text or pictures, a header list, column widths and a caption,
// filled before it is added to a report.
#include "platform/core/CString.h"

#include <string>
#include <vector>

class ReportTable
{
public:
    struct Cell {
        std::string text;
        std::string png; // a picture before the text; none when empty
        int pictureWidth = 0;
        int pictureHeight = 0;
        int pictureSize = 0; // percent of the column's width
        bool number = false; // a double, shown as its text
        double value = 0.0;
    };

    // The largest table made: more cells fail Create.
    static constexpr long long kMostCells = 100000;

    // An empty table of the size (no rows: a table of its header list alone); false, with the table
    // left empty, for a size of no column, a negative one or too many cells.
    bool Create(int rows, int columns);
    // The columns' headings, shown above the rows as a header row; false, keeping the former list,
    // for more headings than columns.
    bool SetHeaderList(const std::vector<CString>& headers);
    void SetCaption(const CString& caption) { m_caption = caption.str(); }
    // Percent of the table's width; false for a column outside the table.
    bool SetColumnWidthPercentage(int column, int percentage);
    // False for a cell outside the table.
    bool SetCell(int row, int column, const CString& text);
    // A number, shown with six decimals; false for a cell outside the table.
    bool SetCell(int row, int column, double value);
    // A PNG picture, size percent of the column wide, with the caption after it; false for a cell outside
    // the table or a file that is no readable PNG picture.
    bool SetCell(int row, int column, const CString& imageFile, const CString& caption, int size);

    int GetRows() const { return m_rows; }
    // One heading per column once a header list is set (columns without one have an empty one), else
    // none.
    const std::vector<std::string>& GetHeaderList() const { return m_headers; }
    int GetColumns() const { return m_columns; }
    const std::string& GetCaption() const { return m_caption; }
    const std::vector<int>& GetColumnWidths() const { return m_widths; }
    const Cell& GetCell(int row, int column) const { return m_cells[std::size_t(row * m_columns + column)]; }

private:
    Cell* At(int row, int column);

    int m_rows = 0;
    int m_columns = 0;
    std::string m_caption;
    std::vector<std::string> m_headers;
    std::vector<int> m_widths; // 0: not set
    std::vector<Cell> m_cells;
};
