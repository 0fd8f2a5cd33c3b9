// CGridControl: printing the grid page by page onto a device context.
#include "controls/grid/CGridControl.h"

#include "controls/grid/GridCellControls.h"

#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintInfo.h"

#include <algorithm>

namespace
{
constexpr COLORREF kGridLineColor = RGB(192, 192, 192);
constexpr double kScreenDotsPerInch = 96.0;
constexpr double kHeaderFooterPoints = 8.0;

int PointsToDevice(int points, int dpi)
{
    return points * dpi / 72;
}
} // namespace

void CGridControl::OnBeginPrinting(CPrintDC* dc, CPrintInfo* info)
{
    const int dpi = std::max(1, dc->GetDeviceCaps(CPrintDC::LOGPIXELSX));
    const int width = dc->GetDeviceCaps(CPrintDC::HORZRES);
    const int height = dc->GetDeviceCaps(CPrintDC::VERTRES);
    int top, left, bottom, right;
    m_properties.GetMargins(top, left, bottom, right);
    CPrintFont font;
    font.points = kHeaderFooterPoints;
    m_layout.lineHeight = dc->MeasureTextHeight("Xg", width, 0, font);
    const int headerHeight = m_layout.lineHeight * m_properties.GetHeader().GetRowCount();
    const int footerHeight = m_layout.lineHeight * m_properties.GetFooter().GetRowCount();
    m_layout.area = CRect(PointsToDevice(left, dpi), PointsToDevice(top, dpi) + headerHeight,
                          width - PointsToDevice(right, dpi), height - PointsToDevice(bottom, dpi) - footerHeight);

    double gridWidth = 0;
    for (ROWCOL c = 1; c <= GetColCount(); ++c)
        gridWidth += GetColWidth(c);
    m_layout.scale = dpi / kScreenDotsPerInch;
    if (m_bFitToPage && gridWidth * m_layout.scale > m_layout.area.Width() && gridWidth > 0)
        m_layout.scale = m_layout.area.Width() / gridWidth;

    // The rows the selection spans when the print dialog chose it, else every row.
    ROWCOL firstRow = 1;
    ROWCOL lastRow = GetRowCount();
    if (info->m_pPD->PrintSelection() && !GetSelection().empty() && GetRowCount() > 0) {
        firstRow = lastRow;
        lastRow = 1;
        for (const CGXRange& range : GetSelection()) {
            firstRow = std::min(firstRow, std::max<ROWCOL>(range.top, 1));
            lastRow = std::max(lastRow, std::min(range.bottom, GetRowCount()));
        }
        if (firstRow > lastRow)
            firstRow = 1, lastRow = GetRowCount();
    }
    m_layout.pageFirstRows.assign(1, firstRow);
    m_layout.lastRow = lastRow;
    double y = 0;
    for (ROWCOL r = firstRow; r <= lastRow; ++r) {
        const double rowHeight = GetRowHeight(r) * m_layout.scale;
        if (y > 0 && y + rowHeight > m_layout.area.Height()) {
            m_layout.pageFirstRows.push_back(r);
            y = 0;
        }
        y += rowHeight;
    }
    info->SetMaxPage(UINT(m_layout.pageFirstRows.size()));
}

void CGridControl::OnPrepareDC(CPrintDC*, CPrintInfo* info)
{
    info->m_bContinuePrinting = info->m_nCurPage <= info->GetMaxPage();
}

void CGridControl::OnPrint(CPrintDC* dc, CPrintInfo* info)
{
    const UINT pages = UINT(m_layout.pageFirstRows.size());
    const UINT page = info->m_nCurPage;
    if (page < 1 || page > pages)
        return;
    const ROWCOL firstRow = m_layout.pageFirstRows[page - 1];
    const ROWCOL lastRow = page < pages ? m_layout.pageFirstRows[page] - 1 : std::min(m_layout.lastRow, GetRowCount());
    const CPoint origin = info->m_rectDraw.TopLeft();

    double gridWidth = 0;
    for (ROWCOL c = 1; c <= GetColCount(); ++c)
        gridWidth += GetColWidth(c) * m_layout.scale;
    int left = origin.x + m_layout.area.left;
    if (m_properties.m_centerHorizontal)
        left += std::max(0, int((m_layout.area.Width() - gridWidth) / 2));
    const int top = origin.y + m_layout.area.top;

    PrintBlock(*dc, m_properties.GetHeader(), top - m_layout.lineHeight * m_properties.GetHeader().GetRowCount(), page);
    PrintCells(*dc, firstRow, lastRow, left, top);
    PrintBlock(*dc, m_properties.GetFooter(), origin.y + m_layout.area.bottom, page);
}

void CGridControl::OnEndPrinting(CPrintDC*, CPrintInfo*)
{
    m_layout = PrintLayout();
}

