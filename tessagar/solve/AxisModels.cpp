/*
 * Supplies the residuals, derivatives, steps and starting values for fitting cylinders, cones and
 * paraboloids about a free axis. Each model views the points in a frame whose Z is the current
 * axis; Normal accumulates the normal equations and the cost, Cost repeats the same residual
 * without derivatives, and Apply turns an increment into a new state. The order of the entries in
 * a derivative row must match the order in which Apply reads the increment. The start functions
 * solve a linear problem about a given axis, without the offsets, and report failure when it has
 * no usable answer.
 */
#include "tessagar/solve/AxisModels.h"

#include <cmath>

namespace tessagar
{

namespace
{

// A vector in the frame's axes, written out: the compiler keeps it inline in the models' loops.
inline Vec3 InFrame(const Eigen::Matrix3d& r, const Vec3& v)
{
    // Equals the transposed frame times v, which relies on the columns being orthonormal.
    return {r.col(0).dot(v), r.col(1).dot(v), r.col(2).dot(v)};
}

// The point of the axis nearest the origin.
Vec3 Recentred(const Vec3& point, const Vec3& axis)
{
    // Correct only for a unit axis; otherwise the part removed would have the wrong length.
    return point - point.dot(axis) * axis;
}

// Moves an axis by increments in its own frame. There is no shift along the axis, as that would
// leave a cylinder unchanged and make its equations singular. The tilts are added to (0,0,1) and
// normalised, so the axis stays a unit vector; a tiltX of 0.1 leans it by atan(0.1).
AxisState Moved(const AxisState& s, double dx, double dy, double tiltX, double tiltY)
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    AxisState moved;
    moved.point = s.point + r * Vec3(dx, dy, 0.0);
    moved.axis = (r * Vec3(tiltX, tiltY, 1.0)).normalized();
    return moved;
}

// The radial unit vector of a local point (any perpendicular on the axis).
Eigen::Vector2d Radial(const Vec3& l, double& rho)
{
    // The data are scaled to order one: no overflow for hypot to guard against.
    rho = std::sqrt(l.x() * l.x() + l.y() * l.y());
    return rho > 0.0 ? Eigen::Vector2d(l.x() / rho, l.y() / rho) : Eigen::Vector2d(1.0, 0.0);
}

} // namespace

double CylinderModel::Normal(const State& s, Eigen::Matrix<double, 5, 5>& normal, Eigen::Matrix<double, 5, 1>& gradient) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    // Sums in locals, which no store to the points can alias, so they stay in registers.
    Eigen::Matrix<double, 5, 5> A = Eigen::Matrix<double, 5, 5>::Zero();
    Eigen::Matrix<double, 5, 1> g = Eigen::Matrix<double, 5, 1>::Zero();
    double cost = 0.0;
    Eigen::Matrix<double, 5, 1> j;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 l = InFrame(r, set.p[i] - s.point);
        double rho;
        const Eigen::Vector2d u = Radial(l, rho);
        const double res = rho - s.radius - set.Target(i, r * Vec3(u.x(), u.y(), 0.0));
        // The row holds two shifts, two tilts and the radius. Shifting the axis towards a point
        // shortens rho, and a tilt does so in proportion to the height z. For l = (3,4,2), radius
        // 4 and a zero target, rho is 5, the residual 1 and the row (-0.6, -0.8, -1.2, -1.6, -1).
        // The target is treated as constant.
        j << -u.x(), -u.y(), -u.x() * l.z(), -u.y() * l.z(), -1.0;
        A.noalias() += j * j.transpose();
        g.noalias() += j * res;
        cost += res * res;
    }
    normal = A;
    gradient = g;
    return cost;
}

// The residual must stay identical to the one in Normal, or the two would report different costs
// for the same state.
double CylinderModel::Cost(const State& s) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    double cost = 0.0;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 l = InFrame(r, set.p[i] - s.point);
        double rho;
        const Eigen::Vector2d u = Radial(l, rho);
        const double res = rho - s.radius - set.Target(i, r * Vec3(u.x(), u.y(), 0.0));
        cost += res * res;
    }
    return cost;
}

