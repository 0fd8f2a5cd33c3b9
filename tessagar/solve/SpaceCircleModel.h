#pragma once
// Orthogonal-distance model of a circle in space. A point's distance from the circle has two
// parts: its height h above the circle's plane and its radial miss e = rho - radius - target in
// that plane (rho: its distance from the centre within the plane); both are residuals, so the cost
// is the sum of squared distances. The increments move the centre along the circle's frame (its two
// in-plane axes and its normal), tilt the normal about the two in-plane axes and change the radius.
#include "tessagar/solve/PointSet.h"

namespace tessagar
{

struct SpaceCircleModel {
    static constexpr int P = 6;
    struct State {
        Vec3 centre;
        Vec3 normal; // unit
        double radius;
    };
    const PointSet& set;

    // Height and radial miss of point i, with its radial unit vector (any in-plane axis at the centre).
    void Split(const State& s, size_t i, double& h, double& e, Vec3& u) const;
    double Normal(const State& s, Eigen::Matrix<double, 6, 6>& A, Eigen::Matrix<double, 6, 1>& g) const;
    double Cost(const State& s) const;
    State Apply(const State& s, const Eigen::Matrix<double, 6, 1>& delta) const;
};

} // namespace tessagar
