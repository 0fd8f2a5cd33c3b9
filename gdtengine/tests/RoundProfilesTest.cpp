#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace RoundProfilesCases
{

namespace
{
// Twelve probes of a ring about (dx, 0, z) of radius `radius`, square to Z.
std::vector<CProbePoint> RingProbes(double z, double dx, double radius)
{
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * std::numbers::pi * k / 12;
        const CVector radial(std::cos(a), std::sin(a), 0);
        probes.emplace_back(CPoint(dx, 0, z) + radial * radius, radial, 0.0);
    }
    return probes;
}

// A boss of nominal radius 5 on the Z axis at z = 20, measured off the axis by `dx` with radius
// `radius`; a pin of nominal radius 5 on the Z axis, probed in rings at z = 0, 10, 20 whose
// radii `radii` gives and whose centres lie `dx` off the axis.
class RoundProfiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        journal.SetName("A");
        journal.SetNominalCylinder(CCylinder(CPoint(0, 0, -40), CVector(0, 0, 1), 10.0));
        std::vector<CProbePoint> probes = RingProbes(-40, 0, 10.0), upper = RingProbes(-30, 0, 10.0);
        probes.insert(probes.end(), upper.begin(), upper.end());
        journal.SetProbePoints(probes);
        ASSERT_TRUE(journal.Solve());
        labelA.SetLabel("A");
        labelA.SetFeature(&journal);
    }

    void MakeBoss(double dx, double radius)
    {
        boss.SetName("BOSS");
        boss.SetInternal(false);
        boss.SetNominalCircle(CCircle(CPoint(0, 0, 20), CVector(0, 0, 1), 5.0));
        boss.SetProbePoints(RingProbes(20, dx, radius));
    }

    void MakePin(double dx, const std::vector<double>& radii)
    {
        pin.SetName("PIN");
        pin.SetInternal(false);
        pin.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
        std::vector<CProbePoint> probes;
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const std::vector<CProbePoint> ring = RingProbes(10.0 * double(i), dx, radii[i]);
            probes.insert(probes.end(), ring.begin(), ring.end());
        }
        pin.SetProbePoints(probes);
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder journal;
    CGDTDatum labelA;
    CGDTCircle boss;
    CGDTCylinder pin;
};

TEST_F(RoundProfiles, RoundFeaturesAnswerTheProfileCoordinateAndDepthKinds)
{
    for (int id : {3019, 3020, 3021, 3022}) {
        void* out = nullptr;
        ASSERT_TRUE(boss.QueryInterface(id, &out)) << id;
        EXPECT_EQ(static_cast<ISupportGDTBase*>(out)->GetTypeId(), GDTIds::CircleType);
    }
    for (int id : {3019, 3020, 3021, 3022, 3029}) {
        void* out = nullptr;
        ASSERT_TRUE(pin.QueryInterface(id, &out)) << id;
        EXPECT_EQ(static_cast<ISupportGDTBase*>(out)->GetTypeId(), GDTIds::CylinderType);
    }
    void* out = nullptr;
    EXPECT_FALSE(boss.QueryInterface(3029, &out)) << "a circle has no depth";
}

// On datum axis A a section may only slide along and turn about the axis: each line element
// keeps twice its largest departure from the nominal radius.
TEST_F(RoundProfiles, LineProfileOfEachSectionOnTheDatumAxis)
{
    MakePin(0.0, {5.02, 5.02, 5.03});
    CGDTLineProfile profile;
    profile.SetName("LP1");
    profile.SetTolerance(0.1);
    profile.SetUpperBoundary(0.05);
    profile.SetPlanarDirection(CUnitVector(CVector(0, 0, 1)));
    profile.SetPrimaryDatums({&labelA}, {0});
    profile.SetFeature(&pin);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_EQ(profile.GetStatus(), 1);
    EXPECT_NEAR(profile.GetMeasuredValue(), 0.06, 1e-6) << "the widest element, the ring at z = 20";

    MakeBoss(0.01, 5.0);
    profile.SetFeature(&boss);
    profile.SetTolerance(0.015);
    profile.SetUpperBoundary(0.0075);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(profile.GetMeasuredValue(), 0.02, 1e-5) << "twice the eccentricity";
    EXPECT_EQ(profile.GetStatus(), 2);

    profile.SetPlanarDirection(CUnitVector());
    EXPECT_FALSE(profile.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});
}

