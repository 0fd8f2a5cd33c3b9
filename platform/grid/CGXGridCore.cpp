/*
 * Stores the grid's cells, styles and sizes, and draws, searches, sorts and fits them. Row 0 and
 * column 0 hold the headers, so lists indexed by row or column have one entry more than the count,
 * and the three row lists (cells, styles, heights) must change in step. A cell's look is composed
 * on demand by GetStyleRowCol, which drawing, control lookup and height fitting build on. Edits of
 * content, styles or structure end in Changed(), while StoreValueRowCol and the setters of a
 * single row height or column width do not call it. Size changes made inside a transaction are
 * recorded for Rollback.
 */
#include "platform/grid/CGXGridCore.h"

#include "platform/gdi/CDC.h"
#include "platform/grid/CGXControl.h"

#include <algorithm>
#include <utility>
#include <cstdlib>
#include <numeric>
#include <string_view>

namespace
{
// Fifteen significant digits hide the binary rounding tail: 0.1 + 0.2 gives "0.3". Very large
// values come out in exponent form, 1e20 as "1e+20".
CString NumberText(double value)
{
    CString text;
    text.Format("%.15g", value);
    return text;
}

// Turns an open bound such as CGXRange::kMax into the last existing row or column.
ROWCOL Last(ROWCOL bound, ROWCOL count) { return std::min(bound, count); }
} // namespace

// One control, made on first use, stands in for every cell whose kind has no registered control;
// whoever draws with it binds it to the cell first.
CGXControl& CGXGridCore::PlainControl()
{
    if (!m_plainControl)
        m_plainControl = std::make_unique<CGXStatic>(this);
    return *m_plainControl;
}

// One small image context shared by all grids, for measuring text without a window. What is
// selected into it stays from one measurement to the next, so each user selects its own font.
CDC& CGXGridCore::MeasuringContext()
{
    static CImageDC dc(1, 1);
    return dc;
}

// A new grid has only the header row and column, hence the single entry in each list. The static
// and edit kinds count as known from the start, though no control object exists for them until one
// is registered.
CGXGridCore::CGXGridCore() : m_cells(1), m_rowStyles(1), m_colStyles(1), m_rowHeights(1, kDefaultRowHeight),
                             m_colWidths(1, kDefaultColWidth), m_controls{CGXStyle::ControlStatic, CGXStyle::ControlEdit}
{
    m_cells[0].resize(1);
}

CGXGridCore::~CGXGridCore() = default;

// The grid takes ownership. Registering a kind again destroys its former control, so pointers got
// earlier from GetControl or GetRegisteredControl must not be kept across this call.
void CGXGridCore::RegisterControl(int kind, CGXControl* control, BOOL, BOOL)
{
    m_controls.insert(kind);
    m_controlObjects[kind].reset(control);
}

// Looks up with find, as indexing the map would add an empty entry for an unknown kind.
CGXControl* CGXGridCore::GetRegisteredControl(int kind) const
{
    auto found = m_controlObjects.find(kind);
    return found == m_controlObjects.end() ? nullptr : found->second.get();
}

// The kind comes from the composed style, edit when none is set. The result is null outside the
// grid and for a kind without a control, and it is not bound to the cell here.
CGXControl* CGXGridCore::GetControl(ROWCOL row, ROWCOL col)
{
    if (!InGrid(row, col))
        return nullptr;
    return GetRegisteredControl(GetStyleRowCol(row, col).control.value_or(CGXStyle::ControlEdit));
}

void CGXGridCore::NotifyControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    for (auto& [kind, control] : m_controlObjects)
        control->OnNotifyMsg(message, wParam, lParam);
}

