#pragma once
// Orthogonal distances to an ellipse in a plane: centre, turn of the major axis, semi-axes.
#include "tessagar/solve/Planar.h"

namespace tessagar
{

// The closest point of the axis-aligned ellipse (x/a)^2 + (y/b)^2 = 1 to p, and the signed distance
// (positive outside).
double EllipseFoot(double a, double b, const Vec2& p, Vec2& foot);

struct EllipseModel {
    static constexpr int P = 5;
    struct State {
        Vec2 centre;
        double angle; // of the first semi-axis
        double a, b;
    };
    const PlanarSet& set;

    double Normal(const State& s, Eigen::Matrix<double, 5, 5>& A, Eigen::Matrix<double, 5, 1>& g) const;
    double Cost(const State& s) const;
    State Apply(const State& s, const Eigen::Matrix<double, 5, 1>& delta) const;
};

// The ellipse of the algebraic conic through the points; false when that conic is no ellipse.
bool AlgebraicEllipse(const std::vector<Vec2>& q, EllipseModel::State& state);

} // namespace tessagar
