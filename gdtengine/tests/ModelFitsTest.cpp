/*
 * Checks ellipse and torus geometry, the least-squares fits and the solver beneath them against
 * answers known beforehand. Fit tests plant a shape, make points from it and expect the fit to
 * return that shape. The points either lie exactly on the shape, or are pushed off along its
 * normals by residuals chosen so that the planted shape remains the least-squares optimum. A
 * second, deliberately plain ellipse fit is kept here as a contrast, to show on which arcs the
 * choice of starting ellipse decides the outcome. The last tests drive the ellipse model and the
 * solver directly, covering parameter meaning, convergence limits and refused sizes.
 */
#include "KnownSolutions.h"

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/numerics/FitSupport.h"
#include "gdtengine/numerics/ShapeModels.h"
#include "gdtengine/model/Constructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

TEST(EllipseValue, DistanceMatchesADenseOutline)
{
    // The constructor takes full diameters, 10 and 4, so the semi-axes used below are 5 and 2. The
    // major direction (1, 1, 0) keeps the outline off the coordinate axes, so a mix-up of local
    // and world coordinates would show.
    CEllipse ellipse(CPoint(1, 2, 3), 10, 4, CUnitVector(0, 0, 1), CUnitVector(1, 1, 0));
    EXPECT_NEAR(ellipse.GetMinorDiameter(), 4, 1e-12);
    CVector major = ellipse.GetMajorAxis(), minor = CVector(0, 0, 1).Cross(major);
    std::vector<CPoint> outline;
    // Neighbouring samples are at most 2 * pi * 5 / 200000, about 1.6e-4, apart. The nearest
    // sample is therefore within about 8e-5 of the true foot point, and as that slip runs along
    // the outline it changes the distance only to second order, well inside the 1e-6 allowed
    // below.
    for (int i = 0; i < 200000; ++i) {
        double t = 2 * pi * i / 200000;
        outline.push_back(ellipse.GetCenter() + major * (5 * std::cos(t)) + minor * (2 * std::sin(t)));
    }
    // The probes cover the centre, where two outline points are equally near, places inside and
    // outside, and one just inside the end of the major axis, where the outline bends most.
    const CPoint probes[] = {CPoint(1, 2, 3), CPoint(9, 1, 3), CPoint(2, 2.5, 3), CPoint(-4, -4, 3), CPoint(1, 5, 3),
                             CPoint(4.5, 5.4, 3)};
    for (const CPoint& p : probes) {
        double nearest = HugeValue;
        for (const CPoint& q : outline)
            nearest = std::min(nearest, p.DistanceTo(q));
        CVector offset(ellipse.GetCenter(), p);
        double x = offset.Dot(major) / 5, y = offset.Dot(minor) / 2;
        // The distance is signed, negative inside. The last probe has x about 0.976 and y about
        // -0.035, so x * x + y * y is about 0.95 and the negative sign is expected.
        double expected = x * x + y * y < 1 ? -nearest : nearest;
        EXPECT_NEAR(ellipse.DistanceTo(p), expected, 1e-6);
    }
    // A zero minor diameter makes the ellipse invalid. A minor diameter above the major, 6 against
    // 4, is instead treated as a circle, hence eccentricity 0.
    EXPECT_FALSE(CEllipse(CPoint(), 4, 0, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0)).IsValid());
    EXPECT_EQ(CEllipse(CPoint(), 4, 6, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0)).GetEccentricity(), 0);
}

