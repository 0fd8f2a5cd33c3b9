#include "objects/Circle.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWFeatureHoleCheck.h"
#include "reports/GReportTable.h"
#include "tessagar/CircleFit.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
Transform Tilted()
{
    Transform placement;
    placement.Set(Vector(2, -1, 4), Vector(0, 1, 1));
    return placement;
}
} // namespace

TEST(CircleGeometry, ClosestPointsAgainstThePlanarForm)
{
    // Nearest circle point of P: centre + r unit(foot - centre), foot the projection onto the plane.
    Circle circle;
    circle.m_radius = 5;
    circle.SetTransform(Tilted());
    const Vector centre = circle.GetTranslation();
    Vector n = circle.GetTransform().GetZAxis();
    const Vector points[] = {{10, 3, 2}, {2, -1, 9}, {-7, 0, 0}, {2.5, 0.2, 3.1}};
    for (const Vector& p : points) {
        const Vector foot = p - n * n.Dot(p - centre);
        Vector radial = foot - centre;
        radial.Normalize();
        Vector projected, normal;
        ASSERT_TRUE(circle.ProjectPoint(p, projected, normal));
        ExpectVectorNear(projected, centre + radial * 5.0);
        ExpectVectorNear(normal, radial);
        Vector onPlane;
        circle.ProjectOntoPlane(p, onPlane);
        ExpectVectorNear(onPlane, foot);
        double radial2, plane;
        EXPECT_NEAR(circle.DistanceToCircle(p, radial2, plane), p.Distance(centre + radial * 5.0), 1e-9);
    }
    // The centre: radius away, radial deviation minus the radius, in the plane.
    double radialDeviation, planeDistance;
    EXPECT_NEAR(circle.DistanceToCircle(centre, radialDeviation, planeDistance), 5.0, 1e-12);
    EXPECT_NEAR(radialDeviation, -5.0, 1e-12);
    EXPECT_NEAR(planeDistance, 0.0, 1e-12);
    // A point on the axis goes to the local X axis; inward normals point to the centre.
    Circle level;
    level.m_radius = 5;
    level.SetTranslation(Vector(2, -1, 4));
    level.m_normalsInward = 1;
    Vector projected, normal;
    level.ProjectPoint(Vector(2, -1, 7), projected, normal);
    ExpectVectorNear(projected, Vector(7, -1, 4));
    ExpectVectorNear(normal, Vector(-1, 0, 0));
}

TEST(CircleGeometry, ClosestApproachToASegment)
{
    Circle circle;
    circle.m_radius = 5;
    Vector point;
    double distance;
    ASSERT_TRUE(circle.IntersectCurve(Vector(5, 0, -3), Vector(5, 0, 3), point, distance));
    ExpectVectorNear(point, Vector(5, 0, 0), 1e-6);
    EXPECT_NEAR(distance, 0.0, 1e-6);
    // A segment above the plane, crossing over the circle at (0, 5): 2 above it.
    // The gap is flat to fourth order there: the kernel finds the point to a few hundredths.
    ASSERT_TRUE(circle.IntersectCurve(Vector(-9, 5, 2), Vector(9, 5, 2), point, distance));
    ExpectVectorNear(point, Vector(0, 5, 0), 0.05);
    EXPECT_NEAR(distance, 2.0, 1e-9);
    // Along the axis every circle point is the radius away.
    circle.IntersectCurve(Vector(0, 0, -1), Vector(0, 0, 1), point, distance);
    EXPECT_NEAR(distance, 5.0, 1e-9);

    // A circle the kernel cannot make has no closest approach: false, and no distance is written.
    Circle none;
    none.m_radius = 0;
    double untouched = -1;
    EXPECT_FALSE(none.IntersectCurve(Vector(5, 0, -3), Vector(5, 0, 3), point, untouched));
    EXPECT_EQ(untouched, -1);
}

