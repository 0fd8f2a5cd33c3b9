#pragma once
// Least-squares model of a round shape of dimension D (a circle in its plane, a sphere): the
// residual of a point is its distance from the centre less the radius and its probe target.
#include <Eigen/Dense>

#include <vector>

namespace tessagar
{

template <int D, class Set> struct RoundModel {
    using Point = Eigen::Matrix<double, D, 1>;
    static constexpr int P = D + 1;
    struct State {
        Point centre;
        double radius;
    };
    const Set& set;
    const std::vector<Point>& points;

    // The residual of point i and its unit direction from the centre (any axis at the centre).
    double Residual(const State& s, size_t i, Point& u) const
    {
        const Point d = points[i] - s.centre;
        const double length = d.norm();
        u = length > 0.0 ? Point(d / length) : Point::Unit(D == 2 ? 0 : D - 1);
        return length - s.radius - set.Target(i, u);
    }
    template <class Mat, class Vec> double Normal(const State& s, Mat& A, Vec& g) const
    {
        A.setZero();
        g.setZero();
        double cost = 0.0;
        Eigen::Matrix<double, P, 1> j;
        for (size_t i = 0; i < points.size(); ++i) {
            Point u;
            const double r = Residual(s, i, u);
            j << -u, -1.0;
            A.noalias() += j * j.transpose();
            g.noalias() += j * r;
            cost += r * r;
        }
        return cost;
    }
    double Cost(const State& s) const
    {
        double cost = 0.0;
        Point u;
        for (size_t i = 0; i < points.size(); ++i) {
            const double r = Residual(s, i, u);
            cost += r * r;
        }
        return cost;
    }
    template <class Vec> State Apply(const State& s, const Vec& delta) const
    {
        return {s.centre + delta.template head<D>(), s.radius + delta[D]};
    }
};

} // namespace tessagar
