/*
 * Finds the axis about which the points' radial distances spread least. CCylinderShape holds a
 * trial axis and supplies NarrowSpread with distances, slopes, moves and the true spread;
 * ChainedZone runs that on one set of points and copies the axis out on success. NarrowestCylinder
 * calls it directly for small sets. For large ones it works on a growing subset of extreme points,
 * checking every point against each result.
 */
#include "gdtengine/numerics/CylinderZone.h"

#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// Distances from an axis. The program's steps are two shifts of the axis point and two tilts
// given as the shifts they make at the points' farthest height, so that all four are lengths.
class CCylinderShape
{
public:
    CCylinderShape(const Points& points, const CPoint& axisPoint, const CVector& axis)
        : m_points(&points), m_point(axisPoint), m_axis(CUnitVector(axis))
    {
        // The axis point at the points' mean height keeps the tilts apart from the shifts.
        double mean = 0.0;
        for (const CPoint& p : points)
            mean += m_axis.Dot(CVector(m_point, p));
        m_point = m_point + m_axis * (mean / static_cast<double>(points.size()));
        for (const CPoint& p : points) {
            // Measured from the shifted axis point, so this must follow the move to the mean
            // height.
            const CVector q(m_point, p);
            m_extent = std::max(m_extent, q.Length());
            m_reach = std::max(m_reach, std::fabs(m_axis.Dot(q)));
        }
        // With the points all at one height the reach is zero, and the tilts divide by it. Any
        // positive length serves instead.
        if (!(m_reach > 0.0))
            m_reach = std::max(m_extent, 1.0);
    }

    // Appends one distance and four slopes per point, in point order. Moving the axis towards a
    // point shortens its distance: a point at x = 3, y = 4 has r = 5 and shift slopes -0.6 and
    // -0.8, and at half the reach its tilt slopes are -0.3 and -0.4.
    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        const auto [u, v] = Frame();
        for (const CPoint& p : *m_points) {
            const CVector q(m_point, p);
            const double x = u.Dot(q), y = v.Dot(q), z = m_axis.Dot(q) / m_reach, r = std::hypot(x, y);
            // A point on the axis has no radial direction; zero slopes avoid 0 / 0.
            const double cx = r > 0.0 ? x / r : 0.0, cy = r > 0.0 ? y / r : 0.0;
            values.push_back(r);
            slopes.insert(slopes.end(), {-cx, -cy, -cx * z, -cy * z});
        }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        // Frame depends on the current axis alone, so u and v match those of Linearise only if the
        // axis has not moved since. A step therefore belongs to the latest linearisation and is
        // applied once.
        const auto [u, v] = Frame();
        m_point = m_point + (u * step[0] + v * step[1]) * scale;
        // Dividing by the reach turns the tilt from a length back into a slope, and normalising
        // restores the unit axis that the dot products rely on.
        m_axis = CUnitVector(m_axis + (u * step[2] + v * step[3]) * (scale / m_reach));
    }

    // Uses the real distances, not the linearised ones, so it shows what a move truly gained.
    double Spread() const
    {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : *m_points) {
            const CVector q(m_point, p);
            const double d = (q - m_axis * m_axis.Dot(q)).Length();
            low = std::min(low, d);
            high = std::max(high, d);
        }
        return high - low;
    }

    double Scale() const { return m_extent; }
    double Resolution() const { return 1e-12 * m_extent; }
    CPoint Point() const { return m_point; }
    CVector Axis() const { return m_axis; }

private:
    std::pair<CVector, CVector> Frame() const
    {
        const CVector u = CUnitVector(m_axis.GetPerpendicular());
        return {u, CUnitVector(m_axis.Cross(u))};
    }

    const Points* m_points;
    CPoint m_point;
    CVector m_axis;
    double m_extent = 0.0, m_reach = 0.0;
};

