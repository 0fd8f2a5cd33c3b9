// Statistics of the chart kinds against closed forms: histogram bins, percentiles, capability and
// fallout, control limits, box-and-whisker clusters; and the degenerate inputs (equal samples, no
// samples) that must neither divide by zero nor index an empty list.
#include "reports/charts/BoxWhisker.h"
#include "reports/charts/Histogram.h"
#include "reports/charts/StatChart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

GenVec Values(std::initializer_list<double> list)
{
    // The vector is created at its full size and then filled by index, so the samples keep the
    // order in which they are listed, sorted or not.
    GenVec values(int(list.size()));
    int i = 0;
    for (double v : list)
        values[i++] = v;
    return values;
}

// Gives from, from + 1 and so on: Ramp(20) is 1 to 20, whose mean is 10.5.
GenVec Ramp(int n, double from = 1.0)
{
    GenVec values(n);
    for (int i = 0; i < n; ++i)
        values[i] = from + i;
    return values;
}

// The share of a standard normal distribution below z, for instance 0.5 at 0 and about 0.841 at 1.
// Using erfc keeps small shares exact far out in the lower tail.
double Phi(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The range 19 over ten bins gives a width of 1.9, so the first bin ends at 2.9 and has its centre
// at 1.95. The variance of 1 to 20 with n - 1 is 20 * 21 / 12 = 35.
TEST(HistogramStatistics, TwentyStepsInTenBins)
{
    GenVec samples = Ramp(20);
    Histogram histogram;
    histogram.m_values = &samples;
    histogram.m_sigmaFactor = 3.0;
    histogram.Recompute();

    EXPECT_NEAR(histogram.m_binUpperEdges[0], 2.9, 1e-12);
    EXPECT_NEAR(histogram.m_binCentres[0], 1.95, 1e-12);
    const Series& counts = histogram.m_data->GetSeries(0);
    EXPECT_EQ(counts.m_values[0], 2.0) << "1 and 2 lie below the first edge";
    EXPECT_EQ(counts.m_values[9], 2.0) << "the maximum goes to the last bin";
    // The sum shows that no sample is dropped or counted twice. The maximum is the one at risk,
    // because 20 lies exactly on the last upper edge.
    double total = 0;
    for (int i = 0; i < 10; ++i)
        total += counts.m_values[i];
    EXPECT_EQ(total, 20.0);

    EXPECT_DOUBLE_EQ(histogram.m_mean, 10.5);
    EXPECT_NEAR(histogram.m_stdDev, std::sqrt(35.0), 1e-12); // n(n+1)/12 for 1..n
    // Percentiles are samples, not values interpolated between them: out of 20 sorted samples
    // these are the ones at index 1, 10 and 19.
    EXPECT_EQ(histogram.m_percentileValues[0], 2.0);
    EXPECT_EQ(histogram.m_percentileValues[2], 11.0);
    EXPECT_EQ(histogram.m_percentileValues[4], 20.0);
    EXPECT_DOUBLE_EQ(histogram.m_minimum, 1.0);
    EXPECT_DOUBLE_EQ(histogram.m_maximum, 20.0);
}

// The limits lie k standard deviations either side of the mean, so the capability is 2k / 6 = k /
// 3. They are centred on the mean, which makes m_cpk equal to m_cp.
TEST(HistogramStatistics, CapabilityAndFalloutOfTheFittedNormal)
{
    GenVec samples = Ramp(20);
    for (double k : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(k);
        // Recompute sorts the vector it points to, so each histogram works on a copy.
        GenVec copy = samples;
        Histogram histogram;
        histogram.m_values = &copy;
        histogram.m_sigmaFactor = k;
        histogram.m_showCapability = 1;
        histogram.Recompute();
        EXPECT_NEAR(histogram.m_cp, k / 3, 1e-12);
        EXPECT_NEAR(histogram.m_cpk, k / 3, 1e-12);
        EXPECT_NEAR(histogram.m_lowerLimit, 10.5 - k * std::sqrt(35.0), 1e-12);
        // The density is summed over mean +- range: the share of that window beyond +-k sd.
        double window = 19.0 / std::sqrt(35.0);
        // The share beyond k is scaled by the share the window holds at all. The window is about
        // 3.21 standard deviations, so k = 1 gives about 31.6 percent.
        double expected = 100 * 2 * (Phi(window) - Phi(k)) / (2 * Phi(window) - 1);
        // The fallout is a sum over steps, so it is allowed to be 0.05 percentage points off the
        // closed form.
        EXPECT_NEAR(histogram.m_fallout, expected, 0.05);
        ASSERT_EQ(histogram.m_noteLines.GetSize(), 1);
    }
}

// A sample on an inner edge belongs to the bin above it: 1.0 goes to the second bin and 2.0 to the
// third. The third also takes the maximum, 3.0, and so holds two. The requested single bin becomes
// three.
TEST(HistogramStatistics, BinEdgesCountUpwardsAndTooFewBinsAreRaised)
{
    GenVec samples = Values({0.0, 1.0, 2.0, 3.0}); // edges 1, 2, 3 with three bins
    Histogram histogram;
    histogram.m_values = &samples;
    histogram.m_binCount = 1;
    histogram.Recompute();
    ASSERT_EQ(histogram.m_binCount, 3);
    const Series& counts = histogram.m_data->GetSeries(0);
    EXPECT_EQ(counts.m_values[0], 1.0);
    EXPECT_EQ(counts.m_values[1], 1.0) << "1.0 sits on the first inner edge";
    EXPECT_EQ(counts.m_values[2], 2.0);
}

// The caller's vector is sorted in place and the results are kept until m_dirty is set. Whoever
// changes the samples must set the flag, or the old maximum of 3 remains although the vector now
// holds 100.
TEST(HistogramStatistics, RecomputeSortsTheSamplesOnceUntilMarkedDirty)
{
    GenVec samples = Values({3, 1, 2});
    Histogram histogram;
    histogram.m_values = &samples;
    histogram.Recompute();
    EXPECT_EQ(samples[0], 1.0);
    EXPECT_EQ(samples[2], 3.0);
    samples[0] = 100;
    histogram.Recompute();
    EXPECT_DOUBLE_EQ(histogram.m_maximum, 3.0);
    histogram.m_dirty = 1;
    histogram.Recompute();
    EXPECT_DOUBLE_EQ(histogram.m_maximum, 100.0);
}

// With equal samples both the range and the deviation are 0. The bins still need a width above
// zero, the density becomes 0 instead of a division by zero, and the capability figures are left
// untouched.
TEST(HistogramStatistics, EqualSamplesGiveFiniteBinsAndKeepCapability)
{
    GenVec samples = Values({5, 5, 5, 5});
    Histogram histogram;
    histogram.m_values = &samples;
    histogram.m_showCapability = 1;
    histogram.m_cp = histogram.m_cpk = histogram.m_fallout = -1; // marks "unchanged"
    histogram.Recompute();
    for (int i = 0; i < histogram.m_binCount; ++i) {
        EXPECT_TRUE(std::isfinite(histogram.m_binCentres[i]));
        EXPECT_LT(histogram.m_binUpperEdges[i] - histogram.m_binCentres[i], 1.0);
    }
    EXPECT_GT(histogram.m_binUpperEdges[0], histogram.m_binCentres[0]);
    double total = 0;
    for (int i = 0; i < histogram.m_binCount; ++i)
        total += histogram.m_data->GetSeries(0).m_values[i];
    EXPECT_EQ(total, 4.0);
    EXPECT_EQ(histogram.m_stdDev, 0.0);
    EXPECT_EQ(histogram.NormalDensity(5.0), 0.0);
    EXPECT_EQ(histogram.m_cp, -1);
    EXPECT_EQ(histogram.m_cpk, -1);
    EXPECT_EQ(histogram.m_fallout, -1);
}

TEST(HistogramStatistics, NoSamplesLeaveZeroStatistics)
{
    // A missing vector and an empty one must give the same result: zeros, and a count series that
    // still has one entry per bin.
    for (bool withVector : {false, true}) {
        SCOPED_TRACE(withVector);
        GenVec empty;
        Histogram histogram;
        histogram.m_values = withVector ? &empty : nullptr;
        histogram.Recompute();
        EXPECT_EQ(histogram.m_mean, 0.0);
        EXPECT_EQ(histogram.m_percentileValues[4], 0.0);
        EXPECT_EQ(histogram.m_data->GetSeries(0).m_values.GetSize(), histogram.m_binCount);
    }
}

TEST(StatChartLimits, TwoStandardDeviationsAroundTheMean)
{
    const struct {
        const char* name;
        BOOL rangeMode;
        GenVec values;
        // The deviations use n - 1: 1 to 5 gives 10 / 4 = 2.5. For the ranges 2 and 4 the mean is
        // 3 and the variance 2. The lower limit is listed apart because range mode sets it to 0
        // where the formula gives about 0.17.
        double mean, sd, lcl;
    } cases[] = {
        {"run chart", 0, Values({1, 2, 3, 4, 5}), 3.0, std::sqrt(2.5), 3.0 - 2 * std::sqrt(2.5)},
        {"moving ranges skip the first value", 1, Values({100, 2, 4}), 3.0, std::sqrt(2.0), 0.0},
        {"a single moving range has no samples", 1, Values({7}), 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData data;
        data.AddSeries().m_values = c.values;
        StatChart chart;
        chart.m_data = &data;
        chart.m_rangeMode = c.rangeMode;
        // The limits are computed directly, with no drawing and so no device context.
        chart.ComputeLimits();
        EXPECT_NEAR(chart.m_mean, c.mean, 1e-12);
        EXPECT_NEAR(chart.m_ucl, c.mean + 2 * c.sd, 1e-12);
        EXPECT_NEAR(chart.m_lcl, c.lcl, 1e-12);
    }
}

// A ChartData without any series is an error of the caller and throws, unlike a series with too
// few values, which gives zeros.
TEST(StatChartLimits, WithoutSeriesTheLimitsAreRefused)
{
    ChartData data;
    StatChart chart;
    chart.m_data = &data;
    EXPECT_THROW(chart.ComputeLimits(), CInvalidArgException);
}

TEST(ChartValueRange, HiddenSeriesAreLeftOut)
{
    ChartData data;
    data.AddSeries().m_values = Values({1, 9});
    Series& hidden = data.AddSeries();
    hidden.m_values = Values({-50, 50});
    hidden.m_visible = 0;
    data.ComputeMinMax();
    EXPECT_EQ(data.m_minimum, 1.0);
    EXPECT_EQ(data.m_maximum, 9.0);
    data.m_series[0]->m_visible = 0;
    data.ComputeMinMax();
    // With every series hidden the range stays inverted, minimum above maximum. Code that uses it
    // has to test for that before scaling.
    EXPECT_GT(data.m_minimum, data.m_maximum);
}

// For ten values the outer percentiles are the smallest and largest, so nothing is left over as an
// outlier. For 0 to 39 they are the samples at index 2 and 38, and whatever lies beyond them is an
// outlier.
TEST(BoxWhiskerClusters, PercentilesAndOutliers)
{
    ClusteredData ten(10);
    for (int i = 0; i < 10; ++i)
        ten[i] = 10 - i;
    ten.ComputeStatistics();
    EXPECT_EQ(ten[0], 1.0) << "sorted";
    EXPECT_EQ(ten.m_percentiles[0], 1.0);
    EXPECT_EQ(ten.m_percentiles[4], 10.0);
    EXPECT_EQ(ten.m_median, 6.0);
    EXPECT_DOUBLE_EQ(ten.m_mean, 5.5);
    EXPECT_EQ(ten.m_outliers.GetSize(), 0);

    ClusteredData forty(40);
    for (int i = 0; i < 40; ++i)
        forty[i] = i;
    forty.ComputeStatistics();
    EXPECT_EQ(forty.m_percentiles[0], 2.0);
    EXPECT_EQ(forty.m_percentiles[4], 38.0);
    ASSERT_EQ(forty.m_outliers.GetSize(), 3); // 0, 1 and 39
    // GetRange widens the bounds it is given, so they start inverted and far apart. The result
    // reaches 0 and 39, which shows that outliers count towards the range and not just the 2 to 38
    // between the percentiles.
    double low = 1000000.0, high = -1000000.0;
    forty.GetRange(low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 39.0);
}

TEST(BoxWhiskerClusters, AnEmptyClusterAddsNothingToTheRange)
{
    ClusteredData empty;
    empty.ComputeStatistics();
    // The bounds belong to the caller and may already cover other clusters, so an empty one must
    // leave them alone.
    double low = 3.0, high = 4.0;
    empty.GetRange(low, high);
    EXPECT_EQ(low, 3.0);
    EXPECT_EQ(high, 4.0);
}

} // namespace
