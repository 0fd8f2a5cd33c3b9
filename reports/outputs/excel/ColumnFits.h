#pragma once
// The shown widths of the cells that a column's fit counts, kept for each column from its first fit
// on and updated as its cells and merges change, so that fitting a column never reads it again.
#include <cstddef>
#include <map>
#include <set>

namespace Excel
{

class ColumnFits
{
public:
    bool Knows(int column) const { return m_widths.count(column) != 0; }
    void Learn(int column, std::multiset<size_t> widths) { m_widths[column] = std::move(widths); }
    // Both change nothing in a column not yet fitted.
    void Add(int column, size_t width);
    void Remove(int column, size_t width);
    // The widest counted width of a fitted column; 0 for none.
    size_t Widest(int column) const;

private:
    std::map<int, std::multiset<size_t>> m_widths;
};

} // namespace Excel
