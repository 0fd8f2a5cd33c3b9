#include "gdtengine/numerics/ExtremeObjectives.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/FitSupport.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr double penaltyFactor = 100.0;
constexpr double ellipsePenaltyFactor = 100000.0;

// The largest (circumscribed) or smallest (inscribed) of a measure over the points.
template <Extreme kind, typename Measure>
double Extremum(const Points& points, Measure measure)
{
    double best = kind == Extreme::Circumscribed ? -HugeValue : HugeValue;
    for (const CPoint& p : points)
        best = kind == Extreme::Circumscribed ? std::max(best, measure(p)) : std::min(best, measure(p));
    return best;
}

// The objective value: the size minimised outright, or the size maximised by its negative.
template <Extreme kind>
double Signed(double size)
{
    return kind == Extreme::Circumscribed ? size : -size;
}

double Penalty(double excess)
{
    return excess > 0.0 ? penaltyFactor * excess : 0.0;
}
} // namespace

template <Extreme kind>
int CSphereExtremeObjective<kind>::Initialise(std::vector<int>& kinds)
{
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, TranslationKind});
    return 3;
}

template <Extreme kind>
double CSphereExtremeObjective<kind>::Evaluate(const double* p)
{
    CPoint c = m_start + CVector(p[0], p[1], p[2]);
    double size = Extremum<kind>(m_points, [&](const CPoint& q) { return q.DistanceTo(c); });
    return Signed<kind>(size) + Penalty(c.DistanceTo(m_anchor) - m_radius);
}

template <Extreme kind>
CSphere CSphereExtremeObjective<kind>::GetSphere(const std::vector<double>& p) const
{
    CPoint c = m_start + CVector(p[0], p[1], p[2]);
    return CSphere(c, Extremum<kind>(m_points, [&](const CPoint& q) { return q.DistanceTo(c); }));
}

template <Extreme kind>
CCylinderExtremeObjective<kind>::CCylinderExtremeObjective(const Points& points, const CPoint& top,
                                                           const CPoint& bottom, double radius, bool keepAxis)
    : m_points(points), m_top(top), m_bottom(bottom), m_radius(radius), m_keepAxis(keepAxis)
{
    CVector d = CUnitVector(bottom, top);
    m_u = d.GetPerpendicular();
    m_v = CUnitVector(d.Cross(m_u));
}

template <Extreme kind>
int CCylinderExtremeObjective<kind>::Initialise(std::vector<int>& kinds)
{
    int count = m_keepAxis ? 2 : 4;
    kinds.insert(kinds.end(), static_cast<size_t>(count), TranslationKind);
    return count;
}

template <Extreme kind>
CLine CCylinderExtremeObjective<kind>::Axis(const double* p) const
{
    CPoint top = m_top + m_u * p[0] + m_v * p[1];
    CPoint bottom = m_keepAxis ? m_bottom + m_u * p[0] + m_v * p[1] : m_bottom + m_u * p[2] + m_v * p[3];
    return CLine(bottom, CVector(bottom, top));
}

template <Extreme kind>
double CCylinderExtremeObjective<kind>::Evaluate(const double* p)
{
    CLine axis = Axis(p);
    double size = Extremum<kind>(m_points, [&](const CPoint& q) { return axis.DistanceTo(q); });
    double moved = std::max(axis.DistanceTo(m_top), axis.DistanceTo(m_bottom));
    return Signed<kind>(size) + Penalty(moved - m_radius);
}

template <Extreme kind>
CCylinder CCylinderExtremeObjective<kind>::GetCylinder(const std::vector<double>& p) const
{
    CLine axis = Axis(p.data());
    return CCylinder(axis.GetPoint(), axis.GetDirection(),
                     Extremum<kind>(m_points, [&](const CPoint& q) { return axis.DistanceTo(q); }));
}

template <Extreme kind>
int COpenSlotExtremeObjective<kind>::Initialise(std::vector<int>& kinds)
{
    int count = m_planar ? 1 : 2;
    kinds.insert(kinds.end(), static_cast<size_t>(count), RotationKind);
    return count;
}

template <Extreme kind>
COpenSlot COpenSlotExtremeObjective<kind>::Slot(const double* p) const
{
    CPlane plane = m_start.GetPlane();
    CVector m = CUnitVector(plane.GetNormalX() + p[0], plane.GetNormalY() + (m_planar ? 0.0 : p[1]), plane.GetNormalZ());
    auto along = [&](const CPoint& q) { return m.Dot(CVector(CPoint(), q)); };
    double a = Extremum<kind>(m_sideA, along), b = Extremum<kind>(m_sideB, [&](const CPoint& q) { return -along(q); });
    return COpenSlot(CPlane(CPoint() + m * ((a - b) / 2.0), m), a + b);
}

template <Extreme kind>
double COpenSlotExtremeObjective<kind>::Evaluate(const double* p)
{
    return Signed<kind>(Slot(p).GetWidth());
}

template <Extreme kind>
CClosedSlotExtremeObjective<kind>::CClosedSlotExtremeObjective(const Points& points, const CClosedSlot& start,
                                                               bool spatial)
    : m_points(points), m_start(start), m_spatial(spatial)
{
    double halfLength = start.GetLength() / 2.0, halfWidth = start.GetWidth() / 2.0;
    for (const CPoint& q : points) {
        double along = q.GetX() - start.GetCenterX(), across = q.GetY() - start.GetCenterY();
        bool atEnd = start.GetShape() == 0
                         ? std::fabs(along) > halfLength - halfWidth
                         : !(std::fabs(std::fabs(across) - halfWidth) < std::fabs(std::fabs(along) - halfLength));
        m_sides.push_back(atEnd ? (along > 0.0 ? 0 : 1) : (across > 0.0 ? 2 : 3));
    }
}