// Points of an ellipse displaced along the outline normal by residuals that satisfy the normal equations.
Points EllipseData(const CPoint& centre, const CTransform& tilt, double a, double b, double turn, double arc,
                   double noise)
{
    const int n = 40;
    Eigen::MatrixXd columns(n, 5);
    std::vector<std::pair<CVector, CVector>> at;
    for (int i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 leaves out the end of the arc, so a full turn does not
        // place its last point on top of the first.
        double t = arc * i / n;
        double qx = a * std::cos(t), qy = b * std::sin(t);
        // The gradient of x²/a² + y²/b² gives the outward normal; it is not the direction from the
        // centre except at the ends of the axes.
        CVector normal = CUnitVector(qx / (a * a), qy / (b * b), 0);
        CVector q(qx, qy, 0);
        at.emplace_back(q, normal);
        // Each row holds the derivatives of a point's distance for the five unknowns: the two
        // centre offsets, the turn in the plane, and the semi-axes a and b. Residuals orthogonal
        // to these columns leave the sum of squares stationary at the planted ellipse, so the fit
        // must return it in spite of the noise.
        columns.row(i) << normal.GetX(), normal.GetY(), normal.Dot(CVector(0, 0, 1).Cross(q)),
            normal.GetX() * std::cos(t), normal.GetY() * std::sin(t);
    }
    auto r = OrthogonalResiduals(columns, noise, 21);
    // The in-plane turn comes first and the tilt second; swapped, the turn would be about the
    // untilted z axis. With this transform's sign convention -turn carries the x axis to (cos
    // turn, sin turn), which is what the tests build as the expected axis.
    CTransform place = CTransform(0, 0, 0, 0, 0, -turn).Multiply(tilt);
    Points points;
    for (int i = 0; i < n; ++i) {
        auto [q, normal] = at[static_cast<size_t>(i)];
        // Moving a point along the normal at q keeps q as its foot on the outline, so its signed
        // distance is exactly the residual r, as long as r is small against the radius of
        // curvature.
        points.push_back(centre + (q + normal * r[static_cast<size_t>(i)]).Transform(place));
    }
    return points;
}

TEST(EllipseFit, FindsTheConstructedEllipseAndItsTurn)
{
    struct Case {
        CPoint centre;
        double turn, arc;
    };
    // The cases go from a full outline down to half of one, and the second puts the centre
    // thousands of units away, where lost digits would show if the fit worked in raw coordinates.
    const Case cases[] = {{CPoint(1, 2, 3), 0.0, 2 * pi},
                          {CPoint(4e3, -2e3, 1e3), 0.4, 2 * pi},
                          {CPoint(0, 0, 0), 0.3, 1.6 * pi},
                          {CPoint(-3, 1, 2), 0.6, pi}};
    CTransform tilt(0, 0, 0, 0.2, -0.3, 0.0);
    for (const Case& c : cases) {
        Points points = EllipseData(c.centre, tilt, 12, 7, c.turn, c.arc, 0.01);
        CLeastSquares fit;
        CEllipse ellipse;
        ASSERT_TRUE(fit.FitEllipse(points, ellipse)) << c.turn;
        CVector expectedAxis = CVector(std::cos(c.turn), std::sin(c.turn), 0).Transform(tilt);
        EXPECT_LT(ellipse.GetCenter().DistanceTo(c.centre), 1e-6);
        EXPECT_NEAR(ellipse.GetMajorDiameter(), 24, 1e-6);
        EXPECT_NEAR(ellipse.GetMinorDiameter(), 14, 1e-6);
        // An axis has no preferred sense, so the fit may return it or its opposite; the absolute
        // value accepts both.
        EXPECT_NEAR(std::fabs(CVector(ellipse.GetMajorAxis()).Dot(expectedAxis)), 1, 1e-10) << c.turn;
        // Residuals are signed, so the largest deviation is the greater of the maximum and the
        // negated minimum. It must equal the noise amplitude of 0.01, which shows that the fit
        // reports the planted residuals and not merely the right shape.
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.01, 1e-6);
    }
}

// Exact points on the arc [start, start + arc] of the ellipse with semi-axes a and b about the
// centre, its major axis turned by `turn` in the tilted plane.
Points EllipseArc(const CPoint& centre, const CTransform& tilt, double a, double b, double turn, double start,
                  double arc, int n)
{
    CTransform place = CTransform(0, 0, 0, 0, 0, -turn).Multiply(tilt);
    Points points;
    for (int i = 0; i < n; ++i) {
        // Unlike EllipseData, both ends of the arc are included. That is why the full case below
        // uses an arc of 2 * pi * 19 / 20 with 20 points: the step is 2 * pi / 20 and no point is
        // repeated. It also means n must be at least 2.
        double t = start + arc * i / (n - 1);
        points.push_back(centre + CVector(a * std::cos(t), b * std::sin(t), 0).Transform(place));
    }
    return points;
}

