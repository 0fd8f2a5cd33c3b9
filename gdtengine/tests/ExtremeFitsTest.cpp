#include "gdtengine/numerics/ExtremeFits.h"
#include "gdtengine/numerics/Minimizer.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

double Farthest(const Points& points, const CPoint& centre)
{
    double best = 0.0;
    for (const CPoint& p : points)
        best = std::max(best, p.DistanceTo(centre));
    return best;
}

double Nearest(const Points& points, const CPoint& centre)
{
    double best = HugeValue;
    for (const CPoint& p : points)
        best = std::min(best, p.DistanceTo(centre));
    return best;
}

// Centre of the circle through three points of the plane z = 0; false when they are collinear.
bool Circumcentre(const CPoint& a, const CPoint& b, const CPoint& c, CPoint& centre)
{
    double bx = b.GetX() - a.GetX(), by = b.GetY() - a.GetY(), cx = c.GetX() - a.GetX(), cy = c.GetY() - a.GetY();
    double d = 2 * (bx * cy - by * cx);
    if (std::fabs(d) < 1e-12)
        return false;
    double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    centre = CPoint(a.GetX() + (cy * b2 - by * c2) / d, a.GetY() + (bx * c2 - cx * b2) / d, 0);
    return true;
}

// Exact smallest enclosing circle: it passes through two points as a diameter or through three.
double ExactEnclosingCircle(const Points& p)
{
    double best = HugeValue;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            double r = Farthest(p, (p[i] + p[j]) / 2.0);
            if (r <= p[i].DistanceTo(p[j]) / 2 + 1e-12)
                best = std::min(best, r);
            for (size_t k = j + 1; k < p.size(); ++k) {
                CPoint c;
                if (Circumcentre(p[i], p[j], p[k], c) && Farthest(p, c) <= c.DistanceTo(p[i]) + 1e-12)
                    best = std::min(best, c.DistanceTo(p[i]));
            }
        }
    return best;
}

// Exact largest empty circle centred inside a ring of points: its centre is a Voronoi vertex,
// the centre of a circle through three points with no point inside.
double ExactEmptyCircle(const Points& p, const CPoint& near, double within)
{
    double best = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            for (size_t k = j + 1; k < p.size(); ++k) {
                CPoint c;
                if (Circumcentre(p[i], p[j], p[k], c) && c.DistanceTo(near) < within)
                    best = std::max(best, Nearest(p, c));
            }
    return best;
}

// n points about (2, -1, 0) on an arc of `span` radians starting at angle 0.4, their angles and
// radii jittered.
Points Arc(unsigned seed, int n, double radius, double noise, double span)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    const bool closed = span >= 2 * pi;
    Points points;
    for (int i = 0; i < n; ++i) {
        double step = closed ? span / n : span / (n - 1);
        double a = 0.4 + step * (i + (closed || (i > 0 && i + 1 < n) ? 0.3 * uniform(random) : 0.0));
        double r = radius + noise * uniform(random);
        points.emplace_back(2 + r * std::cos(a), -1 + r * std::sin(a), 0);
    }
    return points;
}

// Thirty points on a cylinder of radius 5 about the z axis, in six layers 2 apart.
Points PerfectCylinder()
{
    Points points;
    for (int i = 0; i < 30; ++i) {
        double a = 2 * pi * i / 30;
        points.emplace_back(5 * std::cos(a), 5 * std::sin(a), (i % 6) * 2.0);
    }
    return points;
}

// Points of a rounded slot about the origin, 30 long and 8 wide along x: the upper wall, the lower
// wall when asked for, and an arc at each end.
Points SlotPoints(bool lowerWall)
{
    Points slot;
    for (int i = 0; i < 10; ++i) {
        slot.emplace_back(-10 + 2.0 * i, 4 + 0.02 * (i % 2), 0);
        if (lowerWall)
            slot.emplace_back(-9 + 2.0 * i, -4 - 0.02 * (i % 3), 0);
    }
    for (int i = 1; i < 6; ++i) {
        double a = -pi / 2 + pi * i / 6;
        slot.emplace_back(11 + 4 * std::cos(a), 4 * std::sin(a), 0);
        slot.emplace_back(-11 - 4 * std::cos(a), 4 * std::sin(a), 0);
    }
    return slot;
}

