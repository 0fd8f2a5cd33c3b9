#include "KnownSolutions.h"

#include "gdtengine/numerics/Statistics.h"

#include <gtest/gtest.h>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

double Parallelism(const CVector& a, const CVector& b)
{
    CVector unit = CUnitVector(a);
    return unit.Cross(CUnitVector(b)).Length();
}

// Points of a plane through `centre` with normal z' of a tilted frame, displaced by residuals of its fit.
Points PlaneData(const CPoint& centre, const CTransform& tilt, int n, double noise, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-50.0, 50.0);
    Eigen::MatrixXd columns(n, 3);
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i < n; ++i) {
        at.emplace_back(uniform(random), uniform(random) * 0.5);
        columns.row(i) << 1.0, at.back().first, at.back().second;
    }
    auto r = OrthogonalResiduals(columns, noise, seed);
    Points points;
    for (int i = 0; i < n; ++i) {
        CVector local(at[static_cast<size_t>(i)].first, at[static_cast<size_t>(i)].second, r[static_cast<size_t>(i)]);
        points.push_back(centre + local.Transform(tilt));
    }
    return points;
}

TEST(PlaneFit, FindsTheConstructedPlaneFarFromTheOrigin)
{
    const CPoint centres[] = {CPoint(0, 0, 0), CPoint(1e4, -2e4, 5e3)};
    for (const CPoint& c : centres) {
        CTransform tilt(0, 0, 0, 0.3, -0.7, 1.1);
        Points points = PlaneData(c, tilt, 40, 0.01, 3);
        CLeastSquares fit;
        CPlane plane;
        CVector direction;
        ASSERT_TRUE(fit.FitPlaneAndDirection(points, plane, direction, false, false));
        CPoint expected = Centroid(points);
        EXPECT_LT(plane.GetPoint().DistanceTo(expected), 1e-9);
        EXPECT_LT(plane.DistanceTo(c), 1e-8);
        EXPECT_LT(Parallelism(plane.GetNormal(), CVector(0, 0, 1).Transform(tilt)), 1e-12);
        EXPECT_LT(std::fabs(direction.Dot(plane.GetNormal())), 1e-12);
        EXPECT_NEAR(fit.GetRange(), fit.GetMaximum() - fit.GetMinimum(), 0);
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.01, 1e-8);
    }
}

TEST(PlaneFit, KeepFlagsAndTooFewPoints)
{
    Points points = {CPoint(0, 0, 1), CPoint(1, 0, 1), CPoint(0, 1, 1), CPoint(1, 1, 1.2)};
    CLeastSquares fit;
    CPlane plane(CPoint(5, 5, 5), CVector(0, 0, 1));
    ASSERT_TRUE(fit.FitPlane(points, plane, true, true));
    EXPECT_DOUBLE_EQ(plane.GetPointZ(), 5);
    EXPECT_EQ(fit.GetCount(), 4);
    EXPECT_NEAR(fit.GetMean(), -3.95, 1e-12);

    CPlane untouched(CPoint(1, 2, 3), CVector(1, 0, 0));
    EXPECT_FALSE(fit.FitPlane({CPoint(), CPoint(1, 0, 0)}, untouched, false, false));
    EXPECT_EQ(fit.GetCount(), 2);
    EXPECT_EQ(fit.GetMean(), 0);
    EXPECT_DOUBLE_EQ(untouched.GetPointZ(), 3);
    EXPECT_TRUE(fit.FitPlane({CPoint(0, 0, 0), CPoint(1, 1, 1), CPoint(2, 2, 2)}, untouched, false, false));
}

