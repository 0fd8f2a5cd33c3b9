/*
 * Turns the search for the smallest enclosing or largest empty shape of a point set into scalar
 * functions of a few parameters that a minimiser can drive. Each objective keeps the points and a
 * start position; Initialise declares how many parameters there are and their kinds, and Evaluate
 * moves the start by them, measures the size the points allow there and returns one number to
 * minimise. The size is never a parameter itself, so a trial always fits its points by
 * construction. The Get methods rebuild the shape through the same steps without the penalties,
 * and need parameters in the order Initialise declares.
 */
#include "gdtengine/numerics/ExtremeObjectives.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/FitSupport.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace GDTAnalysis
{

namespace
{
// Cost per unit of length beyond a limit. The size of a sphere or circle changes by no more than
// its centre moves, so a factor of 100 outweighs whatever straying could gain.
constexpr double penaltyFactor = 100.0;
constexpr double ellipsePenaltyFactor = 100000.0;

// The largest (circumscribed) or smallest (inscribed) of a measure over the points.
template <Extreme kind, typename Measure>
double Extremum(const Points& points, Measure measure)
{
    // The start value loses to any real measure, and it is also the result for an empty list, so
    // callers with lists that may be empty must expect a huge value. Distances 3, 5 and 4 give 5
    // circumscribed and 3 inscribed.
    double best = kind == Extreme::Circumscribed ? -HugeValue : HugeValue;
    for (const CPoint& p : points)
        best = kind == Extreme::Circumscribed ? std::max(best, measure(p)) : std::min(best, measure(p));
    return best;
}

// The objective value: the size minimised outright, or the size maximised by its negative.
template <Extreme kind>
double Signed(double size)
{
    // Radii 5 and 6 score -5 and -6 when inscribed, so a minimiser prefers the larger one.
    return kind == Extreme::Circumscribed ? size : -size;
}

double Penalty(double excess)
{
    // Continuous at the limit, where the cost starts from zero: an excess of 0.02 costs 2, one of
    // -0.5 nothing.
    return excess > 0.0 ? penaltyFactor * excess : 0.0;
}
} // namespace

template <Extreme kind>
void CSphereExtremeObjective<kind>::Initialise(int& count, std::vector<int>& kinds)
{
    // Clearing first lets a caller reuse the vector; the entries must match count, one for each
    // parameter Evaluate reads.
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, TranslationKind});
    count = 3;
}

template <Extreme kind>
double CSphereExtremeObjective<kind>::Evaluate(const double* p)
{
    // The parameters are offsets from the start, so all zeros mean the start centre itself. With a
    // limit of 0 the centre is held in effect: a unit of movement costs 100 and can gain at most
    // 1.
    CPoint c = m_centre + CVector(p[0], p[1], p[2]);
    double size = Extremum<kind>(m_points, [&](const CPoint& q) { return q.DistanceTo(c); });
    return Signed<kind>(size) + Penalty(c.DistanceTo(m_centre) - m_limit);
}

template <Extreme kind>
CSphere CSphereExtremeObjective<kind>::GetSphere(const std::vector<double>& p) const
{
    CPoint c = m_centre + CVector(p[0], p[1], p[2]);
    // The radius is measured afresh and carries neither the penalty nor the negative sign of the
    // inscribed score.
    return CSphere(c, Extremum<kind>(m_points, [&](const CPoint& q) { return q.DistanceTo(c); }));
}

template <Extreme kind>
CCircleExtremeObjective<kind>::CCircleExtremeObjective(const Points& points, const CPoint& centre,
                                                       const CVector& normal, double limit)
    : m_points(points), m_centre(centre), m_normal(normal), m_limit(limit)
{
    // Set in the body, not the initialiser list: m_u1 and m_u2 are declared before m_normal, so an
    // initialiser would read the normal before it is constructed.
    m_u1 = CVector(m_normal).GetUnitPerpendicular();
    m_u2 = m_normal.Cross(m_u1);
}

