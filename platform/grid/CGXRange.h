#pragma once
// A block of grid cells, all bounds inclusive: a cell, a block, whole rows, whole columns or the table.
#include "platform/core/WinTypes.h"

#include <limits>

// Row and column numbers of grids: row 0 holds the column headers, column 0 the row headers.
using ROWCOL = DWORD;

struct CGXRange {
    static constexpr ROWCOL kMax = std::numeric_limits<ROWCOL>::max();

    CGXRange() = default;
    CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col) {}
    CGXRange(ROWCOL t, ROWCOL l, ROWCOL b, ROWCOL r) : top(t), left(l), bottom(b), right(r) {}

    // Rows first to last, every column.
    CGXRange& SetRows(ROWCOL first, ROWCOL last) { return top = first, bottom = last, left = 0, right = kMax, *this; }
    CGXRange& SetCols(ROWCOL first, ROWCOL last) { return left = first, right = last, top = 0, bottom = kMax, *this; }
    CGXRange& SetTable() { return top = left = 0, bottom = right = kMax, *this; }

    bool Contains(ROWCOL row, ROWCOL col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool Intersects(const CGXRange& o) const
    {
        return !(o.bottom < top || o.top > bottom || o.right < left || o.left > right);
    }
    bool operator==(const CGXRange&) const = default;

    ROWCOL top = 0;
    ROWCOL left = 0;
    ROWCOL bottom = 0;
    ROWCOL right = 0;
};

// One key of a row sort: the column, numeric (0) or text (1), ascending (0) or descending (1).
struct CGXSortInfo {
    enum { Numeric = 0, Alphanumeric = 1 };
    enum { Ascending = 0, Descending = 1 };
    ROWCOL col = 0;
    int sortType = Numeric;
    int sortOrder = Ascending;
};
