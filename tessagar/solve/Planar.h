#pragma once
// The points of a planar curve fit in the coordinates of their least-squares plane.
#include "tessagar/solve/PointSet.h"

namespace tessagar
{

using Vec2 = Eigen::Vector2d;

struct PlanarSet {
    Eigen::Matrix3d frame; // columns: first and second in-plane axis, plane normal
    std::vector<Vec2> q;
    std::vector<double> offset;
    std::vector<Vec2> direction;

    // False when the points lie on a line.
    bool Build(const PointSet& set, const Vec3& normal);
    Vec3 ToScaled(const Vec2& v) const { return frame.col(0) * v.x() + frame.col(1) * v.y(); }
    double Target(size_t i, const Vec2& normal) const
    {
        if (offset.empty() || offset[i] == 0.0)
            return 0.0;
        return direction[i].dot(normal) > 0.0 ? -offset[i] : offset[i];
    }
};

inline bool PlanarSet::Build(const PointSet& set, const Vec3& normal)
{
    if (!(set.spread[1] > 1e-7 * set.spread[0]))
        return false;
    frame = FrameAbout(normal);
    frame.col(0) = set.axes.col(0);
    frame.col(1) = normal.cross(frame.col(0));
    q.resize(set.p.size());
    offset = set.offset;
    direction.resize(set.direction.size());
    for (size_t i = 0; i < set.p.size(); ++i)
        q[i] = Vec2(set.p[i].dot(frame.col(0)), set.p[i].dot(frame.col(1)));
    for (size_t i = 0; i < set.direction.size(); ++i)
        direction[i] = Vec2(set.direction[i].dot(frame.col(0)), set.direction[i].dot(frame.col(1)));
    return true;
}

} // namespace tessagar