// Walks from the header corner at the rectangle's top left and stops at the first row or column
// that starts beyond its edge. A cell that starts inside is drawn at its full size, even past the
// edge.
void CGXGridCore::DrawDirectToDC(CDC& dc, const CRect& gridRect)
{
    const COLORREF lines = RGB(192, 192, 192);
    int y = gridRect.top;
    for (ROWCOL r = 0; r <= GetRowCount() && y < gridRect.bottom; ++r) {
        const int height = GetRowHeight(r);
        int x = gridRect.left;
        for (ROWCOL c = 0; c <= m_colCount && x < gridRect.right; ++c) {
            const int width = GetColWidth(c);
            CGXRange block(r, c);
            // A floated text is drawn over its whole block from the block's first column.
            ROWCOL text = c;
            // A covered block takes precedence; floated text is looked up only when there is none.
            // Both leave the drawing to the block's top left cell: with columns 2 and 3 covered,
            // 60 and 40 wide, column 2 is drawn 100 wide and column 3 only moves x on.
            const bool covered = GetCoveredCellsRowCol(r, c, block) || GetFloatedCellsRowCol(r, c, block, &text);
            if (!covered || (block.top == r && block.left == c)) {
                int w = 0, h = 0;
                for (ROWCOL b = c; b <= std::min(block.right, m_colCount); ++b)
                    w += GetColWidth(b);
                for (ROWCOL b = r; b <= std::min(block.bottom, GetRowCount()); ++b)
                    h += GetRowHeight(b);
                const CRect cell(x, y, x + w, y + h);
                const CGXStyle style = GetStyleRowCol(r, text);
                CGXControl* control = GetControl(r, text);
                if (!control) {
                    control = &PlainControl();
                    control->Init(r, text);
                }
                control->Draw(dc, cell, r, text, style, &m_standard);
                // Grid lines come after the control, so they overwrite the last pixel row and
                // column of the cell, borders included.
                if (m_printing ? m_printHorzLines : m_displayHorzLines)
                    dc.FillSolidRect(cell.left, cell.bottom - 1, cell.Width(), 1, lines);
                if (m_printing ? m_printVertLines : m_displayVertLines)
                    dc.FillSolidRect(cell.right - 1, cell.top, 1, cell.Height(), lines);
            }
            x += width;
        }
        y += height;
    }
}

void CGXGridCore::SetRowCount(ROWCOL rows)
{
    // One more than the count, for the header row.
    m_cells.resize(std::size_t(rows) + 1);
    for (Row& row : m_cells)
        row.resize(std::size_t(m_colCount) + 1);
    m_rowStyles.resize(std::size_t(rows) + 1);
    m_rowHeights.resize(std::size_t(rows) + 1, m_defaultRowHeight);
    // A block reaching past the new end is dropped whole, not shortened: rows 3 to 5 vanish when
    // the grid shrinks to 4 rows.
    std::erase_if(m_covered, [rows](const CGXRange& b) { return b.bottom > rows; });
    Changed();
}

// The column counterpart of SetRowCount: every row, the header row too, gets the new length, so
// that all rows stay equally long. New columns get the fixed default width, whereas new rows get
// the current default height.
void CGXGridCore::SetColCount(ROWCOL cols)
{
    m_colCount = cols;
    for (Row& row : m_cells)
        row.resize(std::size_t(cols) + 1);
    m_colStyles.resize(std::size_t(cols) + 1);
    m_colWidths.resize(std::size_t(cols) + 1, kDefaultColWidth);
    std::erase_if(m_covered, [cols](const CGXRange& b) { return b.right > cols; });
    Changed();
}

