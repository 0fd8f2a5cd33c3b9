#include "gdtengine/evaluation/ProfileObjective.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;
const CVector Z(0, 0, 1);

// A comparison point whose nominal side is `nominal` with normal `normal` and whose measured
// point lies `deviation` along that normal.
CCompPt Along(const CPoint& nominal, const CVector& normal, double deviation)
{
    const CUnitVector n(normal);
    return CCompPt(nominal + CVector(n) * deviation, n, nominal, n);
}

std::unique_ptr<CProfileZone> Planar(const CCompPt& point, double upperBoundary, double tolerance, int mode = 0)
{
    return std::make_unique<CProfileZonePlanar>(CPlane(point.GetPoint2(), point.GetNormal2()), point, nullptr,
                                                upperBoundary - tolerance, upperBoundary, mode);
}

struct ZoneCase {
    double upper, tolerance, deviation;
    double excess, width;
};

// A datum evaluator whose freedoms and datum check the test sets.
class FixedShiftEvaluator : public CDatumEvaluator
{
public:
    double shift = 0.0;
    bool shiftData = false;
    bool free[6] = {true, true, true, true, true, true};
    double GetDatumShift(CTransform&) override { return shift; }
    bool HasDatumShift() override { return shiftData; }
    bool GetDOFFlags(bool flags[6]) override
    {
        std::copy(free, free + 6, flags);
        return true;
    }
};
} // namespace

TEST(ProfileZone, ExcessAndWidthAboutTheZoneMiddle)
{
    const ZoneCase cases[] = {
        {0.05, 0.1, 0.0, -0.05, 0.0},  // on the mid surface
        {0.05, 0.1, 0.05, 0.0, 0.1},   // on the upper boundary
        {0.05, 0.1, -0.05, 0.0, 0.1},  // on the lower boundary
        {0.05, 0.1, 0.08, 0.03, 0.16}, // outside, above
        {0.1, 0.1, 0.02, -0.02, 0.06}, // zone wholly on the normal's side
        {0.1, 0.1, -0.03, 0.03, 0.16}, // ... and a point below it
        {0.0, 0.0, 0.01, 0.01, 0.02},  // zero-width zone at the surface
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "U " << c.upper << " t " << c.tolerance << " d " << c.deviation);
        const auto zone = Planar(Along(CPoint(3, -2, 1), CVector(1, 2, 2), c.deviation), c.upper, c.tolerance);
        double width = 0.0, deviation = 0.0;
        EXPECT_NEAR(zone->Evaluate(CTransform(), width, deviation), c.excess, 1e-12);
        EXPECT_NEAR(width, c.width, 1e-12);
        EXPECT_NEAR(deviation, c.deviation, 1e-12);
    }
}

TEST(ProfileZone, CandidateTransformMovesTheNominalSide)
{
    // Nominal plane z = 0; point measured at z = 0.05. Moving the nominal by the transform's
    // inverse is measuring the point after moving it by the transform.
    const auto zone = Planar(Along(CPoint(10, 0, 0), Z, 0.05), 0.1, 0.2);
    double width = 0.0, deviation = 0.0;
    zone->Evaluate(CTransform(0, 0, 0.1, 0, 0, 0), width, deviation);
    EXPECT_NEAR(deviation, 0.15, 1e-12);
    // Turning by 0.01 rad about Y tips the plane at x = 10 by 10 sin(0.01).
    zone->Evaluate(CTransform(0, 0, 0, 0, 0.01, 0), width, deviation);
    const CPoint measured(10, 0, 0.05);
    const CTransform turn(0, 0, 0, 0, 0.01, 0);
    EXPECT_NEAR(deviation, measured.Transform(turn).GetZ(), 1e-12);
    EXPECT_NEAR(zone->GetLateralDistance(CTransform(0.3, 0.4, 0, 0, 0, 0)), 0.5, 1e-12);

    zone->MoveIntoFrame(CTransform(0, 0, 0.1, 0, 0, 0));
    zone->Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, 0.15, 1e-12);
    EXPECT_NEAR(zone->GetCompPt().GetPoint2().GetZ(), -0.1, 1e-12);
}

