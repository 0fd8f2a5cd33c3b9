#include "gdtengine/model/Ellipse.h"

#include <cmath>
#include <utility>

namespace GDTAnalysis
{

CEllipse::CEllipse(const CPoint& centre, double majorDiameter, double minorDiameter, const CUnitVector& normal,
                   const CUnitVector& majorAxis)
    : m_centre(centre), m_normal(normal), m_majorAxis(majorAxis), m_semiMajor(majorDiameter / 2.0)
{
    if (majorDiameter > minorDiameter) {
        double ratio = minorDiameter / majorDiameter;
        m_eccentricity = std::sqrt(1.0 - ratio * ratio);
    }
}

bool CEllipse::IsValid() const
{
    return m_normal.IsValid() && m_majorAxis.IsValid() && m_eccentricity >= 0.0 && m_eccentricity < 1.0 &&
           m_semiMajor > 0.0;
}

double CEllipse::GetMinorDiameter() const
{
    if (!IsValid())
        return 0.0;
    return 2.0 * m_semiMajor * std::sqrt(1.0 - m_eccentricity * m_eccentricity);
}

CEllipse::CEllipse(const CPoint& focus1, const CPoint& focus2, const CUnitVector& normal, int lengthKind,
                   double length)
    : m_centre((focus1 + focus2) / 2.0), m_normal(normal)
{
    const CVector n = normal;
    m_majorAxis = n.Cross(CVector(focus1, focus2)).Cross(n);
    const double halfFocal = focus1.DistanceTo(focus2) / 2.0;
    m_semiMajor = lengthKind == 0 ? length / 2.0 : std::hypot(length / 2.0, halfFocal);
    m_eccentricity = halfFocal / m_semiMajor;
}

bool CEllipse::GetFoci(CPoint& focus1, CPoint& focus2) const
{
    if (!IsValid())
        return false;
    const CVector offset = CVector(m_majorAxis) * (m_eccentricity * m_semiMajor);
    focus1 = m_centre + offset * -1.0;
    focus2 = m_centre + offset;
    return true;
}

namespace
{
struct PlanePoint {
    double x, y;
};

// Nearest point to (y0, y1), both >= 0, of the ellipse with semi-axes e0 >= e1 (Eberly's
// method). The Lagrange condition's root t is bracketed and bisected until the bracket cannot
// shrink; t is kept as itself (not t - 1) so that it keeps full precision when the point lies
// near the major axis, and the search ends for every input.
PlanePoint QuadrantClosest(double e0, double e1, double y0, double y1)
{
    if (y1 > 0.0) {
        if (y0 > 0.0) {
            const double z0 = y0 / e0, z1 = y1 / e1, g = z0 * z0 + z1 * z1 - 1.0;
            if (g == 0.0)
                return {y0, y1};
            const double r0 = (e0 / e1) * (e0 / e1), n0 = r0 * z0;
            double t0 = z1, t1 = g < 0.0 ? 1.0 : std::hypot(n0, z1), t = t0;
            for (int i = 0; i < 2200; ++i) {
                t = 0.5 * (t0 + t1);
                if (t == t0 || t == t1)
                    break;
                const double ratio0 = n0 / (t + (r0 - 1.0)), ratio1 = z1 / t;
                const double value = ratio0 * ratio0 + ratio1 * ratio1 - 1.0;
                if (value > 0.0)
                    t0 = t;
                else if (value < 0.0)
                    t1 = t;
                else
                    break;
            }
            return {r0 * y0 / (t + (r0 - 1.0)), y1 / t};
        }
        return {0.0, e1};
    }
    double numer = e0 * y0, denom = e0 * e0 - e1 * e1;
    if (numer < denom) {
        double ratio = numer / denom;
        return {e0 * ratio, e1 * std::sqrt(1.0 - ratio * ratio)};
    }
    return {e0, 0.0};
}
} // namespace

bool CEllipse::ClosestPoint(const CPoint& p, CPoint& ellipsePoint, CUnitVector& normal) const
{
    if (!IsValid())
        return false;
    const CVector major = m_majorAxis, minor = CUnitVector(CVector(m_normal).Cross(major)), offset(m_centre, p);
    const double x = offset.Dot(major), y = offset.Dot(minor);
    const double a = m_semiMajor, b = a * std::sqrt(1.0 - m_eccentricity * m_eccentricity);
    PlanePoint e = QuadrantClosest(a, b, std::fabs(x), std::fabs(y));
    e.x = std::copysign(e.x, x);
    e.y = y < 0.0 ? -e.y : e.y;
    ellipsePoint = m_centre + major * e.x + minor * e.y;
    normal = major * (b * b * e.x) + minor * (a * a * e.y);
    return true;
}

double CEllipse::DistanceTo(const CPoint& p) const
{
    CPoint outline;
    CUnitVector normal;
    if (!ClosestPoint(p, outline, normal))
        return 0.0;
    return CVector(outline, p).Dot(normal);
}

CEllipse CEllipse::Transform(const CTransform& t) const
{
    return CEllipse(m_centre.Transform(t), CUnitVector(m_normal.Transform(t)), CUnitVector(m_majorAxis.Transform(t)),
                    m_eccentricity, m_semiMajor);
}

} // namespace GDTAnalysis