TEST(EllipseFit, ExactPointsOnFullHalfAndShortArcsGiveThePlantedEllipse)
{
    // Rounding grows as the arc shortens: the tolerance, relative to the major semi-axis, with it.
    struct Case {
        const char* name;
        CPoint centre;
        double a, b, turn, start, arc, tolerance;
    };
    const Case cases[] = {
        {"full", CPoint(1, 2, 3), 12, 7, 0.4, 0.0, 2 * pi * 19 / 20, 1e-12},
        {"half", CPoint(1, 2, 3), 12, 7, 0.0, 0.0, pi, 1e-12},
        {"half across the minor axis", CPoint(-50, 20, 8), 12, 7, 1.1, -pi / 2, pi, 1e-12},
        {"half of a narrow one", CPoint(0, 0, 0), 12, 3, 0.4, 0.3, pi, 1e-12},
        {"quarter", CPoint(4e3, -2e3, 1e3), 12, 7, 0.3, 0.2, pi / 2, 1e-9},
        {"sixty degrees", CPoint(0, 0, 0), 30, 10, -0.7, 1.0, pi / 3, 1e-10},
        {"thirty degrees", CPoint(0, 0, 0), 12, 7, 0.2, 0.5, pi / 6, 1e-10},
        {"ten degrees", CPoint(0, 0, 0), 12, 7, 0.2, 0.5, pi / 18, 1e-8},
        {"flat", CPoint(5, 5, 5), 50, 2, 0.9, 0.3, pi, 1e-12},
        {"small", CPoint(0.01, 0.02, 0.0), 0.006, 0.004, 0.5, 0.0, pi, 1e-10},
    };
    CTransform tilt(0, 0, 0, 0.2, -0.3, 0.0);
    for (const Case& c : cases) {
        Points points = EllipseArc(c.centre, tilt, c.a, c.b, c.turn, c.start, c.arc, 20);
        CLeastSquares fit;
        CEllipse ellipse;
        ASSERT_TRUE(fit.FitEllipse(points, ellipse)) << c.name;
        // Scaling by the major semi-axis lets one table serve sizes from 0.006 to 50. For the ten
        // degree case it gives 1e-8 * 12 = 1.2e-7.
        const double tolerance = c.tolerance * c.a;
        CVector expectedAxis = CVector(std::cos(c.turn), std::sin(c.turn), 0).Transform(tilt);
        EXPECT_LT(ellipse.GetCenter().DistanceTo(c.centre), tolerance) << c.name;
        EXPECT_NEAR(ellipse.GetMajorDiameter(), 2 * c.a, tolerance) << c.name;
        EXPECT_NEAR(ellipse.GetMinorDiameter(), 2 * c.b, tolerance) << c.name;
        EXPECT_NEAR(std::fabs(CVector(ellipse.GetMajorAxis()).Dot(expectedAxis)), 1, 1e-12) << c.name;
        EXPECT_NEAR(std::fabs(CVector(ellipse.GetNormal()).Dot(CVector(0, 0, 1).Transform(tilt))), 1, 1e-12)
            << c.name;
        // The residual bound stays at 1e-12 even for short arcs with looser shape tolerances:
        // there, slightly different ellipses run almost equally close to the points, so the
        // diameters can drift while the residuals hardly change.
        EXPECT_LT(std::max(fit.GetMaximum(), -fit.GetMinimum()), 1e-12 * c.a) << c.name;
    }
    // A circle is an ellipse of both axes alike.
    CLeastSquares fit;
    CEllipse circle;
    // Only the diameters are compared, because a circle has no defined major axis direction.
    ASSERT_TRUE(fit.FitEllipse(EllipseArc(CPoint(1, 1, 1), tilt, 5, 5, 0.0, 0.0, pi, 12), circle));
    EXPECT_NEAR(circle.GetMajorDiameter(), 10, 1e-9);
    EXPECT_NEAR(circle.GetMinorDiameter(), 10, 1e-9);
}

