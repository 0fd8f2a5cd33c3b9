/*
 * Sorts samples into equal bins and draws them as bars, optionally with a normal curve, limits and
 * capability figures. Draw first calls Recompute, which stores the counts as series 0 of m_data
 * and fills the bin edges, labels and statistics; ComputeScale, DrawXLabels and DrawStatistics
 * read those results. Recompute does its work only while m_dirty is set, so code that changes the
 * samples, bin count, sigma factor, label format or capability flag must set it again.
 */
#include "reports/charts/Histogram.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "platform/gdi/CDC.h"
#include "reports/TextBox.h"
#include "reports/charts/SampleStatistics.h"

#include <algorithm>
#include <cmath>

Histogram::Histogram()
{
    // A fraction of the chart height: DrawXLabels multiplies it by ChartHeight(), so 0.05 gives 20
    // pixels on a chart 400 high.
    m_labelSize = 0.05;
    m_titleBottomRight.y = 0.14;
    m_valueLabelWidth = 4;
    m_valueLabelDecimals = 1;
    m_plotMarginTopLeft = Vector2D(0.09, 0.15);
    m_plotMarginBottomRight = Vector2D(0.05, 0.21);
}

// Doubles the distance from the first bin's centre to its upper edge. All bins share this width;
// Recompute must have filled both arrays before.
double Histogram::BinWidth() const
{
    return (m_binUpperEdges[0] - m_binCentres[0]) * 2;
}

void Histogram::Recompute()
{
    m_binCount = std::max(m_binCount, 3);
    if (!m_dirty)
        return;
    m_dirty = 0;
    if (!m_data)
        m_data = &m_ownData;
    // Whatever series m_data held are dropped, also when the caller supplied it.
    m_data->DeleteAll();
    Series& counts = m_data->AddSeries();
    counts.m_values.Create(m_binCount);

    std::vector<double> sorted = m_values ? SortedValues(*m_values) : std::vector<double>();
    double low = sorted.empty() ? 0.0 : sorted.front();
    double high = sorted.empty() ? 0.0 : sorted.back();
    // Equal samples (or none) would give bins of no width: spread them over one unit.
    double binLow = low == high ? low - 0.5 : low;
    // Ten bins over samples from 2 to 7 get w = 0.5, a first centre of 2.25 and a first upper edge
    // of 2.5. Ten samples of 4 are spread over 3.5 to 4.5 with w = 0.1.
    double w = ((low == high ? high + 0.5 : high) - binLow) / m_binCount;
    m_binCentres.Create(m_binCount);
    m_binUpperEdges.Create(m_binCount);
    m_binLabels.RemoveAll();
    for (int i = 0; i < m_binCount; ++i) {
        m_binCentres[i] = w / 2 + binLow + i * w;
        m_binUpperEdges[i] = (i + 1) * w + binLow;
        m_binLabels.Add(FormatValue(m_binCentres[i], m_binLabelWidth, m_binLabelDecimals));
    }
    for (int s = 0; s < SampleCount(); ++s) {
        double v = (*m_values)[s];
        // A bin includes its lower edge but not its upper one, so in the example above 2.5 counts
        // in the second bin. The largest sample lies below no edge and keeps this default, the
        // last bin.
        int bin = m_binCount - 1;
        for (int i = 0; i < m_binCount; ++i)
            if (m_binUpperEdges[i] > v) {
                bin = i;
                break;
            }
        counts.m_values[bin] += 1.0;
    }
    SampleStatistics statistics(m_values ? *m_values : GenVec());
    // The true extremes are kept here, not the range widened for equal samples.
    m_minimum = low;
    m_maximum = high;
    m_mean = statistics.mean;
    m_stdDev = statistics.sd;
    for (int i = 0; i < SampleCount(); ++i)
        (*m_values)[i] = sorted[std::size_t(i)];
    for (int i = 0; i < 5; ++i)
        m_percentileValues[i] = PercentileOfSorted(sorted, m_percentileFractions[i]);
    m_lowerLimit = m_mean - m_stdDev * m_sigmaFactor;
    m_upperLimit = m_stdDev * m_sigmaFactor + m_mean;
    m_noteLines.RemoveAll();
    if (!m_showCapability)
        return;
    // The limits are written with one decimal more than the bin labels.
    int d = m_binLabelDecimals + 1;
    CString note;
    note.Format("%s %.*f%s %.*f%s %.*f (%.2f %s", BKWLang.Get("LCL").GetString(), d,
                AdjustDoubleForRounding(m_lowerLimit), BKWLang.Get(", Average").GetString(), d,
                AdjustDoubleForRounding(m_mean), BKWLang.Get(", UCL").GetString(), d,
                AdjustDoubleForRounding(m_upperLimit), AdjustDoubleForRounding(m_sigmaFactor),
                BKWLang.Get("sigma)").GetString());
    m_noteLines.Add(note);
    // Without spread the divisions by m_stdDev below are impossible; the note has already been
    // added.
    if (m_stdDev == 0.0)
        return;
    // The fallout is summed numerically in 2000 steps over the mean plus and minus the sample
    // range. Samples from 2 to 7 with mean 4.5 are walked from -0.5 to 9.5 in steps of 0.005.
    double r = m_maximum - m_minimum;
    double x = m_mean - r, dx = 2 * r / 2000;
    double total = 0.0, outside = 0.0;
    for (int step = 0; step < 2000; ++step) {
        double p = NormalDensity(x) * dx;
        total += p;
        if (x < m_lowerLimit || x > m_upperLimit)
            outside += p;
        x += dx;
    }
    // Dividing by the summed area instead of 1 makes up for the tails beyond the walked range.
    if (total != 0.0)
        m_fallout = 100 * outside / total;
    // The limits lie m_sigmaFactor deviations to either side of the mean, so both indices come to
    // m_sigmaFactor / 3, for example 1.0 at a factor of 3.
    m_cp = (m_upperLimit - m_lowerLimit) / (6 * m_stdDev);
    m_cpk = std::min((m_upperLimit - m_mean) / (3 * m_stdDev), (m_mean - m_lowerLimit) / (3 * m_stdDev));
}

