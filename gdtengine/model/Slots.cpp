#include "gdtengine/model/Slots.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// From the end arc `reach` along the axis: the distance to the line through its centre along the
// normal, less the radius (an invalid normal makes that line's distance 0).
double ArcDistance(const CPoint& p, const CPoint& centre, const CUnitVector& normal, const CUnitVector& axis,
                   double reach, double width)
{
    return CLine(centre + CVector(axis) * reach, CVector(normal)).DistanceTo(p) - width / 2.0;
}
} // namespace

bool CSlotShape::IsValid() const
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
    if (along > reach)
        return ArcDistance(p, m_centre, m_normal, m_lengthAxis, reach, m_width);
    if (along < -reach)
        return ArcDistance(p, m_centre, m_normal, m_lengthAxis, -reach, m_width);
    return a;
}

bool CClosedSlot::HasPointsOnAllSides(const std::vector<CPoint>& points) const
{
    const CUnitVector across = m_normal.Cross(m_lengthAxis);
    bool seen[4] = {false, false, false, false}; // +end, -end, +wall, -wall
    for (const CPoint& p : points) {
        const CVector v(m_centre, p);
        const double along = v.Dot(m_lengthAxis), side = v.Dot(across);
        if (m_shape != 0) {
            // A point belongs to the side it lies nearest; a tie to an end. A point on the middle
            // plane counts to the minus side.
            const double wall = std::fabs(std::fabs(side) - m_width / 2.0);
            const double end = std::fabs(std::fabs(along) - m_length / 2.0);
            if (end > wall) {
                if (across.IsValid())
                    seen[side > 0.0 ? 2 : 3] = true;
            } else if (m_lengthAxis.IsValid()) {
                seen[along > 0.0 ? 0 : 1] = true;
            }
            continue;
        }
        const double reach = (m_length - m_width) / 2.0;
        if (along > reach)
            seen[0] = true;
        else if (along < -reach)
            seen[1] = true;
        else
            seen[side > 0.0 ? 2 : 3] = true;
    }
    return seen[0] && seen[1] && seen[2] && seen[3];
}

CClosedSlot CClosedSlot::Transform(const CTransform& t) const
{
    return CClosedSlot(m_shape, m_centre.Transform(t), CUnitVector(m_normal.Transform(t)),
                       CUnitVector(m_lengthAxis.Transform(t)), m_length, m_width);
}

CNotch CNotch::Transform(const CTransform& t) const
{
    return CNotch(m_shape, m_centre.Transform(t), CUnitVector(m_normal.Transform(t)),
                  CUnitVector(m_lengthAxis.Transform(t)), m_length, m_width);
}

double CNotch::DistanceTo(const CPoint& p) const
{
    auto [along, across] = Coordinates(p, m_centre, m_normal, m_lengthAxis);
    double a = std::fabs(across) - m_width / 2.0;
    if (m_shape != 0) {
        double b = std::fabs(along) - m_length / 2.0;
        return std::fabs(b) <= std::fabs(a) && along >= 0.0 ? b : a;
    }
    double reach = (m_length - m_width) / 2.0;
    if (along > reach)
        return ArcDistance(p, m_centre, m_normal, m_lengthAxis, reach, m_width);
    return a;
}

bool CNotch::HasPointsOnAllSides(const std::vector<CPoint>& points) const
{
    bool end = false, positive = false, negative = false;
    for (const CPoint& p : points) {
        auto [along, across] = Coordinates(p, m_centre, m_normal, m_lengthAxis);
        bool atEnd;
        if (m_shape != 0) {
            double b = std::fabs(along) - m_length / 2.0, a = std::fabs(across) - m_width / 2.0;
            atEnd = std::fabs(b) <= std::fabs(a) && along >= 0.0;
        } else {
            atEnd = along > (m_length - m_width) / 2.0;
        }
        if (atEnd)
            end = true;
        else if (across > 0.0)
            positive = true;
        else
            negative = true;
    }
    return end && positive && negative;
}

