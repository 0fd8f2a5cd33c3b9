#include "gdtengine/numerics/ConeZone.h"

#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// A cone by an axis point at the points' mean height, its radius there and its half angle: the
// normal distance of a point at height z and distance rho from the axis is
// (rho - radius) cos h - z sin h. The radius moves every distance alike, so the program's steps
// are two shifts of the axis point, two tilts and a turn of the half angle, the last three given
// as the shifts they make at the points' farthest height.
class CConeShape
{
public:
    CConeShape(const Points& points, const CCone& cone)
        : m_points(&points), m_axis(CUnitVector(cone.GetAxis())), m_half(cone.GetAngle() / 2.0)
    {
        double mean = 0.0;
        for (const CPoint& p : points)
            mean += m_axis.Dot(CVector(cone.GetVertex(), p));
        mean /= static_cast<double>(points.size());
        m_point = cone.GetVertex() + m_axis * mean;
        m_radius = mean * std::tan(m_half);
        for (const CPoint& p : points) {
            const CVector q(m_point, p);
            m_extent = std::max(m_extent, q.Length());
            m_reach = std::max(m_reach, std::fabs(m_axis.Dot(q)));
        }
        if (!(m_reach > 0.0))
            m_reach = std::max(m_extent, 1.0);
    }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        const auto [u, v] = Frame();
        const double c = std::cos(m_half), s = std::sin(m_half);
        for (const CPoint& p : *m_points) {
            const CVector q(m_point, p);
            const double x = u.Dot(q), y = v.Dot(q), z = m_axis.Dot(q), r = std::hypot(x, y);
            const double cx = r > 0.0 ? x / r : 0.0, cy = r > 0.0 ? y / r : 0.0;
            // A tilt moves the height by (x, y) / reach and the distance by -(cx, cy) z / reach.
            const double tilt = (c * z + s * r) / m_reach;
            values.push_back((r - m_radius) * c - z * s);
            slopes.insert(slopes.end(), {-c * cx, -c * cy, -cx * tilt, -cy * tilt,
                                         -((r - m_radius) * s + z * c) / m_reach});
        }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        const auto [u, v] = Frame();
        m_point = m_point + (u * step[0] + v * step[1]) * scale;
        m_axis = CUnitVector(m_axis + (u * step[2] + v * step[3]) * (scale / m_reach));
        m_half += step[4] * scale / m_reach;
    }

    // The lowest and highest normal distance.
    std::pair<double, double> Extremes() const
    {
        const double c = std::cos(m_half), s = std::sin(m_half);
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : *m_points) {
            const CVector q(m_point, p);
            const double z = m_axis.Dot(q), d = ((q - m_axis * z).Length() - m_radius) * c - z * s;
            low = std::min(low, d);
            high = std::max(high, d);
        }
        return {low, high};
    }

    double Spread() const
    {
        const auto [low, high] = Extremes();
        return high - low;
    }

    double Scale() const { return m_extent; }
    double Resolution() const { return 1e-12 * m_extent; }
    // Whether the points lie on the side the axis opens to.
    bool Opens() const { return m_radius > 0.0; }

    // The cone midway between the zone's faces.
    CCone Cone() const
    {
        const auto [low, high] = Extremes();
        const double radius = m_radius + (low + high) / 2.0 / std::cos(m_half);
        return CCone(m_point + m_axis * (-radius / std::tan(m_half)), m_axis, 2.0 * m_half);
    }

private:
    std::pair<CVector, CVector> Frame() const
    {
        const CVector u = CUnitVector(m_axis.GetPerpendicular());
        return {u, CUnitVector(m_axis.Cross(u))};
    }

    const Points* m_points;
    CPoint m_point;
    CVector m_axis;
    double m_half, m_radius = 0.0, m_extent = 0.0, m_reach = 0.0;
};
} // namespace

bool NarrowestCone(const Points& points, CCone& cone)
{
    const double half = cone.GetAngle() / 2.0;
    if (points.size() < 7 || !CUnitVector(cone.GetAxis()).IsValid() || !(half > 0.0 && half < std::numbers::pi / 2))
        return false;
    CConeShape shape(points, cone);
    if (!(shape.Scale() > 0.0) || !shape.Opens() || !NarrowSpread(shape, 5).solved)
        return false;
    const CCone narrowest = shape.Cone();
    const double angle = narrowest.GetAngle();
    if (!(angle > 0.0 && angle < std::numbers::pi) || !CUnitVector(narrowest.GetAxis()).IsValid())
        return false;
    cone = narrowest;
    return true;
}

} // namespace GDTAnalysis
