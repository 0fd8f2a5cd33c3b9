#include "gdtengine/model/Slots.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// In-plane coordinates of p: along the length axis and across it.
struct SlotCoordinates {
    double along, across;
};

SlotCoordinates Coordinates(const CPoint& p, const CPoint& centre, const CVector& normal, const CVector& axis)
{
    CVector offset(centre, p), across = CUnitVector(normal.Cross(axis));
    return {offset.Dot(axis), offset.Dot(across)};
}
} // namespace

bool CClosedSlot::IsValid() const
{
    return m_normal.IsValid() && m_lengthAxis.IsValid() && m_length > 0.0 && m_width > 0.0;
}

double CClosedSlot::DistanceTo(const CPoint& p) const
{
    auto [along, across] = Coordinates(p, m_centre, m_normal, m_lengthAxis);
    double a = std::fabs(across) - m_width / 2.0;
    if (m_shape != 0) {
        double b = std::fabs(along) - m_length / 2.0;
        // Beyond a corner the corner distance, else the nearer side (inside) or the side outside.
        return a > 0.0 && b > 0.0 ? std::hypot(a, b) : std::max(a, b);
    }
    double reach = (m_length - m_width) / 2.0;
    if (std::fabs(along) > reach)
        return std::hypot(std::fabs(along) - reach, across) - m_width / 2.0;
    return a;
}

bool CClosedSlot::HasPointsOnAllSides(const std::vector<CPoint>& points) const
{
    bool seen[4] = {false, false, false, false}; // +end, -end, +wall, -wall
    for (const CPoint& p : points) {
        auto [along, across] = Coordinates(p, m_centre, m_normal, m_lengthAxis);
        bool atEnd;
        if (m_shape != 0) {
            // A point belongs to the side it lies nearest.
            double wall = std::fabs(std::fabs(across) - m_width / 2.0), end = std::fabs(std::fabs(along) - m_length / 2.0);
            atEnd = end < wall;
        } else {
            atEnd = std::fabs(along) > (m_length - m_width) / 2.0;
        }
        if (atEnd)
            seen[along >= 0.0 ? 0 : 1] = true;
        else
            seen[across >= 0.0 ? 2 : 3] = true;
    }
    return seen[0] && seen[1] && seen[2] && seen[3];
}

CClosedSlot CClosedSlot::Transform(const CTransform& t) const
{
    return CClosedSlot(m_shape, m_centre.Transform(t), CUnitVector(m_normal.Transform(t)),
                       CUnitVector(m_lengthAxis.Transform(t)), m_length, m_width);
}

bool CNotch::IsValid() const
{
    return m_normal.IsValid() && m_direction.IsValid() && m_length > 0.0 && m_width > 0.0;
}

double CNotch::DistanceTo(const CPoint& p) const
{
    auto [along, across] = Coordinates(p, m_point, m_normal, m_direction);
    double a = std::fabs(across) - m_width / 2.0;
    if (m_kind != 0) {
        double b = std::fabs(along) - m_length / 2.0;
        return std::fabs(b) <= std::fabs(a) && along >= 0.0 ? b : a;
    }
    double reach = (m_length - m_width) / 2.0;
    if (along > reach)
        return std::hypot(along - reach, across) - m_width / 2.0;
    return a;
}

bool CNotch::HasPointsOnAllSides(const std::vector<CPoint>& points) const
{
    bool end = false, positive = false, negative = false;
    for (const CPoint& p : points) {
        auto [along, across] = Coordinates(p, m_point, m_normal, m_direction);
        bool atEnd;
        if (m_kind != 0) {
            double b = std::fabs(along) - m_length / 2.0, a = std::fabs(across) - m_width / 2.0;
            atEnd = std::fabs(b) <= std::fabs(a) && along >= 0.0;
        } else {
            atEnd = along > (m_length - m_width) / 2.0;
        }
        if (atEnd)
            end = true;
        else if (across >= 0.0)
            positive = true;
        else
            negative = true;
    }
    return end && positive && negative;
}

} // namespace GDTAnalysis