void CGXGridCore::InsertRows(ROWCOL row, ROWCOL count)
{
    if (count == 0)
        return;
    // Row 0 stays the header, and count + 1 appends at the end.
    row = std::clamp<ROWCOL>(row, 1, GetRowCount() + 1);
    std::vector<Row> fresh(count);
    for (Row& r : fresh)
        r.resize(std::size_t(m_colCount) + 1);
    // Rows own their cell styles through unique pointers and cannot be copied, hence the move
    // iterators.
    m_cells.insert(m_cells.begin() + row, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    std::vector<std::unique_ptr<CGXStyle>> plain(count);
    m_rowStyles.insert(m_rowStyles.begin() + row, std::make_move_iterator(plain.begin()),
                       std::make_move_iterator(plain.end()));
    m_rowHeights.insert(m_rowHeights.begin() + row, count, m_defaultRowHeight);
    // Inserting 2 rows at row 4 moves a block at rows 4 to 5 down to 6 to 7.
    for (CGXRange& block : m_covered)
        if (block.top >= row)
            block.top += count, block.bottom += count;
    Changed();
}

void CGXGridCore::RemoveRows(ROWCOL first, ROWCOL last)
{
    // A range past the end is cut to the existing rows. One that includes the header row is
    // refused as a whole.
    last = Last(last, GetRowCount());
    if (first == 0 || first > last)
        return;
    m_cells.erase(m_cells.begin() + first, m_cells.begin() + last + 1);
    m_rowStyles.erase(m_rowStyles.begin() + first, m_rowStyles.begin() + last + 1);
    m_rowHeights.erase(m_rowHeights.begin() + first, m_rowHeights.begin() + last + 1);
    const ROWCOL removed = last - first + 1;
    // Blocks touching the removed rows go first, while all bounds still use the old numbering.
    // Removing rows 3 to 4 drops a block at 2 to 3 and moves one at 6 to 7 up to 4 to 5.
    std::erase_if(m_covered, [&](const CGXRange& b) { return b.bottom >= first && b.top <= last; });
    for (CGXRange& block : m_covered)
        if (block.top > last)
            block.top -= removed, block.bottom -= removed;
    Changed();
}

// The destination is the number the first moved row has afterwards, not a gap between rows. With
// 10 rows, moving rows 2 to 4 allows destinations up to 8, so that all three still fit. A refused
// move changes nothing and returns false.
bool CGXGridCore::MoveRows(ROWCOL first, ROWCOL last, ROWCOL dest)
{
    const ROWCOL rows = GetRowCount();
    if (first == 0 || first > last || last > rows || dest == 0 || dest > rows - (last - first))
        return false;
    if (dest == first)
        return true;
    const ROWCOL count = last - first + 1;
    // Swaps the moved rows with the stretch they pass over. Moving rows 2 to 3 to row 5 turns the
    // order 2 3 4 5 6 into 4 5 6 2 3; rows outside that stretch stay.
    auto rotate = [&](auto& list) {
        if (dest < first)
            std::rotate(list.begin() + dest, list.begin() + first, list.begin() + last + 1);
        else
            std::rotate(list.begin() + first, list.begin() + last + 1, list.begin() + dest + count);
    };
    // All three lists need the same rotation, or heights and styles would end up on other rows.
    rotate(m_cells);
    rotate(m_rowStyles);
    rotate(m_rowHeights);
    // Gives the new number of an old row, in agreement with the rotation above. For rows 2 to 3
    // moved to 5: row 2 becomes 5, row 4 becomes 2, row 6 becomes 4 and row 7 stays.
    auto moved = [&](ROWCOL row) {
        if (row >= first && row <= last)
            return dest + (row - first);
        if (dest < first && row >= dest && row < first)
            return row + count;
        if (dest > first && row > last && row < dest + count)
            return row - count;
        return row;
    };
    // Blocks that stay whole move with their rows; blocks the move tears apart are dropped.
    auto follow = [&](std::vector<CGXRange>& blocks) {
        // A block counts as whole when its top and bottom are still as far apart as before. Ranges
        // from row 0, such as whole columns, are kept as they are.
        std::erase_if(blocks, [&](const CGXRange& b) {
            return b.top != 0 && moved(b.bottom) - moved(b.top) != b.bottom - b.top;
        });
        for (CGXRange& block : blocks)
            if (block.top != 0) {
                // The bottom is set before the top because it needs the old height of the block.
                const ROWCOL top = moved(block.top);
                block.bottom = top + (block.bottom - block.top);
                block.top = top;
            }
    };
    follow(m_covered);
    follow(m_selection);
    Changed();
    return true;
}

// Returns false when nothing of the range lies in the grid: a range from row 12 in a grid of 10
// rows ends before it starts. The output is written in either case, so use it only after true.
bool CGXGridCore::Clip(const CGXRange& range, CGXRange& clipped) const
{
    clipped = CGXRange(range.top, range.left, Last(range.bottom, GetRowCount()), Last(range.right, m_colCount));
    return clipped.top <= clipped.bottom && clipped.left <= clipped.right;
}

// A cell gets a style of its own only on the first write, and until then its pointer is null. The
// position is not checked, so callers clip first.
CGXStyle& CGXGridCore::CellStyle(ROWCOL row, ROWCOL col)
{
    std::unique_ptr<CGXStyle>& style = m_cells[row][col].style;
    if (!style)
        style = std::make_unique<CGXStyle>();
    return *style;
}

// Leaves the cells' value type as it was, unlike the numeric overloads.
void CGXGridCore::SetValueRange(const CGXRange& range, const CString& text)
{
    CGXRange cells;
    if (!Clip(range, cells))
        return;
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
        for (ROWCOL c = cells.left; c <= cells.right; ++c)
            m_cells[r][c].value = text;
    Changed();
}

void CGXGridCore::SetValueRange(const CGXRange& range, double value)
{
    CGXRange cells;
    if (!Clip(range, cells))
        return;
    // Cells hold text, so a number is formatted once for the range, and the cell's own style
    // records that it is numeric.
    const CString text = NumberText(value);
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
        for (ROWCOL c = cells.left; c <= cells.right; ++c) {
            m_cells[r][c].value = text;
            CellStyle(r, c).SetValueType(CGXStyle::ValueNumber);
        }
    Changed();
}

void CGXGridCore::SetValueRange(const CGXRange& range, long value)
{
    CString text;
    text.Format("%ld", value);
    CGXRange cells;
    if (!Clip(range, cells))
        return;
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
        for (ROWCOL c = cells.left; c <= cells.right; ++c) {
            m_cells[r][c].value = text;
            CellStyle(r, c).SetValueType(CGXStyle::ValueNumber);
        }
    Changed();
}

CString CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) const
{
    return InGrid(row, col) ? m_cells[row][col].value : CString();
}