TEST(CircumscribedFit, CircleMatchesTheExactEnclosingCircle)
{
    // Whole rings and partial arcs, down to one so flat that its chord sets the circle.
    for (double span : {2 * pi, 1.5 * pi, 0.9 * pi, pi / 3, 0.05}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "span " << span << " seed " << seed);
            Points points = Arc(seed, 14, 10, 0.2, span);
            CMinCircumscribe fit;
            CCircle circle;
            ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
            double exact = ExactEnclosingCircle(points);
            EXPECT_GE(circle.GetRadius(), exact * (1 - 1e-12));
            EXPECT_LE(circle.GetRadius(), exact * (1 + 1e-9));
            EXPECT_NEAR(fit.GetMaximum(), 0, 1e-12);
        }
    }
}

// The enclosing circle minimised by the simplex from the least-squares circle, the centre free for
// one least-squares radius: on short arcs measured with noise above their sagitta it stops short of
// the smallest circle by 0.1 to 0.3 percent (noise below it lets the simplex reach it); the fit,
// minimising the same objective from the exact enclosing circle, holds that circle.
TEST(CircumscribedFit, ShortNoisyArcsDefeatTheSimplexFromTheLeastSquaresCircle)
{
    struct Case {
        unsigned seed;
        int n;
        double noise, span;
        bool stopsShort;
    } cases[] = {{1, 30, 0.5, pi / 6, true}, {4, 14, 0.5, pi / 9, true}, {5, 14, 0.2, pi / 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " n " << c.n);
        const Points points = Arc(c.seed, c.n, 10, c.noise, c.span);
        const double exact = ExactEnclosingCircle(points);
        CLeastSquares leastSquares;
        CCircle start;
        ASSERT_TRUE(leastSquares.FitCircle(points, start, false, false));
        CCircleMinCircumscribeObjectiveFunc objective(points, start.GetCenter(), start.GetNormal(), start.GetRadius());
        int count = 0;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &objective);
        ASSERT_TRUE(minimiser.Minimize());
        if (c.stopsShort) {
            EXPECT_GT(objective.GetCircle(minimiser.GetSolution()).GetRadius(), exact * (1 + 1e-3));
        }

        CMinCircumscribe fit;
        CCircle circle;
        ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
        EXPECT_NEAR(circle.GetRadius(), exact, 1e-9 * exact);
    }
}

// The objective: the largest distance from the axis line through the moved centre, and 100 times
// the centre's move beyond the limit.
TEST(CircumscribedObjective, CircleCountsDistancesFromItsAxisAndPenalisesTheMove)
{
    CCircleMinCircumscribeObjectiveFunc objective({CPoint(3, 0, 1), CPoint(-1, 0, 0)}, CPoint(), CVector(0, 0, 2), 2.0);
    int count = 0;
    std::vector<int> kinds{9};
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0}));
    const double still[2] = {0, 0};
    EXPECT_DOUBLE_EQ(objective.Evaluate(still), 3); // 1 above the plane, 3 from the axis
    const CCircle circle = objective.GetCircle({0, 0});
    EXPECT_DOUBLE_EQ(circle.GetRadius(), 3);
    EXPECT_NEAR(CVector(circle.GetNormal()).GetZ(), 1, 1e-15);
    // Moved 2.5 across the normal: 0.5 beyond the limit adds 50.
    const double moved[2] = {2.5, 0};
    const CCircle away = objective.GetCircle({2.5, 0});
    EXPECT_NEAR(away.GetCenter().DistanceTo(CPoint()), 2.5, 1e-12);
    const double farthest = std::max(CLine(away.GetCenter(), CVector(0, 0, 1)).DistanceTo(CPoint(3, 0, 1)),
                                     CLine(away.GetCenter(), CVector(0, 0, 1)).DistanceTo(CPoint(-1, 0, 0)));
    EXPECT_NEAR(away.GetRadius(), farthest, 1e-12);
    EXPECT_NEAR(objective.Evaluate(moved), farthest + 50, 1e-9);
}

