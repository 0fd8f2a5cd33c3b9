/*
 * Checks an ellipse's nearest-point solver against a brute-force scan, then its coarse starting
 * angle, its record and its report. The scan needs nothing but PointAt, so it gives a reference
 * independent of the solver. Angles are in degrees throughout.
 */
#include "objects/Ellips.h"

#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// The nearest distance from the point to the ellipse by a scan of 360,000 parameter angles.
double ScanDistance(const Ellips& ellipse, const Vector& point)
{
    double best = HUGE_VAL;
    // Steps of 0.001 degrees from 0 to 359.999. Near the minimum the distance changes only with
    // the square of the angle, so the scan is accurate enough for the 1e-5 used below.
    for (int i = 0; i < 360000; ++i)
        best = std::min(best, ellipse.PointAt(i / 1000.0).Distance(point));
    return best;
}
} // namespace

TEST(EllipsGeometry, NearestPointsAgainstADenseScan)
{
    Ellips ellipse;
    Transform placement;
    // A shifted and tilted plane, so mixing up local and world coordinates would show.
    placement.Set(Vector(1, 2, 3), Vector(1, 0, 1));
    ellipse.SetTransform(placement);
    // Points outside and inside the curve, some of them off its plane.
    const Vector locals[] = {{20, 0, 0}, {0, -15, 2}, {3, 4, -1}, {-12, 7, 0}, {9.9, 0.5, 0}, {-2, -1, 5}};
    for (const Vector& local : locals) {
        SCOPED_TRACE(testing::Message() << local.x << " " << local.y << " " << local.z);
        const Vector point = placement * local;
        Vector projected, normal;
        ASSERT_TRUE(ellipse.ProjectPoint(point, projected, normal));
        EXPECT_NEAR(point.Distance(projected), ScanDistance(ellipse, point), 1e-5);
        // The in-plane offset is along the normal.
        Vector onPlane;
        // Removes the part across the plane, which the in-plane normal cannot account for.
        ellipse.ProjectOntoPlane(point, onPlane);
        Vector offset = onPlane - projected;
        // An offset close to zero has no usable direction, so it is not compared.
        if (offset.Length() > 1e-6) {
            offset.Normalize();
            // The sign is dropped because the offset points outwards for a point outside the curve
            // and inwards for one inside.
            EXPECT_NEAR(std::fabs(offset.Dot(normal)), 1.0, 1e-4);
        }
    }
}

TEST(EllipsGeometry, CoarseStartAndTheCircleCase)
{
    Ellips ellipse;
    EXPECT_DOUBLE_EQ(ellipse.CoarseNearestAngle(Vector(100, 0, 0)), 0);
    // The negative Y direction comes back as 270 and not -90.
    EXPECT_DOUBLE_EQ(ellipse.CoarseNearestAngle(Vector(0, -100, 0)), 270);

    Ellips round;
    round.m_major = round.m_minor = 5;
    Vector projected, normal;
    // The point is (6, 8, 0), at distance 10. On a circle of radius 5 the nearest point is (3, 4,
    // 0), with normal (0.6, 0.8, 0).
    round.ProjectPoint(Vector(3, 4, 0) * 2.0, projected, normal);
    // The distance is flat at its minimum: the solver places the point to about 1e-3.
    EXPECT_NEAR(projected.x, 3, 1e-3);
    EXPECT_NEAR(projected.y, 4, 1e-3);
    EXPECT_NEAR(normal.x, 0.6, 1e-3);
    EXPECT_NEAR(normal.y, 0.8, 1e-3);
}

TEST(EllipsRecord, NoVersionGatesAndScaledReport)
{
    Ellips ellipse;
    ellipse.m_major = 6;
    ellipse.m_minor = 2;
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { ellipse.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(0).Double(6).Double(2);
    EXPECT_EQ(Store(ellipse), expected);
    EXPECT_TRUE(EveryPrefixThrows<Ellips>(expected));
    Ellips other;
    // The version byte is 9 in place of 0, yet the same two radii are read: the layout does not
    // depend on it.
    Load(Golden().Bytes(blobPart).Byte(9).Double(6).Double(2), other);
    EXPECT_DOUBLE_EQ(other.GetMajorRadius(), 6);

    ellipse.m_segments = 1;
    ellipse.UpdateGeometry();
    // A single segment cannot enclose an area, so at least 3 are drawn.
    EXPECT_EQ(ellipse.GetVertexCount(), 3);

    TestJob job;
    Ellips& reported = job.AddObject<Ellips>(job.AddCollection("C"), "E");
    reported.Scale(2.0);
    GReportTable table;
    reported.GetReportTable(table);
    int span;
    bool out;
    EXPECT_EQ(table.GetCellText(5, 0, span, out), "Major Radius");
    // Scaling by 2 doubles both values of this row, which would read 20 and 16 without it.
    EXPECT_NEAR(std::stod(table.GetCellText(6, 1, span, out).GetString()), 40.0, 1e-6);
    EXPECT_NEAR(std::stod(table.GetCellText(6, 3, span, out).GetString()), 32.0, 1e-6);
}