// A refit starts from the circle, its offsets on the side its normals point to, and gives back the
// fitted centre, normal and radius with the side the fit kept; the arc starts where the placement
// from centre and normal puts it.
TEST(CircleFit, TheFitTakesAndGivesBackTheSideOfTheNormals)
{
    for (int inward : {0, 1}) {
        SCOPED_TRACE(inward);
        Circle circle;
        circle.m_normalsInward = inward;
        std::unique_ptr<GeomFit> fit(circle.CreateGeomFit());
        auto* circleFit = dynamic_cast<CircleFit*>(fit.get());
        ASSERT_NE(circleFit, nullptr);
        EXPECT_EQ(circleFit->m_bOutsideOffsets, inward ? 0 : 1);
        fit->ShowProgress(0);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4.0;
            fit->AddData(CString(std::to_string(i).c_str()), Vector(1 + 3 * std::cos(a), 2, 3 * std::sin(a)), 0.0,
                         0.0);
        }
        ASSERT_EQ(fit->Fit(1, nullptr), 1);
        circle.m_normalsInward = 1 - inward;
        ASSERT_TRUE(circle.ApplyGeomFit(fit.get()));
        EXPECT_EQ(circle.m_normalsInward, inward);
        EXPECT_NEAR(circle.m_radius, 3.0, 1e-7);
        ExpectVectorNear(circle.GetTranslation(), Vector(1, 2, 0), 1e-7);
        EXPECT_NEAR(std::fabs(circle.GetTransform().GetZAxis().y), 1.0, 1e-7);
        Transform expected;
        expected.Set(circle.GetTranslation(), circle.GetTransform().GetZAxis());
        ExpectVectorNear(circle.GetTransform().GetXAxis(), expected.GetXAxis(), 1e-9);
    }
}

// A fit that found no circle has no result to give: the circle stays as it was.
TEST(CircleFit, AFailedFitLeavesTheCircleAsItWas)
{
    Circle circle;
    circle.m_radius = 4;
    std::unique_ptr<GeomFit> fit(circle.CreateGeomFit());
    fit->ShowProgress(0);
    fit->AddData("a", Vector(0, 0, 0), 0.0, 0.0);
    fit->AddData("b", Vector(1, 0, 0), 0.0, 0.0);
    EXPECT_NE(fit->Fit(1, nullptr), 1) << "two points make no circle";
    EXPECT_FALSE(circle.ApplyGeomFit(fit.get()));
    EXPECT_EQ(circle.m_radius, 4.0);
    ExpectVectorNear(circle.GetTranslation(), Vector(0, 0, 0), 0.0);
}

TEST(CircleDisplay, SegmentsFollowTheArcLength)
{
    struct Case {
        double radius, sweep;
        int segments;
    };
    const Case cases[] = {{10, 360, 62}, {1, 360, 36}, {10, 0, 36}, {100, 90, 157}};
    for (const Case& c : cases) {
        Circle circle;
        circle.m_radius = c.radius;
        circle.m_sweep = c.sweep;
        circle.UpdateGeometry();
        EXPECT_EQ(circle.GetSegmentCount(), c.segments) << c.radius << " " << c.sweep;
        EXPECT_EQ(circle.GetVertexCount(), c.segments);
        EXPECT_EQ(circle.GetEdgeCount(), c.segments) << "the closing edge too";
        EXPECT_FALSE(circle.AreFacesShown());
    }
}

TEST(CircleEdit, MirrorAndReverseTwiceRestore)
{
    Circle circle;
    circle.SetTransform(Tilted());
    circle.m_sweep = 90;
    const Transform before = circle.GetTransform();
    Transform mirror;
    mirror.Set(Vector(0, 0, 1), Vector(1, 1, 0));
    circle.Mirror(mirror);
    EXPECT_DOUBLE_EQ(circle.m_sweep, -90);
    EXPECT_FALSE(circle.GetTransform().IsLeftHanded());
    // The arc is the mirror image: its first and last points are reflected.
    Circle arc;
    arc.SetTransform(before);
    arc.m_sweep = 90;
    auto arcPoint = [](const Circle& c, double degrees) {
        const double a = degrees * 3.14159265358979323846 / 180.0;
        return c.GetTransform() * Vector(c.m_radius * std::cos(a), c.m_radius * std::sin(a), 0);
    };
    for (double t : {0.0, 45.0, 90.0}) {
        Vector reflected = mirror.GetInverse() * arcPoint(arc, t);
        reflected.z = -reflected.z;
        ExpectVectorNear(arcPoint(circle, -t), mirror * reflected);
    }
    circle.Mirror(mirror);
    EXPECT_DOUBLE_EQ(circle.m_sweep, 90);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(circle.GetTransform().Get(r, c), before.Get(r, c), 1e-9);

    const Transform mirrored = circle.GetTransform();
    circle.Reverse();
    ExpectVectorNear(circle.GetTransform().GetZAxis(), -mirrored.GetZAxis());
    circle.Reverse();
    EXPECT_EQ(circle.GetTransform(), mirrored);
}

