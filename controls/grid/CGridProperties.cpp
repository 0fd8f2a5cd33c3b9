#include "controls/grid/CGridProperties.h"

#include <algorithm>

CString CGridProperties::PrintBlock::GetText(int row, int col) const
{
    auto found = m_cells.find({row, col});
    return found == m_cells.end() ? CString() : found->second;
}

int CGridProperties::PrintBlock::GetColCount() const
{
    int cols = 0;
    for (const auto& entry : m_cells)
        cols = std::max(cols, entry.first.second);
    return cols;
}

CString CGridProperties::ExpandPageTokens(const CString& text, UINT page, UINT pages)
{
    CString expanded = text;
    CString number;
    number.Format("%u", page);
    expanded.Replace("$P", number);
    number.Format("%u", pages);
    expanded.Replace("$N", number);
    return expanded;
}
