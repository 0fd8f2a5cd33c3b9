/*
 * Checks the line object: its end points, its distances to points and to other lines, the points
 * laid out along it, its edits, its record and its report. Most tests build a line from two end
 * points and compare it with values worked out independently, either by hand or from the segment
 * formula. The tests for names and reports put the line into a TestJob collection, while the
 * geometry tests need no job. The record test takes the base part from the line under test and
 * adds the line's own fields by hand.
 */
#include "objects/Line.h"

#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The caller owns the line and must keep the pointer for as long as it uses a reference to the
// object.
std::unique_ptr<Line> Between(const Vector& begin, const Vector& end)
{
    auto line = std::make_unique<Line>();
    line->SetFromPoints(begin, end);
    return line;
}
} // namespace

TEST(LineGeometry, EndPointsDirectionAndNegativeLength)
{
    Line line;
    line.SetFromPoints(Vector(0, 0, 0), Vector(0, 0, 5));
    EXPECT_DOUBLE_EQ(line.GetLength(), 5);
    Vector begin, end;
    line.GetEndPoints(begin, end);
    ExpectVectorNear(begin, Vector(0, 0, 0));
    ExpectVectorNear(end, Vector(0, 0, 5));
    Vector direction, middle;
    line.GetAxisDirection(direction);
    line.GetMidPoint(middle);
    ExpectVectorNear(direction, Vector(0, 0, 1));
    ExpectVectorNear(middle, Vector(0, 0, 2.5));
    Vector centre;
    // The centre of a line is its begin point and not its middle, which GetMidPoint gives.
    ASSERT_TRUE(line.GetCenter(centre));
    ExpectVectorNear(centre, begin);

    // A negative length runs the line against its placement's Z axis.
    Line reversed;
    reversed.ScaleGeometry(-4.0);
    reversed.GetEndPoints(begin, end);
    ExpectVectorNear(end, Vector(0, 0, -4));
    reversed.GetAxisDirection(direction);
    ExpectVectorNear(direction, Vector(0, 0, -1));
}

TEST(LineGeometry, ClosestPointsAgainstTheSegmentFormula)
{
    // Nearest point on the segment a-b: a + clamp(t, 0, 1) (b - a).
    struct Case {
        Vector a, b, point;
    };
    // The cases cover the clamp on both sides. For (4, 3, 0) t is 40 / 100 = 0.4, so the nearest
    // point is (4, 0, 0) at distance 3. For (-3, 4, 0) t is -0.3 and becomes 0, which gives the
    // begin point at distance 5. For (13, 0, 4) t is 1.3 and becomes 1, which gives the end point
    // at distance 5.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}},  // beside the segment
        {{0, 0, 0}, {10, 0, 0}, {-3, 4, 0}}, // before the begin point
        {{0, 0, 0}, {10, 0, 0}, {13, 0, 4}}, // beyond the end point
        {{1, 2, 3}, {4, 6, 3}, {2.5, 4, 3}}, // on the line itself
        {{1, 1, 1}, {-2, 5, 7}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto owner = Between(c.a, c.b);
        Line& line = *owner;
        const Vector d = c.b - c.a;
        const double t = std::clamp((c.point - c.a).Dot(d) / d.Dot(d), 0.0, 1.0);
        const Vector nearest = c.a + d * t;
        double distance;
        Vector projected;
        ASSERT_TRUE(line.DistanceFromPoint(c.point, distance, projected, 0.0));
        ExpectVectorNear(projected, nearest);
        // The exact comparison works because clamp returns the bound itself. At an end the
        // distance has to be positive, while between the ends only its size is compared and the
        // sign is left open.
        if (t == 0.0 || t == 1.0)
            EXPECT_NEAR(distance, c.point.Distance(nearest), 1e-9);
        else
            EXPECT_NEAR(std::fabs(distance), c.point.Distance(nearest), 1e-9);

        // The unbounded foot and the offset to it.
        const Vector foot = c.a + d * ((c.point - c.a).Dot(d) / d.Dot(d));
        // The foot is not clamped. For (-3, 4, 0) it is (-3, 0, 0), off the segment, and the
        // offset runs from the point to the line: (0, -4, 0).
        ExpectVectorNear(line.GetFootPoint(c.point), foot);
        Vector offset;
        line.GetOffsetToLine(c.point, offset);
        ExpectVectorNear(offset, foot - c.point);
    }

    const auto line = Between(Vector(0, 0, 0), Vector(10, 0, 0));
    double distance;
    Vector projected;
    line->DistanceFromPoint(Vector(13, 4, 0), distance, projected, 1.0);
    // The point (13, 4, 0) is 3 and 4 away from the end (10, 0, 0), so 5 in all, and the offset of
    // 1 leaves 4.
    EXPECT_NEAR(distance, 4.0, 1e-12) << "beyond the end: distance to the end minus the offset";
}

