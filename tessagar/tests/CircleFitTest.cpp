// The circle in space against least-squares references of the points' distances from it: circles
// planted so that they are the optimum, and an extended-precision solve of the same problem.
#include "tessagar/CircleFit.h"
#include "FitReferenceSets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{

using fitsets::ReferenceSet;
using fitsets::Vec3;
constexpr double kDegree = std::numbers::pi / 180.0;

Vec3 AsVec3(const Vector& v)
{
    return {v.x, v.y, v.z};
}
Vector AsVector(const Vec3& v)
{
    return {v.x(), v.y(), v.z()};
}
CString Name(size_t i)
{
    return "P" + CString(std::to_string(i).c_str());
}

// The normal need not be unit length: ExpectCircle and ReferenceSolve both normalise it before
// use.
struct Circle3 {
    Vec3 centre, normal;
    double radius;
};

// The nominal array holds the centre in 0 to 2, the normal in 3 to 5 and the radius in 6.
Circle3 Nominal(const ReferenceSet& s)
{
    return {{s.nominal[0], s.nominal[1], s.nominal[2]}, {s.nominal[3], s.nominal[4], s.nominal[5]}, s.nominal[6]};
}

// Centre, radius and (sense free) normal within tol of the radius.
void ExpectCircle(const GFCircle& fitted, const Circle3& reference, double tol, const std::string& what)
{
    // Length errors scale with the radius: a tol of 1e-9 on a radius of 40 allows 4e-8.
    EXPECT_LT((AsVec3(fitted.centre) - reference.centre).norm(), tol * reference.radius) << what;
    EXPECT_NEAR(fitted.radius, reference.radius, tol * reference.radius) << what;
    // The cross product of two unit vectors has the sine of their angle as its length, so opposite
    // normals agree and small tilts keep their digits, which a cosine near 1 would lose.
    EXPECT_LT(AsVec3(fitted.normal).normalized().cross(reference.normal.normalized()).norm(), tol) << what;
}

struct Planted {
    const char* what;
    Vec3 centre;
    double alpha, beta; // the normal's polar angles
    double radius, arcDegrees, form;
    int count;
    double probe; // ball radius of a probe that touched the circle from inside, moving outward
};

