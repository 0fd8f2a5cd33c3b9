#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A bore of diameter 10 on the nominal Z axis, probed on rings of eight points at the heights
// given, the measured centres off by (dx, dy).
std::unique_ptr<CGDTCylinder> Bore(const char* name, std::vector<double> heights, double dx, double dy)
{
    auto bore = std::make_unique<CGDTCylinder>();
    bore->SetName(name);
    bore->SetNominalCylinder(CCylinder(CPoint(0, 0, heights.front()), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : heights)
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(dx, dy, z) + radial * 5.0, radial, 0.0);
        }
    bore->SetProbePoints(probes);
    return bore;
}

// Datum bore D (z 0 to 20, measured on its axis) and a bore above it whose cross-sections lie
// 0.01, 0.02 off the datum axis: every median point needs a zone of 2 * sqrt(0.0005).
class Concentricity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        datumBore = Bore("D", {2, 10, 18}, 0, 0);
        ASSERT_TRUE(datumBore->Solve());
        labelD.SetLabel("D");
        labelD.SetFeature(datumBore.get());
        bore = Bore("B", {32.5, 38.5, 44.5}, 0.01, 0.02);
        concentricity.SetName("CONC1");
        concentricity.SetTolerance(0.04);
        concentricity.SetFeature(bore.get());
        concentricity.SetPrimaryDatums({&labelD}, {0});
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTCylinder> datumBore, bore;
    CGDTDatum labelD;
    CGDTConcentricity concentricity;
};

TEST_F(Concentricity, EachCrossSectionCentreAgainstTheDatumAxis)
{
    const double value = 2 * std::sqrt(0.0005);
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(concentricity.GetMeasuredValue(), value, 1e-7);
    EXPECT_EQ(concentricity.GetStatus(), 2);
    const std::vector<CConcentricityResult> results = concentricity.GetResults();
    ASSERT_EQ(results.size(), 3u) << "one median point per ring";
    for (const CConcentricityResult& r : results) {
        EXPECT_EQ(r.GetFeature(), bore.get());
        EXPECT_NEAR(r.GetValue(), value, 1e-7);
        EXPECT_NEAR(r.GetExcess(), (value - 0.04) / 2, 1e-7);
        EXPECT_DOUBLE_EQ(r.GetZone(), 0.04);
    }
    EXPECT_FALSE(concentricity.HasTooFewPoints());

    concentricity.SetTolerance(0.05);
    ASSERT_TRUE(concentricity.Evaluate());
    EXPECT_EQ(concentricity.GetStatus(), 1);

    CGDTConcentricity copy(concentricity);
    EXPECT_EQ(copy.GetResults().size(), 3u);
    concentricity.Reset();
    EXPECT_TRUE(concentricity.GetResults().empty());
    EXPECT_DOUBLE_EQ(concentricity.GetMeasuredValue(), -1.0);
    EXPECT_DOUBLE_EQ(concentricity.GetTolerance(), 0.05);
    EXPECT_DOUBLE_EQ(concentricity.GetSectionWidth(), 1.0);
}

TEST_F(Concentricity, RefusedSetUps)
{
    CGDTPlane face;
    face.SetName("P1");
    CGDTConcentricity onFace;
    onFace.SetName("CONC2");
    onFace.SetFeature(&face);
    EXPECT_FALSE(onFace.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{69});

    concentricity.SetMaterialCondition(3);
    concentricity.SetHasMaxTolerance(true);
    EXPECT_FALSE(concentricity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{111});
    concentricity.SetHasMaxTolerance(false);

    // Preparation: a modifier on the tolerance, and a bore off the datum axis.
    EXPECT_FALSE(concentricity.Prepare(0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{126});
    concentricity.SetMaterialCondition(0);
    EXPECT_TRUE(concentricity.Prepare(0, 1));
    bore->SetNominalCylinder(CCylinder(CPoint(0.01, 0, 30), CVector(0, 0, 1), 5.0));
    EXPECT_FALSE(concentricity.Prepare(1, 1));
    EXPECT_EQ(Codes(), std::vector<int>{140});
}

// Two bores, each off the datum axis by its own amount, as one pattern: every centre in one fit.
TEST_F(Concentricity, APatternOfBoresInOneFit)
{
    auto second = Bore("B2", {52.5, 58.5}, -0.03, 0.0);
    CGDTPattern pattern;
    pattern.SetName("2X BORE");
    ASSERT_TRUE(pattern.SetSubFeatures({bore.get(), second.get()}));
    concentricity.SetFeature(&pattern);
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    const std::vector<CConcentricityResult> results = concentricity.GetResults();
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].GetFeature(), bore.get());
    EXPECT_EQ(results[4].GetFeature(), second.get());
    EXPECT_NEAR(results[4].GetValue(), 0.06, 1e-7);
    EXPECT_NEAR(concentricity.GetMeasuredValue(), 0.06, 1e-7);
    EXPECT_EQ(concentricity.GetStatus(), 2);

    ASSERT_TRUE(pattern.SetSubFeatures({}));
    EXPECT_FALSE(concentricity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{144});
}

} // namespace
