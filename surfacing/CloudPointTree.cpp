#include "surfacing/CloudPointTree.h"

#include "surfacing/Cloud.h"
#include "surfacing/CloudDistance.h"
#include "surfacing/CloudWork.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
constexpr std::size_t kPointsPerLeaf = 16;
// The deepest a node lies: a split for each of the 63 bits of a code, then halvings of a run of equal
// codes of up to 2^31 points.
constexpr std::size_t kMaxDepth = 63 + 32;
constexpr std::uint64_t kLeftOut = std::numeric_limits<std::uint64_t>::max();

struct MortonKey {
    std::uint64_t code;
    std::uint32_t point;
    bool operator<(const MortonKey& other) const { return code < other.code; }
};

// The low 21 bits of v spread to every third bit.
std::uint64_t SpreadBits(std::uint64_t v)
{
    v &= 0x1fffff;
    v = (v | v << 32) & 0x1f00000000ffffULL;
    v = (v | v << 16) & 0x1f0000ff0000ffULL;
    v = (v | v << 8) & 0x100f00f00f00f00fULL;
    v = (v | v << 4) & 0x10c30c30c30c30c3ULL;
    v = (v | v << 2) & 0x1249249249249249ULL;
    return v;
}

bool IsFinitePoint(const CloudPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The blocks of part `part` of the cloud.
std::pair<int, int> CloudPartBlocks(const Cloud& cloud, int parts, int part)
{
    const auto blocks = std::size_t(cloud.GetBlockCount());
    return {int(CloudPartStart(blocks, parts, part)), int(CloudPartStart(blocks, parts, part + 1))};
}

// The box around the finite points of the cloud; empty (low above high) when there are none.
std::array<double, 6> FiniteCloudBounds(const Cloud& cloud, int parts)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<std::array<double, 6>> partBounds(std::size_t(parts), {inf, inf, inf, -inf, -inf, -inf});
    RunCloudParts(parts, [&](int part) {
        std::array<double, 6>& box = partBounds[std::size_t(part)];
        const auto [first, last] = CloudPartBlocks(cloud, parts, part);
        for (int b = first; b < last; ++b) {
            const CloudBlock& block = cloud.GetBlock(b);
            for (int i = 0; i < block.GetCount(); ++i) {
                const CloudPoint& p = block.GetAt(i);
                if (!IsFinitePoint(p))
                    continue;
                const double v[3] = {p.x, p.y, p.z};
                for (int axis = 0; axis < 3; ++axis) {
                    box[std::size_t(axis)] = std::min(box[std::size_t(axis)], v[axis]);
                    box[std::size_t(axis) + 3] = std::max(box[std::size_t(axis) + 3], v[axis]);
                }
            }
        }
    });
    std::array<double, 6> bounds = partBounds[0];
    for (const std::array<double, 6>& box : partBounds)
        for (std::size_t axis = 0; axis < 3; ++axis) {
            bounds[axis] = std::min(bounds[axis], box[axis]);
            bounds[axis + 3] = std::max(bounds[axis + 3], box[axis + 3]);
        }
    return bounds;
}

// Sorts the keys: parts sorted each on its own thread, then merged pairwise, pairs in parallel.
void SortMortonKeys(std::vector<MortonKey>& keys, int parts)
{
    std::vector<std::size_t> starts;
    for (int part = 0; part <= parts; ++part)
        starts.push_back(CloudPartStart(keys.size(), parts, part));
    RunCloudParts(parts, [&](int part) {
        std::sort(keys.begin() + std::ptrdiff_t(starts[std::size_t(part)]),
                  keys.begin() + std::ptrdiff_t(starts[std::size_t(part) + 1]));
    });
    std::vector<MortonKey> merged(parts > 1 ? keys.size() : 0);
    while (starts.size() > 2) {
        std::vector<std::size_t> joined;
        for (std::size_t s = 0; s + 1 < starts.size(); s += 2)
            joined.push_back(starts[s]);
        joined.push_back(keys.size());
        const int pairs = int(joined.size() - 1);
        RunCloudParts(pairs, [&](int pair) {
            const std::size_t first = starts[2 * std::size_t(pair)];
            const std::size_t middle = std::min(starts[2 * std::size_t(pair) + 1], keys.size());
            const std::size_t last = joined[std::size_t(pair) + 1];
            std::merge(keys.begin() + std::ptrdiff_t(first), keys.begin() + std::ptrdiff_t(middle),
                       keys.begin() + std::ptrdiff_t(middle), keys.begin() + std::ptrdiff_t(last),
                       merged.begin() + std::ptrdiff_t(first));
        });
        keys.swap(merged);
        starts = std::move(joined);
    }
}

} // namespace

