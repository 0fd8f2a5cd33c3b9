#include "ReportedErrors.h"

#include "gdtengine/features/ExtrudeFeature.h"
#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace ExtrudeFeatureCases
{

namespace
{
// Probe contacts on a quarter round of `radius` about the X axis at x = `x`, the nominal points
// on a round of 5.
std::vector<CProbePoint> QuarterRound(double radius, double x)
{
    std::vector<CProbePoint> probes;
    for (int i = 0; i < 7; ++i) {
        const double a = (std::numbers::pi / 2.0) * i / 6;
        const CVector out(0, std::cos(a), std::sin(a));
        probes.emplace_back(CPoint(x, radius * out.GetY(), radius * out.GetZ()) + out * 0.5, out,
                            CPoint(x, 5.0 * out.GetY(), 5.0 * out.GetZ()), out, 0.5);
    }
    return probes;
}

double SurfaceProfileOf(IGDTFeature& feature, CGDTSurfaceProfile& surface)
{
    surface.SetTolerance(0.1);
    surface.SetUpperBoundary(0.05);
    surface.SetFeature(&feature);
    EXPECT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
    return surface.GetMeasuredValue();
}
} // namespace

// A surface profile on the extrude judges the zones of all its components at once, as one
// feature carrying all their points would be judged.
TEST(ExtrudeFeature, ProfileOverItsComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet onDesign, proud;
    onDesign.SetName("F1");
    proud.SetName("F2");
    onDesign.SetProbePoints(QuarterRound(5.0, 0.0));
    proud.SetProbePoints(QuarterRound(5.03, 10.0));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.AddComponent(&onDesign);
    extrude.AddComponent(&proud);

    CGDTFillet together;
    together.SetName("F3");
    std::vector<CProbePoint> all = QuarterRound(5.0, 0.0), more = QuarterRound(5.03, 10.0);
    all.insert(all.end(), more.begin(), more.end());
    together.SetProbePoints(all);
    CGDTSurfaceProfile reference;
    const double expected = SurfaceProfileOf(together, reference);
    EXPECT_GT(expected, 0.005);
    CGDTSurfaceProfile whole;
    EXPECT_NEAR(SurfaceProfileOf(extrude, whole), expected, 1e-9);
    EXPECT_TRUE(extrude.IsSolved());
    EXPECT_EQ(whole.GetResults().size(), 14u);

    // A component without profile support adds nothing; without components there is no zone.
    CGDTPlane face;
    extrude.AddComponent(&face);
    int count = -1;
    auto* support = SurfaceProfileSupportOf(&extrude);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->GetZoneCount(&whole, count));
    EXPECT_EQ(count, 14);
    CGDTExtrude empty;
    empty.Solve();
    EXPECT_FALSE(SurfaceProfileSupportOf(&empty)->GetZoneCount(&whole, count));
    EXPECT_EQ(count, 0);
}

// The depth runs from the end feature to the reference face along the reference face's normal.
TEST(ExtrudeFeature, DepthFromTheReferenceToTheEnd)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane top, floor;
    top.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    top.SetActualPlane(CPlane(CPoint(1, 2, 0.01), CVector(0, 0, 1)));
    floor.SetNominalPlane(CPlane(CPoint(0, 0, -8), CVector(0, 0, 1)));
    floor.SetActualPlane(CPlane(CPoint(3, 0, -8.05), CVector(0, 0, 1)));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    CGDTDepth depth;
    depth.SetName("D1");
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(&extrude);
    EXPECT_FALSE(depth.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{9});

    extrude.SetEndFeature(&floor);
    extrude.SetReferenceFeature(&top);
    EXPECT_LT(floor.FindLink(&extrude), 0) << "the end feature is only kept";
    EXPECT_GE(top.FindLink(&extrude), 0);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    EXPECT_NEAR(lower, 8.0 - 0.05, 1e-12);
    ASSERT_TRUE(extrude.Solve());
    ASSERT_TRUE(depth.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 8.06, 1e-12);
    EXPECT_EQ(depth.GetStatus(), 2);
    EXPECT_EQ(extrude.GetComponentFeatures(), std::vector<IGDTObject*>{&floor});
    extrude.SetReferenceFeature(nullptr);
    EXPECT_LT(top.FindLink(&extrude), 0);
}
} // namespace ExtrudeFeatureCases