TEST(CircleRecord, Version4AndTheOlderForms)
{
    Circle circle;
    circle.m_radius = 3;
    circle.m_sweep = 180;
    circle.m_normalsInward = 1;
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { circle.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(4).Double(3).Double(180).Byte(0).Int(1).Int(1).Int(1);
    EXPECT_EQ(Store(circle), expected);
    Circle read;
    Load(expected, read);
    EXPECT_DOUBLE_EQ(read.m_sweep, 180);
    EXPECT_EQ(read.m_normalsInward, 1);
    EXPECT_TRUE(EveryPrefixThrows<Circle>(expected));

    Circle first;
    Load(Golden().Bytes(blobPart).Byte(0).Vector3(1, 2, 3).Vector3(0, 0, 2).Double(7).Double(99), first);
    ExpectVectorNear(first.GetTranslation(), Vector(1, 2, 3));
    ExpectVectorNear(first.GetTransform().GetZAxis(), Vector(0, 0, 1));
    EXPECT_DOUBLE_EQ(first.m_radius, 7);
    EXPECT_DOUBLE_EQ(first.m_sweep, 360);

    Circle one;
    Load(Golden().Bytes(blobPart).Byte(1).Double(7), one);
    EXPECT_DOUBLE_EQ(one.m_sweep, 360);
    EXPECT_EQ(one.m_normalsInward, 0);
}

TEST(CircleReport, RowsFollowTheReportOptions)
{
    TestJob job;
    Circle& circle = job.AddObject<Circle>(job.AddCollection("C"), "Hole");
    circle.GetReportOptions().m_bShowNormal = 0;
    circle.GetReportOptions().m_bShowProjectedAngles = 0;
    GReportTable table;
    circle.GetReportTable(table);
    UINT rows, columns;
    table.GetDimensions(rows, columns);
    EXPECT_EQ(rows, 3u);
    int span;
    bool out;
    EXPECT_EQ(table.GetCellText(2, 2, span, out), "Diameter");
    EXPECT_NEAR(std::stod(table.GetCellText(2, 3, span, out).GetString()), 20.0, 1e-6);
}

TEST(CircleFeatureCheck, MakeFeatureCheckAddsAHoleCheckOnTheCircleToTheActiveCollection)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    auto* circle = new Circle;
    circle->SetName("Bore");
    circle->m_radius = 4;
    circle->SetTransform(Tilted());
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(circle);

    circle->MakeFeatureCheck();

    CollectionFeatureChecks& checks = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    ASSERT_EQ(checks.GetSize(), 1u);
    auto* check = dynamic_cast<BKWFeatureHoleCheck*>(checks.GetAt(FeatureCheckIndex(0)));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), "Bore");
    const HoleFeature& hole = check->GetNominalHole();
    ExpectVectorNear(hole.position, Vector(2, -1, 4));
    ExpectVectorNear(hole.axis, circle->GetTransform().GetZAxis());
    EXPECT_DOUBLE_EQ(hole.radius, 4.0);
    EXPECT_DOUBLE_EQ(hole.depth, 12.0);
    // The filter's zones derive from the same hole.
    EXPECT_DOUBLE_EQ(check->GetFilter().feature.radius, 4.0);
    EXPECT_DOUBLE_EQ(check->GetFilter().feature.depth, 12.0);
    EXPECT_TRUE(ui.MessageTexts().empty());
}
