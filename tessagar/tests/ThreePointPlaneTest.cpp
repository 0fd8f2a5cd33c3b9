// The plane through three points: through the first, its normal by the right-hand rule, none for
// points on one line.
#include "tessagar/PlaneFit.h"

#include <gtest/gtest.h>

namespace three_point_plane_test
{

TEST(ThreePointPlane, ThePlaneRunsThroughTheFirstPointWithTheRightHandedUnitNormal)
{
    Vector point, normal;
    ASSERT_TRUE(PlaneFit::ThreePtPlane(Vector(1, 1, 2), Vector(4, 1, 2), Vector(1, 3, 2), point, normal));
    EXPECT_EQ(point, Vector(1, 1, 2));
    EXPECT_NEAR(normal.Distance(Vector(0, 0, 1)), 0.0, 1e-15);
    // Swapping two points turns the normal over; every point lies on the plane.
    const Vector a(0, 0, 0), b(0, 2, 2), c(3, 0, 3);
    ASSERT_TRUE(PlaneFit::ThreePtPlane(a, c, b, point, normal));
    for (const Vector& p : {a, b, c})
        EXPECT_NEAR((p - point).Dot(normal), 0.0, 1e-12);
    EXPECT_NEAR(normal.Length(), 1.0, 1e-15);
}

TEST(ThreePointPlane, PointsOnOneLineOrRepeatedMakeNoPlane)
{
    Vector point(7, 7, 7), normal(7, 7, 7);
    EXPECT_FALSE(PlaneFit::ThreePtPlane(Vector(0, 0, 0), Vector(1, 1, 1), Vector(3, 3, 3), point, normal));
    EXPECT_FALSE(PlaneFit::ThreePtPlane(Vector(1, 2, 3), Vector(1, 2, 3), Vector(0, 5, 0), point, normal));
    EXPECT_EQ(point, Vector(7, 7, 7)) << "nothing is written without a plane";
}

} // namespace three_point_plane_test
