#include "gdtengine/numerics/PlanarCircles.h"
#include "gdtengine/numerics/PlanarStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace GDTAnalysis;

namespace PlanarCircleCases
{

TEST(PlanarCircles, EnclosingCircleOfDegenerateSets)
{
    // One point, repeated points, and points on one line: the farthest pair spans the circle.
    struct Case {
        const char* what;
        std::vector<PlanarPoint> points;
        PlanarPoint centre;
        double radius;
    } cases[] = {
        {"one point", {{3, 4}}, {3, 4}, 0},
        {"repeated", {{1, 1}, {1, 1}, {1, 1}}, {1, 1}, 0},
        {"on a line", {{0, 0}, {2, 1}, {-4, -2}, {6, 3}, {1, 0.5}}, {1, 0.5}, 2.5 * std::sqrt(5.0)},
        {"a square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}, {1, 1}, std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PlanarCircle> circle = SmallestEnclosingCircle(c.points);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(circle->centre.x, c.centre.x, 1e-12);
        EXPECT_NEAR(circle->centre.y, c.centre.y, 1e-12);
        EXPECT_NEAR(circle->radius, c.radius, 1e-12);
    }
    EXPECT_FALSE(SmallestEnclosingCircle({}));
}

TEST(PlanarCircles, EmptyCircleIsTheMaximumTheClimbReaches)
{
    // The corners of a square hold an empty circle about its middle, from any start inside.
    const std::vector<PlanarPoint> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (PlanarPoint start : {PlanarPoint{1, 1}, PlanarPoint{0.3, 1.6}, PlanarPoint{1.9, 0.1}}) {
        const std::optional<PlanarCircle> circle = LargestEmptyCircleFrom(square, start);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(circle->centre.x, 1, 1e-12);
        EXPECT_NEAR(circle->centre.y, 1, 1e-12);
        EXPECT_NEAR(circle->radius, std::sqrt(2.0), 1e-12);
    }
    // From outside the points every step leads further away: no largest circle.
    EXPECT_FALSE(LargestEmptyCircleFrom(square, {5, 1}));
    // A right triangle's circle centre lies on its long side: the climb goes on past it.
    EXPECT_FALSE(LargestEmptyCircleFrom({{0, 0}, {2, 0}, {0, 2}}, {0.5, 0.5}));
    EXPECT_FALSE(LargestEmptyCircleFrom({}, {0, 0}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(LargestEmptyCircleFrom({{nan, 0}, {nan, 1}, {0, nan}}, {0, 0}));
}

TEST(PlanarCircles, NarrowestAnnulusOfPlantedContacts)
{
    // Radii 5.02 at 0, 90, 180 and 270 degrees and 5 at 45, 135, 225 and 315 about (1, 2): the
    // outer and inner contacts alternate, so no move narrows the annulus of width 0.02.
    std::vector<PlanarPoint> points;
    for (int k = 0; k < 8; ++k) {
        const double a = std::numbers::pi / 4 * k, r = k % 2 ? 5.0 : 5.02;
        points.push_back({1 + r * std::cos(a), 2 + r * std::sin(a)});
    }
    for (PlanarPoint start : {PlanarPoint{1.001, 2.002}, PlanarPoint{0.999, 1.9995}}) {
        const PlanarPoint centre = NarrowestAnnulusCentre(points, start);
        EXPECT_NEAR(centre.x, 1, 1e-12);
        EXPECT_NEAR(centre.y, 2, 1e-12);
    }
    // Too few points keep the start.
    const PlanarPoint kept = NarrowestAnnulusCentre({{0, 0}, {1, 0}}, {0.5, 0.5});
    EXPECT_EQ(kept.x, 0.5);
    EXPECT_EQ(kept.y, 0.5);
}

TEST(PlanarStrip, NarrowestStripRunsAlongAHullEdge)
{
    // A triangle's narrowest strip runs along its longest side; a thin parallelogram's along its
    // long sides.
    const std::optional<PlanarPoint> triangle = NarrowestStripDirection({{0, 0}, {10, 0}, {3, 1}, {4, 0.2}});
    ASSERT_TRUE(triangle);
    EXPECT_NEAR(std::fabs(triangle->x), 1, 1e-15);
    const std::optional<PlanarPoint> slanted =
        NarrowestStripDirection({{0, 0}, {30, 10}, {30.1, 9.7}, {0.1, -0.3}, {15, 4.9}});
    ASSERT_TRUE(slanted);
    EXPECT_NEAR(std::fabs(slanted->x * 10 - slanted->y * 30), 0, 1e-12);
    EXPECT_FALSE(NarrowestStripDirection({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_FALSE(NarrowestStripDirection({{0, 0}, {1, 1}}));
}

} // namespace PlanarCircleCases