TEST(LineFit, FindsTheConstructedLine)
{
    const int n = 30;
    CPoint base(300, -400, 1e4);
    CUnitVector d(1, 2, -0.5);
    CVector e1 = d.GetPerpendicular(), e2 = CUnitVector(d.Cross(e1));
    Eigen::MatrixXd columns(n, 2);
    for (int i = 0; i < n; ++i)
        columns.row(i) << 1.0, i - 14.5;
    auto r1 = OrthogonalResiduals(columns, 0.02, 5), r2 = OrthogonalResiduals(columns, 0.02, 6);
    Points points;
    for (int i = 0; i < n; ++i)
        points.push_back(base + d * (i - 14.5) + e1 * r1[static_cast<size_t>(i)] + e2 * r2[static_cast<size_t>(i)]);
    CLeastSquares fit;
    CLine line;
    ASSERT_TRUE(fit.FitLine(points, line, false, false));
    EXPECT_LT(line.DistanceTo(base), 1e-9);
    EXPECT_LT(Parallelism(line.GetDirection(), d), 1e-12);
    EXPECT_EQ(fit.GetRange(), fit.GetMaximum());
    EXPECT_GE(fit.GetMinimum(), 0);
}

TEST(LineFit, SmallSetsAndKeepFlags)
{
    CLeastSquares fit;
    CLine line;
    ASSERT_TRUE(fit.FitLine({CPoint(0, 0, 0), CPoint(2, 0, 0)}, line, false, false));
    EXPECT_DOUBLE_EQ(line.GetPoint().GetX(), 1);
    EXPECT_DOUBLE_EQ(line.GetDirection().GetX(), 1);
    EXPECT_EQ(fit.GetVariance(), 0);
    EXPECT_EQ(fit.GetRange(), 0);
    EXPECT_FALSE(fit.FitLine({CPoint(1, 1, 1), CPoint(1, 1, 1)}, line, false, false));
    EXPECT_FALSE(fit.FitLine({CPoint(1, 1, 1)}, line, false, false));

    Points collinear = {CPoint(0, 0, 0), CPoint(1, 1, 0), CPoint(3, 3, 0)};
    ASSERT_TRUE(fit.FitLine(collinear, line, false, false));
    EXPECT_NEAR(fit.GetRange(), 0, 1e-14);
    CLine given(CPoint(0, 1, 0), CVector(1, 0, 0));
    ASSERT_TRUE(fit.FitLine(collinear, given, true, false));
    EXPECT_EQ(given.GetPoint().GetY(), 1);
}

// Points of a circle arc displaced radially by residuals orthogonal to the fit's Jacobian.
Points ArcData(const CPoint& centre, const CVector& normal, double radius, double arc, int n, double noise)
{
    CVector u = normal.GetPerpendicular(), v = CUnitVector(normal.Cross(u));
    Eigen::MatrixXd columns(n, 3);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) {
        angles.push_back(arc * i / (n - 1));
        columns.row(i) << 1.0, std::cos(angles.back()), std::sin(angles.back());
    }
    auto r = OrthogonalResiduals(columns, noise, 11);
    Points points;
    for (int i = 0; i < n; ++i) {
        double a = angles[static_cast<size_t>(i)], rho = radius + r[static_cast<size_t>(i)];
        points.push_back(centre + u * (rho * std::cos(a)) + v * (rho * std::sin(a)));
    }
    return points;
}

TEST(CircleFit, FindsConstructedCirclesOnPartialArcs)
{
    struct Case {
        CPoint centre;
        double radius, arcDegrees, noise;
    };
    const Case cases[] = {
        {CPoint(0, 0, 5), 10, 360, 0},     {CPoint(1, 2, 3), 25, 360, 0.05},
        {CPoint(-4, 9, 1), 8, 90, 0.002}, {CPoint(2e4, -1e4, 3e3), 50, 30, 1e-4},
        {CPoint(5, 5, 5), 100, 5, 1e-5},
        {CPoint(2, -1, 0), 10, 20, 0.2},
    };
    CVector normal = CUnitVector(0.2, -0.3, 1);
    for (const Case& c : cases) {
        Points points = ArcData(c.centre, normal, c.radius, c.arcDegrees * pi / 180, 24, c.noise);
        CLeastSquares fit;
        CCircle circle;
        ASSERT_TRUE(fit.FitCircle(points, circle, false, false)) << c.arcDegrees;
        EXPECT_LT(circle.GetCenter().DistanceTo(c.centre), 1e-6 * c.radius) << c.arcDegrees;
        EXPECT_NEAR(circle.GetRadius(), c.radius, 1e-6 * c.radius) << c.arcDegrees;
        EXPECT_LT(Parallelism(circle.GetNormal(), normal), 1e-9);
        EXPECT_NEAR(fit.GetMean(), 0, 1e-9);
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), c.noise, 1e-7);
    }
}

