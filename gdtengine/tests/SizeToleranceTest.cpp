#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A pin of the given radius along z, probed on three rings.
std::vector<CProbePoint> Pin(double radius)
{
    std::vector<CProbePoint> probes;
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(0, 0, 10.0 * ring) + radial * radius, radial, 0.0);
        }
    return probes;
}

class SizeTolerances : public ::testing::Test
{
protected:
    SizeTolerances()
    {
        pin.SetName("PIN");
        pin.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
        diameter.SetName("DIA1");
        radius.SetName("RAD1");
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder pin;
    CGDTDiameter diameter;
    CGDTRadius radius;
};

TEST_F(SizeTolerances, LimitsAreDiametersForEveryDimensionType)
{
    diameter.SetFeature(&pin);
    radius.SetFeature(&pin);
    struct Case {
        const char* name;
        void (*set)(IGDTDimensionTolerance&);
        double lower, upper; // as the diameter gives them
        double radiusLower, radiusUpper;
    } cases[] = {
        {"plus/minus", [](IGDTDimensionTolerance& t) { t.SetPlusMinus(10, -0.1, 0.2); }, 9.9, 10.2, 19.8, 20.4},
        {"limits", [](IGDTDimensionTolerance& t) { t.SetLimits(5, 6); }, 5, 6, 10, 12},
        // About the feature's nominal: diameter 10, radius 5.
        {"deviations", [](IGDTDimensionTolerance& t) { t.SetToleranceOnly(-0.05, 0.05); }, 9.95, 10.05, 9.9, 10.1},
        // H7 of 10 mm: ISO 286-2 gives +15 µm / 0.
        {"fit code",
         [](IGDTDimensionTolerance& t) {
             t.SetDimensionType(7);
             t.SetText("H7");
         },
         10, 10.015, 10, 10.015},
    };
    for (const Case& c : cases) {
        c.set(diameter);
        c.set(radius);
        double lower = 0, upper = 0;
        ASSERT_TRUE(SizeToleranceOf(&diameter)->GetSizeLimits(lower, upper, false, 0)) << c.name;
        EXPECT_NEAR(lower, c.lower, 1e-12) << c.name;
        EXPECT_NEAR(upper, c.upper, 1e-12) << c.name;
        ASSERT_TRUE(SizeToleranceOf(&radius)->GetSizeLimits(lower, upper, false, 0)) << c.name;
        EXPECT_NEAR(lower, c.radiusLower, 1e-12) << c.name;
        EXPECT_NEAR(upper, c.radiusUpper, 1e-12) << c.name;
    }
    // A given size replaces the feature's nominal, in the kind's own terms.
    radius.SetToleranceOnly(-0.05, 0.05);
    double lower = 0, upper = 0;
    ASSERT_TRUE(SizeToleranceOf(&radius)->GetSizeLimits(lower, upper, true, 8.0));
    EXPECT_NEAR(lower, 15.9, 1e-12);
    EXPECT_NEAR(upper, 16.1, 1e-12);
    double nominal = 0;
    ASSERT_TRUE(radius.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, 5.0);
}

TEST_F(SizeTolerances, UndefinedDimensionsAndModesAreRefused)
{
    diameter.SetFeature(&pin);
    double lower = 0, upper = 0;
    EXPECT_FALSE(diameter.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{91});
    diameter.SetDimensionType(12);
    EXPECT_FALSE(diameter.ComputeLimits(&lower, &upper));

    // Mode 1 needs a pattern: the cylinder is named with the kind's own code.
    diameter.SetLimits(9, 11);
    diameter.SetMode(1);
    radius.SetLimits(4, 5);
    radius.SetMode(1);
    radius.SetFeature(&pin);
    GetErrorList()->clear();
    EXPECT_FALSE(diameter.ComputeLimits(&lower, &upper));
    EXPECT_FALSE(radius.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), (std::vector<int>{23, 60}));
    EXPECT_EQ(std::string(GetErrorList()->front().GetText().GetBuffer()),
              "PIN is an invalid feature type for a diameter tolerance");

