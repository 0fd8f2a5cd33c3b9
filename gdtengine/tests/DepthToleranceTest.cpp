#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DepthTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace GDTAnalysis;

namespace DepthToleranceCases
{

namespace
{
// A bore down the Z axis from its mouth at z = 0 to its floor at z = -depth, nominal and
// measured; the measured floor leans by `lean` (its normal tipped towards X).
std::unique_ptr<CGDTCylinder> Bore(double nominalDepth, double measuredDepth, double lean = 0.0)
{
    auto bore = std::make_unique<CGDTCylinder>();
    bore->SetName("BORE");
    bore->SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    bore->SetNominalBoundingPlane1(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    bore->SetNominalBoundingPlane2(CPlane(CPoint(0, 0, -nominalDepth), CVector(0, 0, 1)));
    bore->SetActualCylinder(CCylinder(CPoint(0.01, 0, 0), CVector(0, 0, 1), 5.0));
    bore->SetActualBoundingPlane1(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    bore->SetActualBoundingPlane2(CPlane(CPoint(0.01, 0, -measuredDepth), CVector(lean, 0, 1)));
    return bore;
}
} // namespace

// The nominal depth runs between the end planes along the nominal axis; a given depth stands
// in for it only when asked for and not 0.
TEST(DepthTolerance, TheNominalDepthOfABore)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        bool useGiven;
        double given;
        double nominal;
    } rows[] = {{false, 8.0, 12.0}, {true, 8.0, 8.0}, {true, 0.0, 12.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nominal);
        auto bore = Bore(12.0, 12.0);
        bore->SetDepthGiven(true);
        bore->SetDepth(row.given);
        CGDTDepth depth;
        depth.SetUseFeatureDepth(row.useGiven);
        depth.SetToleranceOnly(-0.05, 0.05);
        depth.SetFeature(bore.get());
        double lower = 0, upper = 0;
        ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
        EXPECT_NEAR(lower, row.nominal - 0.05, 1e-12);
        EXPECT_NEAR(upper, row.nominal + 0.05, 1e-12);
    }

    // An end plane along the axis never meets it, even when a given depth would be used.
    auto bore = Bore(12.0, 12.0);
    bore->SetNominalBoundingPlane2(CPlane(CPoint(5, 0, 0), CVector(1, 0, 0)));
    bore->SetDepthGiven(true);
    bore->SetDepth(8.0);
    CGDTDepth depth;
    depth.SetName("DEPTH1");
    depth.SetUseFeatureDepth(true);
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(bore.get());
    double nominal = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{105});
    EXPECT_EQ(nominal, -1.0);

    // A face has no depth.
    CGDTPlane face;
    face.SetName("FACE");
    depth.SetFeature(&face);
    GetErrorList()->clear();
    EXPECT_FALSE(depth.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{105});
}

// The measured depth runs along the measured axis between the measured end planes.
TEST(DepthTolerance, TheMeasuredDepthAgainstTheLimits)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        double measured, lean;
        int status;
    } rows[] = {{12.03, 0.0, 1}, {12.06, 0.0, 2}, {11.94, 0.0, 2}, {12.0, 0.001, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.measured);
        auto bore = Bore(12.0, row.measured, row.lean);
        CGDTDepth depth;
        depth.SetName("DEPTH2");
        depth.SetToleranceOnly(-0.05, 0.05);
        depth.SetFeature(bore.get());
        ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(depth.GetStatus(), row.status);
        // On a leaning floor through the axis point the axis still meets it at that point.
        EXPECT_NEAR(depth.GetMeasuredValue(), row.measured, 1e-12);
        const std::vector<CDepthResult> results = depth.GetResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].GetFeature(), bore.get());
        EXPECT_NEAR(results[0].GetValue(), row.measured, 1e-12);
        EXPECT_NEAR(results[0].GetExcess(), std::fabs(12.0 - row.measured) - 0.05, 1e-12);
    }
}

// The members of a pattern of holes must agree on their depth within 0.00001.
TEST(DepthTolerance, APatternOfHolesSharesOneDepth)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    for (auto [second, agreed] : {std::pair{10.000004, true}, std::pair{10.00002, false}}) {
        SCOPED_TRACE(second);
        auto first = Bore(10.0, 10.0), other = Bore(second, second);
        CGDTPattern pattern;
        pattern.SetName("Pattern");
        ASSERT_TRUE(pattern.SetSubFeatures({first.get(), other.get()}));
        CGDTDepth depth;
        depth.SetToleranceOnly(-0.05, 0.05);
        depth.SetFeature(&pattern);
        GetErrorList()->clear();
        double nominal = -1.0;
        EXPECT_EQ(depth.ComputeNominal(&nominal), agreed);
        EXPECT_DOUBLE_EQ(nominal, agreed ? 10.0 : -1.0);
        EXPECT_TRUE(Codes().empty());
    }
}

// On a pattern each hole is judged by a copy; the deepest excess stands for the pattern.
TEST(DepthTolerance, APatternIsJudgedByItsWorstHole)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    auto first = Bore(12.0, 12.03), second = Bore(12.0, 12.07), third = Bore(12.0, 11.99);
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({first.get(), second.get(), third.get()}));
    CGDTDepth depth;
    depth.SetName("DEPTH4");
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(&pattern);
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(depth.GetStatus(), 2);
    EXPECT_NEAR(depth.GetMeasuredValue(), 12.07, 1e-12);
    const std::vector<CDepthResult> results = depth.GetResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].GetFeature(), first.get()) << "records in member order";
    EXPECT_NEAR(results[1].GetExcess(), 0.02, 1e-12);

    // A member that cannot be judged leaves the pattern in error with nothing stored.
    third->SetActualBoundingPlane2(CPlane());
    depth.Reset();
    EXPECT_FALSE(depth.Evaluate());
    EXPECT_EQ(depth.GetStatus(), 3);
    EXPECT_TRUE(depth.GetResults().empty());
}

TEST(DepthTolerance, RefusedSetUps)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTDepth depth;
    depth.SetName("DEPTH3");
    depth.SetToleranceOnly(-0.05, 0.05);

    CGDTPlane face;
    face.SetName("FACE");
    depth.SetFeature(&face);
    EXPECT_FALSE(depth.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{104});

    // Without its nominal end planes a bore has no depth to judge.
    auto bore = Bore(12.0, 12.0);
    bore->SetNominalBoundingPlane1(CPlane());
    depth.SetPlusMinus(12.0, -0.05, 0.05);
    depth.SetFeature(bore.get());
    EXPECT_FALSE(depth.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{9});

    // Without its measured end planes it was not evaluated; the status stays as it was.
    bore = Bore(12.0, 12.0);
    bore->SetActualBoundingPlane2(CPlane());
    depth.SetFeature(bore.get());
    EXPECT_FALSE(depth.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{10});
    EXPECT_EQ(depth.GetStatus(), 0);

    // A floor along the measured axis is never reached.
    bore = Bore(12.0, 12.0);
    bore->SetActualBoundingPlane2(CPlane(CPoint(5, 0, 0), CVector(1, 0, 0)));
    depth.SetFeature(bore.get());
    EXPECT_FALSE(depth.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{100});

    depth.SetDimensionType(0);
    EXPECT_FALSE(depth.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{91});
}
} // namespace DepthToleranceCases
