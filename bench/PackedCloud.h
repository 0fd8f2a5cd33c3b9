#pragma once
// A cloud's coordinates copied, before any timing, into one packed array of floats (x, y, z a point):
// what the cloud benchmarks' peers read, as nanoflann's adaptor or as a plain scan, so that no peer
// goes through the cloud's own records or accessors.
#include "surfacing/Cloud.h"

#include <algorithm>
#include <cstddef>
#include <vector>

struct PackedCloud {
    explicit PackedCloud(const Cloud& cloud)
    {
        xyz.reserve(3 * std::size_t(cloud.GetPointCount()));
        for (int i = 0; i < cloud.GetPointCount(); ++i) {
            const CloudPoint& p = cloud.GetPoint(std::size_t(i));
            xyz.insert(xyz.end(), {p.x, p.y, p.z});
        }
    }
    std::size_t size() const { return xyz.size() / 3; }
    const float* at(std::size_t i) const { return &xyz[3 * i]; }

    std::size_t kdtree_get_point_count() const { return size(); }
    float kdtree_get_pt(std::size_t i, std::size_t dim) const { return xyz[3 * i + dim]; }
    template <class Box> bool kdtree_get_bbox(Box&) const { return false; }

    std::vector<float> xyz;
};

// The squared distance from (x, y, z) to the nearest point: one pass over the packed floats on one
// thread, in float arithmetic as the points are stored.
inline float NearestSquared(const PackedCloud& cloud, float x, float y, float z)
{
    const float* p = cloud.xyz.data();
    const float* end = p + cloud.xyz.size();
    float best = 3.4e38f;
    for (; p != end; p += 3) {
        const float dx = p[0] - x, dy = p[1] - y, dz = p[2] - z;
        best = std::min(best, dx * dx + dy * dy + dz * dz);
    }
    return best;
}