TEST(ProfileZone, PointModeMeasuresTheWholeOffsetOfAPointOffTheNormal)
{
    // A point 0.1 from its nominal point, 10 degrees off the normal: its whole distance counts,
    // with the sign of its side; within 3 degrees the normal component stands.
    for (double degrees : {10.0, -170.0, 2.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * kDegree;
        const CPoint measured(0.1 * std::sin(a), 0, 0.1 * std::cos(a));
        const CCompPt point(measured, CUnitVector(Z), CPoint(), CUnitVector(Z));
        double width = 0.0, deviation = 0.0;
        Planar(point, 0.1, 0.2, 1)->Evaluate(CTransform(), width, deviation);
        const double expected = std::fabs(degrees) < 3.0 ? measured.GetZ() : std::copysign(0.1, std::cos(a));
        EXPECT_NEAR(deviation, expected, 1e-12);
        Planar(point, 0.1, 0.2, 0)->Evaluate(CTransform(), width, deviation);
        EXPECT_NEAR(deviation, measured.GetZ(), 1e-12);
    }
}

TEST(ProfileZone, CurvedKindsMeasureRadiallyNearTheNormal)
{
    double width = 0.0, deviation = 0.0;
    // Cylinder r = 5 about Z, nominal point on +X; the measured point 0.04 outside radially but
    // shifted 1 along the circumference: the tangent plane would see less.
    const CPoint onAxisSide(5, 0, 3);
    const double a = 0.2;
    const CPoint measured(5.04 * std::cos(a), 5.04 * std::sin(a), 3);
    const CCompPt outward(measured, CUnitVector(1, 0, 0), onAxisSide, CUnitVector(1, 0, 0));
    CProfileZoneCylindrical pin(CCylinder(CPoint(), Z, 5), outward, nullptr, -0.1, 0.1, 0, false);
    pin.Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, 0.04, 1e-12);
    // A hole: the normal points to the axis; a larger radius is a negative deviation.
    const CCompPt inward(measured, CUnitVector(-1, 0, 0), onAxisSide, CUnitVector(-1, 0, 0));
    CProfileZoneCylindrical hole(CCylinder(CPoint(), Z, 5), inward, nullptr, -0.1, 0.1, 0, true);
    hole.Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, -0.04, 1e-12);
    // More than 30 degrees round the axis: the tangent-plane deviation stands.
    const CPoint far(5.04 * std::cos(0.6), 5.04 * std::sin(0.6), 3);
    CProfileZoneCylindrical offside(CCylinder(CPoint(), Z, 5),
                                    CCompPt(far, CUnitVector(1, 0, 0), onAxisSide, CUnitVector(1, 0, 0)), nullptr, -0.1,
                                    0.1, 0, false);
    offside.Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, far.GetX() - 5, 1e-12);

    // Sphere r = 10: a point 0.03 inside along a direction 20 degrees from the nominal normal.
    const CVector d(std::sin(20 * kDegree), 0, std::cos(20 * kDegree));
    const CCompPt ball(CPoint() + d * 9.97, CUnitVector(Z), CPoint(0, 0, 10), CUnitVector(Z));
    CProfileZoneSpherical sphere(CSphere(CPoint(), 10), ball, nullptr, -0.05, 0.05, 0, false);
    sphere.Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, -0.03, 1e-12);

    // Cone with apex at the origin along Z, full angle 60 degrees: a point 0.02 out from the
    // surface along the surface normal.
    const double half = 30 * kDegree;
    const CVector surfaceNormal(std::cos(half), 0, -std::sin(half));
    const CPoint onSurface(std::tan(half) * 8, 0, 8);
    const CCompPt cone(onSurface + surfaceNormal * 0.02, CUnitVector(surfaceNormal), onSurface,
                       CUnitVector(surfaceNormal));
    CProfileZoneConical conical(CCone(CPoint(), Z, 2 * half), cone, nullptr, -0.05, 0.05, 0, false);
    conical.Evaluate(CTransform(), width, deviation);
    EXPECT_NEAR(deviation, 0.02, 1e-12);
}

TEST(ProfileObjective, MinimaxValueAndLeastSquaresSum)
{
    ProfileZones zones;
    zones.push_back(Planar(Along(CPoint(0, 0, 0), Z, 0.03), 0.05, 0.1));  // width 0.06
    zones.push_back(Planar(Along(CPoint(5, 0, 0), Z, -0.02), 0.05, 0.1)); // width 0.04
    CProfileObjectiveFunction objective(0, nullptr, {2}, std::move(zones), 0);
    EXPECT_DOUBLE_EQ(objective.GetTolerance(), 0.1);
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform()), 0.06 - 0.1, 1e-12);
    // Lift the nominal by 0.04: the second point lies 0.06 below it, 0.01 outside.
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform(0, 0, -0.04, 0, 0, 0)), 0.01, 1e-12);
    objective.SetMode(1);
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform()), 0.03 * 0.03 + 0.02 * 0.02, 1e-15);
}

