#include "DimensionFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/AngularDimensions.h"
#include "gdtengine/tolerances/CompoundDimensions.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>

using namespace GDTAnalysis;
using namespace DimensionFakes;

namespace DimensionKindsCases
{

namespace
{
using ConeAngleMeasured =
    MeasuredFeature<JudgingSupport<IGDTConeAngle, CConeAngleResult, GDTIds::ConeAngleType, ISupportGDTConeAngle>>;

// A feature whose cone-angle support also gives a planted nominal angle and leg length.
class ConeAngleSupport
    : public JudgingSupport<IGDTConeAngle, CConeAngleResult, GDTIds::ConeAngleType, ISupportGDTConeAngle>
{
public:
    ConeAngleSupport(IGDTObject& owner, double actual, double nominal, double leg)
        : JudgingSupport(owner, actual), m_nominal(nominal), m_leg(leg)
    {
    }
    bool GetNominalConeAngle(double& angle, double& legLength) override
    {
        angle = m_nominal;
        legLength = m_leg;
        return true;
    }

private:
    double m_nominal, m_leg;
};
using ConeFeature = MeasuredFeature<ConeAngleSupport>;

class WidthSupport : public JudgingSupport<IGDTWidth, CWidthResult, GDTIds::WidthType>
{
public:
    using JudgingSupport::JudgingSupport;
};
using WidthFeature = MeasuredFeature<WidthSupport>;

std::vector<std::unique_ptr<IGDTDimensionTolerance>> EveryKind()
{
    std::vector<std::unique_ptr<IGDTDimensionTolerance>> kinds;
    kinds.push_back(std::make_unique<CGDTConeAngle>());
    kinds.push_back(std::make_unique<CGDTCounterBore>());
    kinds.push_back(std::make_unique<CGDTCounterSinkAngle>());
    kinds.push_back(std::make_unique<CGDTCounterSinkDiameter>());
    kinds.push_back(std::make_unique<CGDTChamferDimension>());
    kinds.push_back(std::make_unique<CGDTLength>());
    kinds.push_back(std::make_unique<CGDTWidth>());
    return kinds;
}
} // namespace

// Each kind answers its type id, the annotation and the dimension tolerance; only the counterbore,
// length and width are size tolerances; a feature without the kind's support is named by the
// kind's own error.
TEST(DimensionKinds, IdentityAndTheFeatureThatLacksTheSupport)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        int type;
        bool size;
        int invalidFeature;
    } rows[] = {{2025, false, 93}, {2026, true, 101}, {2027, false, 102}, {2028, false, 103},
                {2030, false, 107}, {2005, true, 94},  {2004, true, 87}};
    auto kinds = EveryKind();
    CGDTCylinder bore;
    bore.SetName("BORE");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        IGDTDimensionTolerance& kind = *kinds[i];
        SCOPED_TRACE(rows[i].type);
        EXPECT_EQ(kind.GetTypeId(), rows[i].type);
        void* out = nullptr;
        for (int id : {0, 500, 502, rows[i].type}) {
            ASSERT_TRUE(kind.QueryInterface(id, &out)) << id;
            EXPECT_EQ(out, static_cast<IGDTAnnotation*>(&kind));
        }
        EXPECT_EQ(kind.QueryInterface(501, &out), rows[i].size);
        EXPECT_FALSE(kind.QueryInterface(503, &out));
        EXPECT_FALSE(kind.QueryInterface(rows[i].type + 1000, &out));

        kind.SetName("DIM");
        EXPECT_FALSE(kind.Validate());
        EXPECT_EQ(Codes(), std::vector<int>{121});
        kind.SetFeature(&bore);
        EXPECT_FALSE(kind.Validate());
        ASSERT_EQ(Codes(), std::vector<int>{rows[i].invalidFeature});
        EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("BORE"), std::string::npos);
        kind.SetFeature(nullptr);
    }
}

