/*
 * Reduces a list of fit residuals to summary figures and averages points into a centroid.
 * ComputeStatistics finds the extremes and mean in one pass and sums the powers in a second, from
 * which the moments follow. Reset and ClearSpread return the object to its defaults and put back
 * only the count, or the count and mean.
 */
#include "gdtengine/numerics/Statistics.h"

#include "gdtengine/model/Vector.h"

#include <cmath>

namespace GDTAnalysis
{

void CStatistics::Reset(size_t count)
{
    *this = CStatistics();
    m_count = static_cast<int>(count);
}

void CStatistics::ClearSpread()
{
    // Saved first, because assigning a default object wipes both.
    const int count = m_count;
    const double mean = m_mean;
    *this = CStatistics();
    m_count = count;
    m_mean = mean;
}

void CStatistics::ComputeStatistics(const std::vector<double>& residuals, int p)
{
    if (residuals.empty())
        return;
    const int n = static_cast<int>(residuals.size());
    m_count = n;
    m_minimum = HugeValue;
    m_maximum = -HugeValue;
    double sum = 0.0;
    for (double r : residuals) {
        sum += r;
        if (m_minimum > r)
            m_minimum = r;
        if (m_maximum < r)
            m_maximum = r;
    }
    m_mean = sum / n;
    double s2 = 0.0, s3 = 0.0, s4 = 0.0;
    for (double r : residuals) {
        s2 += r * r;
        s3 += r * r * r;
        s4 += r * r * r * r;
    }
    // Cleared up front so that n <= p leaves zeros, not figures from an earlier fit.
    m_variance = m_standardDeviation = m_skewness = m_kurtosis = 0.0;
    if (n > p) {
        // Divides by the degrees of freedom: residuals 1, -1, 1, -1 with p = 2 give 4 / 2 = 2.
        m_variance = s2 / (n - p);
        m_standardDeviation = std::sqrt(m_variance);
        if (m_variance != 0.0) {
            m_skewness = s3 / (n * m_variance * m_standardDeviation);
            m_kurtosis = s4 / (n * m_variance * m_variance) - 3.0;
        }
    }
    m_range = m_maximum - m_minimum;
}

CPoint Centroid(const Points& points)
{
    if (points.empty())
        return {};
    CPoint sum;
    for (const CPoint& p : points)
        sum = sum + p;
    return sum / static_cast<double>(points.size());
}

} // namespace GDTAnalysis