// The ellipse fit started from the extents of the local points along the principal direction and
// across it (major diameter the x range, minor the y range), with passes that go on whatever
// ellipse a pass leaves. The planted ellipse of exact points is the reference it is held against.
bool FitEllipseFromExtents(const Points& points, CEllipse& ellipse)
{
    CLeastSquares principal;
    CPlane plane;
    CVector g;
    // Five points are the least that can settle five unknowns: two centre offsets, a turn and two
    // diameters.
    if (points.size() < 5 || !principal.FitPlaneAndDirection(points, plane, g, false, false))
        return false;
    Points projected;
    for (const CPoint& p : points)
        projected.push_back(ProjectPointOnPlane(p, plane)[0]);
    // The frame has its origin at the centroid, x along the principal direction and y across it in
    // the plane, so the fit becomes a flat problem with z equal to 0 up to rounding.
    CTransform frame(Centroid(projected), g, plane.GetNormal().Cross(g));
    Points local = ToFrame(projected, frame);
    double xLow = HugeValue, xHigh = -HugeValue, yLow = HugeValue, yHigh = -HugeValue;
    for (const CPoint& p : local) {
        xLow = std::min(xLow, p.GetX());
        xHigh = std::max(xHigh, p.GetX());
        yLow = std::min(yLow, p.GetY());
        yHigh = std::max(yHigh, p.GetY());
    }
    // The start is centred on the centroid, not on the middle of the ranges. On a short arc the
    // centroid lies close to the arc while the true centre is far off, so this start can be very
    // poor.
    ellipse = CEllipse(CPoint(), xHigh - xLow, yHigh - yLow, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0));
    if (!ellipse.IsValid())
        return false;
    for (int pass = 0; pass < fitPasses; ++pass) {
        CEllipse before = ellipse;
        // Each pass builds a new model around the latest ellipse, so the solver's parameters are
        // increments that begin again at zero.
        CEllipseLeastSquares model(ellipse, local);
        CLeastSquaresSolver solver(&model, static_cast<int>(local.size()), 5, solverIterations);
        if (!solver.Solve())
            return false;
        ellipse = model.BuildEllipse(solver.GetParameters());
        CVector a0 = before.GetMajorAxis(), a1 = ellipse.GetMajorAxis();
        // The semi-minor axis needs no entry of its own, since it follows from the semi-major axis
        // and the eccentricity.
        if (Unchanged({before.GetCenterX(), before.GetCenterY(), before.GetCenterZ(), a0.GetX(), a0.GetY(), a0.GetZ(),
                       before.GetSemiMajorAxis(), before.GetEccentricity()},
                      {ellipse.GetCenterX(), ellipse.GetCenterY(), ellipse.GetCenterZ(), a1.GetX(), a1.GetY(),
                       a1.GetZ(), ellipse.GetSemiMajorAxis(), ellipse.GetEccentricity()})) {
            // Up to here the ellipse is in frame coordinates; this takes it back to those of the
            // input points. True means that the passes stopped changing the ellipse, not that it
            // is valid, so callers have to ask IsValid() themselves.
            ellipse = ellipse.Transform(frame);
            return true;
        }
    }
    // The passes ran out without settling. The ellipse is then still in frame coordinates and must
    // not be used.
    return false;
}

