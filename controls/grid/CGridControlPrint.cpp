// CGridControl: printing fitted to the page width. All columns are scaled onto one page across, the
// rows split over as many pages as that scale needs (a row stays on a page when at least half of it
// fits), the page keeps the device page's proportions, and each page is drawn onto a device context.
#include "controls/grid/CGridControl.h"

#include "controls/grid/GridCellControls.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXPrintDevice.h"
#include "platform/loop/EventLoop.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr COLORREF kGridLineColor = RGB(192, 192, 192);
// Header buttons: face, lit edges and shadowed edges.
constexpr COLORREF kButtonFace = RGB(212, 208, 200);
constexpr COLORREF kButtonLight = RGB(255, 255, 255);
constexpr COLORREF kButtonShadow = RGB(128, 128, 128);
constexpr double kScreenDotsPerInch = 96.0;
constexpr double kHeaderFooterPoints = 8.0;
// A text cell's inset on either side, and the room a fitted row leaves above and below its lines
// (grid units).
constexpr int kTextInset = 2;
constexpr int kTextMargin = 2;

// The printed text of a cell: its font on the page and its format. The font is made smaller where
// the text, or wrapped its longest word, would pass the width, down to half its size; a text that
// needs more wraps, its words broken where needed, and the row fitted to it grows: a text is never
// cut at the side.
constexpr double kLeastShrink = 0.5;
struct PrintedText {
    CString text;
    CPrintFont font;
    UINT format = 0;
};

// Points of a cell's font to the page's: the grid draws 96 of its units to the inch.
double PrintFontScale(CPrintDC& dc, double scaleY)
{
    return scaleY * kScreenDotsPerInch / std::max(1, dc.GetDeviceCaps(CPrintDC::LOGPIXELSX));
}

PrintedText PrintedTextOf(CPrintDC& dc, const CGXStyle& style, double fontScale, bool colour, double width)
{
    PrintedText printed;
    printed.text = style.GetFormattedValue();
    printed.font.points = style.fontSize.value_or(8) * fontScale;
    printed.font.bold = style.bold.value_or(false);
    printed.font.italic = style.italic.value_or(false);
    printed.font.color = colour ? style.textColor.value_or(0) : 0;
    printed.format = UINT(style.horizontalAlignment.value_or(CGXStyle::AlignLeft)) |
                     UINT(style.verticalAlignment.value_or(CGXStyle::AlignTop));
    if (style.wrapText.value_or(false))
        printed.format |= CPrintDC::DT_WORDBREAK;
    const int needed = dc.MeasureTextWidth(printed.text, printed.format, printed.font);
    if (width > 0 && needed > width) {
        const double shrink = width / needed;
        printed.font.points *= std::max(shrink, kLeastShrink);
        if (shrink < kLeastShrink)
            printed.format |= CPrintDC::DT_WORDBREAK;
    }
    return printed;
}
} // namespace

class CGridControl::PrintFloats
{
public:
    PrintFloats(CGridControl& grid, CPrintDC& page) : m_grid(grid) { m_grid.m_measuringPage = &page; }
    ~PrintFloats()
    {
        m_grid.m_measuringPage = nullptr;
        for (const CGXRange& rows : m_rows)
            m_grid.DelayFloatCells(rows);
    }
    PrintFloats(const PrintFloats&) = delete;
    PrintFloats& operator=(const PrintFloats&) = delete;
    // Evaluates the floats of the rows on the page.
    void Measure(const CGXRange& rows)
    {
        m_rows.push_back(rows);
        m_grid.EvalFloatCells(rows);
    }

private:
    CGridControl& m_grid;
    std::vector<CGXRange> m_rows;
};

int CGridControl::FloatTextWidth(ROWCOL row, ROWCOL col, const CGXStyle& style)
{
    if (!m_measuringPage)
        return CGXGridWnd::FloatTextWidth(row, col, style);
    CPrintDC& page = *m_measuringPage;
    const PrintedText printed = PrintedTextOf(page, style, PrintFontScale(page, m_printScaleY), true, 0);
    return int(std::ceil(page.MeasureTextWidth(printed.text, printed.format, printed.font) / m_printScaleX)) +
           2 * kTextInset;
}

int CGridControl::SumOfRowHeights(ROWCOL first, ROWCOL last) const
{
    int sum = 0;
    for (ROWCOL r = first; r <= last && r <= GetRowCount(); ++r)
        sum += GetRowHeight(r);
    return sum;
}

