#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/MeasuredPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

void ExpectPoint(const CPoint& p, double x, double y, double z, double tolerance = 1e-12)
{
    EXPECT_NEAR(p.GetX(), x, tolerance);
    EXPECT_NEAR(p.GetY(), y, tolerance);
    EXPECT_NEAR(p.GetZ(), z, tolerance);
}

void ExpectVector(const CVector& v, double x, double y, double z, double tolerance = 1e-12)
{
    ExpectPoint(CPoint() + v, x, y, z, tolerance);
}

TEST(EngineVectors, UnitVectorsNormaliseOrStayInvalid)
{
    CUnitVector zero(0, 0, 0);
    EXPECT_FALSE(zero.IsValid());
    ExpectVector(zero, 0, 0, 0);
    CUnitVector u(3, 0, 4);
    EXPECT_TRUE(u.IsValid());
    ExpectVector(u, 0.6, 0, 0.8);
    ExpectVector(CVector(1, 1, 0).GetPerpendicular(), 0, 0, -1);
    EXPECT_FALSE(CUnitVector(1, 0, 0).Cross(CVector(2, 0, 0)).IsValid());
}

TEST(EngineVectors, RotateAboutTurnsTheNormalisedVector)
{
    ExpectVector(CVector(1, 0, 0).RotateAbout(CVector(0, 0, 1), pi / 2), 0, 1, 0);
    ExpectVector(CVector(2, 0, 0).RotateAbout(CVector(0, 0, 1), pi / 2), 0, 1, 0);
    ExpectVector(CVector(0, 0, 3).RotateAbout(CVector(0, 0, 1), pi / 2), 0, 0, 0);
}

TEST(EngineTransforms, AnglesRoundTripAndInvert)
{
    const double angles[][3] = {{0.1, -0.4, 1.2}, {-2.0, 1.3, -3.0}, {0.0, 0.0, 0.0}, {3.0, -1.5, 0.7}};
    for (const auto& a : angles) {
        CTransform t(1, -2, 3, a[0], a[1], a[2]);
        double tx, ty, tz, rx, ry, rz;
        t.GetParameters(tx, ty, tz, rx, ry, rz);
        EXPECT_NEAR(rx, a[0], 1e-12);
        EXPECT_NEAR(ry, a[1], 1e-12);
        EXPECT_NEAR(rz, a[2], 1e-12);
        EXPECT_DOUBLE_EQ(tz, 3);
        CTransform identity = t.Multiply(t.GetInverse());
        for (unsigned i = 0; i < 12; ++i)
            EXPECT_NEAR(identity.GetElement(i), CTransform().GetElement(i), 1e-12);
        CPoint p(0.3, -7, 2);
        ExpectPoint(p.Transform(t).InverseTransform(t), 0.3, -7, 2);
        CTransform same = t.GetTransformTo(t), to = CTransform().GetTransformTo(t);
        for (unsigned i = 0; i < 12; ++i) {
            EXPECT_NEAR(same.GetElement(i), CTransform().GetElement(i), 1e-12);
            EXPECT_NEAR(to.GetElement(i), t.GetElement(i), 1e-12);
        }
    }
    ExpectPoint(CPoint(1, 0, 0).Transform(CTransform(0, 0, 0, 0, 0, pi / 2)), 0, -1, 0);
    EXPECT_EQ(CTransform().GetElement(12), 0.0);
}

TEST(EngineTransforms, FrameColumnsAreItsAxes)
{
    CTransform frame(CPoint(1, 2, 3), CVector(0, 2, 0), CVector(0, 0, 5));
    ExpectPoint(CPoint(1, 0, 0).Transform(frame), 1, 3, 3);
    ExpectPoint(CPoint(0, 0, 1).Transform(frame), 2, 2, 3);
}

TEST(EngineShapes, DistancesAndValidity)
{
    CPlane invalid(CPoint(1, 1, 1), CVector());
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.DistanceTo(CPoint(5, 5, 5)), 0.0);
    EXPECT_DOUBLE_EQ(CPlane(CPoint(0, 0, 1), CVector(0, 0, -3)).DistanceTo(CPoint(4, 4, -2)), 3.0);
    CCylinder cylinder(CPoint(0, 0, 0), CVector(0, 0, 2), 1.5);
    EXPECT_DOUBLE_EQ(cylinder.DistanceTo(CPoint(0, 0, 9)), -1.5);
    EXPECT_DOUBLE_EQ(cylinder.DistanceTo(CPoint(3, 4, 1)), 3.5);
    CPoint surface;
    CUnitVector normal;
    ASSERT_TRUE(cylinder.ProjectPoint(CPoint(0, 5, 2), surface, normal));
    ExpectPoint(surface, 0, 1.5, 2);
    ExpectVector(normal, 0, 1, 0);
    EXPECT_FALSE(CCone(CPoint(), CVector(0, 0, 1), pi).IsValid());
    EXPECT_TRUE(CCone(CPoint(), CVector(0, 0, 1), 1.0).IsValid());
    EXPECT_DOUBLE_EQ(CLine(CPoint(1, 0, 0), CVector(0, 0, 4)).DistanceTo(CPoint(1, 3, 7)), 3.0);
}

