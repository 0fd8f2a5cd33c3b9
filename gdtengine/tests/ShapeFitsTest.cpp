/*
 * Checks least-squares shape fits against point sets whose best answer is known before the fit
 * runs. The data builders place points on a sphere, cylinder or cone, then move each along the
 * surface normal by a residual from OrthogonalResiduals. The columns handed to that helper are the
 * first-order effects of the shape's own parameters, so residuals orthogonal to them leave the
 * constructed shape as the least-squares solution despite the noise. The tests fit with a starting
 * shape and without one, compare geometry and statistics, and then try input that has to be
 * refused. Fixed random seeds keep the data the same from run to run.
 */
#include "KnownSolutions.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

// Sine of the angle between the two directions, whatever their lengths: 0 when parallel, 1 when
// perpendicular. Opposite directions also give 0, so a test that cares about the sense of an axis
// needs a dot product as well.
double Parallelism(const CVector& a, const CVector& b)
{
    CVector unit = CUnitVector(a);
    return unit.Cross(CUnitVector(b)).Length();
}

// Axes for laying out points round a given direction: w along it, u and v across it. Radial turns
// from u towards v, and the data builders multiply its result by a radius, so they depend on u and
// v being perpendicular unit vectors.
struct Frame {
    CVector u, v, w;
    explicit Frame(const CVector& axis) : w(CUnitVector(axis))
    {
        // u and v are derived from w, so they are assigned in the body, after the initialiser list
        // has set w; w is declared last and would not be ready for initialisers of u or v.
        u = w.GetPerpendicular();
        v = CUnitVector(w.Cross(u));
    }
    CVector Radial(double angle) const { return u * std::cos(angle) + v * std::sin(angle); }
};

TEST(SphereFit, FindsTheConstructedSphere)
{
    // The second centre lies tens of thousands of units from the origin with the same radius of 5,
    // so a fit that loses digits on large coordinates misses the 1e-6 limits.
    const CPoint centres[] = {CPoint(1, 2, 3), CPoint(-3e4, 2e4, 1e4)};
    for (const CPoint& centre : centres) {
        const int n = 30;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        std::vector<CVector> directions;
        // One row per point: moving the radius changes each distance by a constant, and moving the
        // centre changes it by the components of the direction d. These four columns therefore
        // cover the sphere's four unknowns.
        Eigen::MatrixXd columns(n, 4);
        for (int i = 0; i < n; ++i) {
            // A cap of the sphere only.
            CUnitVector d(uniform(random), uniform(random), 1.5 + uniform(random));
            directions.push_back(d);
            columns.row(i) << 1.0, d.GetX(), d.GetY(), d.GetZ();
        }
        // The residuals are needed before any point can be placed, because orthogonality is a
        // property of the whole set; hence the separate loops for directions and points.
        auto r = OrthogonalResiduals(columns, 0.01, 8);
        Points points;
        for (int i = 0; i < n; ++i)
            points.push_back(centre + directions[static_cast<size_t>(i)] * (5 + r[static_cast<size_t>(i)]));
        CLeastSquares fit;
        CSphere sphere;
        ASSERT_TRUE(fit.FitSphere(points, sphere, false, false));
        EXPECT_LT(sphere.GetCenter().DistanceTo(centre), 1e-6);
        EXPECT_NEAR(sphere.GetRadius(), 5, 1e-6);
        // The larger of the two extreme deviations must equal the noise amplitude of 0.01 that was
        // asked for, whichever side of the surface it falls on.
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.01, 1e-6);
    }
    CLeastSquares fit;
    CSphere sphere;
    // Three points cannot fix the four unknowns of a sphere, so the fit must report failure.
    EXPECT_FALSE(fit.FitSphere({CPoint(), CPoint(1, 0, 0), CPoint(0, 1, 0)}, sphere, false, false));
}