CylinderModel::State CylinderModel::Apply(const State& s, const Eigen::Matrix<double, 5, 1>& d) const
{
    State next;
    static_cast<AxisState&>(next) = Moved(s, d[0], d[1], d[2], d[3]);
    // Sliding the point along its axis leaves the cylinder as it is, so it is brought back near
    // the data, where the next tilt pivots.
    next.point = Recentred(next.point, next.axis);
    next.radius = s.radius + d[4];
    return next;
}

// In the half-plane of rho and z the cone is a straight line with normal (cos phi, sin phi) at
// distance s from the axis point, so the residual is linear in rho and z. With cosine 0.8, sine
// 0.6 and s = 4, the radius is 5 at z = 0 and 1.25 at z = 5.
double ConeModel::Normal(const State& s, Eigen::Matrix<double, 6, 6>& A, Eigen::Matrix<double, 6, 1>& g) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    const double c = std::cos(s.phi), sn = std::sin(s.phi);
    A.setZero();
    g.setZero();
    double cost = 0.0;
    Eigen::Matrix<double, 6, 1> j;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 l = InFrame(r, set.p[i] - s.point);
        double rho;
        const Eigen::Vector2d u = Radial(l, rho);
        const double res = rho * c + l.z() * sn - s.s - set.Target(i, r * Vec3(c * u.x(), c * u.y(), sn));
        // A tilt changes both rho and z, hence two terms in each tilt entry. The last two entries
        // are the derivatives by phi and by s.
        j << -c * u.x(), -c * u.y(), -c * u.x() * l.z() + sn * l.x(), -c * u.y() * l.z() + sn * l.y(),
            -rho * sn + l.z() * c, -1.0;
        A.noalias() += j * j.transpose();
        g.noalias() += j * res;
        cost += res * res;
    }
    return cost;
}

double ConeModel::Cost(const State& s) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    const double c = std::cos(s.phi), sn = std::sin(s.phi);
    double cost = 0.0;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 l = InFrame(r, set.p[i] - s.point);
        double rho;
        const Eigen::Vector2d u = Radial(l, rho);
        const double res = rho * c + l.z() * sn - s.s - set.Target(i, r * Vec3(c * u.x(), c * u.y(), sn));
        cost += res * res;
    }
    return cost;
}

ConeModel::State ConeModel::Apply(const State& s, const Eigen::Matrix<double, 6, 1>& d) const
{
    State next;
    static_cast<AxisState&>(next) = Moved(s, d[0], d[1], d[2], d[3]);
    next.phi = s.phi + d[4];
    // Moving the axis point along the axis by dz changes its distance from the surface by dz sin(phi).
    const double dz = next.point.dot(next.axis);
    // The point and s have to change together, with the new phi, for the surface to stay put: a dz
    // of 2 with sine 0.6 adds 1.2 to s.
    next.point -= dz * next.axis;
    next.s = s.s + d[5] + dz * std::sin(next.phi);
    return next;
}

