/*
 * Checks the vector types, their arrays, the number series and the rounding and angle helpers
 * against results that can be worked out by hand. Results that go through roots or trigonometry
 * are mostly compared within a tolerance. Serialization is tested by storing an object into bytes
 * with StoreRecord and loading them into a second object with LoadRecord; damaged bytes must end
 * in a CArchiveException. The tests share no state and can run in any order.
 */
#include "olmarek/Vector.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector2D.h"
#include "olmarek/VectorArray.h"

#include "platform/core/Exceptions.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace
{

// The tolerance is absolute and applies to each component, so the default suits values of ordinary
// size; a failure shows which component is off.
void ExpectVectorsNear(const Vector& expected, const Vector& actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Vector, ArithmeticAndProducts)
{
    Vector a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(Vector(5, -3, 9), a + b);
    EXPECT_EQ(Vector(-3, 7, -3), a - b);
    EXPECT_EQ(Vector(2, 4, 6), 2.0 * a);
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_DOUBLE_EQ(12.0, a.Dot(b));
    // The components are 2*6 - 3*(-5) = 27, 3*4 - 1*6 = 6 and 1*(-5) - 2*4 = -13. The next line
    // fixes the right-handed sense: X cross Y is +Z.
    EXPECT_EQ(Vector(27, 6, -13), a.Cross(b));
    EXPECT_EQ(Vector(0, 0, 1), Vector(1, 0, 0).Cross(Vector(0, 1, 0)));
    EXPECT_DOUBLE_EQ(std::sqrt(14.0), a.Length());
    EXPECT_DOUBLE_EQ(5.0, Vector(0, 0, 0).Distance(Vector(3, 4, 0)));
}

TEST(Vector, NormalizeLeavesZeroVectorAlone)
{
    Vector v(3, 0, 4);
    EXPECT_TRUE(v.Normalize());
    ExpectVectorsNear(Vector(0.6, 0, 0.8), v);
    Vector zero;
    // A zero vector has no direction, so the call reports false and leaves the components alone
    // instead of dividing by zero.
    EXPECT_FALSE(zero.Normalize());
    EXPECT_EQ(Vector(), zero);
}

TEST(Vector, ScalingAndBounds)
{
    Vector p(3, 3, 3);
    // Scaling about a point: (3 - 1) * 2 + 1 = 5 in each component. Scale below works about the
    // coordinate origin.
    p.ScaleFromOrigin(2.0, Vector(1, 1, 1));
    EXPECT_EQ(Vector(5, 5, 5), p);
    p.Scale(0.5);
    EXPECT_EQ(Vector(2.5, 2.5, 2.5), p);

    // The start values lie beyond the data, so the first point replaces them all. Bounds are taken
    // per component: low gets -4 from the second point and -2 from the first.
    Vector low(1e30, 1e30, 1e30), high(-1e30, -1e30, -1e30);
    for (const Vector& q : {Vector(1, -2, 3), Vector(-4, 5, 0)}) {
        low.SetMin(q);
        high.SetMax(q);
    }
    EXPECT_EQ(Vector(-4, -2, 0), low);
    EXPECT_EQ(Vector(1, 5, 3), high);
    Vector mid;
    mid.SetMid(low, high);
    EXPECT_EQ(Vector(-1.5, 1.5, 1.5), mid);
}

TEST(Vector, AngleBetweenGivesDegreesAndTurnAxis)
{
    Vector axis;
    EXPECT_NEAR(90.0, Vector(1, 0, 0).AngleBetween(Vector(0, 1, 0), axis), 1e-12);
    EXPECT_EQ(Vector(0, 0, 1), axis);
    // Swapping the vectors keeps the angle at 90 and flips the axis, so the axis carries the sense
    // of the turn.
    EXPECT_NEAR(90.0, Vector(0, 1, 0).AngleBetween(Vector(1, 0, 0), axis), 1e-12);
    EXPECT_EQ(Vector(0, 0, -1), axis);
    EXPECT_NEAR(180.0, Vector(0, 0, 1).AngleBetween(Vector(0, 0, -2)), 1e-12);
    EXPECT_NEAR(45.0, Vector(1, 0, 0).AngleBetween(Vector(1, 1, 0)), 1e-12);
    // Nearly parallel vectors keep full precision.
    EXPECT_NEAR(1e-6, Vector(1, 0, 0).AngleBetween(Vector(1, 1e-6 * DTR, 0)), 1e-15);
    // The vector lies at 150 degrees from +X; ignoring the sign folds that to 180 - 150 = 30.
    EXPECT_NEAR(30.0, Vector(1, 0, 0).AngleBetweenIgnoreSign(Vector(-std::sqrt(3.0), 1, 0)), 1e-12);
}

TEST(Vector, DistancesToAnAxis)
{
    // The direction has length 2 on purpose: the result must not scale with it. From origin to
    // point is (3, 5, 0), which gives 5 along the axis and 3 away from it.
    Vector origin(1, 1, 0), direction(0, 2, 0), point(4, 6, 0);
    EXPECT_DOUBLE_EQ(5.0, Vector::DistanceAlongAxisToPoint(origin, direction, point));
    EXPECT_DOUBLE_EQ(3.0, Vector::DistanceFromAxisToPoint(origin, direction, point));
    // The distance along the axis is signed; this point lies one unit behind the origin.
    EXPECT_DOUBLE_EQ(-1.0, Vector::DistanceAlongAxisToPoint(origin, direction, Vector(9, 0, 0)));
}

TEST(Vector, PolarFormsFollowTheirConventions)
{
    Vector rtp;
    // The order is radius, angle from +X in the XY plane, angle from +Z, in degrees. On the Z axis
    // the first angle has no meaning: it comes out as 0 below, and the 123 passed to RTPtoXYZ has
    // no effect.
    Vector(0, 2, 0).XYZtoRTP(rtp);
    ExpectVectorsNear(Vector(2, 90, 90), rtp);
    Vector(0, 0, -3).XYZtoRTP(rtp);
    ExpectVectorsNear(Vector(3, 0, 180), rtp);
    ExpectVectorsNear(Vector(0, 0, 1), Vector::RTPtoXYZ(1, 123, 0));
    Vector rtz;
    Vector(-1, 0, 7).XYZtoRTZ(rtz);
    ExpectVectorsNear(Vector(1, 180, 7), rtz);

    // The points lie in all four quadrants of the XY plane, so an angle taken from y/x alone,
    // which loses the quadrant, would fail the way back.
    for (const Vector& p : {Vector(1, 2, 3), Vector(-4, 0.5, -2), Vector(0.1, -7, 0), Vector(-3, -3, 9)}) {
        Vector polar, back;
        p.XYZtoRTP(polar);
        polar.RTPtoXYZ(back);
        ExpectVectorsNear(p, back);
        p.XYZtoRTZ(polar);
        polar.RTZtoXYZ(back);
        ExpectVectorsNear(p, back);
    }
}

TEST(Vector, ProjectedAnglesMeasureInEachCoordinatePlane)
{
    Vector angles;
    // The results are the XY, YZ and XZ angles in x, y and z. The XZ angle starts at +Z, so a
    // vector without a Z part gives 90 there, not 0.
    Vector(1, 1, 0).GetProjectedAnglesInDeg(angles);
    ExpectVectorsNear(Vector(45, 0, 90), angles);
    Vector(0, 0, 1).GetProjectedAnglesInDeg(angles);
    ExpectVectorsNear(Vector(0, 90, 0), angles);
    Vector(1, 0, 1).GetProjectedAnglesInDeg(angles);
    EXPECT_NEAR(45.0, angles.z, 1e-12);

    CString xy, yz, xz;
    Vector::GetProjectedAngleDescriptions(FALSE, xy, yz, xz);
    EXPECT_EQ(CString("Angle from +X about +Z in XY plane"), xy);
    EXPECT_EQ(CString("Angle from +Z about +Y in XZ plane"), xz);
}

TEST(Vector, RecordIsThreeDoublesAndTheClassIsCreatableByName)
{
    // 1e-300 is too small for a float, so it survives only if full doubles are stored.
    Vector v(1.5, -2.25, 1e-300);
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) { v.Serialize(ar); });
    EXPECT_EQ(24u, bytes.size());
    Vector back;
    LoadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(v, back);
    EXPECT_EQ(RUNTIME_CLASS(Vector), CRuntimeClass::FromName("Vector"));
}