// The limit rule by dimension type, with the feature's nominal for the odd types above 1.
TEST(DimensionKinds, LimitsByDimensionType)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    WidthFeature slot(4.0);
    slot.SetName("SLOT");
    // Nothing set: error 91 from the limits and from the nominal value.
    CGDTWidth width;
    width.SetName("W1");
    width.SetFeature(&slot);
    double lower = 0.0, upper = 0.0, nominal = -1.0;
    EXPECT_FALSE(width.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{91});
    GetErrorList()->clear();
    EXPECT_FALSE(width.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{91});
    EXPECT_EQ(nominal, -1.0);

    width.SetPlusMinus(10.0, -0.1, 0.2);
    ASSERT_TRUE(width.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 9.9);
    EXPECT_DOUBLE_EQ(upper, 10.2);
    width.SetLimits(3.9, 4.1);
    width.SetDimensionType(5);
    ASSERT_TRUE(width.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 3.9);
    EXPECT_DOUBLE_EQ(upper, 4.1);

    // Type 3 about the size the feature gives; a size handed in stands for it.
    FakeSizedFeature block(4.0, 25.0);
    block.SetName("BLOCK");
    width.SetFeature(&block);
    width.SetToleranceOnly(-0.02, 0.03);
    ASSERT_TRUE(width.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 3.98);
    EXPECT_DOUBLE_EQ(upper, 4.03);
    ASSERT_TRUE(width.GetSizeLimits(lower, upper, true, 6.0));
    EXPECT_DOUBLE_EQ(lower, 5.98);
    EXPECT_DOUBLE_EQ(upper, 6.03);
    IGDTSizeTolerance* size = SizeToleranceOf(&width);
    ASSERT_EQ(size, static_cast<IGDTSizeTolerance*>(&width)) << "the size tolerance is the width's second base";
    EXPECT_EQ(size->GetTypeId(), GDTIds::WidthType);
    ASSERT_TRUE(size->GetSizeLimits(lower, upper, false, 0.0));
    EXPECT_DOUBLE_EQ(lower, 3.98);

    // Types 8 and 9: the general tolerance of the nominal, of the feature's for 9.
    CGDTBlockTolerances general;
    general.SetMode(1);
    general.SetClass(1);
    CGDTLength length;
    length.SetFeature(&block);
    length.SetBlockTolerances(&general);
    length.SetNominal(25.0);
    length.SetDimensionType(8);
    ASSERT_TRUE(length.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 25.0 - 0.2);
    EXPECT_DOUBLE_EQ(upper, 25.0 + 0.2);
    length.SetNominal(0.0);
    length.SetDimensionType(9);
    ASSERT_TRUE(length.ComputeLimits(&lower, &upper)) << "the block's length is 25";
    EXPECT_DOUBLE_EQ(upper, 25.2);

    // Type 7: the fit about the feature's size.
    width.SetDimensionType(7);
    width.SetText("H7");
    ASSERT_TRUE(width.ComputeLimits(&lower, &upper));
    EXPECT_DOUBLE_EQ(lower, 4.0);
    EXPECT_NEAR(upper, 4.012, 1e-12);
}

// A kind judged on a measuring feature stores one record, read back with the value and the
// excess; a pattern judges a copy on each member and keeps every member's record.
TEST(DimensionKinds, EvaluationStoresTheRecords)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const double degree = std::numbers::pi / 180.0;
    ConeFeature inside(90.4 * degree, 90.0 * degree, 12.0), outside(91.2 * degree, 90.0 * degree, 12.0);
    inside.SetName("C1");
    outside.SetName("C2");
    CGDTConeAngle angle;
    angle.SetName("ANG");
    angle.SetToleranceOnly(-1.0 * degree, 1.0 * degree);
    angle.SetFeature(&inside);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(angle.GetStatus(), 1);
    EXPECT_DOUBLE_EQ(angle.GetMeasuredValue(), 90.4 * degree);
    std::vector<CConeAngleResult> results = angle.GetResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].GetFeature(), &inside);
    EXPECT_NEAR(results[0].GetExcess(), -0.6 * degree, 1e-12);

    CGDTPattern pattern;
    pattern.SetName("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({&inside, &outside}));
    angle.SetFeature(&pattern);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(angle.GetStatus(), 2);
    EXPECT_DOUBLE_EQ(angle.GetMeasuredValue(), 91.2 * degree);
    results = angle.GetResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].GetFeature(), &outside);
    EXPECT_NEAR(results[1].GetExcess(), 0.2 * degree, 1e-12);
    // A copy keeps what the original was given and its records.
    CGDTConeAngle copy(angle);
    EXPECT_EQ(copy.GetFeature(), &pattern);
    EXPECT_EQ(copy.GetResults().size(), 2u);
    angle.Reset();
    EXPECT_TRUE(angle.GetResults().empty());
    EXPECT_EQ(angle.GetStatus(), 0);
    EXPECT_EQ(angle.GetMeasuredValue(), -1.0);

    // A member without the support stops the pattern with the kind's error on the member.
    CGDTCylinder bore;
    bore.SetName("BORE");
    ASSERT_TRUE(pattern.SetSubFeatures({&inside, &bore}));
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{93});
    EXPECT_FALSE(angle.Evaluate());
    EXPECT_TRUE(angle.GetResults().empty());

    // An excluded feature is refused before its support is asked.
    inside.SetExcluded(true);
    angle.SetFeature(&inside);
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{121});
}