TEST(LineGeometry, IntersectionWithASecondLine)
{
    const auto line = Between(Vector(0, 0, 0), Vector(10, 0, 0));
    Vector point;
    double distance;
    // A crossing line 2 above the segment: closest approach at x = 4.
    ASSERT_TRUE(line->IntersectCurve(Vector(4, -5, 2), Vector(4, 5, 2), point, distance));
    // The reported point lies on this line and not on the crossing one, so its z is 0 and not 2.
    ExpectVectorNear(point, Vector(4, 0, 0));
    EXPECT_NEAR(distance, 2.0, 1e-12);
    // A closest approach beyond the end is clamped to the end.
    line->IntersectCurve(Vector(14, -5, 0), Vector(14, 5, 0), point, distance);
    ExpectVectorNear(point, Vector(10, 0, 0));
    // The distance is measured from the clamped point at x = 10 to the other line at x = 14.
    EXPECT_NEAR(distance, 4.0, 1e-12);
}

TEST(LinePoints, ByCountAndBySpacing)
{
    const auto line = Between(Vector(0, 0, 0), Vector(10, 0, 0));
    struct Case {
        int count;
        std::vector<double> xs;
    };
    // A count of n divides the length into n - 1 steps. A count of 1 has no step to divide by and
    // gives the begin point alone.
    const Case byCount[] = {{0, {}}, {1, {0}}, {2, {0, 10}}, {3, {0, 5, 10}}, {5, {0, 2.5, 5, 7.5, 10}}};
    for (const Case& c : byCount) {
        VectorArray points;
        line->GetPointsByCount(c.count, points);
        ASSERT_EQ(points.GetSize(), INT_PTR(c.xs.size())) << c.count;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(points[INT_PTR(i)].x, c.xs[i], 1e-9);
    }
    VectorArray spaced;
    line->GetPointsBySpacing(4, spaced);
    // Spacing 4 on a length of 10 gives 0, 4 and 8. The remainder of 2 is left over and the end
    // point is not added.
    ASSERT_EQ(spaced.GetSize(), 3);
    EXPECT_DOUBLE_EQ(spaced[2].x, 8);
    VectorArray none;
    // A spacing of 0 would never reach the end, so it gives no points at all.
    line->GetPointsBySpacing(0, none);
    EXPECT_EQ(none.GetSize(), 0);

    // A length that is a whole multiple of the distance ends on the end point, though 0.1 + 0.1 + 0.1
    // exceeds 0.3 in floating point.
    const auto shortLine = Between(Vector(0, 0, 0), Vector(0.3, 0, 0));
    VectorArray tenths;
    shortLine->GetPointsBySpacing(0.1, tenths);
    ASSERT_EQ(tenths.GetSize(), 4);
    EXPECT_NEAR(tenths[3].x, 0.3, 1e-12);

    // Layouts beyond any sensible size are refused instead of filling memory.
    VectorArray tooMany;
    // Spacing 1e-9 on a length of 10 would ask for about ten thousand million points. The next
    // call exceeds the limit by just one.
    line->GetPointsBySpacing(1e-9, tooMany);
    line->GetPointsByCount(Line::kMaxLayoutPoints + 1, tooMany);
    EXPECT_EQ(tooMany.GetSize(), 0);
}