double Histogram::NormalDensity(double x) const
{
    if (m_stdDev == 0.0)
        return 0.0;
    double z = (x - m_mean) / m_stdDev;
    // acos(-1) is pi. The peak at the mean is about 0.399 / m_stdDev, so 0.8 for a deviation of
    // 0.5.
    return std::exp(-z * z / 2) / (std::sqrt(2 * std::acos(-1.0)) * m_stdDev);
}

void Histogram::AdjustValueRange(double& minimum, double&)
{
    // Bars must start at a count of 0, or their heights would not be in proportion to the counts.
    minimum = 0.0;
}

void Histogram::ComputeScale()
{
    if (!m_data || m_data->m_series.empty())
        return;
    m_data->ComputeMinMax();
    AdjustValueRange(m_data->m_minimum, m_data->m_maximum);
    double range = m_data->m_maximum - m_data->m_minimum;
    // Keeps the division below possible when all counts are 0.
    if (range == 0.0)
        range = 0.0001;
    m_scale.y = (m_plotRect.bottom - m_plotRect.top) / range;
    m_offset.y = -m_data->m_minimum * m_scale.y;
    double w = BinWidth();
    m_xMin = m_binUpperEdges[0] - w;
    m_xMax = m_binUpperEdges[m_binCount - 1];
    // The x axis starts as the span of the bins and is widened so that the limit lines, the mean
    // and three deviations of the curve fall inside the plot.
    if (m_showCapability) {
        m_xMin = std::min({m_xMin, m_lowerLimit, m_upperLimit, m_mean});
        m_xMax = std::max({m_xMax, m_lowerLimit, m_upperLimit, m_mean});
    }
    if (m_showNormalCurve) {
        m_xMin = std::min(m_xMin, m_mean - 3 * m_stdDev);
        m_xMax = std::max(m_xMax, m_mean + 3 * m_stdDev);
    }
    double r = m_xMax - m_xMin;
    if (r == 0.0)
        r = 0.0001;
    // r is taken before either end moves, so both get the same 5%: 2 to 7 becomes 1.75 to 7.25.
    m_xMin -= 0.05 * r;
    m_xMax += 0.05 * r;
    m_scale.x = (m_plotRect.right - m_plotRect.left) / (m_xMax - m_xMin);
    m_offset.x = -m_xMin * m_scale.x;
}

// One label per bin, whatever the slot count says.
void Histogram::DrawXLabels(const CStringArray& labels, int /*count*/, bool centred)
{
    // Guards the indexing of labels by bin in the loop.
    if (labels.GetSize() != m_binCount)
        return;
    CPen pen(PS_SOLID, 1, Ink(m_gridColour));
    CPen previous = *m_dc->SelectObject(&pen);
    double w = BinWidth();
    double boxWidth = w * m_scale.x * 0.95;
    double c = ChartHeight() * m_labelSize;
    int labelTop = int(m_plotRect.bottom - m_chartRect.top + c / 3);
    int nextFree = m_plotRect.left - m_chartRect.left;
    double width = ChartWidth(), height = ChartHeight();
    bool upperRow = true;
    for (int i = 0; i < m_binCount; ++i) {
        int x = XToPixel(m_binCentres[i]);
        int g = XToPixel(m_binUpperEdges[i] - w) - m_chartRect.left;
        // A bin that starts before the previous label's reserved width ends gets neither tick nor
        // text.
        if (nextFree > g)
            continue;
        m_dc->MoveTo(x, int(m_plotRect.bottom - c / 4));
        m_dc->LineTo(x, int(m_plotRect.bottom + c / 4));
        nextFree = int(g + boxWidth);
        double top = upperRow ? labelTop : labelTop + c;
        TextBox label;
        label.m_bCentred = centred;
        label.m_textColor = m_gridColour;
        // The box sticks out half a boxWidth on each side: g = 100 and boxWidth = 38 give 81 to
        // 157. Neighbouring boxes would overlap in one row, hence the alternation of upperRow.
        // TextBox takes fractions of the chart, hence the divisions.
        label.m_topLeft = Vector2D((g - boxWidth / 2) / width, top / height);
        label.m_bottomRight = Vector2D((g + 1.5 * boxWidth) / width, (top + c) / height);
        label.m_lines.Add(labels[i]);
        label.Draw(m_dc, m_chartRect);
        upperRow = !upperRow;
    }
    m_dc->SelectObject(&previous);
}

