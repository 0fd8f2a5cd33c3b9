#pragma once
// How wide a cell shows its value, in characters, and the column width that shows so many.
#include "reports/outputs/excel/XlsxDocument.h"

#include <cstddef>
#include <string>

namespace Excel
{

// Characters of the widest column; a longer line wraps, so that the sheet prints at a readable size.
constexpr size_t kWidestColumn = 100;

// The characters of the text's longest line (code points of its UTF-8).
size_t LongestLine(const std::string& text);
// The characters the cell shows on its widest line, a number as its format shows it.
size_t ShownWidth(const Cell& cell);
// The width of a column that shows that many characters, up to the widest column.
double ColumnWidthFor(size_t characters);

} // namespace Excel
