// Where a ray's line meets a plane given as a transform's XY plane.
#include "olmarek/Ray.h"
#include "olmarek/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ray_plane_test
{
TEST(RayPlane, MeetsTheTransformsXYPlaneOnEitherSideOfTheOrigin)
{
    Transform plane; // the plane 2x + y + 2z = 6 through (1, 2, 1), normal (2, 1, 2) / 3
    plane.SetAxes(Vector(1, 0, -1) / std::sqrt(2.0), Vector(-1, 4, -1) / std::sqrt(18.0), Vector(2, 1, 2) / 3.0);
    plane.SetTranslation(1, 2, 1);
    const Ray ahead(Vector(0, 0, 0), Vector(0, 0, 1));
    EXPECT_NEAR(ahead.IntersectWithPlane(plane).Distance(Vector(0, 0, 3)), 0.0, 1e-12);
    const Ray behind(Vector(0, 6, 5), Vector(0, 0, 1)); // the plane lies behind this origin
    EXPECT_NEAR(behind.IntersectWithPlane(plane).Distance(Vector(0, 6, 0)), 0.0, 1e-12);
}

TEST(RayPlane, AParallelRayStaysAtItsOrigin)
{
    Transform plane;
    plane.SetTranslation(0, 0, 5);
    const Ray parallel(Vector(1, 2, 3), Vector(1, 1, 0));
    EXPECT_EQ(parallel.IntersectWithPlane(plane), Vector(1, 2, 3));
}
} // namespace ray_plane_test
