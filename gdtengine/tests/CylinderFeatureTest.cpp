#include "ReportedErrors.h"

#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

struct Frame
{
    CPoint origin;
    CUnitVector axis, x, y;
    CPoint At(double radius, double angle, double height) const
    {
        return origin + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle)) + axis * height;
    }
    CUnitVector Radial(double angle) const { return CUnitVector(x * std::cos(angle) + y * std::sin(angle)); }
};

Frame Tilted()
{
    Frame f{CPoint(5, -3, 2), CUnitVector(0.2, -0.1, 1), {}, {}};
    f.x = CUnitVector(f.axis.GetPerpendicular());
    f.y = CUnitVector(f.axis.Cross(f.x));
    return f;
}

// Probe-ball centres on a surface of the given radius (radii[i] per point when given); the ball
// sits on the air side: outside a pin, inside a hole, with the normal pointing into the air.
std::vector<CProbePoint> Probes(const Frame& f, double radius, bool hole, double ball, int rings, int perRing,
                                const std::vector<double>& radii = {})
{
    std::vector<CProbePoint> probes;
    int i = 0;
    for (int ring = 0; ring < rings; ++ring)
        for (int k = 0; k < perRing; ++k, ++i)
        {
            const double angle = 2 * std::numbers::pi * k / perRing + 0.3 * ring;
            const double r = radii.empty() ? radius : radii[static_cast<size_t>(i)];
            const CUnitVector air = hole ? CUnitVector(f.Radial(angle) * -1.0) : f.Radial(angle);
            probes.emplace_back(f.At(r, angle, 8.0 * ring) + air * ball, air, ball);
        }
    return probes;
}

class CylinderFeature : public ::testing::TestWithParam<bool>
{
protected:
    CEngineContext context;
    CEngineContext::Scope scope{context};
};

// A hole and a pin of radius 10 on a tilted axis, probed with a 1.5 mm ball.
TEST_P(CylinderFeature, CompensatedFitFindsTheSurface)
{
    const bool hole = GetParam();
    const Frame f = Tilted();
    CGDTCylinder cylinder;
    cylinder.SetInternal(hole);
    cylinder.SetNominalCylinder(CCylinder(f.origin + f.x * 0.05, f.axis, 10.2));
    cylinder.SetProbePoints(Probes(f, 10.0, hole, 1.5, 4, 8));
    ASSERT_TRUE(cylinder.Solve());
    EXPECT_EQ(cylinder.GetFittedShape(), 1);
    const CCylinder fitted = cylinder.GetActualCylinder();
    EXPECT_NEAR(fitted.GetRadius(), 10.0, 1e-9);
    EXPECT_NEAR(fitted.GetAxis().Dot(f.axis), 1.0, 1e-12);
    EXPECT_NEAR(CLine(fitted.GetAxisPoint(), fitted.GetAxis()).DistanceTo(f.origin), 0.0, 1e-9);
    EXPECT_NEAR(cylinder.GetRange(), 0.0, 1e-9);
    for (const CCompPt& c : cylinder.GetComparisonPoints())
    {
        EXPECT_NEAR(CLine(f.origin, f.axis).DistanceTo(c.GetPoint1()), 10.0, 1e-9);
        // The nominal side lies on the nominal surface, its normal pointing into the air.
        EXPECT_NEAR(CLine(f.origin + f.x * 0.05, f.axis).DistanceTo(c.GetPoint2()), 10.2, 1e-9);
        const CVector fromAxis(f.origin + f.x * 0.05, c.GetPoint2());
        const CUnitVector outward(fromAxis - f.axis * fromAxis.Dot(f.axis));
        EXPECT_NEAR(c.GetNormal2().Dot(outward), hole ? -1.0 : 1.0, 1e-9);
    }
}