TEST(EngineShapes, MeasuredPointRecords)
{
    CProbePoint probe(CPoint(1, 2, 3), CVector(0, 0, 1), 0.5);
    ExpectPoint(probe.GetOffsetPoint(CVector(0, 0, -1)), 1, 2, 2.5);
    CCompPt comparison(CPoint(), CUnitVector(0, 0, 0), CPoint(), CUnitVector(0, 0, 2));
    CCompPt copy(comparison);
    EXPECT_FALSE(CUnitVector(copy.GetNormal1()).IsValid());
    ExpectVector(copy.GetNormal2(), 0, 0, 1);
}

TEST(EngineConstructions, ProjectionsAndLinePlane)
{
    CPlane plane(CPoint(1, 1, 1), CVector(0, 0, 1));
    ExpectPoint(ProjectPointOnPlane(CPoint(1, 1, 9), plane)[0], 1, 1, 1);
    ExpectPoint(ProjectPointOnPlane(CPoint(4, -2, 9), plane)[0], 4, -2, 1);
    EXPECT_TRUE(ProjectPointOnPlane(CPoint(), CPlane()).empty());
    ExpectPoint(ProjectPointOnLine(CPoint(3, 4, 5), CLine(CPoint(), CVector(0, 2, 0)))[0], 0, 4, 0);
    ExpectPoint(IntersectLinePlane(CLine(CPoint(2, 3, 1), CVector(1, 0, 0)), plane)[0], 2, 3, 1);
    EXPECT_TRUE(IntersectLinePlane(CLine(CPoint(2, 3, 4), CVector(1, 0, 0)), plane).empty());
    ExpectPoint(IntersectLinePlane(CLine(CPoint(0, 0, 5), CVector(1, 0, -1)), plane)[0], 4, 0, 1);
    ExpectPoint(IntersectLinePlane(CLine(CPoint(0, 0, -3), CVector(0, 1, 1)), plane)[0], 0, 4, 1);
}

TEST(EngineConstructions, ClosestPointsOfLines)
{
    auto crossing = ClosestPointsOfLines(CLine(CPoint(0, 0, 0), CVector(1, 0, 0)), CLine(CPoint(2, 5, 0), CVector(0, 1, 0)));
    ASSERT_EQ(crossing.size(), 3u);
    for (const CPoint& p : crossing)
        ExpectPoint(p, 2, 0, 0);
    auto skew = ClosestPointsOfLines(CLine(CPoint(0, 0, 0), CVector(1, 0, 0)), CLine(CPoint(2, 5, 3), CVector(0, 1, 0)));
    ASSERT_EQ(skew.size(), 3u);
    ExpectPoint(skew[0], 2, 0, 1.5);
    ExpectPoint(skew[1], 2, 0, 0);
    ExpectPoint(skew[2], 2, 0, 3);
    EXPECT_TRUE(ClosestPointsOfLines(CLine(CPoint(), CVector(1, 0, 0)), CLine(CPoint(0, 1, 0), CVector(2, 0, 0))).empty());
}

TEST(EngineConstructions, LinesMeetRoundShapes)
{
    CCylinder cylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 2);
    auto through = IntersectLineCylinder(CLine(CPoint(-5, 0, 1), CVector(1, 0, 0)), cylinder);
    ASSERT_EQ(through.size(), 2u);
    ExpectPoint(through[0], 2, 0, 1);
    ExpectPoint(through[1], -2, 0, 1);
    auto slanted = IntersectLineCylinder(CLine(CPoint(-5, 0, -5), CVector(1, 0, 1)), cylinder);
    ASSERT_EQ(slanted.size(), 2u);
    ExpectPoint(slanted[0], 2, 0, 2);
    ExpectPoint(slanted[1], -2, 0, -2);
    auto tangent = IntersectLineCylinder(CLine(CPoint(-5, 2, 0), CVector(1, 0, 0)), cylinder);
    ASSERT_EQ(tangent.size(), 2u);
    ExpectPoint(tangent[0], 0, 2, 0);
    ExpectPoint(tangent[1], 0, 2, 0);
    auto miss = IntersectLineCylinder(CLine(CPoint(-5, 4, 0), CVector(1, 0, 0)), cylinder);
    ASSERT_EQ(miss.size(), 3u);
    ExpectPoint(miss[0], 0, 3, 0);
    ExpectPoint(miss[1], 0, 2, 0);
    ExpectPoint(miss[2], 0, 4, 0);
    EXPECT_TRUE(IntersectLineCylinder(CLine(CPoint(1, 0, 0), CVector(0, 0, 1)), cylinder).empty());

    auto sphere = IntersectLineSphere(CLine(CPoint(0, 3, 9), CVector(0, 0, -1)), CSphere(CPoint(), 5));
    ASSERT_EQ(sphere.size(), 2u);
    ExpectPoint(sphere[0], 0, 3, -4);
    ExpectPoint(sphere[1], 0, 3, 4);
    auto circle = IntersectLineCircle(CLine(CPoint(-9, 0, 7), CVector(1, 0, 0)), CCircle(CPoint(), CVector(0, 0, 1), 3));
    ASSERT_EQ(circle.size(), 2u);
    ExpectPoint(circle[0], 3, 0, 0);
}

