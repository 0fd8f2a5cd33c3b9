#include "ExactZones.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

using namespace GDTAnalysis;

namespace
{

// Datum face A (z = 0) and a side face S on the nominal plane x = 20, its 5 x 5 probes off by a
// lean along Y and random form; the symmetry zone runs along X.
class Symmetry : public ::testing::Test
{
protected:
    void Build(unsigned seed, double tolerance)
    {
        faceA = std::make_unique<CGDTPlane>();
        faceA->SetName("A");
        faceA->SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
        std::vector<CProbePoint> probes;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                probes.emplace_back(CPoint(10.0 * i, 10.0 * j, 0), CVector(0, 0, 1), 0.0);
        faceA->SetProbePoints(probes);
        ASSERT_TRUE(faceA->Solve());
        label.SetLabel("A");
        label.SetFeature(faceA.get());

        std::mt19937 random(seed);
        std::uniform_real_distribution<double> form(-0.03, 0.03);
        side = std::make_unique<CGDTPlane>();
        side->SetName("S");
        side->SetNominalPlane(CPlane(CPoint(20, 0, 0), CVector(1, 0, 0)));
        probes.clear();
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j)
                probes.emplace_back(CPoint(20.05 + 0.001 * 10 * i + form(random), 10.0 * i, 5.0 + 5.0 * j),
                                    CVector(1, 0, 0), 0.0);
        side->SetProbePoints(probes);

        symmetry.SetName("SYM1");
        symmetry.SetTolerance(tolerance);
        symmetry.SetZoneDirection(CUnitVector(1, 0, 0));
        symmetry.SetPrimaryDatums({&label}, {0});
        symmetry.SetFeature(side.get());
    }

    // The exact narrowest strip of the probes seen along Z: the datum leaves the face free to
    // slide along X and turn about Z.
    double ExactWidth()
    {
        Points points;
        for (const CCompPt& p : side->GetComparisonPoints())
            points.push_back(p.GetPoint1());
        return ExactStripWidth(points);
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, side;
    CGDTDatum label;
    CGDTSymmetry symmetry;
};

TEST_F(Symmetry, TheZoneClosesOnTheNarrowestStripTheDatumAllows)
{
    for (unsigned seed : {3u, 4u}) {
        SCOPED_TRACE(seed);
        Build(seed, 0.05);
        ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
        const double exact = ExactWidth();
        EXPECT_GE(symmetry.GetMeasuredValue(), exact - 1e-9);
        EXPECT_NEAR(symmetry.GetMeasuredValue(), exact, 1e-6);
        EXPECT_EQ(symmetry.GetStatus(), exact <= 0.05 ? 1 : 2);
        const std::vector<CSymmetryResult> results = symmetry.GetResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].GetFeature(), side.get());
        EXPECT_DOUBLE_EQ(results[0].GetWidth(), symmetry.GetMeasuredValue());
        EXPECT_DOUBLE_EQ(results[0].GetExcess(), (results[0].GetWidth() - 0.05) / 2);
        EXPECT_DOUBLE_EQ(results[0].GetTolerance(), 0.05);
    }
}

TEST_F(Symmetry, RefusedSetUps)
{
    Build(3, 0.05);
    symmetry.SetZoneDirection(CUnitVector());
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{85});
    symmetry.SetZoneDirection(CUnitVector(1, 0, 0));

    symmetry.SetMaterialCondition(1);
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{50});
    symmetry.SetMaterialCondition(0);

    symmetry.SetUseMaximumTolerance(true);
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{111});
    symmetry.SetUseMaximumTolerance(false);

    symmetry.SetPrimaryDatums({}, {});
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{22});
    // Every fault of the set-up is reported.
    symmetry.SetZoneDirection(CUnitVector());
    symmetry.SetMaterialCondition(2);
    EXPECT_FALSE(symmetry.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{22, 85, 50}));
    symmetry.SetZoneDirection(CUnitVector(1, 0, 0));
    symmetry.SetMaterialCondition(0);

    // The face is judged against the datum plane by its nominal plane alone: an unfitted one on the
    // datum plane passes, one 0.002 off it or across it is not coincident, and one without a
    // nominal plane is incomplete.
    symmetry.SetPrimaryDatums({&label}, {0});
    CGDTPlane unfitted;
    unfitted.SetName("U");
    symmetry.SetFeature(&unfitted);
    const struct {
        CPlane nominal;
        std::vector<int> codes;
    } faces[] = {
        {CPlane(CPoint(3, 4, 0.0005), CVector(0, 0, 1)), {}},
        {CPlane(CPoint(3, 4, 0.002), CVector(0, 0, 1)), {142}},
        {CPlane(CPoint(20, 0, 0), CVector(1, 0, 0)), {142}},
        {CPlane(), {143}},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.nominal.GetPoint().GetZ());
        unfitted.SetNominalPlane(face.nominal);
        EXPECT_EQ(symmetry.Prepare(0, 1), face.codes.empty());
        EXPECT_EQ(Codes(), face.codes);
        EXPECT_FALSE(unfitted.GetActualPlane().IsValid());
    }
    symmetry.SetFeature(side.get());
    ASSERT_TRUE(side->Solve());
    EXPECT_FALSE(symmetry.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{142});
}