// Points at random heights within 20 of base, spread evenly over arc (in radians) and displaced
// radially by the residuals. The caller's axis may have any length, since Frame normalises it.
Points CylinderData(const CPoint& base, const CVector& axis, double radius, double arc, int n, double noise)
{
    Frame frame(axis);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> height(-20.0, 20.0);
    Eigen::MatrixXd columns(n, 5);
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 leaves out the end of the arc, so a full turn has no
        // repeated angle: with 60 points the angles run 0, 6, ... 354 degrees.
        double angle = arc * i / n, z = height(random);
        at.emplace_back(angle, z);
        // Radius, two sideways shifts of the axis and two tilts: a tilt moves the surface in
        // proportion to the height z, which gives the last two columns. Sliding or spinning the
        // cylinder along its own axis changes no distance and has no column.
        columns.row(i) << 1.0, std::cos(angle), std::sin(angle), z * std::cos(angle), z * std::sin(angle);
    }
    auto r = OrthogonalResiduals(columns, noise, 4);
    Points points;
    for (int i = 0; i < n; ++i) {
        auto [angle, z] = at[static_cast<size_t>(i)];
        points.push_back(base + frame.w * z + frame.Radial(angle) * (radius + r[static_cast<size_t>(i)]));
    }
    return points;
}

TEST(CylinderFit, FindsTheConstructedCylinderWithAndWithoutStart)
{
    struct Case {
        CPoint base;
        CVector axis;
        double radius, arcDegrees;
    };
    const Case cases[] = {
        {CPoint(1, 2, 3), CVector(0.1, 0.2, 1), 6, 360},
        {CPoint(5e3, -8e3, 2e3), CVector(1, -0.3, 0.2), 15, 360},
        {CPoint(-2, 0, 4), CVector(0, 1, 0.1), 10, 120},
        // Short sectors far from the origin, as a tracker measures them.
        {CPoint(1e3, 40, -20), CVector(0.3, 1, -0.2), 15, 90},
        {CPoint(-6e3, 2e3, 9e3), CVector(-0.5, 0.2, 1), 25, 60},
    };
    for (const Case& c : cases) {
        Points points = CylinderData(c.base, c.axis, c.radius, c.arcDegrees * pi / 180, 60, 0.005);
        CLeastSquares fit;
        CCylinder withStart;
        // The start direction is at most about 1.3 degrees off the true one, the length of (0.02,
        // -0.01, 0) being 0.022 against a unit axis.
        ASSERT_TRUE(fit.FitCylinder(points, CVector(CUnitVector(c.axis)) + CVector(0.02, -0.01, 0.0), withStart,
                                    false, false));
        EXPECT_LT(Parallelism(withStart.GetAxis(), c.axis), 1e-8);
        // The axis point may sit anywhere along the line, so the distance from the constructed
        // base to the fitted line is measured, not the distance between the two points.
        EXPECT_LT(withStart.GetAxisLine().DistanceTo(c.base), 1e-7);
        EXPECT_NEAR(withStart.GetRadius(), c.radius, 1e-7);
        // Among the points of the axis, the fit reports the one nearest the centroid of the data.
        EXPECT_LT(withStart.GetAxisPoint().DistanceTo(ProjectPointOnLine(Centroid(points), withStart.GetAxisLine())[0]),
                  1e-9);
        // Without a start: from the principal direction whose circle the points fit best.
        CCylinder free;
        ASSERT_TRUE(fit.FitCylinder(points, free));
        EXPECT_LT(Parallelism(free.GetAxis(), c.axis), 1e-8);
        EXPECT_LT(free.GetAxisLine().DistanceTo(c.base), 1e-7);
        EXPECT_NEAR(free.GetRadius(), c.radius, 1e-7);
        EXPECT_EQ(fit.GetCount(), 60);
    }
}

