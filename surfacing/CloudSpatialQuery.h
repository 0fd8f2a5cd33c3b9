#pragma once
// Box queries over one cloud's thinned points: three arrays of the point records sorted by x, by y
// and by z give each axis's candidates by binary search; only the smallest candidate range is
// walked, and membership in the other two is a binary search in copies sorted by identity.
// The records are the cloud's own: the cloud must not change while a query or an iterator is used.
#include "surfacing/CloudPoint.h"

#include <memory>
#include <utility>
#include <vector>

class Cloud;
class CloudThinner;
class CloudSpatialQueryIterator;
class Vector;

class CloudSpatialQuery
{
public:
    // Empty until built.
    CloudSpatialQuery(Cloud& cloud, const CloudThinner& thinner);
    virtual ~CloudSpatialQuery();
    CloudSpatialQuery(const CloudSpatialQuery&) = delete;
    CloudSpatialQuery& operator=(const CloudSpatialQuery&) = delete;

    // (Re)reads the cloud's thinned points and sorts them along each axis.
    void Build();
    void Clear();
    int GetCount() const { return m_count; }
    // The points inside the box spanned by two corners (world coordinates, any order), faces
    // included; a new iterator the caller owns, or null when the index holds no points.
    CloudSpatialQueryIterator* Query(const Vector& a, const Vector& b) const;

    using Range = std::pair<int, int>; // first, last; (-1, -1) unset

private:
    friend class CloudSpatialQueryIterator;

    Cloud& m_cloud;
    const CloudThinner& m_thinner;
    int m_count = 0;
    std::vector<const CloudPoint*> m_sorted[3];
};

class CloudSpatialQueryIterator
{
public:
    // An iterator with any unset or empty range is empty.
    CloudSpatialQueryIterator(const CloudSpatialQuery& query, const CloudSpatialQuery::Range ranges[3]);
    virtual ~CloudSpatialQueryIterator();
    CloudSpatialQueryIterator(const CloudSpatialQueryIterator&) = delete;
    CloudSpatialQueryIterator& operator=(const CloudSpatialQueryIterator&) = delete;

    // The next point inside the box, in ascending order of the primary coordinate; null at the end.
    const CloudPoint* Next();
    // last - first + 1 of the primary range: an upper bound of the points returned.
    int GetCount() const { return m_last - m_first + 1; }
    // The current primary index: first at the start, last + 1 at the end.
    int GetPosition() const { return m_current; }

private:
    const CloudSpatialQuery& m_query;
    int m_first = -1;
    int m_last = -1;
    std::pair<int, int> m_firstSetRange{-1, -1};
    std::pair<int, int> m_secondSetRange{-1, -1};
    const std::vector<const CloudPoint*>* m_primary = nullptr;
    std::vector<const CloudPoint*> m_firstSet;
    std::vector<const CloudPoint*> m_secondSet;
    int m_current = -1;
};