int CGridControl::SumOfColWidths(ROWCOL first, ROWCOL last) const
{
    int sum = 0;
    for (ROWCOL c = first; c <= last && c <= GetColCount(); ++c)
        sum += GetColWidth(c);
    return sum;
}

void CGridControl::ComputePrintExtents(CPrintDC* dc)
{
    m_rowBreaks.clear();
    m_colBreaks.clear();
    SetPrinting(true);
    const ROWCOL frozenRows = std::min(GetFrozenRows(), GetRowCount());
    const ROWCOL frozenCols = std::min(GetFrozenCols(), GetColCount());
    const int headerWidth = SumOfColWidths(0, frozenCols), headerHeight = SumOfRowHeights(0, frozenRows);
    const int bodyWidth = SumOfColWidths(frozenCols + 1, GetColCount());
    // The printed rows: the selection's when only it prints, else all below the frozen ones.
    // A selection within the frozen rows alone prints every row.
    const ROWCOL selectedFirst = std::max(m_printFirstRow, frozenRows + 1);
    const ROWCOL selectedLast = std::min(m_printLastRow, GetRowCount());
    const bool selected = m_printFirstRow != 0 && selectedFirst <= selectedLast;
    const ROWCOL bodyFirst = selected ? selectedFirst : frozenRows + 1;
    const ROWCOL bodyLast = selected ? selectedLast : GetRowCount();
    const int bodyHeight = SumOfRowHeights(bodyFirst, bodyLast);
    const double pageWidth = std::max(1, dc->GetDeviceCaps(CPrintDC::HORZRES));
    const double pageHeight = std::max(1, dc->GetDeviceCaps(CPrintDC::VERTRES));

    // Grid units per device unit, so that every column fits the page width.
    double scale = (bodyWidth + headerWidth) / pageWidth;
    if (scale <= 0)
        scale = 1;
    m_nPagesDown = int(std::ceil((bodyHeight + headerHeight) / (pageHeight * scale)));
    const int ph = int(pageHeight * scale);

    int width = 0;
    const ROWCOL firstCol = frozenCols + 1;
    m_colBreaks.push_back(firstCol);
    if (firstCol <= GetColCount()) {
        width = SumOfColWidths(firstCol, GetColCount());
        m_colBreaks.push_back(GetColCount() + 1);
    }

    int height = 0;
    ROWCOL row = bodyFirst;
    for (int page = 1;; ++page) {
        m_rowBreaks.push_back(row);
        if (row > bodyLast)
            break;
        if (page >= m_nPagesDown) {
            height = std::max(height, SumOfRowHeights(row, bodyLast));
            m_rowBreaks.push_back(bodyLast + 1);
            break;
        }
        int sum = 0;
        ROWCOL next = row;
        while (next <= bodyLast) {
            const int h = GetRowHeight(next);
            if (sum + h <= ph) {
                sum += h;
                ++next;
                continue;
            }
            // The first row that does not fit stays when half of it does, or when the page is empty.
            if (sum + h / 2 <= ph || next == row) {
                sum += h;
                ++next;
            }
            break;
        }
        // A page does not end on a row kept with the next one, unless the kept rows fill the page.
        ROWCOL end = next;
        while (end > row + 1 && end <= bodyLast && m_keptWithNext.count(end - 1))
            --end;
        if (end > row + 1 && end != next) {
            sum -= SumOfRowHeights(end, next - 1);
            next = end;
        }
        height = std::max(height, sum);
        row = next;
    }
    SetPrinting(false);

    int top, left, bottom, right;
    m_properties.GetMargins(top, left, bottom, right);
    width += headerWidth + left + right;
    height += headerHeight + top + bottom;
    // The page keeps the device page's proportions.
    const double a = height / pageHeight, b = width / pageWidth;
    if (m_nPagesDown == 1 && b > a)
        height = int(std::ceil(pageHeight * b));
    if (b < a)
        width = int(std::ceil(a * pageWidth));
    m_nPageExtentWidth = width;
    m_nPageExtentHeight = height;
}

void CGridControl::KeepWithNext(ROWCOL first, ROWCOL last)
{
    for (ROWCOL r = first; r <= last; ++r)
        m_keptWithNext.insert(r);
}