// Without a start the fit is the first form from whichever of the axes d, n x d and n of the points'
// plane gives the smallest standard deviation, the first of equals: the same cylinder and statistics.
TEST(CylinderFit, WithoutStartEqualsTheFirstFormOnTheBestTrialAxis)
{
    const Points sets[] = {
        CylinderData(CPoint(100, 50, -20), CVector(0.1, -0.05, 1), 10, 2 * pi, 200, 0.01),
        CylinderData(CPoint(1e3, 40, -20), CVector(0.3, 1, -0.2), 15, pi / 2, 80, 0.005),
        CylinderData(CPoint(-2, 0, 4), CVector(0, 1, 0.1), 10, 2 * pi / 3, 60, 0.005),
    };
    for (const Points& points : sets) {
        CLeastSquares principal;
        CPlane plane;
        CVector d;
        ASSERT_TRUE(principal.FitPlaneAndDirection(points, plane, d, false, false));
        const CVector n = plane.GetNormal();
        CLeastSquares best;
        CCylinder expected;
        // The order matters: the strict comparison below keeps the earlier axis when two trials
        // are equal, and the fit without a start must settle ties the same way.
        for (const CVector& axis : {d, n.Cross(d), n}) {
            CLeastSquares trial;
            CCylinder cylinder(CPoint(7, 7, 7), CVector(1, 0, 0), 3);
            // A count of 0 in best means that no trial has succeeded yet, so the first success is
            // taken without comparing it with an empty fit's deviation of 0.
            if (trial.FitCylinder(points, axis, cylinder, false, false) &&
                (best.GetCount() == 0 || trial.GetStandardDeviation() < best.GetStandardDeviation())) {
                best = trial;
                expected = cylinder;
            }
        }
        ASSERT_GT(best.GetCount(), 0);
        CLeastSquares fit;
        CCylinder cylinder;
        ASSERT_TRUE(fit.FitCylinder(points, cylinder));
        // Exact equality is intended here and below: both routes should run the same arithmetic on
        // the same axis, so even a last-digit difference means that they have diverged.
        EXPECT_EQ(cylinder.GetAxisPoint().DistanceTo(expected.GetAxisPoint()), 0.0);
        EXPECT_EQ(Parallelism(cylinder.GetAxis(), expected.GetAxis()), 0.0);
        EXPECT_EQ(cylinder.GetRadius(), expected.GetRadius());
        EXPECT_EQ(fit.GetStandardDeviation(), best.GetStandardDeviation());
        EXPECT_EQ(fit.GetRange(), best.GetRange());
        EXPECT_EQ(fit.GetCount(), static_cast<int>(points.size()));
    }
}

TEST(CylinderFit, KeptAxisStaysExactly)
{
    Points points = CylinderData(CPoint(0, 0, 0), CVector(0, 0, 1), 4, 2 * pi, 20, 0.0);
    CLeastSquares fit;
    CCylinder cylinder(CPoint(0.5, 0.5, 0), CVector(0, 0, 1), 3);
    // The last flag keeps the direction held in cylinder. The axis argument (1, 0, 0) is
    // deliberately at odds with it and must not win, while position and radius are still fitted,
    // the radius going from 3 to 4.
    ASSERT_TRUE(fit.FitCylinder(points, CVector(1, 0, 0), cylinder, false, true));
    EXPECT_EQ(cylinder.GetAxisX(), 0);
    EXPECT_EQ(cylinder.GetAxisY(), 0);
    EXPECT_NEAR(cylinder.GetRadius(), 4, 1e-9);
    EXPECT_FALSE(fit.FitCylinder(Points(4, CPoint()), CVector(0, 0, 1), cylinder, false, false));
}

// A zero start axis gives no plane to project the points on (the projection of every point is
// empty), so there is no circle to start from: the fit fails at once, with only the count, and the
// caller's cylinder as it was.
TEST(CylinderFit, AZeroStartAxisFailsBeforeAnyStep)
{
    const Points points = CylinderData(CPoint(1, 2, 3), CVector(0, 0, 1), 4, 2 * pi, 20, 0.0);
    EXPECT_TRUE(ProjectPointOnPlane(points[1], CPlane(points[0], CVector())).empty());
    CLeastSquares fit;
    // Radius 3 and the offset position differ from the data's radius 4 and base, so anything
    // written by the failing fit would show.
    CCylinder cylinder(CPoint(0.5, 0.5, 0), CVector(0, 0, 1), 3);
    EXPECT_FALSE(fit.FitCylinder(points, CVector(), cylinder, false, false));
    EXPECT_EQ(fit.GetCount(), 20);
    EXPECT_EQ(fit.GetStandardDeviation(), 0.0);
    EXPECT_EQ(cylinder.GetRadius(), 3.0);
    EXPECT_EQ(CVector(CPoint(0.5, 0.5, 0), cylinder.GetAxisPoint()).Length(), 0.0);
}

