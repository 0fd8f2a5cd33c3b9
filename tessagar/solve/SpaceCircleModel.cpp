#include "tessagar/solve/SpaceCircleModel.h"

#include <algorithm>
#include <cmath>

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
    using Pair = Eigen::Array2d;
    const Eigen::Matrix3d frame = FrameAbout(s.normal);
    const Vec3 f0 = frame.col(0), f1 = frame.col(1), n = s.normal;
    // Rows of the frame's in-plane axes by coordinate, so that a point's in-plane offsets come as a pair.
    const Pair fx(f0.x(), f1.x()), fy(f0.y(), f1.y()), fz(f0.z(), f1.z());
    // In the circle's frame a point at in-plane offsets q = (a, b) and height h has the radial unit
    // u = q / rho. Its radial row, negated, is (u, 0, h u, 1) and its height row (0, 0, -1, q, 0):
    // one pass sums their products, the in-plane pairs two at a time.
    Pair uu = Pair::Zero(), huu = Pair::Zero(), hhuu = Pair::Zero(), su = Pair::Zero(), shu = Pair::Zero();
    Pair sue = Pair::Zero(), shue = Pair::Zero(), sq = Pair::Zero(), sqq = Pair::Zero(), sqh = Pair::Zero();
    double u01 = 0, hu01 = 0, hhu01 = 0, q01 = 0, se = 0, sh = 0, hh = 0, ee = 0;
    // Blocks of points: their in-plane offsets and heights first, with the sums of the height rows,
    // then the square roots and reciprocals of the block two at a time, then the sums of the radial
    // rows, which wait for none of them.
    constexpr int kBlock = 128;
    using Column = Eigen::Array<double, kBlock, 1>;
    Pair q[kBlock];
    Column h, rho, inverse;
    const size_t count = set.p.size();
    for (size_t begin = 0; begin < count; begin += kBlock) {
        const int size = int(std::min<size_t>(kBlock, count - begin));
        for (int k = 0; k < size; ++k) {
            const Vec3 w = set.p[begin + size_t(k)] - s.centre;
            q[k] = w.x() * fx + w.y() * fy + w.z() * fz;
            h[k] = w.dot(n);
            const Pair qq = q[k].square();
            rho[k] = qq.sum();
            sq += q[k];
            sqq += qq;
            q01 += q[k][0] * q[k][1];
            sqh += h[k] * q[k];
            sh += h[k];
            hh += h[k] * h[k];
        }
        rho.head(size) = rho.head(size).sqrt();
        inverse.head(size) = rho.head(size).inverse();
        for (int k = 0; k < size; ++k) {
            const Pair u = rho[k] > 0.0 ? Pair(q[k] * inverse[k]) : Pair(1.0, 0.0);
            const double e = rho[k] - s.radius - set.Target(begin + size_t(k), u[0] * f0 + u[1] * f1);
            const Pair uSquares = u * u, hu = h[k] * u;
            const double across = u[0] * u[1];
            uu += uSquares;
            huu += h[k] * uSquares;
            hhuu += h[k] * h[k] * uSquares;
            u01 += across;
            hu01 += h[k] * across;
            hhu01 += h[k] * h[k] * across;
            su += u;
            shu += hu;
            sue += e * u;
            shue += e * hu;
            se += e;
            ee += e * e;
        }
    }
    const double points = double(count);
    normal << uu[0], u01, 0, huu[0], hu01, su[0],                    //
        u01, uu[1], 0, hu01, huu[1], su[1],                          //
        0, 0, points, -sq[0], -sq[1], 0,                             //
        huu[0], hu01, -sq[0], hhuu[0] + sqq[0], hhu01 + q01, shu[0], //
        hu01, huu[1], -sq[1], hhu01 + q01, hhuu[1] + sqq[1], shu[1], //
        su[0], su[1], 0, shu[0], shu[1], points;
    // The radial rows were summed negated.
    gradient << -sue[0], -sue[1], -sh, sqh[0] - shue[0], sqh[1] - shue[1], -se;
    return hh + ee;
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
    return {s.centre + frame * d.head<3>(), (frame * Vec3(d[3], d[4], 1.0)).normalized(), s.radius + d[5]};
}

} // namespace tessagar
