#pragma once
// A tree of boxes over every point of one cloud for nearest-point queries without a scan. The points
// are copied in Morton order (along a space-filling curve), so that runs of 16 consecutive points
// are the leaves and each level's boxes join pairs of the level below; building is a sort and a few
// passes, shared over threads. Answers equal a scan's in cloud order exactly: the same squared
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
    void Order(const Cloud& cloud, int parts);
    void BuildLevels(int parts);
    double BoxDistance(const Box& box, const double position[3]) const;

    std::vector<float> m_x, m_y, m_z;
    std::vector<std::uint32_t> m_points;
    // Level 0 holds a box per leaf; each level above has a box per pair below; the last holds one.
    std::vector<std::vector<Box>> m_levels;
};