void CGridControl::PreparePrintDC(CPrintDC* dc, CPrintInfo* info)
{
    if (!info) {
        // Drawn for the screen: as the page prints only while the grid draws WYSIWYG with a printer.
        const CPrintDC* printer = m_drawWYSIWYG && GetPrintDevice() ? GetPrintDevice()->GetPrintDC() : nullptr;
        if (!printer)
            return;
        dc->SetAttribDC(printer);
    }
    if (m_nPageExtentWidth <= 0 || m_nPageExtentHeight <= 0)
        return; // no extent computed yet
    dc->SetMapMode(CPrintDC::MM_ANISOTROPIC);
    dc->SetWindowExt(m_nPageExtentWidth, m_nPageExtentHeight);
    dc->SetViewportExt(dc->GetDeviceCaps(CPrintDC::HORZRES), dc->GetDeviceCaps(CPrintDC::VERTRES));
    m_printScaleX = dc->GetViewportExt().cx / double(m_nPageExtentWidth);
    m_printScaleY = dc->GetViewportExt().cy / double(m_nPageExtentHeight);
}

BOOL CGridControl::BeginPrint(CPrintDC* dc, CPrintInfo* info)
{
    // The print dialog's "Selection": the rows from the first to the last selected one.
    m_printFirstRow = m_printLastRow = 0;
    if (info && info->m_pPD && info->m_pPD->PrintSelection() && !GetSelection().empty()) {
        ROWCOL first = CGXRange::kMax, last = 0;
        for (const CGXRange& range : GetSelection()) {
            first = std::min(first, std::max<ROWCOL>(range.top, 1));
            last = std::max(last, std::min(range.bottom, GetRowCount()));
        }
        if (first <= last)
            m_printFirstRow = first, m_printLastRow = last;
    }
    // The kit's beginning of printing: a print device without a printer takes the application's.
    SetPrinting(true);
    if (CGXPrintDevice* device = GetPrintDevice())
        device->NeedDeviceHandles();
    DelayFloatCells(CGXRange().SetTable());
    ComputePrintExtents(dc);
    PreparePrintDC(dc, info);
    const UINT pages = UINT(m_rowBreaks.size() - 1) * UINT(m_colBreaks.size() - 1);
    if (info) {
        info->SetMaxPage(WORD(pages));
        CString count;
        count.Format(" / %u", pages);
        info->m_strPageDesc += count;
    }
    SetPrinting(false);
    return TRUE;
}

BOOL CGridControl::ResizeRowsForPrint(CPrintDC* dc, CPrintInfo* info, const CGXRange& range, BOOL resizeCovered,
                                      UINT flags)
{
    PreparePrintDC(dc, info);
    const CGXRange cells(range.top, range.left, std::min(range.bottom, GetRowCount()), std::min(range.right, GetColCount()));
    if (cells.top > cells.bottom || cells.left > cells.right)
        return TRUE;
    PrintFloats floats(*this, *dc);
    floats.Measure(cells);
    BKWProgress progress("Resizing rows", 1);
    std::vector<int> before(GetRowCount() + 1);
    for (ROWCOL r = 0; r <= GetRowCount(); ++r)
        before[r] = GetRowHeight(r);

    // The printable height: the grid's own, else its parent's, else its top window's.
    int printable = 0;
    CRect client;
    if (GetSafeHwnd()) {
        GetClientRect(&client);
        printable = client.Height();
    }
    if (printable <= 0 && GetParent()) {
        GetParent()->GetClientRect(&client);
        printable = client.Height();
    }
    if (printable <= 0 && GetTopLevelParent()) {
        GetTopLevelParent()->GetClientRect(&client);
        printable = client.Height();
    }
    if (printable <= 0)
        printable = 32767;

    const ROWCOL frozen = std::min(GetFrozenRows(), GetRowCount());
    bool cancelled = false;
    for (ROWCOL i = cells.top; i <= cells.bottom && !cancelled; ++i) {
        int limit = 0;
        if (i == 0)
            limit = printable - 1;
        else if (i <= frozen)
            limit = printable - SumOfRowHeights(0, i - 1) - 1;
        else
            limit = printable - SumOfRowHeights(0, frozen) - 1;
        limit = std::max(limit, 0);
        int need = 0;
        for (ROWCOL c = cells.left; c <= cells.right && !cancelled; ++c) {
            CGXRange block;
            if (GetCoveredCellsRowCol(i, c, block)) {
                const bool inside = block.top >= cells.top && block.bottom <= cells.bottom && block.left >= cells.left &&
                                    block.right <= cells.right;
                if (resizeCovered && c == block.left && i == block.bottom && inside) {
                    const int whole = std::max(CellHeightToFit(block.top, block.left),
                                               PrintedTextHeight(*dc, block.top, block.left));
                    need = std::max(need, whole - SumOfRowHeights(block.top, i - 1));
                }
            } else if (GetColWidth(c) > 0) {
                need = std::max({need, CellHeightToFit(i, c), PrintedTextHeight(*dc, i, c)});
            }
            platform::EventLoop::Get().PumpWaiting();
            cancelled = StopNow != 0;
        }
        if (cancelled)
            break;
        need = std::min(need, limit);
        const int current = GetRowHeight(i);
        if ((flags & kOnlyGrow) ? need > current : (need != current && need > 0))
            SetRowHeight(i, need);
        progress.Update(long(i - cells.top + 1), long(cells.bottom - cells.top + 1));
    }
    if (cancelled) {
        for (ROWCOL r = 0; r < before.size() && r <= GetRowCount(); ++r)
            SetRowHeight(r, before[r]);
        RedrawCells();
        return FALSE;
    }
    RedrawCells();
    return TRUE;
}

