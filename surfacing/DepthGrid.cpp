/*
 * Collects values in the cells of a rectangular grid and averages them cell by cell. Init sets the
 * extents and allocates the cells; FindCell then turns a position into a row and column, which
 * AddValue, GetAverage and ClearCell map to an index through GetCellIndex. The grid owns its cells
 * through raw pointers, so DeleteAll must run before they are replaced.
 */
#include "surfacing/DepthGrid.h"

#include <cmath>

int DepthGridItem::GetAverage(double& average) const
{
    // An empty cell returns before the division and leaves the caller's average untouched.
    const INT_PTR count = m_values.GetSize();
    if (count == 0)
        return 0;
    double sum = 0.0;
    for (INT_PTR i = 0; i < count; ++i)
        sum += m_values[i];
    average = sum / double(count);
    return 1;
}

int DepthGridWrapper::Init(int rows, double xMin, double xMax, int columns, double yMin, double yMax)
{
    // The old cells must go while m_cells still points to them.
    DeleteAll();
    m_rows = rows > 0 ? rows : 0;
    m_columns = columns > 0 ? columns : 0;
    m_xMin = xMin, m_xMax = xMax, m_yMin = yMin, m_yMax = yMax;
    for (long i = 0; i < long(m_rows) * long(m_columns); ++i)
        m_cells.Add(new DepthGridItem);
    return 1;
}

bool DepthGridWrapper::IsValidCell(int row, int column) const
{
    return row >= 0 && row <= m_rows - 1 && column >= 0 && column <= m_columns - 1;
}

bool DepthGridWrapper::GetCellIndex(int row, int column, int& index) const
{
    if (!IsValidCell(row, column))
        return false;
    index = m_columns * row + column;
    return true;
}

bool DepthGridWrapper::FindCell(double x, double y, int& row, int& column) const
{
    // With 4 columns over x from 0 to 10, x = 3 gives 1.2 and so column 1; x = 10 gives 4, which
    // IsValidCell refuses, so the upper bound belongs to no cell.
    const double xCell = (x - m_xMin) / (m_xMax - m_xMin) * m_columns;
    const double yCell = (y - m_yMin) / (m_yMax - m_yMin) * m_rows;
    // A zero extent gives no number at all, so no cell.
    if (!std::isfinite(xCell) || !std::isfinite(yCell) || std::fabs(xCell) > 2e9 || std::fabs(yCell) > 2e9)
        return false;
    column = int(std::trunc(xCell));
    row = int(std::trunc(yCell));
    return IsValidCell(row, column);
}

int DepthGridWrapper::GetCellCentre(int row, int column, double& x, double& y) const
{
    // The half step reaches the middle: column 1 of 4 over 0 to 10 has its centre at 3.75. The
    // indices are not checked, and the grid must have cells, as the counts are divisors.
    x = m_xMin + (column + 0.5) * (m_xMax - m_xMin) / m_columns;
    y = m_yMin + (row + 0.5) * (m_yMax - m_yMin) / m_rows;
    return 1;
}

int DepthGridWrapper::AddValue(int row, int column, double value)
{
    int index = 0;
    if (!GetCellIndex(row, column, index))
        return 0;
    m_cells[index]->AddValue(value);
    return 1;
}

int DepthGridWrapper::GetAverage(int row, int column, double& average) const
{
    int index = 0;
    return GetCellIndex(row, column, index) ? m_cells[index]->GetAverage(average) : 0;
}

int DepthGridWrapper::ClearCell(int row, int column)
{
    int index = 0;
    if (!GetCellIndex(row, column, index))
        return 0;
    m_cells[index]->Clear();
    return 1;
}

void DepthGridWrapper::DeleteAll()
{
    for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
        delete m_cells[i];
    m_cells.RemoveAll();
    // No cell is valid any more: the counts go with the cells.
    m_rows = 0;
    m_columns = 0;
}
