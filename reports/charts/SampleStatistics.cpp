/*
 * Copies the samples out of a GenVec so that the standard algorithms can work on them, leaving the
 * caller's order untouched.
 */
#include "reports/charts/SampleStatistics.h"

#include "olmarek/SeriesStatistics.h"

#include <algorithm>

SampleStatistics::SampleStatistics(const GenVec& values, int first)
{
    std::vector<double> samples;
    // A negative first counts as 0.
    for (int i = std::max(first, 0); i < values.GetSize(); ++i)
        samples.push_back(values[i]);
    count = int(samples.size());
    if (count == 0)
        return;
    mean = olmarek::Average(samples);
    sd = olmarek::StandardDeviation(samples);
}

std::vector<double> SortedValues(const GenVec& values)
{
    std::vector<double> sorted;
    sorted.reserve(std::size_t(values.GetSize()));
    for (int i = 0; i < values.GetSize(); ++i)
        sorted.push_back(values[i]);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

double PercentileOfSorted(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty())
        return 0.0;
    std::size_t index = std::size_t(fraction * double(sorted.size()));
    // For 10 values a fraction of 0.25 gives index 2, and 1.0 gives 10, which is cut back to 9.
    return sorted[std::min(index, sorted.size() - 1)];
}
