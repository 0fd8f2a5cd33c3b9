// The closest points of two rays' lines and their mutual perpendicular distance.
#include "olmarek/Ray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ray_compare_test
{
// Two lines built around a known common perpendicular: the first through `foot` along x, the second
// through foot + height z along (cos a, sin a, 0); each origin slid along its own line.
TEST(RayCompare, GivesTheCommonPerpendicularOfSkewAndParallelLines)
{
    const struct {
        const char* what;
        double angle; // radians between the directions
        double height;
    } cases[] = {
        {"crossing at right angles", std::acos(0.0), 2.5},
        {"skew at 30 degrees", std::acos(-1.0) / 6.0, 0.75},
        {"nearly parallel", 1e-7, 4.0},
        {"meeting", 0.3, 0.0},
    };
    const Vector foot(1.0, -2.0, 3.0);
    for (const auto& c : cases) {
        const Vector along(std::cos(c.angle), std::sin(c.angle), 0.0);
        const Vector top = foot + Vector(0, 0, c.height);
        const Ray first(foot + Vector(-7.0, 0, 0), Vector(2.0, 0, 0));
        const Ray second(top + along * 3.0, along);
        Vector p, q;
        EXPECT_NEAR(first.RayCompare(second, &p, &q), c.height, 1e-9) << c.what;
        if (c.angle > 1e-3) { // the closest points of nearly parallel lines are ill-defined along them
            EXPECT_NEAR((p - foot).Length(), 0.0, 1e-9) << c.what;
            EXPECT_NEAR((q - top).Length(), 0.0, 1e-9) << c.what;
        }
        Vector middle;
        ASSERT_TRUE(first.RayCompare(second, middle)) << c.what;
        EXPECT_NEAR((middle - (p + q) * 0.5).Length(), 0.0, 1e-6) << c.what;
    }

    // Parallel lines 5 apart: this origin and its foot on the other line; the midpoint form refuses.
    const Ray a(Vector(0, 0, 0), Vector(1, 0, 0));
    const Ray b(Vector(9, 3, 4), Vector(-1, 0, 0));
    Vector p, q, middle;
    EXPECT_DOUBLE_EQ(a.RayCompare(b, &p, &q), 5.0);
    EXPECT_NEAR((p - Vector(0, 0, 0)).Length(), 0.0, 1e-12);
    EXPECT_NEAR((q - Vector(0, 3, 4)).Length(), 0.0, 1e-12);
    EXPECT_FALSE(a.RayCompare(b, middle));
}
} // namespace ray_compare_test