TEST(CircleFit, PlantedCirclesOnArcsDownToFiveDegreesAreTheFitWithTheirDistancesAsResiduals)
{
    // With SpaceCircleModel's blocks of 128, the 1000 points make seven full blocks and one of
    // 104; the other cases fit in a single partial block.
    const Planted cases[] = {
        {"5 degrees", {-3, 0, 7}, 1.2, -0.3, 40.0, 5.0, 1e-5, 40, 0.0},
        {"5 degrees, rougher", {12, -8, 1}, 0.3, 2.0, 25.0, 5.0, 1e-4, 24, 0.0},
        {"5 degrees, probed", {2, 2, -5}, 2.1, 0.7, 60.0, 5.0, 1e-6, 30, 0.25},
        {"7 degrees", {0, 0, 0}, 0.0, 0.0, 10.0, 7.0, 1e-5, 20, 0.0},
        {"10 degrees, far away", {25400, -12000, 3000}, 1.5, 1.0, 80.0, 10.0, 1e-6, 40, 0.0},
        {"10 degrees, probed", {1, -2, 3}, 0.9, -2.5, 15.0, 10.0, 1e-5, 16, 0.1},
        {"90 degrees", {5, 5, 5}, 2.8, 0.2, 3.0, 90.0, 1e-3, 12, 0.0},
        {"whole circle, probed", {-1, 4, 2}, 0.4, 1.1, 12.0, 359.0, 1e-3, 36, 0.5},
        // Enough points that the sums run over several blocks and a part of one.
        {"whole circle, tilted, 1000 points, probed", {7, -3, 2}, 1.0, 0.6, 20.0, 359.0, 1e-4, 1000, 0.3},
    };
    std::mt19937_64 random(5801);
    for (const Planted& c : cases) {
        // Probe centres lie on the circle carried in by the ball radius.
        const ReferenceSet s = fitsets::PlantedCircle(c.what, c.centre, c.alpha, c.beta, c.radius - c.probe,
                                                      c.arcDegrees * kDegree, c.form, c.count, random);
        const Circle3 nominal = Nominal(s);
        CircleFit fit;
        fit.ShowProgress(0);
        for (size_t i = 0; i < s.points.size(); ++i) {
            // Taking out the part along the normal leaves the in-plane radial direction, which
            // points away from the centre. It is about a radius long, not a unit vector.
            const Vec3 outward = s.points[i] - nominal.centre;
            fit.AddData(Name(i), AsVector(s.points[i]),
                        AsVector(outward - outward.dot(nominal.normal) * nominal.normal), c.probe, 0.0);
        }
        FitSummary summary;
        // A failed ASSERT leaves the test body, so the geometry is dereferenced only after a
        // successful fit, and the cases that follow do not run.
        ASSERT_EQ(fit.Fit(1, &summary), 1) << c.what << ": " << fit.GetFailureReason().GetString();
        // The expected radius is the touched circle's, not that of the probe centres: with radius
        // 60 and probe 0.25 the points lie about 59.75 from the centre and the fit must answer 60.
        ExpectCircle(*fit.GetGeometry(), {nominal.centre, nominal.normal, c.radius}, 1e-9, c.what);

        double sumSquares = 0.0;
        for (size_t i = 0; i < s.points.size(); ++i) {
            EXPECT_NEAR(fit.GetResidual(int(i)), s.residuals[i], 1e-9 * c.radius) << c.what << " point " << i;
            sumSquares += s.residuals[i] * s.residuals[i];
        }
        // The RMS divides by the number of points, not by the degrees of freedom.
        EXPECT_NEAR(summary.m_rms, std::sqrt(sumSquares / double(s.points.size())), 1e-10 * c.radius) << c.what;
    }
}

// The orthogonal-distance circle by Levenberg-Marquardt in extended precision, on its own
// parametrisation: the centre, the normal as n0 + s t1 + t t2 about the start's normal n0 and the
// radius; each point gives its height above the plane and its radial miss within it.
class ReferenceSolve
{
public:
    using Real = long double;
    using R3 = Eigen::Matrix<Real, 3, 1>;
    using R6 = Eigen::Matrix<Real, 6, 1>;

    ReferenceSolve(const std::vector<Vec3>& points, const Circle3& start)
    {
        // The solve works relative to the points' mean, so that far coordinates cost no digits.
        // The mean must be complete before the second loop subtracts it.
        for (const Vec3& p : points)
            m_origin += p.cast<Real>() / Real(points.size());
        for (const Vec3& p : points)
            m_points.push_back(p.cast<Real>() - m_origin);
        // n0, t1 and t2 are orthonormal, so s and t are tangents of tilt angles. The normal can
        // never turn 90 degrees or more from the start's, which therefore has to be near the
        // answer.
        m_n0 = start.normal.cast<Real>().normalized();
        m_t1 = m_n0.unitOrthogonal();
        m_t2 = m_n0.cross(m_t1);
        // Order of the unknowns: centre in 0 to 2, s and t in 3 and 4, radius in 5. Both Jacobian
        // rows follow it.
        m_x << start.centre.cast<Real>() - m_origin, 0, 0, Real(start.radius);
    }