CloudPointTree::Box CloudPointTree::BoxOf(const float* x, const float* y, const float* z, std::size_t first, std::size_t last)
{
    Box box{{x[first], y[first], z[first]}, {x[first], y[first], z[first]}};
    for (std::size_t i = first + 1; i < last; ++i) {
        box.low[0] = std::min(box.low[0], x[i]);
        box.low[1] = std::min(box.low[1], y[i]);
        box.low[2] = std::min(box.low[2], z[i]);
        box.high[0] = std::max(box.high[0], x[i]);
        box.high[1] = std::max(box.high[1], y[i]);
        box.high[2] = std::max(box.high[2], z[i]);
    }
    return box;
}
CloudPointTree::CloudPointTree(const Cloud& cloud)
{
    const int parts = CloudWorkerCount(std::size_t(cloud.GetPointCount()));
    const std::vector<std::uint64_t> codes = Order(cloud, parts);
    if (!codes.empty()) {
        m_nodes.reserve(2 * (codes.size() / kPointsPerLeaf) + 1);
        BuildNode(codes, 0, codes.size());
    }
}

std::vector<std::uint64_t> CloudPointTree::Order(const Cloud& cloud, int parts)
{
    const std::array<double, 6> bounds = FiniteCloudBounds(cloud, parts);
    double scale[3];
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double extent = bounds[axis + 3] - bounds[axis];
        scale[axis] = extent > 0.0 ? double(0x1fffff) / extent : 0.0;
    }
    std::vector<MortonKey> keys(std::size_t(cloud.GetPointCount()));
    std::vector<std::size_t> leftOut(std::size_t(parts), 0);
    RunCloudParts(parts, [&](int part) {
        const auto [first, last] = CloudPartBlocks(cloud, parts, part);
        for (int b = first; b < last; ++b) {
            const CloudBlock& block = cloud.GetBlock(b);
            const std::size_t base = std::size_t(b) * CloudBlock::kCapacity;
            for (int i = 0; i < block.GetCount(); ++i) {
                const CloudPoint& p = block.GetAt(i);
                MortonKey& key = keys[base + std::size_t(i)];
                key.point = std::uint32_t(base + std::size_t(i));
                if (!IsFinitePoint(p)) {
                    key.code = kLeftOut;
                    ++leftOut[std::size_t(part)];
                    continue;
                }
                const double v[3] = {p.x, p.y, p.z};
                std::uint64_t code = 0;
                for (std::size_t axis = 0; axis < 3; ++axis)
                    code |= SpreadBits(std::min<std::uint64_t>(0x1fffff, std::uint64_t((v[axis] - bounds[axis]) * scale[axis])))
                            << axis;
                key.code = code;
            }
        }
    });
    SortMortonKeys(keys, parts);
    std::size_t kept = keys.size();
    for (std::size_t count : leftOut)
        kept -= count;
    m_x.resize(kept);
    m_y.resize(kept);
    m_z.resize(kept);
    m_points.resize(kept);
    std::vector<std::uint64_t> codes(kept);
    RunCloudParts(parts, [&](int part) {
        for (std::size_t i = CloudPartStart(kept, parts, part); i < CloudPartStart(kept, parts, part + 1); ++i) {
            const CloudPoint& p = cloud.GetPoint(keys[i].point);
            m_x[i] = p.x;
            m_y[i] = p.y;
            m_z[i] = p.z;
            m_points[i] = keys[i].point;
            codes[i] = keys[i].code;
        }
    });
    return codes;
}