TEST(CircumscribedFit, CircleOfATiltedRingAndOfExactlyCocircularPoints)
{
    // Sixteen points exactly on a circle all touch it; tilted out of z = 0, the fit works in the
    // circle's own plane.
    Points flat = Arc(0, 16, 7, 0.0, 2 * pi), tilted;
    const CTransform motion(5, 6, -7, 0.3, -0.5, 0.2);
    for (const CPoint& p : flat)
        tilted.push_back(p.Transform(motion));
    Points noisy = Arc(3, 12, 7, 0.1, 2 * pi), noisyTilted;
    for (const CPoint& p : noisy)
        noisyTilted.push_back(p.Transform(motion));
    for (auto [points, exact] : {std::pair{tilted, 7.0}, std::pair{noisyTilted, ExactEnclosingCircle(noisy)}}) {
        CMinCircumscribe outside;
        CMaxInscribe inside;
        CCircle big, small;
        ASSERT_TRUE(outside.FitCircle(points, big, false, false));
        EXPECT_NEAR(big.GetRadius(), exact, 1e-9 * exact);
        ASSERT_TRUE(inside.FitCircle(points, small, false, false));
        EXPECT_LE(small.GetRadius(), big.GetRadius());
    }
    CMaxInscribe inside;
    CCircle circle;
    ASSERT_TRUE(inside.FitCircle(tilted, circle, false, false));
    EXPECT_NEAR(circle.GetRadius(), 7, 1e-12);
    EXPECT_NEAR(circle.GetCenter().DistanceTo(CPoint(2, -1, 0).Transform(motion)), 0, 1e-12);
}

// Exact smallest enclosing sphere: it passes through two points as a diameter, three points as a
// great circle, or four points.
double ExactEnclosingSphere(const Points& p)
{
    double best = HugeValue;
    auto consider = [&](const CPoint& centre, double radius) {
        if (Farthest(p, centre) <= radius + 1e-9)
            best = std::min(best, radius);
    };
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            consider((p[i] + p[j]) / 2.0, p[i].DistanceTo(p[j]) / 2);
            for (size_t k = j + 1; k < n; ++k) {
                // Circumcentre of the triangle: a + (|c|²(b × c) × b + |b|²c × (b × c)) / (2|b × c|²).
                CVector b(p[i], p[j]), c(p[i], p[k]), bc = b.Cross(c);
                double d = 2 * bc.Dot(bc);
                if (d < 1e-12)
                    continue;
                CVector offset = (bc.Cross(b) * c.Dot(c) + c.Cross(bc) * b.Dot(b)) * (1 / d);
                consider(p[i] + offset, offset.Length());
                for (size_t l = k + 1; l < n; ++l) {
                    // Centre x with 2(q - p_i)·x = |q|² - |p_i|² for the other three points q.
                    Eigen::Matrix3d m;
                    Eigen::Vector3d rhs;
                    const CPoint* q[3] = {&p[j], &p[k], &p[l]};
                    for (int r = 0; r < 3; ++r) {
                        CVector e(p[i], *q[r]);
                        m.row(r) << 2 * e.GetX(), 2 * e.GetY(), 2 * e.GetZ();
                        rhs[r] = e.Dot(e);
                    }
                    if (std::fabs(m.determinant()) < 1e-9)
                        continue;
                    Eigen::Vector3d x = m.partialPivLu().solve(rhs);
                    CPoint centre = p[i] + CVector(x[0], x[1], x[2]);
                    consider(centre, centre.DistanceTo(p[i]));
                }
            }
        }
    return best;
}