    // Returns the last accepted state, whichever condition ends the loop; it reports no failure.
    Circle3 Solve()
    {
        Real mu = 1e-3L;
        Eigen::Matrix<Real, 6, 6> a;
        R6 g;
        Real cost = Normal(m_x, a, g);
        // Rejected steps raise mu tenfold, so a state that no step improves ends the loop through
        // the bound on mu rather than after all 500 rounds.
        for (int k = 0; k < 500 && mu < 1e30L; ++k) {
            Eigen::Matrix<Real, 6, 6> m = a;
            // Scaling the diagonal damps each unknown in proportion to its own curvature; with mu
            // at 0 the step is a plain Gauss-Newton step.
            m.diagonal() *= 1 + mu;
            const R6 step = m.ldlt().solve(-g);
            const R6 trial = m_x + step;
            Eigen::Matrix<Real, 6, 6> ta;
            R6 tg;
            const Real trialCost = Normal(trial, ta, tg);
            // Equal cost counts as success, so the solve can go on refining where the cost no
            // longer changes in its last digit.
            if (trialCost <= cost) {
                m_x = trial, a = ta, g = tg, cost = trialCost;
                // Accepted steps take mu from 1e-3 down to about 1e-13 and then to exactly 0,
                // which lets the last steps converge without damping.
                mu = mu < 1e-12L ? 0 : mu / 10;
                if (step.norm() < 1e-17L * m_x[5])
                    break;
            } else {
                // Zero times ten would stay zero and repeat the same rejected step, so damping
                // restarts at 1e-12.
                mu = mu == 0 ? 1e-12L : mu * 10;
            }
        }
        const R3 centre = m_x.head<3>() + m_origin;
        const R3 normal = Normal(m_x);
        return {centre.cast<double>(), normal.cast<double>(), double(m_x[5])};
    }

private:
    R3 Normal(const R6& x) const { return (m_n0 + x[3] * m_t1 + x[4] * m_t2).normalized(); }

    // Fills a with the sum of j j^T and g with the sum of j times residual over both rows of each
    // point, and returns the sum of squares.
    Real Normal(const R6& x, Eigen::Matrix<Real, 6, 6>& a, R6& g) const
    {
        const R3 m = m_n0 + x[3] * m_t1 + x[4] * m_t2;
        const R3 n = m.normalized();
        // Derivatives of the unit normal along s and t.
        const R3 ns = (m_t1 - n * n.dot(m_t1)) / m.norm(), nt = (m_t2 - n * n.dot(m_t2)) / m.norm();
        a.setZero();
        g.setZero();
        Real cost = 0;
        for (const R3& p : m_points) {
            const R3 w = p - x.head<3>();
            const Real h = w.dot(n);
            const R3 v = w - h * n;
            const Real rho = v.norm();
            // Needs rho above zero: no point may lie on the circle's axis.
            const R3 u = v / rho;
            const Real e = rho - x[5];
            R6 jh, je;
            jh << -n, w.dot(ns), w.dot(nt), 0;
            // From rho^2 = |w|^2 - h^2, the change of rho along s is -h (w.ns) / rho. That equals
            // -h (u.ns) because ns is perpendicular to n.
            je << -u, -h * u.dot(ns), -h * u.dot(nt), -1;
            a += jh * jh.transpose() + je * je.transpose();
            g += jh * h + je * e;
            cost += h * h + e * e;
        }
        return cost;
    }

    // The origin has to start at zero because the constructor adds into it.
    R3 m_origin = R3::Zero(), m_n0, m_t1, m_t2;
    std::vector<R3> m_points;
    R6 m_x;
};

// Here form times the radius bounds the shift of each coordinate: 1e-5 on a radius of 40 moves it
// by up to 4e-4.
struct Scattered {
    const char* what;
    Vec3 centre;
    double alpha, beta, radius, arcDegrees, form;
    int count;
};

