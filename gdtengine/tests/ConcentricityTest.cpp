#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/ConcentricitySupport.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"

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

// A section whose points give no circle (three contacts on one line along the axis) only marks the
// tolerance: the bore's other centres are judged, and the pattern goes on to its next member.
TEST_F(Concentricity, ASectionWithoutACircleLeavesTheOtherCentres)
{
    auto first = Bore("B1", {32.5, 38.5}, 0.01, 0.0);
    std::vector<CProbePoint> probes = first->GetProbePoints();
    for (double z : {44.3, 44.5, 44.7})
        probes.emplace_back(CPoint(5.01, 0, z), CVector(1, 0, 0), 0.0);
    first->SetProbePoints(probes);
    auto second = Bore("B2", {52.5, 58.5}, -0.03, 0.0);
    CGDTPattern pattern;
    pattern.SetName("2X BORE");
    ASSERT_TRUE(pattern.SetSubFeatures({first.get(), second.get()}));
    concentricity.SetFeature(&pattern);
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_TRUE(concentricity.HasTooFewPoints());
    const std::vector<CConcentricityResult> results = concentricity.GetResults();
    ASSERT_EQ(results.size(), 4u) << "two rings of each bore";
    EXPECT_EQ(results[0].GetFeature(), first.get());
    EXPECT_NEAR(results[1].GetValue(), 0.02, 1e-7);
    EXPECT_EQ(results[3].GetFeature(), second.get());
    EXPECT_NEAR(concentricity.GetMeasuredValue(), 0.06, 1e-7);
}

// Each median point's zone is the tolerance with the bore's bonus, capped by the maximum: a hole
// of 10 +0.1/0 measured at 10.03 at MMC earns 0.03, so 0.04 becomes 0.07, held to 0.05.
TEST_F(Concentricity, TheZoneOfAMedianPointIsCappedByTheMaximum)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName("H");
    hole->SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(0, 0, z) + radial * 5.015, radial, 0.0);
        }
    hole->SetProbePoints(probes);
    ASSERT_TRUE(hole->Solve());
    CGDTDiameter size;
    size.SetName("DIA");
    size.SetToleranceOnly(0.0, 0.1);
    size.SetFeature(hole.get());
    concentricity.SetFeature(hole.get());
    concentricity.SetMaterialCondition(1);
    ISupportGDTConcentricity* support = ConcentricitySupportOf(hole.get());
    ASSERT_TRUE(support);
    CDatumEvaluator frames;
    struct Case
    {
        bool capped;
        double maximum, zone;
    } cases[] = {{false, 0.0, 0.07}, {true, 0.05, 0.05}, {true, 0.09, 0.07}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        concentricity.SetHasMaxTolerance(c.capped);
        concentricity.SetMaxTolerance(c.maximum);
        std::vector<CPoint> centres;
        std::vector<double> zones;
        ASSERT_TRUE(support->GetEvaluationPoints(&concentricity, &frames, centres, zones));
        ASSERT_EQ(zones.size(), 2u);
        EXPECT_NEAR(zones[0], c.zone, 1e-9);
        EXPECT_NEAR(zones[1], c.zone, 1e-9);
    }
}

} // namespace