template <Extreme kind> void CCircleExtremeObjective<kind>::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    // Two offsets suffice, because moving the centre along the normal leaves distances from the
    // axis line unchanged.
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind});
    count = 2;
}

template <Extreme kind> CPoint CCircleExtremeObjective<kind>::Centre(const double* p) const
{
    return m_centre + CVector(m_u1) * p[0] + CVector(m_u2) * p[1];
}

template <Extreme kind> double CCircleExtremeObjective<kind>::Radius(const CPoint& centre) const
{
    // Measuring from the line ignores height along the normal: a point 4 across and 10 along
    // counts as 4.
    const CLine axis(centre, m_normal);
    return Extremum<kind>(m_points, [&](const CPoint& q) { return axis.DistanceTo(q); });
}

template <Extreme kind> double CCircleExtremeObjective<kind>::Evaluate(const double* p)
{
    const CPoint centre = Centre(p);
    return Penalty(CLine(centre, m_normal).DistanceTo(m_centre) - m_limit) + Signed<kind>(Radius(centre));
}

template <Extreme kind> CCircle CCircleExtremeObjective<kind>::GetCircle(const std::vector<double>& p) const
{
    const CPoint centre = Centre(p.data());
    return CCircle(centre, m_normal, Radius(centre));
}

template <Extreme kind>
CCylinderExtremeObjective<kind>::CCylinderExtremeObjective(const Points& points, const CPoint& top,
                                                           const CPoint& bottom, double radius, bool keepAxis)
    : m_points(points), m_top(top), m_bottom(bottom), m_radius(radius), m_keepAxis(keepAxis)
{
    // The top and bottom must differ, as they give the direction from which both offset directions
    // are built.
    const CUnitVector d(bottom, top);
    m_u = CVector(d).GetUnitPerpendicular();
    m_v = d.Cross(m_u);
}

template <Extreme kind>
void CCylinderExtremeObjective<kind>::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    // A kept axis moves both ends by one shared pair of offsets, so it shifts without tilting; a
    // free axis has a pair for each end.
    count = m_keepAxis ? 2 : 4;
    kinds.insert(kinds.end(), static_cast<size_t>(count), TranslationKind);
}

template <Extreme kind>
CLine CCylinderExtremeObjective<kind>::Axis(const double* p) const
{
    const CVector u = m_u, v = m_v;
    CPoint top = m_top + u * p[0] + v * p[1];
    // With a kept axis p[2] and p[3] must not be read, since only two parameters were declared.
    CPoint bottom = m_keepAxis ? m_bottom + u * p[0] + v * p[1] : m_bottom + u * p[2] + v * p[3];
    return CLine(bottom, CVector(bottom, top));
}

template <Extreme kind>
double CCylinderExtremeObjective<kind>::Evaluate(const double* p)
{
    CLine axis = Axis(p);
    double size = Extremum<kind>(m_points, [&](const CPoint& q) { return axis.DistanceTo(q); });
    // m_radius is the distance the axis may stray from the start ends, not the size of the
    // cylinder. Ends 0.3 and 0.5 away with m_radius 0.4 cost 100 * 0.1 = 10.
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

template <Extreme kind, bool planar>
void COpenSlotExtremeObjective<kind, planar>::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    count = planar ? 1 : 2;
    kinds.insert(kinds.end(), static_cast<size_t>(count), RotationKind);
}