void CGridControl::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) { BeginPrint(dc, info); }

void CGridControl::OnPrepareDC(CPrintDC* dc, CPrintInfo* info)
{
    PreparePrintDC(dc, info);
    info->m_bContinuePrinting = info->m_nCurPage <= info->GetMaxPage();
}

void CGridControl::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    const UINT pages = UINT(m_rowBreaks.size()) - 1;
    const UINT page = info->m_nCurPage;
    if (m_rowBreaks.size() < 2 || page < 1 || page > pages)
        return;
    SetPrinting(true);
    int top, left, bottom, right;
    m_properties.GetMargins(top, left, bottom, right);
    const CPoint origin = info->m_rectDraw.TopLeft();
    int x = origin.x + int(left * m_printScaleX);
    if (m_properties.m_centerHorizontal) {
        const int room = m_nPageExtentWidth - left - right;
        const int used = SumOfColWidths(0, GetColCount());
        x += int(std::max(0, room - used) / 2 * m_printScaleX);
    }
    const int y = origin.y + int(top * m_printScaleY);
    PrintCells(*dc, m_rowBreaks[page - 1], m_rowBreaks[page] - 1, x, y);
    OnPrintHeaderAndFooter(dc, info);
    SetPrinting(false);
}

void CGridControl::OnEndPrinting(CPrintDC*, CPrintInfo*)
{
    m_rowBreaks.clear();
    m_colBreaks.clear();
    m_printFirstRow = m_printLastRow = 0;
}

void CGridControl::OnPrintHeaderAndFooter(CPrintDC* dc, CPrintInfo* info)
{
    // The tokens' values for this page; a first page number counts the pages from it.
    CString number;
    m_properties.SetTokenValue(0, CString());
    const char* application = AfxGetAppName();
    m_properties.SetTokenValue(CGridProperties::kAppNameToken, application ? CString(application) : CString());
    number.Format("%d", int(info->GetMaxPage()));
    m_properties.SetTokenValue(CGridProperties::kPageCountToken, number);
    long long page = info->m_nCurPage;
    if (m_properties.m_firstPageNumber != -1)
        page += m_properties.m_firstPageNumber - (long long)info->GetMinPage();
    number.Format("%lld", page);
    m_properties.SetTokenValue(CGridProperties::kPageToken, number);
    // These grids are never sheets of a tabbed window: no sheet name.
    m_properties.SetTokenValue(CGridProperties::kSheetNameToken, CString());
    int top, left, bottom, right;
    m_properties.GetMargins(top, left, bottom, right);
    const int pageWidth = dc->GetDeviceCaps(CPrintDC::HORZRES), pageHeight = dc->GetDeviceCaps(CPrintDC::VERTRES);
    CPrintFont font;
    font.points = kHeaderFooterPoints;
    const int line = dc->MeasureTextHeight("Xg", pageWidth, 0, font);
    const CRect body(int(left * m_printScaleX), int(top * m_printScaleY), pageWidth - int(right * m_printScaleX),
                     pageHeight - int(bottom * m_printScaleY));
    // The header starts at its distance from the top edge and ends at the body; the footer ends at
    // its distance from the bottom edge, starting no higher than the body's bottom.
    int headerDistance, footerDistance;
    m_properties.GetDistances(headerDistance, footerDistance);
    const int footerBottom = pageHeight - int(footerDistance * m_printScaleY);
    const int footerTop = std::max(body.bottom, footerBottom - line * m_properties.GetFooter().GetRowCount());
    PrintBlock(*dc, m_properties.GetHeader(),
               CRect(body.left, int(headerDistance * m_printScaleY), body.right, body.top), line);
    PrintBlock(*dc, m_properties.GetFooter(), CRect(body.left, footerTop, body.right, footerBottom), line);
}

