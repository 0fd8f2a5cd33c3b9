/*
 * Exercises CGDTCorTol, which judges one coordinate of a feature's location against limits, on
 * single features, on patterns and on set-ups it must refuse. Nominal and actual geometry is set
 * directly on the features and no probe points are given, so the expected coordinates can be
 * worked out by hand. Each test creates an engine context and a scope on it before any feature or
 * tolerance, and reads failures back as numeric codes from the error list. The statuses seen are 0
 * after a reset, 1 within the limits, 2 outside them and 3 when the evaluation failed.
 */
#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"
#include "gdtengine/tolerances/CorTolSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace GDTAnalysis;

namespace CoordinateToleranceCases
{

namespace
{
// A measuring frame at (1, 2, 3) whose x axis runs along world Y and y axis along world -X:
// world (1, 2 + a, 3 + b) lies at x = a, z = b in it.
CTransform TurnedFrame()
{
    return CTransform(CPoint(1, 2, 3), CVector(0, 1, 0), CVector(-1, 0, 0));
}

// Four features located (nominally) at `nominal` and measured at `actual`.
struct Located {
    CGDTPlane face;
    CGDTCylinder bore;
    CGDTCircle circle;
    CGDTPoint point;

    // Both locations share the direction +Z and the radius 5, so nominal and actual differ in
    // position alone. Setting the actual geometry here is what lets Evaluate succeed without
    // points to fit.
    Located(const CPoint& nominal, const CPoint& actual)
    {
        face.SetName("FACE");
        face.SetNominalPlane(CPlane(nominal, CVector(0, 0, 1)));
        face.SetActualPlane(CPlane(actual, CVector(0, 0, 1)));
        bore.SetName("BORE");
        bore.SetNominalCylinder(CCylinder(nominal, CVector(0, 0, 1), 5.0));
        bore.SetActualCylinder(CCylinder(actual, CVector(0, 0, 1), 5.0));
        circle.SetName("CIRCLE");
        circle.SetNominalCircle(CCircle(nominal, CVector(0, 0, 1), 5.0));
        circle.SetActualCircle(CCircle(actual, CVector(0, 0, 1), 5.0));
        point.SetName("POINT");
        point.SetNominalPoint(nominal);
        point.SetNominalVector(CUnitVector(CVector(0, 0, 1)));
        point.SetActualPoint(actual);
        point.SetActualVector(CUnitVector(CVector(0, 0, 1)));
    }
    // The pointers lead into this object, so it must outlive any tolerance or pattern that is
    // handed them.
    std::vector<IGDTFeature*> All() { return {&face, &bore, &circle, &point}; }
};
} // namespace

// The coordinate of each feature's location along the chosen axis of each frame, judged
// against the limits with their 1e-12 margin.
TEST(CoordinateTolerance, TheLocationAlongTheAxisOfTheFrame)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        double actualZ;
        // The first two rows past 5.1 straddle the margin: 5e-13 over the limit still passes,
        // 2e-12 over it fails. 4.9 - 2e-12 checks the same margin at the lower limit.
        int status;
    } rows[] = {{5.0, 1}, {5.1 + 5e-13, 1}, {5.1 + 2e-12, 2}, {4.9 - 2e-12, 2}, {4.95, 1}};
    for (const Row& row : rows) {
        // X and Y are 7 and 8, well away from 5, so reading the wrong axis would show up in the
        // measured value.
        Located features(CPoint(7, 8, 5.0), CPoint(7, 8, row.actualZ));
        for (IGDTFeature* feature : features.All()) {
            SCOPED_TRACE(std::string(feature->GetName().GetBuffer()) + " " + std::to_string(row.actualZ));
            CGDTCorTol cortol;
            cortol.SetName("COORD1");
            cortol.SetPlusMinus(5.0, -0.1, 0.1);
            cortol.SetAxis(5); // any index beyond Y is Z
            cortol.SetFeature(feature);
            ASSERT_TRUE(cortol.Evaluate()) << testing::PrintToString(Codes());
            EXPECT_EQ(cortol.GetStatus(), row.status);
            EXPECT_DOUBLE_EQ(cortol.GetMeasuredValue(), row.actualZ);
            const std::vector<CCorTolResult> results = cortol.GetResults();
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0].GetFeature(), feature);
            EXPECT_DOUBLE_EQ(results[0].GetNominal(), 5.0);
            EXPECT_DOUBLE_EQ(results[0].GetActual(), row.actualZ);
            // The excess is the distance from the nominal less the tolerance, so it is negative
            // inside the limits: 4.95 gives 0.05 - 0.1 = -0.05.
            EXPECT_NEAR(results[0].GetExcess(), std::fabs(5.0 - row.actualZ) - 0.1, 1e-14);
            cortol.Reset();
            EXPECT_TRUE(cortol.GetResults().empty());
            EXPECT_EQ(cortol.GetStatus(), 0);
        }
    }

    // The nominal in the nominal frame, the actual in the actual one; type 3 takes its limits
    // about the nominal coordinate.
    Located features(CPoint(1, 9, 3), CPoint(1.03, 9.02, 3));
    for (IGDTFeature* feature : features.All()) {
        SCOPED_TRACE(feature->GetName().GetBuffer());
        CGDTCorTol cortol;
        cortol.SetName("COORD2");
        cortol.SetToleranceOnly(-0.01, 0.01);
        cortol.SetAxis(0);
        cortol.SetNominalFrame(TurnedFrame());
        cortol.SetActualFrame(CTransform(0, 0.03, 0, 0, 0, 0));
        cortol.SetFeature(feature);
        double lower = 0, upper = 0;
        ASSERT_TRUE(cortol.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
        EXPECT_NEAR(lower, 6.99, 1e-12);
        EXPECT_NEAR(upper, 7.01, 1e-12);
        ASSERT_TRUE(cortol.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(cortol.GetMeasuredValue(), 1.03, 1e-12) << "x of the actual frame";
        EXPECT_EQ(cortol.GetStatus(), 2);
        EXPECT_NEAR(cortol.GetResults().at(0).GetNominal(), 7.0, 1e-12);
    }
}

// The members of a pattern must agree on the nominal coordinate within 0.00001.
TEST(CoordinateTolerance, APatternsMembersShareOneNominal)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        double third;
        bool agreed;
    } rows[] = {{5.000008, true}, {5.00002, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.third);
        // The pattern is given raw pointers. Holding each point through a unique_ptr keeps its
        // address fixed while the vector grows.
        std::vector<std::unique_ptr<CGDTPoint>> points;
        std::vector<IGDTObject*> members;
        for (double z : {5.0, 5.000005, row.third}) {
            points.push_back(std::make_unique<CGDTPoint>());
            points.back()->SetName("P");
            points.back()->SetNominalPoint(CPoint(0, 0, z));
            points.back()->SetNominalVector(CUnitVector(CVector(0, 0, 1)));
            members.push_back(points.back().get());
        }
        CGDTPattern pattern;
        pattern.SetName("Pattern");
        ASSERT_TRUE(pattern.SetSubFeatures(members));
        CGDTCorTol cortol;
        cortol.SetToleranceOnly(-0.1, 0.1);
        cortol.SetAxis(2);
        cortol.SetFeature(&pattern);
        GetErrorList()->clear();
        double nominal = -1.0;
        EXPECT_EQ(cortol.ComputeNominal(&nominal), row.agreed);
        // The first member's coordinate is returned, not a mean, which would be about 5.000004. On
        // disagreement the output keeps its initial -1.0.
        EXPECT_DOUBLE_EQ(nominal, row.agreed ? 5.0 : -1.0);
        EXPECT_TRUE(Codes().empty()) << "disagreeing members fail without a message";
    }
}

