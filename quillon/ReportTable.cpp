/*
 * Fills a table in memory: Create sets the size and drops the former headings, widths and cells,
 * so it has to come before the other calls. The setters check their place against that size and
 * return false rather than grow the table.
 */
#include "quillon/ReportTable.h"

#include "quillon/PngFile.h"

bool ReportTable::Create(int rows, int columns)
{
    m_rows = m_columns = 0;
    m_headers.clear();
    m_widths.clear();
    m_cells.clear();
    // The extra row leaves room for a header row: 999 rows of 100 columns make exactly 100000 and
    // pass, 1000 rows fail.
    if (rows < 0 || columns <= 0 || ((long long)rows + 1) * columns > kMostCells)
        return false;
    m_rows = rows;
    m_columns = columns;
    m_widths.assign(std::size_t(columns), 0);
    m_cells.assign(std::size_t(rows) * std::size_t(columns), Cell());
    return true;
}

bool ReportTable::SetHeaderList(const std::vector<CString>& headers)
{
    if (m_columns <= 0 || headers.size() > std::size_t(m_columns))
        return false;
    // Filled up to one heading per column, so that a reader can take the list as a whole row.
    m_headers.assign(std::size_t(m_columns), std::string());
    for (std::size_t i = 0; i < headers.size(); ++i)
        m_headers[i] = headers[i].str();
    return true;
}

bool ReportTable::SetColumnWidthPercentage(int column, int percentage)
{
    if (column < 0 || column >= m_columns)
        return false;
    m_widths[std::size_t(column)] = percentage;
    return true;
}

ReportTable::Cell* ReportTable::At(int row, int column)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    // The product fits an int because Create limits the number of cells.
    return &m_cells[std::size_t(row * m_columns + column)];
}

bool ReportTable::SetCell(int row, int column, const CString& text)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    *cell = Cell();
    cell->text = text.str();
    return true;
}

bool ReportTable::SetCell(int row, int column, double value)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    *cell = Cell();
    CString text;
    text.Format("%f", value);
    cell->text = text.str();
    cell->number = true;
    cell->value = value;
    return true;
}

bool ReportTable::SetCell(int row, int column, const CString& imageFile, const CString& caption, int size)
{
    Cell* cell = At(row, column);
    // Read into a cell of its own, so that a failed read leaves the table's cell as it was.
    Cell picture;
    std::string error;
    if (!cell || size <= 0 ||
        !ReadPngFile(imageFile.str(), picture.png, picture.pictureWidth, picture.pictureHeight, error))
        return false;
    picture.text = caption.str();
    picture.pictureSize = size;
    *cell = std::move(picture);
    return true;
}