// Exact points on short arcs: from the extents the passes settle on an ellipse several times too
// long that misses the points by a hundredth to a third, where the planted ellipse passes through
// every point; the fit's own start finds the planted one.
TEST(EllipseFit, TheExtentsStartSettlesOnAWrongEllipseForShortArcs)
{
    struct Case {
        const char* name;
        double a, b, turn, start, arc;
    };
    const Case cases[] = {
        {"sixty degrees", 30, 10, -0.7, 1.0, pi / 3},
        {"thirty degrees", 12, 7, 0.2, 0.5, pi / 6},
        {"ten degrees", 12, 7, 0.2, 0.5, pi / 18},
    };
    CTransform tilt(0, 0, 0, 0.2, -0.3, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Points points = EllipseArc(CPoint(), tilt, c.a, c.b, c.turn, c.start, c.arc, 20);
        CEllipse fromExtents;
        // Success is required here: the point is that the passes do settle, yet on the wrong
        // ellipse, so a true result alone says nothing about the quality of the fit.
        ASSERT_TRUE(FitEllipseFromExtents(points, fromExtents));
        double worst = 0;
        for (const CPoint& p : points)
            worst = std::max(worst, std::fabs(fromExtents.DistanceTo(p)));
        EXPECT_GT(worst, 0.01);
        // The planted major diameter is 2 * a, so for the sixty degree case, planted at 60, the
        // ellipse from the extents must be longer than 180.
        EXPECT_GT(fromExtents.GetMajorDiameter(), 3 * 2 * c.a);

        CLeastSquares fit;
        CEllipse ellipse;
        ASSERT_TRUE(fit.FitEllipse(points, ellipse));
        EXPECT_NEAR(ellipse.GetMajorDiameter(), 2 * c.a, 1e-8 * c.a);
        EXPECT_LT(std::max(fit.GetMaximum(), -fit.GetMinimum()), 1e-8 * c.a);
    }
}

// Exact points on arcs where a pass from the extents leaves no valid ellipse: with no outline to
// measure from, the next passes stay where they are and report a fit whose ellipse is invalid. The
// fit, which stops at such a pass, finds the planted ellipse from its own start.
TEST(EllipseFit, APassThatLeavesNoValidEllipseIsNoFit)
{
    struct Case {
        const char* name;
        double a, b, turn, start, arc;
        int count;
    };
    const Case cases[] = {
        {"nearly round", 22.3, 21.08, 0.0, 0.0, 0.5, 29},
        {"slender", 17.4, 2.16, 0.4, 1.0, 0.99, 15},
        {"small", 4.29, 0.72, 0.0, 2.5, 1.39, 18},
    };
    CTransform tilt(0, 0, 0, 0.2, -0.3, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Points points = EllipseArc(CPoint(), tilt, c.a, c.b, c.turn, c.start, c.arc, c.count);
        CEllipse fromExtents;
        // The helper checks validity only for its start, not after a pass. An invalid ellipse that
        // no longer changes therefore passes its comparison and comes back as a success.
        ASSERT_TRUE(FitEllipseFromExtents(points, fromExtents));
        EXPECT_FALSE(fromExtents.IsValid());

        CLeastSquares fit;
        CEllipse ellipse;
        ASSERT_TRUE(fit.FitEllipse(points, ellipse));
        EXPECT_TRUE(ellipse.IsValid());
        EXPECT_NEAR(ellipse.GetMajorDiameter(), 2 * c.a, 1e-8 * c.a);
        EXPECT_NEAR(ellipse.GetMinorDiameter(), 2 * c.b, 1e-8 * c.a);
        EXPECT_LT(std::max(fit.GetMaximum(), -fit.GetMinimum()), 1e-8 * c.a);
    }
}

