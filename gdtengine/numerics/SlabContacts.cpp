#include "gdtengine/numerics/SlabContacts.h"

#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// Heights along a normal, measured from the first point so that far points keep their precision;
// the program's slopes tilt the normal within its own perpendicular plane.
class CSlabShape
{
public:
    CSlabShape(const Points& points, const CVector& normal) : m_points(&points), m_origin(points[0]), m_normal(normal)
    {
        for (const CPoint& p : points)
            m_extent = std::max(m_extent, p.DistanceTo(m_origin));
    }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        const auto [u, v] = Frame();
        for (const CPoint& p : *m_points) {
            const CVector q(m_origin, p);
            values.push_back(m_normal.Dot(q));
            slopes.push_back(u.Dot(q));
            slopes.push_back(v.Dot(q));
        }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        const auto [u, v] = Frame();
        m_normal = CUnitVector(m_normal + u * (step[0] * scale) + v * (step[1] * scale));
    }

    double Spread() const
    {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : *m_points) {
            const double h = m_normal.Dot(CVector(m_origin, p));
            low = std::min(low, h);
            high = std::max(high, h);
        }
        return high - low;
    }

    double Scale() const { return m_extent; }
    double Resolution() const { return 1e-13; }
    CVector Normal() const { return m_normal; }

private:
    std::pair<CVector, CVector> Frame() const
    {
        const CVector u = CUnitVector(m_normal.GetPerpendicular());
        return {u, CUnitVector(m_normal.Cross(u))};
    }

    const Points* m_points;
    CPoint m_origin;
    CVector m_normal;
    double m_extent = 0.0;
};
} // namespace

bool NarrowestSlab(const Points& points, CVector& normal)
{
    const CUnitVector start(normal);
    if (points.size() < 3 || !start.IsValid())
        return false;
    CSlabShape shape(points, start);
    if (!(shape.Scale() > 0.0) || !NarrowSpread(shape, 2).solved)
        return false;
    normal = shape.Normal();
    return true;
}

} // namespace GDTAnalysis