std::uint32_t CloudPointTree::BuildNode(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last)
{
    const auto index = std::uint32_t(m_nodes.size());
    m_nodes.emplace_back();
    if (last - first <= kPointsPerLeaf) {
        m_nodes[index] = {BoxOf(m_x.data(), m_y.data(), m_z.data(), first, last), 0, std::uint32_t(first),
                          std::uint32_t(last - first)};
        return index;
    }
    // Split where the highest bit that differs within the run turns on: both halves are cells of the
    // curve. A run of equal codes is halved.
    std::size_t middle = first + (last - first) / 2;
    const std::uint64_t differ = codes[first] ^ codes[last - 1];
    if (differ != 0) {
        const std::uint64_t bit = std::uint64_t(1) << (63 - std::countl_zero(differ));
        middle = std::size_t(std::partition_point(codes.begin() + std::ptrdiff_t(first),
                                                  codes.begin() + std::ptrdiff_t(last),
                                                  [&](std::uint64_t code) { return (code & bit) == 0; }) -
                             codes.begin());
    }
    BuildNode(codes, first, middle);
    const std::uint32_t right = BuildNode(codes, middle, last);
    Box box = m_nodes[index + 1].box;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        box.low[axis] = std::min(box.low[axis], m_nodes[right].box.low[axis]);
        box.high[axis] = std::max(box.high[axis], m_nodes[right].box.high[axis]);
    }
    m_nodes[index] = {box, right, 0, 0};
    return index;
}

// A lower bound of the squared distance to every point in the box, rounded as the points' own
// distances are, so that it never exceeds any of them.
double CloudPointTree::BoxDistance(const Box& box, const double position[3]) const
{
    double gap[3];
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double low = box.low[axis], high = box.high[axis];
        gap[axis] = position[axis] < low ? low - position[axis] : position[axis] > high ? position[axis] - high : 0.0;
    }
    return gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2];
}

bool CloudPointTree::FindNearest(const double position[3], double reach, std::size_t& point) const
{
    if (m_nodes.empty())
        return false;
    struct Visit {
        std::uint32_t node;
        double distance;
    };
    // Nearer child last, so that it is visited first: one entry a level waits besides it.
    std::array<Visit, kMaxDepth + 2> waiting;
    std::size_t waitingCount = 0;
    waiting[waitingCount++] = {0, BoxDistance(m_nodes[0].box, position)};
    double best = reach;
    bool found = false;
    std::uint32_t nearest = 0;
    while (waitingCount != 0) {
        const Visit visit = waiting[--waitingCount];
        if (visit.distance > best)
            continue;
        const Node& node = m_nodes[visit.node];
        if (node.count != 0) {
            for (std::size_t i = node.first; i < node.first + node.count; ++i) {
                const double d = CloudSquaredDistance(m_x[i], m_y[i], m_z[i], position);
                if (d < best || (found && d == best && m_points[i] < nearest)) {
                    best = d;
                    nearest = m_points[i];
                    found = true;
                }
            }
            continue;
        }
        const std::uint32_t left = visit.node + 1, right = node.right;
        const double toLeft = BoxDistance(m_nodes[left].box, position);
        const double toRight = BoxDistance(m_nodes[right].box, position);
        if (toLeft <= toRight) {
            waiting[waitingCount++] = Visit{right, toRight};
            waiting[waitingCount++] = Visit{left, toLeft};
        } else {
            waiting[waitingCount++] = Visit{left, toLeft};
            waiting[waitingCount++] = Visit{right, toRight};
        }
    }
    if (found)
        point = nearest;
    return found;
}
