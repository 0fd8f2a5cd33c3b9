/*
 * Keeps the matrix as one flat array, row after row, reached by flat index or by row and column.
 * The index operators go through Flat or At, which check the bounds before m_values is touched.
 * The statistics pass the whole array on, whatever its shape. When loading, Serialize checks the
 * stored size and calls Create before it reads values, so the shape and the array length agree.
 */
#include "olmarek/GenVec.h"

#include "olmarek/SeriesStatistics.h"
#include "platform/archive/CArchive.h"
#include "platform/core/DebugTrace.h"
#include "platform/core/Exceptions.h"

#include <climits>
#include <cmath>
#include <cstdio>

void GenVec::Create(int rows, int cols)
{
    // The product is taken in 64 bits, as 50000 x 50000 = 2,500,000,000 would overflow an int. The
    // limit also keeps the int cast in GetSize exact.
    if (rows < 0 || cols < 0 || (long long)rows * cols > INT_MAX)
        throw CInvalidArgException("vector size out of range");
    m_rows = rows;
    m_cols = cols;
    m_values.assign(std::size_t(rows) * std::size_t(cols), 0.0);
}

double& GenVec::operator[](int i)
{
    return m_values[Flat(i)];
}
double GenVec::operator[](int i) const
{
    return m_values[Flat(i)];
}
double& GenVec::operator()(int row, int col)
{
    return m_values[At(row, col)];
}
double GenVec::operator()(int row, int col) const
{
    return m_values[At(row, col)];
}

std::size_t GenVec::Flat(int i) const
{
    if (i < 0 || i >= GetSize())
        throw CInvalidArgException("vector index out of range");
    return std::size_t(i);
}

std::size_t GenVec::At(int row, int col) const
{
    // The column needs its own check: in a 3 x 4 matrix, (0, 5) would otherwise land on element
    // (1, 1).
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        throw CInvalidArgException("matrix index out of range");
    // In a 3 x 4 matrix, element (1, 2) is at 1 * 4 + 2 = 6.
    return std::size_t(row) * std::size_t(m_cols) + std::size_t(col);
}

double GenVec::Length() const
{
    double sum = 0.0;
    for (double v : m_values)
        sum += v * v;
    return std::sqrt(sum);
}

bool GenVec::Normalize()
{
    double length = Length();
    // Tested before the division, so a vector of zero, infinite or NaN length keeps its values.
    // The vector (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length == 0.0 || !std::isfinite(length))
        return false;
    for (double& v : m_values)
        v /= length;
    return true;
}

double GenVec::Average() const
{
    return olmarek::Average(m_values);
}
double GenVec::AverageAbs() const
{
    return olmarek::AverageAbs(m_values);
}
double GenVec::Min() const
{
    return olmarek::Min(m_values);
}
double GenVec::Max() const
{
    return olmarek::Max(m_values);
}
double GenVec::AbsMax() const
{
    return olmarek::AbsMax(m_values);
}
double GenVec::RMS() const
{
    return olmarek::RMS(m_values);
}
double GenVec::StandardDeviation() const
{
    return olmarek::StandardDeviation(m_values);
}

void GenVec::Debug(const char* label) const
{
    if (!platform::IsDebugTraceOn())
        return;
    std::fprintf(stderr, "%s[%d x %d]", label ? label : "", m_rows, m_cols);
    for (double v : m_values)
        std::fprintf(stderr, " %.10g", v);
    std::fprintf(stderr, "\n");
}

void GenVec::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(m_rows) << LONG(m_cols);
        for (double v : m_values)
            ar << v;
        return;
    }
    LONG rows, cols;
    ar >> rows >> cols;
    // The same limit as in Create, tested here first so that a bad stored size is reported as an
    // archive error.
    if (rows < 0 || cols < 0 || (long long)rows * cols > INT_MAX)
        ar.ThrowError(CArchiveException::badIndex, "A number vector has an impossible size.");
    ar.EnsureAvailable(ULONGLONG(rows) * ULONGLONG(cols) * sizeof(double), "a number vector");
    Create(rows, cols);
    for (double& v : m_values)
        ar >> v;
}