TEST(CircumscribedFit, SphereMatchesTheExactEnclosingSphere)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        Points points;
        for (int i = 0; i < 12; ++i) {
            CUnitVector d(uniform(random), uniform(random), uniform(random));
            points.push_back(CPoint(1, 2, 3) + CVector(d) * (8 + 0.3 * uniform(random)));
        }
        CMinCircumscribe fit;
        CSphere sphere;
        ASSERT_TRUE(fit.FitSphere(points, sphere, false, false));
        double exact = ExactEnclosingSphere(points);
        EXPECT_GE(sphere.GetRadius(), exact * (1 - 1e-12));
        EXPECT_LE(sphere.GetRadius(), exact * (1 + 1e-6)) << seed;
    }
}

TEST(CircumscribedFit, SphereEnclosesAndTouches)
{
    Points points;
    std::mt19937 random(4);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int i = 0; i < 30; ++i) {
        CUnitVector d(uniform(random), uniform(random), uniform(random));
        points.push_back(CPoint(1, 2, 3) + CVector(d) * (8 + 0.1 * uniform(random)));
    }
    CMinCircumscribe fit;
    CSphere sphere;
    ASSERT_TRUE(fit.FitSphere(points, sphere, false, false));
    EXPECT_NEAR(fit.GetMaximum(), 0, 1e-12);
    // No smaller sphere encloses them: moving the centre anywhere a little makes the farthest point farther.
    for (const CVector& step : {CVector(1, 0, 0), CVector(0, 1, 0), CVector(0, 0, 1), CVector(-1, -1, 0)})
        EXPECT_GE(Farthest(points, sphere.GetCenter() + step * 1e-3), sphere.GetRadius() - 1e-9);

    CSphere kept;
    ASSERT_TRUE(fit.FitSphere(points, kept, false, true));
    EXPECT_NEAR(fit.GetMaximum(), 0, 1e-12);
    EXPECT_LT(fit.GetMinimum(), 0);
}

TEST(CircumscribedFit, CylinderAndOpenSlotOfPerfectShapes)
{
    const Points cylinder = PerfectCylinder();
    CMinCircumscribe fit;
    CCylinder c;
    ASSERT_TRUE(fit.FitCylinder(cylinder, c));
    EXPECT_NEAR(c.GetRadius(), 5, 1e-6);

    Points walls;
    for (int i = 0; i < 20; ++i)
        walls.emplace_back(i * 1.5 - 15 + (i % 3), (i % 4) * 2.0 - 3, i % 2 ? 2.0 : -2.0);
    COpenSlot slot;
    ASSERT_TRUE(fit.FitOpenSlot(walls, CVector(0, 0, 1), slot));
    EXPECT_NEAR(slot.GetWidth(), 4, 1e-9);
    EXPECT_EQ(fit.GetCount(), 20);
    Points oneSide = {CPoint(0, 0, 2), CPoint(1, 0, 2), CPoint(0, 1, 2), CPoint(3, 3, 2)};
    EXPECT_FALSE(fit.FitOpenSlot(oneSide, CVector(0, 0, 1), slot));
}

TEST(InscribedFit, CircleMatchesTheExactEmptyCircle)
{
    // Rings and arcs longer than half a turn hold the largest empty circle on every side.
    for (double span : {2 * pi, 1.5 * pi, 1.2 * pi}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "span " << span << " seed " << seed);
            Points points = Arc(seed, 14, 10, 0.2, span);
            CMaxInscribe fit;
            CCircle circle;
            ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
            // The simplex may stop a little short of the largest circle.
            double exact = ExactEmptyCircle(points, CPoint(2, -1, 0), 2.0);
            EXPECT_LE(circle.GetRadius(), exact * (1 + 1e-12));
            EXPECT_GE(circle.GetRadius(), exact * (1 - 5e-4));
            EXPECT_NEAR(Nearest(points, circle.GetCenter()), circle.GetRadius(), 1e-12);
            EXPECT_NEAR(fit.GetMinimum(), 0, 1e-12);
        }
    }
}

