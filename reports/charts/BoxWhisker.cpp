/*
 * Turns clusters of values into statistics, a pixel scale and a drawn box plot. Data flows from
 * ComputeStatistics through GetRange and ComputeMinMax into ComputeScale, which leaves the widened
 * range in the series, where Draw takes it for the value grid. Recompute must run before the range
 * is taken, because GetRange reads the stored percentiles and outliers, not the raw values.
 */
#include "reports/charts/BoxWhisker.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "reports/charts/SampleStatistics.h"

#include <algorithm>

void ClusteredData::ComputeStatistics()
{
    // The cluster itself is left in ascending order, so the order in which its values were added
    // is lost.
    std::vector<double> sorted = SortedValues(*this);
    for (int i = 0; i < GetSize(); ++i)
        (*this)[i] = sorted[std::size_t(i)];
    m_mean = SampleStatistics(*this).mean;
    const double fractions[5] = {0.05, 0.25, 0.5, 0.75, 0.95};
    for (int i = 0; i < 5; ++i)
        m_percentiles[i] = PercentileOfSorted(sorted, fractions[i]);
    m_median = m_percentiles[2];
    std::vector<double> outliers;
    // The test is strict: with whisker ends 2 and 9, the values 1 and 10 are outliers but 2 and 9
    // are not.
    for (double v : sorted)
        if (v > m_percentiles[4] || v < m_percentiles[0])
            outliers.push_back(v);
    m_outliers.Create(int(outliers.size()));
    for (std::size_t i = 0; i < outliers.size(); ++i)
        m_outliers[int(i)] = outliers[i];
}

void ClusteredData::GetRange(double& low, double& high) const
{
    if (GetSize() == 0)
        return;
    low = std::min(low, m_percentiles[0]);
    high = std::max(high, m_percentiles[4]);
    if (m_outliers.GetSize() > 0) {
        low = std::min(low, m_outliers.Min());
        high = std::max(high, m_outliers.Max());
    }
}

void ClusteredSeries::ComputeMinMax()
{
    // The limits start inverted so that an empty cluster, which hands back the same inverted pair,
    // changes neither of them.
    m_maximum = -1000000.0;
    m_minimum = 1000000.0;
    for (const auto& cluster : m_clusters) {
        double low = 1000000.0, high = -1000000.0;
        cluster->GetRange(low, high);
        m_minimum = std::min(m_minimum, low);
        m_maximum = std::max(m_maximum, high);
    }
}

void BoxWhisker::Recompute()
{
    // Without data the flag stays set, so the work is done once a series is attached. After later
    // changes to the values the flag must be set again, or the old statistics are drawn.
    if (!m_dirty || !m_data)
        return;
    m_dirty = 0;
    for (auto& cluster : m_data->m_clusters)
        cluster->ComputeStatistics();
}

void BoxWhisker::AdjustValueRange(double& minimum, double& maximum)
{
    if (!m_showSpecLimits)
        return;
    // Data from 3 to 8 with limits 2 and 7 gives 2 to 8. The nominal value does not widen the
    // range.
    minimum = std::min(minimum, m_lsl);
    maximum = std::max(maximum, m_usl);
}

void BoxWhisker::ComputeScale()
{
    if (!m_data)
        return;
    m_data->ComputeMinMax();
    AdjustValueRange(m_data->m_minimum, m_data->m_maximum);
    double range = m_data->m_maximum - m_data->m_minimum;
    // Equal values would otherwise divide by zero. For a minimum of 5, a range of 10 and a height
    // of 200, the scale is 20 pixels per unit and the offset is -100.
    if (range == 0.0)
        range = 0.0001;
    m_scale.y = (m_plotRect.bottom - m_plotRect.top) / range;
    m_offset.y = -m_data->m_minimum * m_scale.y;
    int n = int(m_data->m_clusters.size());
    AdjustPointCount(n);
    // A count of one thus takes half the plot width instead of all of it.
    n = std::max(n, 2);
    m_scale.x = double(m_plotRect.right - m_plotRect.left) / n;
    m_offset.x = 0.0;
}

