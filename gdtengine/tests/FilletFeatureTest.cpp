#include "ReportedErrors.h"

#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/SizeTolerances.h"
#include "gdtengine/tolerances/SurfaceFinishTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace GDTAnalysis;

namespace FilletFeatureCases
{

namespace
{
// Probe contacts on a quarter round of `radius` about the X axis in the plane x = 0, a probe of
// radius 0.5 touching from outside (its centre 0.5 out along the normal), so the measured points
// lie on the round; the nominal points lie on a round of 5.
std::vector<CProbePoint> QuarterRound(double radius, int count = 7)
{
    std::vector<CProbePoint> probes;
    for (int i = 0; i < count; ++i) {
        const double a = (std::numbers::pi / 2.0) * i / (count - 1);
        const CVector out(0, std::cos(a), std::sin(a));
        probes.emplace_back(CPoint(0, radius * out.GetY(), radius * out.GetZ()) + out * 0.5, out * 3.0,
                            CPoint(0, 5.0 * out.GetY(), 5.0 * out.GetZ()), out, 0.5);
    }
    return probes;
}

CGDTRadius RadiusLimits(double lower, double upper)
{
    CGDTRadius radius;
    radius.SetName("R1");
    radius.SetLimits(lower, upper);
    return radius;
}
} // namespace

// Each probe centre moves back by the probe radius along its unit direction.
TEST(FilletFeature, ComparisonPointsAndSolving)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet fillet;
    fillet.SetName("F1");
    EXPECT_TRUE(fillet.GetOptionFlag());
    EXPECT_EQ(fillet.GetNominalRadius(), 0.0);
    EXPECT_FALSE(fillet.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});
    EXPECT_FALSE(fillet.IsSolved());

    fillet.SetProbePoints({CProbePoint(CPoint(0, 0, 10), CVector(0, 0, 2), CPoint(0, 0, 9.5), CVector(0, 0, 4), 0.5)});
    ASSERT_TRUE(fillet.Solve());
    EXPECT_TRUE(fillet.IsSolved());
    const std::vector<CCompPt> points = fillet.GetComparisonPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].GetPoint1().DistanceTo(CPoint(0, 0, 9.5)), 0.0, 1e-15);
    EXPECT_NEAR(points[0].GetNormal1().GetZ(), 1.0, 1e-15);
    EXPECT_NEAR(points[0].GetNormal2().GetZ(), 1.0, 1e-15);

    // New probe points unsolve it; the next solve rebuilds the comparison points.
    fillet.SetProbePoints(QuarterRound(5.0));
    EXPECT_FALSE(fillet.IsSolved());
    EXPECT_TRUE(fillet.GetComparisonPoints().empty());
    ASSERT_TRUE(fillet.Solve());
    EXPECT_EQ(fillet.GetComparisonPoints().size(), 7u);

    void* out = nullptr;
    for (int id : {0, 600, 1053, 3003, 3018, 3019, 3020, 3021, 3032})
        EXPECT_TRUE(fillet.QueryInterface(id, &out)) << id;
    EXPECT_TRUE(fillet.QueryInterface(1, &out));
    EXPECT_EQ(out, static_cast<IMeasurePoints*>(&fillet));
    EXPECT_FALSE(fillet.QueryInterface(3002, &out));
    EXPECT_EQ(fillet.GetTypeId(), 1053);
}

// The fitted radius against radius limits (the size limits are their doubles): the fit of
// points on a round of 5.1 passes 4.9 to 5.1; on one of 5.1000001 it fails by the excess.
TEST(FilletFeature, TheRadiusFit)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        double round;
        int status;
    } rows[] = {{5.1, 1}, {5.0, 1}, {5.1000001, 2}, {5.1001, 2}, {4.89, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.round);
        CGDTFillet fillet;
        fillet.SetName("F1");
        fillet.SetNominalRadius(5.0);
        fillet.SetProbePoints(QuarterRound(row.round));
        CGDTRadius radius = RadiusLimits(4.9, 5.1);
        radius.SetFeature(&fillet);
        double nominal = 0.0;
        ASSERT_TRUE(radius.ComputeNominal(&nominal));
        EXPECT_EQ(nominal, 5.0) << "the fillet's design radius";
        ASSERT_TRUE(radius.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(radius.GetStatus(), row.status);
        EXPECT_NEAR(radius.GetMeasuredValue(), row.round, 1e-9);
        const std::vector<CRadiusResult> results = radius.GetResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].GetFeature(), &fillet);
        EXPECT_NEAR(results[0].GetValue(), row.round, 1e-9);
        EXPECT_NEAR(results[0].GetExcess(), std::fabs(5.0 - row.round) - 0.1, 1e-9);
        EXPECT_EQ(results[0].GetNominal(), 5.0);
    }
}