TEST(InscribedFit, AKeptRadiusStaysWithTheEmptyCirclesCentre)
{
    // A given radius that no point of a noisy ring lies on is kept, about the empty circle's centre;
    // no point touches it, so the fit fails with the circle and its statistics filled.
    Points points = Arc(2, 14, 10, 0.2, 2 * pi);
    CMaxInscribe fit;
    CCircle free, kept(CPoint(2, -1, 0), CVector(0, 0, 1), 10.05);
    ASSERT_TRUE(fit.FitCircle(points, free, false, false));
    EXPECT_FALSE(fit.FitCircle(points, kept, true, false));
    EXPECT_NEAR(kept.GetCenter().DistanceTo(free.GetCenter()), 0, 1e-3);
    EXPECT_EQ(kept.GetRadius(), 10.05);
    EXPECT_EQ(fit.GetCount(), 14);
}

// Points within 0.0001 of a circle of the plane z = 0.
int Contacts(const Points& points, const CCircle& circle)
{
    int contacts = 0;
    for (const CPoint& p : points)
        contacts += std::abs(std::hypot(p.GetX() - circle.GetCenter().GetX(), p.GetY() - circle.GetCenter().GetY()) - circle.GetRadius()) <
                    1e-4;
    return contacts;
}

// The least-squares circle that the fits start from.
CCircle LeastSquaresCircle(const Points& points)
{
    CLeastSquares fit;
    CCircle circle;
    EXPECT_TRUE(fit.FitCircle(points, circle, false, false));
    return circle;
}

TEST(InscribedFit, OnAnArcOfHalfATurnOrLessTheCentreStopsAtTheMovementLimit)
{
    // Away from such an arc every point only gets farther: the centre moves until it is one
    // least-squares radius from the least-squares centre, where each further unit costs 100. Only the
    // nearest point touches that circle, so the fit fails with the circle filled.
    for (double span : {pi, 0.9 * pi, pi / 3}) {
        SCOPED_TRACE(span);
        Points points = Arc(5, 14, 10, 0.02, span);
        const CCircle leastSquares = LeastSquaresCircle(points);
        CMaxInscribe fit;
        CCircle circle(CPoint(1, 1, 1), CVector(0, 0, 1), 3);
        EXPECT_FALSE(fit.FitCircle(points, circle, false, false));
        EXPECT_LT(Contacts(points, circle), 3);
        EXPECT_NEAR(circle.GetCenter().DistanceTo(leastSquares.GetCenter()), leastSquares.GetRadius(),
                    1e-4 * leastSquares.GetRadius());
        EXPECT_NEAR(Nearest(points, circle.GetCenter()), circle.GetRadius(), 1e-12);
        EXPECT_GT(circle.GetRadius(), leastSquares.GetRadius());
        // With the centre held there is no search: the nearest point gives the radius and is the one
        // contact needed.
        CCircle held(CPoint(2, -1, 0), CVector(0, 0, 1), 10);
        ASSERT_TRUE(fit.FitCircle(points, held, false, true));
        EXPECT_NEAR(held.GetRadius(), Nearest(points, CPoint(2, -1, 0)), 1e-12);
    }
}

// Whether c lies in the convex hull of points of the plane z = 0: the directions to them leave no
// gap wider than half a turn.
bool InHull(const Points& points, const CPoint& c)
{
    std::vector<double> angles;
    for (const CPoint& p : points)
        angles.push_back(std::atan2(p.GetY() - c.GetY(), p.GetX() - c.GetX()));
    std::sort(angles.begin(), angles.end());
    double gap = angles.front() + 2 * pi - angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        gap = std::max(gap, angles[i] - angles[i - 1]);
    return gap <= pi;
}