template <Extreme kind, bool planar>
COpenSlot COpenSlotExtremeObjective<kind, planar>::Slot(const double* p) const
{
    CPlane plane = m_start.GetPlane();
    // The parameters are added to the normal's components and are not angles: (0, 0, 1) with p[0]
    // = 0.01 tilts by about 0.01 radian. The planar form has no p[1] to read.
    CVector m = CUnitVector(plane.GetNormalX() + p[0], plane.GetNormalY() + (planar ? 0.0 : p[1]), plane.GetNormalZ());
    auto along = [&](const CPoint& q) { return m.Dot(CVector(CPoint(), q)); };
    // Side B is measured downwards, so both extremes grow outwards. Side A at heights 4.9 to 5.1
    // and side B at -3.2 to -3.0 give a = 5.1, b = 3.2 circumscribed, and 4.9, 3.0 inscribed.
    double a = Extremum<kind>(m_sideA, along), b = Extremum<kind>(m_sideB, [&](const CPoint& q) { return -along(q); });
    // The centre plane lies midway between the walls: 5.1 and 3.2 give a width of 8.3 and a height
    // of 0.95. The choice of origin cancels out of the width.
    return COpenSlot(CPlane(CPoint() + m * ((a - b) / 2.0), m), a + b);
}

template <Extreme kind, bool planar>
double COpenSlotExtremeObjective<kind, planar>::Evaluate(const double* p)
{
    return Signed<kind>(Slot(p).GetWidth());
}

template <Extreme kind, bool spatial>
CClosedSlotExtremeObjective<kind, spatial>::CClosedSlotExtremeObjective(const Points& points,
                                                                        const CClosedSlot& start)
    : m_start(start)
{
    // The points are sorted into two ends and two sides once, from the start slot, and keep their
    // places throughout the search. The start must therefore be near enough to tell the walls
    // apart.
    const CPoint c = start.GetCenter();
    const CUnitVector l = start.GetLengthAxis(), w = start.GetNormal().Cross(l);
    const CPlane across(c, w), along(c, l);
    const double halfLength = start.GetLength() / 2.0, halfWidth = start.GetWidth() / 2.0;
    // Which side of the plane the point lies on, seen from its foot; nullopt without a foot.
    auto above = [](const CPoint& q, const CPlane& plane) -> std::optional<bool> {
        const PointList foot = ProjectPointOnPlane(q, plane);
        if (foot.empty())
            return std::nullopt;
        return CUnitVector(foot[0], q).Dot(plane.GetNormal()) > 0.0;
    };
    for (const CPoint& q : points) {
        if (start.GetShape() == 0) {
            const CVector v(c, q);
            const double a = v.Dot(l);
            // With round ends the straight walls stop half a width before the tip: a slot of
            // length 10 and width 4 has its arcs beyond 3 along the axis.
            if (a > halfLength - halfWidth)
                m_positiveEnd.push_back(q);
            else if (a < -(halfLength - halfWidth))
                m_negativeEnd.push_back(q);
            else
                (v.Dot(w) > 0.0 ? m_positiveSide : m_negativeSide).push_back(q);
            continue;
        }
        const double r = across.DistanceTo(q) - halfWidth, ax = along.DistanceTo(q);
        // The point joins the wall it lies nearer to, and a tie goes to the end. In a 10 by 4
        // slot, a point 4.8 along and 1.9 across misses the end by 0.2 and the side by 0.1, so it
        // is a side point.
        const bool side = std::fabs(ax - halfLength) > std::fabs(r);
        const std::optional<bool> positive = above(q, side ? across : along);
        if (!positive)
            continue;
        if (side)
            (*positive ? m_positiveSide : m_negativeSide).push_back(q);
        else
            (*positive ? m_positiveEnd : m_negativeEnd).push_back(q);
    }
}

template <Extreme kind, bool spatial>
void CClosedSlotExtremeObjective<kind, spatial>::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind});
    if (spatial)
        kinds.insert(kinds.end(), {RotationKind, RotationKind});
    count = spatial ? 5 : 3;
}

