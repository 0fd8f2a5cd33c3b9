#pragma once
// A k-d tree over every point of one cloud (nanoflann), for nearest-point queries without a scan.
// It holds a copy of the coordinates as they were when it was built; the cloud drops it on change.
#include <cstddef>
#include <memory>

class Cloud;
class Vector;

class CloudKdTree
{
public:
    explicit CloudKdTree(const Cloud& cloud);
    ~CloudKdTree();
    CloudKdTree(const CloudKdTree&) = delete;
    CloudKdTree& operator=(const CloudKdTree&) = delete;

    // The point nearest to the position and its squared distance; false for an empty cloud.
    bool FindNearest(const Vector& position, std::size_t& point, double& squaredDistance) const;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};
