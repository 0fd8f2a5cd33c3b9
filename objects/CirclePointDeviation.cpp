// Circle: the radial, planar and combined deviation of a point from the circle.
#include "objects/Circle.h"

#include <cmath>

Circle::PointDeviation Circle::ComputePointDeviation(const Vector& point, double firstOffset, double secondOffset,
                                                     bool inside) const
{
    // Each offset is taken off with the probe compensation of every object: against the plane's
    // normal, then against the radial direction.
    PointDeviation result;
    Vector local = m_transform.GetInverse() * point;
    local.z = 0.0;
    result.foot = m_transform * local;
    const Vector axis = m_transform.GetZAxis();
    Vector discarded;
    CompensateOffset(point, result.foot, &axis, firstOffset, result.planarPoint, discarded, result.planar);

    const double a = std::atan2(local.y, local.x);
    const Vector onCircle(m_radius * std::cos(a), m_radius * std::sin(a), 0.0);
    result.nearest = m_transform * onCircle;
    Vector radialDirection = m_transform.MultiplyRot(inside ? -onCircle : onCircle);
    radialDirection.Normalize();
    CompensateOffset(result.foot, result.nearest, &radialDirection, secondOffset, result.radialPoint, discarded,
                     result.radial);

    const double height = (m_transform.GetInverse() * result.planarPoint).z;
    result.combinedPoint = result.radialPoint + axis * height;
    result.combined = result.combinedPoint.Distance(result.nearest);
    if (result.radial < 0.0)
        result.combined = -result.combined;
    return result;
}
