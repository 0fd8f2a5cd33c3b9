/*
 * Owns the series of a chart and works out their common value range, which is stored in the object
 * until ComputeMinMax runs again.
 */
#include "reports/charts/ChartData.h"

#include "platform/core/Exceptions.h"

#include <algorithm>

void ChartData::ComputeMinMax()
{
    // The limits start reversed so that the first value replaces both: a lone 3 gives 3 and 3.
    m_minimum = 1000000.0;
    m_maximum = -1000000.0;
    for (const auto& series : m_series) {
        if (!series->m_visible)
            continue;
        for (int i = 0; i < series->m_values.GetSize(); ++i) {
            m_minimum = std::min(m_minimum, series->m_values[i]);
            m_maximum = std::max(m_maximum, series->m_values[i]);
        }
    }
}

int ChartData::CountVisible() const
{
    return int(std::count_if(m_series.begin(), m_series.end(), [](const auto& s) { return s->m_visible != 0; }));
}

Series& ChartData::AddSeries()
{
    m_series.push_back(std::make_unique<Series>());
    // The reference survives later additions, because the vector holds pointers and the series
    // themselves do not move. DeleteAll ends it.
    return *m_series.back();
}

Series& ChartData::GetSeries(int index) const
{
    if (index < 0 || index >= int(m_series.size()))
        throw CInvalidArgException("series index out of range");
    return *m_series[std::size_t(index)];
}