// What keeps the radius from being fitted leaves status 3 and the earlier results.
TEST(FilletFeature, RadiusRefusals)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet fillet;
    fillet.SetName("F1");
    fillet.SetProbePoints(QuarterRound(5.0));
    CGDTRadius radius = RadiusLimits(4.9, 5.1);
    radius.SetFeature(&fillet);
    EXPECT_FALSE(radius.Evaluate()) << "no design radius";
    EXPECT_EQ(Codes(), std::vector<int>{10});
    EXPECT_EQ(radius.GetStatus(), 3);

    fillet.SetNominalRadius(5.0);
    fillet.SetProbePoints(QuarterRound(5.0, 2));
    EXPECT_FALSE(radius.Evaluate()) << "two points";
    EXPECT_EQ(Codes(), std::vector<int>{6});
    EXPECT_EQ(radius.GetStatus(), 3);
    EXPECT_EQ(radius.GetMeasuredValue(), -1.0);
    EXPECT_TRUE(radius.GetResults().empty());

    CGDTRadius undefined;
    undefined.SetName("R2");
    undefined.SetFeature(&fillet);
    fillet.SetProbePoints(QuarterRound(5.0));
    EXPECT_FALSE(undefined.Validate());
    EXPECT_FALSE(undefined.Evaluate());
    EXPECT_EQ(undefined.GetStatus(), 0) << "its validation already refuses it";
}

// The finish on a fillet is judged as on any surface.
TEST(FilletFeature, SurfaceFinish)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet fillet;
    for (auto [actual, status] : {std::pair{1.6, 1}, std::pair{1.6000001, 2}}) {
        CGDTSurfaceFinish finish;
        finish.SetMaximum(1.6);
        finish.SetActual(actual);
        finish.SetFeature(&fillet);
        ASSERT_TRUE(finish.Evaluate());
        EXPECT_EQ(finish.GetStatus(), status);
        ASSERT_EQ(finish.GetResults().size(), 1u);
        EXPECT_NEAR(finish.GetResults()[0].GetExcess(), actual - 1.6, 1e-15);
    }
}
// The profiles of a fillet: one planar zone per comparison point; without points error 5 names
// the tolerance; a line profile needs its planar direction (79).
TEST(FilletFeature, Profiles)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet fillet;
    fillet.SetName("F1");
    fillet.SetNominalRadius(5.0);
    fillet.SetProbePoints(QuarterRound(5.0));
    CGDTSurfaceProfile surface;
    surface.SetName("SP1");
    surface.SetTolerance(0.1);
    surface.SetUpperBoundary(0.05);
    surface.SetFeature(&fillet);
    ASSERT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(surface.GetStatus(), 1);
    EXPECT_NEAR(surface.GetMeasuredValue(), 0.0, 1e-9) << "every point on the design round";
    EXPECT_EQ(surface.GetResults().size(), 7u);

    CGDTLineProfile line;
    line.SetName("LP1");
    line.SetTolerance(0.1);
    line.SetUpperBoundary(0.05);
    line.SetFeature(&fillet);
    EXPECT_FALSE(line.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});
    line.SetPlanarDirection(CUnitVector(1, 0, 0));
    EXPECT_TRUE(line.Validate()) << testing::PrintToString(Codes());

    CGDTFillet bare;
    bare.SetName("F2");
    surface.SetFeature(&bare);
    EXPECT_FALSE(surface.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{7, 5}));
    EXPECT_NE(std::string(GetErrorList()->back().GetText().GetBuffer()).find("SP1"), std::string::npos);
    EXPECT_EQ(surface.GetStatus(), 3);
}
} // namespace FilletFeatureCases
