#include "DatumFakes.h"
#include "DimensionFakes.h"
#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/CompoundDimensions.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace FeatureOfSizeCases
{

namespace
{
constexpr int MMC = 1, LMC = 2;

// A circle of nominal diameter 10 in the plane z = 0, measured at `diameter` (unsolved when 0).
std::unique_ptr<CGDTCircle> Circle(bool hole, double diameter)
{
    auto circle = std::make_unique<CGDTCircle>();
    circle->SetName("C1");
    circle->SetInternal(hole);
    circle->SetNominalCircle(CCircle(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    if (diameter > 0)
        circle->SetActualCircle(CCircle(CPoint(0.01, 0, 0), CVector(0, 0, 1), diameter / 2));
    return circle;
}

// An angularity, perpendicularity or parallelism zone locating a feature.
class OrientationPeer : public IGDTOrientation
{
public:
    bool QueryInterface(int id, void** out) override
    {
        if (id != GDTIds::Object && id != GDTIds::Annotation && id != GDTIds::Orientation)
            return false;
        *out = static_cast<IGDTAnnotation*>(this);
        return true;
    }
    int GetTypeId() override { return GDTIds::PerpendicularityType; }
    bool Reset() override { return true; }
    bool Evaluate() override { return false; }
    bool Validate() override { return false; }
    bool Prepare(int, int) override { return false; }
};

class FeatureOfSize : public ::testing::Test
{
protected:
    // Limits 10.0 / 10.2 on the circle.
    void Limit(IGDTFeature& feature, CGDTDiameter& size, double lower = 0.0, double upper = 0.2)
    {
        size.SetName("DIA");
        size.SetToleranceOnly(lower, upper);
        size.SetFeature(&feature);
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
};

TEST_F(FeatureOfSize, BonusFromTheMeasuredSize)
{
    struct Row {
        bool hole;
        double diameter, mmc, lmc;
    } rows[] = {
        {true, 10.05, 0.05, 0.15},
        {true, 10.3, 0.2, 0.0}, // beyond the far limit at MMC: the whole size tolerance
        {true, 9.9, 0.0, 0.2},
        {true, 10.2 + 1e-13, 0.2, 0.0}, // within 1e-12 of a limit counts as inside
        {false, 10.05, 0.15, 0.05},
        {false, 10.3, 0.0, 0.2},
        {false, 9.9, 0.2, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << (row.hole ? "hole " : "boss ") << row.diameter);
        auto circle = Circle(row.hole, row.diameter);
        CGDTDiameter size;
        Limit(*circle, size);
        double bonus = -1;
        ASSERT_TRUE(circle->GetBonusTolerance(MMC, &bonus, false, 0.0));
        EXPECT_NEAR(bonus, row.mmc, 1e-12);
        ASSERT_TRUE(circle->GetBonusTolerance(LMC, &bonus, false, 0.0));
        EXPECT_NEAR(bonus, row.lmc, 1e-12);
        for (int rfs : {0, 3}) {
            ASSERT_TRUE(circle->GetBonusTolerance(rfs, &bonus, false, 0.0));
            EXPECT_EQ(bonus, 0.0);
        }
        double mmc = 0, lmc = 0;
        ASSERT_TRUE(circle->GetMMCSize(&mmc, 0, 0.0) && circle->GetLMCSize(&lmc, 0, 0.0));
        EXPECT_NEAR(mmc, row.hole ? 10.0 : 10.2, 1e-12);
        EXPECT_NEAR(lmc, row.hole ? 10.2 : 10.0, 1e-12);
        EXPECT_TRUE(GetErrorList()->empty());
    }
}

TEST_F(FeatureOfSize, CylinderSharesTheCircleRules)
{
    CGDTCylinder pin;
    pin.SetName("PIN");
    pin.SetInternal(false);
    pin.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    pin.SetActualCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 9.96 / 2));
    CGDTDiameter size;
    Limit(pin, size, -0.05, 0.0); // 9.95 / 10.0
    double bonus = 0, mmc = 0;
    ASSERT_TRUE(pin.GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.04, 1e-12);
    ASSERT_TRUE(pin.GetMMCSize(&mmc, 0, 0.0));
    EXPECT_NEAR(mmc, 10.0, 1e-12);
}

// A counterbore: a hole of 10 under one of 16. The compound's diameter tolerance sizes its
// smallest member about that member's nominal; the larger member takes the counterbore tolerance
// whose limits lie nearest its nominal, whatever was found before it.
TEST_F(FeatureOfSize, CompoundToleranceSizesItsMembers)
{
    CGDTCylinder hole, counterBore;
    for (auto [cylinder, radius, name] : {std::tuple{&hole, 5.0, "HOLE"}, std::tuple{&counterBore, 8.0, "CBORE"}}) {
        cylinder->SetName(name);
        cylinder->SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), radius));
        cylinder->SetActualCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), radius + 0.02));
    }
    // Its components link it, as a pattern's members do, until it goes.
    struct LinkedCompound : DimensionFakes::FakeCompound {
        using FakeCompound::FakeCompound;
        ~LinkedCompound() override { IGDTSubFeatures::SetSubFeatures({}); }
    } compound(&hole, {&hole, &counterBore});
    ASSERT_TRUE(compound.IGDTSubFeatures::SetSubFeatures({&hole, &counterBore}));
    CGDTDiameter diameter;
    Limit(compound, diameter, 0.0, 0.1);
    CGDTCounterBore far, near;
    far.SetName("FAR");
    far.SetLimits(10.0, 10.1);
    far.SetFeature(&compound);
    near.SetName("NEAR");
    near.SetLimits(16.0, 16.2);
    near.SetFeature(&compound);

    double size = 0;
    ASSERT_TRUE(hole.GetMMCSize(&size, 0, 0.0));
    EXPECT_NEAR(size, 10.0, 1e-12);
    ASSERT_TRUE(hole.GetLMCSize(&size, 0, 0.0));
    EXPECT_NEAR(size, 10.1, 1e-12);
    EXPECT_TRUE(GetErrorList()->empty());

    ASSERT_TRUE(counterBore.GetMMCSize(&size, 0, 0.0));
    EXPECT_NEAR(size, 16.0, 1e-12);
    double bonus = 0;
    ASSERT_TRUE(counterBore.GetBonusTolerance(LMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.16, 1e-12);
    EXPECT_TRUE(GetErrorList()->empty());
    // A tolerance on the counterbore itself found first is still replaced by the nearer counterbore.
    CGDTDiameter own;
    ASSERT_TRUE(compound.IGDTSubFeatures::SetSubFeatures({}));
    Limit(counterBore, own, 0.0, 0.5);
    ASSERT_TRUE(compound.IGDTSubFeatures::SetSubFeatures({&hole, &counterBore}));
    ASSERT_TRUE(counterBore.GetLMCSize(&size, 0, 0.0));
    EXPECT_NEAR(size, 16.2, 1e-12);
    EXPECT_TRUE(GetErrorList()->empty());

    // A datum shift counts every size tolerance of the compound about the member's nominal: the
    // first found wins and each further one is reported.
    own.SetFeature(nullptr);
    GetErrorList()->clear();
    DatumFakes::DatumTolerance user;
    double shift = 0;
    ASSERT_TRUE(counterBore.GetDatumShift(&user, false, MMC, &shift));
    EXPECT_NEAR(shift, 0.04, 1e-12);
    EXPECT_EQ(Codes(), (std::vector<int>{17, 17}));
}

