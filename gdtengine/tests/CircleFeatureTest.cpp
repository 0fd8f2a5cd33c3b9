#include "ReportedErrors.h"

#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A circle's plane: centre, normal and two in-plane axes.
struct Frame
{
    CPoint centre;
    CUnitVector normal, x, y;
    CPoint At(double radius, double angle, double height = 0.0) const
    {
        return centre + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle)) + normal * height;
    }
    CUnitVector Radial(double angle) const { return CUnitVector(x * std::cos(angle) + y * std::sin(angle)); }
};

Frame Tilted()
{
    Frame f{CPoint(5, -3, 2), CUnitVector(0.2, -0.1, 1), {}, {}};
    f.x = CUnitVector(f.normal.GetPerpendicular());
    f.y = CUnitVector(f.normal.Cross(f.x));
    return f;
}

double Angle(int k, int n)
{
    return 2 * std::numbers::pi * k / n + 0.1;
}

// Probe-ball centres around a hole or boss of the given radius, the ball on the air side.
std::vector<CProbePoint> Probes(const Frame& f, double radius, bool hole, double ball, int n)
{
    std::vector<CProbePoint> probes;
    for (int k = 0; k < n; ++k)
    {
        const CUnitVector air = hole ? CUnitVector(f.Radial(Angle(k, n)) * -1.0) : f.Radial(Angle(k, n));
        probes.emplace_back(f.At(radius, Angle(k, n)) + air * ball, air, ball);
    }
    return probes;
}

// Measured points at radius + deviation[k % size] around the circle.
std::vector<CCompPt> OnCircle(const Frame& f, double radius, const std::vector<double>& deviation, int n)
{
    std::vector<CCompPt> points;
    for (int k = 0; k < n; ++k)
    {
        const CPoint p = f.At(radius + deviation[static_cast<size_t>(k) % deviation.size()], Angle(k, n));
        points.emplace_back(p, f.Radial(Angle(k, n)), p, f.Radial(Angle(k, n)));
    }
    return points;
}

class CircleFeature : public ::testing::TestWithParam<bool>
{
protected:
    CEngineContext context;
    CEngineContext::Scope scope{context};
};

// A hole and a boss of radius 10 in a tilted plane, probed with a 1.5 mm ball.
TEST_P(CircleFeature, CompensatedFitFindsTheSurface)
{
    const bool hole = GetParam();
    const Frame f = Tilted();
    CGDTCircle circle;
    circle.SetInternal(hole);
    circle.SetNominalCircle(CCircle(f.centre + f.x * 0.05, f.normal, 10.2));
    circle.SetProbePoints(Probes(f, 10.0, hole, 1.5, 12));
    ASSERT_TRUE(circle.Solve());
    EXPECT_TRUE(circle.IsSolved());
    EXPECT_EQ(circle.GetFittedShape(), 3);
    EXPECT_EQ(circle.GetFitTypeUsed(), 0);
    const CCircle fitted = circle.GetActualCircle();
    EXPECT_NEAR(fitted.GetRadius(), 10.0, 1e-9);
    EXPECT_NEAR(fitted.GetCenter().DistanceTo(f.centre), 0.0, 1e-9);
    EXPECT_NEAR(fitted.GetNormal().Dot(f.normal), 1.0, 1e-12);
    EXPECT_NEAR(circle.GetMaximum(), 0.0, 1e-9);
    EXPECT_NEAR(circle.GetMinimum(), 0.0, 1e-9);

    // Comparison points lie on the surface; their nominal side is on the nominal circle with the
    // normal pointing into the air (towards the centre for a hole).
    const std::vector<CCompPt> points = circle.GetComparisonPoints();
    ASSERT_EQ(points.size(), 12u);
    for (const CCompPt& p : points)
    {
        EXPECT_NEAR(p.GetPoint1().DistanceTo(f.centre), 10.0, 1e-9);
        EXPECT_NEAR(p.GetPoint2().DistanceTo(f.centre + f.x * 0.05), 10.2, 1e-9);
        const CUnitVector outward(f.centre, p.GetPoint1());
        EXPECT_NEAR(p.GetNormal2().Dot(outward), hole ? -1.0 : 1.0, 1e-9);
    }
}