template <Extreme kind>
int CClosedSlotExtremeObjective<kind>::Initialise(std::vector<int>& kinds)
{
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind});
    if (m_spatial)
        kinds.insert(kinds.end(), {RotationKind, RotationKind});
    return m_spatial ? 5 : 3;
}

template <Extreme kind>
CClosedSlot CClosedSlotExtremeObjective<kind>::Slot(const double* p) const
{
    CPoint centre(m_start.GetCenterX() + p[0], m_start.GetCenterY() + p[1], m_start.GetCenterZ());
    CVector axis = TurnInPlane(m_start.GetLengthAxis(), p[2]);
    CVector across = CUnitVector(CVector(m_start.GetNormal()).Cross(axis));
    const double start = kind == Extreme::Circumscribed ? -HugeValue : HugeValue;
    double reach[4] = {start, start, start, start};
    auto keep = [&](double& best, double value) {
        best = kind == Extreme::Circumscribed ? std::max(best, value) : std::min(best, value);
    };
    for (size_t i = 0; i < m_points.size(); ++i) {
        CVector offset(centre, m_points[i]);
        int side = m_sides[i];
        if (side >= 2)
            keep(reach[side], side == 2 ? offset.Dot(across) : -offset.Dot(across));
    }
    // The slot is centred between its walls, then between its two end reaches, so that it meets all four.
    double width = reach[2] + reach[3];
    centre = centre + across * ((reach[2] - reach[3]) / 2.0);
    for (size_t i = 0; i < m_points.size(); ++i) {
        CVector offset(centre, m_points[i]);
        int side = m_sides[i];
        if (side >= 2)
            continue;
        double along = side == 0 ? offset.Dot(axis) : -offset.Dot(axis), value = along;
        if (m_start.GetShape() == 0) {
            // Reach of the end circle of diameter `width` that passes through the point.
            double a = offset.Dot(across), half = width / 2.0;
            value = along + half - std::sqrt(std::max(0.0, half * half - a * a));
        }
        keep(reach[side], value);
    }
    CPoint middle = centre + axis * ((reach[0] - reach[1]) / 2.0);
    return CClosedSlot(m_start.GetShape(), middle, m_start.GetNormal(), CUnitVector(axis), reach[0] + reach[1], width);
}

template <Extreme kind>
double CClosedSlotExtremeObjective<kind>::Evaluate(const double* p)
{
    CClosedSlot slot = Slot(p);
    return Signed<kind>(slot.GetLength() + slot.GetWidth());
}

template <Extreme kind>
int CEllipseExtremeObjective<kind>::Initialise(std::vector<int>& kinds)
{
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind, TranslationKind});
    return 4;
}

template <Extreme kind>
CEllipse CEllipseExtremeObjective<kind>::Ellipse(const double* p) const
{
    CPoint centre(m_start.GetCenterX() + p[0], m_start.GetCenterY() + p[1], m_start.GetCenterZ());
    CVector major = TurnInPlane(m_start.GetMajorAxis(), p[2]);
    CVector minor = CUnitVector(CVector(m_start.GetNormal()).Cross(major));
    double e = m_start.GetEccentricity() + p[3];
    if (!(e >= 0.0 && e < 1.0))
        return CEllipse();
    double squeeze = 1.0 - e * e;
    double semiMajor = Extremum<kind>(m_points, [&](const CPoint& q) {
        CVector offset(centre, q);
        double x = offset.Dot(major), y = offset.Dot(minor), g = y * y / squeeze + x * x;
        // A point at the centre bounds no ellipse: it gives the search's neutral value.
        return g > 0.0 ? std::sqrt(g) : (kind == Extreme::Circumscribed ? -HugeValue : HugeValue);
    });
    return CEllipse(centre, m_start.GetNormal(), CUnitVector(major), e, semiMajor);
}

template <Extreme kind>
double CEllipseExtremeObjective<kind>::Evaluate(const double* p)
{
    double e = m_start.GetEccentricity() + p[3];
    if (e >= 1.0)
        return ellipsePenaltyFactor * e;
    if (e < 0.0)
        return ellipsePenaltyFactor * (1.0 - e);
    CEllipse ellipse = Ellipse(p);
    double outside = std::max(0.0, m_start.DistanceTo(ellipse.GetCenter()));
    return Signed<kind>(ellipse.GetMajorDiameter() + ellipse.GetMinorDiameter()) + ellipsePenaltyFactor * outside;
}

template class CSphereExtremeObjective<Extreme::Circumscribed>;
template class CSphereExtremeObjective<Extreme::Inscribed>;
template class CCylinderExtremeObjective<Extreme::Circumscribed>;
template class CCylinderExtremeObjective<Extreme::Inscribed>;
template class COpenSlotExtremeObjective<Extreme::Circumscribed>;
template class COpenSlotExtremeObjective<Extreme::Inscribed>;
template class CClosedSlotExtremeObjective<Extreme::Circumscribed>;
template class CClosedSlotExtremeObjective<Extreme::Inscribed>;
template class CEllipseExtremeObjective<Extreme::Circumscribed>;
template class CEllipseExtremeObjective<Extreme::Inscribed>;

} // namespace GDTAnalysis
