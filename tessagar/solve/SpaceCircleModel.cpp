#include "tessagar/solve/SpaceCircleModel.h"

namespace tessagar
{

void SpaceCircleModel::Split(const State& s, size_t i, double& h, double& e, Vec3& u) const
{
    const Vec3 w = set.p[i] - s.centre;
    h = w.dot(s.normal);
    const Vec3 v = w - h * s.normal;
    const double rho = v.norm();
    u = rho > 0.0 ? Vec3(v / rho) : FrameAbout(s.normal).col(0);
    e = rho - s.radius - set.Target(i, u);
}

double SpaceCircleModel::Normal(const State& s, Eigen::Matrix<double, 6, 6>& normal,
                                Eigen::Matrix<double, 6, 1>& gradient) const
{
    const Eigen::Matrix3d frame = FrameAbout(s.normal);
    const Vec3 &n = s.normal, f0 = frame.col(0), f1 = frame.col(1);
    // One pass with the sums in scalars, which stay in registers. A radial row is (-u, -h u.f0,
    // -h u.f1, -1): its products with itself are summed for the lower triangle of the normal matrix,
    // the last column's from the sums of the row. The heights' rows (-n, a, b, 0), with a and b the
    // point's offsets along the frame, add up from the sums of a, b, their products and h alone.
    double u0u0 = 0, u1u0 = 0, u1u1 = 0, u2u0 = 0, u2u1 = 0, u2u2 = 0;
    double p0u0 = 0, p0u1 = 0, p0u2 = 0, p0p0 = 0, p1u0 = 0, p1u1 = 0, p1u2 = 0, p1p0 = 0, p1p1 = 0;
    double su0 = 0, su1 = 0, su2 = 0, sp0 = 0, sp1 = 0;
    double ge0 = 0, ge1 = 0, ge2 = 0, ge3 = 0, ge4 = 0, se = 0;
    double cost = 0, sa = 0, sb = 0, saa = 0, sab = 0, sbb = 0, sh = 0, sah = 0, sbh = 0;
    const size_t count = set.p.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 w = set.p[i] - s.centre;
        const double h = w.dot(n);
        const Vec3 v = w - h * n;
        const double rho = v.norm();
        const Vec3 u = rho > 0.0 ? Vec3(v / rho) : f0;
        const double e = rho - s.radius - set.Target(i, u);
        const double a = w.dot(f0), b = w.dot(f1);
        // The radial row, negated: (u, p0, p1, 1).
        const double p0 = h * u.dot(f0), p1 = h * u.dot(f1);
        u0u0 += u.x() * u.x();
        u1u0 += u.y() * u.x();
        u1u1 += u.y() * u.y();
        u2u0 += u.z() * u.x();
        u2u1 += u.z() * u.y();
        u2u2 += u.z() * u.z();
        p0u0 += p0 * u.x();
        p0u1 += p0 * u.y();
        p0u2 += p0 * u.z();
        p0p0 += p0 * p0;
        p1u0 += p1 * u.x();
        p1u1 += p1 * u.y();
        p1u2 += p1 * u.z();
        p1p0 += p1 * p0;
        p1p1 += p1 * p1;
        su0 += u.x();
        su1 += u.y();
        su2 += u.z();
        sp0 += p0;
        sp1 += p1;
        ge0 += u.x() * e;
        ge1 += u.y() * e;
        ge2 += u.z() * e;
        ge3 += p0 * e;
        ge4 += p1 * e;
        se += e;
        sa += a;
        sb += b;
        saa += a * a;
        sab += a * b;
        sbb += b * b;
        sh += h;
        sah += a * h;
        sbh += b * h;
        cost += h * h + e * e;
    }
    const double points = double(count);
    Eigen::Matrix<double, 6, 6> A;
    A << u0u0, u1u0, u2u0, p0u0, p1u0, su0, //
        u1u0, u1u1, u2u1, p0u1, p1u1, su1,  //
        u2u0, u2u1, u2u2, p0u2, p1u2, su2,  //
        p0u0, p0u1, p0u2, p0p0, p1p0, sp0,  //
        p1u0, p1u1, p1u2, p1p0, p1p1, sp1,  //
        su0, su1, su2, sp0, sp1, points;
    A.topLeftCorner<3, 3>() += points * n * n.transpose();
    A.block<3, 1>(0, 3) -= sa * n;
    A.block<3, 1>(0, 4) -= sb * n;
    A.block<1, 3>(3, 0) -= sa * n.transpose();
    A.block<1, 3>(4, 0) -= sb * n.transpose();
    A(3, 3) += saa;
    A(3, 4) += sab;
    A(4, 3) += sab;
    A(4, 4) += sbb;
    normal = A;
    // The radial rows were summed negated.
    gradient << -ge0, -ge1, -ge2, -ge3, -ge4, -se;
    gradient.head<3>() -= sh * n;
    gradient[3] += sah;
    gradient[4] += sbh;
    return cost;
}

double SpaceCircleModel::Cost(const State& s) const
{
    double cost = 0.0;
    for (size_t i = 0; i < set.p.size(); ++i) {
        double h, e;
        Vec3 u;
        Split(s, i, h, e, u);
        cost += h * h + e * e;
    }
    return cost;
}

SpaceCircleModel::State SpaceCircleModel::Apply(const State& s, const Eigen::Matrix<double, 6, 1>& d) const
{
    const Eigen::Matrix3d frame = FrameAbout(s.normal);
    return {s.centre + d.head<3>(), (frame * Vec3(d[3], d[4], 1.0)).normalized(), s.radius + d[5]};
}

} // namespace tessagar