// Points at R ± e alternately around the circle: each fit type has its closed-form radius, the
// extreme radius depends on the side of the material, and residuals are positive in the air.
TEST_P(CircleFeature, FitTypesOnAlternatingDeviations)
{
    const bool hole = GetParam();
    const Frame f = Tilted();
    constexpr double R = 10.0, e = 0.01;
    struct Case
    {
        int fitType;
        double radius;
        double tolerance;
    };
    const Case cases[] = {
        {0, R, 1e-5},
        {1, R + e, 1e-6},
        {2, R - e, 1e-6},
        {3, R, 1e-6},
        {4, hole ? R - e : R + e, 1e-5},
        {7, R, 1e-5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fitType);
        CGDTCircle circle;
        circle.SetInternal(hole);
        circle.SetNominalCircle(CCircle(f.centre, f.normal, R));
        circle.SetFitType(c.fitType);
        circle.SetComparisonPoints(OnCircle(f, R, {e, -e}, 16));
        ASSERT_TRUE(circle.Solve());
        EXPECT_EQ(circle.GetFitTypeUsed(), c.fitType);
        const CCircle fitted = circle.GetActualCircle();
        EXPECT_NEAR(fitted.GetRadius(), c.radius, c.tolerance);
        EXPECT_NEAR(fitted.GetCenter().DistanceTo(f.centre), 0.0, 1e-5);
        // A point outside the circle lies in a hole's material, in a boss's air.
        const double outside = R + e - fitted.GetRadius();
        EXPECT_NEAR(hole ? -circle.GetMinimum() : circle.GetMaximum(), outside, 1e-5);
        EXPECT_EQ(circle.GetCount(), 16);
    }
}

// Measured points on an arc of `span` radians from angle 0: every third one at R, the others
// 0.01 further out.
std::vector<CCompPt> OnArc(const Frame& f, double radius, double span, int n)
{
    std::vector<CCompPt> points;
    for (int k = 0; k < n; ++k)
    {
        const double a = span * k / (n - 1);
        const CPoint p = f.At(radius + (k % 3 == 0 ? 0.0 : 0.01), a);
        points.emplace_back(p, f.Radial(a), p, f.Radial(a));
    }
    return points;
}

// On an arc longer than half a turn the empty and the enclosing circles are those of the points; on
// a shorter one the empty circle grows away from the arc until its centre is one least-squares
// radius from the least-squares centre, where only the nearest point touches it: that is no fit,
// and least squares stands in.
TEST_P(CircleFeature, ExtremeFitsOnPartialArcs)
{
    const Frame f = Tilted();
    constexpr double R = 10.0;
    const double threeQuarters = 1.5 * std::numbers::pi;
    CGDTCircle circle;
    circle.SetName("ARC");
    circle.SetInternal(GetParam());
    circle.SetNominalCircle(CCircle(f.centre, f.normal, R));
    // Nineteen points 15 degrees apart, every third at R: those surround the centre, so the empty
    // circle is the circle of radius R itself.
    circle.SetFitType(2);
    circle.SetComparisonPoints(OnArc(f, R, threeQuarters, 19));
    ASSERT_TRUE(circle.Solve()) << testing::PrintToString(Codes());
    EXPECT_EQ(circle.GetFitTypeUsed(), 2);
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), R, 1e-6);
    EXPECT_NEAR(circle.GetActualCircle().GetCenter().DistanceTo(f.centre), 0.0, 1e-6);

    // The outer points span more than half a turn too: the enclosing circle is theirs.
    circle.SetFitType(1);
    circle.SetComparisonPoints(OnArc(f, R, threeQuarters, 19));
    ASSERT_TRUE(circle.Solve()) << testing::PrintToString(Codes());
    EXPECT_EQ(circle.GetFitTypeUsed(), 1);
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), R + 0.01, 1e-12);

    for (double span : {0.95 * std::numbers::pi, std::numbers::pi / 3})
    {
        SCOPED_TRACE(span);
        const std::vector<CCompPt> points = OnArc(f, R, span, 19);
        circle.SetFitType(0);
        circle.SetComparisonPoints(points);
        ASSERT_TRUE(circle.Solve());
        const CCircle leastSquares = circle.GetActualCircle();
        circle.SetFitType(2);
        ASSERT_TRUE(circle.Solve()) << testing::PrintToString(Codes());
        EXPECT_EQ(circle.GetFitTypeUsed(), 0);
        EXPECT_EQ(circle.GetFitType(), 2);
        const CCircle fitted = circle.GetActualCircle();
        EXPECT_NEAR(fitted.GetCenter().DistanceTo(leastSquares.GetCenter()), 0.0, 1e-9);
        EXPECT_NEAR(fitted.GetRadius(), leastSquares.GetRadius(), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(HoleAndBoss, CircleFeature, ::testing::Bool());

TEST(CircleFeatureFit, KeepRadiusHoldsTheNominalRadius)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCircle circle;
    circle.SetNominalCircle(CCircle(f.centre, f.normal, 10.5));
    circle.SetFitType(4);
    circle.SetComparisonPoints(OnCircle(f, 10.0, {0.01, -0.01}, 16));
    ASSERT_TRUE(circle.Fit(true, false));
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), 10.5, 1e-12);
}

