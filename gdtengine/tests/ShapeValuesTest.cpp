/*
 * Checks the geometry of the shape classes and of the constructions that derive one shape from
 * others, using values worked out by hand or by a separate numerical search. The ellipse tests
 * compare the signed distance, negative inside the outline, with SampledDistance, which works in
 * the ellipse's own plane coordinates. The remaining tests cover building shapes from foci or
 * arrays, measuring cones and spheres, and intersecting, bisecting and projecting. Degenerate
 * input is tried beside the ordinary cases and has to show up as an invalid shape, an invalid
 * normal, a false return or an empty list.
 */
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/Ellipse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

// The nearest outline point by dense sampling refined with golden-section steps: an independent
// reference for the closed-form search.
double SampledDistance(double a, double b, double x, double y)
{
    // The parameter t is not the polar angle of the outline point: the point is (a·cos t, b·sin
    // t), and the two angles agree in general just for a circle or on the axes.
    auto distance = [&](double t) { return std::hypot(a * std::cos(t) - x, b * std::sin(t) - y); };
    const int n = 4000;
    int best = 0;
    // The scan of the whole outline comes first because the distance can have more than one local
    // minimum, and golden-section steps alone could close in on the wrong one.
    for (int i = 1; i < n; ++i)
        if (distance(2 * pi * i / n) < distance(2 * pi * best / n))
            best = i;
    // The minimum is bracketed by the neighbours of the best sample. For best = 0 the lower end is
    // negative, which does no harm since sine and cosine are periodic.
    double lo = 2 * pi * (best - 1) / n, hi = 2 * pi * (best + 1) / n;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        // With c below d, a smaller distance at c puts the minimum in [lo, d], so hi moves to d;
        // otherwise lo moves to c. Each step keeps about 0.618 of the bracket.
        const double c = hi - g * (hi - lo), d = lo + g * (hi - lo);
        (distance(c) < distance(d) ? hi : lo) = distance(c) < distance(d) ? d : c;
    }
    return distance((lo + hi) / 2);
}

TEST(ShapeValues, EllipseClosestPointIsTheClosestPoint)
{
    // A tilted frame, so the local coordinates are not the part's.
    const CPoint centre(4, -2, 7);
    const CUnitVector normal(1, 1, 3);
    const CUnitVector major(CVector(1, 1, 3).GetPerpendicular());
    // Completes the frame, so that a point can be built from local x and y and the outline point
    // converted back to them.
    const CVector minor = CUnitVector(CVector(normal).Cross(major));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (double e : {0.0, 0.6, 0.99, 0.99999}) {
        // The eccentricities run from a circle to a sliver: b is 12 for e = 0, 9.6 for 0.6 and
        // about 0.054 for 0.99999.
        const double a = 12.0, b = a * std::sqrt(1 - e * e);
        const CEllipse ellipse(centre, normal, major, e, a);
        for (int i = 0; i < 60; ++i) {
            // Points near the centre, near the foci and on the axes are the hard ones.
            const double x = i % 3 == 0 ? 0.0 : a * 1.5 * uniform(random);
            // Multiples of 5 lie on the major axis, other odd i within a thousandth of b from it,
            // and other even i up to 1.5·b away. Where i is a multiple of 15, x is 0 too and the
            // point is over the centre.
            const double y = i % 5 == 0 ? 0.0 : (i % 2 ? 1e-3 : 1.5) * b * uniform(random);
            // The 3 along the normal lifts the point out of the ellipse's plane; the expected
            // distance ignores it, so DistanceTo must measure within the plane.
            const CPoint p = centre + CVector(major) * x + minor * y + CVector(normal) * 3.0;
            CPoint outline;
            CUnitVector outward;
            ASSERT_TRUE(ellipse.ClosestPoint(p, outline, outward));
            const double inside = (x / a) * (x / a) + (y / b) * (y / b) < 1 ? -1.0 : 1.0;
            EXPECT_NEAR(ellipse.DistanceTo(p), inside * SampledDistance(a, b, x, y), 1e-7) << e << " " << x << " " << y;
            const CVector local(centre, outline);
            const double u = local.Dot(major) / a, v = local.Dot(minor) / b;
            // Scaled by the semi-axes the outline becomes the unit circle, so this confirms that
            // the returned point really lies on the ellipse.
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
            EXPECT_NEAR(local.Dot(normal), 0.0, 1e-9);
            EXPECT_NEAR(CVector(outward).Dot(normal), 0.0, 1e-12);
        }
    }
    // The centre goes to the positive end of the minor axis, with the normal along it.
    const CEllipse ellipse(centre, normal, major, 0.8, 5.0);
    CPoint outline;
    CUnitVector outward;
    ASSERT_TRUE(ellipse.ClosestPoint(centre, outline, outward));
    // The semi-minor axis is 5·sqrt(1 - 0.64) = 3. Both ends of that axis are equally near, so the
    // sign pins down which one is chosen.
    EXPECT_NEAR(CVector(centre, outline).Dot(minor), 3.0, 1e-12);
    EXPECT_NEAR(CVector(outward).Dot(minor), 1.0, 1e-12);
    EXPECT_FALSE(CEllipse().ClosestPoint(centre, outline, outward));
}