// Finds the nearest point on z = k rho^2 in local coordinates and returns the signed distance,
// negative where the point lies above the surface in z. Symmetry reduces the search to the radius
// in the half-plane through the point. The normal is the unit gradient of k rho^2 - z, so it
// points to -Z at the vertex.
double ParaboloidFoot(double k, const Vec3& local, Vec3& foot, Vec3& normal)
{
    double rho;
    const Eigen::Vector2d u = Radial(local, rho);
    const double z = local.z();
    // The foot's radius solves 2 k^2 r^3 + (1 - 2 k z) r - rho = 0; Newton from above the largest
    // root falls monotonically onto it.
    const double a = 2.0 * k * k, c = 1.0 - 2.0 * k * z;
    double radius;
    // With k practically zero the cubic term vanishes and the linear equation gives the radius
    // without dividing by a.
    if (a < 1e-300) {
        radius = rho / c;
    } else {
        // Twice the largest of these terms is beyond the largest root. For k = 0.5 and a point on
        // the axis at z = 3, a is 0.5 and c is -2: the search starts at 4 and falls to 2, giving
        // the foot (2,0,2), which is nearer than the vertex.
        radius = 2.0 * std::max({rho, std::cbrt(rho / a), std::sqrt(std::max(0.0, -c) / a)}) + 1e-300;
        for (int i = 0; i < 200; ++i) {
            const double value = (a * radius * radius + c) * radius - rho;
            const double slope = 3.0 * a * radius * radius + c;
            if (!(slope > 0.0))
                break;
            const double next = radius - value / slope;
            // A NaN also fails this comparison and ends the loop.
            if (!(next < radius)) // monotone: no further progress
                break;
            radius = std::max(next, 0.0);
        }
    }
    foot = Vec3(radius * u.x(), radius * u.y(), k * radius * radius);
    normal = Vec3(2.0 * k * foot.x(), 2.0 * k * foot.y(), -1.0).normalized();
    const double distance = (local - foot).norm();
    // The sign compares the point's z with the surface height at its own rho. With k = 0.25,
    // (0,0,-1) gives 1 and (0,0,1) gives -1.
    return k * rho * rho - z >= 0.0 ? distance : -distance;
}

double ParaboloidModel::Normal(const State& s, Eigen::Matrix<double, 6, 6>& A, Eigen::Matrix<double, 6, 1>& g) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    A.setZero();
    g.setZero();
    double cost = 0.0;
    Eigen::Matrix<double, 6, 1> j;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 l = InFrame(r, set.p[i] - s.point);
        Vec3 f, n;
        const double d = ParaboloidFoot(s.k, l, f, n);
        const double res = d - set.Target(i, r * n);
        // The derivative of the distance is the derivative of k rho^2 - z at the foot over |grad|.
        const double grad = std::sqrt(4.0 * s.k * s.k * (f.x() * f.x() + f.y() * f.y()) + 1.0);
        // The entries are three shifts, two tilts and k, taken at the foot rather than at the data
        // point. For k = 0.5 and foot (1,0,0.5) they are (-1, 0, 1, -1.5, 0, 1) before the
        // division by sqrt(2).
        j << -2.0 * s.k * f.x(), -2.0 * s.k * f.y(), 1.0, -2.0 * s.k * f.x() * f.z() - f.x(),
            -2.0 * s.k * f.y() * f.z() - f.y(), f.x() * f.x() + f.y() * f.y();
        j /= grad;
        A.noalias() += j * j.transpose();
        g.noalias() += j * res;
        cost += res * res;
    }
    return cost;
}

double ParaboloidModel::Cost(const State& s) const
{
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    double cost = 0.0;
    for (size_t i = 0; i < set.p.size(); ++i) {
        Vec3 f, n;
        const double d = ParaboloidFoot(s.k, InFrame(r, set.p[i] - s.point), f, n);
        const double res = d - set.Target(i, r * n);
        cost += res * res;
    }
    return cost;
}

// The vertex is a definite point of the surface, so all three shifts are free and no recentring
// follows. k may change sign here; ParaboloidFit::Solve settles the sense of the axis afterwards.
ParaboloidModel::State ParaboloidModel::Apply(const State& s, const Eigen::Matrix<double, 6, 1>& d) const
{
    State next;
    const Eigen::Matrix3d r = FrameAbout(s.axis);
    next.point = s.point + r * Vec3(d[0], d[1], d[2]);
    next.axis = (r * Vec3(d[3], d[4], 1.0)).normalized();
    next.k = s.k + d[5];
    return next;
}

namespace
{

// Least squares with a rank check; false when the columns do not determine the unknowns.
bool SolveLinear(const Eigen::MatrixXd& a, const Eigen::VectorXd& b, Eigen::VectorXd& x)
{
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
    qr.setThreshold(1e-10);
    // Fewer rows than columns also fail here, since the rank cannot exceed the number of rows.
    if (qr.rank() < a.cols())
        return false;
    x = qr.solve(b);
    return x.allFinite();
}

} // namespace

