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

namespace
{
// Distance of (y0, y1), both >= 0, from the ellipse with semi-axes e0 >= e1, by bisection on
// the Lagrange parameter of the nearest point.
double QuadrantDistance(double e0, double e1, double y0, double y1)
{
    if (y1 > 0.0) {
        if (y0 > 0.0) {
            double z0 = y0 / e0, z1 = y1 / e1, g = z0 * z0 + z1 * z1 - 1.0;
            if (g == 0.0)
                return 0.0;
            double r0 = (e0 / e1) * (e0 / e1), n0 = r0 * z0;
            double s0 = z1 - 1.0, s1 = g < 0.0 ? 0.0 : std::hypot(n0, z1) - 1.0, s = 0.0;
            for (int i = 0; i < 200; ++i) {
                s = 0.5 * (s0 + s1);
                if (s == s0 || s == s1)
                    break;
                double ratio0 = n0 / (s + r0), ratio1 = z1 / (s + 1.0);
                double value = ratio0 * ratio0 + ratio1 * ratio1 - 1.0;
                if (value > 0.0)
                    s0 = s;
                else if (value < 0.0)
                    s1 = s;
                else
                    break;
            }
            double x0 = r0 * y0 / (s + r0), x1 = y1 / (s + 1.0);
            return std::hypot(x0 - y0, x1 - y1);
        }
        return std::fabs(y1 - e1);
    }
    double numer = e0 * y0, denom = e0 * e0 - e1 * e1;
    if (numer < denom) {
        double ratio = numer / denom, x0 = e0 * ratio, x1 = e1 * std::sqrt(1.0 - ratio * ratio);
        return std::hypot(x0 - y0, x1);
    }
    return std::fabs(y0 - e0);
}
} // namespace

double CEllipse::DistanceTo(const CPoint& p) const
{
    if (!IsValid())
        return 0.0;
    CVector major = m_majorAxis, minor = CUnitVector(CVector(m_normal).Cross(major)), offset(m_centre, p);
    double x = std::fabs(offset.Dot(major)), y = std::fabs(offset.Dot(minor));
    double a = m_semiMajor, b = a * std::sqrt(1.0 - m_eccentricity * m_eccentricity);
    double distance = QuadrantDistance(a, b, x, y);
    bool inside = (x / a) * (x / a) + (y / b) * (y / b) < 1.0;
    return inside ? -distance : distance;
}

CEllipse CEllipse::Transform(const CTransform& t) const
{
    return CEllipse(m_centre.Transform(t), CUnitVector(m_normal.Transform(t)), CUnitVector(m_majorAxis.Transform(t)),
                    m_eccentricity, m_semiMajor);
}

} // namespace GDTAnalysis