TEST(CircleFit, ShortArcsMatchAnExtendedPrecisionSolveOfTheDistances)
{
    // Points of a circle moved at random along all three directions: no planted optimum.
    const Scattered cases[] = {
        {"5 degrees", {-3, 0, 7}, 1.2, -0.3, 40.0, 5.0, 1e-5, 40},
        {"5 degrees, rougher", {100, 50, -20}, 0.6, 2.4, 12.0, 5.0, 1e-4, 30},
        {"6 degrees, far away", {39370, -27000, 15000}, 1.5, 0.0, 20.0, 6.0, 1e-6, 25},
        {"10 degrees", {1, 2, 3}, 2.0, -1.0, 30.0, 10.0, 1e-5, 40},
        {"30 degrees", {0, 0, 0}, 0.0, 0.0, 5.0, 30.0, 1e-4, 20},
        {"200 degrees, tilted, 333 points", {4, -2, 9}, 2.2, 0.9, 8.0, 200.0, 1e-4, 333},
    };
    // One seeded generator serves all cases in turn, so adding, resizing or reordering a case
    // changes the points of those after it.
    std::mt19937_64 random(5802);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (const Scattered& c : cases) {
        const Vec3 n(std::sin(c.alpha) * std::cos(c.beta), std::sin(c.alpha) * std::sin(c.beta), std::cos(c.alpha));
        const Vec3 e1 = n.unitOrthogonal(), e2 = n.cross(e1);
        std::vector<Vec3> points;
        CircleFit fit;
        fit.ShowProgress(0);
        for (int i = 0; i < c.count; ++i) {
            // Dividing by count - 1 puts the last point on the end of the arc, so count must be at
            // least 2: 40 points over 5 degrees lie 5/39 of a degree apart.
            const double u = 0.3 + c.arcDegrees * kDegree * i / (c.count - 1);
            const Vec3 on = c.centre + c.radius * (std::cos(u) * e1 + std::sin(u) * e2);
            // The reference into the vector is used only within this round, since the next
            // emplace_back may move the elements.
            const Vec3& p =
                points.emplace_back(on + c.form * c.radius * Vec3(unit(random), unit(random), unit(random)));
            fit.AddData(Name(size_t(i)), AsVector(p), 0.0, 0.0);
        }
        // Starts from the generating circle, which the scatter leaves close to the optimum.
        const Circle3 reference = ReferenceSolve(points, {c.centre, n, c.radius}).Solve();
        ASSERT_EQ(fit.Fit(1, nullptr), 1) << c.what << ": " << fit.GetFailureReason().GetString();
        ExpectCircle(*fit.GetGeometry(), reference, 1e-9, c.what);
        // The residuals are the distances from the reference circle.
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec3 w = points[i] - reference.centre;
            const double h = w.dot(reference.normal), miss = (w - h * reference.normal).norm() - reference.radius;
            // A residual is the full distance with the sign of the radial miss: h = 3e-4 and miss
            // = -4e-4 give -5e-4.
            EXPECT_NEAR(fit.GetResidual(int(i)), std::copysign(std::hypot(h, miss), miss), 1e-9 * c.radius)
                << c.what << " point " << i;
        }
    }
}

// Checks the reference solve itself against a planted optimum, since the short-arc test takes its
// answer as the truth.
TEST(CircleFit, TheReferenceSolveFindsAPlantedCircle)
{
    std::mt19937_64 random(5803);
    const ReferenceSet s =
        fitsets::PlantedCircle("5 degrees", {3, -1, 2}, 0.8, 0.4, 30.0, 5.0 * kDegree, 1e-5, 30, random);
    Circle3 start = Nominal(s);
    // The start is moved off the optimum, the radius from 30 to 30.003, so that the solve has to
    // find its way back and cannot pass by standing still.
    start.centre += Vec3(1e-3, -2e-3, 1e-3);
    start.normal += Vec3(1e-4, 0, -1e-4);
    start.radius *= 1.0001;
    const Circle3 found = ReferenceSolve(s.points, start).Solve();
    GFCircle shape;
    shape.centre = AsVector(found.centre);
    shape.normal = AsVector(found.normal);
    shape.radius = found.radius;
    // The tolerance is a thousand times tighter than the one the fit is held to, so the reference
    // adds next to nothing to that comparison's error.
    ExpectCircle(shape, Nominal(s), 1e-12, "reference");
}

} // namespace
