#include "gdtengine/numerics/LineDistanceScan.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Beyond this size the squares of the distances could overflow: every line takes the full scan.
constexpr double LargestSize = 1e100;

// The computed values, the first ones and the later ones, are within a few units in the last place
// of the largest coordinate or length involved (`scale`); the margin is far wider.
double WithMargin(double move, double scale)
{
    return move + 1e-12 * (move + scale);
}

// The farthest of the points from `from`, and from the origin; both 0 unless all are below LargestSize.
std::pair<double, double> ReachAndSize(const PackedPoints& points, const CPoint& from)
{
    double reach = 0.0, size = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        reach = std::max(reach, CVector(from, points[i]).Length());
        size = std::max(size, CVector(CPoint(), points[i]).Length());
    }
    if (!(reach < LargestSize && size < LargestSize))
        return {0.0, 0.0};
    return {reach, size};
}
} // namespace

MeasureExtremes LineDistanceScan::Extremes(const CLine& line)
{
    if (!line.IsValid() || !m_first) {
        if (line.IsValid())
            m_first = line;
        return m_points.LineDistances(line);
    }
    if (!m_orderTried) {
        m_orderTried = true;
        Order(*m_first);
    }
    if (m_ordered.empty())
        return m_points.LineDistances(line);
    const double shift = CVector(m_first->GetPoint(), line.GetPoint()).Length();
    const double move = (line.GetDirection() - m_first->GetDirection()).Length() * m_reach + shift;
    const double bound = WithMargin(move, m_size + CVector(CPoint(), line.GetPoint()).Length() + m_reach + shift);
    const PackedPoints& sorted = m_ordered.GetPoints();
    return RootsOf(m_ordered.Extremes(
        [&](std::size_t begin, std::size_t end) { return sorted.SquaredLineDistances(line, begin, end); },
        [](double square) { return std::sqrt(square); }, 0.0, bound));
}

void LineDistanceScan::Order(const CLine& first)
{
    const auto [reach, size] = ReachAndSize(m_points, first.GetPoint());
    if (m_points.empty() || !(size > 0.0))
        return;
    m_ordered = OrderedPoints(m_points, m_points.EachLineDistance(first));
    m_reach = reach;
    m_size = size;
}

MeasureExtremes HeightScan::Extremes(const CVector& m)
{
    if (!m_first) {
        m_first = m;
        return m_points.Heights(m);
    }
    if (!m_orderTried) {
        m_orderTried = true;
        Order(*m_first);
    }
    if (m_ordered.empty())
        return m_points.Heights(m);
    const CVector turn = m - *m_first;
    const double move = turn.Length() * m_reach, offset = turn.Dot(CVector(CPoint(), m_centre));
    const double bound = WithMargin(move, m_size * (m.Length() + m_first->Length()) + std::fabs(offset));
    const PackedPoints& sorted = m_ordered.GetPoints();
    return m_ordered.Extremes([&](std::size_t begin, std::size_t end) { return sorted.Heights(m, begin, end); },
                              [](double height) { return height; }, offset, bound);
}

void HeightScan::Order(const CVector& first)
{
    const auto [reach, size] = ReachAndSize(m_points, m_centre);
    if (m_points.empty() || !(size > 0.0))
        return;
    m_ordered = OrderedPoints(m_points, m_points.EachHeight(first));
    m_reach = reach;
    m_size = size;
}

} // namespace GDTAnalysis