TEST(EllipseFit, PointsThatDoNotDetermineAnEllipseFail)
{
    CTransform tilt(0, 0, 0, 0.2, -0.3, 0.0);
    Points fourOfAnEllipse = EllipseArc(CPoint(1, 2, 3), tilt, 12, 7, 0.4, 0.0, pi, 4);
    // Twelve points but only four distinct places. The count alone would allow a fit, yet a whole
    // family of conics runs through four points, so the fit has to notice the missing information
    // itself.
    Points fourRepeated;
    for (int i = 0; i < 3; ++i)
        fourRepeated.insert(fourRepeated.end(), fourOfAnEllipse.begin(), fourOfAnEllipse.end());
    Points collinear, coincident(10, CPoint(1, 2, 3));
    for (int i = 0; i < 10; ++i)
        collinear.push_back(CPoint(1, 2, 3) + CVector(3, -1, 2) * (0.7 * i));
    const std::pair<const char*, Points> cases[] = {{"too few points", fourOfAnEllipse},
                                                    {"four points repeated", fourRepeated},
                                                    {"collinear", collinear},
                                                    {"coincident", coincident},
                                                    {"none", Points()}};
    for (const auto& [name, points] : cases) {
        CLeastSquares fit;
        CEllipse ellipse;
        // On an unexpected success the message prints the semi-major axis found, as a hint of what
        // the fit settled on.
        EXPECT_FALSE(fit.FitEllipse(points, ellipse)) << name << ": semi-major " << ellipse.GetSemiMajorAxis();
    }
}

TEST(TorusValue, DistancesAndClosestPoints)
{
    // The axis is given with length 2 and still has to act as a pure direction. From the centre
    // the tube surface is 10 - 3 = 7 away, while a point on the tube's centre circle is 3 deep
    // inside, hence -3.
    CTorus torus(CPoint(), CVector(0, 0, 2), 10, 3);
    EXPECT_DOUBLE_EQ(torus.DistanceTo(CPoint()), 7);
    EXPECT_DOUBLE_EQ(torus.DistanceTo(CPoint(0, 10, 0)), -3);
    CPoint point;
    CUnitVector direction;
    ASSERT_TRUE(torus.ClosestPoint(CPoint(20, 0, 0), point, direction));
    EXPECT_NEAR(point.GetX(), 13, 1e-12);
    EXPECT_NEAR(direction.GetX(), 1, 1e-12);
    EXPECT_FALSE(CTorus(CPoint(), CVector(), 1, 1).IsValid());
    EXPECT_FALSE(CTorus(CPoint(), CVector(0, 0, 1), 1, 0).IsValid());
}

TEST(TorusFit, FindsTheConstructedTorus)
{
    const CPoint centres[] = {CPoint(1, -1, 2), CPoint(3e3, 1e3, -2e3)};
    for (const CPoint& centre : centres) {
        CUnitVector a(0.1, -0.2, 1);
        CVector u = a.GetPerpendicular(), v = CUnitVector(CVector(a).Cross(u));
        const int n = 60;
        std::mt19937 random(5);
        // The tube angle runs to 2 radians either way from the outermost point, just past the top
        // and bottom, so the inner side of the ring gets no points and the fit has to manage
        // without them.
        std::uniform_real_distribution<double> turn(0, 2 * pi), tube(-2.0, 2.0);
        Eigen::MatrixXd columns(n, 7);
        std::vector<std::pair<CVector, CVector>> at;
        for (int i = 0; i < n; ++i) {
            double theta = turn(random), phi = tube(random);
            CVector e = u * std::cos(theta) + v * std::sin(theta);
            // Points are built relative to the centre, which is added only at the end, so the
            // derivative columns do not depend on how far away the torus lies.
            CVector s = e * (20 + 4 * std::cos(phi)) + CVector(a) * (4 * std::sin(phi));
            CVector normal = e * std::cos(phi) + CVector(a) * std::sin(phi);
            at.emplace_back(s, normal);
            CVector moment = s.Cross(normal);
            // Seven unknowns: three for the centre, two tilts of the axis about u and v, and the
            // major and minor radii, whose derivatives are cos(phi) and 1. A turn about the
            // torus's own axis changes nothing, so a column for it would be zero and is left out.
            columns.row(i) << normal.GetX(), normal.GetY(), normal.GetZ(), u.Dot(moment), v.Dot(moment),
                std::cos(phi), 1.0;
        }
        auto r = OrthogonalResiduals(columns, 0.01, 6);
        Points points;
        for (int i = 0; i < n; ++i)
            points.push_back(centre + at[static_cast<size_t>(i)].first +
                             at[static_cast<size_t>(i)].second * r[static_cast<size_t>(i)]);
        CLeastSquares fit;
        CTorus torus;
        // Unlike the ellipse fit, this one is handed a start. It is off in every unknown: the
        // centre is shifted, the axis is about 12.6 degrees away, and the radii are 19 and 5
        // instead of 20 and 4.
        ASSERT_TRUE(fit.FitTorus(points, CTorus(centre + CVector(0.5, 0.2, -0.3), CVector(0, 0, 1), 19, 5), torus));
        EXPECT_LT(torus.GetCenter().DistanceTo(centre), 1e-6);
        EXPECT_NEAR(std::fabs(torus.GetAxis().Dot(a)), 1, 1e-12);
        EXPECT_NEAR(torus.GetMajorRadius(), 20, 1e-6);
        EXPECT_NEAR(torus.GetMinorRadius(), 4, 1e-6);
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.01, 1e-6);
    }
    CLeastSquares fit;
    CTorus torus;
    EXPECT_FALSE(fit.FitTorus(Points(10, CPoint()), CTorus(), torus));
    // Here the start has proper values, but six points cannot settle seven unknowns.
    EXPECT_FALSE(fit.FitTorus(Points(6, CPoint()), CTorus(CPoint(), CVector(0, 0, 1), 2, 1), torus));
}

