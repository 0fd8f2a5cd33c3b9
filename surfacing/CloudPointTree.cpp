#include "surfacing/CloudPointTree.h"

#include "surfacing/Cloud.h"
#include "surfacing/CloudDistance.h"
#include "surfacing/CloudWork.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr std::size_t kPointsPerLeaf = 32;
// The deepest a node lies: a split for each of the 63 bits of a code, then halvings of a run of equal
// codes of up to 2^31 points.
constexpr std::size_t kMaxDepth = 63 + 32;
constexpr std::uint64_t kLeftOut = std::numeric_limits<std::uint64_t>::max();

struct MortonKey {
    std::uint64_t code;
    std::uint32_t point;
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

// A radix sort's digits: six of 11 bits cover a code's 63 (and the left-out points' all ones).
constexpr int kDigitBits = 11;
constexpr int kDigits = 6;
constexpr std::size_t kDigitValues = std::size_t(1) << kDigitBits;

std::size_t DigitOf(std::uint64_t code, int digit)
{
    return std::size_t(code >> (kDigitBits * digit)) & (kDigitValues - 1);
}

// Sorts the keys by code, a radix sort from the lowest digit up, shared over threads: for each digit
// every part counts the digit's values among its share of the keys, then moves its share to places
// of its own, in order, so that each move keeps the order of the one before. A digit all keys share
// moves nothing. Each pass streams through the keys, where sorting parts and merging them would pass
// over all of them at every level of the merge.
void SortMortonKeys(std::unique_ptr<MortonKey[]>& keys, std::size_t n, int parts)
{
    using Counts = std::array<std::size_t, kDigitValues>;
    std::vector<Counts> counts(static_cast<std::size_t>(parts));
    // Not filled beforehand: the threads' first writes bring its pages in.
    std::unique_ptr<MortonKey[]> moved(new MortonKey[n]);
    for (int digit = 0; digit < kDigits; ++digit) {
        RunCloudParts(parts, [&](int part) {
            Counts& count = counts[std::size_t(part)];
            count.fill(0);
            for (std::size_t i = CloudPartStart(n, parts, part); i < CloudPartStart(n, parts, part + 1); ++i)
                ++count[DigitOf(keys[i].code, digit)];
        });
        // Each part's first place for each value: values in order, parts in order within a value.
        std::size_t place = 0;
        bool shared = false;
        for (std::size_t value = 0; value < kDigitValues; ++value) {
            const std::size_t first = place;
            for (Counts& count : counts) {
                const std::size_t here = count[value];
                count[value] = place;
                place += here;
            }
            shared = shared || place - first == n;
        }
        if (shared)
            continue;
        RunCloudParts(parts, [&](int part) {
            Counts& next = counts[std::size_t(part)];
            for (std::size_t i = CloudPartStart(n, parts, part); i < CloudPartStart(n, parts, part + 1); ++i)
                moved[next[DigitOf(keys[i].code, digit)]++] = keys[i];
        });
        keys.swap(moved);
    }
}

} // namespace

CloudPointTree::Box CloudPointTree::BoxOf(std::size_t first, std::size_t last) const
{
    const CloudPoint& p = PointAt(first);
    Box box{{p.x, p.y, p.z}, {p.x, p.y, p.z}};
    for (std::size_t i = first + 1; i < last; ++i) {
        const CloudPoint& q = PointAt(i);
        const float v[3] = {q.x, q.y, q.z}; // the packed record's floats are not aligned
        for (std::size_t axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min(box.low[axis], v[axis]);
            box.high[axis] = std::max(box.high[axis], v[axis]);
        }
    }
    return box;
}

CloudPointTree::CloudPointTree(const Cloud& cloud)
{
    m_blocks.reserve(std::size_t(cloud.GetBlockCount()));
    for (int b = 0; b < cloud.GetBlockCount(); ++b)
        m_blocks.push_back(cloud.GetBlock(b).GetRecords());
    const int parts = CloudWorkerCount(std::size_t(cloud.GetPointCount()));
    const std::vector<std::uint64_t> codes = Order(cloud, parts);
    if (codes.empty())
        return;
    // The subtrees of several runs for each thread, built side by side, then joined under their nodes.
    const std::size_t grain = std::max(kPointsPerLeaf, codes.size() / (8 * std::size_t(parts)));
    std::vector<Run> runs;
    CollectRuns(codes, 0, codes.size(), grain, runs);
    std::vector<Nodes> subtrees(runs.size());
    RunCloudParts(parts, [&](int part) {
        for (std::size_t r = std::size_t(part); r < runs.size(); r += std::size_t(parts)) {
            subtrees[r].reserve(2 * ((runs[r].second - runs[r].first) / kPointsPerLeaf) + 1);
            BuildNode(codes, runs[r].first, runs[r].second, subtrees[r]);
        }
    });
    if (subtrees.size() == 1) {
        m_nodes = std::move(subtrees.front());
        return;
    }
    std::size_t subtreeNodes = 0;
    for (const Nodes& subtree : subtrees)
        subtreeNodes += subtree.size();
    m_nodes.reserve(subtreeNodes + runs.size());
    std::vector<std::size_t> places;
    JoinRuns(codes, 0, codes.size(), grain, subtrees, places);
    RunCloudParts(parts, [&](int part) {
        for (std::size_t r = std::size_t(part); r < runs.size(); r += std::size_t(parts)) {
            const auto offset = std::uint32_t(places[r]);
            Node* to = m_nodes.data() + places[r];
            for (Node node : subtrees[r]) {
                if (node.count == 0)
                    node.next += offset;
                *to++ = node;
            }
            Nodes().swap(subtrees[r]);
        }
    });
}