// Points, inside and outside, on which a search that steps from the point's polar angle along
// the outline gives up within 100 steps (and so would measure 0): each distance is the sampled one.
TEST(ShapeValues, EllipseDistanceWhereSteppingFromThePolarAngleStalls)
{
    struct Case {
        double a, b, x, y;
    };
    const Case cases[] = {{10, 6, 7.5, 0.4}, {10, 6, -7.6, 0.3}, {10, 6, 15, 10}, {10, 2, 20, 5}, {10, 9, 30, 30}};
    for (const Case& c : cases) {
        // The constructor takes an eccentricity, so it is derived from the semi-axes: 10 and 6
        // give sqrt(1 - 0.36) = 0.8.
        const CEllipse ellipse(CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), std::sqrt(1 - c.b * c.b / (c.a * c.a)),
                               c.a);
        const double inside = (c.x / c.a) * (c.x / c.a) + (c.y / c.b) * (c.y / c.b) < 1 ? -1.0 : 1.0;
        const double expected = inside * SampledDistance(c.a, c.b, c.x, c.y);
        // Keeps the cases meaningful: with expected values more than 2 from zero, a search that
        // gave up and returned 0 could not pass.
        EXPECT_GT(std::fabs(expected), 2.0);
        EXPECT_NEAR(ellipse.DistanceTo(CPoint(c.x, c.y, 0)), expected, 1e-7) << c.x << " " << c.y;
    }
}

TEST(ShapeValues, EllipseFromFociAndDiameters)
{
    const CUnitVector z(0, 0, 1);
    // With 0 as the fourth argument the size is the major diameter: a = 5 and half the focal
    // distance c = 3 give e = 3/5 and b = 4.
    const CEllipse major(CPoint(-3, 0, 0), CPoint(3, 0, 0), z, 0, 10.0);
    EXPECT_TRUE(major.IsValid());
    EXPECT_DOUBLE_EQ(major.GetSemiMajorAxis(), 5.0);
    EXPECT_DOUBLE_EQ(major.GetEccentricity(), 0.6);
    EXPECT_NEAR(major.GetMinorDiameter(), 8.0, 1e-12);
    // With 1 it is the minor diameter, so b = 4 and a = sqrt(4² + 3²) = 5, the same ellipse from
    // the other side.
    const CEllipse minor(CPoint(-3, 0, 0), CPoint(3, 0, 0), z, 1, 8.0);
    EXPECT_DOUBLE_EQ(minor.GetSemiMajorAxis(), 5.0);
    CPoint f1, f2;
    ASSERT_TRUE(minor.GetFoci(f1, f2));
    EXPECT_NEAR(f1.GetX(), -3.0, 1e-12);
    EXPECT_NEAR(f2.GetX(), 3.0, 1e-12);
    // Coincident foci leave no direction for the major axis.
    EXPECT_FALSE(CEllipse(CPoint(1, 1, 0), CPoint(1, 1, 0), z, 0, 4.0).IsValid());
    // The foci are 6 apart, and no ellipse has a major diameter of 5, shorter than that.
    EXPECT_FALSE(CEllipse(CPoint(-3, 0, 0), CPoint(3, 0, 0), z, 0, 5.0).IsValid());
    // The second size exceeds the first, so 1 - (6/4)² is negative and has no real root; the
    // eccentricity comes back as 0 instead of NaN.
    EXPECT_EQ(CEllipse(CPoint(), 4.0, 6.0, z, CUnitVector(1, 0, 0)).GetEccentricity(), 0.0);
}