// The largest distance to the nearest point over the hull's edges (pairs with every other point on
// one side): the largest is where the edge crosses a bisector of two points.
double LargestOnHullEdges(const Points& p)
{
    double best = 0.0;
    for (size_t a = 0; a < p.size(); ++a)
        for (size_t b = 0; b < p.size(); ++b) {
            const CVector e(p[a], p[b]);
            if (a == b || e.Length() == 0.0)
                continue;
            bool edge = true;
            for (const CPoint& q : p)
                edge = edge && e.Cross(CVector(p[a], q)).GetZ() >= 0.0;
            if (!edge)
                continue;
            for (size_t i = 0; i < p.size(); ++i)
                for (size_t j = i + 1; j < p.size(); ++j) {
                    // |a + t e - p_i|^2 = |a + t e - p_j|^2, linear in t.
                    const CVector d(p[i], p[j]), ai(p[i], p[a]), aj(p[j], p[a]);
                    const double slope = 2.0 * e.Dot(d);
                    if (slope == 0.0)
                        continue;
                    const double t = (aj.Dot(aj) - ai.Dot(ai)) / slope;
                    if (t > 0.0 && t < 1.0)
                        best = std::max(best, Nearest(p, p[a] + e * t));
                }
        }
    return best;
}

TEST(InscribedFit, CircleOfCoarseArcsReachesTheHullsEmptyCircleOrTheMovementLimit)
{
    // Coarse arcs short of and beyond half a turn: the inscribed circle is at least about as large as
    // the largest empty circle centred inside the points' hull (the simplex may stop up to 1% short
    // on such coarse points); where one centred on the hull's edge is larger, the points leave it
    // open on one side and the centre moves on to the movement limit.
    int found = 0, open = 0;
    for (double span : {0.6 * pi, 0.83 * pi, 0.95 * pi, 1.05 * pi, 1.2 * pi, 1.5 * pi}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "span " << span << " seed " << seed);
            const Points points = Arc(seed, 12, 10, 0.5, span);
            double inside = 0.0;
            for (size_t i = 0; i < points.size(); ++i)
                for (size_t j = i + 1; j < points.size(); ++j)
                    for (size_t k = j + 1; k < points.size(); ++k) {
                        CPoint c;
                        if (Circumcentre(points[i], points[j], points[k], c) && InHull(points, c))
                            inside = std::max(inside, Nearest(points, c));
                    }
            const double edge = LargestOnHullEdges(points);
            const CCircle leastSquares = LeastSquaresCircle(points);
            CMaxInscribe fit;
            CCircle circle;
            const bool held = fit.FitCircle(points, circle, false, false);
            EXPECT_EQ(held, Contacts(points, circle) >= 3);
            EXPECT_NEAR(Nearest(points, circle.GetCenter()), circle.GetRadius(), 1e-12 * inside);
            if (edge > inside * (1 + 1e-9)) {
                EXPECT_FALSE(held);
                EXPECT_NEAR(circle.GetCenter().DistanceTo(leastSquares.GetCenter()), leastSquares.GetRadius(),
                            1e-3 * leastSquares.GetRadius());
                ++open;
            } else if (inside > edge * (1 + 1e-9)) {
                EXPECT_GE(circle.GetRadius(), inside * (1 - 1e-2));
                ++found;
            }
        }
    }
    // Both outcomes are reached.
    EXPECT_GT(found, 10);
    EXPECT_GT(open, 10);
}

