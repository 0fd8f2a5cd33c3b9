/*
 * Measures a report table with the font of a device context and draws it, either in one rounded
 * box or in frames spread over pages. ComputeRect fills the row heights, column widths and title
 * line count that the drawing and splitting methods read, so it has to run first. Drawing then
 * carries a y coordinate down through title, rows and separators, each helper moving it past what
 * it drew. The heights list starts with the title lines, so table row r is found at
 * m_titleLineCount + r. Vertical steps are multiplied by Direction, which lets the same drawing
 * code serve both y directions.
 */
#include "reports/callouts/CalloutTableGenerator.h"

#include "platform/gdi/CDC.h"
#include "reports/GReportTable.h"
#include "reports/outputs/designer/ReportLayoutItem.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>

namespace
{
// Meant for values from zero up, where 2.5 gives 3. The cast cuts towards zero, so -1.2 would give
// 0; callers therefore apply the direction sign outside the call.
int Rounded(double v)
{
    return int(v + 0.5);
}

// Clamping comes before the narrowing, since a bare cast would turn 65536 into 0.
WORD Saturated(long long v)
{
    return WORD(std::clamp<long long>(v, 0, 0xFFFF));
}

// In MM_TEXT y grows downwards; every other mapping mode is treated as having y grow upwards.
int Direction(CDC* dc)
{
    return dc->GetMapMode() == MM_TEXT ? 1 : -1;
}

// A span of 1 is an ordinary cell, 2 or more covers that many columns, and -1 marks text that runs
// over the whole row.
struct MeasuredCell {
    CString text;
    int span = 1;
};

// On false neither out nor found has been written. The tolerance flag that FormatText also
// delivers is not used.
bool FindMeasured(const GReportTable& table, int r, int c, MeasuredCell& out, GReportTableCell** found = nullptr)
{
    GReportTableCell* cell = nullptr;
    if (!table.FindCell(UINT(r), UINT(c), cell) || !cell)
        return false;
    bool outOfTolerance = false;
    out.text = cell->FormatText(out.span, outOfTolerance);
    if (found)
        *found = cell;
    return true;
}
} // namespace

// Measurements already held here stay as they were, so ComputeRect has to run again before the
// copied settings are used for drawing.
void CalloutTableGenerator::CopyFrom(const CalloutTableGenerator& other)
{
    m_rowLines = other.m_rowLines;
    m_rowGap = other.m_rowGap;
    m_columnGap = other.m_columnGap;
    m_marginX = other.m_marginX;
    m_marginY = other.m_marginY;
}