TEST(Vector2D, OperationsAndRecord)
{
    Vector2D v(3, 4);
    EXPECT_DOUBLE_EQ(5.0, v.Length());
    EXPECT_TRUE(v.Normalize());
    EXPECT_DOUBLE_EQ(0.6, v.x);
    // The axis is normalized first, so the result is 3 - 1 = 2, not 10; the 9 lies across the axis
    // and does not count.
    EXPECT_DOUBLE_EQ(2.0, Vector2D::DistanceAlongAxisToPoint(Vector2D(1, 1), Vector2D(5, 0), Vector2D(3, 9)));
    Vector2D back;
    LoadRecord(StoreRecord([&](CArchive& ar) { v.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(v, back);
}

TEST(VectorArray, StatisticsAndTransforms)
{
    VectorArray points;
    // An empty array averages to the zero vector.
    EXPECT_EQ(Vector(), points.Average());
    for (const Vector& p : {Vector(0, 0, 0), Vector(2, 0, 0), Vector(2, 2, 0), Vector(0, 2, 0)})
        points.Add(p);
    EXPECT_EQ(Vector(1, 1, 0), points.Average());
    // Each x and y is 1 away from its mean, and the sum of 4 is divided by n - 1 = 3. RMSLength
    // divides by n instead: (0 + 4 + 8 + 4) / 4 = 4.
    ExpectVectorsNear(Vector(std::sqrt(4.0 / 3.0), std::sqrt(4.0 / 3.0), 0), points.StandardDeviation());
    EXPECT_DOUBLE_EQ(std::sqrt(4.0), points.RMSLength());

    Transform shift;
    shift.SetTranslation(10, 0, 0);
    points.TransformAll(shift);
    EXPECT_EQ(Vector(12, 2, 0), points[2]);
    points.Scale(0.5);
    EXPECT_EQ(Vector(6, 1, 0), points[2]);
}

TEST(VectorArray, ProximityAndFarthestPoints)
{
    VectorArray points;
    int first = -1, second = -1, third = -1;
    EXPECT_FALSE(points.Find2FarthestPoints(first, second));
    points.Add(Vector(5, 5, 5));
    // A single point is enough here and is returned as both ends; three points need a real
    // triangle.
    ASSERT_TRUE(points.Find2FarthestPoints(first, second));
    EXPECT_EQ(0, first);
    EXPECT_EQ(0, second);
    EXPECT_FALSE(points.Find3FarthestPoints(first, second, third));

    points.Add(Vector(0, 0, 0));
    points.Add(Vector(10, 10, 10));
    EXPECT_FALSE(points.Find3FarthestPoints(first, second, third)); // all on one line
    points.Add(Vector(1, 0, 0));
    points.Add(Vector(0, 3, 0));
    // Points 1 and 2 are the farthest pair. Point 4 lies sqrt(6) off their line, point 3 only
    // sqrt(2/3).
    ASSERT_TRUE(points.Find3FarthestPoints(first, second, third));
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(4, third);

    EXPECT_TRUE(points.HasPointWithin(Vector(1, 0.5, 0), 0.6));
    EXPECT_FALSE(points.HasPointWithin(Vector(1, 0.5, 0), 0.5)); // strictly closer
    // The nearest point is exactly 0.5 away. Find accepts a distance equal to its tolerance, while
    // HasPointWithin above does not.
    EXPECT_EQ(3, points.Find(Vector(1, 0.5, 0), 0.5));
    EXPECT_EQ(-1, points.Find(Vector(100, 0, 0), 1.0));
}

TEST(VectorArray, RecordRoundTripsAndRejectsAHostileCount)
{
    VectorArray points;
    points.Add(Vector(1, 2, 3));
    points.Add(Vector(-4, 5, -6));
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) { points.Serialize(ar); });
    VectorArray back;
    LoadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(2, back.GetSize());
    EXPECT_EQ(Vector(-4, 5, -6), back[1]);

    // Eight bytes are one double, so the z of the second vector is missing and the read runs past
    // the end.
    bytes.resize(bytes.size() - 8); // the last vector is cut short
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

TEST(NumberSeries, GenVecAndDoubleArrayStatistics)
{
    GenVec g(4);
    DoubleArray d;
    const double values[] = {1, -3, 4, 2};
    for (int i = 0; i < 4; ++i) {
        g[i] = values[i];
        d.Add(values[i]);
    }
    EXPECT_DOUBLE_EQ(1.0, g.Average());
    EXPECT_DOUBLE_EQ(2.5, d.AverageAbs());
    EXPECT_DOUBLE_EQ(4.0, g.AbsMax());
    EXPECT_DOUBLE_EQ(-3.0, d.Min());
    EXPECT_DOUBLE_EQ(4.0, g.Max());
    EXPECT_DOUBLE_EQ(std::sqrt(7.5), d.RMS());
    // The deviations from the mean 1 are 0, -4, 3 and 1; their squares add up to 26, divided by n
    // - 1 = 3. The variant with mean zero divides by n and so equals the RMS.
    EXPECT_DOUBLE_EQ(std::sqrt(26.0 / 3.0), g.StandardDeviation());
    EXPECT_DOUBLE_EQ(g.RMS(), g.StandardDeviationMeanZero());
    EXPECT_DOUBLE_EQ(0.0, DoubleArray().StandardDeviation());
    EXPECT_THROW(g[4], CInvalidArgException);
    // Four elements in a single row or column have no element (1, 1), so each index is checked,
    // not just the position in memory.
    EXPECT_THROW(g(1, 1), CInvalidArgException);
}

TEST(NumberSeries, RecordsRoundTripAndRejectHostileSizes)
{
    GenVec g;
    g.Create(2, 3);
    g(1, 2) = 7.5;
    GenVec back;
    LoadRecord(StoreRecord([&](CArchive& ar) { g.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(2, back.GetRows());
    EXPECT_EQ(3, back.GetCols());
    EXPECT_DOUBLE_EQ(7.5, back(1, 2));

    // The sizes promise 10^10 elements, more than a 32-bit count can hold, and no data follows.
    // Loading must refuse them with the archive's own exception.
    std::vector<BYTE> hostile = StoreRecord([](CArchive& ar) { ar << LONG(100000) << LONG(100000); });
    EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);

    DoubleArray d, dBack;
    d.Add(0.25);
    LoadRecord(StoreRecord([&](CArchive& ar) { d.Serialize(ar); }), [&](CArchive& ar) { dBack.Serialize(ar); });
    ASSERT_EQ(1, dBack.GetSize());
    EXPECT_DOUBLE_EQ(0.25, dBack[0]);
}

TEST(MathHelpers, RoundingAndAngles)
{
    EXPECT_DOUBLE_EQ(std::numbers::pi, DTR * 180.0);
    EXPECT_DOUBLE_EQ(1.235, prec(1.2345678, 3));
    EXPECT_DOUBLE_EQ(-2.0, prec(-1.5, 0));
    // Scaling 1e300 by 10^15 would overflow to infinity, so the value must come back unchanged.
    EXPECT_DOUBLE_EQ(1e300, prec(1e300, 15));
    // Rounding errors can push an argument just outside the valid range. Such values are clamped
    // to the limit instead of giving NaN, but a real NaN still passes through.
    EXPECT_EQ(0.0, SafeSqrt(-1e-18));
    EXPECT_DOUBLE_EQ(3.0, SafeSqrt(9.0));
    EXPECT_EQ(0.0, SafeACos(1.0 + 1e-12));
    EXPECT_DOUBLE_EQ(std::acos(-1.0), SafeACos(-1.5));
    EXPECT_DOUBLE_EQ(std::acos(0.25), SafeACos(0.25));
    EXPECT_TRUE(std::isnan(SafeACos(std::nan(""))));

    char text[32];
    // 2.675 is stored as a double slightly below that value, so printing it directly would give
    // 2.67. The second case removes the sign that would print as -0.00.
    std::snprintf(text, sizeof text, "%.2f", AdjustDoubleForRounding(2.675));
    EXPECT_STREQ("2.68", text);
    std::snprintf(text, sizeof text, "%.2f", AdjustDoubleForRounding(-0.0));
    EXPECT_STREQ("0.00", text);

    // UnwrapAngle brings angles to 0 up to but excluding 360. UnwrapAngle180 gives 190 - 360 =
    // -170 and turns -180 into 180, so only the upper limit belongs to its range.
    EXPECT_DOUBLE_EQ(350.0, UnwrapAngle(-10.0));
    EXPECT_DOUBLE_EQ(0.0, UnwrapAngle(720.0));
    EXPECT_DOUBLE_EQ(-170.0, UnwrapAngle180(190.0));
    EXPECT_DOUBLE_EQ(180.0, UnwrapAngle180(-180.0));
}

} // namespace
