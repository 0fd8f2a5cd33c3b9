#pragma once
// Orthogonal-distance models of shapes about an axis. Each evaluation works in a frame whose Z axis
// is the current axis; the increments move the axis point across it, tilt the axis about the two
// perpendicular axes and change the shape's own sizes, so no direction is singular.
#include "tessagar/solve/PointSet.h"

namespace tessagar
{

struct AxisState {
    Vec3 point; // on the axis, nearest the data's centre (the origin) where the shape allows
    Vec3 axis;
};

// Cylinder: distance rho - radius.
struct CylinderModel {
    static constexpr int P = 5;
    struct State : AxisState {
        double radius;
    };
    const PointSet& set;

    double Normal(const State& s, Eigen::Matrix<double, 5, 5>& A, Eigen::Matrix<double, 5, 1>& g) const;
    double Cost(const State& s) const;
    State Apply(const State& s, const Eigen::Matrix<double, 5, 1>& delta) const;
};

// Cone: distance rho cos(phi) + z sin(phi) - s, the radius shrinking along +Z when phi > 0; s is
// the distance of the axis point from the surface.
struct ConeModel {
    static constexpr int P = 6;
    struct State : AxisState {
        double phi;
        double s;
    };
    const PointSet& set;

    double Normal(const State& s, Eigen::Matrix<double, 6, 6>& A, Eigen::Matrix<double, 6, 1>& g) const;
    double Cost(const State& s) const;
    State Apply(const State& s, const Eigen::Matrix<double, 6, 1>& delta) const;
};

// Paraboloid z = k rho^2 about its vertex (the axis point).
struct ParaboloidModel {
    static constexpr int P = 6;
    struct State : AxisState {
        double k;
    };
    const PointSet& set;

    double Normal(const State& s, Eigen::Matrix<double, 6, 6>& A, Eigen::Matrix<double, 6, 1>& g) const;
    double Cost(const State& s) const;
    State Apply(const State& s, const Eigen::Matrix<double, 6, 1>& delta) const;
};

// The closest point of the paraboloid z = k rho^2 to a local point, its outward normal (the side
// where k rho^2 > z) and the signed distance.
double ParaboloidFoot(double k, const Vec3& local, Vec3& foot, Vec3& normal);

// Start values for an axis direction through the origin, by linear least squares; false when the
// points do not give one.
bool CylinderStart(const PointSet& set, const Vec3& axis, CylinderModel::State& state);
bool ConeStart(const PointSet& set, const Vec3& axis, ConeModel::State& state);
bool ParaboloidStart(const PointSet& set, const Vec3& axis, ParaboloidModel::State& state);

} // namespace tessagar
