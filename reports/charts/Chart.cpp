/*
 * Maps chart data to pixels and draws the parts shared by the chart kinds. Draw keeps the device
 * context in m_dc, derives m_plotRect from m_chartRect and has ComputeScale fit the data to it.
 * The grid, labels and legend draw through m_dc and place themselves by these members, so they
 * come after Draw, and m_chartRect must be set before it. Text boxes take fractions of
 * m_chartRect, so pixel positions are turned back into fractions by subtracting its corner and
 * dividing by its size.
 */
#include "reports/charts/Chart.h"

#include "olmarek/MathHelpers.h"
#include "platform/gdi/CDC.h"
#include "reports/TextBox.h"

#include <algorithm>

namespace
{
// A box at fractions of the chart rectangle holding the given lines.
TextBox MakeBox(Vector2D topLeft, Vector2D bottomRight, COLORREF textColour)
{
    TextBox box;
    box.m_topLeft = topLeft;
    box.m_bottomRight = bottomRight;
    box.m_textColor = textColour;
    return box;
}
} // namespace

// The base leaves the range as it is. An override changes the arguments in place, and ComputeScale
// goes on with the changed values.
void Chart::AdjustValueRange(double&, double&) {}
void Chart::AdjustPointCount(int&) {}
void Chart::Print(CWnd*) {}

CString Chart::FormatValue(double value, int width, int decimals) const
{
    CString text;
    // Width and decimals fill the two stars: with 6 and 3, a value printed as 2.500 gets one
    // leading space.
    text.Format("%*.*f", width, decimals, AdjustDoubleForRounding(value));
    return text;
}

void Chart::Draw(CDC* dc)
{
    // Borrowed, not owned: the context must outlive every later drawing call that goes through
    // m_dc.
    m_dc = dc;
    dc->SetTextColor(0);
    CPen framePen(PS_SOLID, 1, m_frameColour);
    CPen previousPen = *dc->SelectObject(&framePen);
    dc->RoundRect(m_chartRect.left, m_chartRect.top, m_chartRect.right, m_chartRect.bottom, 17, 17);
    dc->SelectObject(&previousPen);
    dc->SetTextAlign(TA_LEFT);
    dc->SetBkMode(TRANSPARENT);
    CPen titlePen(PS_SOLID, 1, m_frameColour);
    dc->SelectObject(&titlePen);
    if (m_showTitle) {
        TextBox title = MakeBox(m_titleTopLeft, m_titleBottomRight, RGB(0, 0, 255));
        title.m_bCentred = 1;
        title.m_lines.Copy(m_titleLines);
        // Makes room for the subtitle: with the default corners the title ends at 0.6 instead of
        // 0.9, and the subtitle runs from 0.65 to 0.9.
        if (!m_subtitleLines.IsEmpty())
            title.m_bottomRight.x -= 0.3;
        title.Draw(dc, m_chartRect);
        if (!m_subtitleLines.IsEmpty()) {
            TextBox subtitle = MakeBox(Vector2D(title.m_bottomRight.x + 0.05, m_titleTopLeft.y), m_titleBottomRight,
                                       RGB(0, 0, 255));
            subtitle.m_lines.Copy(m_subtitleLines);
            subtitle.Draw(dc, m_chartRect);
        }
    }
    dc->SelectObject(&previousPen);
    // Must precede ComputeScale, which reads the edges of m_plotRect.
    m_plotRect = ComputePlotArea(m_chartRect, m_plotMarginTopLeft, m_plotMarginBottomRight);
    ComputeScale();
}

// Margins are fractions of the rectangle's own size: a width of 400 from 0, with margins 0.2 and
// 0.1, gives a plot from 80 to 360.
CRect Chart::ComputePlotArea(const CRect& rect, const Vector2D& marginTopLeft, const Vector2D& marginBottomRight)
{
    double width = rect.Width(), height = rect.Height();
    return CRect(int(rect.left + marginTopLeft.x * width), int(rect.top + marginTopLeft.y * height),
                 int(rect.right - width * marginBottomRight.x), int(rect.bottom - height * marginBottomRight.y));
}

void Chart::ComputeScale()
{
    if (!m_data)
        return;
    m_data->ComputeMinMax();
    // The limits are passed by reference, so a widened range stays in the data and is also the
    // default range of DrawValueGrid.
    AdjustValueRange(m_data->m_minimum, m_data->m_maximum);
    double range = m_data->m_maximum - m_data->m_minimum;
    // Flat data has no range, and the division below needs one.
    if (range == 0.0)
        range = 0.0001;
    // Values 2 to 6 on a plot 100 pixels high give scale 25 and offset -50, so 2 maps to 0 and 6
    // to 100 pixels above the bottom.
    m_scale.y = (m_plotRect.bottom - m_plotRect.top) / range;
    m_offset.y = -m_data->m_minimum * m_scale.y;
    // The first series sets the point spacing for the whole chart, even when hidden. Without any
    // series GetSeries throws.
    int n = m_data->GetSeries(0).m_values.GetSize();
    AdjustPointCount(n);
    // Two points at least keep the divisor n - 1 above zero. Five points over 200 pixels lie 50
    // apart.
    n = std::max(n, 2);
    m_scale.x = double(m_plotRect.right - m_plotRect.left) / (n - 1);
    m_offset.x = 0.0;
}