// Preparing a face refuses a material condition (127) and MMC or LMC on a datum (73, once for all
// the lists) unless the first switch is set; the coincidence test runs either way.
TEST_F(Symmetry, PreparedModifiersAndTheFirstSwitch)
{
    Build(3, 0.05);
    CGDTPlane faceB;
    faceB.SetName("B");
    faceB.SetNominalPlane(CPlane(CPoint(), CVector(0, -1, 0)));
    std::vector<CProbePoint> probes;
    for (int i = 0; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            probes.emplace_back(CPoint(10.0 * i, 0, 5.0 * j), CVector(0, -1, 0), 0.0);
    faceB.SetProbePoints(probes);
    ASSERT_TRUE(faceB.Solve());
    CGDTDatum labelB;
    labelB.SetLabel("B");
    labelB.SetFeature(&faceB);
    const struct {
        int condition;
        std::vector<int> primary, secondary, codes;
    } cases[] = {
        {0, {0}, {3}, {}},
        {3, {0}, {0}, {127}},
        {0, {2}, {1}, {73}},
        {0, {3}, {2}, {73}},
        {1, {1}, {0}, {127, 73}},
    };
    // The face's own preparation (the tolerance's refuses MMC on a datum plane before it).
    void* out = nullptr;
    ASSERT_TRUE(side->QueryInterface(GDTIds::SupportFor(GDTIds::SymmetryType), &out));
    auto* support = static_cast<ISupportGDTBase*>(out);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.codes));
        symmetry.SetMaterialCondition(c.condition);
        symmetry.SetPrimaryDatums({&label}, c.primary);
        symmetry.SetSecondaryDatums({&labelB}, c.secondary);
        GetErrorList()->clear();
        EXPECT_EQ(support->Prepare(&symmetry, 0, 0), c.codes.empty());
        EXPECT_EQ(Codes(), c.codes);
        GetErrorList()->clear();
        EXPECT_TRUE(support->Prepare(&symmetry, 1, 0));
        EXPECT_TRUE(GetErrorList()->empty());
    }
    // The side stands across datum plane A: with the first switch only the coincidence fails.
    GetErrorList()->clear();
    EXPECT_FALSE(support->Prepare(&symmetry, 1, 1));
    EXPECT_EQ(Codes(), std::vector<int>{142});

    // A datum that cannot be evaluated fails the body: the face leaves the symmetry in error.
    CGDTPlane unprobed;
    unprobed.SetName("A2");
    unprobed.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    label.SetFeature(&unprobed);
    symmetry.SetMaterialCondition(0);
    symmetry.SetPrimaryDatums({&label}, {0});
    symmetry.SetSecondaryDatums({}, {});
    ASSERT_TRUE(side->Solve());
    EXPECT_FALSE(support->Evaluate(&symmetry));
    EXPECT_EQ(symmetry.GetStatus(), 3);
}

