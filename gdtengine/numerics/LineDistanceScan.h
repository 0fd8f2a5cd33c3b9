#pragma once

#include "gdtengine/numerics/OrderedPoints.h"

#include <optional>

namespace GDTAnalysis
{

// The extremes of the points' distances from line after line of a search, each to the last bit the
// one PackedPoints::LineDistances gives, mostly without a look at every point. From the second line
// on, the points are held in the order of their distances from the first (OrderedPoints): a line
// moved from the first by Δo and turned by Δu moves each distance by at most |Δu|·R + |Δo|, R the
// farthest point from the first line's point.
class LineDistanceScan
{
public:
    explicit LineDistanceScan(const Points& points) : m_points(points) {}

    const PackedPoints& GetPoints() const { return m_points; }
    MeasureExtremes Extremes(const CLine& line);

private:
    void Order(const CLine& first);

    PackedPoints m_points;
    std::optional<CLine> m_first;
    bool m_orderTried = false;
    OrderedPoints m_ordered;
    double m_reach = 0.0;
    double m_size = 0.0;
};

// The same for the points' heights along direction after direction: a direction moved from the
// first by Δm moves each height by Δm·c, c the points' centre, to within |Δm|·R, R the farthest
// point from c.
class HeightScan
{
public:
    explicit HeightScan(const Points& points) : m_points(points), m_centre(Centroid(points)) {}

    const PackedPoints& GetPoints() const { return m_points; }
    MeasureExtremes Extremes(const CVector& m);

private:
    void Order(const CVector& first);

    PackedPoints m_points;
    std::optional<CVector> m_first;
    bool m_orderTried = false;
    CPoint m_centre;
    OrderedPoints m_ordered;
    double m_reach = 0.0;
    double m_size = 0.0;
};

} // namespace GDTAnalysis
