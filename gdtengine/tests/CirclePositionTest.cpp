#include "ProbedFaces.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace CirclePositionCases
{

namespace
{

struct MeasuredBore {
    double x, y;     // nominal centre at depth 5
    double dx, dy;   // measured centre offset
    double diameter; // measured diameter
    double tilt = 0; // measured normal leaning towards -y, radians
};

// A bore of nominal diameter 10 probed at depth 5 with a 1 mm ball on eight points.
std::unique_ptr<CGDTCircle> Bore(const char* name, const MeasuredBore& b)
{
    auto bore = std::make_unique<CGDTCircle>();
    bore->SetName(name);
    bore->SetNominalCircle(CCircle(CPoint(b.x, b.y, 5), CVector(0, 0, 1), 5.0));
    const CVector x(1, 0, 0), y(0, std::cos(b.tilt), std::sin(b.tilt));
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * std::numbers::pi * k / 8 + 0.3;
        const CVector radial = x * std::cos(a) + y * std::sin(a);
        const CPoint surface = CPoint(b.x + b.dx, b.y + b.dy, 5) + radial * (b.diameter / 2);
        probes.emplace_back(surface + radial * -1.0, CUnitVector(radial * -1.0), 1.0);
    }
    bore->SetProbePoints(probes);
    return bore;
}

// A plate with datum faces A (bottom), B (left) and C (front);
// bores located |pos| 0.2 (condition) | A | B | C.
class CirclePosition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        faceB = Face("B", CPoint(0, 0, 0), CVector(-1, 0, 0), CVector(0, 1, 0));
        faceC = Face("C", CPoint(0, 0, 0), CVector(0, -1, 0), CVector(0, 0, 1));
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            ASSERT_TRUE(face->Solve());
        for (auto [label, face, name] : {std::tuple{&labelA, faceA.get(), "A"}, std::tuple{&labelB, faceB.get(), "B"},
                                         std::tuple{&labelC, faceC.get(), "C"}}) {
            label->SetLabel(name);
            label->SetFeature(face);
        }
        position.SetName("POS1");
        position.SetTolerance(0.2);
        position.SetPrimaryDatums({&labelA}, {0});
        position.SetSecondaryDatums({&labelB}, {0});
        position.SetTertiaryDatums({&labelC}, {0});
        size.SetName("DIA");
        size.SetToleranceOnly(0.0, 0.1);
    }

    std::vector<int> Codes()
    {
        std::vector<int> codes;
        for (const CErrorMessage& e : *GetErrorList())
            codes.push_back(e.GetCode());
        return codes;
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, faceB, faceC;
    CGDTDatum labelA, labelB, labelC;
    CGDTDiameter size;
    CGDTPosition position;
};

TEST_F(CirclePosition, BoresOfAPatternEarnTheirBonusFromTheMeasuredSize)
{
    // Hand-worked: the position is twice the centre offset; the zone 0.2 plus the departure
    // from the MMC size 10.0 (the whole 0.1 beyond 10.1).
    const MeasuredBore measured[] = {
        {20, 20, 0.05, 0.0, 10.00},  // 0.10 in 0.20
        {60, 20, 0.0, -0.12, 10.08}, // 0.24 in 0.28
        {20, 50, 0.09, 0.12, 10.15}, // 0.30 in 0.30
    };
    std::vector<std::unique_ptr<CGDTCircle>> bores;
    std::vector<IGDTObject*> members;
    for (const MeasuredBore& b : measured) {
        bores.push_back(Bore(("H" + std::to_string(bores.size() + 1)).c_str(), b));
        members.push_back(bores.back().get());
    }
    CGDTPattern pattern;
    ASSERT_TRUE(pattern.SetSubFeatures(members));
    size.SetFeature(&pattern);
    position.SetMaterialCondition(1);
    position.SetFeature(&pattern);

    ASSERT_TRUE(position.Evaluate()) << ::testing::PrintToString(Codes());
    EXPECT_EQ(position.GetStatus(), 1);
    const double values[] = {0.10, 0.24, 0.30}, zones[] = {0.20, 0.28, 0.30};
    const std::vector<CPositionResult> results = position.GetResults();
    ASSERT_EQ(results.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].GetFeature(), bores[i].get());
        EXPECT_NEAR(results[i].GetValue(), values[i], 1e-6);
        EXPECT_NEAR(results[i].GetZone(), zones[i], 1e-9);
    }
    EXPECT_NEAR(position.GetMeasuredValue(), 0.30, 1e-6);

    // Regardless of size the second and third bores are out.
    position.SetMaterialCondition(0);
    ASSERT_TRUE(position.Evaluate());
    EXPECT_EQ(position.GetStatus(), 2);
    EXPECT_NEAR(position.GetResults().at(2).GetExcess(), (0.30 - 0.2) / 2, 1e-6);
}