// Least squares with the extreme radius: the outermost point of a pin, the innermost of a hole;
// residuals are positive on the air side.
TEST_P(CylinderFeature, ExtremeRadiusAndResidualSigns)
{
    const bool hole = GetParam();
    const Frame f = Tilted();
    std::vector<double> radii;
    for (int i = 0; i < 24; ++i)
        radii.push_back(10.0 + (i % 3 == 0 ? 0.02 : i % 3 == 1 ? -0.01 : -0.01));
    radii[5] = 10.03; // a bump outside
    radii[13] = 9.96; // a dent inside
    CGDTCylinder cylinder;
    cylinder.SetInternal(hole);
    cylinder.SetNominalCylinder(CCylinder(f.origin, f.axis, 10.0));
    cylinder.SetProbePoints(Probes(f, 10.0, hole, 0.0, 3, 8, radii));
    cylinder.SetFitType(4);
    ASSERT_TRUE(cylinder.Solve());
    EXPECT_EQ(cylinder.GetFitTypeUsed(), 4);
    const CCylinder fitted = cylinder.GetActualCylinder();
    const CLine axis(fitted.GetAxisPoint(), fitted.GetAxis());
    double lowest = 1e9, highest = 0.0;
    for (const CCompPt& c : cylinder.GetComparisonPoints())
    {
        lowest = std::min(lowest, axis.DistanceTo(c.GetPoint1()));
        highest = std::max(highest, axis.DistanceTo(c.GetPoint1()));
    }
    EXPECT_NEAR(fitted.GetRadius(), hole ? lowest : highest, 1e-12);
    // Every point lies in the material of the extreme surface: residuals are not above 0.
    EXPECT_LE(cylinder.GetMaximum(), 1e-12);
    EXPECT_LT(cylinder.GetMinimum(), -0.05);
}

INSTANTIATE_TEST_SUITE_P(HoleAndPin, CylinderFeature, ::testing::Bool());

TEST(CylinderFeatureFit, OneCrossSectionGivesACircleAlongTheNominalAxis)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    Frame f = Tilted();
    CGDTCylinder cylinder;
    cylinder.SetNominalCylinder(CCylinder(f.origin, f.axis * -1.0, 10.0));
    cylinder.SetProbePoints(Probes(f, 10.0, true, 0.0, 1, 12));
    ASSERT_TRUE(cylinder.Solve());
    EXPECT_EQ(cylinder.GetFittedShape(), 3);
    EXPECT_NEAR(cylinder.GetActualCylinder().GetAxis().Dot(f.axis), -1.0, 1e-12);
    EXPECT_NEAR(cylinder.GetActualCylinder().GetRadius(), 10.0, 1e-9);

    // The planarity threshold is a quarter of a small nominal radius: two rings 0.3 apart on a
    // radius-1 cylinder are not one section.
    CGDTCylinder small;
    small.SetNominalCylinder(CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 1.0));
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 16; ++k)
    {
        const double a = 2 * std::numbers::pi * k / 16;
        probes.emplace_back(CPoint(std::cos(a), std::sin(a), k % 2 ? 0.3 : 0.0), CVector(), 0.0);
    }
    small.SetProbePoints(probes);
    ASSERT_TRUE(small.Solve());
    EXPECT_EQ(small.GetFittedShape(), 1);

    CGDTCylinder empty;
    empty.SetName("C1");
    EXPECT_FALSE(empty.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});
    EXPECT_FALSE(empty.IsSolved());

    void* out = nullptr;
    EXPECT_TRUE(cylinder.QueryInterface(GDTIds::SimpleCylinder, &out));
    EXPECT_FALSE(cylinder.QueryInterface(GDTIds::PlaneReducible, &out));
}

// A compound reduces a cylinder member to its fitted or nominal cylinder.
TEST(CylinderFeatureFit, ReducesThroughTheSimpleCylinder)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCylinder member, other;
    member.SetProbePoints(Probes(f, 4.0, false, 0.0, 3, 6));
    CCylinder out;
    EXPECT_FALSE(other.ReduceToCylinder(0, &member, 0, out));
    EXPECT_EQ(Codes(), std::vector<int>{9});
    EXPECT_TRUE(other.ReduceToCylinder(1, &member, 1, out));
    EXPECT_TRUE(member.IsSolved());
    EXPECT_NEAR(out.GetRadius(), 4.0, 1e-9);
}
// Comparison points on an arc of `span` (ends included when short of a turn) at four heights,
// every third at the radius and the rest `e` outside it.
std::vector<CCompPt> OnShell(const Frame& f, double radius, double e, double span, int perRing)
{
    std::vector<CCompPt> points;
    for (int ring = 0; ring < 4; ++ring)
        for (int k = 0; k < perRing; ++k)
        {
            const double a = span * k / (span < 2 * std::numbers::pi ? perRing - 1 : perRing);
            const CPoint p = f.At(radius + (k % 3 == 0 ? 0.0 : e), a, 6.0 * ring);
            points.emplace_back(p, f.Radial(a), p, f.Radial(a));
        }
    return points;
}

