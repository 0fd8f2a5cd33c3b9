/*
 * Tests a sphere object whose centre is the translation of its placement and whose radius and
 * normal side are plain fields. The tests set those fields directly, run an operation and compare
 * with values worked out by hand. The flag for inward normals links several of them: it turns the
 * projected normal round, is the field that record version 1 adds, and decides on which side a fit
 * takes the probe offsets.
 */
#include "objects/Ball.h"

#include "reports/GReportTable.h"
#include "tessagar/SphereFit.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

TEST(BallGeometry, ClosestPointsAlongTheRayFromTheCentre)
{
    Ball ball;
    ball.m_radius = 4;
    ball.SetTranslation(Vector(1, 2, 3));
    struct Case {
        Vector point, closest, normal;
    };
    // The closest point is the centre plus 4 times the unit direction to the point. In the last
    // case the offset (3, 4, 0) has length 5, so the direction is (0.6, 0.8, 0) and the step (2.4,
    // 3.2, 0).
    const Case cases[] = {
        {{1, 2, 10}, {1, 2, 7}, {0, 0, 1}},  // outside
        {{1, 0, 3}, {1, -2, 3}, {0, -1, 0}}, // inside
        {{5, 2, 3}, {5, 2, 3}, {1, 0, 0}},   // on the surface
        {{4, 6, 3}, {1 + 2.4, 2 + 3.2, 3}, {0.6, 0.8, 0}},
    };
    for (const Case& c : cases) {
        Vector projected, normal;
        ASSERT_TRUE(ball.ProjectPoint(c.point, projected, normal));
        ExpectVectorNear(projected, c.closest);
        ExpectVectorNear(normal, c.normal);
        // The distance is signed: the inside case lies 2 from the centre and gives 2 - 4 = -2.
        EXPECT_NEAR(ball.DistanceToSurface(c.point), c.point.Distance(Vector(1, 2, 3)) - 4, 1e-12);
    }
    // The flag reverses the normal of the first case, (0, 0, 1).
    ball.m_normalsInward = 1;
    Vector projected, normal;
    ball.ProjectPoint(Vector(1, 2, 10), projected, normal);
    ExpectVectorNear(normal, Vector(0, 0, -1));
}

TEST(BallDisplay, ClosedMeshOnTheSphere)
{
    Ball ball;
    ball.m_radius = 2;
    ball.m_thetaFacets = 2; // raised to 3
    ball.m_phiFacets = 8;
    ball.UpdateGeometry();
    EXPECT_EQ(ball.m_thetaFacets, 3);
    EXPECT_EQ(ball.GetVertexCount(), 4 * 9); // four profile points, eight sweeps after the first row
    EXPECT_EQ(ball.GetFaceCount(), 4 * 8);
    // Rows of four vertices follow one another, so the ninth row starts at index 8 * 4 = 32.
    for (int i = 0; i < ball.GetVertexCount(); ++i)
        EXPECT_NEAR(ball.GetVertex(i).Length(), 2.0, 1e-9);
    // The last row comes back onto the first.
    for (int i = 0; i < 4; ++i)
        ExpectVectorNear(ball.GetVertex(32 + i), ball.GetVertex(i));
}

TEST(BallEdit, MirrorMovesTheCentreAndResetsTheRotation)
{
    Ball ball;
    Transform placement;
    placement.SetRotation(Vector(10, 20, 30));
    placement.SetTranslation(3, 0, 5);
    ball.SetTransform(placement);
    Transform mirror; // the plane z = 1
    // The mirror plane is the XY plane of this frame. The centre at z = 5 lies 4 above it and
    // lands 4 below, at 1 - 4 = -3.
    mirror.SetTranslation(0, 0, 1);
    ball.Mirror(mirror);
    ExpectVectorNear(ball.GetSphereCenter(), Vector(3, 0, -3));
    ExpectVectorNear(ball.GetTransform().GetXAxis(), Vector(1, 0, 0));
}

TEST(BallRecord, Version1AndVersion0)
{
    Ball ball;
    ball.m_radius = 2.5;
    ball.m_normalsInward = 1;
    // The base part is taken from the object itself, so this test pins down only the fields that
    // the sphere adds.
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { ball.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(1).Double(2.5).Word(10).Word(20).Int(1);
    EXPECT_EQ(Store(ball), expected);
    Ball read;
    Load(expected, read);
    EXPECT_EQ(read.m_normalsInward, 1);
    EXPECT_TRUE(EveryPrefixThrows<Ball>(expected));
    Ball old;
    // Version 0 ends before the flag, and such a sphere reads as one with outward normals.
    Load(Golden().Bytes(blobPart).Byte(0).Double(2.5).Word(10).Word(20), old);
    EXPECT_EQ(old.m_normalsInward, 0);

    TestJob job;
    GReportTable table;
    // The title needs the collection's name as well as the object's, so the sphere has to belong
    // to a job.
    job.AddObject<Ball>(job.AddCollection("C"), "S").GetReportTable(table);
    int span;
    bool out;
    EXPECT_EQ(table.title, "Sphere - C::S");
    EXPECT_EQ(table.GetCellText(2, 2, span, out), "Diameter");
}

// Probe centres 10 from (1, 2, 3) with a probe radius of 1: the surface is 9 round a ball and 11 in a
// socket. The fit starts with the offsets on the side the normals point to and gives that side back.
TEST(BallFit, TheFitTakesAndGivesBackTheSideOfTheNormals)
{
    for (int inward : {0, 1}) {
        SCOPED_TRACE(inward);
        Ball ball;
        ball.m_normalsInward = inward;
        std::unique_ptr<GeomFit> fit(ball.CreateGeomFit());
        auto* sphereFit = dynamic_cast<SphereFit*>(fit.get());
        ASSERT_NE(sphereFit, nullptr);
        EXPECT_EQ(sphereFit->m_bOutsideOffsets, inward ? 0 : 1);
        fit->ShowProgress(0);
        int n = 0;
        for (int x : {-1, 0, 1})
            for (int y : {-1, 0, 1})
                for (int z : {-1, 0, 1}) {
                    Vector direction(x, y, z);
                    // The direction (0, 0, 0) cannot be normalized and is skipped before n counts
                    // up, which leaves 26 points named 0 to 25.
                    if (!direction.Normalize())
                        continue;
                    fit->AddData(CString(std::to_string(n++).c_str()), Vector(1, 2, 3) + direction * 10.0, 0.0, 1.0);
                }
        ASSERT_EQ(fit->Fit(1, nullptr), 1);
        // The flag is set to the wrong side first, so the right value afterwards can only have
        // come from the fit.
        ball.m_normalsInward = 1 - inward;
        ASSERT_TRUE(ball.ApplyGeomFit(fit.get()));
        EXPECT_EQ(ball.m_normalsInward, inward);
        EXPECT_NEAR(ball.m_radius, inward ? 11.0 : 9.0, 1e-7);
        ExpectVectorNear(ball.GetSphereCenter(), Vector(1, 2, 3), 1e-7);
    }
}