// On a pattern each member is judged by a copy; the member with the largest excess gives the value.
TEST(CoordinateTolerance, APatternIsJudgedByItsWorstMember)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    // The excesses are 0.07 - 0.1 = -0.03 and 0.08 - 0.1 = -0.02, so the second bore is the worst
    // although both are within limits.
    Located low(CPoint(0, 0, 5), CPoint(0, 0, 4.93)), high(CPoint(0, 0, 5), CPoint(0, 0, 5.08));
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({&low.bore, &high.bore}));
    CGDTCorTol cortol;
    cortol.SetName("COORD4");
    cortol.SetPlusMinus(5.0, -0.1, 0.1);
    cortol.SetAxis(2);
    cortol.SetFeature(&pattern);
    ASSERT_TRUE(cortol.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(cortol.GetStatus(), 1);
    EXPECT_NEAR(cortol.GetMeasuredValue(), 5.08, 1e-12) << "0.08 off the nominal is the worse";
    ASSERT_EQ(cortol.GetResults().size(), 2u);
    // Moving one member to 5.12 gives it an excess of 0.02. Evaluating again must pick up the new
    // cylinder without the pattern being set again.
    high.bore.SetActualCylinder(CCylinder(CPoint(0, 0, 5.12), CVector(0, 0, 1), 5.0));
    ASSERT_TRUE(cortol.Evaluate());
    EXPECT_EQ(cortol.GetStatus(), 2);

    // A pattern has no location of its own.
    void* out = nullptr;
    ASSERT_TRUE(pattern.QueryInterface(3022, &out));
    double offset = -1;
    // The void pointer is read as the base interface first and only then cast down, so that any
    // offset between the two types is applied.
    auto* support = static_cast<ISupportGDTCorTol*>(static_cast<ISupportGDTBase*>(out));
    EXPECT_FALSE(support->GetNominalOffset(CVector(0, 0, 1), CTransform(), offset));

    // One unsupported member is enough to refuse the whole pattern, and the message names that
    // member rather than the pattern.
    CGDTSurface surface;
    surface.SetName("SURF");
    ASSERT_TRUE(pattern.SetSubFeatures({&low.bore, &surface}));
    EXPECT_FALSE(cortol.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{88});
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("SURF"));
    // An empty member list is accepted by the pattern itself; it is the tolerance that refuses it.
    ASSERT_TRUE(pattern.SetSubFeatures({}));
    EXPECT_FALSE(cortol.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{144});
}