int Chart::YToPixel(double value) const
{
    // Pixel rows grow downwards, so the scaled height is taken off the bottom edge.
    return m_plotRect.bottom - int(m_scale.y * value + m_offset.y);
}

int Chart::XToPixel(double x) const
{
    return int(m_scale.x * x + m_offset.x) + m_plotRect.left;
}

void Chart::GetPointPixel(int seriesIndex, int pointIndex, POINT& point) const
{
    if (!m_data)
        throw CInvalidArgException("chart without data");
    // A bad series index throws here, before the caller's point is touched.
    const Series& series = m_data->GetSeries(seriesIndex);
    point.x = XToPixel(pointIndex);
    point.y = YToPixel(series.m_values[pointIndex]);
}

void Chart::DrawHorizontalLine(double value)
{
    int y = YToPixel(value);
    m_dc->MoveTo(m_plotRect.left, y);
    m_dc->LineTo(m_plotRect.right, y);
}

void Chart::DrawVerticalLine(double x)
{
    int px = XToPixel(x);
    m_dc->MoveTo(px, m_plotRect.top);
    m_dc->LineTo(px, m_plotRect.bottom);
}

void Chart::DrawValueGrid(const double* low, const double* high)
{
    m_plotRect.NormalizeRect();
    // A null bound falls back to the data's own limit, or to 0 without data.
    double lo = low ? *low : (m_data ? m_data->m_minimum : 0.0);
    double hi = high ? *high : (m_data ? m_data->m_maximum : 0.0);
    double step = (hi - lo) / m_valueDivisions;
    double pixelStep = step * m_scale.y;
    CPen dotted(PS_DOT, 1, Ink(m_gridColour));
    CPen previous = *m_dc->SelectObject(&dotted);
    double width = ChartWidth(), height = ChartHeight();
    // Both ends are included: 10 divisions draw 11 lines.
    for (int i = 0; i <= m_valueDivisions; ++i) {
        double v = lo + i * step;
        int y = YToPixel(v);
        m_dc->MoveTo(m_plotRect.left, y);
        m_dc->LineTo(m_plotRect.right, y);
        // Labels end at the plot's left edge and are one step high, centred on their line. In a
        // chart 400 wide with the plot starting at 80, a label size of 0.09 spans 44 to 80.
        double right = m_plotRect.left - m_chartRect.left;
        TextBox label = MakeBox(Vector2D((right - m_labelSize * width) / width, (y - pixelStep / 2 - m_chartRect.top) / height),
                                Vector2D(right / width, (y + pixelStep / 2 - m_chartRect.top) / height), m_gridColour);
        label.m_lines.Add(FormatValue(v, m_valueLabelWidth, m_valueLabelDecimals));
        label.Draw(m_dc, m_chartRect);
    }
    m_dc->SelectObject(&previous);
}

void Chart::DrawXLabels(const CStringArray& labels, int count, bool centred)
{
    if (labels.IsEmpty() || count < 1)
        return;
    m_dc->SetTextAlign(TA_CENTER);
    CPen pen(PS_SOLID, 1, Ink(m_gridColour));
    CPen previous = *m_dc->SelectObject(&pen);
    // The division relies on the check of count at the top.
    int spacing = (m_plotRect.right - m_plotRect.left) / count;
    double boxWidth = 0.95 * spacing;
    double c = ChartHeight() * m_labelSize;
    int labelTop = int(m_plotRect.bottom - m_chartRect.top + c / 3);
    int nextFree = m_plotRect.left - m_chartRect.left;
    double width = ChartWidth(), height = ChartHeight();
    for (INT_PTR i = 0; i < labels.GetSize(); ++i) {
        // Centred labels sit halfway between two points, as for a column covering i to i + 1.
        int x = XToPixel(centred ? i + 0.5 : double(i));
        int rx = x - m_chartRect.left;
        // A skipped label loses its tick too. With boxes 47.5 wide and labels 20 pixels apart, the
        // second and third are skipped and the fourth is drawn.
        if (rx < nextFree)
            continue;
        m_dc->MoveTo(x, int(m_plotRect.bottom - c / 4));
        m_dc->LineTo(x, int(m_plotRect.bottom + c / 4));
        TextBox label = MakeBox(Vector2D(rx / width, labelTop / height), Vector2D((rx + boxWidth) / width, (labelTop + c) / height),
                                m_gridColour);
        label.m_lines.Add(labels[i]);
        label.Draw(m_dc, m_chartRect);
        nextFree = int(rx + boxWidth);
    }
    m_dc->SelectObject(&previous);
    // Puts back the alignment Draw set, so that later text is not centred.
    m_dc->SetTextAlign(TA_LEFT);
}

