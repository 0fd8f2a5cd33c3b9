#pragma once
// A regular grid of cells over a rectangle; each cell collects values (depths) and gives their mean.
// The cell of row r and column c sits at index columns x r + c; columns run along x, rows along y.
#include "olmarek/DoubleArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class DepthGridItem : public CObject
{
public:
    void AddValue(double value) { m_values.Add(value); }
    void Clear() { m_values.RemoveAll(); }
    // The mean of the values; 0 for an empty cell.
    int GetAverage(double& average) const;
    INT_PTR GetCount() const { return m_values.GetSize(); }

private:
    DoubleArray m_values;
};

class DepthGridWrapper : public CObject
{
public:
    DepthGridWrapper() = default;
    ~DepthGridWrapper() override { DeleteAll(); }
    DepthGridWrapper(const DepthGridWrapper&) = delete;
    DepthGridWrapper& operator=(const DepthGridWrapper&) = delete;

    // rows x columns empty cells over [xMin, xMax] x [yMin, yMax]; the old cells go. Counts below 1
    // make no cells.
    int Init(int rows, double xMin, double xMax, int columns, double yMin, double yMax);
    bool IsValidCell(int row, int column) const;
    bool GetCellIndex(int row, int column, int& index) const;
    // The cell holding (x, y), each coordinate's cell number truncated toward zero; its validity.
    bool FindCell(double x, double y, int& row, int& column) const;
    int GetCellCentre(int row, int column, double& x, double& y) const;
    int AddValue(int row, int column, double value);
    // False for an invalid or empty cell.
    int GetAverage(int row, int column, double& average) const;
    int ClearCell(int row, int column);
    // Deletes every cell; the grid then has no valid cell until Init.
    void DeleteAll();
    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }

private:
    CTypedPtrArray<CObArray, DepthGridItem*> m_cells;
    int m_rows = 0;
    int m_columns = 0;
    double m_xMin = 0.0, m_xMax = 0.0;
    double m_yMin = 0.0, m_yMax = 0.0;
};
