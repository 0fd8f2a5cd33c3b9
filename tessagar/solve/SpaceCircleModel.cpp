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
    // Sums in locals, which no store to the points can alias, so they stay in registers.
    Eigen::Matrix<double, 6, 6> A = Eigen::Matrix<double, 6, 6>::Zero();
    Eigen::Matrix<double, 6, 1> g = Eigen::Matrix<double, 6, 1>::Zero();
    double cost = 0.0;
    Eigen::Matrix<double, 6, 1> jh, je;
    for (size_t i = 0; i < set.p.size(); ++i) {
        double h, e;
        Vec3 u;
        Split(s, i, h, e, u);
        const Vec3 w = set.p[i] - s.centre;
        jh << -s.normal, w.dot(frame.col(0)), w.dot(frame.col(1)), 0.0;
        je << -u, -h * u.dot(frame.col(0)), -h * u.dot(frame.col(1)), -1.0;
        A.noalias() += jh * jh.transpose() + je * je.transpose();
        g.noalias() += jh * h + je * e;
        cost += h * h + e * e;
    }
    normal = A;
    gradient = g;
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