void CGridControl::PrintCells(CPrintDC& dc, ROWCOL firstRow, ROWCOL lastRow, int left, int top)
{
    const ROWCOL cols = GetColCount();
    const double scale = m_layout.scale;
    const double fontScale = scale * kScreenDotsPerInch / std::max(1, dc.GetDeviceCaps(CPrintDC::LOGPIXELSX));
    const bool colour = !m_properties.m_blackWhite;
    std::vector<double> x(cols + 2, left);
    for (ROWCOL c = 1; c <= cols; ++c)
        x[c + 1] = x[c] + GetColWidth(c) * scale;
    std::vector<double> y(lastRow + 2, top);
    for (ROWCOL r = firstRow; r <= lastRow; ++r)
        y[r + 1] = y[r] + GetRowHeight(r) * scale;

    for (ROWCOL r = firstRow; r <= lastRow; ++r) {
        for (ROWCOL c = 1; c <= cols; ++c) {
            CGXRange block(r, c);
            if (GetCoveredCellsRowCol(r, c, block) && (block.left != c || (block.top != r && r != firstRow)))
                continue;
            const ROWCOL bottomRow = std::min(block.bottom, lastRow);
            const ROWCOL rightCol = std::min(block.right, cols);
            const CRect cell{LONG(x[c]), LONG(y[r]), LONG(x[rightCol + 1]), LONG(y[bottomRow + 1])};
            const CGXStyle style = GetStyleRowCol(block.top, c);
            if (style.interior && colour)
                dc.FillSolidRect(cell, *style.interior);
            if (style.image && !style.image->IsEmpty()) {
                RECT fitted;
                CGridImageCtrl().FitImageRect(CRect(0, 0, style.image->width, style.image->height), cell.Size(), fitted,
                                              int(style.imageMargin.value_or(0) * scale));
                dc.DrawImage(*style.image, CRect(cell.left + fitted.left, cell.top + fitted.top, cell.left + fitted.right,
                                                 cell.top + fitted.bottom));
            }
            if (m_printHorzLines)
                dc.Line(cell.left, cell.bottom, cell.right, cell.bottom, scale, kGridLineColor);
            if (m_printVertLines)
                dc.Line(cell.right, cell.top, cell.right, cell.bottom, scale, kGridLineColor);

            CPrintFont font;
            font.points = style.fontSize.value_or(8) * fontScale;
            font.bold = style.bold.value_or(false);
            font.italic = style.italic.value_or(false);
            font.color = colour ? style.textColor.value_or(0) : 0;
            UINT format = UINT(style.horizontalAlignment.value_or(CGXStyle::AlignLeft)) |
                          UINT(style.verticalAlignment.value_or(CGXStyle::AlignTop));
            if (style.wrapText.value_or(false))
                format |= CPrintDC::DT_WORDBREAK;
            const LONG inset = LONG(2 * scale);
            // An icon cell's value names its picture; it is not printed as text.
            int icon = 0;
            const bool iconCell =
                style.control.value_or(0) == kIconCell && CGXIconControl::IconNumber(style.GetFormattedValue(), icon);
            if (!iconCell)
                dc.DrawText(style.GetFormattedValue(),
                            CRect(cell.left + inset, cell.top, cell.right - inset, cell.bottom), format, font);

            const auto& pens = style.borders;
            auto line = [&](CGXStyle::Border side, double x1, double y1, double x2, double y2) {
                if (pens[side])
                    dc.Line(x1, y1, x2, y2, pens[side]->width * scale, colour ? pens[side]->color : 0);
            };
            line(CGXStyle::BorderLeft, cell.left, cell.top, cell.left, cell.bottom);
            line(CGXStyle::BorderRight, cell.right, cell.top, cell.right, cell.bottom);
            line(CGXStyle::BorderTop, cell.left, cell.top, cell.right, cell.top);
            line(CGXStyle::BorderBottom, cell.left, cell.bottom, cell.right, cell.bottom);
        }
    }
    if (m_properties.m_printFrame) {
        const double right = x[cols + 1];
        const double bottom = y[lastRow + 1];
        dc.Line(left, top, right, top, scale, 0);
        dc.Line(left, bottom, right, bottom, scale, 0);
        dc.Line(left, top, left, bottom, scale, 0);
        dc.Line(right, top, right, bottom, scale, 0);
    }
}

void CGridControl::PrintBlock(CPrintDC& dc, const CGridProperties::PrintBlock& block, int top, UINT page)
{
    const int cols = block.GetColCount();
    if (cols == 0)
        return;
    const UINT pages = UINT(m_layout.pageFirstRows.size());
    const int width = m_layout.area.Width() / cols;
    CPrintFont font;
    font.points = kHeaderFooterPoints;
    for (int r = 1; r <= block.GetRowCount(); ++r) {
        for (int c = 1; c <= cols; ++c) {
            const UINT align = c == 1 ? CPrintDC::DT_LEFT : c == cols ? CPrintDC::DT_RIGHT : CPrintDC::DT_CENTER;
            const int cellLeft = m_layout.area.left + (c - 1) * width;
            const int cellTop = top + (r - 1) * m_layout.lineHeight;
            dc.DrawText(CGridProperties::ExpandPageTokens(block.GetText(r, c), page, pages),
                        CRect(cellLeft, cellTop, cellLeft + width, cellTop + m_layout.lineHeight), align, font);
        }
    }
}