namespace
{
// In in-plane coordinates (along, across): the outline point `d` from the foot towards the point,
// with that direction as its normal; a point on the foot gives the foot and no normal.
struct PlaneOutline {
    double along, across, normalAlong, normalAcross;
};
PlaneOutline OutlineFromPlaneFoot(double along, double across, double footAlong, double footAcross, double d)
{
    const double da = along - footAlong, dc = across - footAcross, r = std::hypot(da, dc);
    if (!(r > 0.0))
        return {footAlong, footAcross, 0.0, 0.0};
    return {footAlong + da / r * d, footAcross + dc / r * d, da / r, dc / r};
}

// Maps in-plane coordinates back to space, keeping p's height along the normal.
void FromPlane(const CPoint& p, const CPoint& centre, const CVector& normal, const CVector& axis, double along,
               double across, double normalAlong, double normalAcross, CPoint& outline, CUnitVector& outward)
{
    const CVector side = CUnitVector(normal.Cross(axis));
    const double height = CVector(centre, p).Dot(normal);
    outline = centre + normal * height + axis * along + side * across;
    outward = CUnitVector(axis * normalAlong + side * normalAcross);
}

// The foot of p on the plane through `at` with that normal, or on the line through `at` along that
// direction; none while the vector is invalid.
std::optional<CPoint> FootOnPlane(const CPoint& p, const CPoint& at, const CUnitVector& normal)
{
    if (!normal.IsValid())
        return std::nullopt;
    return p + CVector(normal) * -CVector(at, p).Dot(normal);
}

std::optional<CPoint> FootOnLine(const CPoint& p, const CPoint& at, const CUnitVector& direction)
{
    if (!direction.IsValid())
        return std::nullopt;
    return at + CVector(direction) * CVector(at, p).Dot(direction);
}

// The outline point `d` from the foot towards p, with that direction as its normal (invalid for a
// point on the foot itself).
bool OutlineFromFoot(const CPoint& p, const std::optional<CPoint>& foot, double d, CPoint& outline,
                     CUnitVector& normal)
{
    if (!foot)
        return false;
    const CUnitVector towards(*foot, p);
    outline = *foot + CVector(towards) * d;
    normal = towards;
    return true;
}
} // namespace

bool CClosedSlot::ClosestPoint(const CPoint& p, CPoint& outline, CUnitVector& normal) const
{
    const CUnitVector across = m_normal.Cross(m_lengthAxis);
    const CVector v(m_centre, p);
    const double half = m_width / 2.0;
    if (m_shape != 0) {
        const double wall = std::fabs(v.Dot(across)) - half, end = std::fabs(v.Dot(m_lengthAxis)) - m_length / 2.0;
        // The unbounded wall or end plane that lies nearer; a tie goes to the end.
        if (std::fabs(end) > std::fabs(wall))
            return OutlineFromFoot(p, FootOnPlane(p, m_centre, across), half, outline, normal);
        return OutlineFromFoot(p, FootOnPlane(p, m_centre, m_lengthAxis), m_length / 2.0, outline, normal);
    }
    const double along = v.Dot(m_lengthAxis), reach = (m_length - m_width) / 2.0;
    if (along > reach)
        return OutlineFromFoot(p, FootOnLine(p, m_centre + CVector(m_lengthAxis) * reach, m_normal), half, outline,
                               normal);
    if (along < -reach)
        return OutlineFromFoot(p, FootOnLine(p, m_centre + CVector(m_lengthAxis) * -reach, m_normal), half, outline,
                               normal);
    return OutlineFromFoot(p, FootOnPlane(p, m_centre, across), half, outline, normal);
}

bool CNotch::ClosestPoint(const CPoint& p, CPoint& surface, CUnitVector& normal) const
{
    const CVector n = m_normal, axis = m_lengthAxis;
    if (!CUnitVector(n.Cross(axis)).IsValid())
        return ClosestPointWithoutPlane(p, surface, normal);
    auto [along, across] = Coordinates(p, m_centre, n, axis);
    const double half = m_width / 2.0;
    PlaneOutline outline{};
    if (m_shape != 0) {
        const double end = std::fabs(along - m_length / 2.0), wall = std::fabs(std::fabs(across) - half);
        // The closed end's plane, unbounded like the walls, or the nearer wall.
        outline = along >= 0.0 && end <= wall ? OutlineFromPlaneFoot(along, across, 0.0, across, m_length / 2.0)
                                              : OutlineFromPlaneFoot(along, across, along, 0.0, half);
    } else {
        const double reach = (m_length - m_width) / 2.0;
        outline = along > reach ? OutlineFromPlaneFoot(along, across, reach, 0.0, half)
                                : OutlineFromPlaneFoot(along, across, along, 0.0, half);
    }
    FromPlane(p, m_centre, n, axis, outline.along, outline.across, outline.normalAlong, outline.normalAcross, surface,
              normal);
    return true;
}

// Without a width direction the notch has no plane to measure in: the outline is taken from the
// length axis' line, the closed end from its arc centre; the end line across has no foot.
bool CNotch::ClosestPointWithoutPlane(const CPoint& p, CPoint& surface, CUnitVector& normal) const
{
    const CLine lengthLine(m_centre, CVector(m_lengthAxis));
    const double half = m_width / 2.0, along = CVector(m_centre, p).Dot(m_lengthAxis);
    if (m_shape != 0) {
        // The line across through the centre has no direction: its distance is 0.
        if (std::fabs(m_length / 2.0) <= std::fabs(lengthLine.DistanceTo(p) - half) && along >= 0.0)
            return false;
    } else if (const double reach = (m_length - m_width) / 2.0; along > reach) {
        return OutlineFromFoot(p, m_centre + CVector(m_lengthAxis) * reach, half, surface, normal);
    }
    return OutlineFromFoot(p, FootOnLine(p, m_centre, m_lengthAxis), half, surface, normal);
}

} // namespace GDTAnalysis