// Round a full shell the empty and the enclosing cylinders are those of the points; in a half shell
// the empty cylinder grows away from the shell until its axis is one least-squares radius from the
// least-squares axis, where too few points touch it: that is no fit, and least squares stands in.
TEST(CylinderFeatureFit, ExtremeFitsOnFullAndHalfShells)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    constexpr double R = 10.0, e = 0.01;
    CGDTCylinder cylinder;
    cylinder.SetName("HALF");
    cylinder.SetInternal(true);
    cylinder.SetNominalCylinder(CCylinder(f.origin, f.axis, R));
    for (auto [fitType, radius] : {std::pair{2, R}, std::pair{1, R + e}})
    {
        SCOPED_TRACE(fitType);
        cylinder.SetFitType(fitType);
        cylinder.SetComparisonPoints(OnShell(f, R, e, 2 * std::numbers::pi, 18));
        ASSERT_TRUE(cylinder.Solve()) << testing::PrintToString(Codes());
        EXPECT_EQ(cylinder.GetFitTypeUsed(), fitType);
        EXPECT_EQ(cylinder.GetFittedShape(), 1);
        EXPECT_NEAR(cylinder.GetActualCylinder().GetRadius(), radius, 1e-6);
        EXPECT_NEAR(cylinder.GetActualCylinder().GetAxisLine().DistanceTo(f.origin), 0.0, 1e-5);
    }

    const std::vector<CCompPt> half = OnShell(f, R, e, std::numbers::pi, 10);
    cylinder.SetFitType(0);
    cylinder.SetComparisonPoints(half);
    ASSERT_TRUE(cylinder.Solve());
    const CCylinder leastSquares = cylinder.GetActualCylinder();
    cylinder.SetFitType(2);
    ASSERT_TRUE(cylinder.Solve()) << testing::PrintToString(Codes());
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(cylinder.GetFitTypeUsed(), 0);
    EXPECT_EQ(cylinder.GetFitType(), 2);
    const CCylinder fitted = cylinder.GetActualCylinder();
    EXPECT_NEAR(fitted.GetAxisLine().DistanceTo(leastSquares.GetAxisPoint()), 0.0, 1e-6);
    EXPECT_NEAR(fitted.GetRadius(), leastSquares.GetRadius(), 1e-6);
}
} // namespace

// Without a nominal the minimum-zone cylinder starts from nothing the caller gives: a barrel whose
// middle ring stands `w` proud of its end rings needs `w` about its own axis by symmetry, whether
// the axis is the points' longest spread (a pin), their shortest (a short wide bore) or between.
TEST(CylinderFeatureFit, MinimumZoneWithoutNominalFindsTheBarrelsZone)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    struct Case {
        const char* what;
        double radius, length;
    } cases[] = {{"pin", 5.0, 40.0}, {"short bore", 30.0, 4.0}, {"between", 5.0, 12.0}};
    constexpr double w = 0.02;
    const Frame f = Tilted();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<CCompPt> points;
        for (int ring = 0; ring < 3; ++ring)
            for (int k = 0; k < 24; ++k)
            {
                const double a = 2 * std::numbers::pi * k / 24 + 0.1 * ring;
                const CPoint p = f.At(c.radius + (ring == 1 ? w : 0.0), a, c.length * ring / 2);
                points.emplace_back(p, f.Radial(a), p, f.Radial(a));
            }
        CGDTCylinder cylinder;
        cylinder.SetName("BARREL");
        cylinder.SetFitType(3);
        cylinder.SetComparisonPoints(points);
        ASSERT_TRUE(cylinder.Solve()) << testing::PrintToString(Codes());
        EXPECT_EQ(cylinder.GetFitTypeUsed(), 3);
        EXPECT_EQ(cylinder.GetFittedShape(), 1);
        EXPECT_NEAR(cylinder.GetRange(), w, 1e-9);
        EXPECT_NEAR(std::fabs(CUnitVector(cylinder.GetActualCylinder().GetAxis()).Dot(f.axis)), 1.0, 1e-12);
        EXPECT_NEAR(cylinder.GetActualCylinder().GetAxisLine().DistanceTo(f.origin), 0.0, 1e-8);
        EXPECT_NEAR(cylinder.GetActualCylinder().GetRadius(), c.radius + w / 2, 1e-9);
    }
}
