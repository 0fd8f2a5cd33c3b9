#pragma once
// Least-squares model of a sphere: the residual of a point is its distance from the centre less the
// radius and its probe target.
#include "tessagar/solve/PointSet.h"

namespace tessagar
{

struct SphereModel {
    static constexpr int P = 4;
    struct State {
        Vec3 centre;
        double radius;
    };
    const PointSet& set;

    // The residual of point i and its unit direction from the centre (any axis at the centre).
    double Residual(const State& s, size_t i, Vec3& u) const
    {
        const Vec3 d = set.p[i] - s.centre;
        const double length = d.norm();
        u = length > 0.0 ? Vec3(d / length) : Vec3::UnitZ();
        return length - s.radius - set.Target(i, u);
    }
    template <class Mat, class Vec> double Normal(const State& s, Mat& normal, Vec& gradient) const
    {
        // Sums in locals, which no store to the points can alias, so they stay in registers.
        Mat A = Mat::Zero();
        Vec g = Vec::Zero();
        double cost = 0.0;
        Eigen::Matrix<double, P, 1> j;
        for (size_t i = 0; i < set.p.size(); ++i) {
            Vec3 u;
            const double r = Residual(s, i, u);
            j << -u, -1.0;
            A.noalias() += j * j.transpose();
            g.noalias() += j * r;
            cost += r * r;
        }
        normal = A;
        gradient = g;
        return cost;
    }
    double Cost(const State& s) const
    {
        double cost = 0.0;
        Vec3 u;
        for (size_t i = 0; i < set.p.size(); ++i) {
            const double r = Residual(s, i, u);
            cost += r * r;
        }
        return cost;
    }
    template <class Vec> State Apply(const State& s, const Vec& delta) const
    {
        return {s.centre + delta.template head<3>(), s.radius + delta[3]};
    }
};

// The same with the radius held: only the centre moves.
struct FixedRadiusSphereModel {
    static constexpr int P = 3;
    using State = SphereModel::State;
    SphereModel sphere;

    template <class Mat, class Vec> double Normal(const State& s, Mat& A, Vec& g) const
    {
        A.setZero();
        g.setZero();
        double cost = 0.0;
        for (size_t i = 0; i < sphere.set.p.size(); ++i) {
            Vec3 u;
            const double r = sphere.Residual(s, i, u);
            A.noalias() += u * u.transpose();
            g.noalias() -= u * r;
            cost += r * r;
        }
        return cost;
    }
    double Cost(const State& s) const { return sphere.Cost(s); }
    template <class Vec> State Apply(const State& s, const Vec& delta) const
    {
        return {s.centre + delta, s.radius};
    }
};

} // namespace tessagar