TEST(PointToPointFit, RecoversARigidMotion)
{
    // The points do not lie in one plane, so they fix the motion fully.
    Points targets = {CPoint(0, 0, 0), CPoint(10, 0, 0), CPoint(0, 5, 0), CPoint(1, 2, 7), CPoint(-3, 4, 2)};
    CTransform motion(1.5, -2, 0.5, 0.1, -0.2, 0.3);
    Points moving;
    for (const CPoint& p : targets)
        moving.push_back(p.Transform(motion));
    CLeastSquares fit;
    CTransform found;
    // The result maps the second argument onto the first: the moving points are the targets
    // carried by the motion, and the motion itself is expected back, not its inverse.
    ASSERT_TRUE(fit.FitPointToPoint(moving, targets, found));
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_NEAR(found.GetElement(i), motion.GetElement(i), 1e-9);
    EXPECT_NEAR(fit.GetMaximum(), 0, 1e-9);

    ASSERT_TRUE(fit.FitPointToPoint(targets, targets, found));
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_NEAR(found.GetElement(i), CTransform().GetElement(i), 1e-12);
    // Two points leave the rotation about the line through them free, so even a perfect match is
    // refused.
    EXPECT_FALSE(fit.FitPointToPoint({CPoint(), CPoint(1, 0, 0)}, {CPoint(), CPoint(1, 0, 0)}, found));
}