bool CylinderStart(const PointSet& set, const Vec3& axis, CylinderModel::State& state)
{
    const Eigen::Matrix3d r = FrameAbout(axis);
    std::vector<Eigen::Vector2d> q(set.p.size());
    for (size_t i = 0; i < set.p.size(); ++i)
        q[i] = (r.transpose() * set.p[i]).head<2>();
    Eigen::Vector2d centre;
    if (!AlgebraicCircle(q, centre, state.radius))
        return false;
    // With no component along the axis, this is already the axis point nearest the origin, the
    // form Apply keeps.
    state.point = r * Vec3(centre.x(), centre.y(), 0.0);
    state.axis = r.col(2);
    return true;
}

bool ConeStart(const PointSet& set, const Vec3& axis, ConeModel::State& state)
{
    // x^2 + y^2 = A x + B y + C + D z + E z^2 holds on a cone about Z with radius R0 - t z.
    const Eigen::Matrix3d r = FrameAbout(axis);
    const Eigen::Index n = Eigen::Index(set.p.size());
    Eigen::MatrixXd a(n, 5);
    Eigen::VectorXd b(n), x;
    for (Eigen::Index i = 0; i < n; ++i) {
        const Vec3 l = r.transpose() * set.p[size_t(i)];
        a.row(i) << l.x(), l.y(), 1.0, l.z(), l.z() * l.z();
        b[i] = l.x() * l.x() + l.y() * l.y();
    }
    if (!SolveLinear(a, b, x))
        return false;
    const double x0 = x[0] / 2.0, y0 = x[1] / 2.0;
    // Completing the squares gives C = R0^2 - x0^2 - y0^2. A sum that is not positive leaves no
    // real radius at z = 0.
    const double r2 = x[2] + x0 * x0 + y0 * y0;
    if (!(r2 > 0.0))
        return false;
    const double r0 = std::sqrt(r2);
    // D equals -2 R0 t, which keeps the sign of the taper that E = t^2 loses. With R0 = 5 and D =
    // -7.5, t is 0.75, the cosine 0.8 and s = 4.
    state.phi = std::atan(-x[3] / (2.0 * r0));
    state.s = r0 * std::cos(state.phi);
    state.point = r * Vec3(x0, y0, 0.0);
    state.axis = r.col(2);
    return true;
}

bool ParaboloidStart(const PointSet& set, const Vec3& axis, ParaboloidModel::State& state)
{
    // z = k (x^2 + y^2) + A x + B y + C about Z.
    const Eigen::Matrix3d r = FrameAbout(axis);
    const Eigen::Index n = Eigen::Index(set.p.size());
    Eigen::MatrixXd a(n, 4);
    Eigen::VectorXd b(n), x;
    for (Eigen::Index i = 0; i < n; ++i) {
        const Vec3 l = r.transpose() * set.p[size_t(i)];
        a.row(i) << l.x() * l.x() + l.y() * l.y(), l.x(), l.y(), 1.0;
        b[i] = l.z();
    }
    // The lower limit on k protects the divisions below, and a negative k is accepted as a bowl
    // opening the other way.
    if (!SolveLinear(a, b, x) || !(std::fabs(x[0]) > 1e-9))
        return false;
    // Completing the squares gives the vertex: k = 0.5, A = -2, B = 0 and C = 3 put it at x0 = 2,
    // y0 = 0 and height 3 - 0.5 * 4 = 1.
    const double k = x[0], x0 = -x[1] / (2.0 * k), y0 = -x[2] / (2.0 * k);
    state.k = k;
    state.point = r * Vec3(x0, y0, x[3] - k * (x0 * x0 + y0 * y0));
    state.axis = r.col(2);
    return true;
}

} // namespace tessagar
