#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;

namespace PlaneConstructPointsCases
{

namespace
{
std::vector<CPoint> Constructed(CGDTPlane& plane, bool actual)
{
    void* out = nullptr;
    EXPECT_TRUE(plane.QueryInterface(GDTIds::ConstructPoints, &out));
    std::vector<CPoint> points;
    EXPECT_TRUE(static_cast<IGDTConstructPoints*>(out)->ConstructPoints(actual, points))
        << testing::PrintToString(Codes());
    return points;
}

void ExpectPoints(const std::vector<CPoint>& actual, const std::vector<CPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i].DistanceTo(expected[i]), 0.0, 1e-9) << i;
}
} // namespace

// A face's constructed points are its extent rectangle: about the nominal point on the nominal
// plane, about the extent centre's foot on the measured plane, or the corners of its points.
TEST(PlaneConstructPoints, TheExtentRectangle)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    face.SetName("FACE");
    face.SetNominalPlane(CPlane(CPoint(0, 0, 1), CVector(0, 0, 1)));
    face.SetExtentDirection(CUnitVector(1, 0, 0));
    face.SetExtentLength(40);
    face.SetExtentWidth(20);
    face.SetExtentCentre(CPoint(5, 5, 3));
    ExpectPoints(Constructed(face, false),
                 {CPoint(20, 10, 1), CPoint(-20, 10, 1), CPoint(20, -10, 1), CPoint(-20, -10, 1)});

    // Measured, without points: about the extent centre's foot.
    face.SetActualPlane(CPlane(CPoint(0, 0, 2), CVector(0, 0, 1)));
    ExpectPoints(Constructed(face, true),
                 {CPoint(25, 15, 2), CPoint(-15, 15, 2), CPoint(25, -5, 2), CPoint(-15, -5, 2)});

    // Without an extent direction the nominal gives a unit square about its point.
    face.SetExtentDirection(CUnitVector());
    const std::vector<CPoint> square = Constructed(face, false);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_NEAR(square[0].DistanceTo(square[3]), std::sqrt(2.0), 1e-12);
    for (const CPoint& p : square)
        EXPECT_NEAR(p.GetZ(), 1.0, 1e-12);

    // A probed face: the corners of its points on the measured plane (40 x 40 from the origin).
    auto probed = Face("TOP", CPoint(), CVector(0, 0, 1), CVector(1, 0, 0));
    ASSERT_TRUE(probed->Solve());
    std::vector<CPoint> corners = Constructed(*probed, true);
    ASSERT_EQ(corners.size(), 4u);
    for (const CPoint& c : corners) {
        EXPECT_NEAR(std::fabs(c.GetX() - 20), 20, 1e-9);
        EXPECT_NEAR(std::fabs(c.GetY() - 20), 20, 1e-9);
    }

    // Errors 10 and 9 without the plane asked for.
    CGDTPlane bare;
    bare.SetName("BARE");
    std::vector<CPoint> none;
    EXPECT_FALSE(bare.ConstructPoints(true, none));
    EXPECT_FALSE(bare.ConstructPoints(false, none));
    EXPECT_EQ(Codes(), (std::vector<int>{10, 9}));
    EXPECT_TRUE(none.empty());
}

// A compound reduces a face to its nominal or measured plane.
TEST(PlaneConstructPoints, ReducesToItsPlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto face = Face("F1", CPoint(0, 0, 3), CVector(0, 0, 1), CVector(1, 0, 0), 0.001);
    CGDTPlane compound;
    CPlane plane;
    ASSERT_TRUE(compound.ReduceToPlane(0, face.get(), 0, plane));
    EXPECT_NEAR(plane.DistanceTo(CPoint(7, 8, 3)), 0.0, 1e-12);
    ASSERT_TRUE(compound.ReduceToPlane(1, face.get(), 1, plane));
    EXPECT_TRUE(face->IsSolved());
    EXPECT_NEAR(CUnitVector(plane.GetNormal()).Dot(CUnitVector(-0.001, 0, 1)), 1.0, 1e-9);

    CGDTPlane bare;
    bare.SetName("BARE");
    EXPECT_FALSE(compound.ReduceToPlane(0, &bare, 0, plane));
    EXPECT_EQ(Codes(), std::vector<int>{9});
}
} // namespace PlaneConstructPointsCases

namespace PlaneDatumPlaneCases
{

// A face on z = 0 measured at the points given (ball radius 0, normals +z).
void Measure(CGDTPlane& face, const std::vector<CPoint>& points)
{
    std::vector<CProbePoint> probes;
    for (const CPoint& p : points)
        probes.emplace_back(p, CVector(0, 0, 1), 0.0);
    face.SetProbePoints(probes);
    ASSERT_TRUE(face.Solve()) << testing::PrintToString(Codes());
}

// The outline's rectangle lies along its principal direction, for a square along its first side;
// two points are no outline.
TEST(PlaneExtent, TheOutlinesRectangle)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    face.SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    const double s = std::sqrt(0.5);
    face.SetBoundaryPoints({CPoint(0, 0, 0), CPoint(10 * s, 10 * s, 0), CPoint(0, 20 * s, 0), CPoint(-10 * s, 10 * s, 0)},
                           true);
    EXPECT_NEAR(std::fabs(face.GetExtentDirection().Dot(CVector(s, s, 0))), 1.0, 1e-9);
    EXPECT_NEAR(face.GetExtentLength(), 10.0, 1e-9);
    EXPECT_NEAR(face.GetExtentWidth(), 10.0, 1e-9);
    EXPECT_NEAR(face.GetExtentCentre().DistanceTo(CPoint(0, 10 * s, 0)), 0.0, 1e-9);
    face.SetBoundaryPoints({CPoint(0, 0, 0), CPoint(40, 0, 0), CPoint(40, 10, 0), CPoint(0, 10, 0), CPoint(20, 0, 0)},
                           true);
    EXPECT_NEAR(std::fabs(face.GetExtentDirection().GetX()), 1.0, 1e-9);
    EXPECT_NEAR(face.GetExtentLength(), 40.0, 1e-9);
    EXPECT_NEAR(face.GetExtentWidth(), 10.0, 1e-9);
    face.SetBoundaryPoints({CPoint(0, 0, 0), CPoint(100, 0, 0)}, true);
    EXPECT_EQ(face.GetBoundaryPoints().size(), 2u);
    EXPECT_NEAR(face.GetExtentLength(), 40.0, 1e-9);
}