// The geometric least-squares circle of points in the plane z = 0 by Levenberg-Marquardt, from a
// given circle or from the best centre of a polar grid about the centroid; with the sum of squared
// residuals.
struct ReferenceCircle {
    double x, y, radius, cost;
};

ReferenceCircle LeastSquaresCircleOf(const Points& points, const CCircle* start = nullptr)
{
    struct Distances : Eigen::DenseFunctor<double> {
        const Points& p;
        explicit Distances(const Points& points) : DenseFunctor(3, static_cast<int>(points.size())), p(points) {}
        int operator()(const Eigen::VectorXd& c, Eigen::VectorXd& f) const
        {
            for (size_t i = 0; i < p.size(); ++i)
                f[static_cast<Eigen::Index>(i)] = std::hypot(p[i].GetX() - c[0], p[i].GetY() - c[1]) - c[2];
            return 0;
        }
        int df(const Eigen::VectorXd& c, Eigen::MatrixXd& j) const
        {
            for (size_t i = 0; i < p.size(); ++i) {
                const auto row = static_cast<Eigen::Index>(i);
                const double dx = c[0] - p[i].GetX(), dy = c[1] - p[i].GetY(), d = std::hypot(dx, dy);
                j(row, 0) = dx / d;
                j(row, 1) = dy / d;
                j(row, 2) = -1.0;
            }
            return 0;
        }
    };
    double mx = 0.0, my = 0.0;
    for (const CPoint& q : points) {
        mx += q.GetX() / static_cast<double>(points.size());
        my += q.GetY() / static_cast<double>(points.size());
    }
    const auto meanDistance = [&](double x, double y) {
        double sum = 0.0;
        for (const CPoint& q : points)
            sum += std::hypot(q.GetX() - x, q.GetY() - y);
        return sum / static_cast<double>(points.size());
    };
    Distances distances(points);
    Eigen::VectorXd best(3), f(static_cast<Eigen::Index>(points.size()));
    double bestCost = HUGE_VAL;
    if (start)
        best << start->GetCenter().GetX(), start->GetCenter().GetY(), start->GetRadius();
    for (double r = 0.5; !start && r < 1e4; r *= 1.1)
        for (int k = 0; k < 72; ++k) {
            Eigen::VectorXd c(3);
            c << mx + r * std::cos(k * pi / 36), my + r * std::sin(k * pi / 36), 0.0;
            c[2] = meanDistance(c[0], c[1]);
            distances(c, f);
            if (f.squaredNorm() < bestCost) {
                bestCost = f.squaredNorm();
                best = c;
            }
        }
    Eigen::LevenbergMarquardt<Distances> lm(distances);
    lm.setXtol(1e-15);
    lm.setFtol(1e-15);
    lm.minimize(best);
    distances(best, f);
    return {best[0], best[1], best[2], f.squaredNorm()};
}

double SumOfSquares(const CStatistics& fit)
{
    return fit.GetVariance() * (fit.GetCount() - 3);
}