TEST_F(CirclePosition, SingleBoreAtLeastMaterial)
{
    // At LMC a bore earns what it lacks of 10.1: 0.04 at 10.06.
    auto bore = Bore("H1", {30, 30, 0.0, 0.11, 10.06});
    size.SetFeature(bore.get());
    position.SetMaterialCondition(2);
    position.SetFeature(bore.get());
    ASSERT_TRUE(position.Evaluate()) << ::testing::PrintToString(Codes());
    ASSERT_EQ(position.GetResults().size(), 1u);
    EXPECT_NEAR(position.GetResults()[0].GetZone(), 0.24, 1e-9);
    EXPECT_NEAR(position.GetMeasuredValue(), 0.22, 1e-6);
    EXPECT_EQ(position.GetStatus(), 1);

    // A maximum tolerance caps the zone.
    position.SetHasMaxTolerance(true);
    position.SetMaxTolerance(0.21);
    ASSERT_TRUE(position.Evaluate());
    EXPECT_NEAR(position.GetResults()[0].GetZone(), 0.21, 1e-9);
    EXPECT_EQ(position.GetStatus(), 2);
}

TEST_F(CirclePosition, ProjectedZoneFollowsTheMeasuredNormal)
{
    // A bore centred exactly but leaning 0.01 rad: projected 5 above it, the zone's far end is
    // 5 sin(0.01) off the nominal axis.
    auto bore = Bore("H1", {30, 30, 0.0, 0.0, 10.0, 0.01});
    position.SetFeature(bore.get());
    position.SetProjectedZone(true, 5.0);
    ASSERT_TRUE(position.Evaluate()) << ::testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), 2 * 5 * std::sin(0.01), 1e-6);

    position.SetProjectedZone(false, 0.0);
    ASSERT_TRUE(position.Evaluate());
    EXPECT_NEAR(position.GetMeasuredValue(), 0.0, 1e-6);
}

TEST_F(CirclePosition, RefusedSettings)
{
    auto bore = Bore("H1", {30, 30, 0.0, 0.0, 10.0});
    position.SetFeature(bore.get());
    struct Case {
        const char* what;
        int zone, condition;
        std::vector<int> codes;
    } cases[] = {
        {"spherical zone", 2, 0, {26}},
        {"planar zone without a direction", 1, 0, {109}},
        {"MMC without a size tolerance", 0, 1, {18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        position.SetZoneType(c.zone);
        position.SetMaterialCondition(c.condition);
        EXPECT_FALSE(position.Validate());
        EXPECT_EQ(Codes(), c.codes);
    }

    // Without a nominal circle nothing is measured.
    position.SetZoneType(0);
    position.SetMaterialCondition(0);
    CGDTCircle bare;
    bare.SetName("BARE");
    bare.SetProbePoints(bore->GetProbePoints());
    position.SetFeature(&bare);
    EXPECT_FALSE(position.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{27});
    EXPECT_EQ(position.GetStatus(), 3);
}

TEST_F(CirclePosition, PlanarZoneAlongADirection)
{
    // Only the offset along x counts in a zone across x.
    auto bore = Bore("H1", {30, 30, 0.03, 0.2, 10.0});
    position.SetFeature(bore.get());
    position.SetZoneType(1);
    position.SetZoneDirection(CVector(1, 0, 0));
    ASSERT_TRUE(position.Evaluate()) << ::testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), 0.06, 1e-6);
    EXPECT_EQ(position.GetStatus(), 1);
}
} // namespace
} // namespace CirclePositionCases
