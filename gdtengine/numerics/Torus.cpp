/*
 * Measures points against a torus by reducing each to its distance from the axis and its height
 * over the centre plane.
 */
#include "gdtengine/numerics/Torus.h"

#include "gdtengine/model/Constructions.h"

#include <cmath>

namespace GDTAnalysis
{

CTorus& CTorus::operator=(const CTorus& other)
{
    m_centre = other.m_centre;
    m_axis = CVector(other.m_axis);
    m_major = other.m_major;
    m_minor = other.m_minor;
    return *this;
}

// With radii 10 and 2, a point 13 from the axis at height 4 gives hypot(3, 4) - 2 = 3.
double CTorus::DistanceTo(const CPoint& p) const
{
    double rho = CLine(m_centre, m_axis).DistanceTo(p), h = CPlane(m_centre, m_axis).DistanceTo(p);
    return std::hypot(rho - m_major, h) - m_minor;
}

bool CTorus::ClosestPoint(const CPoint& p, CPoint& point, CUnitVector& direction) const
{
    if (!IsValid())
        return false;
    // The foot's bearing from the centre picks the nearest point of the major circle.
    auto foot = ProjectPointOnPlane(p, CPlane(m_centre, m_axis));
    if (foot.empty())
        return false;
    CPoint tube = m_centre + CVector(CUnitVector(m_centre, foot[0])) * m_major;
    direction = CUnitVector(tube, p);
    point = tube + CVector(direction) * m_minor;
    return true;
}

CTorus CTorus::Transform(const CTransform& t) const
{
    // Radii pass through unchanged, so t must not scale.
    return CTorus(m_centre.Transform(t), m_axis.Transform(t), m_major, m_minor);
}

} // namespace GDTAnalysis