// Exclusion is a matter of the cylinder's own links: a compound's excluded tolerance still sizes
// its member. Without a size tolerance the bonus keeps the caller's value; conditions that earn
// none need neither a size tolerance nor a tolerance to shift.
TEST_F(FeatureOfSize, CylinderSizeSearchSkipsOnlyItsOwnExcludedLinks)
{
    CGDTCylinder hole;
    hole.SetName("HOLE");
    hole.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    hole.SetActualCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.02));
    struct LinkedCompound : DimensionFakes::FakeCompound {
        using FakeCompound::FakeCompound;
        ~LinkedCompound() override { IGDTSubFeatures::SetSubFeatures({}); }
    } compound(&hole, {&hole});
    ASSERT_TRUE(compound.IGDTSubFeatures::SetSubFeatures({&hole}));
    CGDTDiameter onCompound;
    Limit(compound, onCompound, 0.0, 0.1);
    onCompound.SetExcluded(true);
    double size = 0;
    ASSERT_TRUE(hole.GetMMCSize(&size, 0, 0.0)) << testing::PrintToString(Codes());
    EXPECT_NEAR(size, 10.0, 1e-12);

    CGDTDiameter own;
    ASSERT_TRUE(compound.IGDTSubFeatures::SetSubFeatures({}));
    Limit(hole, own, 0.0, 0.2);
    own.SetExcluded(true);
    double bonus = 7;
    EXPECT_FALSE(hole.GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_EQ(Codes(), std::vector<int>{18});
    EXPECT_EQ(bonus, 7) << "no size tolerance: the output stays";
    own.SetExcluded(false);
    ASSERT_TRUE(hole.GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.04, 1e-12);

    GetErrorList()->clear();
    double shift = 7;
    for (int condition : {0, 3}) {
        ASSERT_TRUE(hole.GetDatumShift(nullptr, false, condition, &shift));
        EXPECT_EQ(shift, 0.0);
    }
    EXPECT_FALSE(hole.GetDatumShift(nullptr, false, MMC, &shift));
    EXPECT_TRUE(GetErrorList()->empty());
}

