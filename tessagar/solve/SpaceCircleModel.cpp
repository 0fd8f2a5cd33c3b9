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
    // Sums in locals, which no store to the points can alias, so they stay in registers. The
    // heights' rows (-n, a, b, 0), with a and b the point's offsets along the frame, add up from
    // the sums of a, b, their products and h alone.
    Eigen::Matrix<double, 6, 6> A = Eigen::Matrix<double, 6, 6>::Zero();
    Eigen::Matrix<double, 6, 1> g = Eigen::Matrix<double, 6, 1>::Zero();
    double cost = 0.0, sa = 0.0, sb = 0.0, saa = 0.0, sab = 0.0, sbb = 0.0, sh = 0.0, sah = 0.0, sbh = 0.0;
    Eigen::Matrix<double, 6, 1> je;
    for (size_t i = 0; i < set.p.size(); ++i) {
        const Vec3 w = set.p[i] - s.centre;
        const double h = w.dot(s.normal);
        const Vec3 v = w - h * s.normal;
        const double rho = v.norm();
        const Vec3 u = rho > 0.0 ? Vec3(v / rho) : frame.col(0);
        const double e = rho - s.radius - set.Target(i, u);
        const double a = w.dot(frame.col(0)), b = w.dot(frame.col(1));
        sa += a;
        sb += b;
        saa += a * a;
        sab += a * b;
        sbb += b * b;
        sh += h;
        sah += a * h;
        sbh += b * h;
        je << -u, -h * u.dot(frame.col(0)), -h * u.dot(frame.col(1)), -1.0;
        A.selfadjointView<Eigen::Lower>().rankUpdate(je);
        g.noalias() += je * e;
        cost += h * h + e * e;
    }
    const Vec3& n = s.normal;
    const double count = double(set.p.size());
    Eigen::Matrix<double, 6, 6> H = Eigen::Matrix<double, 6, 6>::Zero();
    H.topLeftCorner<3, 3>() = count * n * n.transpose();
    H.block<3, 1>(0, 3) = -sa * n;
    H.block<3, 1>(0, 4) = -sb * n;
    H(3, 3) = saa;
    H(3, 4) = sab;
    H(4, 4) = sbb;
    H.block<1, 3>(3, 0) = H.block<3, 1>(0, 3).transpose();
    H.block<1, 3>(4, 0) = H.block<3, 1>(0, 4).transpose();
    H(4, 3) = sab;
    normal = A.selfadjointView<Eigen::Lower>();
    normal += H;
    gradient = g;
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
