/*
 * Answers box queries over a cloud's thinned points. Build reads the records once through the
 * thinner and sorts a copy per axis; Query turns the box into an index range per axis and hands
 * these to an iterator, which intersects them as Next is called. The iterator keeps a pointer into
 * the query's sorted arrays, so the query must outlive it, and Build or Clear must not run while
 * one is in use.
 */
#include "surfacing/CloudSpatialQuery.h"

#include "olmarek/Vector.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudThinner.h"

#include <algorithm>
#include <functional>

namespace
{
float Coordinate(const CloudPoint* p, int axis)
{
    return axis == 0 ? p->x : axis == 1 ? p->y : p->z;
}

double Component(const Vector& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The index range of the entries whose coordinate lies in [lo, hi]; unset when none does.
CloudSpatialQuery::Range FindRange(const std::vector<const CloudPoint*>& sorted, int axis, double lo, double hi)
{
    // Example: for coordinates 1, 2, 2, 5 and the interval [2, 4], the lower bound is index 1 and
    // the upper bound index 3, giving {1, 2}.
    const CloudSpatialQuery::Range none{-1, -1};
    if (sorted.empty() || Coordinate(sorted.front(), axis) > hi || Coordinate(sorted.back(), axis) < lo)
        return none;
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), lo,
                                        [axis](const CloudPoint* p, double v) { return Coordinate(p, axis) < v; });
    const auto end = std::upper_bound(sorted.begin(), sorted.end(), hi,
                                      [axis](double v, const CloudPoint* p) { return v < Coordinate(p, axis); });
    // An interval that falls between two neighbouring coordinates passes the test on the ends, but
    // both searches then stop at the same index.
    if (first >= end)
        return none;
    return {int(first - sorted.begin()), int(end - sorted.begin()) - 1};
}
} // namespace

CloudSpatialQuery::CloudSpatialQuery(Cloud& cloud, const CloudThinner& thinner) : m_cloud(cloud), m_thinner(thinner) {}

CloudSpatialQuery::~CloudSpatialQuery() = default;

void CloudSpatialQuery::Clear()
{
    // Swapping with a temporary releases the memory as well; clear() would keep the capacity.
    for (auto& sorted : m_sorted)
        std::vector<const CloudPoint*>().swap(sorted);
    m_count = 0;
}

void CloudSpatialQuery::Build()
{
    Clear();
    const int kept = m_thinner.GetPointsKept(m_cloud);
    if (kept <= 0)
        return;
    std::vector<const CloudPoint*> points;
    points.reserve(size_t(kept));
    CloudIndex cursor;
    while (const CloudPoint* p = m_cloud.GetNextPointThinned(m_thinner, cursor))
        points.push_back(p);
    // The count comes from the points actually read; the thinner's figure above serves only to
    // reserve space and to leave early.
    m_count = int(points.size());
    for (int axis = 0; axis < 3; ++axis) {
        m_sorted[axis] = points;
        std::sort(m_sorted[axis].begin(), m_sorted[axis].end(), [axis](const CloudPoint* a, const CloudPoint* b) {
            return Coordinate(a, axis) < Coordinate(b, axis);
        });
    }
}

CloudSpatialQueryIterator* CloudSpatialQuery::Query(const Vector& a, const Vector& b) const
{
    if (m_count == 0)
        return nullptr;
    // The first axis without a match ends the loop and leaves its range and the later ones at (-1,
    // -1), from which the iterator's constructor makes an empty iterator.
    Range ranges[3] = {{-1, -1}, {-1, -1}, {-1, -1}};
    for (int axis = 0; axis < 3; ++axis) {
        const double lo = std::min(Component(a, axis), Component(b, axis));
        const double hi = std::max(Component(a, axis), Component(b, axis));
        ranges[axis] = FindRange(m_sorted[axis], axis, lo, hi);
        if (ranges[axis].first < 0)
            break;
    }
    return new CloudSpatialQueryIterator(*this, ranges);
}

CloudSpatialQueryIterator::CloudSpatialQueryIterator(const CloudSpatialQuery& query,
                                                     const CloudSpatialQuery::Range ranges[3])
    : m_query(query)
{
    int sizes[3];
    for (int axis = 0; axis < 3; ++axis) {
        if (ranges[axis].first < 0 || ranges[axis].second < ranges[axis].first)
            return;
        sizes[axis] = ranges[axis].second - ranges[axis].first + 1;
    }
    // Walks the axis with the fewest candidates. Sizes 500, 40 and 90 make y the primary; x and z
    // become the sets, swapped so that the 90 of z are searched before the 500 of x.
    int primary = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (sizes[axis] < sizes[primary])
            primary = axis;
    int first = primary == 0 ? 1 : 0;
    int second = primary == 2 ? 1 : 2;
    if (sizes[second] < sizes[first])
        std::swap(first, second);

    m_first = ranges[primary].first;
    m_last = ranges[primary].second;
    m_primary = &query.m_sorted[primary];
    auto copySorted = [&](int axis, std::vector<const CloudPoint*>& set) {
        const auto& sorted = query.m_sorted[axis];
        set.assign(sorted.begin() + ranges[axis].first, sorted.begin() + ranges[axis].second + 1);
        // Sorted by address, with std::less because it orders unrelated pointers consistently
        // where a plain < need not. Next must search with the same ordering.
        std::sort(set.begin(), set.end(), std::less<const CloudPoint*>());
    };
    copySorted(first, m_firstSet);
    copySorted(second, m_secondSet);
    m_firstSetRange = {0, int(m_firstSet.size()) - 1};
    m_secondSetRange = {0, int(m_secondSet.size()) - 1};
    m_current = m_first;
}

CloudSpatialQueryIterator::~CloudSpatialQueryIterator() = default;

const CloudPoint* CloudSpatialQueryIterator::Next()
{
    // Still null when the constructor returned early on an unset range.
    if (!m_primary)
        return nullptr;
    const std::less<const CloudPoint*> before;
    while (m_current <= m_last) {
        // Steps on before testing, so the next call resumes after a returned point.
        const CloudPoint* candidate = (*m_primary)[size_t(m_current++)];
        if (std::binary_search(m_firstSet.begin(), m_firstSet.end(), candidate, before) &&
            std::binary_search(m_secondSet.begin(), m_secondSet.end(), candidate, before))
            return candidate;
    }
    return nullptr;
}
