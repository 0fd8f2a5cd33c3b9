#include "ReportedErrors.h"

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/CompositeDistanceBetween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace GDTAnalysis;

namespace CompositeDistanceCases
{

namespace
{
// The composite kind as a client of the engine would make it.
class Composite final : public CGDTToleranceKind<IGDTCompositeDistanceBetween, GDTIds::CompositeDistanceBetweenType,
                                                 GDTIds::DimensionTolerance>
{
};

std::unique_ptr<CGDTPoint> PointAt(const char* name, double nominalX, double actualX)
{
    auto point = std::make_unique<CGDTPoint>();
    point->SetName(name);
    point->SetNominalPoint(CPoint(nominalX, 0, 0));
    point->SetNominalVector(CUnitVector(0, 0, 1));
    point->SetActualPoint(CPoint(actualX, 0, 0));
    point->SetActualVector(CUnitVector(0, 0, 1));
    return point;
}

bool Links(IGDTObject& feature, IGDTObject* object)
{
    const auto links = feature.GetLinks();
    return std::find(links.begin(), links.end(), object) != links.end();
}

class CompositeDistance : public ::testing::Test
{
protected:
    CompositeDistance()
    {
        composite.SetName("CDB");
        composite.SetOriginFeature(origin.get());
        composite.SetSecondFeature(second.get());
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPoint> origin = PointAt("O", -5, -5), second = PointAt("S", 0, 0);
    Composite composite;
};
} // namespace

TEST_F(CompositeDistance, TheUpperTierTargetMeasuresFromTheOriginToTheSecondFeature)
{
    composite.SetPlusMinus(5, -0.01, 0.01);
    composite.SetDirectionMode(1);
    CGDTDistanceBetween target;
    target.SetPatternCircle(1);
    composite.CopyUpperTierTo(target);
    EXPECT_EQ(target.GetOriginFeature(), origin.get());
    EXPECT_EQ(target.GetFeature(), second.get());
    EXPECT_TRUE(Links(*origin, &target));
    EXPECT_TRUE(Links(*second, &target));
    double nominal = 0, minus = 0, plus = 0;
    ASSERT_TRUE(target.GetPlusMinus(&nominal, &minus, &plus));
    EXPECT_EQ(nominal, 5);
    EXPECT_EQ(target.GetDirectionMode(), 1);
    EXPECT_EQ(target.GetPatternCircle(), 1) << "not a tier setting";

    // Without a second feature the target loses the feature it had.
    composite.SetSecondFeature(nullptr);
    composite.CopyUpperTierTo(target);
    EXPECT_EQ(target.GetFeature(), nullptr);
    EXPECT_FALSE(Links(*second, &target));
}

TEST_F(CompositeDistance, TheLowerTierTargetKeepsItsFeatures)
{
    CLowerTierDimension lower;
    lower.dimensionType = 1;
    lower.nominal = 5;
    lower.plus = 0.05;
    lower.minus = -0.05;
    composite.SetLowerTier(lower);
    CGDTDistanceBetween target;
    target.SetOriginFeature(second.get());
    target.SetFeature(origin.get());
    composite.CopyLowerTierTo(target);
    EXPECT_EQ(target.GetOriginFeature(), second.get());
    EXPECT_EQ(target.GetFeature(), origin.get());
    double nominal = 0, minus = 0, plus = 0;
    ASSERT_TRUE(target.GetPlusMinus(&nominal, &minus, &plus));
    EXPECT_EQ(nominal, 5);
    EXPECT_EQ(minus, -0.05);
    EXPECT_EQ(plus, 0.05);
    EXPECT_EQ(composite.GetDimensionType(), 0) << "the composite's own dimension is unchanged";
    EXPECT_FALSE(target.GetDirection().IsValid());
}

TEST_F(CompositeDistance, ReleaseForgetsEveryRoleOfTheDying)
{
    // A feature that is both the origin and the second feature, destroyed.
    composite.SetOriginFeature(second.get());
    second.reset();
    EXPECT_EQ(composite.GetOriginFeature(), nullptr);
    EXPECT_EQ(composite.GetSecondFeature(), nullptr);

    auto stranger = PointAt("X", 1, 1);
    composite.SetOriginFeature(origin.get());
    composite.ReleaseObject(stranger.get());
    EXPECT_EQ(composite.GetOriginFeature(), origin.get());
}

TEST_F(CompositeDistance, APatternIsJudgedOnBothTiersAlongOneDirection)
{
    // Members nominally 10 apart along X, measured 10.02, 9.99 and 10.01 apart; the origin 5
    // before the first member, which is the second feature.
    auto p0 = PointAt("P0", 0, 0), p1 = PointAt("P1", 20, 20.01), p2 = PointAt("P2", 10, 10.02),
         p3 = PointAt("P3", 30, 30.02);
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({p0.get(), p1.get(), p2.get(), p3.get()}));
    composite.SetSecondFeature(p0.get());
    composite.SetDirectionMode(1);
    composite.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    composite.SetPlusMinus(5, -0.01, 0.01);
    CLowerTierDimension lower;
    lower.dimensionType = 1;
    lower.nominal = 10;
    lower.plus = 0.015;
    lower.minus = -0.015;
    composite.SetLowerTier(lower);
    composite.SetFeature(&pattern);

    ASSERT_TRUE(composite.Evaluate());
    const auto results = composite.GetResults();
    ASSERT_EQ(results.size(), 4u) << "the upper tier and three neighbouring pairs";
    EXPECT_EQ(results[0].GetFeature(), p0.get());
    EXPECT_NEAR(results[0].GetValue(), 5.0, 1e-12);
    const double pairs[] = {10.02, 9.99, 10.01};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(results[i + 1].GetValue(), pairs[i], 1e-12) << i;
    EXPECT_NEAR(composite.GetMeasuredValue(), 10.02, 1e-12);
    EXPECT_EQ(composite.GetStatus(), 2);

    composite.SetDistanceKind(IGDTDistanceBetween::InSpace);
    EXPECT_FALSE(composite.Validate());
    ASSERT_EQ(Codes(), std::vector<int>{132});
    EXPECT_EQ(GetErrorList()->front().GetArgument1(), CMyString("CDB"));
}
} // namespace CompositeDistanceCases
