#pragma once
// A tree of boxes over every point of one cloud for nearest-point queries without a scan. The points
// are copied in Morton order (along a space-filling curve), so that every node is a run of them: a
// node splits its run where its cell of the curve halves, down to leaves of at most 16 points.
// Building is a sort, shared over threads, and one pass. Answers equal a scan's in cloud order exactly: the same squared
// distances, and of equally near points the first. Points with a coordinate that is not finite are
// left out, as no scan can pick them.
#include <cstddef>
#include <cstdint>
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

    static Box BoxOf(const float* x, const float* y, const float* z, std::size_t first, std::size_t last);
    struct Node {
        Box box;
        std::uint32_t right; // the second child; the first follows the node
        std::uint32_t first; // a leaf's points
        std::uint32_t count; // 0 for a node with children
    };

    // Copies the finite points in Morton order and returns their codes.
    std::vector<std::uint64_t> Order(const Cloud& cloud, int parts);
    // The node over the points from first to last (excluded), its descendants after it.
    std::uint32_t BuildNode(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last);
    double BoxDistance(const Box& box, const double position[3]) const;

    std::vector<float> m_x, m_y, m_z;
    std::vector<std::uint32_t> m_points;
    std::vector<Node> m_nodes;
};
