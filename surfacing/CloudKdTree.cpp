#include "surfacing/CloudKdTree.h"

#include "olmarek/Vector.h"
#include "surfacing/Cloud.h"

#include <nanoflann.hpp>

struct CloudKdTree::Index {
    using Tree =
        nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Index>, Index, 3, unsigned>;

    explicit Index(const Cloud& c) : cloud(c), count(std::size_t(c.GetPointCount())) {}

    std::size_t kdtree_get_point_count() const { return count; }
    double kdtree_get_pt(std::size_t i, std::size_t dim) const
    {
        const CloudPoint& p = cloud.GetPoint(i);
        return dim == 0 ? p.x : dim == 1 ? p.y : p.z;
    }
    template <class Box> bool kdtree_get_bbox(Box&) const { return false; }

    const Cloud& cloud;
    std::size_t count;
    std::unique_ptr<Tree> tree;
};

CloudKdTree::CloudKdTree(const Cloud& cloud) : m_index(std::make_unique<Index>(cloud))
{
    if (m_index->count == 0)
        return;
    m_index->tree = std::make_unique<Index::Tree>(3, *m_index, nanoflann::KDTreeSingleIndexAdaptorParams(16));
    m_index->tree->buildIndex();
}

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
