#pragma once
// A k-d tree over every point of one cloud (nanoflann), for nearest-point queries without a scan.
// It reads the cloud's records in place: the cloud must not change while the tree is used.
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
