#include "DimensionFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/AngularDimensions.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace GDTAnalysis;
using namespace DimensionFakes;

namespace SupportNominalsCases
{

namespace
{
constexpr double Degree = std::numbers::pi / 180.0;

// A feature whose cone-angle or chamfer support plants a nominal value and a leg length.
class PlantedCone : public FakeFeature<IGDTFeature>, public ISupportGDTConeAngle
{
public:
    PlantedCone(double angle, double leg) : m_angle(angle), m_leg(leg) {}
    bool QueryInterface(int id, void** out) override
    {
        if (id == Id) {
            *out = AsAnswer();
            return true;
        }
        if (id != GDTIds::Object && id != GDTIds::Feature)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return 1097; }
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation*) override { return false; }
    bool GetNominalConeAngle(double& angle, double& leg) override
    {
        angle = m_angle;
        leg = m_leg;
        return true;
    }

private:
    double m_angle, m_leg;
};

class PlantedChamfer : public FakeFeature<IGDTFeature>, public ISupportGDTChamferDimension
{
public:
    bool QueryInterface(int id, void** out) override
    {
        if (id == Id) {
            *out = AsAnswer();
            return true;
        }
        if (id != GDTIds::Object && id != GDTIds::Feature)
            return false;
        *out = static_cast<IGDTObject*>(this);
        return true;
    }
    int GetTypeId() override { return 1096; }
    bool Check(IGDTAnnotation*) override { return true; }
    bool Prepare(IGDTAnnotation*, int, int) override { return true; }
    bool Evaluate(IGDTAnnotation*) override { return false; }
    // A 45 degree chamfer 2 long on a leg of 40.
    bool GetNominalChamfer(int kind, double& value, double& leg) override
    {
        value = kind == 1 ? 45.0 * Degree : 2.0;
        leg = 40.0;
        return true;
    }
};

CGDTBlockTolerances MediumClass()
{
    CGDTBlockTolerances general;
    general.SetMode(1);
    general.SetClass(1);
    return general;
}
} // namespace

// The chamfer's nominal and leg come from its support; an angle chamfer's general tolerance is
// the angular one for that leg (30 minutes on 40, not the degree of a zero leg), a length
// chamfer's the broken-edge one.
TEST(SupportNominals, ChamferByKind)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    PlantedChamfer edge;
    CGDTBlockTolerances general = MediumClass();
    CGDTChamferDimension chamfer;
    chamfer.SetFeature(&edge);
    chamfer.SetBlockTolerances(&general);
    chamfer.SetChamferKind(1);
    chamfer.SetDimensionType(9);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(chamfer.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    EXPECT_NEAR(lower, 44.5 * Degree, 1e-12);
    EXPECT_NEAR(upper, 45.5 * Degree, 1e-12);
    chamfer.SetChamferKind(0);
    ASSERT_TRUE(chamfer.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, 2.0 - general.LookUpLinearTolerance(0, 2.0, true), 1e-12);
    EXPECT_NE(general.LookUpLinearTolerance(0, 2.0, true), general.LookUpLinearTolerance(0, 2.0, false));

    CGDTCylinder bore;
    bore.SetName("BORE");
    chamfer.SetFeature(&bore);
    double nominal = -1.0;
    EXPECT_FALSE(chamfer.ComputeNominal(&nominal));
    EXPECT_EQ(Codes(), std::vector<int>{20});
    EXPECT_EQ(nominal, -1.0);
}

// A pattern's cone angle is its members' common one; its leg length is the first member's, and
// a first member without the support refuses it (20) while the limits go on with a leg of 0.
TEST(SupportNominals, ConeAngleOnAPattern)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    PlantedCone first(60.0 * Degree, 40.0), second(60.0 * Degree + 0.000008, 5.0), third(60.0 * Degree + 0.00002, 5.0);
    CGDTPattern pattern;
    pattern.SetName("PAT");
    ASSERT_TRUE(pattern.SetSubFeatures({&first, &second}));
    CGDTConeAngle angle;
    angle.SetToleranceOnly(-Degree, Degree);
    angle.SetFeature(&pattern);
    double nominal = 0.0, leg = 0.0;
    ASSERT_TRUE(angle.ComputeNominal(&nominal));
    EXPECT_DOUBLE_EQ(nominal, 60.0 * Degree);
    ASSERT_TRUE(angle.GetNominalLegLength(leg));
    EXPECT_EQ(leg, 40.0);
    ASSERT_TRUE(pattern.SetSubFeatures({&first, &second, &third}));
    EXPECT_FALSE(angle.ComputeNominal(&nominal));
    EXPECT_TRUE(Codes().empty());

    // Members of another kind first: the leg is refused, the limits take the tolerance of a
    // zero leg.
    FakeSizedFeature plain(1.0, 1.0), other(1.0, 1.0);
    CGDTPattern plains;
    plains.SetName("PLAINS");
    ASSERT_TRUE(plains.SetSubFeatures({&plain, &other}));
    angle.SetFeature(&plains);
    leg = -1.0;
    EXPECT_FALSE(angle.GetNominalLegLength(leg));
    EXPECT_EQ(Codes(), std::vector<int>{20});
    EXPECT_EQ(leg, -1.0);
    CGDTBlockTolerances general = MediumClass();
    angle.SetBlockTolerances(&general);
    angle.SetNominal(60.0 * Degree);
    angle.SetDimensionType(8);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(upper, 61.0 * Degree, 1e-12);
}

// Length takes the size of kind 1, width of kind 0; without a size the length names the feature
// (20) and the width fails quietly.
TEST(SupportNominals, LengthAndWidth)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    FakeSizedFeature block(4.0, 25.0), twin(4.000004, 25.000004);
    CGDTLength length;
    length.SetToleranceOnly(-0.1, 0.1);
    length.SetFeature(&block);
    CGDTWidth width;
    width.SetToleranceOnly(-0.1, 0.1);
    width.SetFeature(&block);
    double value = 0.0;
    ASSERT_TRUE(length.ComputeNominal(&value));
    EXPECT_EQ(value, 25.0);
    ASSERT_TRUE(width.ComputeNominal(&value));
    EXPECT_EQ(value, 4.0);

    CGDTPattern pattern;
    ASSERT_TRUE(pattern.SetSubFeatures({&block, &twin}));
    length.SetFeature(&pattern);
    ASSERT_TRUE(length.ComputeNominal(&value));
    EXPECT_EQ(value, 25.0);

    PlantedChamfer edge;
    edge.SetName("EDGE");
    length.SetFeature(&edge);
    width.SetFeature(&edge);
    value = -1.0;
    EXPECT_FALSE(length.ComputeNominal(&value));
    EXPECT_EQ(Codes(), std::vector<int>{20});
    GetErrorList()->clear();
    EXPECT_FALSE(width.ComputeNominal(&value));
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(value, -1.0);

    // Members of different types: the pattern is judged as one feature.
    CGDTPattern mixed;
    ASSERT_TRUE(mixed.SetSubFeatures({&block, &edge}));
    width.SetFeature(&mixed);
    EXPECT_FALSE(width.ComputeNominal(&value));
    EXPECT_TRUE(Codes().empty());
    // A one-type pattern whose members have no size: 20 naming the pattern.
    PlantedChamfer edge2;
    CGDTPattern edges;
    edges.SetName("EDGES");
    ASSERT_TRUE(edges.SetSubFeatures({&edge, &edge2}));
    width.SetFeature(&edges);
    EXPECT_FALSE(width.ComputeNominal(&value));
    ASSERT_EQ(Codes(), std::vector<int>{20});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("EDGES"), std::string::npos);
}
} // namespace SupportNominalsCases