// Stores the text without calling Changed(), so it clears m_floats itself. Outside the grid
// nothing happens.
void CGXGridCore::StoreValueRowCol(ROWCOL row, ROWCOL col, const CString& text)
{
    if (InGrid(row, col)) {
        m_cells[row][col].value = text;
        m_floats.clear();
    }
}

// The shape of the range decides where the style is kept: whole rows in the row styles, whole
// columns in the column styles, anything else in each cell. CGXRange(3, 0, 3, kMax) therefore goes
// to row 3's style. The whole table, open from row 0 and column 0, matches neither test and is
// written cell by cell.
void CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style)
{
    CGXStyle look = style;
    // The grid keeps values of its own.
    look.CloneUserAttributeValues();
    std::optional<CString> value;
    // Values live in the cells, not in their styles, so the value is taken out of the look. It is
    // written only in the cell branch; whole rows and columns ignore it.
    std::swap(value, look.value);
    if (range.left == 0 && range.right == CGXRange::kMax && range.top != 0) {
        for (ROWCOL r = range.top; r <= Last(range.bottom, GetRowCount()); ++r) {
            if (!m_rowStyles[r])
                m_rowStyles[r] = std::make_unique<CGXStyle>();
            m_rowStyles[r]->ChangeStyle(look);
        }
    } else if (range.top == 0 && range.bottom == CGXRange::kMax && range.left != 0) {
        for (ROWCOL c = range.left; c <= Last(range.right, m_colCount); ++c) {
            if (!m_colStyles[c])
                m_colStyles[c] = std::make_unique<CGXStyle>();
            m_colStyles[c]->ChangeStyle(look);
        }
    } else {
        CGXRange cells;
        if (!Clip(range, cells))
            return;
        for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
            for (ROWCOL c = cells.left; c <= cells.right; ++c) {
                CellStyle(r, c).ChangeStyle(look);
                if (value)
                    m_cells[r][c].value = *value;
            }
    }
    Changed();
}

