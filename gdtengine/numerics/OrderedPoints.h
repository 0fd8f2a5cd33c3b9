#pragma once

#include "gdtengine/numerics/PackedPoints.h"

#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// Points held in ascending order of a measure taken once, at a reference geometry, with those
// values. The extremes of the measure at a geometry near the reference, which moves every point's
// value by `offset` to within `bound`, are found from the two ends of the order: each end's scan
// stops before the first point whose reference value, so moved, cannot reach past the extreme
// found so far. They are the extremes over every point, to the last bit.
class OrderedPoints
{
public:
    // Empty unless every value is finite.
    OrderedPoints() = default;
    OrderedPoints(const PackedPoints& points, const std::vector<double>& values);

    bool empty() const { return m_values.empty(); }
    const PackedPoints& GetPoints() const { return m_points; }

    // `block(begin, end)` gives the extremes over the points [begin, end) of a quantity that `value`
    // turns into the measure (monotonically: a square into a distance).
    template <typename Block, typename Value>
    MeasureExtremes Extremes(Block block, Value value, double offset, double bound) const
    {
        constexpr std::size_t blockSize = 64;
        MeasureExtremes found;
        std::size_t top = m_values.size();
        while (top > 0) {
            const std::size_t from = top > blockSize ? top - blockSize : 0;
            found.Include(block(from, top));
            top = from;
            if (top > 0 && m_values[top - 1] + offset + bound < value(found.high))
                break;
        }
        std::size_t bottom = 0;
        while (bottom < top) {
            const std::size_t to = bottom + blockSize < top ? bottom + blockSize : top;
            found.Include(block(bottom, to));
            bottom = to;
            if (bottom < top && m_values[bottom] + offset - bound > value(found.low))
                break;
        }
        return found;
    }

private:
    PackedPoints m_points;
    std::vector<double> m_values;
};

} // namespace GDTAnalysis