bool ChainedZone(const Points& points, CPoint& axisPoint, CVector& axis)
{
    CCylinderShape shape(points, axisPoint, axis);
    // A zero extent means that the points all coincide, which leaves no axis to find. The caller's
    // axis is written only after a solution.
    if (!(shape.Scale() > 0.0) || !NarrowSpread(shape, 4).solved)
        return false;
    axisPoint = shape.Point();
    axis = shape.Axis();
    return true;
}

// Entry i belongs to points[i]; MarkExtremes and the rounds below index by that.
std::vector<double> Distances(const Points& points, const CPoint& at, const CVector& axis)
{
    const CVector d = CUnitVector(axis);
    std::vector<double> distances;
    distances.reserve(points.size());
    for (const CPoint& p : points) {
        const CVector q(at, p);
        distances.push_back((q - d * d.Dot(q)).Length());
    }
    return distances;
}

// Marks up to `count` of the candidates farthest out on each side: the largest distances and the
// smallest.
void MarkExtremes(const std::vector<double>& distances, std::vector<size_t> candidates, size_t count,
                  std::vector<char>& chosen)
{
    auto mark = [&](auto before) {
        const size_t k = std::min(count, candidates.size());
        // Only the first k places need to hold the extremes, in any order, so a partial partition
        // replaces a full sort. It reorders the candidates, which is why they are taken by value.
        // With fewer candidates than `count`, all are marked.
        std::nth_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(k), candidates.end(),
                         [&](size_t a, size_t b) { return before(distances[a], distances[b]); });
        for (size_t i = 0; i < k; ++i)
            chosen[candidates[i]] = 1;
    };
    mark([](double a, double b) { return a > b; });
    mark([](double a, double b) { return a < b; });
}

} // namespace

bool NarrowestCylinder(const Points& points, CPoint& axisPoint, CVector& axis)
{
    // Most points lie well inside the zone: the zone of the points nearest its faces, grown by
    // every point that falls outside it until none does, is the zone of them all, for a smaller
    // set's programs.
    constexpr size_t FaceSet = 1000;
    constexpr int MaxRounds = 30;
    if (points.size() < 5 || !CUnitVector(axis).IsValid())
        return false;
    if (points.size() <= 4 * FaceSet)
        return ChainedZone(points, axisPoint, axis);
    const size_t n = points.size();
    std::vector<size_t> all(n);
    for (size_t i = 0; i < n; ++i)
        all[i] = i;
    std::vector<char> chosen(n, 0);
    // Working copies keep the caller's axis untouched until a result is accepted, and each round
    // starts from the last round's axis.
    CPoint at = axisPoint;
    CVector d = axis;
    MarkExtremes(Distances(points, at, d), all, FaceSet, chosen);
    for (int round = 0; round < MaxRounds; ++round) {
        Points faces;
        for (size_t i = 0; i < n; ++i)
            if (chosen[i])
                faces.push_back(points[i]);
        if (!ChainedZone(faces, at, d))
            return false;
        const std::vector<double> r = Distances(points, at, d);
        // The zone's faces, low and high, come from the chosen points alone, while the extent
        // covers every point.
        double low = HugeValue, high = 0.0, extent = 0.0;
        for (size_t i = 0; i < n; ++i) {
            extent = std::max(extent, r[i]);
            if (chosen[i]) {
                low = std::min(low, r[i]);
                high = std::max(high, r[i]);
            }
        }
        // Allows for rounding, so that points lying on a face are not taken as outside: an extent
        // of 100 gives 1e-11.
        const double slack = 1e-13 * extent;
        std::vector<size_t> outside;
        for (size_t i = 0; i < n; ++i)
            if (!chosen[i] && (r[i] > high + slack || r[i] < low - slack))
                outside.push_back(i);
        if (outside.empty()) {
            axisPoint = at;
            axis = d;
            return true;
        }
        // Marks are only added, and at least one outside point gains one, so the subset grows
        // every round.
        MarkExtremes(r, std::move(outside), FaceSet, chosen);
    }
    // After the last round without agreement, all points are solved together from the caller's
    // original axis.
    return ChainedZone(points, axisPoint, axis);
}

} // namespace GDTAnalysis