TEST_F(FeatureOfSize, SizeToleranceSearch)
{
    // Two size tolerances: the first in link order counts, error 17 once.
    auto circle = Circle(true, 10.05);
    CGDTDiameter first, second;
    Limit(*circle, first);
    Limit(*circle, second, 0.0, 0.4);
    double bonus = 0;
    ASSERT_TRUE(circle->GetBonusTolerance(LMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.15, 1e-12);
    EXPECT_EQ(Codes(), std::vector<int>{17});

    // An excluded one is skipped.
    GetErrorList()->clear();
    first.SetExcluded(true);
    ASSERT_TRUE(circle->GetBonusTolerance(LMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.35, 1e-12);
    EXPECT_TRUE(GetErrorList()->empty());

    // None at all: error 18; the MMC size keeps the nominal size.
    GetErrorList()->clear();
    second.SetFeature(nullptr);
    first.SetFeature(nullptr);
    double mmc = 0;
    EXPECT_FALSE(circle->GetMMCSize(&mmc, 0, 0.0));
    EXPECT_EQ(mmc, 10.0);
    EXPECT_FALSE(circle->GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_EQ(Codes(), (std::vector<int>{18, 18}));

    // A fixed-size circle needs none: its sizes are the nominal size, its bonus 0.
    GetErrorList()->clear();
    circle->SetSecondFlag(true);
    double lmc = 0;
    ASSERT_TRUE(circle->GetMMCSize(&mmc, 0, 0.0) && circle->GetLMCSize(&lmc, 0, 0.0));
    EXPECT_EQ(mmc, 10.0);
    EXPECT_EQ(lmc, 10.0);
    ASSERT_TRUE(circle->GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_EQ(bonus, 0.0);
    EXPECT_TRUE(GetErrorList()->empty());

    // An unsolved circle earns nothing and leaves the output alone.
    auto unsolved = Circle(true, 0);
    bonus = 7;
    EXPECT_FALSE(unsolved->GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_EQ(bonus, 7);
}

TEST_F(FeatureOfSize, PatternToleranceAppliesAboutEachMembersNominal)
{
    // A pattern of a 10 and a 12 hole with one tolerance 0/+0.1.
    auto small = Circle(true, 10.04);
    auto large = Circle(true, 12.07);
    large->SetNominalCircle(CCircle(CPoint(30, 0, 0), CVector(0, 0, 1), 6.0));
    CGDTPattern pattern;
    ASSERT_TRUE(pattern.SetSubFeatures({small.get(), large.get()}));
    CGDTDiameter size;
    size.SetToleranceOnly(0.0, 0.1);
    size.SetFeature(&pattern);
    double bonus = 0, mmc = 0;
    ASSERT_TRUE(large->GetBonusTolerance(MMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.07, 1e-12);
    ASSERT_TRUE(large->GetMMCSize(&mmc, 0, 0.0));
    EXPECT_NEAR(mmc, 12.0, 1e-12);
    ASSERT_TRUE(small->GetBonusTolerance(LMC, &bonus, false, 0.0));
    EXPECT_NEAR(bonus, 0.06, 1e-12);
}

TEST_F(FeatureOfSize, DatumShiftAddsTheSmallestLocatingTolerance)
{
    auto circle = Circle(true, 10.05);
    CGDTDiameter size;
    Limit(*circle, size);
    auto labelA = std::make_unique<CGDTDatum>(), labelB = std::make_unique<CGDTDatum>();
    DatumFakes::DatumTolerance tolerance; // names the circle as a datum at MMC
    tolerance.SetPrimaryDatums({labelA.get()}, {0});

    double shift = -1;
    ASSERT_TRUE(circle->GetDatumShift(&tolerance, false, MMC, &shift));
    EXPECT_NEAR(shift, 0.05, 1e-12) << "no related tolerance: the bonus alone";

    CGDTPosition position;
    position.SetTolerance(0.1);
    position.SetPrimaryDatums({labelA.get()}, {0});
    position.SetFeature(circle.get());
    CGDTCompositePosition composite;
    composite.SetTolerance(0.3);
    composite.SetLowerTierTolerance(0.04);
    composite.SetPrimaryDatums({labelA.get()}, {0});
    composite.SetFeature(circle.get());
    OrientationPeer perpendicularity;
    perpendicularity.SetTolerance(0.02);
    perpendicularity.SetPrimaryDatums({labelB.get()}, {0}); // another datum: does not count
    perpendicularity.SetFeature(circle.get());
    ASSERT_TRUE(circle->GetDatumShift(&tolerance, false, MMC, &shift));
    EXPECT_NEAR(shift, 0.05 + 0.04, 1e-12) << "the composite's lower tier";

    perpendicularity.SetPrimaryDatums({labelA.get()}, {0});
    ASSERT_TRUE(circle->GetDatumShift(&tolerance, false, MMC, &shift));
    EXPECT_NEAR(shift, 0.05 + 0.02, 1e-12);

    struct Row {
        std::vector<IGDTDatum*> datums;
        std::vector<int> modifiers;
        bool same;
        double shift;
    } rows[] = {
        // A modifier that differs breaks the match.
        {{labelA.get()}, {MMC}, false, 0.05},
        // Loosely, the tolerance may name more datums than the related ones; exactly, it may not.
        {{labelA.get(), labelB.get()}, {0, 0}, false, 0.05 + 0.02},
        {{labelA.get(), labelB.get()}, {0, 0}, true, 0.05},
        {{labelA.get()}, {0}, true, 0.05 + 0.02},
        // A tolerance without a primary datum matches nothing loosely.
        {{}, {}, false, 0.05},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.datums.size() * 10 + static_cast<size_t>(row.same));
        ASSERT_TRUE(tolerance.SetPrimaryDatums(row.datums, row.modifiers));
        ASSERT_TRUE(circle->GetDatumShift(&tolerance, row.same, MMC, &shift));
        EXPECT_NEAR(shift, row.shift, 1e-12);
    }
    EXPECT_TRUE(GetErrorList()->empty());

    // Regardless of size, nothing; without a size tolerance, error 18 and the located part alone.
    ASSERT_TRUE(circle->GetDatumShift(&tolerance, false, 3, &shift));
    EXPECT_EQ(shift, 0.0);
    size.SetFeature(nullptr);
    ASSERT_TRUE(tolerance.SetPrimaryDatums({labelA.get()}, {0}));
    EXPECT_FALSE(circle->GetDatumShift(&tolerance, false, MMC, &shift));
    EXPECT_EQ(Codes(), std::vector<int>{18});
    EXPECT_NEAR(shift, 0.02, 1e-12);
}

TEST_F(FeatureOfSize, UndersizeDatumHoleFlagsTheTolerance)
{
    auto circle = Circle(true, 9.95); // below its MMC size 10.0
    CGDTDiameter size;
    Limit(*circle, size);
    DatumFakes::DatumTolerance tolerance;
    double shift = -1;
    ASSERT_TRUE(circle->GetDatumShift(&tolerance, false, MMC, &shift));
    EXPECT_EQ(shift, 0.0);
    EXPECT_TRUE(tolerance.GetDatumShiftFlag());
}

TEST_F(FeatureOfSize, DatumHoleShiftReachesTheEvaluator)
{
    // A bore of 10 +0.2/0 measured at 10.2, named at MMC: its axis may move 0.1 either way.
    CGDTCylinder bore;
    bore.SetName("B");
    bore.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(0, 0, z) + radial * 5.1, radial, 0.0);
        }
    bore.SetProbePoints(probes);
    ASSERT_TRUE(bore.Solve());
    CGDTDiameter size;
    Limit(bore, size);
    DatumFakes::DatumEvaluation evaluation;
    evaluation.Name(0, {&bore}, MMC);
    ASSERT_TRUE(evaluation.Run()) << ::testing::PrintToString(Codes());
    ASSERT_TRUE(evaluation.evaluator.HasDatumShift());
    EXPECT_NEAR(evaluation.evaluator.GetShiftEntries(0).radii.at(0), 0.1, 1e-9);
}

TEST_F(FeatureOfSize, DatumAxisAlongADirection)
{
    // A hole fitted from points in z = 2 around (1, 2): along its own normal the actual axis.
    auto circle = Circle(true, 0);
    std::vector<CCompPt> points;
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * std::numbers::pi * k / 12;
        const CVector radial(std::cos(a), std::sin(a), 0);
        const CPoint p = CPoint(1, 2, 2) + radial * 5.02;
        points.emplace_back(p, radial, p, radial);
    }
    circle->SetComparisonPoints(points);
    CLine unsolvedAxis = circle->SimulateAxis(CVector(0, 0, 1));
    EXPECT_NEAR(CVector(CPoint(0, 0, 0), unsolvedAxis.GetPoint()).Length(), 0.0, 1e-12) << "the nominal centre";

    ASSERT_TRUE(circle->Solve());
    const CLine axis = circle->SimulateAxis(CVector(0, 0, 2));
    EXPECT_NEAR(axis.GetPoint().GetX(), 1.0, 1e-9);
    EXPECT_NEAR(axis.GetPoint().GetY(), 2.0, 1e-9);
    EXPECT_NEAR(std::fabs(CUnitVector(axis.GetDirection()).GetZ()), 1.0, 1e-12);

    // Seen along a tilted direction the points form an ellipse whose centre is still the
    // circle's: the line runs through (1, 2, 2).
    const CVector tilted(0.1, 0, 1);
    const CLine along = circle->SimulateAxis(tilted);
    EXPECT_NEAR(along.DistanceTo(CPoint(1, 2, 2)), 0.0, 1e-9);
    EXPECT_NEAR(CUnitVector(along.GetDirection()).Dot(CUnitVector(tilted)), 1.0, 1e-12);

    // The line comes from the refit points, not from the circle in force.
    circle->SetActualCircle(CCircle(CPoint(0.3, 0, 2), CVector(0, 0, 1), 5.0));
    const CLine refit = circle->SimulateAxis(CVector(0, 0, 1));
    EXPECT_NEAR(refit.DistanceTo(CPoint(1, 2, 0)), 0.0, 1e-9);
}

TEST_F(FeatureOfSize, CylinderAxisAlongADirection)
{
    // A bore leaning 0.01 in x over its height, refit upright: the line through its points'
    // centre seen from above.
    CGDTCylinder bore;
    bore.SetName("B");
    bore.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {0.0, 10.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(3 + 0.001 * z, -1, z) + radial * 5.0, radial, 0.0);
        }
    bore.SetProbePoints(probes);
    CLine upright = bore.SimulateAxis(CVector(0, 0, 1));
    EXPECT_NEAR(CVector(CPoint(0, 0, 0), upright.GetPoint()).Length(), 0.0, 1e-12) << "unsolved: the nominal axis";
    ASSERT_TRUE(bore.Solve());
    upright = bore.SimulateAxis(CVector(0, 0, 1));
    EXPECT_NEAR(upright.DistanceTo(CPoint(3.005, -1, 0)), 0.0, 1e-6);
    EXPECT_NEAR(std::fabs(CUnitVector(upright.GetDirection()).GetZ()), 1.0, 1e-12);

    // The line comes from the refit points, not from the axis in force.
    bore.SetActualCylinder(CCylinder(CPoint(2, 0, 4), CVector(0, 0, 1), 5.0));
    upright = bore.SimulateAxis(CVector(0, 0, 1));
    EXPECT_NEAR(upright.DistanceTo(CPoint(3.005, -1, 0)), 0.0, 1e-6);
}

TEST_F(FeatureOfSize, CylinderConstructedPoints)
{
    CGDTCylinder bore;
    bore.SetName("B");
    std::vector<CPoint> points;
    void* answer = nullptr;
    ASSERT_TRUE(bore.QueryInterface(GDTIds::ConstructPoints, &answer));
    auto* construct = static_cast<IGDTConstructPoints*>(answer);
    EXPECT_FALSE(construct->ConstructPoints(false, points));
    EXPECT_FALSE(construct->ConstructPoints(true, points));
    EXPECT_EQ(Codes(), (std::vector<int>{9, 10}));
    EXPECT_TRUE(points.empty());

    // Nominal: the axis point, or where the axis meets both bounding planes.
    bore.SetNominalCylinder(CCylinder(CPoint(1, 2, 3), CVector(0, 0, 1), 5.0));
    bore.SetNominalBoundingPlane1(CPlane(CPoint(0, 0, -4), CVector(0, 0, 1)));
    ASSERT_TRUE(construct->ConstructPoints(false, points));
    ASSERT_EQ(points.size(), 1u) << "one bounding plane is not enough";
    EXPECT_EQ(points[0].GetZ(), 3.0);
    bore.SetNominalBoundingPlane2(CPlane(CPoint(0, 0, 6), CVector(0, 0, -1)));
    points.clear();
    ASSERT_TRUE(construct->ConstructPoints(false, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].GetZ(), -4.0, 1e-12);
    EXPECT_NEAR(points[1].GetZ(), 6.0, 1e-12);
    EXPECT_NEAR(points[1].GetX(), 1.0, 1e-12);

    // Measured: the ends of the axis between the outermost points.
    std::vector<CProbePoint> probes;
    for (double z : {0.5, 7.5})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(1, 2, z) + radial * 5.0, radial, 0.0);
        }
    bore.SetProbePoints(probes);
    ASSERT_TRUE(bore.Solve());
    points.clear();
    ASSERT_TRUE(construct->ConstructPoints(true, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(std::min(points[0].GetZ(), points[1].GetZ()), 0.5, 1e-9);
    EXPECT_NEAR(std::max(points[0].GetZ(), points[1].GetZ()), 7.5, 1e-9);
    EXPECT_NEAR(points[0].GetY(), 2.0, 1e-9);
}
} // namespace
} // namespace FeatureOfSizeCases