// The fitted normal follows the nominal normal's sense.
TEST(CircleFeatureFit, NormalTakesTheNominalSense)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    for (double sense : {1.0, -1.0})
    {
        CGDTCircle circle;
        circle.SetNominalCircle(CCircle(f.centre, f.normal * sense, 10.0));
        circle.SetComparisonPoints(OnCircle(f, 10.0, {0.0}, 8));
        ASSERT_TRUE(circle.Solve());
        EXPECT_NEAR(circle.GetActualCircle().GetNormal().Dot(f.normal), sense, 1e-12);
    }
}

// Points scattered across the plane are projected before the fit; the second plane wins.
TEST(CircleFeatureFit, ProjectionPlanes)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f{CPoint(1, 2, 0), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), CUnitVector(0, 1, 0)};
    std::vector<CCompPt> points;
    for (int k = 0; k < 10; ++k)
    {
        const CPoint p = f.At(6.0, Angle(k, 10), k % 2 ? 0.7 : -0.4);
        points.emplace_back(p, f.Radial(Angle(k, 10)), p, f.Radial(Angle(k, 10)));
    }
    struct Case
    {
        bool first, second;
        double z;
    };
    for (const Case c : {Case{true, false, 5.0}, Case{true, true, -3.0}, Case{false, true, -3.0}})
    {
        CGDTCircle circle;
        void* out = nullptr;
        ASSERT_TRUE(circle.QueryInterface(GDTIds::ProjectionPlane, &out));
        auto* planes = static_cast<IGDTProjectionPlane*>(out);
        if (c.first)
            planes->SetFirstPlane(CPlane(CPoint(0, 0, 5), CVector(0, 0, 1)));
        if (c.second)
            planes->SetSecondPlane(CPlane(CPoint(0, 0, -3), CVector(0, 0, 2)));
        circle.SetComparisonPoints(points);
        ASSERT_TRUE(circle.Solve());
        EXPECT_NEAR(circle.GetActualCircle().GetCenterZ(), c.z, 1e-9);
        EXPECT_NEAR(circle.GetActualCircle().GetRadius(), 6.0, 1e-9);
        EXPECT_NEAR(circle.GetRange(), 0.0, 1e-9);
    }
}