std::vector<std::uint64_t> CloudPointTree::Order(const Cloud& cloud, int parts)
{
    const std::array<double, 6> bounds = FiniteCloudBounds(cloud, parts);
    // One scale for every axis, so that the curve's cells are cubes and a flat cloud's boxes stay compact.
    double extent = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis)
        extent = std::max(extent, bounds[axis + 3] - bounds[axis]);
    const double scale = extent > 0.0 ? double(0x1fffff) / extent : 0.0;
    const auto n = std::size_t(cloud.GetPointCount());
    std::unique_ptr<MortonKey[]> keys(new MortonKey[n]); // every key is set below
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
                    code |= SpreadBits(std::min<std::uint64_t>(0x1fffff, std::uint64_t((v[axis] - bounds[axis]) * scale)))
                            << axis;
                key.code = code;
            }
        }
    });
    SortMortonKeys(keys, n, parts);
    std::size_t kept = n;
    for (std::size_t count : leftOut)
        kept -= count;
    m_points.resize(kept);
    std::vector<std::uint64_t> codes(kept);
    RunCloudParts(parts, [&](int part) {
        for (std::size_t i = CloudPartStart(kept, parts, part); i < CloudPartStart(kept, parts, part + 1); ++i) {
            m_points[i] = keys[i].point;
            codes[i] = keys[i].code;
        }
    });
    return codes;
}

std::size_t CloudPointTree::Split(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last)
{
    // Where the highest bit that differs within the run turns on: both halves are cells of the curve.
    // A run of equal codes is halved.
    const std::uint64_t differ = codes[first] ^ codes[last - 1];
    if (differ == 0)
        return first + (last - first) / 2;
    const std::uint64_t bit = std::uint64_t(1) << (63 - std::countl_zero(differ));
    return std::size_t(std::partition_point(codes.begin() + std::ptrdiff_t(first), codes.begin() + std::ptrdiff_t(last),
                                            [&](std::uint64_t code) { return (code & bit) == 0; }) -
                       codes.begin());
}

CloudPointTree::Box CloudPointTree::Union(const Box& a, const Box& b)
{
    Box box = a;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        box.low[axis] = std::min(box.low[axis], b.low[axis]);
        box.high[axis] = std::max(box.high[axis], b.high[axis]);
    }
    return box;
}

std::uint32_t CloudPointTree::BuildNode(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last,
                                        Nodes& nodes) const
{
    const auto index = std::uint32_t(nodes.size());
    nodes.emplace_back();
    if (last - first <= kPointsPerLeaf) {
        nodes[index] = {BoxOf(first, last), std::uint32_t(first), std::uint32_t(last - first)};
        return index;
    }
    const std::size_t middle = Split(codes, first, last);
    BuildNode(codes, first, middle, nodes);
    const std::uint32_t right = BuildNode(codes, middle, last, nodes);
    nodes[index] = {Union(nodes[index + 1].box, nodes[right].box), right, 0};
    return index;
}

void CloudPointTree::CollectRuns(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last,
                                 std::size_t grain, std::vector<Run>& runs)
{
    if (last - first <= grain) {
        runs.emplace_back(first, last);
        return;
    }
    const std::size_t middle = Split(codes, first, last);
    CollectRuns(codes, first, middle, grain, runs);
    CollectRuns(codes, middle, last, grain, runs);
}

std::uint32_t CloudPointTree::JoinRuns(const std::vector<std::uint64_t>& codes, std::size_t first, std::size_t last,
                                       std::size_t grain, const std::vector<Nodes>& subtrees,
                                       std::vector<std::size_t>& places)
{
    const auto index = std::uint32_t(m_nodes.size());
    if (last - first <= grain) {
        const Nodes& subtree = subtrees[places.size()];
        places.push_back(index);
        m_nodes.resize(m_nodes.size() + subtree.size());
        m_nodes[index].box = subtree.front().box;
        return index;
    }
    m_nodes.emplace_back();
    const std::size_t middle = Split(codes, first, last);
    JoinRuns(codes, first, middle, grain, subtrees, places);
    const std::uint32_t right = JoinRuns(codes, middle, last, grain, subtrees, places);
    m_nodes[index] = {Union(m_nodes[index + 1].box, m_nodes[right].box), right, 0};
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
            for (std::size_t i = node.next; i < node.next + node.count; ++i) {
                const double d = CloudSquaredDistance(PointAt(i), position);
                if (d < best || (found && d == best && m_points[i] < nearest)) {
                    best = d;
                    nearest = m_points[i];
                    found = true;
                }
            }
            continue;
        }
        const std::uint32_t left = visit.node + 1, right = node.next;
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