// Members that give no comparison points leave no list to judge: the tolerance is named and the
// evaluation fails with status 3, so no earlier result stands for this one.
TEST_F(Symmetry, NoListToJudge)
{
    Build(3, 0.05);
    CGDTPlane left, right;
    left.SetName("L");
    right.SetName("R");
    for (CGDTPlane* side : {&left, &right}) {
        const CPlane plane(CPoint(side == &left ? -20 : 20, 0, 0), CVector(1, 0, 0));
        side->SetNominalPlane(plane);
        side->SetActualPlane(plane);
    }
    CGDTPattern pattern;
    pattern.SetName("SIDES");
    ASSERT_TRUE(pattern.SetSubFeatures({&left, &right}));
    symmetry.SetFeature(&pattern);
    EXPECT_FALSE(symmetry.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{5});
    EXPECT_EQ(symmetry.GetStatus(), 3);
    EXPECT_TRUE(symmetry.GetResults().empty());
}

// The maximum-tolerance rule is judged after the feature, whatever the feature's verdict.
TEST(SymmetryValidation, TheMaximumToleranceRuleFollowsTheFeature)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTSurface skin;
    skin.SetName("SKIN");
    struct Row {
        IGDTFeature* feature;
        int materialCondition;
        bool useMaximum;
        std::vector<int> codes;
    } rows[] = {{nullptr, 0, true, {121, 111}}, {nullptr, 1, true, {121}}, {nullptr, 0, false, {121}},
                {&skin, 0, false, {74}},        {&skin, 2, true, {74}},    {&skin, 0, true, {74, 111}}};
    for (const Row& row : rows) {
        CGDTSymmetry symmetry;
        symmetry.SetName("SYM3");
        symmetry.SetFeature(row.feature);
        symmetry.SetMaterialCondition(row.materialCondition);
        symmetry.SetUseMaximumTolerance(row.useMaximum);
        EXPECT_FALSE(symmetry.Validate());
        EXPECT_EQ(Codes(), row.codes) << row.materialCondition << " " << row.useMaximum;
    }
}

TEST(CylinderSymmetry, ThePinIsJudgedByTheEndsOfItsAxis)
{
    // Datum centre plane M at x = 0; a pin on it along Z, measured 0.03 off it.
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane plane;
    plane.SetName("M");
    plane.SetNominalPlane(CPlane(CPoint(), CVector(1, 0, 0)));
    std::vector<CProbePoint> probes;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            probes.emplace_back(CPoint(0, 10.0 * i, 10.0 * j), CVector(1, 0, 0), 0.0);
    plane.SetProbePoints(probes);
    ASSERT_TRUE(plane.Solve());
    CGDTDatum label;
    label.SetLabel("M");
    label.SetFeature(&plane);

    CGDTCylinder pin;
    pin.SetName("PIN");
    pin.SetNominalCylinder(CCylinder(CPoint(0, 20, 0), CVector(0, 0, 1), 5.0));
    probes.clear();
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(0.03, 20, z) + radial * 5.0, radial, 0.0);
        }
    pin.SetProbePoints(probes);

    CGDTSymmetry symmetry;
    symmetry.SetName("SYM2");
    symmetry.SetTolerance(0.05);
    symmetry.SetZoneDirection(CUnitVector(1, 0, 0));
    symmetry.SetPrimaryDatums({&label}, {0});
    symmetry.SetFeature(&pin);
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 0.06, 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 2);
    ASSERT_EQ(symmetry.GetResults().size(), 1u);
    EXPECT_NEAR(symmetry.GetResults()[0].GetExcess(), 0.005, 1e-6);
    EXPECT_TRUE(symmetry.Prepare(1, 1)) << testing::PrintToString(Codes());
    // The cylinder's support asks for the first switch.
    EXPECT_FALSE(symmetry.Prepare(0, 0));
    EXPECT_EQ(Codes(), std::vector<int>{74});

    // A pin off the datum plane, or turned more than a degree out of it, is not on it.
    for (const CCylinder& off : {CCylinder(CPoint(0.5, 20, 0), CVector(0, 0, 1), 5.0),
                                 CCylinder(CPoint(0, 20, 0), CVector(0.0192, 0, 1), 5.0)}) {
        pin.SetNominalCylinder(off);
        EXPECT_FALSE(symmetry.Prepare(1, 1));
        EXPECT_EQ(Codes(), std::vector<int>{142});
    }
    pin.SetNominalCylinder(CCylinder(CPoint(0, 20, 0), CVector(0.0157, 0, 1), 5.0));
    EXPECT_TRUE(symmetry.Prepare(1, 1)) << testing::PrintToString(Codes());
}

} // namespace
