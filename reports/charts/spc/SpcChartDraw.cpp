/*
 * Paints the chart model into a device context and tells which subgroup lies near a pixel
 * position. Draw fills the background, stacks the titles, sets the text-line panel aside and
 * passes the remaining rectangle to one routine per chart type. Individual X and run charts share
 * DrawPointSeries, which scales the values and reference lines to the plot; the bullseye scales
 * two axes of its own. The chart routines append to m_drawnPoints, which Draw empties first and
 * HitTest reads later, so a hit refers to the pixels of the last drawing.
 */
#include "reports/charts/spc/SpcChartControl.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"

#include <algorithm>
#include <cmath>

namespace
{
// Also selects the line style: DrawPointSeries draws a line of exactly this colour solid and the
// others dashed.
constexpr COLORREF kSpcCentreColour = RGB(0, 160, 0);
constexpr COLORREF kSpcControlLimitColour = RGB(0, 0, 255);
constexpr COLORREF kSpcSpecLimitColour = RGB(255, 0, 0);
constexpr COLORREF kSpcPointColour = RGB(0, 0, 0);
// Pixels from a marker's centre to its edge, so a marker is 2 * 3 + 1 = 7 pixels wide; HitTest
// reaches twice this far.
constexpr int kSpcMarker = 3;

// A bullseye point in data units, not pixels.
struct SpcPlotXY {
    double x = 0.0;
    double y = 0.0;
};

// Rainbow colouring: a point's colour by its distance from the centre in process sigmas.
COLORREF SpcZoneColour(double value, const SpcStatistics& stats)
{
    // With fewer than two points, or with equal ones, there is no positive sigma to divide by, so
    // the point keeps the plain colour.
    if (!stats.processSigma || *stats.processSigma <= 0.0 || !stats.centre)
        return kSpcPointColour;
    // With centre 10 and sigma 0.5, a value of 10.8 lies 1.6 sigmas out and turns orange; the
    // bounds 1 and 2 belong to the inner zone.
    const double zone = std::fabs(value - *stats.centre) / *stats.processSigma;
    return zone <= 1.0 ? RGB(0, 200, 0) : zone <= 2.0 ? RGB(255, 160, 0) : RGB(255, 0, 0);
}

void SpcLine(CDC& dc, int x0, int y0, int x1, int y1, int style, COLORREF colour)
{
    // GDI dashes and dots such a pen at a width of 1 only. The old pen goes back before this one
    // is destroyed, since a selected pen must not be deleted.
    CPen pen(style, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
    dc.SelectObject(old);
}

void SpcMarker(CDC& dc, CPoint p, COLORREF colour)
{
    dc.FillSolidRect(p.x - kSpcMarker, p.y - kSpcMarker, 2 * kSpcMarker + 1, 2 * kSpcMarker + 1, colour);
}

void SpcFrame(CDC& dc, const CRect& rect)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    // Rectangle fills with the selected brush, so a hollow one keeps the background that is
    // already painted.
    CBrush hollow;
    hollow.CreateHollowBrush();
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&hollow);
    dc.Rectangle(&rect);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void SpcText(CDC& dc, int x, int y, UINT align, const CString& text)
{
    // The alignment stays set in the device context, so each text sets its own.
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
}
} // namespace