// The measured patch's corners, in turn about the rectangle; the plane's point alone without points.
TEST(PlaneExtent, TheMeasuredCorners)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane face;
    face.SetName("FACE");
    face.SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    CPoint c[4];
    EXPECT_FALSE(face.GetCornerPoints(c[0], c[1], c[2], c[3]));
    face.SetActualPlane(CPlane(CPoint(1, 1, 0), CVector(0, 0, 1)));
    ASSERT_TRUE(face.GetCornerPoints(c[0], c[1], c[2], c[3]));
    for (const CPoint& corner : c)
        EXPECT_NEAR(corner.DistanceTo(CPoint(1, 1, 0)), 0.0, 1e-12);
    Measure(face, {CPoint(0, 0, 0), CPoint(30, 0, 0), CPoint(30, 10, 0), CPoint(0, 10, 0), CPoint(12, 4, 0)});
    ASSERT_TRUE(face.GetCornerPoints(c[0], c[1], c[2], c[3]));
    const CPoint a = c[0], r = c[2];
    std::vector<CPoint> corners(c, c + 4);
    for (const CPoint& expected : {CPoint(0, 0, 0), CPoint(30, 0, 0), CPoint(30, 10, 0), CPoint(0, 10, 0)})
        EXPECT_TRUE(std::any_of(corners.begin(), corners.end(),
                                [&](const CPoint& p) { return p.DistanceTo(expected) < 1e-9; }));
    EXPECT_NEAR(a.DistanceTo(r), std::hypot(30.0, 10.0), 1e-9) << "c1 and c3 lie across the rectangle";
}

// A secondary datum plane contains the direction of the primary's normal: the face's points
// carried along it onto the primary are fitted by a line (or their centroid when they span no
// more than 1); a tertiary one is normal to both directions and is invalid when they are parallel.
TEST(PlaneDatumSimulation, SecondaryAndTertiaryPlanes)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane side;
    side.SetName("B");
    // A side wall x = 0 (normal -x), leaning 0.001 out at its top, measured along y and z.
    side.SetNominalPlane(CPlane(CPoint(0, 0, 5), CVector(-1, 0, 0)));
    std::vector<CProbePoint> probes;
    for (double y : {0.0, 20.0, 40.0})
        for (double z : {2.0, 8.0})
            probes.emplace_back(CPoint(0.001 * z, y, z), CVector(-1, 0, 0), 0.0);
    side.SetProbePoints(probes);
    ASSERT_TRUE(side.Solve());
    const CPlane primary(CPoint(0, 0, 0), CVector(0, 0, 1));
    ISupportDatumPlane& datum = side;
    const CPlane secondary = datum.GetSecondaryDatumPlane(primary, CVector(0, 0, 1));
    ASSERT_TRUE(secondary.IsValid());
    EXPECT_NEAR(secondary.GetNormal().GetZ(), 0.0, 1e-12);
    EXPECT_LT(secondary.GetNormal().GetX(), -0.999);
    // The points carried onto the primary lie at x = 0.002 and 0.008: the plane stands between.
    EXPECT_NEAR(secondary.DistanceTo(CPoint(0.005, 17, 3)), 0.0, 1e-9);
    EXPECT_NEAR(secondary.DistanceTo(side.GetActualPlane().GetPoint()), 0.0, 1e-9);

    const CPlane tertiary = datum.GetTertiaryDatumPlane(primary, CPlane(CPoint(0, 0, 0), CVector(1, 0, 0)),
                                                        CVector(0, 0, 1), CVector(1, 0, 0));
    ASSERT_TRUE(tertiary.IsValid());
    EXPECT_NEAR(std::fabs(tertiary.GetNormal().GetY()), 1.0, 1e-12);
    EXPECT_FALSE(datum.GetTertiaryDatumPlane(primary, primary, CVector(0, 0, 1), CVector(0, 0, 2)).IsValid());

    // Points within 1 of each other along the line give the plane through their centroid.
    CGDTPlane pad;
    pad.SetName("PAD");
    pad.SetNominalPlane(CPlane(CPoint(0, 0, 5), CVector(-1, 0, 0)));
    probes.clear();
    for (double y : {0.0, 0.4, 0.8})
        for (double z : {2.0, 8.0})
            probes.emplace_back(CPoint(0.002 * y, y, z), CVector(-1, 0, 0), 0.0);
    pad.SetProbePoints(probes);
    pad.Solve();
    pad.SetActualPlane(CPlane());
    const CPlane padPlane = static_cast<ISupportDatumPlane&>(pad).GetSecondaryDatumPlane(primary, CVector(0, 0, 1));
    ASSERT_TRUE(padPlane.IsValid());
    EXPECT_NEAR(padPlane.DistanceTo(CPoint(0.0008, 0.4, 0)), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(padPlane.GetNormal().GetX()), 1.0, 1e-12);
}
} // namespace PlaneDatumPlaneCases