CStringArray CalloutTableGenerator::SplitTitle(const CString& title)
{
    // A line feed anywhere makes minus signs ordinary text: "A-B\nC" gives "A-B" and "C", while
    // "A-B" alone gives "A" and "B".
    char separator = title.Find('\n') >= 0 ? '\n' : '-';
    CStringArray lines;
    int start = 0;
    while (start <= title.GetLength()) {
        int end = title.Find(separator, start);
        if (end < 0)
            end = title.GetLength();
        // Skips the empty piece between neighbouring separators, so "A--B" gives two lines. An
        // empty title gives none, and the title line count then stays 0.
        if (end > start)
            lines.Add(title.Mid(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Spans of 0 and -1 count as one column, and gaps are not included. With widths 40, 30 and 50,
// span 2 from column 1 gives 80, from column 2 only 50.
long long CalloutTableGenerator::CoveredWidth(int c, int span) const
{
    long long w = 0;
    for (int k = c; k < c + std::max(span, 1) && k < int(m_columnWidths.GetSize()); ++k)
        w += m_columnWidths[k];
    return w;
}

void CalloutTableGenerator::ComputeRect(CRect& rect, CDC* dc, const GReportTable& table, const Vector2D& position,
                                        const RenderContext2D& context)
{
    CDC* attrib = dc->GetAttribDC();
    const int d = Direction(dc);
    const double scale = context.Scale;
    int x, y;
    if (d == 1) {
        int side = std::min(context.Width, context.Height);
        x = int(position.x * side);
        y = int(position.y * side);
    } else {
        x = int(position.x);
        y = int(position.y);
    }
    // Heights are added title first, then rows, and the title line count marks the border between
    // them. The total is summed separately in 64 bits, so it is not limited by the 16-bit entries.
    m_rowHeights.RemoveAll();
    long long height = 0;
    m_titleWidth = 0;
    m_titleLineCount = 0;
    CStringArray titleLines = SplitTitle(table.GetTitle());
    for (INT_PTR i = 0; i < titleLines.GetSize(); ++i) {
        CSize extent = attrib->GetTextExtent(titleLines[i]);
        height += extent.cy;
        m_titleWidth = std::max(m_titleWidth, int(extent.cx));
        m_rowHeights.Add(Saturated(extent.cy));
        ++m_titleLineCount;
    }
    UINT rowCount = 0, columnCount = 0;
    table.GetDimensions(rowCount, columnCount);
    const int rows = int(rowCount), columns = int(columnCount);
    m_columnWidths.RemoveAll();
    for (int c = 0; c < columns; ++c)
        m_columnWidths.Add(0);
    bool spanning = false;
    // Sample text gives blank cells a size. A cell with empty text takes its width and height, a
    // cell not found only its width, so a row with no cells at all has height 0.
    const CSize empty = attrib->GetTextExtent("BKW");
    for (int r = 0; r < rows; ++r) {
        long long h = 0;
        for (int c = 0; c < columns; ++c) {
            MeasuredCell cell;
            if (FindMeasured(table, r, c, cell)) {
                CSize extent = cell.text.IsEmpty() ? empty : attrib->GetTextExtent(cell.text);
                // Only single-column cells set column widths here. Spanning cells have to wait
                // until the widths of all the columns they cover are final.
                if (cell.span == 1)
                    m_columnWidths[c] = Saturated(std::max<long long>(m_columnWidths[c], extent.cx));
                else
                    spanning = true;
                h = std::max<long long>(h, extent.cy);
            } else {
                m_columnWidths[c] = Saturated(std::max<long long>(m_columnWidths[c], empty.cx));
            }
        }
        height += h;
        m_rowHeights.Add(Saturated(h));
    }
    long long widestRow = -1;
    // The second pass wraps spanning cells into the finished widths. Empty cells and single-column
    // cells need nothing more and are skipped.
    if (spanning) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                MeasuredCell cell;
                if (!FindMeasured(table, r, c, cell) || cell.text.IsEmpty() || (cell.span != -1 && cell.span < 2))
                    continue;
                // Full-row text widens the box as a whole, not the column it happens to start in.
                if (cell.span == -1) {
                    widestRow = std::max<long long>(widestRow, attrib->GetTextExtent(cell.text).cx);
                    continue;
                }
                // A column that nothing has widened yet would leave no room to wrap in, so it
                // takes the full width of this text.
                if (m_columnWidths[c] == 0)
                    m_columnWidths[c] = Saturated(attrib->GetTextExtent(cell.text).cx);
                long long w = CoveredWidth(c, cell.span);
                int index = m_titleLineCount + r;
                CRect wrap(0, 0, int(std::min<long long>(w, 0x7FFFFFFF)), m_rowHeights[index]);
                long long wrapped = attrib->DrawText(cell.text, &wrap, DT_CALCRECT | DT_WORDBREAK);
                // The row only ever grows, and the total takes just the difference: a row of 16
                // whose text wraps to 48 adds 32.
                long long grown = std::max<long long>(m_rowHeights[index], wrapped);
                height += grown - m_rowHeights[index];
                m_rowHeights[index] = Saturated(grown);
            }
    }
    long long width = 0;
    for (int c = 0; c < columns; ++c)
        width += m_columnWidths[c];
    // With no columns this term is negative, for example -6 at a gap of 6; the comparison with the
    // title width then lifts the sum to 0 or more.
    width += (columns - 1) * (long long)Rounded(m_columnGap * scale);
    width = std::max<long long>(width, m_titleWidth);
    width = std::max(width, widestRow);
    width += Rounded(2 * m_marginX * scale);
    height += Rounded(2 * m_marginY * scale);
    // Counts the separators that get drawn: one between neighbouring rows and one below the title.
    // Three rows under a title with gap 2 at scale 1 add 6.
    if (m_rowLines)
        height += (long long)Rounded(m_rowGap * scale) * (std::max(rows - 1, 0) + (m_titleLineCount > 0 ? 1 : 0));
    // Two units go above the first line, where Draw starts its text, and two remain below the
    // last.
    height += Rounded(4 * scale);
    rect = CRect(x, y, int(x + width), int(y + d * height));
    // Only MM_TEXT has an area to stay inside. Left and top are corrected last, so an oversized
    // box keeps its start in view.
    if (d == 1) {
        if (rect.right >= context.Width)
            rect.OffsetRect(-(rect.right - context.Width + 1), 0);
        if (rect.bottom >= context.Height)
            rect.OffsetRect(0, -(rect.bottom - context.Height + 1));
        if (rect.left < 0)
            rect.OffsetRect(-rect.left, 0);
        if (rect.top < 0)
            rect.OffsetRect(0, -rect.top);
    }
}

void CalloutTableGenerator::Draw(CDC* dc, const GReportTable& table, const CRect& box, const RenderContext2D& context,
                                 bool selected)
{
    const double scale = context.Scale;
    CBrush previousBrush = dc->GetCurrentBrush();
    CBrush grey(RGB(200, 200, 200));
    if (selected)
        dc->SelectObject(&grey);
    int corner = Rounded(17 * scale);
    dc->RoundRect(box.left, box.top, box.right, box.bottom, corner, corner);
    // The old brush goes back as soon as the box is filled, so the grey is used for nothing drawn
    // later.
    dc->SelectObject(&previousBrush);

    const int d = Direction(dc);
    const RowBand band{box, box.left + Rounded(m_marginX * scale), scale, selected};
    int y = box.top + d * Rounded(m_marginY * scale) + d * Rounded(2 * scale);
    const COLORREF savedText = dc->GetTextColor();
    const int savedMode = dc->GetBkMode();
    DrawTitle(dc, table, band, y);

    UINT rowCount = 0, columnCount = 0;
    table.GetDimensions(rowCount, columnCount);
    // Limited to the measured rows, so a table that has grown since ComputeRect does not read past
    // the end of m_rowHeights.
    const int rows = std::min(int(rowCount), int(m_rowHeights.GetSize()) - m_titleLineCount);
    for (int r = 0; r < rows; ++r) {
        DrawRow(dc, table, r, band, y);
        if (m_rowLines && r != rows - 1)
            DrawSeparator(dc, band, y);
    }
    dc->SetTextColor(savedText);
    dc->SetBkMode(savedMode);
}

// The line crosses the whole box, and y moves past the gap. An odd gap puts its larger part below
// the line: 3 splits into 1 above and 2 below.
void CalloutTableGenerator::DrawSeparator(CDC* dc, const RowBand& band, int& y) const
{
    const int d = Direction(dc);
    int half = m_rowGap / 2;
    y += d * Rounded(half * band.scale);
    dc->MoveTo(band.box.left, y);
    dc->LineTo(band.box.right, y);
    y += d * Rounded((m_rowGap - half) * band.scale);
}

void CalloutTableGenerator::DrawTitle(CDC* dc, const GReportTable& table, const RowBand& band, int& y) const
{
    const int d = Direction(dc);
    CStringArray titleLines = SplitTitle(table.GetTitle());
    const int lineWidth = band.box.Width() - Rounded(2 * m_marginX * band.scale);
    // Bounded by the measured count as well as by the present title, because m_rowHeights holds a
    // title height only for the measured lines.
    for (int i = 0; i < m_titleLineCount && i < int(titleLines.GetSize()); ++i) {
        CRect line(band.x0, y, band.x0 + lineWidth, y + d * m_rowHeights[i]);
        dc->DrawText(titleLines[i], &line, DT_CENTER);
        y += d * m_rowHeights[i];
    }
    // The same condition under which ComputeRect adds the extra gap; the two have to agree or the
    // rows would not fill the box as measured.
    if (m_titleLineCount > 0 && m_rowLines)
        DrawSeparator(dc, band, y);
}

void CalloutTableGenerator::SplitIntoFrames(const CRect& rect, const CRect& printable, int pageHeight,
                                            int upperLimit, int lowerLimit, CArray<CRect>& frames)
{
    const long long page = std::max(pageHeight, 1);
    const long long topMargin = std::max<long long>(printable.top, upperLimit);
    const long long bottomMargin = std::max<long long>(printable.bottom, lowerLimit);
    const long long base = 4 + 2LL * m_marginY;
    const long long gap = m_rowLines ? m_rowGap : 0;
    const long long heights = m_rowHeights.GetSize();
    long long top = rect.top, bottom = rect.bottom;
    // Each pass ends with a frame; the rest of a split goes on below the next page's top margin.
    for (;;) {
        // The page number, counted from 1 with y falling down the pages. At a page height of 1100
        // a top of -250 or -1100 is on page 1, and -1101 is on page 2.
        long long n = (top < 0 ? -top : top) / page + (top % page != 0 ? 1 : 0);
        // The limit is the lowest usable y of page n, and next is where the top margin of the
        // following page ends. With page height 1100 and both margins 50, page 1 gives -1050 and
        // -1150.
        long long limit = bottomMargin - n * page;
        long long next = -(n * page + topMargin);
        // A top inside page n's own top margin is handled as the end of the page before. With
        // those numbers -1120 lies on page 2 but gets limit -1050 and next -1150, so it moves
        // below that margin.
        if (n > 1 && top > -((n - 1) * page + topMargin)) {
            limit = bottomMargin - (n - 1) * page;
            next = -((n - 1) * page + topMargin);
        }
        auto append = [&](long long t, long long b) {
            frames.Add(CRect(rect.left, int(t), rect.right, int(b)));
        };
        if (bottom >= limit || top <= next) {
            append(top, bottom);
            return;
        }
        auto moveBelowMargin = [&]() {
            bottom += next - top;
            top = next - 1;
            append(top, bottom);
        };
        // The top already lies in the band between two pages, so nothing can be placed before it
        // and the rectangle moves as a whole.
        if (next < top && top <= limit) {
            moveBelowMargin();
            return;
        }
        // Every frame pays for its two vertical margins and the 4 extra units before any row, as
        // the box does in ComputeRect at scale 1.
        long long used = base;
        for (long long i = 0; i < heights; ++i) {
            long long height = m_rowHeights[INT_PTR(i)];
            // The title lines are added up as one block, so a page break cannot fall between them.
            if (i == 0 && m_titleLineCount > 0) {
                for (i = 1; i < std::min<long long>(m_titleLineCount, heights); ++i)
                    height += m_rowHeights[INT_PTR(i)];
                i = std::min<long long>(m_titleLineCount, heights) - 1;
            }
            long long candidate = used + height + (i >= m_titleLineCount - 1 ? gap : 0);
            // Leaves the last fitting height in used. From top -900 with limit -1050, base 10,
            // rows of 40 and gap 2, used goes 52, 94, 136; the next, 178, would reach -1078, so
            // the frame ends at -1036.
            if (top - candidate < limit + 1)
                break;
            used = candidate;
        }
        // Nothing fitted, or what fitted takes no height: the whole rest goes below the margin.
        if (used == base) {
            moveBelowMargin();
            return;
        }
        append(top, top - used);
        // The rest gets base added again because its frame has margins of its own: 300 high with
        // 136 used leaves 164, which becomes 174.
        long long restBottom = next - 1 + (bottom - top) + used - base;
        top = next - 1;
        bottom = restBottom;
    }
}

void CalloutTableGenerator::DrawInFrames(CDC* dc, const GReportTable& table, ReportLayoutItem& item,
                                         const CRect& printable, int pageHeight, int upperLimit, int lowerLimit)
{
    CArray<CRect> frames;
    SplitIntoFrames(item.GetExtent(), printable, pageHeight, upperLimit, lowerLimit, frames);
    item.SetPieceRects(frames);

    const int d = Direction(dc);
    UINT rowCount = 0, columnCount = 0;
    table.GetDimensions(rowCount, columnCount);
    const int rows = std::min(int(rowCount), int(m_rowHeights.GetSize()) - m_titleLineCount);
    const COLORREF savedText = dc->GetTextColor();
    const int savedMode = dc->GetBkMode();
    // Kept outside the frame loop, so each frame goes on with the row at which the one before
    // stopped.
    int r = 0;
    for (INT_PTR f = 0; f < frames.GetSize(); ++f) {
        const CRect& frame = frames[f];
        dc->RoundRect(frame.left, frame.top, frame.right, frame.bottom, 17, 17);
        // Scale 1.0 because designer coordinates are used as they are; margins and corners are
        // likewise unscaled here.
        const RowBand band{frame, frame.left + m_marginX, 1.0, false};
        int y = frame.top + d * m_marginY + d * 2;
        if (f == 0)
            DrawTitle(dc, table, band, y);
        // With y growing upwards top is the larger value, so the edges are put in order before the
        // comparison.
        const int low = std::min(frame.top, frame.bottom), high = std::max(frame.top, frame.bottom);
        const int left = std::min(frame.left, frame.right), right = std::max(frame.left, frame.right);
        for (; r < rows; ++r) {
            int rowBottom = y + d * RowHeight(r);
            // The row is tested before it is drawn. Breaking leaves r unchanged, and the row
            // starts the next frame instead of crossing this one's edge.
            if (band.x0 < left || band.x0 >= right || rowBottom < low || rowBottom >= high)
                break;
            DrawRow(dc, table, r, band, y);
            if (m_rowLines && r != rows - 1)
                DrawSeparator(dc, band, y);
        }
    }
    dc->SetTextColor(savedText);
    dc->SetBkMode(savedMode);
}

void CalloutTableGenerator::DrawRow(CDC* dc, const GReportTable& table, int r, const RowBand& band, int& y) const
{
    const CRect& box = band.box;
    const double scale = band.scale;
    const int d = Direction(dc);
    const int boxLeft = std::min(box.left, box.right), boxRight = std::max(box.left, box.right);
    const int boxTop = std::min(box.top, box.bottom), boxBottom = std::max(box.top, box.bottom);
    UINT rowCount = 0, columnCount = 0;
    table.GetDimensions(rowCount, columnCount);
    const int columns = std::min(int(columnCount), int(m_columnWidths.GetSize()));
    const int columnGap = Rounded(m_columnGap * scale);
    int x = band.x0;
    int c = 0;
    while (c < columns) {
        MeasuredCell cell;
        GReportTableCell* found = nullptr;
        if (FindMeasured(table, r, c, cell, &found)) {
            int span = cell.span;
            // An empty full-row cell ends the row: no further cells or column lines are drawn, yet
            // y still moves on below the loop.
            if (cell.text.IsEmpty() && span == -1)
                break;
            int w;
            if (span == -1) {
                // Full-row text starts after the left margin and may run to the right edge of the
                // box. It then counts as one column for the step to the next cell.
                w = box.Width() - Rounded(m_marginX * scale);
                span = 1;
            } else {
                w = int(CoveredWidth(c, span));
            }
            span = std::max(span, 1);
            if (!cell.text.IsEmpty()) {
                COLORREF colour = 0;
                // A cell without a colour of its own is drawn in black, so the colour of the cell
                // before does not carry over.
                dc->SetTextColor(found->GetTextColor(colour) ? colour : 0);
                COLORREF background = RGB(255, 255, 255);
                bool hasBackground = found->GetBackgroundColor(background);
                if (!band.selected) {
                    dc->SetBkMode(hasBackground ? OPAQUE : TRANSPARENT);
                    dc->SetBkColor(hasBackground ? background : RGB(255, 255, 255));
                }
                int alignment = found->GetAlignment();
                UINT format = DT_WORDBREAK | (alignment == 0 ? DT_LEFT : alignment == 1 ? DT_CENTER : DT_RIGHT);
                CRect cellRect(x, y, x + w, y + d * RowHeight(r));
                if (hasBackground)
                    dc->FillSolidRect(&cellRect, background);
                dc->DrawText(cell.text, &cellRect, format);
            }
            // One gap is added for each column covered. Widths 40 and 30 with span 2 and gap 6
            // move x by 82, just as two single cells would, so later columns stay aligned.
            x += w + Rounded(m_columnGap * span * scale);
            c += span;
        } else {
            x += m_columnWidths[c] + columnGap;
            c += 1;
        }
        // Column lines stand between cells, not after the last one, and start one unit into the
        // gap behind the cell.
        if (c != columns) {
            int xs = x - columnGap + 1;
            // Drops lines outside the box, such as the one after a full-row cell, whose step takes
            // x beyond the right edge.
            if (xs >= boxLeft && xs < boxRight && y - 1 >= boxTop && y - 1 < boxBottom) {
                // With row lines on, the column line is longer by the row gap, so it bridges the
                // separator to the row below.
                int length = RowHeight(r) + (m_rowLines ? Rounded(m_rowGap * scale) : 0);
                dc->MoveTo(xs, y - 1);
                dc->LineTo(xs, y - 1 + d * length);
            }
        }
    }
    y += d * RowHeight(r);
}
