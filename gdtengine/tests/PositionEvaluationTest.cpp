#include "MinimaxProgram.h"
#include "ProbedFaces.h"

#include "gdtengine/features/CylinderFeature.h"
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

namespace
{

struct MeasuredHole {
    double x, y;     // nominal axis position
    double dx, dy;   // measured axis offset
    double diameter; // measured diameter
};

// A through hole along Z, of nominal diameter 10 unless given, probed on two rings of eight points.
std::unique_ptr<CGDTCylinder> Hole(const char* name, const MeasuredHole& h, double nominalDiameter = 10.0)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName(name);
    hole->SetNominalCylinder(CCylinder(CPoint(h.x, h.y, 0), CVector(0, 0, 1), nominalDiameter / 2));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(h.x + h.dx, h.y + h.dy, z) + radial * (h.diameter / 2), radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

// A plate with datum faces A (bottom), B (left) and C (front) and four holes of 10 +0.1/0 in a
// pattern located |pos| 0.2 (M) | A | B | C.
class HolePattern : public ::testing::Test
{
protected:
    void Build(const std::vector<MeasuredHole>& measured, int condition = 1, int zone = 0)
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        faceB = Face("B", CPoint(0, 0, 0), CVector(-1, 0, 0), CVector(0, 1, 0));
        faceC = Face("C", CPoint(0, 0, 0), CVector(0, -1, 0), CVector(0, 0, 1));
        // Datum features come to a tolerance solved.
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            ASSERT_TRUE(face->Solve());
        std::vector<IGDTObject*> members;
        for (size_t i = 0; i < measured.size(); ++i) {
            holes.push_back(Hole(("H" + std::to_string(i + 1)).c_str(), measured[i]));
            members.push_back(holes.back().get());
        }
        pattern.SetName("4X HOLE");
        ASSERT_TRUE(pattern.SetSubFeatures(members));
        pattern.Reset(); // new members: solved again on evaluation
        size.SetName("4X DIA");
        size.SetToleranceOnly(0.0, 0.1);
        size.SetFeature(&pattern);
        for (auto [label, face, name] : {std::tuple{&labelA, faceA.get(), "A"}, std::tuple{&labelB, faceB.get(), "B"},
                                         std::tuple{&labelC, faceC.get(), "C"}}) {
            label->SetLabel(name);
            label->SetFeature(face);
        }
        position.SetName("POS1");
        position.SetZoneType(zone);
        position.SetMaterialCondition(condition);
        position.SetTolerance(0.2);
        position.SetFeature(&pattern);
        position.SetPrimaryDatums({&labelA}, {0});
        position.SetSecondaryDatums({&labelB}, {0});
        position.SetTertiaryDatums({&labelC}, {0});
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
    std::vector<std::unique_ptr<CGDTCylinder>> holes;
    CGDTPattern pattern;
    CGDTDiameter size;
    CGDTDatum labelA, labelB, labelC;
    CGDTPosition position;
};

// Hand-worked: each hole's position is twice its axis offset; its zone is 0.2 plus its
// departure from the MMC size 10.0; the measured value is the largest position.
const std::vector<MeasuredHole> Plate = {
    {20, 20, 0.05, 0.0, 10.00}, // 0.10 in 0.20
    {60, 20, 0.0, 0.12, 10.08}, // 0.24 in 0.28: inside only with its bonus
    {20, 50, 0.0, 0.0, 10.05},  // 0.00 in 0.25
    {60, 50, 0.09, 0.0, 10.00}, // 0.18 in 0.20: closest to its zone's edge
};

TEST_F(HolePattern, EachHoleIsJudgedInItsOwnZoneWithItsBonus)
{
    Build(Plate);
    ASSERT_TRUE(position.Evaluate()) << Codes().size();
    EXPECT_EQ(position.GetStatus(), 1) << "passes";
    EXPECT_NEAR(position.GetMeasuredValue(), 0.24, 1e-6);
    const std::vector<CPositionResult> results = position.GetResults();
    ASSERT_EQ(results.size(), 4u);
    const double values[] = {0.10, 0.24, 0.0, 0.18}, zones[] = {0.20, 0.28, 0.25, 0.20};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].GetFeature(), holes[i].get());
        EXPECT_NEAR(results[i].GetValue(), values[i], 1e-6);
        EXPECT_NEAR(results[i].GetZone(), zones[i], 1e-9);
        EXPECT_NEAR(results[i].GetExcess(), (values[i] - zones[i]) / 2, 1e-6);
    }
    double worst = 0;
    ASSERT_TRUE(position.GetUpperTierValue(worst));
    EXPECT_NEAR(worst, 0.18, 1e-6) << "the hole closest to its zone's edge, not the largest value";
}

