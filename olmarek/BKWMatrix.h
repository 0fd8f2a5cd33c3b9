#pragma once
// A dense matrix of doubles, row by row; empty until it is sized.
#include <cstddef>
#include <vector>

class BKWMatrix
{
public:
    BKWMatrix() = default;
    BKWMatrix(int rows, int cols) { SetSize(rows, cols); }

    // Zero-filled; a negative size gives an empty matrix.
    void SetSize(int rows, int cols)
    {
        m_rows = rows > 0 && cols > 0 ? rows : 0;
        m_cols = m_rows ? cols : 0;
        m_values.assign(std::size_t(m_rows) * std::size_t(m_cols), 0.0);
    }
    void Clear() { SetSize(0, 0); }
    bool IsEmpty() const { return m_values.empty(); }
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    double& operator()(int row, int col) { return m_values[Index(row, col)]; }
    double operator()(int row, int col) const { return m_values[Index(row, col)]; }

private:
    std::size_t Index(int row, int col) const { return std::size_t(row) * std::size_t(m_cols) + std::size_t(col); }

    int m_rows = 0;
    int m_cols = 0;
    std::vector<double> m_values;
};