void SpcChartControl::Draw(CDC& dc, const CRect& rect) const
{
    // Cleared ahead of the early return below, so a chart without drawn points leaves no stale
    // hits.
    m_drawnPoints.clear();
    dc.FillSolidRect(&rect, m_model.backColour);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    // At least 1, so that stacked lines advance even when the text measures as zero.
    const int lineHeight = std::max(1, int(dc.GetTextExtent("Ag").cy));
    int top = rect.top + 4;
    for (const CString& title : {m_model.title, m_model.subtitle}) {
        if (title.IsEmpty())
            continue;
        SpcText(dc, rect.CenterPoint().x, top, TA_CENTER | TA_TOP, title);
        top += lineHeight + 2;
    }
    // With a rectangle of 400 x 300 at 0,0, a line height of 16 and a title alone, top is 22 and
    // the plot runs from 8,26 to 392,292.
    CRect plot(rect.left + 8, top + 4, rect.right - 8, rect.bottom - 8);
    // The text-line list stands at the right of the individual X chart.
    if (m_model.chartType == SpcChartModel::IndividualX && !m_model.textLines.empty()) {
        int width = 0;
        for (const auto& [line, text] : m_model.textLines)
            width = std::max(width, int(dc.GetTextExtent(text).cx));
        // The panel takes the right half at most. In a plot from 8 to 392, text 100 wide starts
        // the panel at 284, while text 300 wide is held at 200.
        const int panelLeft = std::max(plot.left + plot.Width() / 2, plot.right - width - 8);
        int y = plot.top;
        // The map yields the lines by ascending number, and a gap in the numbers leaves no blank
        // row.
        for (const auto& [line, text] : m_model.textLines) {
            SpcText(dc, panelLeft + 4, y, TA_LEFT | TA_TOP, text);
            y += lineHeight;
        }
        plot.right = panelLeft - 4;
    }
    // Tested after the panel has taken its share; the titles and the panel are already drawn by
    // then.
    if (plot.Width() < 10 || plot.Height() < 10)
        return;
    switch (m_model.chartType) {
    case SpcChartModel::IndividualX: DrawIndividualX(dc, plot); break;
    case SpcChartModel::Run: DrawRun(dc, plot); break;
    case SpcChartModel::Bullseye: DrawBullseye(dc, plot); break;
    // Other chart types show the background and titles alone.
    default: break;
    }
}

// Draws one series with its reference lines. The statistics serve the rainbow colours alone; the
// lines come ready made, so the same code draws values and moving ranges.
void SpcChartControl::DrawPointSeries(CDC& dc, const CRect& plot, const std::vector<double>& values,
                                      const std::vector<std::pair<double, COLORREF>>& lines,
                                      const SpcStatistics& stats) const
{
    SpcFrame(dc, plot);
    if (values.empty())
        return;
    double low = *std::min_element(values.begin(), values.end());
    double high = *std::max_element(values.begin(), values.end());
    // The lines widen the range too, so a limit far from the data still falls inside the plot.
    for (const auto& [value, colour] : lines) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Values from 2 to 12 get a pad of 0.8 and an axis from 1.2 to 12.8. When low equals high, as
    // at 50, the pad is 5, which keeps the divisor in yOf above zero.
    const double pad = high > low ? 0.08 * (high - low) : std::max(1.0, std::fabs(high) * 0.1);
    low -= pad;
    high += pad;
    // Pixels grow downwards, so the height is taken off the bottom edge.
    const auto yOf = [&](double v) { return plot.bottom - int(std::lround((v - low) / (high - low) * plot.Height())); };
    const int n = int(values.size());
    // Each point stands in the middle of an equal slot: four points over 200 pixels lie at 25, 75,
    // 125 and 175. DrawIndividualX and DrawRun repeat this formula for HitTest, so the three must
    // change together.
    const auto xOf = [&](int i) { return plot.left + int(std::lround((i + 0.5) * plot.Width() / double(n))); };
    for (const auto& [value, colour] : lines)
        SpcLine(dc, plot.left + 1, yOf(value), plot.right - 1, yOf(value), colour == kSpcCentreColour ? PS_SOLID : PS_DASH,
             colour);
    // The segment from the previous point comes before this point's marker, which covers its end.
    for (int i = 0; i < n; ++i) {
        const CPoint p(xOf(i), yOf(values[std::size_t(i)]));
        if (i > 0)
            SpcLine(dc, xOf(i - 1), yOf(values[std::size_t(i - 1)]), p.x, p.y, PS_SOLID, kSpcPointColour);
        SpcMarker(dc, p, m_model.rainbow ? SpcZoneColour(values[std::size_t(i)], stats) : kSpcPointColour);
    }
}