// Points on a cone displaced along its surface normal.
Points ConeData(const CPoint& vertex, const CVector& axis, double included, int n, double noise)
{
    Frame frame(axis);
    double h = included / 2;
    std::mt19937 random(9);
    // Distances along the generator start at 5, which keeps the points clear of the vertex, where
    // a cone has no single normal.
    std::uniform_real_distribution<double> along(5.0, 25.0), turn(0.0, 2 * pi);
    Eigen::MatrixXd columns(n, 6);
    std::vector<std::pair<double, double>> at;
    for (int i = 0; i < n; ++i) {
        double angle = turn(random), l = along(random);
        at.emplace_back(angle, l);
        // Six unknowns: moving the vertex gives the constant, cosine and sine columns, tilting the
        // axis gives the two that grow with l, and opening the angle gives l itself.
        columns.row(i) << 1.0, std::cos(angle), std::sin(angle), l * std::cos(angle), l * std::sin(angle), l;
    }
    auto r = OrthogonalResiduals(columns, noise, 10);
    Points points;
    for (int i = 0; i < n; ++i) {
        auto [angle, l] = at[static_cast<size_t>(i)];
        CVector radial = frame.Radial(angle);
        CVector generator = frame.w * std::cos(h) + radial * std::sin(h);
        // Perpendicular to the generator, since cos(h)·-sin(h) + sin(h)·cos(h) is 0, and pointing
        // away from the axis. Displacement along it leaves the nearest generator unchanged.
        CVector normal = radial * std::cos(h) + frame.w * -std::sin(h);
        points.push_back(vertex + generator * l + normal * r[static_cast<size_t>(i)]);
    }
    return points;
}

TEST(ConeFit, FindsTheConstructedCone)
{
    const CPoint vertices[] = {CPoint(1, -2, 0.5), CPoint(2e3, 1e3, -4e3)};
    for (const CPoint& vertex : vertices) {
        CVector axis(0.2, 0.1, 1);
        Points points = ConeData(vertex, axis, 0.8, 50, 0.003);
        CLeastSquares fit;
        CCone cone;
        // The start is wrong in every parameter: vertex 0.3 off, axis tilted, and an included
        // angle of 0.7 against 0.8.
        ASSERT_TRUE(fit.FitCone(points, CCone(vertex + CVector(0.3, 0, 0), CVector(0.25, 0.1, 1), 0.7), cone, false,
                                false, false));
        EXPECT_LT(cone.GetVertex().DistanceTo(vertex), 1e-6);
        EXPECT_LT(Parallelism(cone.GetAxis(), axis), 1e-8);
        // Parallelism cannot tell an axis from its reverse, so the sense is checked separately.
        EXPECT_GT(cone.GetAxis().Dot(axis), 0);
        EXPECT_NEAR(cone.GetAngle(), 0.8, 1e-8);
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.003, 1e-6);

        CCone free;
        ASSERT_TRUE(fit.FitCone(points, free));
        EXPECT_LT(free.GetVertex().DistanceTo(vertex), 1e-6);
        EXPECT_NEAR(free.GetAngle(), 0.8, 1e-8);
    }
}

// A failed fit without a start leaves only the point count, not the last fit's statistics.
TEST(ConeFit, AFailedFitWithoutStartKeepsOnlyThePointCount)
{
    CLeastSquares fit;
    CCone cone;
    ASSERT_TRUE(fit.FitCone(ConeData(CPoint(1, -2, 0.5), CVector(0.2, 0.1, 1), 0.8, 50, 0.003), cone));
    // Without a nonzero maximum from the first fit, the zeros expected after the failed one would
    // prove nothing.
    ASSERT_GT(fit.GetMaximum(), 0.0);
    const Points line{CPoint(0, 0, 0), CPoint(1, 0, 0), CPoint(2, 0, 0), CPoint(3, 0, 0)};
    EXPECT_FALSE(fit.FitCone(line, cone));
    EXPECT_EQ(fit.GetCount(), 4);
    EXPECT_EQ(fit.GetMaximum(), 0.0);
    EXPECT_EQ(fit.GetMinimum(), 0.0);
    EXPECT_EQ(fit.GetStandardDeviation(), 0.0);
}