TEST_F(HolePattern, WithoutTheBonusTheSameHoleFails)
{
    struct Case {
        const char* what;
        int condition;
        double diameter;
    } cases[] = {
        {"RFS", 0, 10.08},
        {"MMC at the MMC size", 1, 10.00},
        // Larger than the upper limit: the whole size tolerance is the bonus, 0.1 -> zone 0.3.
        {"oversize hole at MMC passes", 1, 10.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holes.clear();
        std::vector<MeasuredHole> plate = Plate;
        plate[1].diameter = c.diameter;
        Build(plate, c.condition);
        ASSERT_TRUE(position.Evaluate()) << ::testing::PrintToString(Codes());
        const CPositionResult second = position.GetResults().at(1);
        const bool oversize = c.diameter > 10.1;
        EXPECT_EQ(position.GetStatus(), oversize ? 1 : 2);
        EXPECT_NEAR(second.GetZone(), oversize ? 0.3 : 0.2, 1e-9);
        EXPECT_NEAR(second.GetExcess(), (0.24 - second.GetZone()) / 2, 1e-6);
        EXPECT_NEAR(position.GetMeasuredValue(), 0.24, 1e-6);
    }
}

TEST_F(HolePattern, ZoneKindsTheEngineCannotGiveAreRefused)
{
    struct Case {
        int zone;
        int code;
    } cases[] = {{5, 145}, {6, 108}, {2, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        holes.clear();
        Build(Plate, 1, c.zone);
        EXPECT_FALSE(position.Evaluate());
        EXPECT_EQ(Codes(), std::vector<int>{c.code});
        EXPECT_TRUE(position.GetResults().empty());
    }
}

TEST_F(HolePattern, WithoutASizeToleranceTheBonusIsRefused)
{
    Build(Plate);
    size.SetFeature(nullptr);
    EXPECT_FALSE(position.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{18}));
}

TEST(MinimaxReference, ThePolygonProgramMeetsClosedForms)
{
    using namespace MinimaxProgram;
    const double loose = 1.0 / std::cos(std::numbers::pi / Sides);
    struct Case {
        std::vector<Planar> points;
        double radius; // of the smallest enclosing circle
    } cases[] = {
        {{{3, 4}}, 0.0},
        {{{-1, 2}, {3, 2}}, 2.0},
        {{{0, 1}, {std::sqrt(3.0) / 2, -0.5}, {-std::sqrt(3.0) / 2, -0.5}, {0.1, 0.2}}, 1.0},
        {{{0, 0}, {4, 0}, {0, 3}}, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const double value = SmallestLargestDistance(c.points);
        EXPECT_LE(value, c.radius + 1e-9);
        EXPECT_GE(value * loose, c.radius - 1e-9);
    }
    // A turned copy comes home by the turn: nothing is left.
    const std::vector<Planar> nominal = {{20, 20}, {60, 20}, {20, 50}};
    std::vector<Planar> turned;
    for (const Planar& p : nominal)
        turned.push_back(
            {std::cos(0.002) * p.x - std::sin(0.002) * p.y + 0.3, std::sin(0.002) * p.x + std::cos(0.002) * p.y - 0.1});
    EXPECT_NEAR(RigidPlanarMinimax(nominal, turned, 0.01), 0.0, 1e-8);
}

// With datum A alone the pattern may slide in it and turn about its normal: the position is the
// smallest largest axis offset over those motions, which a linear program finds independently.
TEST_F(HolePattern, FreeMotionsReachTheMinimaxOfALinearProgram)
{
    const std::vector<std::vector<MeasuredHole>> parts = {
        {{20, 20, 0.05, -0.02, 10}, {60, 20, -0.03, 0.06, 10}, {20, 50, 0.01, 0.04, 10}, {60, 50, -0.07, -0.01, 10}},
        {{20, 20, 0.0, 0.08, 10}, {60, 20, 0.0, -0.08, 10}, {20, 50, 0.0, 0.08, 10}, {60, 50, 0.0, -0.08, 10}},
        {{10, 15, 0.09, 0.0, 10}, {75, 22, -0.02, 0.03, 10}, {33, 61, 0.04, -0.06, 10}},
    };
    for (size_t k = 0; k < parts.size(); ++k) {
        SCOPED_TRACE(k);
        holes.clear();
        Build(parts[k], 0);
        position.SetSecondaryDatums({}, {});
        position.SetTertiaryDatums({}, {});
        ASSERT_TRUE(position.Evaluate()) << Codes().size();

        std::vector<MinimaxProgram::Planar> nominal, measured;
        for (const MeasuredHole& h : parts[k]) {
            nominal.push_back({h.x, h.y});
            measured.push_back({h.x + h.dx, h.y + h.dy});
        }
        const double reference = 2.0 * MinimaxProgram::RigidPlanarMinimax(nominal, measured, 0.01);
        const double loose = 1.0 / std::cos(std::numbers::pi / MinimaxProgram::Sides);
        EXPECT_GE(position.GetMeasuredValue(), reference - 1e-9) << "never below the optimum";
        EXPECT_LE(position.GetMeasuredValue(), reference * loose + 1e-5);
        EXPECT_EQ(position.GetStatus(), position.GetMeasuredValue() > 0.2 ? 2 : 1);
    }
}

// Datum D is a bore of 20 +0.2/0 at the pattern's centre, measured at 20.2. Referenced at MMC,
// its departure from the MMC size lets the pattern shift as a group by up to 0.1 off its axis;
// regardless of size it holds the pattern where it is. The holes are all measured 0.06 or 0.16
// off along X, the bore on its nominal axis.
TEST_F(HolePattern, ADatumBoreAtMaximumMaterialLetsThePatternShiftByItsDeparture)
{
    struct Row {
        double offset;
        int boreModifier;
        double position;
    } rows[] = {
        {0.06, 1, 0.0},  // the whole offset is taken by the shift
        {0.16, 1, 0.12}, // 0.1 of it: 2 x 0.06 is left
        {0.06, 0, 0.12}, // no shift: 2 x 0.06
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.offset + row.boreModifier);
        std::vector<MeasuredHole> part;
        for (const MeasuredHole& h : Plate)
            part.push_back({h.x, h.y, row.offset, 0.0, 10.0});
        holes.clear();
        Build(part, 0);
        auto bore = Hole("D", {40, 35, 0.0, 0.0, 20.2}, 20.0);
        ASSERT_TRUE(bore->Solve());
        CGDTDiameter boreSize;
        boreSize.SetName("DIA D");
        boreSize.SetToleranceOnly(0.0, 0.2);
        boreSize.SetFeature(bore.get());
        CGDTDatum labelD;
        labelD.SetLabel("D");
        labelD.SetFeature(bore.get());
        position.SetSecondaryDatums({&labelD}, {row.boreModifier});
        position.SetTertiaryDatums({}, {});

        ASSERT_TRUE(position.Evaluate()) << Codes().size();
        EXPECT_NEAR(position.GetMeasuredValue(), row.position, 1e-4);
        EXPECT_EQ(position.GetStatus(), 1);
        position.SetSecondaryDatums({}, {});
    }
}

} // namespace