// Built from arrays, the directions are normalised and a zero direction makes the shape invalid;
// the sphere takes its centre and radius as they are.
TEST(ShapeValues, ShapesFromArrays)
{
    // The direction has length 5, so its unit form is (0, 0.6, 0.8), the values expected of each
    // shape below.
    const double point[3] = {1, 2, 3}, direction[3] = {0, 3, 4}, zero[3] = {0, 0, 0};
    const CLine line(point, direction);
    EXPECT_TRUE(line.IsValid());
    EXPECT_NEAR(line.GetPointZ(), 3, 1e-15);
    EXPECT_NEAR(line.GetDirectionY(), 0.6, 1e-15);
    EXPECT_NEAR(line.GetDirectionZ(), 0.8, 1e-15);
    EXPECT_FALSE(CLine(point, zero).IsValid());

    const CCircle circle(point, direction, 2.5);
    EXPECT_TRUE(circle.IsValid());
    EXPECT_NEAR(circle.GetCenterY(), 2, 1e-15);
    EXPECT_NEAR(circle.GetNormalZ(), 0.8, 1e-15);
    EXPECT_EQ(circle.GetRadius(), 2.5);
    EXPECT_FALSE(CCircle(point, zero, 2.5).IsValid());

    const CCone cone(point, direction, pi / 3);
    EXPECT_TRUE(cone.IsValid());
    EXPECT_NEAR(cone.GetVertexX(), 1, 1e-15);
    EXPECT_NEAR(cone.GetAxisY(), 0.6, 1e-15);
    EXPECT_EQ(cone.GetAngle(), pi / 3);
    EXPECT_FALSE(CCone(point, zero, pi / 3).IsValid());

    const CSphere sphere(point, 4);
    EXPECT_TRUE(sphere.IsValid());
    EXPECT_EQ(sphere.GetCenterZ(), 3);
    EXPECT_EQ(sphere.GetRadius(), 4);
    // A sphere has no direction to be zero, but a radius of 0 makes it invalid.
    EXPECT_FALSE(CSphere(point, 0).IsValid());
}