void BoxWhisker::Draw(CDC* dc)
{
    Recompute();
    Chart::Draw(dc);
    if (!m_data || m_data->m_clusters.empty())
        return;
    DrawValueGrid(&m_data->m_minimum, &m_data->m_maximum);
    DrawXLabels(m_xLabels, int(m_xLabels.GetSize()), true);
    CPen previousPen = dc->GetCurrentPen();
    CBrush previousBrush = dc->GetCurrentBrush();
    if (m_showSpecLimits) {
        // Without this each further Draw would add the note once more.
        m_noteLines.RemoveAll();
        CString note;
        note.Format("%s %.4f%s %.4f%s %.4f", BKWLang.Get("LSL =").GetString(), m_lsl,
                    BKWLang.Get(", Nominal =").GetString(), m_nominal, BKWLang.Get(", USL =").GetString(), m_usl);
        m_noteLines.Add(note);
        CPen limitPen(PS_SOLID, m_limitWidth, Ink(m_limitColour));
        dc->SelectObject(&limitPen);
        DrawHorizontalLine(m_usl);
        DrawHorizontalLine(m_lsl);
        CPen nominalPen(PS_SOLID, m_limitWidth, 0);
        dc->SelectObject(&nominalPen);
        DrawHorizontalLine(m_nominal);
        DrawNotes(dc);
    }
    dc->SetBkMode(TRANSPARENT);
    CPen boxPen(PS_SOLID, m_boxPenWidth, Ink(m_boxPenColour));
    CPen thinPen(PS_SOLID, 1, Ink(m_boxPenColour));
    for (std::size_t i = 0; i < m_data->m_clusters.size(); ++i) {
        const ClusteredData& cluster = *m_data->m_clusters[i];
        if (cluster.GetSize() == 0)
            continue;
        dc->SelectObject(&boxPen);
        int x = XToPixel(double(i));
        int next = int(x + m_scale.x);
        int mid = int((x + next) / 2);
        // With a slot from 200 to 300 and an inset of 0.1 the box runs from 210 to 290; h is then
        // 26, so the whisker caps span 224 to 276 around the middle at 250.
        int left = int(m_scale.x * m_boxInset + x), right = int(next - m_scale.x * m_boxInset);
        CBrush fill(m_boxFillColour);
        dc->SelectObject(&fill);
        dc->Rectangle(left, YToPixel(cluster.m_percentiles[3]), right, YToPixel(cluster.m_percentiles[1]));
        int h = int((right - left) / 3);
        auto line = [dc](int x1, int y1, int x2, int y2) {
            dc->MoveTo(x1, y1);
            dc->LineTo(x2, y2);
        };
        line(mid, YToPixel(cluster.m_percentiles[3]), mid, YToPixel(cluster.m_percentiles[4]));
        line(mid, YToPixel(cluster.m_percentiles[1]), mid, YToPixel(cluster.m_percentiles[0]));
        line(mid - h, YToPixel(cluster.m_percentiles[4]), mid + h, YToPixel(cluster.m_percentiles[4]));
        line(mid - h, YToPixel(cluster.m_percentiles[0]), mid + h, YToPixel(cluster.m_percentiles[0]));
        line(left, YToPixel(cluster.m_median), right, YToPixel(cluster.m_median));
        dc->SelectObject(&thinPen);
        CBrush meanBrush(m_meanMarkerColour);
        dc->SelectObject(&meanBrush);
        DrawMarker(POINT{mid, YToPixel(cluster.m_mean)}, 4, m_meanMarkerColour);
        CBrush outlierBrush(m_outlierColour);
        dc->SelectObject(&outlierBrush);
        for (int k = 0; k < cluster.m_outliers.GetSize(); ++k)
            DrawMarker(POINT{mid, YToPixel(cluster.m_outliers[k])}, 1, m_outlierColour);
    }
    // The pens made above are local, so the pen and brush found at the start go back into the
    // device context.
    dc->SelectObject(&previousPen);
    dc->SelectObject(&previousBrush);
}