// A pattern answers every dimension kind's support; it has no cone angle, chamfer or nominal length
// of its own, even when its members have one.
TEST(DimensionKinds, APatternSupportsEveryKind)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPattern pattern;
    void* out = nullptr;
    for (int id : {3004, 3005, 3025, 3026, 3027, 3028, 3030})
        EXPECT_TRUE(pattern.QueryInterface(id, &out)) << id;
    double value = 0.0, leg = 0.0;
    ASSERT_NE(SupportOf<ISupportGDTConeAngle>(&pattern), nullptr);
    EXPECT_FALSE(SupportOf<ISupportGDTConeAngle>(&pattern)->GetNominalConeAngle(value, leg));
    ASSERT_NE(SupportOf<ISupportGDTChamferDimension>(&pattern), nullptr);
    EXPECT_FALSE(SupportOf<ISupportGDTChamferDimension>(&pattern)->GetNominalChamfer(1, value, leg));
    CGDTNotch notch;
    notch.SetNominalNotch(CNotch(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 10.0));
    ASSERT_TRUE(pattern.SetSubFeatures({&notch}));
    ASSERT_NE(SupportOf<ISupportGDTLength>(&pattern), nullptr);
    value = 7.0;
    EXPECT_FALSE(SupportOf<ISupportGDTLength>(&pattern)->GetNominalLength(0, value));
    EXPECT_EQ(value, 7.0);

    // Widths judged member by member through copies.
    WidthFeature narrow(3.98), wide(4.05);
    ASSERT_TRUE(pattern.SetSubFeatures({&narrow, &wide}));
    CGDTWidth width;
    width.SetPlusMinus(4.0, -0.03, 0.03);
    width.SetFeature(&pattern);
    ASSERT_TRUE(width.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(width.GetStatus(), 2);
    EXPECT_DOUBLE_EQ(width.GetMeasuredValue(), 4.05);
    ASSERT_EQ(width.GetResults().size(), 2u);
    EXPECT_NEAR(width.GetResults()[0].GetExcess(), -0.01, 1e-12);
}

// The reference feature is a plain pointer: copies name the same one.
TEST(DimensionKinds, CopiesNameTheSameReference)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder bore;
    CGDTCounterBore counterBore;
    counterBore.SetReferenceFeature(&bore);
    CGDTCounterSinkDiameter diameter;
    diameter.SetReferenceFeature(&bore);
    CGDTLength length;
    length.SetReferenceFeature(&bore);
    EXPECT_EQ(CGDTCounterBore(counterBore).GetReferenceFeature(), &bore);
    EXPECT_EQ(CGDTCounterSinkDiameter(diameter).GetReferenceFeature(), &bore);
    EXPECT_EQ(CGDTLength(length).GetReferenceFeature(), &bore);
    EXPECT_TRUE(bore.GetLinks().empty()) << "not linked";
    CGDTChamferDimension chamfer;
    chamfer.SetChamferKind(1);
    EXPECT_EQ(CGDTChamferDimension(chamfer).GetChamferKind(), 1);
}
} // namespace DimensionKindsCases
