#include "gdtengine/model/Shapes.h"

#include "gdtengine/model/Constructions.h"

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

} // namespace GDTAnalysis