TEST(InscribedFit, SphereOfARingAndAKeptRadius)
{
    Points sphere;
    for (int i = 0; i < 12; ++i) {
        double a = 2 * pi * i / 12, b = (i % 3 - 1) * 0.5;
        sphere.emplace_back(6 * std::cos(a) * std::cos(b), 6 * std::sin(a) * std::cos(b), 6 * std::sin(b));
    }
    CMaxInscribe fit;
    CSphere s;
    EXPECT_TRUE(fit.FitSphere(sphere, s, false, false));
    EXPECT_NEAR(s.GetRadius(), 6, 1e-6);
    CSphere kept(CPoint(), 6);
    EXPECT_TRUE(fit.FitSphere(sphere, kept, true, true));

    // A kept radius that no point lies on stands, about the empty sphere's centre.
    Points noisy = sphere;
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = noisy[i] + CVector(0, 0, 0.01 * static_cast<double>(i % 4));
    CSphere free, given(CPoint(), 5.5);
    ASSERT_TRUE(fit.FitSphere(noisy, free, false, false));
    // No point lies on it: three contacts are needed, none holds it.
    EXPECT_FALSE(fit.FitSphere(noisy, given, true, false));
    EXPECT_EQ(given.GetRadius(), 5.5);
    EXPECT_NEAR(given.GetCenter().DistanceTo(free.GetCenter()), 0, 1e-3);
}

TEST(InscribedFit, ACylinderIsHeldByItsContacts)
{
    // Thirty points on a cylinder of radius 5 all touch the empty cylinder; a kept radius of 4.9
    // touches none of them.
    const Points points = PerfectCylinder();
    CMaxInscribe fit;
    CCylinder free, withoutStart;
    EXPECT_TRUE(fit.FitCylinder(points, CVector(0, 0, 1), free, false, false));
    EXPECT_NEAR(free.GetRadius(), 5, 1e-6);
    EXPECT_TRUE(fit.FitCylinder(points, withoutStart));
    EXPECT_NEAR(withoutStart.GetRadius(), 5, 1e-6);
    CCylinder kept(CPoint(), CVector(0, 0, 1), 4.9);
    EXPECT_FALSE(fit.FitCylinder(points, CVector(0, 0, 1), kept, true, false));
    EXPECT_EQ(kept.GetRadius(), 4.9);
    EXPECT_EQ(fit.GetCount(), 30);
}

// Rings of 12 points at the given latitudes (radians) of a sphere of radius 6 about (1, 2, 3).
Points Cap(std::initializer_list<double> latitudes)
{
    Points points;
    for (double lat : latitudes)
        for (int i = 0; i < 12; ++i) {
            double a = 2 * pi * i / 12 + lat;
            const CVector d(std::cos(a) * std::cos(lat), std::sin(a) * std::cos(lat), std::sin(lat));
            points.push_back(CPoint(1, 2, 3) + d * 6.0);
        }
    return points;
}

TEST(InscribedFit, OnASphereCapTheCentreStaysWithinTheMovementLimit)
{
    // The points leave one side open; the sphere is an empty one no smaller than the least-squares
    // sphere (radius 6 about (1, 2, 3)), its centre held within about that radius of it.
    for (const Points& cap : {Cap({0.0, pi / 6, pi / 3, pi / 2}), Cap({pi / 6, 0.35 * pi, pi / 2})}) {
        CMaxInscribe fit;
        CSphere sphere;
        ASSERT_TRUE(fit.FitSphere(cap, sphere, false, false));
        EXPECT_LE(sphere.GetCenter().DistanceTo(CPoint(1, 2, 3)), 6.0 * (1 + 1e-3));
        EXPECT_NEAR(Nearest(cap, sphere.GetCenter()), sphere.GetRadius(), 1e-12);
        EXPECT_GE(sphere.GetRadius(), 6.0 * (1 - 1e-12));
    }
}

