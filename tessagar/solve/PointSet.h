#pragma once
// The fit's points centred on their mean and scaled to unit RMS distance, so that the solvers work
// on numbers of order one wherever the data lie; with their principal axes.
#include <Eigen/Dense>

#include <vector>

namespace tessagar
{

using Vec3 = Eigen::Vector3d;

struct PointSet {
    std::vector<Vec3> p;         // scaled points
    std::vector<double> offset;  // scaled offsets (first + second); empty when no point has one
    std::vector<Vec3> direction; // probing directions, zero where none; empty with the offsets
    bool anyOffset = false;      // some point has a nonzero offset
    Vec3 centre = Vec3::Zero();
    double scale = 1.0;
    // Principal axes as columns, largest spread first, and the RMS spread along each.
    Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
    Vec3 spread = Vec3::Zero();

    // Built in place from world points, offsets and probing directions filled into p, offset and
    // direction; false when there are none.
    bool Build();
    // The same, given the sum of the points in p, in their order.
    bool Build(const Vec3& sum);
    // Centre, scale and axes alone, from n points' mean and their moments about it; the set holds no
    // points, offsets or directions.
    bool BuildFromMoments(size_t n, const Vec3& mean, const Eigen::Matrix3d& moments);
    // Scale, axes and spread from the moments of n points about their mean.
    void SetScaleAndAxes(size_t n, const Eigen::Matrix3d& moments);
    Vec3 ToWorld(const Vec3& q) const { return centre + scale * q; }
    Vec3 FromWorld(const Vec3& w) const { return (w - centre) / scale; }

    // The offset a residual is measured against: the point lies that far off the surface, on the
    // side the probe came from when a direction is known, else on the normal's side.
    // The normal may be an expression: it is evaluated only for a point with an offset.
    template <class Normal> double Target(size_t i, const Eigen::MatrixBase<Normal>& normal) const
    {
        if (!anyOffset || offset[i] == 0.0)
            return 0.0;
        return direction[i].dot(normal) > 0.0 ? -offset[i] : offset[i];
    }
};

// A right-handed rotation whose third column is the unit axis, without a singular direction.
Eigen::Matrix3d FrameAbout(const Vec3& axis);

// The circle x^2 + y^2 = A x + B y + C of least algebraic error; false when the points are collinear.
bool AlgebraicCircle(const std::vector<Eigen::Vector2d>& q, Eigen::Vector2d& centre, double& radius);
// The same circle of the points seen along the plane of the unit axes x and y, in one pass over
// points near the origin (a built set's).
bool AlgebraicCircle(const std::vector<Vec3>& p, const Vec3& x, const Vec3& y, Eigen::Vector2d& centre,
                     double& radius);

} // namespace tessagar

#include "olmarek/Vector.h"

namespace tessagar
{
inline Vector ToVector(const Vec3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline Vec3 ToVec3(const Vector& v)
{
    return {v.x, v.y, v.z};
}
} // namespace tessagar
