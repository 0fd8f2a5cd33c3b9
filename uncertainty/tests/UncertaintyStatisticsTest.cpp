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
    EXPECT_NEAR(statistics.m_axes.x, std::sqrt(0.09 / 2), 1e-7);
    EXPECT_NEAR(statistics.m_axes.y, std::sqrt(0.16 / 2), 1e-7);
    EXPECT_NEAR(statistics.m_magnitude, std::sqrt((0.09 + 0.16) / 2), 1e-7);

    // A frame turned 90 degrees about Z swaps the horizontal spreads; the translation plays no part.
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 90.0);
    turned.SetTranslation(Vector(5, 5, 5));
    UncertaintyStatistics inFrame;
    ASSERT_TRUE(field.ComputeStatistics(inFrame, turned));
    EXPECT_NEAR(inFrame.m_axes.x, statistics.m_axes.y, 1e-7);
    EXPECT_NEAR(inFrame.m_axes.y, statistics.m_axes.x, 1e-7);
    inFrame.Scale(2.0);
    EXPECT_NEAR(inFrame.m_magnitude, 2 * statistics.m_magnitude, 1e-7);
}

TEST(UncertaintyStatistics, PolarSpreadsAboutThePoint)
{
    const Vector point(10, 0, 0);
    UncertaintyStatistics spherical;
    ASSERT_TRUE(
        FieldOf({Vector(0.1, 0, 0), Vector(-0.1, 0, 0)}).ComputeStatisticsPolar(point, spherical, Transform(), 3));
    EXPECT_NEAR(spherical.m_axes.x, 0.1, 1e-6); // along the range only
    EXPECT_NEAR(spherical.m_axes.y, 0.0, 1e-9);

    UncertaintyStatistics sideways;
    ASSERT_TRUE(
        FieldOf({Vector(0, 0.1, 0), Vector(0, -0.1, 0)}).ComputeStatisticsPolar(point, sideways, Transform(), 3));
    EXPECT_NEAR(sideways.m_axes.y, std::atan2(0.1, 10) * 180 / std::numbers::pi, 1e-6); // azimuth in degrees

    UncertaintyStatistics cylindrical;
    ASSERT_TRUE(
        FieldOf({Vector(0, 0, 0.2), Vector(0, 0, -0.2)}).ComputeStatisticsPolar(point, cylindrical, Transform(), 2));
    EXPECT_NEAR(cylindrical.m_axes.z, 0.2, 1e-6);
    EXPECT_NEAR(cylindrical.m_axes.x, 0.0, 1e-6);
}

} // namespace
