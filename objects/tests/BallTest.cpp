#include "objects/Ball.h"

#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BallGeometry, ClosestPointsAlongTheRayFromTheCentre)
{
    Ball ball;
    ball.m_radius = 4;
    ball.SetTranslation(Vector(1, 2, 3));
    struct Case {
        Vector point, closest, normal;
    };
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
        EXPECT_NEAR(ball.DistanceToSurface(c.point), c.point.Distance(Vector(1, 2, 3)) - 4, 1e-12);
    }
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
    const RecordBytes blobPart = StoreRecord([&](CArchive& ar) { ball.Blob::Serialize(ar); });
    const RecordBytes expected = Golden().Bytes(blobPart).Byte(1).Double(2.5).Word(10).Word(20).Int(1);
    EXPECT_EQ(Store(ball), expected);
    Ball read;
    Load(expected, read);
    EXPECT_EQ(read.m_normalsInward, 1);
    EXPECT_TRUE(EveryPrefixThrows<Ball>(expected));
    Ball old;
    Load(Golden().Bytes(blobPart).Byte(0).Double(2.5).Word(10).Word(20), old);
    EXPECT_EQ(old.m_normalsInward, 0);

    TestJob job;
    GReportTable table;
    job.AddObject<Ball>(job.AddCollection("C"), "S").GetReportTable(table);
    int span;
    bool out;
    EXPECT_EQ(table.title, "Sphere - C::S");
    EXPECT_EQ(table.GetCellText(2, 2, span, out), "Diameter");
}