// Lays the styles over one another from the most general to the most specific: standard, column,
// row, cell. Where a row and a column set the same attribute, the row is applied later. The result
// is a copy, so changing it does not touch the grid. Outside the grid it is the standard style
// alone.
CGXStyle CGXGridCore::GetStyleRowCol(ROWCOL row, ROWCOL col) const
{
    CGXStyle style = m_standard;
    if (!InGrid(row, col))
        return style;
    if (m_colStyles[col])
        style.ChangeStyle(*m_colStyles[col]);
    if (m_rowStyles[row])
        style.ChangeStyle(*m_rowStyles[row]);
    if (const auto& own = m_cells[row][col].style)
        style.ChangeStyle(*own);
    // Set last, so the value is the cell's own, even when that is empty.
    style.value = m_cells[row][col].value;
    return style;
}

void CGXGridCore::SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right)
{
    const CGXRange block(top, left, bottom, right);
    // Older blocks that share a cell with the new one are removed first, so blocks set here never
    // overlap and a lookup can stop at its first hit. A block of a single cell is not stored,
    // which makes it the way to uncover cells.
    std::erase_if(m_covered, [&](const CGXRange& b) { return b.Intersects(block); });
    if (bottom > top || right > left)
        m_covered.push_back(block);
    Changed();
}

// The block is written only on true. Callers rely on this: they preset it to the cell itself and
// then use it without looking at the result.
bool CGXGridCore::GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& block) const
{
    for (const CGXRange& b : m_covered)
        if (b.Contains(row, col)) {
            block = b;
            return true;
        }
    return false;
}

void CGXGridCore::ClearCells(const CGXRange& range)
{
    CGXRange cells;
    if (!Clip(range, cells))
        return;
    // Resets the text and the cell's own style. Row and column styles still apply, and covered
    // blocks stay.
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r)
        for (ROWCOL c = cells.left; c <= cells.right; ++c)
            m_cells[r][c] = Cell();
    Changed();
}

int CGXGridCore::GetRowHeight(ROWCOL row) const
{
    return row < m_rowHeights.size() ? m_rowHeights[row] : m_defaultRowHeight;
}

void CGXGridCore::SetRowHeight(ROWCOL row, int height)
{
    // An unchanged height returns early, so it leaves no record for undo.
    if (row >= m_rowHeights.size() || m_rowHeights[row] == height)
        return;
    // The old height has to be recorded before it is overwritten.
    KeepForUndo(false, row, m_rowHeights[row]);
    m_rowHeights[row] = height;
}

int CGXGridCore::GetColWidth(ROWCOL col) const
{
    return col < m_colWidths.size() ? m_colWidths[col] : kDefaultColWidth;
}

void CGXGridCore::SetColWidth(ROWCOL col, int width)
{
    if (col < m_colWidths.size() && m_colWidths[col] != width) {
        KeepForUndo(true, col, m_colWidths[col]);
        m_colWidths[col] = width;
        // Floated text runs across columns, so a new width makes the stored floats stale; a row
        // height does not.
        m_floats.clear();
    }
}

// Sizes are recorded only with undo enabled and a transaction open, and they go to the innermost
// one.
void CGXGridCore::KeepForUndo(bool column, ROWCOL index, int size)
{
    if (m_undoEnabled && !m_transactions.empty())
        m_transactions.back().records.push_back({column, index, size});
}

void CGXGridCore::BeginTrans(const CString& name)
{
    m_transactions.push_back({name, {}});
}

