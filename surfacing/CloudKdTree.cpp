/*
 * Copies a cloud's coordinates into one flat array, builds a nanoflann tree over it and answers
 * nearest-point queries from that copy. A returned index is the point's rank with the blocks read
 * in order. An empty cloud gets no tree, and queries on it return false.
 */
#include "surfacing/CloudKdTree.h"

#include "olmarek/Vector.h"
#include "surfacing/Cloud.h"

#include <nanoflann.hpp>

#include <vector>

// The tree reads a packed copy of the coordinates: building touches every point many times.
struct CloudKdTree::Index {
    using Tree =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Index>, Index, 3, unsigned>;

    explicit Index(const Cloud& cloud) : count(std::size_t(cloud.GetPointCount()))
    {
        coordinates.reserve(3 * count);
        for (int b = 0; b < cloud.GetBlockCount(); ++b) {
            const CloudBlock& block = cloud.GetBlock(b);
            for (int i = 0; i < block.GetCount(); ++i) {
                const CloudPoint& p = block.GetAt(i);
                coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
            }
        }
    }

    std::size_t kdtree_get_point_count() const { return count; }
    // Point 2's y, for example, is at 3 * 2 + 1 = 7.
    double kdtree_get_pt(std::size_t i, std::size_t dim) const { return coordinates[3 * i + dim]; }
    // False makes nanoflann compute the bounding box from the points itself.
    template <class Box> bool kdtree_get_bbox(Box&) const { return false; }

    std::size_t count;
    std::vector<float> coordinates;
    std::unique_ptr<Tree> tree;
};

CloudKdTree::CloudKdTree(const Cloud& cloud) : m_index(std::make_unique<Index>(cloud))
{
    if (m_index->count == 0)
        return;
    // The tree keeps a reference to the Index, which must therefore stay at one address; a leaf
    // holds at most 16 points.
    m_index->tree = std::make_unique<Index::Tree>(3, *m_index, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    m_index->tree->buildIndex();
}

// Defined where Index is complete, as unique_ptr needs to delete it.
CloudKdTree::~CloudKdTree() = default;

bool CloudKdTree::FindNearest(const Vector& position, std::size_t& point, double& squaredDistance) const
{
    if (!m_index->tree)
        return false;
    const double query[3] = {position.x, position.y, position.z};
    unsigned found = 0;
    double d2 = 0.0;
    if (m_index->tree->knnSearch(query, 1, &found, &d2) == 0)
        return false;
    point = found;
    squaredDistance = d2;
    return true;
}
