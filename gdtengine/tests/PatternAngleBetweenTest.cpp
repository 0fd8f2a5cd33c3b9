#include "ReportedErrors.h"
#include "UncreatedKinds.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/model/BlockTolerances.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PatternAngleBetween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace GDTAnalysis;

namespace PatternAngleCases
{

namespace
{
constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180.0;
// Clear of the general tolerances' steps in length.
constexpr double PitchRadius = 40.0;

// A hole of diameter 8 along `axis`, nominally on the pitch circle about the origin at
// `nominalDegrees`, probed on two rings about the same circle at `actualDegrees`.
std::unique_ptr<CGDTCylinder> HoleOnCircle(const char* name, double nominalDegrees, double actualDegrees,
                                           double axis = 1.0)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName(name);
    const CPoint nominal(PitchRadius * std::cos(nominalDegrees * degree),
                         PitchRadius * std::sin(nominalDegrees * degree), 0);
    const CPoint actual(PitchRadius * std::cos(actualDegrees * degree), PitchRadius * std::sin(actualDegrees * degree),
                        0);
    hole->SetNominalCylinder(CCylinder(nominal, CVector(0, 0, axis), 4));
    std::vector<CProbePoint> probes;
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 6; ++k) {
            const CVector radial(std::cos(k * pi / 3), std::sin(k * pi / 3), 0);
            probes.emplace_back(actual + CVector(0, 0, 5.0 * ring) + radial * 4.0, radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

struct Spot {
    double nominal, actual; // degrees about the origin, counter-clockwise from +x
};

// The angle turned from polar angle `from` to `to` (radians) in the sense that runs from a
// direction d towards d x n, for n = (0, 0, nz): clockwise about +z, counter-clockwise about -z.
double Turn(double from, double to, double nz)
{
    const double turn = std::fmod(nz > 0 ? from - to : to - from, 2 * pi);
    return turn < 0 ? turn + 2 * pi : turn;
}

// The pairs expected for holes about the origin with pattern normal (0, 0, nz): the chain
// starts at the hole farthest along the circle's y direction and steps to the next hole in
// that sense; each actual angle is the unsigned angle between the actual directions, taken the
// reflex way exactly when the nominal turn exceeds a half turn.
struct Pair {
    std::size_t to;
    double nominal, actual;
};
std::vector<Pair> ExpectedPairs(const std::vector<Spot>& holes, double nz)
{
    const CUnitVector a(0, 0, nz);
    const CVector y = a.Cross(a.GetUnitPerpendicular());
    std::size_t start = 0;
    for (std::size_t i = 1; i < holes.size(); ++i)
        if (std::cos(holes[i].nominal * degree) * y.GetX() + std::sin(holes[i].nominal * degree) * y.GetY() >
            std::cos(holes[start].nominal * degree) * y.GetX() + std::sin(holes[start].nominal * degree) * y.GetY())
            start = i;
    std::vector<std::size_t> order(holes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto fromStart = [&](std::size_t i) {
        return Turn(holes[start].nominal * degree, holes[i].nominal * degree, nz);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t i, std::size_t j) { return fromStart(i) < fromStart(j); });
    std::vector<Pair> pairs;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Spot& from = holes[order[k]];
        const std::size_t to = order[(k + 1) % order.size()];
        const double nominal = Turn(from.nominal * degree, holes[to].nominal * degree, nz);
        const double swept = Turn(from.actual * degree, holes[to].actual * degree, nz);
        const double unsigned_ = std::min(swept, 2 * pi - swept);
        pairs.push_back({to, nominal, nominal > pi ? 2 * pi - unsigned_ : unsigned_});
    }
    return pairs;
}

class PatternAngle : public ::testing::Test
{
protected:
    // Builds the pattern of `holes` with members in the given order.
    void Place(const std::vector<Spot>& holes, double axis = 1.0)
    {
        std::vector<std::unique_ptr<CGDTCylinder>> placed;
        std::vector<IGDTObject*> objects;
        for (const Spot& hole : holes) {
            placed.push_back(
                HoleOnCircle(("H" + std::to_string(placed.size())).c_str(), hole.nominal, hole.actual, axis));
            objects.push_back(placed.back().get());
        }
        ASSERT_TRUE(pattern.SetSubFeatures(objects));
        members = std::move(placed);
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::vector<std::unique_ptr<CGDTCylinder>> members;
    CGDTPattern pattern;
    CGDTPatternAngleBetween angle;
};
} // namespace

// Each pair's angle is judged against the limits about its own nominal angle; the pair with the
// largest excess decides.
TEST_F(PatternAngle, PairsRunAboutTheCircleFromTheMemberFarthestAlongY)
{
    const struct {
        std::vector<Spot> holes;
        double axis;
    } rows[] = {
        {{{180, 180}, {0, 0.2}, {270, 270}, {80, 81}}, 1.0},
        {{{180, 180}, {0, 0.2}, {270, 270}, {80, 81}}, -1.0},
        {{{10, 10.3}, {135, 134.5}, {250, 250.2}, {300, 300.4}, {50, 50}}, 1.0},
        {{{10, 10.3}, {135, 134.5}, {250, 250.2}, {300, 300.4}, {50, 50}}, -1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "axis " << row.axis << ", " << row.holes.size() << " holes");
        Place(row.holes, row.axis);
        pattern.SetName("BOLTS");
        angle.SetName("PAB");
        angle.SetToleranceOnly(-0.5 * degree, 0.5 * degree);
        angle.SetFeature(&pattern);
        ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());

        const std::vector<Pair> expected = ExpectedPairs(row.holes, row.axis);
        const auto results = angle.GetResults();
        ASSERT_EQ(results.size(), expected.size());
        double worst = -1e100, measured = 0.0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(results[i].GetFeature(), members[expected[i].to].get()) << i;
            EXPECT_NEAR(results[i].GetNominal(), expected[i].nominal, 1e-9) << i;
            EXPECT_NEAR(results[i].GetActual(), expected[i].actual, 1e-9) << i;
            const double excess = std::fabs(expected[i].nominal - expected[i].actual) - 0.5 * degree;
            EXPECT_NEAR(results[i].GetExcess(), excess, 1e-9) << i;
            if (excess > worst) {
                worst = excess;
                measured = expected[i].actual;
            }
        }
        EXPECT_NEAR(angle.GetMeasuredValue(), measured, 1e-9);
        EXPECT_EQ(angle.GetStatus(), worst > 1e-12 ? 2 : 1);
    }
}