// The records of an inner transaction pass to the one around it, so that rolling back the outer
// one undoes them too. They are appended at the end, which keeps them oldest first as Rollback
// expects. Committing the outermost transaction discards its records, and its changes are then
// final.
bool CGXGridCore::CommitTrans()
{
    if (m_transactions.empty())
        return false;
    // Moved out first, because pop_back destroys the transaction that holds them.
    std::vector<UndoRecord> records = std::move(m_transactions.back().records);
    m_transactions.pop_back();
    if (!m_transactions.empty()) {
        std::vector<UndoRecord>& outer = m_transactions.back().records;
        outer.insert(outer.end(), records.begin(), records.end());
    }
    return true;
}

// Undoes the innermost transaction, and only row heights and column widths; values and styles are
// not recorded.
bool CGXGridCore::Rollback()
{
    if (m_transactions.empty())
        return false;
    const std::vector<UndoRecord> records = std::move(m_transactions.back().records);
    m_transactions.pop_back();
    // Latest first, so that a size changed twice gets its first value back.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        // Written straight into the lists, since the setters would record the undoing as a change
        // in an outer transaction. The index is checked because rows or columns may have gone
        // since.
        std::vector<int>& sizes = record->column ? m_colWidths : m_rowHeights;
        if (record->index < sizes.size())
            sizes[record->index] = record->size;
    }
    Changed();
    return true;
}

