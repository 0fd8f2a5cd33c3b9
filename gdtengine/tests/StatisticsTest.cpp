/*
 * Feeds short residual lists to ComputeStatistics and compares the figures with hand-worked ones,
 * then checks that an empty list changes nothing.
 */
#include "gdtengine/numerics/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;

namespace
{

TEST(ResidualStatistics, FiguresOfSmallSets)
{
    struct Case {
        std::vector<double> residuals;
        int p;
        double mean, variance, skewness, kurtosis, minimum, maximum;
    };
    // The moments are taken about zero, not the mean, and only the variance divides by count - p.
    // For {-2, 2, 4} with p = 1 it is (4 + 4 + 16) / 2 = 12, while skewness and kurtosis still
    // divide by 3. When count equals p, or the variance is 0, the expected skewness and kurtosis
    // are 0, not a division by zero.
    const Case cases[] = {
        {{1, 2, 3}, 0, 2, 14.0 / 3, 36 / (3 * std::pow(14.0 / 3, 1.5)), 98 / (3 * (14.0 / 3) * (14.0 / 3)) - 3, 1, 3},
        {{5}, 0, 5, 25, 1, -2, 5, 5},
        {{1, 2}, 2, 1.5, 0, 0, 0, 1, 2},
        {{0, 0, 0}, 1, 0, 0, 0, 0, 0, 0},
        {{-2, 2, 4}, 1, 4.0 / 3, 12, 64 / (3 * std::pow(12.0, 1.5)), 288 / (3 * 144.0) - 3, -2, 4},
    };
    for (const Case& c : cases) {
        CStatistics s;
        s.ComputeStatistics(c.residuals, c.p);
        EXPECT_EQ(s.GetCount(), static_cast<int>(c.residuals.size()));
        EXPECT_DOUBLE_EQ(s.GetMean(), c.mean);
        EXPECT_DOUBLE_EQ(s.GetVariance(), c.variance);
        EXPECT_DOUBLE_EQ(s.GetStandardDeviation(), std::sqrt(c.variance));
        EXPECT_NEAR(s.GetSkewness(), c.skewness, 1e-12);
        EXPECT_NEAR(s.GetKurtosis(), c.kurtosis, 1e-12);
        EXPECT_EQ(s.GetMinimum(), c.minimum);
        EXPECT_EQ(s.GetMaximum(), c.maximum);
        EXPECT_EQ(s.GetRange(), c.maximum - c.minimum);
    }
}

TEST(ResidualStatistics, EmptyListKeepsEarlierFigures)
{
    CStatistics s;
    s.ComputeStatistics({1, 2, 3}, 0);
    s.ComputeStatistics({}, 0);
    EXPECT_EQ(s.GetCount(), 3);
    EXPECT_DOUBLE_EQ(s.GetMean(), 2);
}

} // namespace