template <Extreme kind, bool spatial>
CClosedSlot CClosedSlotExtremeObjective<kind, spatial>::Slot(const double* p) const
{
    const CPoint centre(m_start.GetCenterX() + p[0], m_start.GetCenterY() + p[1], m_start.GetCenterZ());
    const CUnitVector l = m_start.GetLengthAxis();
    // The offset turns the axis only if it does not lie along local x: (0, 1, 0) with p[2] = 0.02
    // turns by about 0.02 radian.
    const CUnitVector axis(l.GetX() + p[2], l.GetY(), l.GetZ());
    const CUnitVector sideways = m_start.GetNormal().Cross(axis);
    auto distance = [](const CPlane& plane) { return [&plane](const CPoint& q) { return plane.DistanceTo(q); }; };
    const CPlane walls(centre, sideways);
    const double positive = Extremum<kind>(m_positiveSide, distance(walls));
    const double negative = Extremum<kind>(m_negativeSide, distance(walls));
    const double width = positive + negative;
    // The slot is centred between the walls it measured before its ends are measured, and between its
    // ends after, so that its outline meets all four.
    const bool bothWalls = !m_positiveSide.empty() && !m_negativeSide.empty();
    // Walls at 2.3 and 1.9 move the centre by 0.2, leaving 2.1 on either side. With one side empty
    // its extreme is a huge value, which would throw the centre far off, so the centre stays.
    const CPoint middle = bothWalls ? centre + CVector(sideways) * ((positive - negative) / 2.0) : centre;
    const CPlane across(middle, sideways), along(middle, axis);
    auto reach = [&](const Points& end) {
        if (m_start.GetShape() != 0)
            return Extremum<kind>(end, distance(along));
        // The half-length at which an end arc of radius h passes through the point.
        const double h = width / 2.0;
        return Extremum<kind>(end, [&](const CPoint& q) {
            // The arc's centre lies h short of the tip, so the tip is h + a - sqrt(h * h - b * b).
            // For h = 2, a = 4, b = 1.2 that is 2 + 4 - 1.6 = 4.4. A point farther across than h
            // has no root and counts as h + a.
            const double a = along.DistanceTo(q), b = across.DistanceTo(q), root = h * h - b * b;
            return h + a - (root > 0.0 ? std::sqrt(root) : 0.0);
        });
    };
    const double ahead = reach(m_positiveEnd), behind = reach(m_negativeEnd);
    const bool bothEnds = !m_positiveEnd.empty() && !m_negativeEnd.empty();
    // This shift runs along the axis, so the distances across it, and with them the width, still
    // hold.
    const CPoint mid = bothEnds ? middle + CVector(axis) * ((ahead - behind) / 2.0) : middle;
    return CClosedSlot(m_start.GetShape(), mid, m_start.GetNormal(), axis, ahead + behind, width);
}

template <Extreme kind, bool spatial>
double CClosedSlotExtremeObjective<kind, spatial>::Evaluate(const double* p)
{
    CClosedSlot slot = Slot(p);
    // Length and width are weighed equally in one score: 10 by 4 counts 14, so one may shrink for
    // a greater gain in the other.
    return Signed<kind>(slot.GetLength() + slot.GetWidth());
}

template <Extreme kind>
void CEllipseExtremeObjective<kind>::Initialise(int& count, std::vector<int>& kinds)
{
    kinds.clear();
    // The order is that of p: centre x, centre y, major axis x, eccentricity.
    kinds.insert(kinds.end(), {TranslationKind, TranslationKind, RotationKind, TranslationKind});
    count = 4;
}