TEST(ShapeValues, ConeAndSphereMeasures)
{
    // 90° included angle: the radius equals the height.
    const CCone cone(CPoint(0, 0, 1), CVector(0, 0, 2), pi / 2);
    double diameter = 0;
    // The height above the vertex decides: 4 - 1 = 3 gives a radius of 3. The 5 along x has no
    // influence.
    ASSERT_TRUE(cone.GetDiameterAt(CPoint(5, 0, 4), diameter));
    EXPECT_NEAR(diameter, 6.0, 1e-12);
    // Two below the vertex the diameter is negative, so the sign tells on which side of the vertex
    // the point lies.
    ASSERT_TRUE(cone.GetDiameterAt(CPoint(0, 0, -1), diameter));
    EXPECT_NEAR(diameter, -4.0, 1e-12);
    CPoint at(9, 9, 9);
    ASSERT_TRUE(cone.GetPointAtDiameter(8.0, at));
    EXPECT_NEAR(at.GetZ(), 5.0, 1e-12);
    // A flat cone has no definite height for a diameter; the call fails and leaves the point from
    // the previous call untouched.
    EXPECT_FALSE(CCone(CPoint(), CVector(0, 0, 1), pi).GetPointAtDiameter(8.0, at));
    EXPECT_NEAR(at.GetZ(), 5.0, 1e-12);

    // The point (4, 0, 1 + 2) lies 1/sqrt(2) off the generator x = z - 1.
    CPoint surface;
    CUnitVector normal;
    // From the vertex the point is 4 out and 2 up; projected on the 45° generator that becomes 3
    // out and 3 up, hence (3, 0, 4). The normal points outward and back towards the vertex side.
    ASSERT_TRUE(cone.ClosestPoint(CPoint(4, 0, 3), surface, normal));
    EXPECT_NEAR(surface.GetX(), 3.0, 1e-12);
    EXPECT_NEAR(surface.GetZ(), 4.0, 1e-12);
    EXPECT_NEAR(normal.GetX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(normal.GetZ(), -std::sqrt(0.5), 1e-12);
    // On the axis every direction round it is equally near, so the call succeeds but the normal is
    // invalid; callers have to test it before use.
    ASSERT_TRUE(cone.ClosestPoint(CPoint(0, 0, 6), surface, normal));
    EXPECT_FALSE(normal.IsValid());
    EXPECT_NEAR(surface.GetZ(), 6.0, 1e-12);

    const CSphere sphere(CPoint(1, 2, 3), 5.0);
    struct Case {
        double offset;
        bool cuts;
        double diameter;
    } cases[] = {{0, true, 10}, {3, true, 8}, {5, true, 0}, {5.0001, false, 0}};
    // At offset 3 the section is 2·sqrt(25 - 9) = 8 across. A tangent plane still counts as
    // cutting, with diameter 0.
    for (const Case& c : cases) {
        // Starting from -1 shows that the diameter is set to 0 even when the plane misses the
        // sphere.
        double d = -1;
        EXPECT_EQ(sphere.GetSectionDiameter(CPlane(CPoint(1, 2, 3 - c.offset), CVector(0, 0, -1)), d), c.cuts);
        EXPECT_NEAR(d, c.diameter, 1e-12);
    }
    // The point is 7 from the centre, so it lies 7 - 5 = 2 outside.
    EXPECT_NEAR(sphere.RadialDeviation(CPoint(1, 2, 10)), 2.0, 1e-12);
    ASSERT_TRUE(sphere.ClosestPoint(CPoint(1, 2, 3), surface, normal));
    EXPECT_FALSE(normal.IsValid());
}

TEST(ShapeValues, LinesFromPlanesAndPairs)
{
    auto lines = IntersectPlanes(CPlane(CPoint(0, 0, 2), CVector(0, 0, 1)), CPlane(CPoint(3, 0, 0), CVector(1, 0, 0)));
    ASSERT_EQ(lines.size(), 1u);
    // The sense of the line depends on the order of the two planes, so just the size of the
    // component is checked.
    EXPECT_NEAR(std::fabs(lines[0].GetDirectionY()), 1.0, 1e-12);
    EXPECT_NEAR(lines[0].GetPointX(), 3.0, 1e-12);
    EXPECT_NEAR(lines[0].GetPointZ(), 2.0, 1e-12);
    const CPlane flat(CPoint(), CVector(0, 0, 1));
    EXPECT_TRUE(IntersectPlanes(flat, flat).empty());

    // Antiparallel lines: the second direction is flipped, the bisector runs between them.
    lines = BisectLines(CLine(CPoint(0, 0, 0), CVector(1, 0, 0)), CLine(CPoint(0, 4, 0), CVector(-1, 0, 0)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].GetDirectionX(), 1.0, 1e-12);
    EXPECT_NEAR(lines[0].GetPointY(), 2.0, 1e-12);
    lines = BisectLines(CLine(CPoint(0, 0, 0), CVector(1, 0, 0)), CLine(CPoint(0, 0, 2), CVector(0, 1, 0)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].GetPointZ(), 1.0, 1e-12);
    EXPECT_NEAR(lines[0].GetDirectionX(), std::sqrt(0.5), 1e-12);

    const CEllipse tilted(CPoint(1, 1, 5), CUnitVector(0, 1, 1), CUnitVector(1, 0, 0), 0.5, 3.0);
    auto seated = ProjectEllipseOnPlane(tilted, flat);
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_NEAR(seated[0].GetCenterZ(), 0.0, 1e-12);
    EXPECT_NEAR(seated[0].GetNormalZ(), 1.0, 1e-12);
    // The ellipse is seated in the plane with its size kept. A true projection of this one, tilted
    // by 45°, would have a different outline.
    EXPECT_EQ(seated[0].GetSemiMajorAxis(), 3.0);
    EXPECT_TRUE(ProjectEllipseOnPlane(CEllipse(), flat).empty());

    // A slot and a notch are re-seated the same way: centre dropped, length axis laid into the plane.
    const CClosedSlot slot(1, CPoint(2, 3, 4), CUnitVector(0, -1, 1), CUnitVector(1, 1, 1), 10, 4);
    const auto slots = ProjectClosedSlotOnPlane(slot, flat);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_NEAR(CVector(slots[0].GetCenter(), CPoint(2, 3, 0)).Length(), 0.0, 1e-12);
    EXPECT_NEAR(slots[0].GetNormalZ(), 1.0, 1e-12);
    // Dropping the z component of (1, 1, 1) leaves (1, 1, 0), which has to be normalised again to
    // give sqrt(0.5).
    EXPECT_NEAR(slots[0].GetLengthAxis().GetX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(slots[0].GetLengthAxis().GetZ(), 0.0, 1e-12);
    EXPECT_EQ(slots[0].GetShape(), 1);
    // The length stays 10 although the slot's own axis was inclined to the plane.
    EXPECT_EQ(slots[0].GetLength(), 10.0);
    EXPECT_TRUE(ProjectClosedSlotOnPlane(CClosedSlot(0, CPoint(), CUnitVector(1, 0, 0), CUnitVector(0, 0, 1), 10, 4),
                                         flat)
                    .empty())
        << "a length axis along the plane's normal";
    const auto notches = ProjectNotchOnPlane(CNotch(0, CPoint(0, 0, 7), CUnitVector(0, 0, 1), CUnitVector(0, 1, 0), 8, 2), flat);
    ASSERT_EQ(notches.size(), 1u);
    EXPECT_NEAR(notches[0].GetCenterZ(), 0.0, 1e-12);
    EXPECT_TRUE(ProjectNotchOnPlane(CNotch(), flat).empty());
}
} // namespace
