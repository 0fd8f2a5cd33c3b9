#include "gdtengine/numerics/CylinderZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace GDTAnalysis;

namespace
{

double RadialSpread(const Points& points, const CPoint& at, const CVector& axis)
{
    const CVector d = CUnitVector(axis);
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        const CVector q(at, p);
        const double r = (q - d * d.Dot(q)).Length();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    return high - low;
}

// Two known coaxial cylinders on a leaning axis far from the origin: at each end ring the outer
// and inner contacts alternate, and the other points lie strictly between, so the planted zone is
// the narrowest.
TEST(CylinderZone, FindsPlantedCoaxialCylinders)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 5; ++trial) {
        const CVector d = CUnitVector(CVector(0.4 * unit(random) - 0.2, 0.4 * unit(random) - 0.2, 1));
        const CVector u = CUnitVector(d.GetPerpendicular()), v = CUnitVector(d.Cross(u));
        const CPoint base(800 + 10 * unit(random), -300, 1200);
        const double r = 10 + 20 * unit(random), width = 0.005 + 0.05 * unit(random), length = 40;
        auto at = [&](double angle, double radius, double z) {
            return base + u * (radius * std::cos(angle)) + v * (radius * std::sin(angle)) + d * z;
        };
        Points points;
        for (double z : {0.0, length})
            for (int k = 0; k < 4; ++k) {
                const double outer = std::numbers::pi / 2 * k + (z > 0 ? 0.3 : 0.0);
                points.push_back(at(outer, r + width, z));
                points.push_back(at(outer + std::numbers::pi / 4, r, z));
            }
        // Small sets and large ones, whose zone grows from the points nearest its faces.
        for (int i = 0, count = trial % 2 ? 2000 : 20000; i < count; ++i)
            points.push_back(at(2 * std::numbers::pi * unit(random), r + width * (0.02 + 0.96 * unit(random)),
                                length * unit(random)));
        // Started off the true axis, as a least-squares fit would leave it.
        CPoint axisPoint = base + (u * 0.05 - v * 0.03);
        CVector axis = d + u * 0.004 + v * 0.002;
        ASSERT_TRUE(NarrowestCylinder(points, axisPoint, axis)) << trial;
        // The contacts' configuration to rounding, not only near it.
        EXPECT_NEAR(RadialSpread(points, axisPoint, axis), width, 1e-12 * r) << trial;
        EXPECT_NEAR(CUnitVector(axis).Dot(d), 1.0, 1e-14) << trial;
        const CVector off(base, axisPoint);
        EXPECT_NEAR((off - d * d.Dot(off)).Length(), 0.0, 1e-12 * r) << trial;
    }
}

// A barrel (middle ring 0.01 larger) about a known axis: the zone is 0.01 about that axis.
TEST(CylinderZone, BarrelNeedsItsBulge)
{
    Points points;
    for (double z : {0.0, 10.0, 20.0})
        for (int k = 0; k < 12; ++k) {
            const double a = std::numbers::pi / 6 * k, r = z == 10 ? 5.01 : 5.0;
            points.emplace_back(3 + r * std::cos(a), 4 + r * std::sin(a), z);
        }
    CPoint axisPoint(3.02, 3.99, 0);
    CVector axis(0.001, 0, 1);
    ASSERT_TRUE(NarrowestCylinder(points, axisPoint, axis));
    EXPECT_NEAR(RadialSpread(points, axisPoint, axis), 0.01, 1e-12);
}

TEST(CylinderZone, PointsThatHoldNoAxisLeaveTheStart)
{
    Points ring;
    for (int k = 0; k < 8; ++k)
        ring.emplace_back(5 * std::cos(k * 0.7), 5 * std::sin(k * 0.7), 0);
    const Points few(ring.begin(), ring.begin() + 4);
    for (const Points& points : {few, ring}) {
        CPoint axisPoint(0.1, 0, 0);
        CVector axis(0, 0, 1);
        EXPECT_FALSE(NarrowestCylinder(points, axisPoint, axis)) << points.size();
        EXPECT_EQ(axisPoint.GetX(), 0.1);
        EXPECT_EQ(axis.GetZ(), 1);
    }
}

} // namespace
