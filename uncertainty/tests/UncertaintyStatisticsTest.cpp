// Statistics of uncertainty fields: along the axes of a frame and in polar coordinates about a point.
#include "uncertainty/UncertaintyStatistics.h"
#include "olmarek/Transform.h"
#include "uncertainty/TarvoUncertaintyField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

TarvoUncertaintyField FieldOf(std::initializer_list<Vector> samples)
{
    TarvoUncertaintyField field;
    for (const Vector& sample : samples)
        field.AddSample(sample);
    return field;
}

TEST(UncertaintyStatistics, AxesFollowTheFrameAndScaleTogether)
{
    const TarvoUncertaintyField field =
        FieldOf({Vector(0.3, 0, 0), Vector(-0.3, 0, 0), Vector(0, 0.4, 0), Vector(0, -0.4, 0)});
    UncertaintyStatistics statistics;
    EXPECT_FALSE(TarvoUncertaintyField().ComputeStatistics(statistics, Transform()));
    ASSERT_TRUE(field.ComputeStatistics(statistics, Transform()));
    EXPECT_NEAR(statistics.rms.x, std::sqrt(0.18 / 3), 1e-7);
    EXPECT_NEAR(statistics.rms.y, std::sqrt(0.32 / 3), 1e-7);
    EXPECT_NEAR(statistics.rmsMagnitude, std::sqrt((0.18 + 0.32) / 3), 1e-7);

    // A frame turned 90 degrees about Z swaps the horizontal spreads; the translation plays no part.
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 90.0);
    turned.SetTranslation(Vector(5, 5, 5));
    UncertaintyStatistics inFrame;
    ASSERT_TRUE(field.ComputeStatistics(inFrame, turned));
    EXPECT_NEAR(inFrame.rms.x, statistics.rms.y, 1e-7);
    EXPECT_NEAR(inFrame.rms.y, statistics.rms.x, 1e-7);
    inFrame.Scale(2.0);
    EXPECT_NEAR(inFrame.rmsMagnitude, 2 * statistics.rmsMagnitude, 1e-7);
}

TEST(UncertaintyStatistics, PolarSpreadsAboutThePoint)
{
    const Vector point(10, 0, 0);
    UncertaintyStatistics spherical;
    ASSERT_TRUE(
        FieldOf({Vector(0.1, 0, 0), Vector(-0.1, 0, 0)}).ComputeStatisticsPolar(point, spherical, 3));
    EXPECT_NEAR(spherical.rms.x, 0.1 * std::sqrt(2.0), 1e-6); // along the range only
    EXPECT_NEAR(spherical.rms.y, 0.0, 1e-9);

    UncertaintyStatistics sideways;
    ASSERT_TRUE(
        FieldOf({Vector(0, 0.1, 0), Vector(0, -0.1, 0)}).ComputeStatisticsPolar(point, sideways, 3));
    EXPECT_NEAR(sideways.rms.y, std::sqrt(2.0) * std::atan2(0.1, 10) * 180 / std::numbers::pi, 1e-6); // azimuth in degrees

    UncertaintyStatistics cylindrical;
    ASSERT_TRUE(
        FieldOf({Vector(0, 0, 0.2), Vector(0, 0, -0.2)}).ComputeStatisticsPolar(point, cylindrical, 2));
    EXPECT_NEAR(cylindrical.rms.z, 0.2 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(cylindrical.rms.x, 0.0, 1e-6);

    // With a transform, the point and the samples are taken into its axes first: a quarter turn about
    // X lays the point on the Y axis, and the samples along Z become radial.
    Transform quarter;
    quarter.SetAxes(Vector(1, 0, 0), Vector(0, 0, 1), Vector(0, -1, 0));
    UncertaintyStatistics turned;
    ASSERT_TRUE(FieldOf({Vector(0, 0, 0.1), Vector(0, 0, -0.1)})
                    .ComputeStatisticsPolar(Vector(0, 0, 10), turned, quarter, 2));
    EXPECT_NEAR(turned.rms.x, 0.1 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(turned.rms.z, 0.0, 1e-6);
}

TEST(UncertaintyStatistics, FillsEveryMemberFromOnePass)
{
    UncertaintyStatistics statistics;
    ASSERT_TRUE(FieldOf({Vector(3, 0, 4), Vector(-3, 0, -4)}).ComputeStatistics(statistics));
    EXPECT_NEAR(statistics.rms.x, std::sqrt(18.0), 1e-9);
    EXPECT_NEAR(statistics.rms.z, std::sqrt(32.0), 1e-9);
    EXPECT_NEAR(statistics.rmsMagnitude, std::sqrt(50.0), 1e-9);
    EXPECT_EQ(statistics.maxAbs, Vector(3, 0, 4));
    EXPECT_EQ(statistics.meanAbs, Vector(3, 0, 4));
    EXPECT_NEAR(statistics.maxMagnitude, 5.0, 1e-9);
    EXPECT_NEAR(statistics.meanMagnitude, 5.0, 1e-9);
    EXPECT_EQ(statistics.sampleCount, 2);

    // One sample has no spread but still its size.
    UncertaintyStatistics single;
    ASSERT_TRUE(FieldOf({Vector(-3, 0, 4)}).ComputeStatistics(single));
    EXPECT_EQ(single.rms, Vector());
    EXPECT_EQ(single.rmsMagnitude, 0.0);
    EXPECT_EQ(single.maxAbs, Vector(3, 0, 4));
    EXPECT_NEAR(single.meanMagnitude, 5.0, 1e-9);
    EXPECT_EQ(single.sampleCount, 1);
}

TEST(UncertaintyStatistics, PolarAnglesAcrossTheSeamStaySmall)
{
    // A point on the negative X axis sits at azimuth 180: a sample to either side must not read 360.
    UncertaintyStatistics statistics;
    ASSERT_TRUE(FieldOf({Vector(0, 0.01, 0), Vector(0, -0.01, 0)})
                    .ComputeStatisticsPolar(Vector(-10, 0, 0), statistics, Transform(), 2));
    EXPECT_LT(statistics.maxAbs.y, 0.1);
    EXPECT_NEAR(statistics.maxMagnitude, 0.01, 1e-9); // the Cartesian length
}

} // namespace