TEST(CircleFeatureFit, FailuresKeepTheLastCircle)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CGDTCircle circle;
    circle.SetName("C1");
    EXPECT_FALSE(circle.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});

    const CCircle given(CPoint(1, 1, 1), CVector(0, 0, 1), 3.0);
    EXPECT_TRUE(circle.SetActualCircle(given));
    EXPECT_TRUE(circle.IsSolved());
    std::vector<CCompPt> line;
    for (int k = 0; k < 5; ++k)
        line.emplace_back(CPoint(k, 0, 0), CVector(0, 1, 0), CPoint(k, 0, 0), CVector(0, 1, 0));
    circle.SetComparisonPoints(line);
    circle.SetFitType(1);
    EXPECT_FALSE(circle.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{6});
    EXPECT_FALSE(circle.IsSolved());
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), 3.0, 0.0);
    EXPECT_FALSE(circle.SetActualCircle(CCircle()));
}

// Reset forgets the fit and the comparison points but keeps the probe points and the
// statistics' count and mean; the next solve rebuilds everything.
TEST(CircleFeatureFit, ResetAndResolve)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCircle circle;
    circle.SetProbePoints(Probes(f, 10.0, true, 1.0, 8));
    ASSERT_TRUE(circle.Solve());
    const int count = circle.GetCount();
    const double mean = circle.GetMean();
    circle.Reset();
    EXPECT_FALSE(circle.IsSolved());
    EXPECT_FALSE(circle.GetActualCircle().IsValid());
    EXPECT_TRUE(circle.GetComparisonPoints().empty());
    EXPECT_EQ(circle.GetProbePoints().size(), 8u);
    EXPECT_EQ(circle.GetCount(), count);
    EXPECT_EQ(circle.GetMean(), mean);
    EXPECT_EQ(circle.GetMaximum(), 0.0);
    EXPECT_EQ(circle.GetFittedShape(), 0);
    ASSERT_TRUE(circle.Solve());
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), 10.0, 1e-9);
}

// A compound reduces a circle member to its fitted or nominal circle.
TEST(CircleFeatureFit, ReducesThroughTheSimpleCircle)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCircle member, other;
    member.SetNominalCircle(CCircle(f.centre, f.normal, 4.5));
    member.SetProbePoints(Probes(f, 4.0, false, 0.0, 6));
    CCircle out;
    EXPECT_TRUE(other.ReduceToCircle(0, &member, 0, out));
    EXPECT_NEAR(out.GetRadius(), 4.5, 0.0);
    EXPECT_TRUE(other.ReduceToCircle(1, &member, 1, out));
    EXPECT_TRUE(member.IsSolved());
    EXPECT_NEAR(out.GetRadius(), 4.0, 1e-9);
}
} // namespace

namespace
{
// The axis, point, constructed-point and size services read the nominal and the actual circle;
// each reports its own error while the circle it needs is missing.
TEST(CircleFeatureServices, NominalAndActualGeometry)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CGDTCircle circle;
    circle.SetName("C2");
    void* out = nullptr;
    ASSERT_TRUE(circle.QueryInterface(GDTIds::ConstructPoints, &out));
    auto* construct = static_cast<IGDTConstructPoints*>(out);
    ASSERT_TRUE(circle.QueryInterface(GDTIds::FeatureOfSize, &out));
    auto* size = static_cast<IGDTFeatureOfSize*>(out);
    ASSERT_TRUE(circle.QueryInterface(GDTIds::DatumLine, &out));
    auto* axis = static_cast<ISupportDatumLine*>(out);
    ASSERT_TRUE(circle.QueryInterface(GDTIds::PointReducible, &out));
    auto* reducible = static_cast<ISupportPointReducible*>(out);

    std::vector<CPoint> points;
    double diameter = 0.0;
    CPoint a, b;
    CUnitVector d;
    EXPECT_FALSE(construct->ConstructPoints(false, points));
    EXPECT_FALSE(construct->ConstructPoints(true, points));
    EXPECT_FALSE(size->GetNominalSize(&diameter, 0, 0.0));
    EXPECT_EQ(Codes(), (std::vector<int>{9, 10, 9}));
    EXPECT_FALSE(axis->GetAxisEndPoints(a, b));
    EXPECT_FALSE(reducible->GetActualPoint(a, d));
    EXPECT_TRUE(points.empty());