// Six holes 60 degrees apart: six pairs of a sixth of a turn, the last closing back on the first
// hole; the nominal angle and the reference radius come from the pitch circle.
TEST_F(PatternAngle, SixEvenlySpacedHolesCloseTheChain)
{
    Place({{30, 30}, {90, 90}, {150, 150}, {210, 210}, {270, 270}, {330, 330}});
    pattern.SetName("BOLTS");
    angle.SetName("PAB");
    angle.SetFeature(&pattern);
    angle.SetToleranceOnly(-0.1 * degree, 0.1 * degree);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    const auto results = angle.GetResults();
    ASSERT_EQ(results.size(), 6u);
    for (const CAngleBetweenResult& result : results)
        EXPECT_NEAR(result.GetNominal(), pi / 3, 1e-9);
    // The chain closes on the hole it started from.
    const std::vector<Pair> expected =
        ExpectedPairs({{30, 30}, {90, 90}, {150, 150}, {210, 210}, {270, 270}, {330, 330}}, 1);
    EXPECT_EQ(results.back().GetFeature(), members[expected.back().to].get());
    EXPECT_EQ(angle.GetStatus(), 1);

    double nominal = 0.0, radius = 0.0, lower = 0.0, upper = 0.0;
    ASSERT_TRUE(angle.GetNominalAngle(nominal));
    EXPECT_NEAR(nominal, pi / 3, 1e-9);
    ASSERT_TRUE(angle.GetReferenceRadius(radius));
    EXPECT_NEAR(radius, PitchRadius, 1e-9);
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper)) << "the tolerance takes the spacing as its nominal";
    EXPECT_NEAR(lower, 59.9 * degree, 1e-9);
    EXPECT_NEAR(upper, 60.1 * degree, 1e-9);

    // The general angular tolerance is looked up for the pitch circle's radius; without general
    // tolerances the angle has none.
    angle.SetDimensionType(9);
    ASSERT_TRUE(angle.GetLimitsAbout(lower, upper, false, 0.0));
    EXPECT_NEAR(lower, pi / 3, 1e-12);
    EXPECT_NEAR(upper, pi / 3, 1e-12);
    CGDTBlockTolerances general;
    general.SetMode(1);
    general.SetClass(1);
    angle.SetBlockTolerances(&general);
    const double c = general.LookUpAngularTolerance(angle.GetPrecision(), PitchRadius);
    ASSERT_NE(c, general.LookUpAngularTolerance(angle.GetPrecision(), 5.0)) << "the radius must matter here";
    // ISO 2768-1 gives class m angles with a shorter leg of 10 to 50 +-0°30'. Looked up in the
    // linear table, as a length, the angle's 1.05 would take the 0.1 of sizes up to 3 mm as
    // radians: +-5.7°, eleven times the standard's.
    EXPECT_NEAR(c, 0.5 * degree, 1e-15);
    EXPECT_NEAR(general.LookUpLinearTolerance(angle.GetPrecision(), pi / 3, false), 0.1, 1e-15);
    ASSERT_TRUE(angle.GetLimitsAbout(lower, upper, false, 0.0));
    EXPECT_NEAR(lower, pi / 3 - c, 1e-12);
    EXPECT_NEAR(upper, pi / 3 + c, 1e-12);
    ASSERT_TRUE(angle.GetLimitsAbout(lower, upper, true, 0.5));
    EXPECT_NEAR(upper, 0.5 + c, 1e-12);
}

