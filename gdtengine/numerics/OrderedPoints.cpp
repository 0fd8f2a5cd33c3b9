#include "gdtengine/numerics/OrderedPoints.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace GDTAnalysis
{

OrderedPoints::OrderedPoints(const PackedPoints& points, const std::vector<double>& values)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return;
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    m_points = PackedPoints(points, order);
    m_values.reserve(order.size());
    for (std::size_t i : order)
        m_values.push_back(values[i]);
}

} // namespace GDTAnalysis