TEST(EngineConstructions, CirclesMeet)
{
    CVector z(0, 0, 1);
    auto crossing = IntersectCircles(CCircle(CPoint(), z, 6), CCircle(CPoint(10, 0, 0), z, 6));
    ASSERT_EQ(crossing.size(), 2u);
    ExpectPoint(crossing[0], 5, std::sqrt(11.0), 0);
    ExpectPoint(crossing[1], 5, -std::sqrt(11.0), 0);
    auto apart = IntersectCircles(CCircle(CPoint(), z, 6), CCircle(CPoint(20, 0, 0), z, 6));
    ASSERT_EQ(apart.size(), 3u);
    ExpectPoint(apart[0], 10, 0, 0);
    ExpectPoint(apart[1], 6, 0, 0);
    ExpectPoint(apart[2], 14, 0, 0);
    EXPECT_TRUE(IntersectCircles(CCircle(CPoint(), z, 6), CCircle(CPoint(), z, 3)).empty());
}

TEST(EngineConstructions, LinesMeetCones)
{
    CCone cone(CPoint(), CVector(0, 0, 1), pi / 2);
    auto parallel = IntersectLineCone(CLine(CPoint(2, 0, 0), CVector(0, 0, 1)), cone);
    ASSERT_EQ(parallel.size(), 1u);
    ExpectPoint(parallel[0], 2, 0, 2);
    // Crossing: the generator at U0 + D first.
    auto across = IntersectLineCone(CLine(CPoint(-0.3, -5, 3), CVector(0, 1, 0)), cone);
    ASSERT_EQ(across.size(), 2u);
    ExpectPoint(across[0], -0.3, std::sqrt(8.91), 3);
    ExpectPoint(across[1], -0.3, -std::sqrt(8.91), 3);
    // Within 1e-3 of the section circle's radius the line touches: one point, nearest the axis;
    // 2e-3 off it crosses twice.
    for (double height : {3.0, 3.0005}) {
        auto touching = IntersectLineCone(CLine(CPoint(3, -5, height), CVector(0, 1, 0)), cone);
        ASSERT_EQ(touching.size(), 1u) << height;
        ExpectPoint(touching[0], 3, 0, height);
    }
    auto close = IntersectLineCone(CLine(CPoint(3, -5, 3.002), CVector(0, 1, 0)), cone);
    ASSERT_EQ(close.size(), 2u);
    ExpectPoint(close[0], 3, std::sqrt(3.002 * 3.002 - 9), 3.002);
    ExpectPoint(close[1], 3, -std::sqrt(3.002 * 3.002 - 9), 3.002);
    // A line that passes below the nappe of the axis meets nothing, also where it touches the
    // other nappe.
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(-0.3, -5, -3), CVector(0, 1, 0)), cone).empty());
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(3, -5, -3), CVector(0, 1, 0)), cone).empty());
    // A slanted line: both reported points lie on the line and on the cone.
    CLine slanted(CPoint(-4, 1, 1), CVector(1, 0.2, 0.5));
    auto points = IntersectLineCone(slanted, cone);
    ASSERT_EQ(points.size(), 2u);
    for (const CPoint& p : points) {
        EXPECT_NEAR(slanted.DistanceTo(p), 0, 1e-9);
        EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), p.GetZ(), 1e-9);
    }
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(), CVector(1, 0, 1)), cone).empty());
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(2, 0, 0), CVector(0, 0, 1)), CCone(CPoint(), CVector(0, 0, 1), 0)).empty());
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(2, 0, 0), CVector(0, 0, 1)), CCone(CPoint(), CVector(), 1)).empty());
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(2, 0, 0), CVector(0, 0, 1)), CCone(CPoint(), CVector(0, 0, 1), pi)).empty());
    // Parallel to a generator: that generator is one of the two, and nothing is found.
    EXPECT_TRUE(IntersectLineCone(CLine(CPoint(1, -5, 3), CVector(0, 1, 1)), cone).empty());
}

TEST(EngineConstructions, HypotKeepsTheSignOfItsFirstArgument)
{
    EXPECT_DOUBLE_EQ(Hypot(3, 4), 5);
    EXPECT_DOUBLE_EQ(Hypot(0, -4), 4);
    EXPECT_DOUBLE_EQ(Hypot(-3, 4), -5);
}

} // namespace
