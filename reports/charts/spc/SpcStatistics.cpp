/*
 * Computes the chart's statistics in one pass from raw points to capability indices. Later values
 * build on earlier ones, so the order counts: mean, moving range, process sigma, control limits,
 * then cp and cpk.
 */
#include "reports/charts/spc/SpcStatistics.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kD2 = 1.128;
constexpr double kD4 = 3.267;
} // namespace

SpcStatistics ComputeSpcStatistics(const std::vector<double>& points, const SpcLimitSettings& limits)
{
    SpcStatistics s;
    const int n = int(points.size());
    s.count = n;
    if (n == 0)
        return s;
    double sum = 0.0;
    for (double x : points)
        sum += x;
    const double mean = sum / n;
    s.average = mean;
    s.minimum = *std::min_element(points.begin(), points.end());
    s.maximum = *std::max_element(points.begin(), points.end());

    double m2 = 0.0, m3 = 0.0, m4 = 0.0;
    for (double x : points) {
        const double d = x - mean;
        m2 += d * d;
        m3 += d * d * d;
        m4 += d * d * d * d;
    }
    if (n > 1) {
        s.sampleSigma = std::sqrt(m2 / (n - 1));
        double ranges = 0.0;
        // Points 5, 8 and 6 give ranges 3 and 2, a mean of 2.5, a process sigma of about 2.216 and
        // an upper range limit of about 8.17.
        for (int i = 1; i < n; ++i)
            ranges += std::fabs(points[i] - points[i - 1]);
        s.movingRange = ranges / (n - 1);
        s.processSigma = *s.movingRange / kD2;
        s.movingRangeUcl = kD4 * *s.movingRange;
    }
    m2 /= n;
    m3 /= n;
    m4 /= n;
    // Equal points have no spread to divide by.
    if (m2 > 0.0) {
        s.skewness = m3 / std::pow(m2, 1.5);
        s.kurtosis = m4 / (m2 * m2) - 3.0;
    }

    s.centre = limits.centre.value_or(mean);
    if (s.processSigma) {
        s.ucl = *s.centre + limits.ordinate * *s.processSigma;
        s.lcl = *s.centre - limits.ordinate * *s.processSigma;
    }
    // With limits 4 and 10, mean 8 and sigma 0.5, cp is 2 and cpk the smaller of 1.33 and 2.67.
    // The indices use the mean, not the given centre.
    if (s.processSigma && *s.processSigma > 0.0) {
        const double sigma = *s.processSigma;
        if (limits.highLimit && limits.lowLimit)
            s.cp = (*limits.highLimit - *limits.lowLimit) / (6.0 * sigma);
        std::optional<double> upper, lower;
        if (limits.highLimit)
            upper = (*limits.highLimit - mean) / (3.0 * sigma);
        if (limits.lowLimit)
            lower = (mean - *limits.lowLimit) / (3.0 * sigma);
        if (upper && lower)
            s.cpk = std::min(*upper, *lower);
        else if (upper || lower)
            s.cpk = upper ? upper : lower;
    }
    return s;
}
