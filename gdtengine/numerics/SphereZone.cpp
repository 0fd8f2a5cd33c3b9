#include "gdtengine/numerics/SphereZone.h"

#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// Distances from a centre, which the program's three steps move.
class CSphereShape
{
public:
    CSphereShape(const Points& points, const CPoint& centre) : m_points(&points), m_centre(centre)
    {
        for (const CPoint& p : points)
            m_extent = std::max(m_extent, p.DistanceTo(centre));
    }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        for (const CPoint& p : *m_points) {
            const CVector q(m_centre, p);
            const double d = q.Length();
            values.push_back(d);
            if (d > 0.0)
                slopes.insert(slopes.end(), {-q.GetX() / d, -q.GetY() / d, -q.GetZ() / d});
            else
                slopes.insert(slopes.end(), {0.0, 0.0, 0.0});
        }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        m_centre = m_centre + CVector(step[0], step[1], step[2]) * scale;
    }

    double Spread() const
    {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : *m_points) {
            const double d = p.DistanceTo(m_centre);
            low = std::min(low, d);
            high = std::max(high, d);
        }
        return high - low;
    }

    double Scale() const { return m_extent; }
    double Resolution() const { return 1e-12 * m_extent; }
    CPoint Centre() const { return m_centre; }

private:
    const Points* m_points;
    CPoint m_centre;
    double m_extent = 0.0;
};
} // namespace

bool NarrowestSphere(const Points& points, CPoint& centre)
{
    if (points.size() < 4)
        return false;
    CSphereShape shape(points, centre);
    if (!(shape.Scale() > 0.0) || !NarrowSpread(shape, 3).solved)
        return false;
    centre = shape.Centre();
    return true;
}

} // namespace GDTAnalysis