    // The nominal of a feature without a nominal cylinder.
    CGDTCylinder bare;
    bare.SetName("BARE");
    CGDTDiameter onBare;
    onBare.SetToleranceOnly(-1, 1);
    onBare.SetFeature(&bare);
    GetErrorList()->clear();
    EXPECT_FALSE(onBare.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{9});

    void* out = nullptr;
    ASSERT_TRUE(diameter.QueryInterface(GDTIds::SizeTolerance, &out));
    EXPECT_EQ(static_cast<IGDTSizeTolerance*>(out)->GetTypeId(), GDTIds::DiameterType);
    EXPECT_TRUE(diameter.QueryInterface(GDTIds::DimensionTolerance, &out));
    EXPECT_FALSE(diameter.QueryInterface(GDTIds::WithDatums, &out));
}

// A radius about the feature's nominal size takes a fillet's design radius, also from the members of
// a pattern of fillets; in pitch-circle mode a fillet is no pattern.
TEST_F(SizeTolerances, RadiusAboutTheNominalOfFilletsAndTheirPatterns)
{
    CGDTFillet edges[2];
    for (CGDTFillet& edge : edges)
        edge.SetNominalRadius(2.0);
    CGDTPattern pattern;
    pattern.SetName("EDGES");
    ASSERT_TRUE(pattern.SetSubFeatures({&edges[0], &edges[1]}));
    radius.SetToleranceOnly(-0.1, 0.1);
    radius.SetFeature(&pattern);
    double lower = 0, upper = 0;
    ASSERT_TRUE(radius.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, 3.8, 1e-12) << "limits as diameters";
    EXPECT_NEAR(upper, 4.2, 1e-12);

    radius.SetFeature(&edges[0]);
    ASSERT_TRUE(radius.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(upper, 4.2, 1e-12);
    radius.SetMode(1);
    GetErrorList()->clear();
    EXPECT_FALSE(radius.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{60});

    // A diameter has no use for a fillet's radius.
    diameter.SetToleranceOnly(-0.1, 0.1);
    diameter.SetFeature(&pattern);
    GetErrorList()->clear();
    EXPECT_FALSE(diameter.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{20});
    diameter.SetFeature(nullptr);
    radius.SetFeature(nullptr);
}

TEST_F(SizeTolerances, FittedSizeIsJudgedInclusively)
{
    struct Case {
        double actualRadius;
        int status;
    } cases[] = {{5.05, 1}, {5.1 + 5e-14, 1}, {5.1 + 5e-12, 2}, {4.95, 1}, {4.9, 2}};
    diameter.SetPlusMinus(10, -0.1, 0.2);
    diameter.SetFeature(&pin);
    radius.SetPlusMinus(5, -0.05, 0.1);
    radius.SetFeature(&pin);
    for (const Case& c : cases) {
        pin.SetProbePoints(Pin(c.actualRadius));
        ASSERT_TRUE(diameter.Evaluate()) << c.actualRadius;
        EXPECT_NEAR(diameter.GetMeasuredValue(), 2 * c.actualRadius, 1e-9);
        EXPECT_EQ(diameter.GetStatus(), c.status) << c.actualRadius;
        ASSERT_TRUE(radius.Evaluate());
        EXPECT_NEAR(radius.GetMeasuredValue(), c.actualRadius, 1e-9);
        EXPECT_EQ(radius.GetStatus(), c.status) << c.actualRadius;
    }
    pin.SetProbePoints(Pin(4.9));
    ASSERT_TRUE(radius.Evaluate());
    const auto results = radius.GetResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].GetExcess(), 0.05, 1e-9);
    EXPECT_EQ(results[0].GetNominal(), 5.0);
    ASSERT_TRUE(diameter.Evaluate());
    EXPECT_NEAR(diameter.GetResults()[0].GetExcess(), 0.1, 1e-9);
    EXPECT_EQ(diameter.GetResults()[0].GetNominal(), 10.0);

    // Without probe points the cylinder cannot be fitted: the fit names why, the support what.
    pin.SetProbePoints({});
    EXPECT_FALSE(diameter.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{7, 10}));
    EXPECT_EQ(diameter.GetStatus(), 3);
}
} // namespace