namespace
{
// The reference lines of a chart of individual values: centre, control and tolerance limits.
std::vector<std::pair<double, COLORREF>> SpcValueLines(const SpcChartModel& model, const SpcStatistics& stats)
{
    // The order matters where lines coincide, because later ones are painted over earlier ones.
    std::vector<std::pair<double, COLORREF>> lines;
    if (stats.centre)
        lines.emplace_back(*stats.centre, kSpcCentreColour);
    // Both limits are empty with fewer than two points, as no moving range exists then.
    if (model.showControlLimits && stats.ucl && stats.lcl) {
        lines.emplace_back(*stats.ucl, kSpcControlLimitColour);
        lines.emplace_back(*stats.lcl, kSpcControlLimitColour);
    }
    if (model.highLimitOn)
        lines.emplace_back(model.highLimit, kSpcSpecLimitColour);
    if (model.lowLimitOn)
        lines.emplace_back(model.lowLimit, kSpcSpecLimitColour);
    return lines;
}

// Subgroup indices of the points: subgroups without values draw none.
std::vector<int> SpcPointSubgroups(const SpcChartModel& model)
{
    // Runs parallel to GetPoints, which skips the same subgroups: sizes 3, 0 and 2 give the
    // indices 0 and 2 for points 0 and 1.
    std::vector<int> indices;
    for (std::size_t i = 0; i < model.subgroups.size(); ++i)
        if (!model.subgroups[i].empty())
            indices.push_back(int(i));
    return indices;
}
} // namespace

void SpcChartControl::DrawIndividualX(CDC& dc, const CRect& plot) const
{
    const SpcStatistics stats = ComputeStatistics();
    const std::vector<double> points = GetPoints();
    // The values get 62 percent of the height: of 200 pixels 124, then a gap of 8, then 68 for the
    // ranges.
    const CRect xPlot(plot.left, plot.top, plot.right, plot.top + plot.Height() * 62 / 100);
    const CRect rPlot(plot.left, xPlot.bottom + 8, plot.right, plot.bottom);
    DrawPointSeries(dc, xPlot, points, SpcValueLines(m_model, stats), stats);
    const std::vector<int> subgroups = SpcPointSubgroups(m_model);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = xPlot.left + int(std::lround((double(i) + 0.5) * xPlot.Width() / double(points.size())));
        // The height stored is just the middle of the plot, because HitTest compares these charts
        // by column.
        m_drawnPoints.emplace_back(subgroups[i], CPoint(x, xPlot.CenterPoint().y));
    }
    // Two points are also the condition for movingRange and movingRangeUcl to hold a value, and
    // both are dereferenced below.
    if (points.size() < 2 || rPlot.Height() < 10)
        return;
    // Moving ranges under the values, with their mean and upper limit.
    std::vector<double> ranges;
    // Points 5, 8 and 6 give the ranges 3 and 2, one fewer than the points.
    for (std::size_t i = 1; i < points.size(); ++i)
        ranges.push_back(std::fabs(points[i] - points[i - 1]));
    std::vector<std::pair<double, COLORREF>> rangeLines{{*stats.movingRange, kSpcCentreColour}};
    if (m_model.showControlLimits)
        rangeLines.emplace_back(*stats.movingRangeUcl, kSpcControlLimitColour);
    // Empty statistics make SpcZoneColour fall back to the plain colour, so rainbow does not touch
    // the ranges.
    DrawPointSeries(dc, rPlot, ranges, rangeLines, SpcStatistics());
}

void SpcChartControl::DrawRun(CDC& dc, const CRect& plot) const
{
    const SpcStatistics stats = ComputeStatistics();
    const std::vector<double> points = GetPoints();
    DrawPointSeries(dc, plot, points, SpcValueLines(m_model, stats), stats);
    const std::vector<int> subgroups = SpcPointSubgroups(m_model);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int x = plot.left + int(std::lround((double(i) + 0.5) * plot.Width() / double(points.size())));
        m_drawnPoints.emplace_back(subgroups[i], CPoint(x, plot.CenterPoint().y));
    }
}

