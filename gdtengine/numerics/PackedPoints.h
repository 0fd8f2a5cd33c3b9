#pragma once

#include "gdtengine/numerics/Statistics.h"

#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// The least and the greatest of a measure over some points; low above high for no points.
struct MeasureExtremes {
    double low = HugeValue;
    double high = -HugeValue;
    double Spread() const { return high - low; }
    void Include(const MeasureExtremes& other)
    {
        low = other.low < low ? other.low : low;
        high = high < other.high ? other.high : high;
    }
};

// Points as three plain arrays of coordinates, for the loops a search runs over every point at each
// of its steps. Each measure is taken as the geometry's own call takes it, to the last bit, without
// an allocation or a call per point; NaN values are passed over, as std::min and std::max pass them.
class PackedPoints
{
public:
    PackedPoints() = default;
    explicit PackedPoints(const Points& points);
    // The points in the order of `order`, a permutation of their indices.
    PackedPoints(const PackedPoints& points, const std::vector<std::size_t>& order);

    std::size_t size() const { return m_x.size(); }
    bool empty() const { return m_x.empty(); }
    CPoint operator[](std::size_t i) const { return {m_x[i], m_y[i], m_z[i]}; }

    // Heights along m, summed as m.x·x + (m.y·y + m.z·z), over every point or over [begin, end).
    MeasureExtremes Heights(const CVector& m) const { return Heights(m, 0, size()); }
    MeasureExtremes Heights(const CVector& m, std::size_t begin, std::size_t end) const;
    std::vector<double> EachHeight(const CVector& m) const;
    // Distances from the line, as CLine::DistanceTo gives them (all 0 for an invalid line).
    MeasureExtremes LineDistances(const CLine& line) const;
    // The squares of those distances over the points [begin, end), for a valid line.
    MeasureExtremes SquaredLineDistances(const CLine& line, std::size_t begin, std::size_t end) const;
    // Each point's distance from a valid line.
    std::vector<double> EachLineDistance(const CLine& line) const;
    // Distances from c, as CPoint::DistanceTo gives them.
    MeasureExtremes PointDistances(const CPoint& c) const;

    // Any other measure, called with each point's coordinates.
    template <typename Measure> MeasureExtremes Extremes(Measure measure) const
    {
        MeasureExtremes e;
        for (std::size_t i = 0; i < m_x.size(); ++i) {
            const double value = measure(m_x[i], m_y[i], m_z[i]);
            e.low = value < e.low ? value : e.low;
            e.high = e.high < value ? value : e.high;
        }
        return e;
    }

private:
    std::vector<double> m_x, m_y, m_z;
};

// The extremes of distances from their squares' (an extreme no point set stays as it was).
MeasureExtremes RootsOf(const MeasureExtremes& squares);

} // namespace GDTAnalysis