TEST(LineEdit, ReverseMirrorAndArrowhead)
{
    TestJob job;
    Line& line = job.AddObject<Line>(job.AddCollection("C"), "L");
    line.SetFromPoints(Vector(1, 0, 2), Vector(1, 0, 12));
    line.Reverse();
    Vector begin, end;
    line.GetEndPoints(begin, end);
    ExpectVectorNear(begin, Vector(1, 0, 12));
    ExpectVectorNear(end, Vector(1, 0, 2));

    // Mirror through the plane x = 0 (a frame whose Z axis is world X).
    Transform mirror;
    mirror.Set(Vector(0, 0, 0), Vector(1, 0, 0));
    // The arrow flag is set before mirroring so that the check below shows whether it survives.
    line.SetArrowDrawn(true);
    line.Mirror(mirror);
    line.GetEndPoints(begin, end);
    // Only x changes sign. Begin and end keep their roles, and the length stays positive.
    ExpectVectorNear(begin, Vector(-1, 0, 12));
    ExpectVectorNear(end, Vector(-1, 0, 2));
    EXPECT_DOUBLE_EQ(line.GetLength(), 10);
    EXPECT_TRUE(line.IsArrowDrawn());
    EXPECT_FALSE(line.AreFacesShown());
    // Without a document no arrowhead is built: the segment only.
    EXPECT_EQ(line.GetVertexCount(), 2);
}

TEST(LineRecord, Version2AndTheOlderForms)
{
    Line line;
    line.SetFromPoints(Vector(0, 0, 0), Vector(0, 0, 7));
    line.SetArrowDrawn(true);
    // Calling the base class version writes the common part of this very line, with its placement,
    // so the expected record can be put together around it.
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { line.Blob::Serialize(ar); });
    // The line's own part opens with the version byte 2 and the length 7.
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(2).Double(7).Byte(1).Byte(0).Int(1).Int(1);
    EXPECT_EQ(Store(line), expected);
    Line read;
    Load(expected, read);
    EXPECT_DOUBLE_EQ(read.GetLength(), 7);
    EXPECT_TRUE(read.IsArrowDrawn());
    EXPECT_TRUE(EveryPrefixThrows<Line>(expected));

    Line first;
    // Version 0 holds two end points instead of a length. They decide where the line lies, even
    // though the base part was taken from a line that starts at the origin.
    Load(Golden().Bytes(blobPart).Byte(0).Vector3(1, 1, 1).Vector3(1, 1, 4).Double(0).Double(0), first);
    Vector begin, end;
    first.GetEndPoints(begin, end);
    ExpectVectorNear(begin, Vector(1, 1, 1));
    ExpectVectorNear(end, Vector(1, 1, 4));
    EXPECT_FALSE(first.IsArrowDrawn());
}

TEST(LineReport, RowsFollowTheReportOptions)
{
    TestJob job;
    Line& line = job.AddObject<Line>(job.AddCollection("C"), "Edge");
    line.SetFromPoints(Vector(0, 0, 0), Vector(3, 4, 0));
    GReportTable table;
    line.GetReportTable(table);
    int span;
    bool out;
    std::vector<std::string> labels;
    for (UINT row = 0; row < 7; ++row)
        labels.push_back(table.GetCellText(row, 0, span, out).GetString());
    EXPECT_EQ(labels, (std::vector<std::string>{"", "Begin", "End", "Direction", "Proj. Ang.", "(deg.)", "Length"}));
    // Row 6 is the length row. The line runs 3 along X and 4 along Y, so its length is 5.
    EXPECT_NEAR(std::stod(table.GetCellText(6, 1, span, out).GetString()), 5.0, 1e-6);
}
