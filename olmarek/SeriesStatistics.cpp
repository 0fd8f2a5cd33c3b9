/*
 * Computes summary figures over a caller's numbers, which are viewed in place and not changed. The
 * functions share no state; the deviation builds on the average.
 */
#include "olmarek/SeriesStatistics.h"

#include <algorithm>
#include <cmath>

namespace olmarek
{

double Average(std::span<const double> values)
{
    if (values.empty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

double AverageAbs(std::span<const double> values)
{
    if (values.empty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += std::fabs(v);
    return sum / double(values.size());
}

double Min(std::span<const double> values)
{
    // For an empty range min_element returns the end, which must not be dereferenced.
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double Max(std::span<const double> values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double AbsMax(std::span<const double> values)
{
    // Starting from 0 covers the empty series. A NaN value fails the comparison and is passed over
    // here, whereas in the sums it spreads to the result.
    double largest = 0.0;
    for (double v : values)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

double RMS(std::span<const double> values)
{
    if (values.empty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += v * v;
    return std::sqrt(sum / double(values.size()));
}

double StandardDeviation(std::span<const double> values)
{
    if (values.size() < 2)
        return 0.0;
    double mean = Average(values);
    double sum = 0.0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    // For 1, 2, 3, 4 the mean is 2.5 and the squares sum to 5, giving the root of 5 / 3, about
    // 1.29.
    return std::sqrt(sum / double(values.size() - 1));
}

} // namespace olmarek