// A pair just short of a half turn whose actual to-hole lies just past the opposite side: the
// nominal geometry decides the sense, so the actual angle is reported short of a half turn too.
TEST_F(PatternAngle, TheNominalTurnDecidesTheReflexAngle)
{
    const std::vector<Spot> holes = {{90, 90}, {-89, -91}, {180, 180}};
    Place(holes);
    angle.SetToleranceOnly(-3 * degree, 3 * degree);
    angle.SetFeature(&pattern);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    const auto results = angle.GetResults();
    const std::vector<Pair> expected = ExpectedPairs(holes, 1);
    ASSERT_EQ(results.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(results[i].GetNominal(), expected[i].nominal, 1e-9) << i;
        EXPECT_NEAR(results[i].GetActual(), expected[i].actual, 1e-9) << i;
    }
    const auto short_ = std::find_if(results.begin(), results.end(), [](const CAngleBetweenResult& r) {
        return std::fabs(r.GetNominal() - 179 * degree) < 1e-9;
    });
    ASSERT_NE(short_, results.end());
    EXPECT_NEAR(short_->GetActual(), 179 * degree, 1e-9) << "not 181 degrees";
}

// Uneven spacing has no common nominal angle; a pattern off any circle has no angles at all, and a
// refused evaluation keeps what the tolerance held.
TEST_F(PatternAngle, UnevenOrMissingCirclesAreRefused)
{
    Place({{0, 0}, {60, 60}, {120, 120}, {180, 180}});
    pattern.SetName("BOLTS");
    angle.SetName("PAB");
    angle.SetFeature(&pattern);
    angle.SetToleranceOnly(-degree, degree);
    double nominal = 0.0;
    EXPECT_FALSE(angle.GetNominalAngle(nominal));
    EXPECT_EQ(Codes(), std::vector<int>{135});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("BOLTS"), std::string::npos);

    // Given a nominal the pairs are still judged each about their own.
    angle.SetPlusMinus(60 * degree, -degree, degree);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    const std::size_t held = angle.GetResults().size();
    const double value = angle.GetMeasuredValue();
    EXPECT_EQ(held, 4u);

    // A member moved off the circle: the pattern has no pitch circle.
    members[3]->SetNominalCylinder(CCylinder(CPoint(-20, 0, 0), CVector(0, 0, 1), 4));
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{135});
    EXPECT_FALSE(angle.Evaluate());
    EXPECT_EQ(angle.GetResults().size(), held);
    EXPECT_EQ(angle.GetMeasuredValue(), value);

    CGDTPatternAngleBetween loose;
    loose.SetName("LOOSE");
    loose.SetToleranceOnly(-degree, degree);
    EXPECT_FALSE(loose.GetNominalAngle(nominal));
    double radius = 0.0;
    EXPECT_FALSE(loose.GetReferenceRadius(radius));
    EXPECT_EQ(Codes().back(), 121);
}

// The angle between neighbours takes each pair's nominal angle as the geometry's nominal.
TEST(PatternAngleBetween, LimitsAboutAPairsNominal)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const double degree = std::numbers::pi / 180.0;
    CGDTPatternAngleBetween angle;
    angle.SetName("PAB");
    double lower = 0.0, upper = 0.0;
    EXPECT_FALSE(angle.GetLimitsAbout(lower, upper, true, 0.0));
    EXPECT_EQ(Codes(), std::vector<int>{91});
    angle.SetToleranceOnly(-degree, degree);
    ASSERT_TRUE(angle.GetLimitsAbout(lower, upper, true, 60.0 * degree));
    EXPECT_NEAR(lower, 59.0 * degree, 1e-12);
    EXPECT_NEAR(upper, 61.0 * degree, 1e-12);
    EXPECT_FALSE(angle.ComputeLimits(&lower, &upper)) << "no nominal of its own";
    angle.SetPlusMinus(90.0 * degree, -degree, 2.0 * degree);
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(upper, 92.0 * degree, 1e-12);

    // The general tolerance of an angle is angular.
    CGDTBlockTolerances general;
    general.SetMode(1);
    general.SetClass(1);
    angle.SetBlockTolerances(&general);
    angle.SetDimensionType(9);
    ASSERT_TRUE(angle.GetLimitsAbout(lower, upper, true, 60.0 * degree));
    EXPECT_NEAR(upper, 61.0 * degree, 1e-12);

    CGDTCylinder bore;
    bore.SetName("BORE");
    angle.SetFeature(&bore);
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{135});
    angle.SetResults({CAngleBetweenResult(&bore, 1.0, 1.0, 0.0)});
    EXPECT_TRUE(CGDTPatternAngleBetween(angle).GetResults().empty()) << "a copy starts without results";
    EXPECT_EQ(angle.GetResults().size(), 1u);
    void* out = nullptr;
    for (int id : {0, 500, 502, 2033})
        EXPECT_TRUE(angle.QueryInterface(id, &out)) << id;
}
} // namespace PatternAngleCases
