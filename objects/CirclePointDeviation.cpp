// Circle: the radial, planar and combined deviation of a point from the circle.
#include "objects/Circle.h"

#include <algorithm>

namespace
{
// The point moved by the offset towards the target; from (almost) on the target, along the fallback.
Vector MoveTowardsByOffset(const Vector& point, const Vector& target, double offset, const Vector& fallback)
{
    Vector direction = target - point;
    if (direction.Length() < 1e-6)
        direction = fallback;
    direction.Normalize();
    return point + direction * offset;
}
} // namespace

Circle::PointDeviation Circle::ComputePointDeviation(const Vector& point, double firstOffset, double secondOffset,
                                                     bool inside) const
{
    PointDeviation result;
    const Vector centre = GetPlaneOrigin();
    const Vector axis = m_transform.GetZAxis();
    result.foot = ProjectOntoPlane(point);
    Vector outward = result.foot - centre;
    if (outward.Length() <= 1e-12 * std::max(1.0, m_radius))
        outward = m_transform.GetXAxis();
    outward.Normalize();
    result.nearest = centre + outward * m_radius;
    const Vector radialDirection = inside ? -outward : outward;

    result.planarPoint = MoveTowardsByOffset(point, result.foot, firstOffset, -axis);
    result.planar = (result.planarPoint - result.foot).Dot(axis);
    result.radialPoint = MoveTowardsByOffset(result.foot, result.nearest, secondOffset, -radialDirection);
    result.radial = (result.radialPoint - result.nearest).Dot(radialDirection);
    result.combinedPoint = result.radialPoint + axis * result.planar;
    result.combined = result.combinedPoint.Distance(result.nearest);
    if (result.radial < 0.0)
        result.combined = -result.combined;
    return result;
}
