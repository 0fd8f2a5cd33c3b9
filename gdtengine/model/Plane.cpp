#include "gdtengine/model/Plane.h"

#include "gdtengine/model/Constructions.h"

namespace GDTAnalysis
{

CPlane& CPlane::operator=(const CPlane& other)
{
    m_point = other.m_point;
    m_normal = CVector(other.m_normal);
    return *this;
}

CPlane CPlane::Transform(const CTransform& t) const
{
    return CPlane(m_point.Transform(t), m_normal.Transform(t));
}

double CPlane::DistanceTo(const CPoint& p) const
{
    return IsValid() ? p.DistanceTo(FootOnPlane(p, *this)) : 0.0;
}

CLine& CLine::operator=(const CLine& other)
{
    m_point = other.m_point;
    m_direction = CVector(other.m_direction);
    return *this;
}

double CLine::DistanceTo(const CPoint& p) const
{
    return IsValid() ? p.DistanceTo(FootOnLine(p, *this)) : 0.0;
}

} // namespace GDTAnalysis