void CGridControl::PrintCells(CPrintDC& dc, ROWCOL firstRow, ROWCOL lastRow, int left, int top)
{
    const ROWCOL cols = GetColCount();
    const double sx = m_printScaleX, sy = m_printScaleY;
    const double fontScale = PrintFontScale(dc, sy);
    const bool colour = !m_properties.m_blackWhite;
    // The header row and the frozen rows head every page, then the page's rows.
    std::vector<ROWCOL> rows;
    for (ROWCOL r = 0; r <= std::min(GetFrozenRows(), GetRowCount()); ++r)
        rows.push_back(r);
    for (ROWCOL r = firstRow; r <= lastRow && r <= GetRowCount(); ++r)
        rows.push_back(r);
    PrintFloats floats(*this, dc);
    floats.Measure(CGXRange(0, 0, std::min(GetFrozenRows(), GetRowCount()), CGXRange::kMax));
    floats.Measure(CGXRange(firstRow, 0, lastRow, CGXRange::kMax));
    std::vector<double> x(cols + 2, left);
    for (ROWCOL c = 0; c <= cols; ++c)
        x[c + 1] = x[c] + GetColWidth(c) * sx;
    std::vector<double> y(rows.size() + 1, top);
    for (size_t i = 0; i < rows.size(); ++i)
        y[i + 1] = y[i] + GetRowHeight(rows[i]) * sy;

    for (size_t i = 0; i < rows.size(); ++i) {
        const ROWCOL r = rows[i];
        for (ROWCOL c = 0; c <= cols; ++c) {
            if (GetColWidth(c) <= 0 || GetRowHeight(r) <= 0)
                continue;
            CGXRange block(r, c);
            ROWCOL text = c;
            if (GetCoveredCellsRowCol(r, c, block)) {
                if (block.left != c || (block.top != r && r != firstRow))
                    continue;
            } else if (GetFloatedCellsRowCol(r, c, block, &text) && block.left != c) {
                continue;
            }
            size_t lastIndex = i;
            while (lastIndex + 1 < rows.size() && rows[lastIndex + 1] <= block.bottom && rows[lastIndex + 1] == rows[lastIndex] + 1)
                ++lastIndex;
            const ROWCOL rightCol = std::min(block.right, cols);
            const CRect cell{LONG(x[c]), LONG(y[i]), LONG(x[rightCol + 1]), LONG(y[lastIndex + 1])};
            const CGXStyle style = GetStyleRowCol(block.top, text);
            const bool button = m_properties.m_display3dButtons && (block.top == 0 || c == 0);
            if (style.interior && colour)
                dc.FillSolidRect(cell, *style.interior);
            else if (button)
                dc.FillSolidRect(cell, kButtonFace);
            const bool drawn = PrintsAsControl(block.top, c);
            if (drawn) {
                CDC mapped(dc.GetCairo());
                mapped.SetMapMode(MM_ANISOTROPIC);
                constexpr int kExtent = 100000;
                mapped.SetWindowExt(kExtent, kExtent);
                mapped.SetViewportExt(int(kExtent * sx), int(kExtent * sy));
                mapped.SetViewportOrg(cell.left, cell.top);
                const int w = SumOfColWidths(c, rightCol);
                const int h = int(std::lround((cell.bottom - cell.top) / sy));
                GetControl(block.top, c)->Draw(mapped, CRect(0, 0, w, h), block.top, c, style, &StandardStyle());
            }
            int margin = 0;
            if (const CGXImage* picture = style.GetPicture(&margin)) {
                RECT fitted;
                CGridImageCtrl().FitImageRect(CRect(0, 0, picture->width, picture->height), cell.Size(), fitted,
                                              int(margin * sx));
                dc.DrawImage(*picture, CRect(cell.left + fitted.left, cell.top + fitted.top, cell.left + fitted.right,
                                             cell.top + fitted.bottom));
            }
            if (m_printHorzLines)
                dc.Line(cell.left, cell.bottom, cell.right, cell.bottom, sy, kGridLineColor);
            if (m_printVertLines)
                dc.Line(cell.right, cell.top, cell.right, cell.bottom, sx, kGridLineColor);

            const LONG inset = LONG(kTextInset * sx);
            // An icon cell's value names its picture; it is not printed as text.
            int icon = 0;
            const bool iconCell =
                style.control.value_or(0) == kIconCell && CGXIconControl::IconNumber(style.GetFormattedValue(), icon);
            if (!iconCell && !drawn) {
                const CRect area(cell.left + inset, cell.top, cell.right - inset, cell.bottom);
                const PrintedText printed = PrintedTextOf(dc, style, fontScale, colour, area.Width());
                dc.DrawText(printed.text, area, printed.format, printed.font);
            }

            const auto& pens = style.borders;
            auto edge = [&](CGXStyle::Border side, double x1, double y1, double x2, double y2) {
                if (pens[side])
                    dc.Line(x1, y1, x2, y2, pens[side]->width * sx, colour ? pens[side]->color : 0);
            };
            edge(CGXStyle::BorderLeft, cell.left, cell.top, cell.left, cell.bottom);
            edge(CGXStyle::BorderRight, cell.right, cell.top, cell.right, cell.bottom);
            edge(CGXStyle::BorderTop, cell.left, cell.top, cell.right, cell.top);
            edge(CGXStyle::BorderBottom, cell.left, cell.bottom, cell.right, cell.bottom);
            if (button) {
                // Lit from the top left.
                const double inset = 1.5 * std::min(sx, sy);
                dc.Line(cell.left + inset, cell.top + inset, cell.right - inset, cell.top + inset, sy, kButtonLight);
                dc.Line(cell.left + inset, cell.top + inset, cell.left + inset, cell.bottom - inset, sx, kButtonLight);
                dc.Line(cell.left + inset, cell.bottom - inset, cell.right - inset, cell.bottom - inset, sy, kButtonShadow);
                dc.Line(cell.right - inset, cell.top + inset, cell.right - inset, cell.bottom - inset, sx, kButtonShadow);
            }
        }
    }
    if (m_properties.m_printFrame) {
        const double right = x[cols + 1];
        const double bottom = y[rows.size()];
        dc.Line(left, top, right, top, sy, 0);
        dc.Line(left, bottom, right, bottom, sy, 0);
        dc.Line(left, top, left, bottom, sx, 0);
        dc.Line(right, top, right, bottom, sx, 0);
    }
}