TEST(EllipseModel, ParametersAreIncrementsOfTheStartAndEachStepMustBeBelowItsLimit)
{
    const CEllipse start(CPoint(1, 2, 0), 10, 6, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0));
    // The semi-axes are 5 and 3, so the first two points are the ends of the major and minor axes
    // and the third lies 3 beyond the minor end. With zero increments the residuals are those of
    // the start itself.
    CEllipseLeastSquares model(start, {CPoint(6, 2, 0), CPoint(1, 5, 0), CPoint(1, 8, 0)});
    const std::vector<double> none(5, 0.0);
    EXPECT_NEAR(model.Residual(0, none), 0, 1e-12);
    EXPECT_NEAR(model.Residual(1, none), 0, 1e-12);
    EXPECT_NEAR(model.Residual(2, none), 3, 1e-12);

    // Centre offsets, a quarter turn of the major axis, both diameters grown.
    const CEllipse moved = model.BuildEllipse({0.5, -1, pi / 2, 2, 1});
    EXPECT_NEAR(moved.GetCenter().DistanceTo(CPoint(1.5, 1, 0)), 0, 1e-12);
    EXPECT_NEAR(std::fabs(CVector(moved.GetMajorAxis()).Dot(CVector(0, 1, 0))), 1, 1e-12);
    EXPECT_NEAR(moved.GetMajorDiameter(), 12, 1e-12);
    EXPECT_NEAR(moved.GetMinorDiameter(), 7, 1e-12);

    // A step that grows the minor diameter past the major: the outline of diameters 10 along the
    // start axis and 12 across it. Built from the diameters as given (major 10, minor 12) the ellipse
    // would be the circle of diameter 10, 1 inside the points across the axis.
    const CEllipse wide = model.BuildEllipse({0, 0, 0, 0, 6});
    EXPECT_NEAR(wide.GetMajorDiameter(), 12, 1e-12);
    EXPECT_NEAR(wide.GetMinorDiameter(), 10, 1e-12);
    const CEllipse asGiven(CPoint(1, 2, 0), 10, 12, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0));
    for (const CPoint& onOutline : {CPoint(6, 2, 0), CPoint(-4, 2, 0), CPoint(1, 8, 0), CPoint(1, -4, 0)}) {
        EXPECT_NEAR(wide.DistanceTo(onOutline), 0, 1e-12);
    }
    EXPECT_NEAR(std::fabs(asGiven.DistanceTo(CPoint(1, 8, 0))), 1, 1e-12);
    // Residual has to treat the swapped diameters just as BuildEllipse does, or the solver would
    // minimise distances to a different ellipse from the one finally built. The point is 3 from
    // the start's outline and on the grown one.
    CEllipseLeastSquares across(start, {CPoint(1, 8, 0)});
    EXPECT_NEAR(across.Residual(0, {0, 0, 0, 0, 6}), 0, 1e-12);

    const double limits[] = {1e-6, 1e-6, 1e-10, 1e-6, 1e-6};
    // One component at its limit is enough to hold back convergence, because the comparison is
    // strict. The negative half step shows that magnitude counts, not sign.
    for (size_t i = 0; i < 5; ++i) {
        std::vector<double> step(5, 0.0);
        step[i] = limits[i];
        EXPECT_FALSE(model.IsConverged(step)) << i;
        step[i] = -limits[i] / 2;
        EXPECT_TRUE(model.IsConverged(step)) << i;
    }
}

// A model that already fits: every residual 0.
class Fitted : public ISupportLeastSquaresSolver
{
public:
    double Residual(int, const std::vector<double>&) override { return 0.0; }
    // Two limits, matching the two parameters the test below asks the solver for.
    bool IsConverged(const std::vector<double>& step) override { return StepsBelow(step, {1e-10, 1e-10}); }
};

TEST(GaussNewtonSolver, ZeroResidualsConvergeAtOnceAndTooFewResidualsFail)
{
    Fitted model;
    // The solver works through a pointer to a local model that several solvers share, so the model
    // has to outlive them.
    CLeastSquaresSolver solver(&model, 3, 2, 20);
    // The residuals ignore the parameters, so the derivatives are zero and the normal equations
    // singular. The solver must still count this as converged, with the parameters left at zero,
    // and not as a failed solution.
    EXPECT_TRUE(solver.Solve());
    EXPECT_EQ(solver.GetParameters(), (std::vector<double>{0, 0}));
    // One residual cannot determine two parameters.
    CLeastSquaresSolver tooFew(&model, 1, 2, 20);
    EXPECT_FALSE(tooFew.Solve());
    CLeastSquaresSolver noModel(nullptr, 3, 2, 20);
    EXPECT_FALSE(noModel.Solve());
    // Counts below zero are refused, not taken as sizes.
    CLeastSquaresSolver negativeResiduals(&model, -1, 2, 20), negativeParameters(&model, 3, -2, 20);
    EXPECT_FALSE(negativeResiduals.Solve());
    EXPECT_FALSE(negativeParameters.Solve());
    // A refused negative count must leave an empty parameter list; -2 converted to an unsigned
    // size would ask for an enormous one.
    EXPECT_TRUE(negativeParameters.GetParameters().empty());
    EXPECT_FALSE(StepsBelow({1e-10}, {1e-10}));
}

} // namespace
