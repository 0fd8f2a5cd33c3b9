#include "reports/outputs/excel/ColumnFits.h"

namespace Excel
{

void ColumnFits::Add(int column, size_t width)
{
    if (auto widths = m_widths.find(column); widths != m_widths.end())
        widths->second.insert(width);
}

void ColumnFits::Remove(int column, size_t width)
{
    if (auto widths = m_widths.find(column); widths != m_widths.end())
        if (auto one = widths->second.find(width); one != widths->second.end())
            widths->second.erase(one);
}

size_t ColumnFits::Widest(int column) const
{
    const auto widths = m_widths.find(column);
    return widths == m_widths.end() || widths->second.empty() ? 0 : *widths->second.rbegin();
}

} // namespace Excel
