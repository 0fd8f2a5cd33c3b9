#pragma once
// A tree of boxes over every point of one cloud for nearest-point queries without a scan. It keeps
// the points' indices in Morton order (along a space-filling curve), so that every node is a run of
// them, and reads the coordinates from the cloud's own records: a node splits its run where its cell
// of the curve halves, down to leaves of at most 32 points, under 8 bytes a point in all. The tree
// reads the cloud it was built over, which must outlive it unchanged.
// Building is a sort and a pass over the sorted points, both shared over threads; it keeps no code of
// the curve for every point, so that its peak stays within 12 bytes a point. Answers equal a
// scan's in cloud order exactly: the same squared distances, and of equally near points the first.
// Points with a coordinate that is not finite are left out, as no scan can pick them.
#include "surfacing/CloudBlock.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class Cloud;

class CloudPointTree
{
public:
    explicit CloudPointTree(const Cloud& cloud);

    // The index (in cloud order) of the first of the points nearest to the position among those
    // nearer than the reach (squared); false when none is.
    bool FindNearest(const double position[3], double reach, std::size_t& point) const;

private:
    struct Box {
        float low[3];
        float high[3];
    };

    struct Node {
        Box box;
        std::uint32_t next;  // the second child (the first follows the node), or a leaf's first point
        std::uint32_t count; // a leaf's points; 0 for a node with children
    };

    // The record of the point at this place in Morton order.
    const CloudPoint& PointAt(std::size_t place) const
    {
        const std::uint32_t point = m_points[place];
        return m_blocks[point / CloudBlock::kCapacity][point % CloudBlock::kCapacity];
    }
    Box BoxOf(std::size_t first, std::size_t last) const;

    // A point's place on the curve: its coordinates from the finite points' low corner, one scale for
    // every axis, their bits interleaved.
    struct Curve {
        double low[3] = {0.0, 0.0, 0.0};
        double scale = 0.0;
        std::uint64_t CodeOf(const CloudPoint& p) const;
    };
    std::uint64_t CodeAt(std::size_t place) const { return m_curve.CodeOf(PointAt(place)); }

    // Orders the finite points' indices by Morton code (of equal codes, in cloud order). The codes are
    // made again wherever they are needed, not kept.
    void Order(const Cloud& cloud, int parts);
    // Orders the places from first to last, whose codes agree above the digit at `shift`.
    void OrderRun(std::size_t first, std::size_t last, int shift, std::size_t chunk);
    using Run = std::pair<std::size_t, std::size_t>;
    // Where the node over the points from first to last (excluded) divides them.
    std::size_t Split(std::size_t first, std::size_t last) const;
    // How many nodes the subtree over the points from first to last (excluded) has.
    std::uint32_t CountNodes(std::size_t first, std::size_t last) const;
    // The subtree over the points from first to last (excluded), its root at `next`, its descendants
    // after it; `next` is left past it.
    void BuildNode(std::size_t first, std::size_t last, std::uint32_t& next);
    // The runs of at most `grain` points that the nodes above them divide the points into, in order.
    void CollectRuns(std::size_t first, std::size_t last, std::size_t grain, std::vector<Run>& runs) const;
    // The nodes above the runs (their boxes left to fill, their places in `joins`), with room after them
    // for each run's subtree of its size, and the place of each room in run order.
    void JoinRuns(std::size_t first, std::size_t last, std::size_t grain, const std::vector<std::uint32_t>& sizes,
                  std::vector<std::uint32_t>& places, std::vector<std::uint32_t>& joins, std::uint32_t& next);
    static Box Union(const Box& a, const Box& b);
    double BoxDistance(const Box& box, const double position[3]) const;

    std::vector<const CloudPoint*> m_blocks; // each block's records
    std::vector<std::uint32_t> m_points;
    std::vector<Node> m_nodes;
    Curve m_curve; // while building
};