template <Extreme kind>
CEllipse CEllipseExtremeObjective<kind>::Ellipse(const double* p) const
{
    CPoint centre(m_start.GetCenterX() + p[0], m_start.GetCenterY() + p[1], m_start.GetCenterZ());
    const CUnitVector m = m_start.GetMajorAxis();
    CVector major = CUnitVector(m.GetX() + p[2], m.GetY(), m.GetZ());
    CVector minor = CUnitVector(CVector(m_start.GetNormal()).Cross(major));
    double e = m_start.GetEccentricity() + p[3];
    // The semi-major axis is searched only strictly between a circle and a parabola.
    if (!(e > 0.0 && e < 1.0))
        return CEllipse();
    // This is the squared ratio of the minor to the major axis. Dividing y * y by it gives the
    // semi-major axis of the ellipse through a point: for e = 0.6 it is 0.64, and the point (3,
    // 3.2) gives sqrt(9 + 16) = 5.
    double squeeze = 1.0 - e * e;
    // It must equal the start value in Extremum: a point returning it then cannot change the
    // result, and a result still equal to it shows that no point counted.
    const double neutral = kind == Extreme::Circumscribed ? -HugeValue : HugeValue;
    double semiMajor = Extremum<kind>(m_points, [&](const CPoint& q) {
        CVector offset(centre, q);
        double x = offset.Dot(major), y = offset.Dot(minor), g = y * y / squeeze + x * x;
        // A point at the centre bounds no ellipse: it gives the search's neutral value.
        return g > 0.0 ? std::sqrt(g) : neutral;
    });
    // No point off the centre (a major axis of no length sees none): no ellipse.
    if (semiMajor == neutral)
        return CEllipse();
    return CEllipse(centre, m_start.GetNormal(), CUnitVector(major), e, semiMajor);
}

template <Extreme kind>
double CEllipseExtremeObjective<kind>::Evaluate(const double* p)
{
    double e = m_start.GetEccentricity() + p[3];
    // Outside the range the cost grows with the distance from it, which leads the search back: 1.2
    // and -0.2 both cost 120000. Exactly 0 and 1 pass both tests and are caught below, where no
    // ellipse is found.
    if (e > 1.0)
        return ellipsePenaltyFactor * e;
    if (e < 0.0)
        return ellipsePenaltyFactor * (1.0 - e);
    const CPoint centre(m_start.GetCenterX() + p[0], m_start.GetCenterY() + p[1], m_start.GetCenterZ());
    const double penalty = ellipsePenaltyFactor * std::max(0.0, m_start.DistanceTo(centre));
    // Where no ellipse is found (eccentricity 0 or 1, no point off the centre) its size counts as
    // the penalty factor, so the objective stays above its penalty.
    CEllipse ellipse = Ellipse(p);
    if (!ellipse.IsValid())
        return ellipsePenaltyFactor + penalty;
    // Diameters 10 and 8 score 18 circumscribed and -18 inscribed, before the penalty.
    return Signed<kind>(ellipse.GetMajorDiameter() + ellipse.GetMinorDiameter()) + penalty;
}

// The member definitions live in this source file, so other sources can link only to the
// combinations instantiated here; a new one needs its own line.
template class CSphereExtremeObjective<Extreme::Circumscribed>;
template class CSphereExtremeObjective<Extreme::Inscribed>;
template class CCircleExtremeObjective<Extreme::Circumscribed>;
template class CCircleExtremeObjective<Extreme::Inscribed>;
template class CCylinderExtremeObjective<Extreme::Circumscribed>;
template class CCylinderExtremeObjective<Extreme::Inscribed>;
template class COpenSlotExtremeObjective<Extreme::Circumscribed, false>;
template class COpenSlotExtremeObjective<Extreme::Inscribed, false>;
template class COpenSlotExtremeObjective<Extreme::Circumscribed, true>;
template class COpenSlotExtremeObjective<Extreme::Inscribed, true>;
template class CClosedSlotExtremeObjective<Extreme::Circumscribed, false>;
template class CClosedSlotExtremeObjective<Extreme::Inscribed, false>;
template class CClosedSlotExtremeObjective<Extreme::Circumscribed, true>;
template class CClosedSlotExtremeObjective<Extreme::Inscribed, true>;
template class CEllipseExtremeObjective<Extreme::Circumscribed>;
template class CEllipseExtremeObjective<Extreme::Inscribed>;

} // namespace GDTAnalysis