TEST(InscribedFit, SphereOfAFullSetIsThePlantedEmptySphere)
{
    // Six points at radius 6 on the axes surround the centre; every other point lies 0.01 outside.
    // Within the least-squares radius no centre is farther from all six, so the empty sphere is
    // the one of radius 6 about the centre.
    const CPoint centre(1, 2, 3);
    Points points;
    for (const CVector& axis : {CVector(1, 0, 0), CVector(0, 1, 0), CVector(0, 0, 1)}) {
        points.push_back(centre + axis * 6.0);
        points.push_back(centre + axis * -6.0);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int i = 0; i < 24; ++i)
        points.push_back(centre + CVector(CUnitVector(uniform(random), uniform(random), uniform(random))) * 6.01);
    CMaxInscribe fit;
    CSphere sphere;
    ASSERT_TRUE(fit.FitSphere(points, sphere, false, false));
    EXPECT_NEAR(sphere.GetRadius(), 6.0, 1e-6);
    EXPECT_NEAR(sphere.GetCenter().DistanceTo(centre), 0.0, 1e-5);
    EXPECT_NEAR(Nearest(points, sphere.GetCenter()), sphere.GetRadius(), 1e-12);
}

TEST(ExtremeFits, ClosedSlotsAndEllipsesBracketTheirPoints)
{
    const Points slot = SlotPoints(true);
    Points ellipse;
    for (int i = 0; i < 40; ++i) {
        double a = 2 * pi * i / 40, wobble = 0.05 * std::sin(5 * a);
        ellipse.emplace_back((12 + wobble) * std::cos(a), (7 + wobble) * std::sin(a), 0);
    }
    CMinCircumscribe outside;
    CMaxInscribe inside;
    CClosedSlot big, small;
    ASSERT_TRUE(outside.FitClosedSlot(slot, CClosedSlot(), big));
    ASSERT_TRUE(inside.FitClosedSlot(slot, CClosedSlot(), small));
    EXPECT_LE(outside.GetMaximum(), 1e-6);
    EXPECT_GE(inside.GetMinimum(), -1e-6);
    EXPECT_GE(big.GetWidth(), small.GetWidth());
    CEllipse e1, e2;
    ASSERT_TRUE(outside.FitEllipse(ellipse, e1));
    ASSERT_TRUE(inside.FitEllipse(ellipse, e2));
    EXPECT_LE(outside.GetMaximum(), 1e-6);
    EXPECT_GE(inside.GetMinimum(), -1e-6);
    EXPECT_GT(e1.GetMajorDiameter(), e2.GetMajorDiameter());
}

TEST(InscribedFit, APointAtTheEllipsesCentreBoundsNoEllipse)
{
    // An ellipse of eccentricity 0.8 (semi-axes 10 and 6) with one point on each axis end and one
    // at its centre: the largest empty ellipse about that centre reaches the nearest end point.
    const CEllipse start(CPoint(), CUnitVector(CVector(0, 0, 1)), CUnitVector(CVector(1, 0, 0)), 0.8, 10.0);
    const Points points = {CPoint(10, 0, 0), CPoint(-10, 0, 0), CPoint(0, 6, 0), CPoint(0, -6, 0), CPoint()};
    CEllipseMaxInscribeObjectiveFunction inscribed(points, start);
    CEllipseMinCircumscribeObjectiveFunction circumscribed(points, start);
    const std::vector<double> unmoved(4, 0.0);
    EXPECT_NEAR(inscribed.GetEllipse(unmoved).GetSemiMajorAxis(), 10.0, 1e-9);
    EXPECT_NEAR(circumscribed.GetEllipse(unmoved).GetSemiMajorAxis(), 10.0, 1e-9);
}

TEST(ExtremeFits, AClosedSlotWithoutPointsOnAWallIsNoFit)
{
    // One wall and the two end arcs, nothing on the other wall: no point bounds the slot's width
    // on that side.
    const Points slot = SlotPoints(false);
    CMinCircumscribe outside;
    CMaxInscribe inside;
    CClosedSlot fitted;
    EXPECT_FALSE(outside.FitClosedSlot(slot, CClosedSlot(), fitted));
    EXPECT_FALSE(inside.FitClosedSlot(slot, CClosedSlot(), fitted));
}

} // namespace
