/*
 * Measures signed distances from planar points to an ellipse and turns them into the normal
 * equations that Minimise solves. Each residual comes from EllipseFoot, which folds a point into
 * the first quadrant, finds its foot there and unfolds the result. Normal and Cost share that
 * residual, and Apply moves the state by the increments in the order of Normal's derivative
 * columns. AlgebraicEllipse needs no iteration and fills a state of the same kind directly from
 * the points.
 */
#include "tessagar/solve/EllipseModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessagar
{

namespace
{

// For e0 >= e1 > 0 and y in the first quadrant: the foot point by bisection on the Lagrange
// parameter, which stays robust however close the ellipse is to a circle.
Vec2 FirstQuadrantFoot(double e0, double e1, double y0, double y1)
{
    if (y1 > 0.0) {
        if (y0 > 0.0) {
            const double z0 = y0 / e0, z1 = y1 / e1;
            double g = z0 * z0 + z1 * z1 - 1.0;
            if (g == 0.0)
                return {y0, y1};
            // Scaling the parameter by e1^2 leaves only the axis ratio in the equation, so the
            // foot is (r0 y0 / (s + r0), y1 / (s + 1)).
            const double r0 = (e0 / e1) * (e0 / e1);
            const double n0 = r0 * z0;
            // The root is bracketed: at s0 the second ratio is 1, so g >= 0; at s1 g <= 0. For e0
            // = 2, e1 = 1 and y = (2, 1), r0 = 4 and n0 = 4, giving the bracket 0 to sqrt(17) - 1
            // = 3.12.
            double s0 = z1 - 1.0, s1 = g < 0.0 ? 0.0 : std::hypot(n0, z1) - 1.0, s = 0.0;
            for (int i = 0; i < 1100; ++i) {
                s = 0.5 * (s0 + s1);
                // The midpoint equals an end once no double lies between them.
                if (s == s0 || s == s1)
                    break;
                const double ratio0 = n0 / (s + r0), ratio1 = z1 / (s + 1.0);
                g = ratio0 * ratio0 + ratio1 * ratio1 - 1.0;
                if (g > 0.0)
                    s0 = s;
                else if (g < 0.0)
                    s1 = s;
                else
                    break;
            }
            return {r0 * y0 / (s + r0), y1 / (s + 1.0)};
        }
        return {0.0, e1};
    }
    // On the major axis the foot leaves the axis when the point is near enough to the centre: e0 =
    // 2, e1 = 1, y0 = 1 gives x = 2/3 and foot (1.33, 0.75). For a circle denom is 0, so the
    // strict test avoids dividing by it.
    const double numer = e0 * y0, denom = e0 * e0 - e1 * e1;
    if (numer < denom) {
        const double x = numer / denom;
        return {e0 * x, e1 * std::sqrt(1.0 - x * x)};
    }
    return {e0, 0.0};
}

// The columns are the ellipse's axes in plane coordinates, so the transpose takes plane vectors
// into the ellipse's frame.
Eigen::Matrix2d Rotation(double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    Eigen::Matrix2d r;
    r << c, -s, s, c;
    return r;
}

} // namespace

double EllipseFoot(double a, double b, const Vec2& p, Vec2& foot)
{
    const bool swapped = b > a;
    const double e0 = swapped ? b : a, e1 = swapped ? a : b;
    const double y0 = std::fabs(swapped ? p.y() : p.x()), y1 = std::fabs(swapped ? p.x() : p.y());
    Vec2 f = FirstQuadrantFoot(e0, e1, y0, y1);
    if (swapped)
        std::swap(f.x(), f.y());
    // Mirror symmetry puts the foot in the point's own quadrant.
    foot = Vec2(std::copysign(f.x(), p.x()), std::copysign(f.y(), p.y()));
    const double distance = (p - foot).norm();
    return (p.x() / a) * (p.x() / a) + (p.y() / b) * (p.y() / b) >= 1.0 ? distance : -distance;
}

double EllipseModel::Normal(const State& s, Eigen::Matrix<double, 5, 5>& A, Eigen::Matrix<double, 5, 1>& g) const
{
    const Eigen::Matrix2d r = Rotation(s.angle);
    const double a2 = s.a * s.a, b2 = s.b * s.b;
    A.setZero();
    g.setZero();
    double cost = 0.0;
    Eigen::Matrix<double, 5, 1> j;
    for (size_t i = 0; i < set.q.size(); ++i) {
        const Vec2 local = r.transpose() * (set.q[i] - s.centre);
        Vec2 f;
        const double d = EllipseFoot(s.a, s.b, local, f);
        const Vec2 gradient(f.x() / a2, f.y() / b2);
        const double length = gradient.norm();
        // Target compares directions held in plane coordinates, so the outward normal is turned
        // back from the ellipse's frame first.
        const double res = d - set.Target(i, r * gradient / length);
        // The derivative of the distance is that of (x/a)^2 + (y/b)^2 at the foot over |grad|.
        j << -f.x() / a2, -f.y() / b2, f.x() * f.y() * (1.0 / a2 - 1.0 / b2), -f.x() * f.x() / (a2 * s.a),
            -f.y() * f.y() / (b2 * s.b);
        j /= length;
        A.noalias() += j * j.transpose();
        g.noalias() += j * res;
        cost += res * res;
    }
    return cost;
}

// Must form the same residuals as Normal, since CheapestStartMinimum weighs this cost against
// costs that come from Normal.
double EllipseModel::Cost(const State& s) const
{
    const Eigen::Matrix2d r = Rotation(s.angle);
    double cost = 0.0;
    for (size_t i = 0; i < set.q.size(); ++i) {
        Vec2 f;
        const double d = EllipseFoot(s.a, s.b, r.transpose() * (set.q[i] - s.centre), f);
        const Vec2 gradient(f.x() / (s.a * s.a), f.y() / (s.b * s.b));
        const double res = d - set.Target(i, r * gradient.normalized());
        cost += res * res;
    }
    return cost;
}

// The centre increment is in the ellipse's frame, as in Normal's first two derivatives, hence the
// rotation by the angle before the update.
EllipseModel::State EllipseModel::Apply(const State& s, const Eigen::Matrix<double, 5, 1>& d) const
{
    return {s.centre + Rotation(s.angle) * d.head<2>(), s.angle + d[2], s.a + d[3], s.b + d[4]};
}

bool AlgebraicEllipse(const std::vector<Vec2>& q, EllipseModel::State& state)
{
    // The conic A x^2 + B xy + C y^2 + D x + E y + F = 0 of unit coefficient norm and least
    // algebraic error: the scatter matrix's eigenvector of the smallest eigenvalue.
    Eigen::Matrix<double, 6, 6> scatter = Eigen::Matrix<double, 6, 6>::Zero();
    for (const Vec2& p : q) {
        Eigen::Matrix<double, 6, 1> row;
        row << p.x() * p.x(), p.x() * p.y(), p.y() * p.y(), p.x(), p.y(), 1.0;
        scatter.noalias() += row * row.transpose();
    }
    const Eigen::Matrix<double, 6, 1> c = Eigen::SelfAdjointEigenSolver<Eigen::Matrix<double, 6, 6>>(scatter)
                                              .eigenvectors()
                                              .col(0);
    // Written negated so that a NaN discriminant is refused too, along with parabolas and
    // hyperbolas.
    if (!(c[1] * c[1] - 4.0 * c[0] * c[2] < 0.0))
        return false;
    // The conic's gradient vanishes at the centre, which gives this 2 x 2 system; f0 is the
    // conic's value there.
    Eigen::Matrix2d m;
    m << 2.0 * c[0], c[1], c[1], 2.0 * c[2];
    const Vec2 centre = m.ldlt().solve(Vec2(-c[3], -c[4]));
    const double f0 = 0.5 * (c[3] * centre.x() + c[4] * centre.y()) + c[5];
    Eigen::Matrix2d quadratic;
    quadratic << c[0], c[1] / 2.0, c[1] / 2.0, c[2];
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> eigen(quadratic);
    const double a2 = -f0 / eigen.eigenvalues()[0], b2 = -f0 / eigen.eigenvalues()[1];
    if (!(a2 > 0.0 && b2 > 0.0) || !centre.allFinite())
        return false;
    // The eigenvector's overall sign is arbitrary, so either eigenvalue may belong to the major
    // axis. For x^2 + 4y^2 - 4 = 0 the eigenvalues 1, 4 give a2 = 4, b2 = 1; with all signs
    // flipped they are -4, -1 and the major axis is the second.
    const int majorIndex = a2 >= b2 ? 0 : 1;
    const Vec2 major = eigen.eigenvectors().col(majorIndex);
    state = {centre, std::atan2(major.y(), major.x()), std::sqrt(std::max(a2, b2)), std::sqrt(std::min(a2, b2))};
    return true;
}

} // namespace tessagar