void Histogram::Draw(CDC* dc)
{
    // Must come before the base class draws, since scaling reads the bins.
    Recompute();
    Chart::Draw(dc);
    if (SampleCount() == 0 || m_data->m_series.empty() || m_data->GetSeries(0).m_values.GetSize() < 2)
        return;
    DrawValueGrid();
    DrawXLabels(m_binLabels, m_binCount, true);
    const Series& counts = m_data->GetSeries(0);
    dc->SetTextColor(counts.m_colour);
    dc->SetBkMode(TRANSPARENT);
    CPen seriesPen(PS_SOLID, counts.m_penWidth, Ink(counts.m_colour));
    CPen previousPen = *dc->SelectObject(&seriesPen);
    double w = BinWidth();
    CBrush bar(m_barColour);
    CBrush previousBrush = *dc->SelectObject(&bar);
    // Each bar is drawn 2 pixels inside its bin on both sides: edges at 100 and 140 give a bar
    // from 102 to 138.
    for (int i = 0; i < m_binCount; ++i)
        dc->Rectangle(XToPixel(m_binUpperEdges[i] - w) + 2, YToPixel(counts.m_values[i]), XToPixel(m_binUpperEdges[i]) - 2,
                      m_plotRect.bottom);
    dc->SelectObject(&previousBrush);
    CPen limitPen(PS_SOLID, m_lineWidth, Ink(m_limitColour));
    dc->SelectObject(&limitPen);
    if (m_showCapability) {
        DrawNotes(dc);
        DrawVerticalLine(m_upperLimit);
        DrawVerticalLine(m_lowerLimit);
        CPen meanPen(PS_SOLID, m_lineWidth, 0);
        dc->SelectObject(&meanPen);
        DrawVerticalLine(m_mean);
    }
    if (m_showNormalCurve && m_stdDev != 0.0) {
        CPen curvePen(PS_SOLID, m_lineWidth, Ink(m_curveColour));
        dc->SelectObject(&curvePen);
        // Scales the density so that its peak is as high as the tallest bar: a count of 20 over a
        // peak density of 0.8 gives k = 25.
        double k = m_data->m_maximum / NormalDensity(m_mean);
        double dx = (m_xMax - m_xMin) / m_curveSteps;
        double x = m_xMin;
        dc->MoveTo(XToPixel(x), YToPixel(NormalDensity(x) * k));
        for (int i = 0; i < m_curveSteps; ++i) {
            x += dx;
            dc->LineTo(XToPixel(x), YToPixel(NormalDensity(x) * k));
        }
    }
    dc->SelectObject(&previousPen);
}

// Prints the stored results without refreshing them, so Recompute or Draw has to run first. Draw
// does not call it.
void Histogram::DrawStatistics(CDC* dc)
{
    TextBox block;
    block.m_topLeft = m_statsTopLeft;
    block.m_bottomRight = m_statsBottomRight;
    block.m_bBordered = 1;
    block.m_textColor = 0;
    // The values go into a printf-style format, so strings must be passed as GetString() and not
    // as CString objects.
    auto add = [&block](const char* format, auto... values) {
        CString line;
        line.Format(format, values...);
        block.m_lines.Add(line);
    };
    block.m_lines.Add(BKWLang.Get("Descriptive Statistics"));
    block.m_lines.Add(" ");
    add(" %s %d", BKWLang.Get("N (# of meas.)").GetString(), SampleCount());
    add(" %s    %.3f", BKWLang.Get("Minimum").GetString(), m_minimum);
    add(" %s    %.3f", BKWLang.Get("Maximum").GetString(), m_maximum);
    add(" %s           %.3f", BKWLang.Get("Mean").GetString(), m_mean);
    add(" %s     %.3f", BKWLang.Get("Std. Dev.").GetString(), m_stdDev);
    block.m_lines.Add(" ");
    block.m_lines.Add(BKWLang.Get("Percentiles of Interest"));
    block.m_lines.Add(" ");
    for (int i = 0; i < 5; ++i)
        add(" %.0f%%     %.3f", 100 * m_percentileFractions[i], m_percentileValues[i]);
    // Recompute works out these figures under the same flag.
    if (m_showCapability) {
        block.m_lines.Add(" ");
        block.m_lines.Add(BKWLang.Get("Capability"));
        block.m_lines.Add(" ");
        add(" %s       %.3f", BKWLang.Get("Cp").GetString(), m_cp);
        add(" %s      %.3f", BKWLang.Get("Cpk").GetString(), m_cpk);
        add(" Est. Fallout  %.3f%%", m_fallout);
    }
    block.Draw(dc, m_chartRect);
}