void SpcChartControl::DrawBullseye(CDC& dc, const CRect& area) const
{
    // A square plot, with 20 pixels kept under it for the label.
    const int side = std::min(area.Width(), area.Height() - 20);
    if (side < 10)
        return;
    const CRect plot(area.CenterPoint().x - side / 2, area.top, area.CenterPoint().x - side / 2 + side, area.top + side);
    SpcFrame(dc, plot);
    std::vector<std::pair<int, SpcPlotXY>> xy;
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < m_model.subgroups.size(); ++i) {
        // The first two values are x and y and further ones are ignored; a subgroup with fewer is
        // left out, but the others keep their index.
        const auto& v = m_model.subgroups[i];
        if (v.size() < 2)
            continue;
        xy.push_back({int(i), {v[0], v[1]}});
        sx += v[0];
        sy += v[1];
    }
    // Origin: given or the mean of the points; scale: given or the farthest point or ring.
    const double ox = m_model.Setting(14).value_or(xy.empty() ? 0.0 : sx / double(xy.size()));
    const double oy = m_model.Setting(15).value_or(xy.empty() ? 0.0 : sy / double(xy.size()));
    const std::optional<double> ring1 = m_model.Setting(16);
    const std::optional<double> ring2 = m_model.Setting(18);
    // The reach is the largest distance along either axis, or the larger ring, plus a tenth:
    // points up to 4 away and a ring of 5 give 5.5.
    double reach = 0.0;
    for (const auto& [index, p] : xy)
        reach = std::max({reach, std::fabs(p.x - ox), std::fabs(p.y - oy)});
    reach = std::max({reach, ring1.value_or(0.0), ring2.value_or(0.0)}) * 1.1;
    // All points on the origin and no rings would leave an axis without length.
    if (reach <= 0.0)
        reach = 1.0;
    // Settings 10 to 13 reach right, up, left and down from the origin.
    const double xMax = ox + m_model.Setting(10).value_or(reach), xMin = ox + m_model.Setting(12).value_or(-reach);
    // Settings 11 and 13 are signed offsets: with oy 2, a setting 11 of 3 and a setting 13 of -4,
    // the axis runs from -2 to 5.
    const double yMax = oy + m_model.Setting(11).value_or(reach), yMin = oy + m_model.Setting(13).value_or(-reach);
    // Given settings can cross or meet; px and py would then divide by zero or mirror the chart.
    if (xMax <= xMin || yMax <= yMin)
        return;
    const auto px = [&](double x) { return plot.left + int(std::lround((x - xMin) / (xMax - xMin) * plot.Width())); };
    const auto py = [&](double y) { return plot.bottom - int(std::lround((y - yMin) / (yMax - yMin) * plot.Height())); };
    SpcLine(dc, px(ox), plot.top, px(ox), plot.bottom, PS_DOT, RGB(128, 128, 128));
    SpcLine(dc, plot.left, py(oy), plot.right, py(oy), PS_DOT, RGB(128, 128, 128));
    // A ring is a radius in data units. Its edges go through px and py, so unequal axis spans draw
    // it as an ellipse.
    for (const auto& ring : {ring1, ring2}) {
        if (!ring)
            continue;
        CPen pen(PS_SOLID, 1, kSpcSpecLimitColour);
        CBrush hollow;
        hollow.CreateHollowBrush();
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&hollow);
        dc.Ellipse(px(ox - *ring), py(oy + *ring), px(ox + *ring), py(oy - *ring));
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    for (const auto& [index, p] : xy) {
        const CPoint pixel(px(p.x), py(p.y));
        COLORREF colour = kSpcPointColour;
        // The zones come from the rings here, not from sigma, and need both: with rings 1 and 2,
        // an offset of 1.2, 0.9 has radius 1.5 and turns orange.
        if (m_model.rainbow && ring2 && ring1) {
            const double r = std::hypot(p.x - ox, p.y - oy);
            colour = r <= *ring1 ? RGB(0, 200, 0) : r <= *ring2 ? RGB(255, 160, 0) : RGB(255, 0, 0);
        }
        SpcMarker(dc, pixel, colour);
        m_drawnPoints.emplace_back(index, pixel);
    }
    // A line number that is not in the list gives an empty label.
    const auto label = [this](int line) {
        const auto found = m_model.textLines.find(line);
        return found == m_model.textLines.end() ? CString() : found->second;
    };
    SpcText(dc, plot.CenterPoint().x, plot.bottom + 2, TA_CENTER | TA_TOP, label(1));
    SpcText(dc, plot.left - 4, plot.CenterPoint().y, TA_RIGHT | TA_TOP, label(2));
}

int SpcChartControl::HitTest(CPoint position) const
{
    int found = -1;
    long best = 0;
    for (const auto& [index, p] : m_drawnPoints) {
        // The horizontal distance alone ranks the candidates; the bullseye also drops points more
        // than 6 pixels above or below.
        const long d = std::labs(p.x - position.x);
        if (m_model.chartType == SpcChartModel::Bullseye && std::labs(p.y - position.y) > 2 * kSpcMarker)
            continue;
        // The strict comparison keeps the earlier subgroup when two are equally near.
        if (d <= 2 * kSpcMarker && (found < 0 || d < best)) {
            found = index;
            best = d;
        }
    }
    return found;
}