TEST(ConeFit, KeptConeAndStartEstimates)
{
    Points points = ConeData(CPoint(), CVector(0, 0, 1), 1.0, 12, 0.0);
    CLeastSquares fit;
    CCone cone;
    // With all three flags set the given cone stays as it is, and the noise-free points must show
    // no deviation from it.
    ASSERT_TRUE(fit.FitCone(points, CCone(CPoint(), CVector(0, 0, 1), 1.0), cone, true, true, true));
    EXPECT_NEAR(fit.GetMaximum(), 0, 1e-12);
    // An included angle of 180 degrees flattens the cone into a plane, which is refused even when
    // nothing is to be fitted.
    EXPECT_FALSE(fit.FitCone(points, CCone(CPoint(), CVector(0, 0, 1), pi), cone, true, true, true));

    CCone estimate;
    // Radii 1 and 3 at the same height 2: the slope has no finite value and the angle comes back
    // as pi.
    EstimateConeFromAxis({CPoint(1, 0, 2), CPoint(0, 3, 2)}, CCone(CPoint(), CVector(0, 0, 1), 1), estimate);
    EXPECT_EQ(estimate.GetAngle(), pi);
    // Radius 1 at both heights, 2 and 5: there is no slope, so the angle is 0.
    EstimateConeFromAxis({CPoint(1, 0, 2), CPoint(0, 1, 5)}, CCone(CPoint(), CVector(0, 0, 1), 1), estimate);
    EXPECT_EQ(estimate.GetAngle(), 0);
    // The nearest point on the guide's axis (f = 0): the start's vertex is that point and its angle
    // the slope to the farthest point, finite.
    EstimateConeFromAxis({CPoint(0, 0, 1), CPoint(1, 0, 3), CPoint(0, 2, 5)}, CCone(CPoint(), CVector(0, 0, 1), 1),
                         estimate);
    EXPECT_EQ(CVector(CPoint(0, 0, 1), estimate.GetVertex()).Length(), 0);
    EXPECT_NEAR(estimate.GetAngle(), std::atan(2.0 / 4.0), 1e-15);
    {
        // The slope taken as atan2(f / s, 1) with s = f·Δ / (g - f) is 0 / 0 there.
        const double f = 0.0, g = 2.0, delta = 4.0, s = f * delta / (g - f);
        EXPECT_TRUE(std::isnan(std::atan2(f / s, 1.0)));
    }
    // No points: the guide's vertex and axis with angle 0.
    EstimateConeFromAxis({}, CCone(CPoint(1, 2, 3), CVector(0, 0, 2), 1), estimate);
    EXPECT_EQ(estimate.GetAngle(), 0);
    EXPECT_EQ(CVector(CPoint(1, 2, 3), estimate.GetVertex()).Length(), 0);

    // Points of a cone with its apex at z = -5 and half angle a along the guide's axis, given at
    // any length and either sense: the start is that apex with the half angle.
    const double a = 0.3;
    // Heights above the apex are 5, 10 and 15, hence these radii. The points are turned round the
    // axis because the estimate depends on radius and height, not on the angle about it.
    const Points onCone{CPoint(5 * std::tan(a), 0, 0), CPoint(0, 10 * std::tan(a), 5),
                        CPoint(-15 * std::tan(a), 0, 10)};
    for (const CVector& guide : {CVector(0, 0, 1), CVector(0, 0, 4)}) {
        EstimateConeFromAxis(onCone, CCone(CPoint(0, 0, 2), guide, 1), estimate);
        EXPECT_NEAR(CVector(CPoint(0, 0, -5), estimate.GetVertex()).Length(), 0.0, 1e-12);
        EXPECT_NEAR(estimate.GetAngle(), a, 1e-12);
    }
    // Shrinking along the axis the apex lies beyond the far point.
    EstimateConeFromAxis(onCone, CCone(CPoint(0, 0, 2), CVector(0, 0, -2), 1), estimate);
    EXPECT_NEAR(CVector(CPoint(0, 0, -5), estimate.GetVertex()).Length(), 0.0, 1e-12);
    // Along the reversed axis the radius falls from 15·tan(a) to 5·tan(a) over a length of 10, so
    // the slope, and with it the angle, is negative.
    EXPECT_NEAR(estimate.GetAngle(), -a, 1e-12);
}

TEST(PointFit, CentroidAndDistances)
{
    CLeastSquares fit;
    CPoint point;
    ASSERT_TRUE(fit.FitPoint({CPoint(0, 0, 0), CPoint(2, 0, 0), CPoint(1, 3, 0)}, point));
    EXPECT_DOUBLE_EQ(point.GetY(), 1);
    // The centroid is (1, 1, 0), with distances sqrt(2), sqrt(2) and 2. The range is the largest
    // distance itself, not the largest less the smallest.
    EXPECT_DOUBLE_EQ(fit.GetRange(), 2);
    EXPECT_FALSE(fit.FitPoint({}, point));
}

} // namespace