namespace
{
// The lines a wrapped text takes in a cell of the width (pixels), at an average character width of
// 0.6 of the font's pixel size; every line break starts a new line.
// The style's font height in pixels, and a line of it with the cell's margins.
int FontPixels(const CGXStyle& style) { return style.fontSize.value_or(8) * 4 / 3; }
// Integer arithmetic rounds down: 8 points give 10 pixels and a line of 18, 10 points give 13 and
// 21.
int LineHeight(const CGXStyle& style) { return FontPixels(style) + 8; }

int WrappedLines(const CString& text, int fontPixels, int width)
{
    // At least one character per line, which keeps the division below valid in very narrow cells.
    // A width of 96 at 10 pixels gives 16 characters a line.
    const int perLine = std::max(1, int(width / (0.6 * fontPixels)));
    const std::string_view all(text.GetString(), size_t(text.GetLength()));
    int lines = 0;
    for (size_t start = 0;;) {
        const size_t end = all.find('\n', start);
        const int length = int((end == std::string_view::npos ? all.size() : end) - start);
        // Rounds up: 40 characters at 16 a line take (40 + 15) / 16 = 3 lines. An empty line still
        // counts as one, also after a final line break.
        lines += std::max(1, (length + perLine - 1) / perLine);
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}
} // namespace

// Searches the formatted values of the data cells, so it finds what is displayed rather than the
// stored text. It goes once round the grid and visits the starting cell last, so a lone match that
// is already selected is found again.
BOOL CGXGridCore::OnFindNext(const CString& text, BOOL forward, BOOL matchCase)
{
    const ROWCOL rows = GetRowCount(), cols = m_colCount;
    if (rows == 0 || cols == 0)
        return FALSE;
    CString wanted = text;
    if (!matchCase)
        wanted.MakeLower();
    // Data cells numbered in reading order; the search starts next to the selection's first cell.
    const unsigned long long count = (unsigned long long)rows * cols;
    // Without a selection the start is one step before the first cell to visit: the last cell
    // going forward, the first going backward.
    unsigned long long position = forward ? count - 1 : 0;
    if (!m_selection.empty()) {
        const CGXRange& from = m_selection.front();
        // In a grid of 3 columns the cell at row 2, column 1 has position 3, and the next one
        // forward, 4, is row 2, column 2. A selection starting in a header is taken from the
        // nearest data cell.
        position = (unsigned long long)(std::clamp<ROWCOL>(from.top, 1, rows) - 1) * cols +
                   (std::clamp<ROWCOL>(from.left, 1, cols) - 1);
    }
    for (unsigned long long step = 0; step < count; ++step) {
        // Adding count - 1 steps back by one without going below zero in unsigned arithmetic.
        position = forward ? (position + 1) % count : (position + count - 1) % count;
        const ROWCOL row = ROWCOL(position / cols) + 1, col = ROWCOL(position % cols) + 1;
        CString value = GetFormattedValue(row, col);
        if (!matchCase)
            value.MakeLower();
        if (value.Find(wanted) >= 0) {
            // The match replaces the whole selection, so the next call goes on from it.
            m_selection.assign(1, CGXRange(row, col));
            OnCellsChanged();
            return TRUE;
        }
    }
    return FALSE;
}

// Leaves row heights alone; after a change of font size, UpdateFontMetrics brings the default
// height into line.
void CGXGridCore::ChangeStandardStyle(const CGXStyle& style, UINT)
{
    m_standard.ChangeStyle(style);
    Changed();
}

void CGXGridCore::UpdateFontMetrics()
{
    // Rows at the old default height follow the new one and others keep theirs. When the font goes
    // from 8 to 10 points, a row of 18 becomes 21 and a row of 30 stays. A row set by hand to
    // exactly the old default follows as well.
    const int previous = std::exchange(m_defaultRowHeight, LineHeight(m_standard));
    for (int& height : m_rowHeights)
        if (height == previous)
            height = m_defaultRowHeight;
    Changed();
}

// Pictures and controls that size themselves are measured by the control; other texts are
// estimated from their length, without a device context.
int CGXGridCore::CellHeightToFit(ROWCOL r, ROWCOL c)
{
    const CGXStyle style = GetStyleRowCol(r, c);
    CGXControl* control = GetControl(r, c);
    // A picture cell asks for the size it has, so fitting never changes it.
    if (style.GetPicture())
        return control ? int(control->CalcSize(MeasuringContext(), r, c, style, &m_standard, TRUE).cy) : GetRowHeight(r);
    if (control && control->SizesItself())
        return int(control->CalcSize(MeasuringContext(), r, c, style, &m_standard, TRUE).cy);
    const int fontPixels = FontPixels(style);
    const int line = LineHeight(style);
    int lines = 1;
    if (style.wrapText.value_or(false)) {
        // Wrapped within the cell, or within the block it covers.
        CGXRange block(r, c);
        GetCoveredCellsRowCol(r, c, block);
        int width = 0;
        for (ROWCOL w = block.left; w <= std::min(block.right, m_colCount); ++w)
            width += GetColWidth(w);
        // Only wrapped cells get more than one line; without wrapping, line breaks in the text do
        // not add height.
        lines = WrappedLines(style.value.value_or(CString()), fontPixels, width - 4);
    }
    return line * lines;
}

void CGXGridCore::ResizeRowHeightsToFit(const CGXRange& range)
{
    CGXRange cells;
    // Only the rows of the range matter: every column is looked at, the header column included,
    // since any cell can decide the height.
    if (!Clip(CGXRange(range.top, 0, range.bottom, CGXRange::kMax), cells))
        return;
    for (ROWCOL r = cells.top; r <= cells.bottom; ++r) {
        int height = m_defaultRowHeight;
        bool texts = false; // a data cell with a value besides the pictures
        int imageHeight = 0;
        for (ROWCOL c = 0; c <= m_colCount; ++c) {
            const CGXStyle style = GetStyleRowCol(r, c);
            if (style.GetPicture()) {
                imageHeight = std::max(imageHeight, CellHeightToFit(r, c));
                continue;
            }
            texts = texts || (c > 0 && !style.value.value_or(CString()).IsEmpty());
            height = std::max(height, CellHeightToFit(r, c));
        }
        // A row of pictures without data text takes the picture height, even below the default;
        // with text the larger height wins. At a default of 18, a picture of 12 gives 12 alone and
        // 18 beside a one-line text at the standard font. The height is written directly, so no
        // undo record is made.
        m_rowHeights[r] = imageHeight > 0 ? (texts ? std::max(height, imageHeight) : imageHeight) : height;
    }
    Changed();
}

// Sorts a list of row numbers first and moves the rows afterwards, so comparisons read the grid in
// its old order. The header row never takes part. Keys are tried in turn until one tells two rows
// apart.
void CGXGridCore::SortRows(const CGXRange& rows, const std::vector<CGXSortInfo>& keys)
{
    const ROWCOL first = std::max<ROWCOL>(rows.top, 1);
    const ROWCOL last = Last(rows.bottom, GetRowCount());
    if (keys.empty() || first > last)
        return;
    std::vector<ROWCOL> order(last - first + 1);
    std::iota(order.begin(), order.end(), first);
    // Numeric keys are parsed once, not at every comparison.
    std::vector<std::vector<double>> numbers(keys.size());
    // Entry r - first belongs to row r. Text that does not start with a number counts as 0. A key
    // beyond the last column gets no numbers, and the comparison skips it by the same test.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k].sortType == CGXSortInfo::Numeric && keys[k].col <= m_colCount)
            for (ROWCOL r = first; r <= last; ++r)
                numbers[k].push_back(std::strtod(m_cells[r][keys[k].col].value.GetString(), nullptr));
    auto compare = [&](ROWCOL a, ROWCOL b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const CGXSortInfo& key = keys[k];
            if (key.col > m_colCount)
                continue;
            int sign = 0;
            if (key.sortType == CGXSortInfo::Numeric) {
                const double u = numbers[k][a - first], v = numbers[k][b - first];
                sign = u < v ? -1 : (v < u ? 1 : 0);
            } else {
                sign = m_cells[a][key.col].value.CompareNoCase(m_cells[b][key.col].value);
            }
            // Descending order flips the sign test instead of negating the result, so equal rows
            // still compare as false both ways, which the sort requires.
            if (sign != 0)
                return key.sortOrder == CGXSortInfo::Descending ? sign > 0 : sign < 0;
        }
        return false;
    };
    // Rows with equal keys keep their order, so sorting by one column and then by another keeps
    // the first order within ties.
    std::stable_sort(order.begin(), order.end(), compare);
    std::vector<Row> cells;
    std::vector<std::unique_ptr<CGXStyle>> styles;
    std::vector<int> heights;
    // Rows pass through temporary lists, because writing them straight into place would overwrite
    // rows not yet moved. With first 1 and order 3, 1, 2, old row 3 becomes row 1.
    for (ROWCOL from : order) {
        cells.push_back(std::move(m_cells[from]));
        styles.push_back(std::move(m_rowStyles[from]));
        heights.push_back(m_rowHeights[from]);
    }
    for (ROWCOL i = 0; i < order.size(); ++i) {
        m_cells[first + i] = std::move(cells[i]);
        m_rowStyles[first + i] = std::move(styles[i]);
        m_rowHeights[first + i] = heights[i];
    }
    m_sorted = true;
    // Only the leading key is remembered for GetLastSort.
    m_lastSortCol = keys.front().col;
    m_lastSortOrder = keys.front().sortOrder;
    Changed();
}

// Both outputs are written even before any sort; they mean something only when the result is true.
bool CGXGridCore::GetLastSort(ROWCOL& col, int& order) const
{
    col = m_lastSortCol;
    order = m_lastSortOrder;
    return m_sorted;
}

// Selecting appends the range without merging, so ranges may overlap. Deselecting removes every
// range that touches the given one as a whole: taking row 3 out of a selection of rows 1 to 5
// removes all five.
void CGXGridCore::SelectRange(const CGXRange& range, bool select)
{
    if (select) {
        m_selection.push_back(range);
        return;
    }
    std::erase_if(m_selection, [&](const CGXRange& r) { return r.Intersects(range); });
}

bool CGXGridCore::IsCellSelected(ROWCOL row, ROWCOL col) const
{
    return std::any_of(m_selection.begin(), m_selection.end(), [&](const CGXRange& r) { return r.Contains(row, col); });
}
