// CGridCtrl: sorting the non-fixed rows by one column; whole rows move.
#include "controls/grid/CGridCtrl.h"

#include "olmarek/StringHelper.h"
#include <cstdlib>

void CGridCtrl::SetSortColumn(int col)
{
    // The old column is repainted before m_nSortColumn changes, because afterwards its index is
    // lost. A negative col leaves no sort column and repaints only the old one.
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = col;
    if (col >= 0)
        InvalidateCellRect(0, col);
}

BOOL CGridCtrl::SortItems(int col, BOOL ascending, LPARAM data)
{
    return SortItems(m_pfnCompare ? m_pfnCompare : CompareCellsByName, col, ascending, data);
}

BOOL CGridCtrl::SortTextItems(int col, BOOL ascending, LPARAM data)
{
    return SortItems(CompareCellsByName, col, ascending, data);
}

BOOL CGridCtrl::SortItems(CompareFunction function, int col, BOOL ascending, LPARAM data)
{
    // Column, direction, selection and focus are changed before the range is checked, so they stay
    // changed even when the inner call returns FALSE. Selection and focus are dropped because they
    // name rows by index, and the rows are about to move.
    SetSortColumn(col);
    m_bAscending = ascending;
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortItems(function, col, ascending, data, m_nFixedRows, -1);
}

BOOL CGridCtrl::SortItems(CompareFunction function, int col, BOOL ascending, LPARAM, int low, int high)
{
    if (col >= m_nCols)
        return FALSE;
    // With 10 rows of which 1 is fixed, the caller passes low 1 and high -1, and rows 1 to 9 are
    // sorted. A range of one row or none returns FALSE.
    if (high == -1)
        high = m_nRows - 1;
    if (high <= low)
        return FALSE;
    SortRange(function, col, ascending, low, high);
    return TRUE;
}

void CGridCtrl::SwapRows(int a, int b)
{
    for (int c = 0; c < m_nCols; ++c) {
        // Both pointers are fetched before either slot is written, as the first SetCell replaces
        // what row a held.
        CGridCellBase* first = GetCell(a, c);
        CGridCellBase* second = GetCell(b, c);
        SetCell(a, c, second);
        SetCell(b, c, first);
    }
    std::swap(m_arRowHeights[std::size_t(a)], m_arRowHeights[std::size_t(b)]);
}

// Quicksort in place; rows with equal keys may change their order. Keys 3, 1, 2 ascending: the
// pivot is 1, rows 0 and 2 scan to 0 and 1, the swap gives 1, 3, 2, and the right part 3, 2 is
// sorted by the next call.
void CGridCtrl::SortRange(CompareFunction compare, int col, BOOL ascending, int low, int high)
{
    if (high <= low)
        return;
    const CGridCellBase* pivot = GetCell((low + high) / 2, col);
    int lo = low, hi = high;
    const BOOL* order = &m_bAscending;
    // Set here because order points at this member, and the comparers read it to keep empty texts
    // last.
    m_bAscending = ascending;
    while (lo <= hi) {
        if (ascending) {
            // The bounds are needed: an empty pivot compared with itself gives 1 or -1, not 0, so
            // a scan can run past it.
            while (lo < high && compare(GetCell(lo, col), pivot, order) < 0)
                ++lo;
            while (hi > low && compare(GetCell(hi, col), pivot, order) > 0)
                --hi;
        } else {
            while (lo < high && compare(GetCell(lo, col), pivot, order) > 0)
                ++lo;
            while (hi > low && compare(GetCell(hi, col), pivot, order) < 0)
                --hi;
        }
        if (lo <= hi) {
            if (compare(GetCell(lo, col), GetCell(hi, col), order) != 0)
                SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    if (low < hi)
        SortRange(compare, col, ascending, low, hi);
    if (lo < high)
        SortRange(compare, col, ascending, lo, high);
}

namespace
{
// Empty texts go last in either direction; 0 when a cell is missing.
bool CompareEmpty(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending, int& result)
{
    if (!a || !b) {
        result = 0;
        return true;
    }
    const bool up = !ascending || *ascending;
    if (a->GetText().IsEmpty()) {
        // The sign is turned for a descending sort because SortRange reads results the other way
        // round there: -1 then means "belongs behind".
        result = up ? 1 : -1;
        return true;
    }
    if (b->GetText().IsEmpty()) {
        result = up ? -1 : 1;
        return true;
    }
    return false;
}
} // namespace

int CGridCtrl::CompareCellsByName(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending)
{
    int result = 0;
    if (CompareEmpty(a, b, ascending, result))
        return result;
    return StringHelper::NumberedNameCompare(a->GetText(), b->GetText());
}

int CGridCtrl::CompareCellsByNumber(const CGridCellBase* a, const CGridCellBase* b, const BOOL* ascending)
{
    int result = 0;
    if (CompareEmpty(a, b, ascending, result))
        return result;
    // Whole numbers only: a fraction is ignored.
    const long first = std::strtol(a->GetText().GetString(), nullptr, 10);
    // Text without leading digits counts as 0, and "12 mm" as 12. The values are compared, not
    // subtracted, so large ones cannot overflow.
    const long second = std::strtol(b->GetText().GetString(), nullptr, 10);
    return first < second ? -1 : (first > second ? 1 : 0);
}