// The lower tier, free of A, takes out the eccentricity but not the oversize.
TEST_F(RoundProfiles, CompositeProfilesOfRoundFeatures)
{
    struct Row {
        double dx, radius, lowerTolerance;
        double upper, lower;
        int status;
    } rows[] = {
        {0.01, 5.0, 0.01, 0.02, 0.0, 1},
        {0.01, 5.02, 0.05, 0.06, 0.04, 1},
        {0.01, 5.02, 0.03, 0.06, 0.04, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lowerTolerance + row.radius);
        MakeBoss(row.dx, row.radius);
        CGDTCompositeLineProfile line;
        line.SetName("CLP1");
        line.SetTolerance(0.1);
        line.SetUpperBoundary(0.05);
        line.SetLowerTolerance(row.lowerTolerance);
        line.SetLowerZoneUpperBound(row.lowerTolerance / 2);
        line.SetPlanarDirection(CUnitVector(CVector(0, 0, 1)));
        line.SetPrimaryDatums({&labelA}, {0});
        line.SetFeature(&boss);
        ASSERT_TRUE(line.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(line.GetMeasuredValue(), row.upper, 1e-5);
        double lower = -1;
        ASSERT_TRUE(line.GetMaximumLowerResult(lower));
        EXPECT_NEAR(lower, row.lower, 1e-4);
        EXPECT_EQ(line.GetStatus(), row.status);

        MakePin(row.dx, {row.radius, row.radius});
        CGDTCompositeSurfaceProfile surface;
        surface.SetName("CSP1");
        surface.SetTolerance(0.1);
        surface.SetUpperBoundary(0.05);
        surface.SetLowerTierTolerance(row.lowerTolerance);
        surface.SetLowerTierUpperBoundary(row.lowerTolerance / 2);
        surface.SetPrimaryDatums({&labelA}, {0});
        surface.SetFeature(&pin);
        ASSERT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
        double upperValue = -1, lowerValue = -1;
        ASSERT_TRUE(surface.GetUpperTierValue(upperValue));
        ASSERT_TRUE(surface.GetLowerTierValue(lowerValue));
        EXPECT_NEAR(upperValue, row.upper, 1e-5);
        EXPECT_NEAR(lowerValue, row.lower, 1e-4);
        EXPECT_EQ(surface.GetStatus(), row.status);
    }

    CGDTCylinder bare;
    bare.SetName("BARE");
    CGDTCompositeSurfaceProfile surface;
    surface.SetName("CSP2");
    surface.SetTolerance(0.1);
    surface.SetFeature(&bare);
    EXPECT_FALSE(surface.Evaluate());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(surface.GetStatus(), 3);
}
// Without datums a surface profile of the pin may move it freely. Two rings of its probes lie
// alternately on the radii 5 + w/2 and 5 - w/2 about a leaning axis off the nominal one, the rest
// strictly between: no axis holds the rings' radii within less than w, so the narrowest profile
// zone is w, reached at the contacts' configuration.
TEST_F(RoundProfiles, WithoutDatumsTheSurfaceProfileClosesOnThePlantedContacts)
{
    const double w = 0.02;
    const CTransform off(0.3, -0.2, 0.1, 0.004, -0.003, 0.2);
    const CPoint base = CPoint().Transform(off);
    const CVector d = CVector(0, 0, 1).Transform(off), u = CVector(1, 0, 0).Transform(off),
                  v = CVector(0, 1, 0).Transform(off);
    auto probe = [&](double angle, double z, double radius) {
        const CVector radial = u * std::cos(angle) + v * std::sin(angle);
        return CProbePoint(base + d * z + radial * radius, radial, 0.0);
    };
    std::vector<CProbePoint> probes;
    for (double z : {0.0, 30.0})
        for (int k = 0; k < 4; ++k) {
            const double outer = std::numbers::pi / 2 * k + (z > 0 ? 0.4 : 0.0);
            probes.push_back(probe(outer, z, 5 + w / 2));
            probes.push_back(probe(outer + std::numbers::pi / 4, z, 5 - w / 2));
        }
    for (int i = 0; i < 40; ++i)
        probes.push_back(probe(0.7 * i, 0.75 * i, 5 + w / 2 * std::sin(1.3 * i) * 0.9));
    pin.SetName("PIN");
    pin.SetInternal(false);
    pin.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    pin.SetProbePoints(probes);
    CGDTSurfaceProfile profile;
    profile.SetName("SP1");
    profile.SetTolerance(0.05);
    profile.SetUpperBoundary(0.025);
    profile.SetFeature(&pin);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_GE(profile.GetMeasuredValue(), w - 1e-12) << "never below the narrowest zone";
    EXPECT_NEAR(profile.GetMeasuredValue(), w, 1e-7);
    EXPECT_EQ(profile.GetStatus(), 1);
}

// A zone that could not be made leaves an empty slot in the support's array: the profile is judged
// on the zones that were made.
TEST_F(RoundProfiles, AnEmptyZoneSlotIsLeftOut)
{
    struct PinLosingAZone : CGDTCylinder {
        bool CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones) override
        {
            const bool made = CCylinderSurfaceProfileSupport::CreateZones(tolerance, evaluator, zones);
            zones.insert(zones.begin() + 1, nullptr);
            return made;
        }
    };
    for (bool losing : {false, true}) {
        SCOPED_TRACE(losing);
        std::unique_ptr<CGDTCylinder> probed = losing ? std::make_unique<PinLosingAZone>() : std::make_unique<CGDTCylinder>();
        probed->SetName("PIN");
        probed->SetInternal(false);
        probed->SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
        std::vector<CProbePoint> probes = RingProbes(0, 0.01, 5.0), upper = RingProbes(10, 0, 5.02);
        probes.insert(probes.end(), upper.begin(), upper.end());
        probed->SetProbePoints(probes);
        CGDTSurfaceProfile profile;
        profile.SetName("SP2");
        profile.SetTolerance(0.1);
        profile.SetUpperBoundary(0.05);
        profile.SetPrimaryDatums({&labelA}, {0});
        profile.SetFeature(probed.get());
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(profile.GetResults().size(), 24u);
        EXPECT_NEAR(profile.GetMeasuredValue(), 0.04, 1e-9);
    }
}

} // namespace
} // namespace RoundProfilesCases