    circle.SetNominalCircle(CCircle(CPoint(1, 2, 3), CVector(0, 0, 2), 5.0));
    circle.SetActualCircle(CCircle(CPoint(1.1, 2, 3), CVector(0, 0.1, 1), 5.05));
    ASSERT_TRUE(size->GetNominalSize(&diameter, 0, 0.0));
    EXPECT_EQ(diameter, 10.0);
    ASSERT_TRUE(construct->ConstructPoints(false, points));
    ASSERT_TRUE(construct->ConstructPoints(true, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].DistanceTo(CPoint(1, 2, 3)), 0.0);
    EXPECT_EQ(points[1].DistanceTo(CPoint(1.1, 2, 3)), 0.0);
    ASSERT_TRUE(axis->GetAxisEndPoints(a, b));
    EXPECT_EQ(a.DistanceTo(CPoint(1.1, 2, 3)), 0.0);
    EXPECT_EQ(b.DistanceTo(a), 0.0);
    CLine line;
    line = axis->GetNominalAxis();
    EXPECT_NEAR(line.GetDirection().GetZ(), 1.0, 1e-15);
    ASSERT_TRUE(reducible->GetActualPoint(a, d));
    EXPECT_NEAR(d.Dot(CUnitVector(0, 0.1, 1)), 1.0, 1e-15);
    ASSERT_TRUE(reducible->GetNominalPoint(a, d));
    EXPECT_EQ(a.DistanceTo(CPoint(1, 2, 3)), 0.0);
}
} // namespace

namespace
{
// Diameter and radius tolerances on a circle are judged on its fitted diameter; a circle that
// cannot be fitted names why, and the tolerance gets status 3.
TEST(CircleFeatureSupports, SizeTolerancesJudgeTheFittedDiameter)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCircle circle;
    circle.SetName("C3");
    circle.SetNominalCircle(CCircle(f.centre, f.normal, 5.0));
    CGDTDiameter diameter;
    CGDTRadius radius;
    diameter.SetPlusMinus(10, 0.0, 0.2);
    radius.SetPlusMinus(5, 0.0, 0.1);
    diameter.SetFeature(&circle);
    radius.SetFeature(&circle);
    struct Case
    {
        double radius;
        int status;
    };
    for (const Case c : {Case{5.05, 1}, Case{5.1 + 5e-14, 1}, Case{5.1 + 5e-12, 2}, Case{4.99, 2}})
    {
        SCOPED_TRACE(c.radius);
        circle.SetProbePoints(Probes(f, c.radius, true, 1.0, 8));
        ASSERT_TRUE(diameter.Evaluate());
        EXPECT_NEAR(diameter.GetMeasuredValue(), 2 * c.radius, 1e-9);
        EXPECT_EQ(diameter.GetStatus(), c.status);
        ASSERT_TRUE(radius.Evaluate());
        EXPECT_NEAR(radius.GetMeasuredValue(), c.radius, 1e-9);
        EXPECT_EQ(radius.GetStatus(), c.status);
    }
    EXPECT_NEAR(radius.GetResults()[0].GetExcess(), 0.01, 1e-9);
    EXPECT_EQ(diameter.GetResults()[0].GetNominal(), 10.0);

    circle.SetProbePoints({});
    EXPECT_FALSE(diameter.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{7, 10}));
    EXPECT_EQ(diameter.GetStatus(), 3);
}
} // namespace

namespace
{
// A datum label on a circle validates and evaluates, solving the circle on the way.
TEST(CircleFeatureSupports, DatumLabel)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    const Frame f = Tilted();
    CGDTCircle circle;
    circle.SetInternal(false);
    circle.SetProbePoints(Probes(f, 3.0, false, 0.5, 6));
    CGDTDatum label;
    label.SetLabel("A");
    label.SetFeature(&circle);
    EXPECT_TRUE(label.Validate());
    ASSERT_TRUE(label.Evaluate());
    EXPECT_TRUE(circle.IsSolved());
    EXPECT_NEAR(circle.GetActualCircle().GetRadius(), 3.0, 1e-9);
}
} // namespace
