// Circle: the radial, planar and combined deviation of a point from the circle.
#include "objects/Circle.h"

#include <cmath>

void Circle::ComputePointDeviation(const Vector& point, double planeOffset, double radialOffset, bool inside,
                                   Vector& circlePoint, Vector& radialPoint, double& radialDeviation, Vector& foot,
                                   Vector& planarPoint, double& planeDeviation, Vector& combinedPoint,
                                   double& deviation) const
{
    // Each offset is taken off with the probe compensation of every object: against the plane's
    // normal, then against the radial direction.
    Vector local = m_transform.GetInverse() * point;
    local.z = 0.0;
    foot = m_transform * local;
    const Vector axis = m_transform.GetZAxis();
    Vector discarded;
    CompensateOffset(point, foot, &axis, planeOffset, planarPoint, discarded, planeDeviation);

    const double a = std::atan2(local.y, local.x);
    const Vector onCircle(m_radius * std::cos(a), m_radius * std::sin(a), 0.0);
    circlePoint = m_transform * onCircle;
    Vector radialDirection = m_transform.MultiplyRot(inside ? -onCircle : onCircle);
    radialDirection.Normalize();
    CompensateOffset(foot, circlePoint, &radialDirection, radialOffset, radialPoint, discarded, radialDeviation);

    const double height = (m_transform.GetInverse() * planarPoint).z;
    combinedPoint = radialPoint + axis * height;
    deviation = combinedPoint.Distance(circlePoint);
    if (radialDeviation < 0.0)
        deviation = -deviation;
}
