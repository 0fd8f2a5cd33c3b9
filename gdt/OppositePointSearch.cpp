/*
 * Builds a binary tree of bounding spheres over the points once, in the constructor, and answers
 * line queries from it without changing it. Build permutes m_order, so each node owns a contiguous
 * range of it while the points and offsets keep the caller's indices. A query descends from node
 * 0, nearer child first, and carries the best score found so far to prune the rest.
 */
#include "gdt/OppositePointSearch.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kOppositeSearchLeafSize = 8;

double CoordinateOnAxis(const Vector& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

double DistanceFromSearchLine(const Vector& point, const Vector& origin, const Vector& direction)
{
    // For a unit direction the cross product's length is the perpendicular distance; another
    // length would scale it and upset the comparison with offsets and radii.
    return (point - origin).Cross(direction).Length();
}
} // namespace

OppositePointSearch::OppositePointSearch(std::vector<Vector> points, std::vector<double> offsets)
    : m_points(std::move(points)), m_offsets(std::move(offsets))
{
    // Missing offsets count as 0 and surplus ones are dropped, so each point has exactly one.
    m_offsets.resize(m_points.size(), 0.0);
    m_order.resize(m_points.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_order[i] = int(i);
    // Build reads the first point of its range, so an empty set must not reach it.
    if (!m_points.empty())
        Build(0, int(m_points.size()));
}

int OppositePointSearch::Build(int begin, int end)
{
    // The slot is taken before the children are built, which puts the root at index 0, where the
    // search starts. The node is filled in a local and stored by index at the end, because the
    // recursion grows m_nodes and would invalidate a reference into it.
    const int index = int(m_nodes.size());
    m_nodes.push_back({});
    Vector low = m_points[size_t(m_order[size_t(begin)])], high = low;
    double maxOffset = m_offsets[size_t(m_order[size_t(begin)])];
    for (int i = begin; i < end; ++i) {
        const Vector& p = m_points[size_t(m_order[size_t(i)])];
        low = Vector(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vector(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        maxOffset = std::max(maxOffset, m_offsets[size_t(m_order[size_t(i)])]);
    }
    Node node;
    node.centre = (low + high) * 0.5;
    node.maxOffset = maxOffset;
    node.begin = begin;
    node.end = end;
    for (int i = begin; i < end; ++i)
        node.radius = std::max(node.radius, m_points[size_t(m_order[size_t(i)])].Distance(node.centre));
    if (end - begin > kOppositeSearchLeafSize) {
        const Vector extent = high - low;
        const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
        // Halving by count keeps both sides non-empty even when all points coincide: 9 points
        // split into 4 and 5.
        const int middle = (begin + end) / 2;
        std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                         [&](int a, int b) { return CoordinateOnAxis(m_points[size_t(a)], axis) < CoordinateOnAxis(m_points[size_t(b)], axis); });
        node.left = Build(begin, middle);
        node.right = Build(middle, end);
    }
    m_nodes[size_t(index)] = node;
    return index;
}

double OppositePointSearch::Score(int point, const Vector& origin, const Vector& direction) const
{
    // With offset 3, points at distances 5 and 1 both score 2.
    return std::fabs(DistanceFromSearchLine(m_points[size_t(point)], origin, direction) - m_offsets[size_t(point)]);
}

int OppositePointSearch::FindNearestToLine(const Vector& origin, const Vector& direction) const
{
    if (m_nodes.empty())
        return -1;
    double best = HUGE_VAL;
    int bestIndex = -1;
    Search(0, origin, direction, best, bestIndex);
    return bestIndex;
}

void OppositePointSearch::Search(int index, const Vector& origin, const Vector& direction, double& best,
                                 int& bestIndex) const
{
    const Node& node = m_nodes[size_t(index)];
    if (node.left < 0) {
        for (int i = node.begin; i < node.end; ++i) {
            const int point = m_order[size_t(i)];
            const double score = Score(point, origin, direction);
            if (score < best || (score == best && point < bestIndex))
                best = score, bestIndex = point;
        }
        return;
    }
    // A lower bound of the score of any point in a child; ties are searched for a lower index.
    auto bound = [&](const Node& child) {
        // With the centre 10 from the line, radius 2 and largest offset 3, no point is nearer than
        // 8, so no score is below 5. A negative bound prunes nothing.
        return DistanceFromSearchLine(child.centre, origin, direction) - child.radius - child.maxOffset;
    };
    int first = node.left, second = node.right;
    double firstBound = bound(m_nodes[size_t(first)]), secondBound = bound(m_nodes[size_t(second)]);
    if (secondBound < firstBound)
        std::swap(first, second), std::swap(firstBound, secondBound);
    // Equality must still descend, since a tied point with a lower index may lie there.
    if (firstBound <= best)
        Search(first, origin, direction, best, bestIndex);
    if (secondBound <= best)
        Search(second, origin, direction, best, bestIndex);
}