void Chart::DrawMarker(POINT p, int kind, COLORREF colour)
{
    // Half the marker's extent, scaled with the chart: 400 by 300 pixels at 0.005 gives 1.75.
    double d = m_markerSize / 2 * (ChartWidth() + ChartHeight());
    int left = int(p.x - d), top = int(p.y - d), right = int(p.x + d), bottom = int(p.y + d);
    switch (kind) {
    case 0:
        m_dc->FillSolidRect(left, top, int(2 * d), int(2 * d), Ink(colour));
        break;
    case 1:
        // The circle, triangle and diamond use the pen and brush already selected, so the caller
        // must select them first, as DrawLegend does.
        m_dc->Ellipse(left, top, right, bottom);
        break;
    case 2: {
        const POINT corners[] = {{left, bottom}, {right, bottom}, {p.x, top}};
        m_dc->Polygon(corners, 3);
        break;
    }
    case 3:
        m_dc->FillSolidRect(int(p.x - d / 2), int(p.y - d), int(d), int(2 * d), colour);
        m_dc->FillSolidRect(int(p.x - d), int(p.y - d / 2), int(2 * d), int(d), colour);
        break;
    case 4: {
        const POINT corners[] = {{p.x, top}, {left, p.y}, {p.x, bottom}, {right, p.y}};
        m_dc->Polygon(corners, 4);
        break;
    }
    default:
        break;
    }
}

void Chart::DrawLegend()
{
    double width = ChartWidth(), height = ChartHeight();
    CRect box(int(width * m_legendTopLeft.x), int(height * m_legendTopLeft.y), int(width * m_legendBottomRight.x),
              int(height * m_legendBottomRight.y));
    box.OffsetRect(m_chartRect.left, m_chartRect.top);
    m_dc->Rectangle(&box);
    int visible = m_data ? m_data->CountVisible() : 0;
    // Leaves an empty legend frame and avoids dividing by zero below.
    if (visible == 0)
        return;
    // Whole pixels only: a box 57 high with 4 visible series gets rows of 14 and leaves 1 pixel at
    // the bottom.
    int rowHeight = box.Height() / visible;
    int w = box.Width();
    int rowTop = box.top;
    int kind = 0;
    for (const auto& series : m_data->m_series) {
        // Hidden series use up neither a row nor a marker kind.
        if (!series->m_visible)
            continue;
        CPen pen(PS_SOLID, series->m_penWidth, Ink(series->m_colour));
        CBrush brush(Ink(series->m_colour));
        CPen previousPen = *m_dc->SelectObject(&pen);
        CBrush previousBrush = *m_dc->SelectObject(&brush);
        DrawMarker(POINT{int(0.1 * w + box.left), int(rowHeight / 2 + rowTop)}, kind, series->m_colour);
        TextBox name = MakeBox(Vector2D((int(0.2 * w + box.left) - m_chartRect.left) / width, (rowTop - m_chartRect.top) / height),
                               Vector2D((box.right - m_chartRect.left) / width, (rowTop + rowHeight - m_chartRect.top) / height),
                               series->m_colour);
        name.m_lines.Add(series->m_name);
        name.Draw(m_dc, m_chartRect);
        m_dc->SelectObject(&previousPen);
        m_dc->SelectObject(&previousBrush);
        // Kinds repeat when they run out: with 5, the sixth visible series gets kind 0 again. The
        // lower limit of 1 avoids a modulo by zero.
        kind = (kind + 1) % std::max(m_markerKinds, 1);
        rowTop += rowHeight;
    }
}

void Chart::DrawNotes(CDC* dc)
{
    // Draws through its own argument and not m_dc, so only m_chartRect must be set beforehand.
    if (m_noteLines.IsEmpty())
        return;
    TextBox notes = MakeBox(Vector2D(0.01, 0.9), Vector2D(0.99, 0.99), m_noteColour);
    notes.m_bCentred = 1;
    notes.m_lines.Copy(m_noteLines);
    notes.Draw(dc, m_chartRect);
}

// Takes the page size from the printer but sets the mapping on dc. It must run before Draw, which
// works from m_chartRect; a page of 2000 by 3000 gives 200, 300 to 1800, 2700.
void Chart::ArrangeOnPage(CDC* dc, CDC* printer)
{
    int w = printer->GetDeviceCaps(HORZRES), h = printer->GetDeviceCaps(VERTRES);
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowExt(w, h);
    dc->SetViewportExt(w, h);
    dc->SetViewportOrg(0, 0);
    m_chartRect = CRect(int(0.1 * w), int(0.1 * h), int(w - 0.1 * w), int(h - 0.1 * h));
}