// Arcs of 20 degrees measured with noise about their sagitta: from the centroid the steps of some
// run away from every circle; the fit still ends on the least-squares circle.
TEST(CircleFit, ShortNoisyArcs)
{
    for (unsigned seed : {5u, 6u, 7u}) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        Points points;
        for (int i = 0; i < 14; ++i) {
            const double a = 0.4 + pi / 9 / 13 * (i + (i > 0 && i < 13 ? 0.3 * uniform(random) : 0.0));
            const double r = 10 + 0.2 * uniform(random);
            points.emplace_back(2 + r * std::cos(a), -1 + r * std::sin(a), 0);
        }
        const ReferenceCircle reference = LeastSquaresCircleOf(points);
        CLeastSquares fit;
        CCircle circle;
        ASSERT_TRUE(fit.FitCircle(points, circle, false, false)) << seed;
        EXPECT_NEAR(circle.GetRadius(), reference.radius, 1e-6 * reference.radius) << seed;
        EXPECT_LT(circle.GetCenter().DistanceTo(CPoint(reference.x, reference.y, 0)), 1e-6 * reference.radius) << seed;
        EXPECT_NEAR(SumOfSquares(fit), reference.cost, 1e-9) << seed;
    }
}

// A point where the steps start (the centroid) has no direction from the centre: the fit leaves it
// for a least-squares circle, one that Levenberg-Marquardt from it does not improve.
TEST(CircleFit, APointAtTheStartCentre)
{
    const Points points = {CPoint(10, 0, 0), CPoint(0, 10, 0), CPoint(-10, 0, 0), CPoint(0, -10, 0), CPoint(0, 0, 0)};
    CLeastSquares fit;
    CCircle circle;
    ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
    const ReferenceCircle reference = LeastSquaresCircleOf(points, &circle);
    EXPECT_NEAR(SumOfSquares(fit), reference.cost, 1e-9);
    EXPECT_LT(SumOfSquares(fit), 80.0 - 1.0) << "the circle about the middle point, radius 8, costs 80";
    EXPECT_NEAR(circle.GetCenter().DistanceTo(CPoint(reference.x, reference.y, 0)), 0.0, 1e-6);
    EXPECT_NEAR(circle.GetRadius(), reference.radius, 1e-6);
}

// Points that no circle fits better than their line (three parallel rows, one row) drive the
// radius out without end: no circle is fitted.
TEST(CircleFit, PointsWithoutACircleOfTheirOwn)
{
    Points rows, row;
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 24; ++k) {
            const double x = 30 * std::cos(2 * pi * k / 24 + 0.1 * line);
            rows.emplace_back(x, 2.0 * line, 0.0);
            if (line == 0)
                row.emplace_back(x, 0.5 * x, 1.0);
        }
    const ReferenceCircle reference = LeastSquaresCircleOf(rows);
    EXPECT_GT(reference.radius, 1e5) << "the least squares run out to the line";
    for (const Points* points : {&rows, &row}) {
        CLeastSquares fit;
        CCircle circle;
        EXPECT_FALSE(fit.FitCircle(*points, circle, false, false));
        EXPECT_EQ(fit.GetStandardDeviation(), 0.0);
    }
}

TEST(CircleFit, KeepFlags)
{
    Points points = ArcData(CPoint(0, 0, 0), CVector(0, 0, 1), 10, 2 * pi, 12, 0);
    CLeastSquares fit;
    CCircle keepRadius(CPoint(), CVector(0, 0, 1), 12);
    ASSERT_TRUE(fit.FitCircle(points, keepRadius, true, false));
    EXPECT_EQ(keepRadius.GetRadius(), 12);
    EXPECT_LT(keepRadius.GetCenter().DistanceTo(CPoint()), 1e-6);

    CCircle both(CPoint(1, 0, 0), CVector(1, 0, 0), 7);
    ASSERT_TRUE(fit.FitCircle(points, both, true, true));
    EXPECT_LT(both.GetCenter().DistanceTo(CPoint(1, 0, 0)), 1e-12);
    EXPECT_EQ(both.GetRadius(), 7);
    EXPECT_NEAR(std::fabs(both.GetNormal().GetZ()), 1, 1e-12);

    EXPECT_FALSE(fit.FitCircle({CPoint(), CPoint(1, 0, 0)}, both, false, false));
    EXPECT_EQ(fit.GetCount(), 2);
}

} // namespace
