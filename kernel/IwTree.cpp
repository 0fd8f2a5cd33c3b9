/*
 * Files objects by extent in a uniform grid of cells over a fixed box. AddToSpatialTree lists an
 * entry's index in every cell its extent reaches; GetObjectsInBox gathers the indices from the
 * query's cells and then tests the real extents. Both go through CellRange, so an object and a
 * query that meet share at least one cell.
 */
#include "kernel/IwTree.h"

#include <algorithm>
#include <cmath>

IwStatus IwTree::Create(const IwExtent3d& box, int capacity, int cellLimit, std::unique_ptr<IwTree>& tree)
{
    tree.reset();
    if (box.IsEmpty() || capacity < 1 || cellLimit < 1)
        return IW_ERR_GENERAL;
    // A finer split for a larger capacity, at most cellLimit (and 64) cells along an axis.
    const int cells = std::clamp(int(std::cbrt(double(capacity))), 1, std::min(cellLimit, 64));
    // With capacity 100 and cellLimit 8 the cube root, about 4.64, gives 4 cells per axis and 64
    // buckets in all.
    tree.reset(new IwTree(box, cells));
    return IW_SUCCESS;
}

IwTree::IwTree(const IwExtent3d& box, int cells)
    : m_box(box), m_cells(cells), m_buckets(size_t(cells) * size_t(cells) * size_t(cells))
{
}

IwTree::~IwTree() = default;

void IwTree::CellRange(const IwExtent3d& extent, int low[3], int high[3]) const
{
    const double mins[3] = {extent.min.x, extent.min.y, extent.min.z};
    const double maxs[3] = {extent.max.x, extent.max.y, extent.max.z};
    const double boxMin[3] = {m_box.min.x, m_box.min.y, m_box.min.z};
    const double boxMax[3] = {m_box.max.x, m_box.max.y, m_box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        const double width = boxMax[axis] - boxMin[axis];
        auto cell = [&](double value) {
            // On an axis without width everything falls in cell 0, which also avoids dividing by
            // zero.
            if (!(width > 0.0))
                return 0;
            const double at = std::floor((value - boxMin[axis]) / width * m_cells);
            // Clamped before the cast, since a far value would overflow int. On a box from 0 to 10
            // with 4 cells, 6 gives cell 2, while 10 and 12 give cell 3.
            return int(std::clamp(at, 0.0, double(m_cells - 1)));
        };
        low[axis] = cell(mins[axis]);
        high[axis] = cell(maxs[axis]);
    }
}

// Only the pointer is stored; the tree does not delete the object.
IwStatus IwTree::AddToSpatialTree(int kind, void* object, const IwExtent3d& extent, int)
{
    if (extent.IsEmpty())
        return IW_ERR_GENERAL;
    const size_t index = m_entries.size();
    m_entries.push_back({{kind, object}, extent});
    int low[3], high[3];
    CellRange(extent, low, high);
    for (int i = low[0]; i <= high[0]; ++i)
        for (int j = low[1]; j <= high[1]; ++j)
            for (int k = low[2]; k <= high[2]; ++k)
                m_buckets[(size_t(i) * m_cells + size_t(j)) * m_cells + size_t(k)].push_back(index);
    return IW_SUCCESS;
}

IwStatus IwTree::GetObjectsInBox(const IwExtent3d& box, std::vector<IwTreeObject>& found) const
{
    found.clear();
    if (box.IsEmpty())
        return IW_ERR_GENERAL;
    int low[3], high[3];
    CellRange(box, low, high);
    std::vector<size_t> indices;
    for (int i = low[0]; i <= high[0]; ++i)
        for (int j = low[1]; j <= high[1]; ++j)
            for (int k = low[2]; k <= high[2]; ++k) {
                const auto& bucket = m_buckets[(size_t(i) * m_cells + size_t(j)) * m_cells + size_t(k)];
                indices.insert(indices.end(), bucket.begin(), bucket.end());
            }
    // An object spanning several cells is collected once per cell. Sorting brings the repeats
    // together for unique and restores the order of entry, since indices grow with each addition.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (size_t index : indices) {
        const Entry& entry = m_entries[index];
        // Sharing a cell is not enough, as border cells also hold objects from outside the tree's
        // box. Extents that merely touch count as meeting.
        const bool meets = entry.extent.min.x <= box.max.x && entry.extent.max.x >= box.min.x &&
                           entry.extent.min.y <= box.max.y && entry.extent.max.y >= box.min.y &&
                           entry.extent.min.z <= box.max.z && entry.extent.max.z >= box.min.z;
        if (meets)
            found.push_back(entry.object);
    }
    return IW_SUCCESS;
}
