// The SPC control's statistics of individual values against closed forms worked by hand.
#include "reports/charts/spc/SpcStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// x = 2, 4, 3, 7, 4: mean 4, deviations -2 0 -1 3 0, moving ranges 2 1 4 3.
const std::vector<double> kData{2, 4, 3, 7, 4};
constexpr double kMean = 4.0;
// Five values have four neighbouring pairs, so the sum of 10 is divided by 4, giving 2.5.
const double kMovingRange = (2.0 + 1.0 + 4.0 + 3.0) / 4.0;
// 2.5 / 1.128 = 2.2163. Control limits and capability are expected to use this sigma, not the
// sample sigma of 1.871.
const double kProcessSigma = kMovingRange / 1.128;

TEST(ControlChartStatistics, IndividualValuesAgainstHandWorkedValues)
{
    SpcLimitSettings limits;
    limits.highLimit = 9.0;
    limits.lowLimit = 0.0;
    // The statistics are optional values; the * below may be used because this data and both
    // limits give every one of them.
    const SpcStatistics s = ComputeSpcStatistics(kData, limits);
    EXPECT_EQ(s.count, 5);
    EXPECT_DOUBLE_EQ(*s.average, kMean);
    EXPECT_DOUBLE_EQ(*s.minimum, 2.0);
    EXPECT_DOUBLE_EQ(*s.maximum, 7.0);
    // The squared deviations 4, 0, 1, 9, 0 add up to 14 and are divided by n - 1 = 4.
    EXPECT_NEAR(*s.sampleSigma, std::sqrt(14.0 / 4.0), 1e-12);
    EXPECT_NEAR(*s.movingRange, 2.5, 1e-12);
    EXPECT_NEAR(*s.processSigma, kProcessSigma, 1e-12);
    EXPECT_NEAR(*s.ucl, kMean + 3.0 * kProcessSigma, 1e-12);
    EXPECT_NEAR(*s.lcl, kMean - 3.0 * kProcessSigma, 1e-12);
    EXPECT_NEAR(*s.movingRangeUcl, 3.267 * 2.5, 1e-12);
    EXPECT_NEAR(*s.cp, 9.0 / (6.0 * kProcessSigma), 1e-12);
    // The nearer limit is the low one: (4 - 0) / 3 sigma.
    EXPECT_NEAR(*s.cpk, 4.0 / (3.0 * kProcessSigma), 1e-12);
    // m2 = 14/5, m3 = 18/5, m4 = 98/5.
    EXPECT_NEAR(*s.skewness, 3.6 / std::pow(2.8, 1.5), 1e-12);
    // Subtracting 3 makes a normal distribution come out as 0; here 2.5 - 3 = -0.5.
    EXPECT_NEAR(*s.kurtosis, 19.6 / (2.8 * 2.8) - 3.0, 1e-12);
}

TEST(ControlChartStatistics, OrdinateAndCentreMoveTheControlLimits)
{
    SpcLimitSettings limits;
    limits.ordinate = 2.0;
    // A given centre takes the place of the mean: the limits become 5 ± 2 x 2.2163, so 9.433 and
    // 0.567.
    limits.centre = 5.0;
    const SpcStatistics s = ComputeSpcStatistics(kData, limits);
    EXPECT_NEAR(*s.ucl, 5.0 + 2.0 * kProcessSigma, 1e-12);
    EXPECT_NEAR(*s.lcl, 5.0 - 2.0 * kProcessSigma, 1e-12);
    EXPECT_DOUBLE_EQ(*s.average, kMean) << "the centre line does not change the average";
}

TEST(ControlChartStatistics, CapabilityNeedsTheLimitsThatAreShown)
{
    SpcLimitSettings highOnly;
    highOnly.highLimit = 10.0;
    const SpcStatistics s = ComputeSpcStatistics(kData, highOnly);
    EXPECT_FALSE(s.cp) << "Cp needs both limits";
    // With one limit, Cpk comes from that side alone: (10 - 4) / (3 x 2.2163) = 0.902.
    EXPECT_NEAR(*s.cpk, 6.0 / (3.0 * kProcessSigma), 1e-12);
    const SpcStatistics none = ComputeSpcStatistics(kData, SpcLimitSettings());
    EXPECT_FALSE(none.cp);
    EXPECT_FALSE(none.cpk);
}

TEST(ControlChartStatistics, DataThatCannotGiveAStatisticLeaveItEmpty)
{
    const SpcStatistics empty = ComputeSpcStatistics({}, SpcLimitSettings());
    EXPECT_EQ(empty.count, 0);
    EXPECT_FALSE(empty.average);
    EXPECT_FALSE(empty.ucl);

    // A single value has no n - 1 to divide by and no neighbour for a moving range, so both sigmas
    // and the limits stay empty.
    const SpcStatistics single = ComputeSpcStatistics({3.5}, SpcLimitSettings());
    EXPECT_DOUBLE_EQ(*single.average, 3.5);
    EXPECT_FALSE(single.sampleSigma);
    EXPECT_FALSE(single.processSigma);
    EXPECT_FALSE(single.ucl);

    SpcLimitSettings limits;
    // Both tolerance limits are given, so the missing Cp and Cpk below can only come from the zero
    // sigma.
    limits.highLimit = 1.0;
    limits.lowLimit = -1.0;
    const SpcStatistics equal = ComputeSpcStatistics({2, 2, 2}, limits);
    // Zero is a result here, unlike the empty sigma of a single value, so the UCL exists and
    // equals the mean: 2 + 3 x 0.
    EXPECT_DOUBLE_EQ(*equal.processSigma, 0.0);
    EXPECT_DOUBLE_EQ(*equal.ucl, 2.0);
    EXPECT_FALSE(equal.cp) << "no division by a zero sigma";
    EXPECT_FALSE(equal.cpk);
    EXPECT_FALSE(equal.skewness);
    EXPECT_FALSE(equal.kurtosis);
}

} // namespace
