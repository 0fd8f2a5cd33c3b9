#pragma once
// The nearest-point search of one cloud. It answers by scanning every point, over several threads
// for a large cloud, until the scans have cost about what building a tree costs; it then builds the
// tree and answers from it. Either way the answer is the scan's: the first of the nearest points in
// cloud order. The owner drops the search whenever its points change.
#include "surfacing/CloudPointTree.h"

#include <cstddef>
#include <memory>

class Cloud;

class CloudNearestPoint
{
public:
    // The index of the first of the points nearest to the position among those nearer than the
    // reach (squared); false when none is.
    bool Find(const Cloud& cloud, const double position[3], double reach, std::size_t& point);

    // How many scans of a cloud of this many points cost about as much as building its tree.
    static int ScansBeforeTree(std::size_t points);

private:
    int m_scans = 0;
    std::unique_ptr<CloudPointTree> m_tree;
};
