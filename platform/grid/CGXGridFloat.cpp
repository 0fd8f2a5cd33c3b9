// CGXGridCore: floating cells, long texts run on over the empty cells beside them.
#include "platform/grid/CGXGridCore.h"

#include "platform/gdi/CDC.h"
#include "platform/grid/CGXControl.h"

#include <algorithm>

void CGXGridCore::SetFloatCellsMode(int mode)
{
    m_floatMode = mode;
    Changed();
}

// Drops the rows from the cache without evaluating them; RowFloats works each out again when it is
// next asked for.
void CGXGridCore::DelayFloatCells(const CGXRange& range)
{
    const ROWCOL last = std::min(range.bottom, GetRowCount());
    // Visits only the rows held in the cache, however wide the range. The loop header has no
    // increment because erase already gives the next row.
    for (auto row = m_floats.lower_bound(range.top); row != m_floats.end() && row->first <= last;)
        row = m_floats.erase(row);
}

void CGXGridCore::EvalFloatCells(const CGXRange& range)
{
    // The row count bounds the loop, since a range of whole columns has CGXRange::kMax as its
    // bottom.
    for (ROWCOL r = range.top; r <= std::min(range.bottom, GetRowCount()); ++r)
        m_floats[r] = EvaluateRowFloats(r);
}

// Answers for each cell of a float, the empty ones it runs over included, and always with a block
// of one row. On false, block and origin stay as they were.
bool CGXGridCore::GetFloatedCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& block, ROWCOL* origin)
{
    if (m_floatMode == FloatCellsOff || !InGrid(row, col))
        return false;
    for (const FloatedBlock& f : RowFloats(row))
        if (col >= f.left && col <= f.right) {
            block = CGXRange(row, f.left, row, f.right);
            if (origin)
                *origin = f.origin;
            return true;
        }
    return false;
}

// Evaluates a row on first request and keeps the result, even an empty one, so a row without
// floats is not measured again. The reference is good only until the row is dropped from the
// cache.
const std::vector<CGXGridCore::FloatedBlock>& CGXGridCore::RowFloats(ROWCOL row)
{
    auto known = m_floats.find(row);
    if (known == m_floats.end())
        known = m_floats.emplace(row, EvaluateRowFloats(row)).first;
    return known->second;
}

bool CGXGridCore::PlainTextCell(ROWCOL row, ROWCOL col, const CGXStyle& style) const
{
    CGXRange block;
    return !style.GetPicture() && !GetRegisteredControl(style.control.value_or(CGXStyle::ControlEdit)) &&
           !GetCoveredCellsRowCol(row, col, block);
}

int CGXGridCore::FloatTextWidth(ROWCOL row, ROWCOL col, const CGXStyle& style)
{
    return int(PlainControl().CalcSize(MeasuringContext(), row, col, style, &m_standard, FALSE).cx);
}

std::vector<CGXGridCore::FloatedBlock> CGXGridCore::EvaluateRowFloats(ROWCOL row)
{
    std::vector<FloatedBlock> floats;
    // The header row does not float.
    if (m_floatMode == FloatCellsOff || row == 0 || row > GetRowCount())
        return floats;
    // Columns a float has taken, its text's included.
    std::vector<bool> taken(std::size_t(m_colCount) + 2, false);
    // The bounds are tested before the column is used as an index; at the left edge left - 1 is 0,
    // which the first test refuses.
    auto floodable = [&](ROWCOL c) {
        if (c < 1 || c > m_colCount || taken[c] || !m_cells[row][c].value.IsEmpty())
            return false;
        const CGXStyle style = GetStyleRowCol(row, c);
        return style.floodCell.value_or(true) && PlainTextCell(row, c, style);
    };
    for (ROWCOL c = 1; c <= m_colCount; ++c) {
        // A cell that an earlier float ran over starts none itself.
        if (taken[c] || m_cells[row][c].value.IsEmpty())
            continue;
        const CGXStyle style = GetStyleRowCol(row, c);
        if (!style.floatCell.value_or(true) || style.wrapText.value_or(false) || !PlainTextCell(row, c, style))
            continue;
        const int needed = FloatTextWidth(row, c, style);
        int width = GetColWidth(c);
        if (needed <= width)
            continue;
        const int alignment = style.horizontalAlignment.value_or(CGXStyle::AlignLeft);
        // Left-aligned text grows only to the right, right-aligned only to the left, other
        // alignments both ways.
        const bool toRight = alignment != CGXStyle::AlignRight, toLeft = alignment != CGXStyle::AlignLeft;
        ROWCOL left = c, right = c;
        // A centred text grows by one cell on either side in turn.
        for (bool grew = true; width < needed && grew;) {
            // With columns 80 wide, a centred text in column 3 that needs 200 takes column 4
            // (160), then column 2 (240) and stops: origin 3, left 2, right 4.
            grew = false;
            if (toRight && floodable(right + 1)) {
                width += GetColWidth(++right);
                grew = true;
            }
            if (width < needed && toLeft && floodable(left - 1)) {
                width += GetColWidth(--left);
                grew = true;
            }
        }
        // No neighbour was free, so the text stays within its own cell.
        if (left == right)
            continue;
        // Keeps a later text that grows to the left out of these columns.
        for (ROWCOL t = left; t <= right; ++t)
            taken[t] = true;
        floats.push_back({c, left, right});
    }
    return floats;
}
