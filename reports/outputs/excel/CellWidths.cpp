#include "reports/outputs/excel/CellWidths.h"

#include <algorithm>
#include <cstdio>

namespace Excel
{

size_t LongestLine(const std::string& text)
{
    size_t longest = 0, current = 0;
    for (const char c : text) {
        if (c == '\n') {
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    return longest;
}

size_t ShownWidth(const Cell& cell)
{
    if (cell.kind != Cell::Number)
        return LongestLine(cell.text);
    char text[64];
    const size_t point = cell.style.numberFormat.find('.');
    int length = 0;
    if (cell.style.numberFormat.empty())
        length = std::snprintf(text, sizeof text, "%g", cell.number);
    else
        length = std::snprintf(text, sizeof text, "%.*f",
                               point == std::string::npos ? 0 : int(cell.style.numberFormat.size() - point - 1),
                               cell.number);
    return size_t(std::max(0, length));
}

double ColumnWidthFor(size_t characters)
{
    return double(std::min(characters, kWidestColumn)) * 1.1 + 2.0;
}

} // namespace Excel