TEST(CoordinateTolerance, RefusedSetUps)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCorTol cortol;
    cortol.SetName("COORD3");

    CGDTSurface surface;
    surface.SetName("SURF");
    cortol.SetPlusMinus(5.0, -0.1, 0.1);
    cortol.SetFeature(&surface);
    EXPECT_FALSE(cortol.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{88});

    // Nominal and actual coincide, leaving the dimension type as the only thing to refuse.
    Located features(CPoint(0, 0, 5), CPoint(0, 0, 5));
    cortol.SetFeature(&features.face);
    cortol.SetDimensionType(0);
    EXPECT_FALSE(cortol.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{91});

    // A face that cannot be fitted was not evaluated.
    CGDTPlane bare;
    bare.SetName("BARE");
    bare.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    // Restores a usable dimension type after the 0 set above, so that the failure comes from the
    // face.
    cortol.SetPlusMinus(5.0, -0.1, 0.1);
    cortol.SetFeature(&bare);
    EXPECT_FALSE(cortol.Evaluate());
    // Only the last code is compared, which leaves room for messages reported earlier in the same
    // evaluation.
    EXPECT_EQ(Codes().back(), 10);
    EXPECT_EQ(cortol.GetStatus(), 3);

    // Asked without a tolerance, the support says the feature was not evaluated.
    void* out = nullptr;
    ASSERT_TRUE(features.point.QueryInterface(GDTIds::SupportFor(GDTIds::CorTolType), &out));
    // The list still holds the code from the bare face; without clearing it the exact match below
    // could not tell which call reported the 10.
    GetErrorList()->clear();
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(out)->Evaluate(nullptr));
    ASSERT_EQ(Codes(), std::vector<int>{10});
    EXPECT_EQ(GetErrorList()->front().GetArgument1(), features.point.GetName());

    EXPECT_TRUE(cortol.QueryInterface(GDTIds::DimensionTolerance, &out));
    EXPECT_FALSE(cortol.QueryInterface(GDTIds::SizeTolerance, &out));
}
} // namespace CoordinateToleranceCases