TEST(ProfileObjective, GroupsAreEvaluatedOneAtATime)
{
    ProfileZones zones;
    for (double d : {0.01, 0.02, 0.2})
        zones.push_back(Planar(Along(CPoint(d * 100, 0, 0), Z, d), 0.05, 0.1));
    CProfileObjectiveFunction objective(0, nullptr, {2, 1}, std::move(zones), 0);
    std::vector<IGDTFeature*> features;
    std::vector<double> deviations, widths;
    CTransform fit;
    objective.FillResults({0, 0, 0, 0, 0, 0}, fit, features, deviations, widths);
    EXPECT_EQ(deviations.size(), 2u);
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform()), 0.04 - 0.1, 1e-12);
    objective.SelectGroup(1);
    objective.FillResults({0, 0, 0, 0, 0, 0}, fit, features, deviations, widths);
    ASSERT_EQ(deviations.size(), 1u);
    EXPECT_NEAR(deviations[0], 0.2, 1e-12);
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform()), 0.2 - 0.05, 1e-12);
    EXPECT_NEAR(objective.GetResidual(0, CTransform()), 0.2, 1e-12);
}

// Counts are the support's, zones what it could fill: a group counted past the zones held, or a
// group past the counts, reaches only the zones there are (taken as given, a count of 4 over the
// 3 zones would read a fourth zone that does not exist).
TEST(ProfileObjective, GroupsReachOnlyTheZonesHeld)
{
    ProfileZones zones;
    for (double d : {0.01, 0.02, 0.2})
        zones.push_back(Planar(Along(CPoint(d * 100, 0, 0), Z, d), 0.05, 0.1));
    CProfileObjectiveFunction objective(0, nullptr, {2, 2}, std::move(zones), 0);
    ASSERT_EQ(objective.GetZones().size(), 3u);
    objective.SelectGroup(1);
    EXPECT_EQ(objective.GetGroupZoneCount(), 1);
    EXPECT_NEAR(objective.EvaluateAtTransform(CTransform()), 0.2 - 0.05, 1e-12);
    for (int beyond : {2, 7, -1}) {
        objective.SelectGroup(beyond);
        EXPECT_EQ(objective.GetGroupZoneCount(), 0) << beyond;
        int count = -1;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        EXPECT_EQ(count, 0) << beyond;
    }
}

TEST(ProfileObjective, InitialiseKeepsOnlyMotionsThatMoveAZone)
{
    // Points on a plane z = 0: sliding in X or Y and turning about Z change no deviation.
    ProfileZones zones;
    for (const CPoint& p : {CPoint(0, 0, 0), CPoint(10, 0, 0), CPoint(0, 10, 0), CPoint(10, 10, 0)})
        zones.push_back(Planar(Along(p, Z, 0.0), 0.05, 0.1));
    FixedShiftEvaluator evaluator;
    CProfileObjectiveFunction objective(0, &evaluator, {4}, std::move(zones), 0);
    std::vector<int> kinds;
    int count = -1;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kinds, (std::vector<int>{TranslationKind, RotationKind, RotationKind}));
    // The datums fix the turns: only the lift is left.
    evaluator.free[3] = evaluator.free[4] = false;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 1);
    // With shift data, a datum check that moves keeps a motion the zones ignore.
    evaluator.shiftData = true;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 1) << "a constant datum check moves nothing";
}

TEST(ProfileObjective, DatumShiftAndSidewaysSlidePenalties)
{
    ProfileZones zones;
    zones.push_back(Planar(Along(CPoint(), Z, 0.0), 0.025, 0.05));
    FixedShiftEvaluator evaluator;
    evaluator.shift = 0.01;
    CProfileObjectiveFunction objective(0, &evaluator, {1}, std::move(zones), 0);
    const double at = objective.EvaluateAtTransform(CTransform());
    const double parameters[6] = {0, 0, 0, 0, 0, 0};
    // 1 + 0.01 * max(25, 2.5 / 0.05)
    EXPECT_NEAR(objective.Evaluate(parameters) - at, 1.5, 1e-12);
    evaluator.shift = 0.0;
    EXPECT_NEAR(objective.Evaluate(parameters), at, 1e-12);
    // Sliding 1 sideways moves the point off its normal line beyond the start bound (0.025 + 0).
    const double slide[6] = {1, 0, 0, 0, 0, 0};
    EXPECT_NEAR(objective.Evaluate(slide), at + 25.0, 1e-12);
}
