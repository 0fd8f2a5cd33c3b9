#include "gdtengine/numerics/PackedPoints.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The squared distance of (x, y, z) from the line through o along u, as CLine::DistanceTo takes it:
// the foot o + u·((q - o)·u), then |foot - q|².
struct LineFrame {
    explicit LineFrame(const CLine& line)
        : ox(line.GetPointX()), oy(line.GetPointY()), oz(line.GetPointZ()), ux(line.GetDirectionX()),
          uy(line.GetDirectionY()), uz(line.GetDirectionZ())
    {
    }
    double Squared(double x, double y, double z) const
    {
        const double t = (x - ox) * ux + (y - oy) * uy + (z - oz) * uz;
        const double ex = ox + ux * t - x, ey = oy + uy * t - y, ez = oz + uz * t - z;
        return ex * ex + ey * ey + ez * ez;
    }
    double ox, oy, oz, ux, uy, uz;
};

void Take(MeasureExtremes& e, double value)
{
    e.low = value < e.low ? value : e.low;
    e.high = e.high < value ? value : e.high;
}

// The extremes of value(i) over [begin, end): the values of each block of a fixed size first, in a
// loop the compiler turns into vector instructions, then their extremes in two lanes.
template <typename Value> MeasureExtremes BlockedExtremes(std::size_t begin, std::size_t end, Value value)
{
    constexpr std::size_t Block = 64;
    MeasureExtremes lanes[2];
    std::size_t i = begin;
    for (; i + Block <= end; i += Block) {
        double values[Block];
        for (std::size_t k = 0; k < Block; ++k)
            values[k] = value(i + k);
        for (std::size_t k = 0; k < Block; k += 2) {
            Take(lanes[0], values[k]);
            Take(lanes[1], values[k + 1]);
        }
    }
    for (; i < end; ++i)
        Take(lanes[0], value(i));
    lanes[0].Include(lanes[1]);
    return lanes[0];
}
} // namespace

// The square root is monotonic and rounded exactly, so the extremes of the distances are the roots
// of the extremes of their squares: one root per loop, not one per point.
MeasureExtremes RootsOf(const MeasureExtremes& squares)
{
    return {squares.low == HugeValue ? squares.low : std::sqrt(squares.low),
            squares.high < 0.0 ? squares.high : std::sqrt(squares.high)};
}

PackedPoints::PackedPoints(const Points& points)
{
    m_x.reserve(points.size());
    m_y.reserve(points.size());
    m_z.reserve(points.size());
    for (const CPoint& p : points) {
        m_x.push_back(p.GetX());
        m_y.push_back(p.GetY());
        m_z.push_back(p.GetZ());
    }
}

PackedPoints::PackedPoints(const PackedPoints& points, const std::vector<std::size_t>& order)
{
    m_x.reserve(order.size());
    m_y.reserve(order.size());
    m_z.reserve(order.size());
    for (std::size_t i : order) {
        m_x.push_back(points.m_x[i]);
        m_y.push_back(points.m_y[i]);
        m_z.push_back(points.m_z[i]);
    }
}

MeasureExtremes PackedPoints::Heights(const CVector& m, std::size_t begin, std::size_t end) const
{
    const double mx = m.GetX(), my = m.GetY(), mz = m.GetZ();
    const double *x = m_x.data(), *y = m_y.data(), *z = m_z.data();
    return BlockedExtremes(begin, end, [&](std::size_t i) { return mx * x[i] + (my * y[i] + mz * z[i]); });
}

std::vector<double> PackedPoints::EachHeight(const CVector& m) const
{
    const double mx = m.GetX(), my = m.GetY(), mz = m.GetZ();
    std::vector<double> heights(size());
    for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] = mx * m_x[i] + (my * m_y[i] + mz * m_z[i]);
    return heights;
}

MeasureExtremes PackedPoints::SquaredLineDistances(const CLine& line, std::size_t begin, std::size_t end) const
{
    const LineFrame frame(line);
    const double *x = m_x.data(), *y = m_y.data(), *z = m_z.data();
    return BlockedExtremes(begin, end, [&](std::size_t i) { return frame.Squared(x[i], y[i], z[i]); });
}

MeasureExtremes PackedPoints::LineDistances(const CLine& line) const
{
    if (!line.IsValid())
        return empty() ? MeasureExtremes{} : MeasureExtremes{0.0, 0.0};
    return RootsOf(SquaredLineDistances(line, 0, size()));
}

std::vector<double> PackedPoints::EachLineDistance(const CLine& line) const
{
    const LineFrame frame(line);
    std::vector<double> distances(size());
    for (std::size_t i = 0; i < distances.size(); ++i)
        distances[i] = std::sqrt(frame.Squared(m_x[i], m_y[i], m_z[i]));
    return distances;
}

MeasureExtremes PackedPoints::PointDistances(const CPoint& c) const
{
    const double cx = c.GetX(), cy = c.GetY(), cz = c.GetZ();
    const double *x = m_x.data(), *y = m_y.data(), *z = m_z.data();
    return RootsOf(BlockedExtremes(0, m_x.size(), [&](std::size_t i) {
        const double ex = cx - x[i], ey = cy - y[i], ez = cz - z[i];
        return ex * ex + ey * ey + ez * ez;
    }));
}

} // namespace GDTAnalysis
