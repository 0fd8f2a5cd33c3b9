#pragma once
// A general vector of doubles, shaped as a matrix of rows and columns (a column by default).
// Indexing out of range throws CInvalidArgException.
#include <cstddef>
#include <vector>

class CArchive;

class GenVec
{
public:
    GenVec() = default;
    explicit GenVec(int rows, int cols = 1) { Create(rows, cols); }

    // Resizes to rows x cols, every element 0.
    void Create(int rows, int cols = 1);
    int GetSize() const { return int(m_values.size()); }
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    double& operator[](int i);
    double operator[](int i) const;
    double& operator()(int row, int col);
    double operator()(int row, int col) const;

    double Length() const;
    // Makes the vector unit length; a zero vector stays zero and gives false.
    bool Normalize();

    double Average() const;
    double AverageAbs() const;
    double Min() const;
    double Max() const;
    double AbsMax() const;
    double RMS() const;
    double StandardDeviation() const;
    // The spread about zero, the same as RMS.
    double StandardDeviationMeanZero() const { return RMS(); }

    // Writes the values to the developer trace (see platform/core/DebugTrace.h).
    void Debug(const char* label = nullptr) const;
    // The record: rows and columns (32-bit each), then the values row by row.
    void Serialize(CArchive& ar);

private:
    std::size_t Flat(int i) const;
    std::size_t At(int row, int col) const;

    int m_rows = 0;
    int m_cols = 0;
    std::vector<double> m_values;
};
