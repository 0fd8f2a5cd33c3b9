#include "gdtengine/model/Shapes.h"

#include "gdtengine/model/Constructions.h"

#include <cmath>
#include <numbers>

namespace GDTAnalysis
{

CCylinder& CCylinder::operator=(const CCylinder& other)
{
    m_point = other.m_point;
    m_axis = CVector(other.m_axis);
    m_radius = other.m_radius;
    return *this;
}

double CCylinder::DistanceTo(const CPoint& p) const
{
    return GetAxisLine().DistanceTo(p) - m_radius;
}

CCylinder CCylinder::Transform(const CTransform& t) const
{
    return CCylinder(m_point.Transform(t), m_axis.Transform(t), m_radius);
}

bool CCylinder::ProjectPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const
{
    if (!IsValid())
        return false;
    auto foot = ProjectPointOnLine(p, GetAxisLine());
    if (foot.empty())
        return false;
    normal = CUnitVector(foot[0], p);
    surfacePoint = foot[0] + CVector(normal) * m_radius;
    return true;
}

CCircle& CCircle::operator=(const CCircle& other)
{
    m_center = other.m_center;
    m_normal = CVector(other.m_normal);
    m_radius = other.m_radius;
    return *this;
}

CCone& CCone::operator=(const CCone& other)
{
    m_vertex = other.m_vertex;
    m_axis = CVector(other.m_axis);
    m_angle = other.m_angle;
    return *this;
}

bool CCone::IsValid() const
{
    return m_axis.IsValid() && m_angle > 0.0 && m_angle < std::numbers::pi;
}

bool CCone::GetPointAtDiameter(double diameter, CPoint& point) const
{
    if (!IsValid())
        return false;
    point = m_vertex + CVector(m_axis) * ((diameter / 2.0) / std::tan(m_angle / 2.0));
    return true;
}

bool CCone::GetDiameterAt(const CPoint& p, double& diameter) const
{
    if (!IsValid())
        return false;
    diameter = CVector(m_vertex, p).Dot(m_axis) * std::tan(m_angle / 2.0) * 2.0;
    return true;
}

bool CCone::ClosestPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const
{
    if (!IsValid())
        return false;
    const auto foot = ProjectPointOnLine(p, CLine(m_vertex, m_axis));
    if (foot.empty())
        return false;
    const double alpha = m_angle / 2.0;
    const double height = m_vertex.DistanceTo(foot[0]);
    const double reach = height + foot[0].DistanceTo(p) * std::tan(alpha);
    // Where the generator's normal through p meets the axis.
    const CPoint q = m_vertex + CVector(m_axis) * reach;
    const CUnitVector towards(q, p);
    surfacePoint = q + CVector(towards) * (reach * std::sin(alpha));
    normal = CUnitVector(q, surfacePoint);
    return true;
}

bool CSphere::GetSectionDiameter(const CPlane& plane, double& diameter) const
{
    diameter = 0.0;
    if (!IsValid() || !plane.IsValid())
        return false;
    const double t = plane.DistanceTo(m_center);
    const double s = m_radius * m_radius - t * t;
    if (t > m_radius || s < 0.0)
        return false;
    diameter = 2.0 * std::sqrt(s);
    return true;
}

bool CSphere::ClosestPoint(const CPoint& p, CPoint& surfacePoint, CUnitVector& normal) const
{
    if (!IsValid())
        return false;
    normal = CUnitVector(m_center, p);
    surfacePoint = m_center + CVector(normal) * m_radius;
    return true;
}

} // namespace GDTAnalysis
