#pragma once
// A spatial tree over a fixed box: objects are entered with their extents, and a box query gives
// every object whose extent meets the box, each once, in the order the objects were entered.
#include "kernel/IwTypes.h"

#include <memory>
#include <vector>

// The kind of a polygon vertex (IwPolyVertex) among the tree's objects.
inline constexpr int IW_POLY_VERTEX_KIND = 18008;

struct IwTreeObject
{
    int kind = 0;
    void* object = nullptr;
};

class IwTree
{
public:
    // capacity: how many objects one cell is meant to hold before the box is split finer; cellLimit: the
    // most cells along one axis. IW_ERR_GENERAL for an empty box or sizes below 1.
    static IwStatus Create(const IwExtent3d& box, int capacity, int cellLimit, std::unique_ptr<IwTree>& tree);
    ~IwTree();

    // Objects outside the tree's box are kept in its border cells. nodeType is 0 for a plain object.
    IwStatus AddToSpatialTree(int kind, void* object, const IwExtent3d& extent, int nodeType = 0);
    IwStatus GetObjectsInBox(const IwExtent3d& box, std::vector<IwTreeObject>& found) const;
    int GetCellsPerAxis() const { return m_cells; }

private:
    IwTree(const IwExtent3d& box, int cells);
    void CellRange(const IwExtent3d& extent, int low[3], int high[3]) const;

    struct Entry
    {
        IwTreeObject object;
        IwExtent3d extent;
    };
    IwExtent3d m_box;
    int m_cells;
    std::vector<Entry> m_entries;
    std::vector<std::vector<size_t>> m_buckets; // entry indices per cell
};