bool CGridControl::PrintsAsControl(ROWCOL row, ROWCOL col)
{
    CGXControl* control = GetControl(row, col);
    return control && !dynamic_cast<CGXEditControl*>(control) && !dynamic_cast<CGridImageCtrl*>(control);
}

int CGridControl::PrintedTextHeight(CPrintDC& dc, ROWCOL row, ROWCOL col)
{
    const CGXStyle style = GetStyleRowCol(row, col);
    int icon = 0;
    if (style.GetPicture() || PrintsAsControl(row, col) || style.GetFormattedValue().IsEmpty() ||
        (style.control.value_or(0) == kIconCell && CGXIconControl::IconNumber(style.GetFormattedValue(), icon)))
        return 0;
    // A text is as wide as its covered or floated block.
    CGXRange block(row, col);
    if (!GetCoveredCellsRowCol(row, col, block))
        GetFloatedCellsRowCol(row, col, block);
    const double width = (SumOfColWidths(block.left, block.right) - 2 * kTextInset) * m_printScaleX;
    const PrintedText printed = PrintedTextOf(dc, style, PrintFontScale(dc, m_printScaleY), true, width);
    const int height = dc.MeasureTextHeight(printed.text, int(width), printed.format, printed.font);
    return int(std::ceil(height / m_printScaleY)) + 2 * kTextMargin;
}

void CGridControl::PrintBlock(CPrintDC& dc, const CGridProperties::PrintBlock& block, const CRect& area, int line)
{
    const int cols = block.GetColCount();
    if (cols == 0)
        return;
    const int width = area.Width() / cols;
    CPrintFont font;
    font.points = kHeaderFooterPoints;
    for (int r = 1; r <= block.GetRowCount(); ++r) {
        for (int c = 1; c <= cols; ++c) {
            const UINT align = c == 1 ? CPrintDC::DT_LEFT : c == cols ? CPrintDC::DT_RIGHT : CPrintDC::DT_CENTER;
            const int cellLeft = area.left + (c - 1) * width;
            const int cellTop = area.top + (r - 1) * line;
            dc.DrawText(m_properties.SubstTokenText(block.GetText(r, c)),
                        CRect(cellLeft, cellTop, cellLeft + width, cellTop + line), align, font);
        }
    }
}
