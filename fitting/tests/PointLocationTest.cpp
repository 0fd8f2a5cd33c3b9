// Locating a point from observation rays: the start point, the least-squares refinement and the
// residual of a distance.
#include "fitting/WhereIsThePoint.h"
#include "olmarek/Ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

// The direction is the whole way from origin to point, not a unit vector. A negative length, the
// default, makes a ray without a measured distance, which has no point of its own.
std::unique_ptr<Ray> RayTo(const Vector& origin, const Vector& point, double length = -1.0)
{
    return std::make_unique<Ray>(origin, point - origin, length);
}

TEST(Ray, ClosestApproachAndApex)
{
    // Skew lines: x axis at z = 0 and the y direction through (5, 0, 2).
    const Ray a(Vector(0, 0, 0), Vector(1, 0, 0)), b(Vector(5, 0, 2), Vector(0, 1, 0));
    Vector middle;
    ASSERT_TRUE(a.RayCompare(b, middle));
    // The lines come closest at (5, 0, 0) and (5, 0, 2); the result is the point halfway between
    // them.
    EXPECT_NEAR(middle.Distance(Vector(5, 0, 1)), 0.0, 1e-12);
    double conditioning = 0.0;
    EXPECT_NEAR(a.ApexAngle(b, conditioning), 90.0, 1e-12);
    EXPECT_NEAR(conditioning, 1.0, 1e-12);
    const Ray narrow(Vector(0, 0, 0), Vector(1, 0.01, 0));
    double narrowConditioning = 0.0;
    a.ApexAngle(narrow, narrowConditioning);
    // The conditioning is 1 at a right angle and grows as the rays close up; the narrow pair is
    // only about 0.57 degrees apart.
    EXPECT_GT(narrowConditioning, conditioning);
    EXPECT_FALSE(a.RayCompare(Ray(Vector(0, 1, 0), Vector(2, 0, 0)), middle)); // parallel
    EXPECT_FALSE(a.GetPoint(middle));
    // The length counts along the normalised direction: 2 along (0, 0, 3) ends at z = 1 + 2 = 3,
    // not at 1 + 6 = 7.
    ASSERT_TRUE(Ray(Vector(1, 1, 1), Vector(0, 0, 3), 2.0).GetPoint(middle));
    EXPECT_NEAR(middle.Distance(Vector(1, 1, 3)), 0.0, 1e-12);
}

TEST(WhereIsThePoint, OneRayWithDistanceIsItsPoint)
{
    WhereIsThePoint locator(nullptr);
    EXPECT_TRUE(locator.IsKindOf(RUNTIME_CLASS(WhereIsThePoint)));
    locator.AddRay(std::make_unique<Ray>(Vector(1, 2, 3), Vector(0, 3, 4), 10.0));
    ASSERT_EQ(locator.Solve(), 1);
    // The direction (0, 3, 4) has length 5, so a distance of 10 goes along it twice: (1, 2 + 6, 3
    // + 8).
    EXPECT_EQ(locator.GetPoint(), Vector(1, 8, 11));
}

TEST(WhereIsThePoint, RaysCloserThanTheCrossingAngleDoNotCross)
{
    WhereIsThePoint locator(nullptr);
    const Vector target(0, 100, 0);
    locator.AddRay(RayTo(Vector(0, 0, 0), target));
    // Seen from the target 100 away, a sideways step of 100 * tan(0.5 degrees) makes the two rays
    // meet at exactly half a degree.
    locator.AddRay(RayTo(Vector(100 * std::tan(0.5 * std::numbers::pi / 180), 0, 0), target)); // 0.5 degrees
    EXPECT_EQ(locator.Solve(), 0);
    WhereIsThePoint single(nullptr);
    single.AddRay(RayTo(Vector(0, 0, 0), target));
    EXPECT_EQ(single.Solve(), 0);
}

TEST(WhereIsThePoint, StartPointAveragesMeasuredPointsAndCrossings)
{
    WhereIsThePoint locator(nullptr);
    const Vector target(10, 10, 0);
    // The true distance is about 14.14 and the ray says 16.14, so its measured point lies beyond
    // the target and shifts the average visibly.
    locator.AddRay(RayTo(Vector(0, 0, 0), target, std::sqrt(200.0) + 2.0)); // 2 long: not crossed
    locator.AddRay(RayTo(Vector(20, 0, 0), target));
    locator.AddRay(RayTo(Vector(10, 0, 0), target));
    ASSERT_EQ(locator.ComputeStartPoint(), 1);
    // The measured point of the first ray and the one crossing of the two others.
    const Vector measured = target + Vector(1, 1, 0) * std::sqrt(2.0);
    // The mean of two points, so the start lies 1 away from the target, half of the 2 by which the
    // measured distance is too long.
    EXPECT_NEAR(locator.GetStartPoint().Distance((measured + target) / 2), 0.0, 1e-9);
    // Two residuals for each of the three rays and one more for the single distance: 3 * 2 + 1.
    EXPECT_EQ(locator.CountResiduals(), 7);
}

TEST(WhereIsThePoint, RefinesToTheCommonPoint)
{
    const Vector target(3, 40, -2);
    WhereIsThePoint locator(nullptr);
    for (const Vector& station : {Vector(-30, 0, 0), Vector(30, 0, 1), Vector(0, -5, 20)})
        locator.AddRay(RayTo(station, target));
    // A ray with a distance that agrees pulls nothing away.
    locator.AddRay(RayTo(Vector(0, 0, 0), target, target.Length()));
    ASSERT_EQ(locator.Solve(), 1);
    EXPECT_NEAR(locator.GetPoint().Distance(target), 0.0, 1e-6);
}

TEST(PointSystem, DistanceResidualIsTheRangeErrorAsAnAngle)
{
    WhereIsThePoint locator(nullptr);
    locator.AddRay(std::make_unique<Ray>(Vector(0, 0, 0), Vector(1, 0, 0), 100.0));
    PointSystem system(locator);
    ASSERT_TRUE(system.Prepare(3, 3));
    double residuals[3];
    // The ray runs along x, so moving the point to 99 leaves the two sideways residuals at 0 and
    // changes only the third: an error of 1 over the measured 100, as an angle in degrees.
    for (const auto& [x, expected] :
         {std::pair{100.0, 0.0}, std::pair{99.0, std::atan2(1.0, 100.0) * 180 / std::numbers::pi}}) {
        system.m_parameters = {x, 0, 0};
        system.ComputeResiduals(residuals);
        EXPECT_NEAR(residuals[0], 0.0, 1e-12);
        EXPECT_NEAR(residuals[1], 0.0, 1e-12);
        EXPECT_NEAR(residuals[2], expected, 1e-12);
    }
    // The array still holds the second case, x = 99, which is checked here against a plain number
    // instead of the formula.
    EXPECT_NEAR(residuals[2], 0.573, 1e-3);
}

} // namespace
