#include "surfacing/CloudPointTree.h"

#include "surfacing/Cloud.h"
#include "surfacing/CloudDistance.h"
#include "surfacing/CloudWork.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
constexpr std::size_t kPointsPerLeaf = 32;
// The deepest a node lies: a split for each of the 63 bits of a code, then halvings of a run of equal
// codes of up to 2^31 points.
constexpr std::size_t kMaxDepth = 63 + 32;

struct MortonKey {
    std::uint64_t code;
    std::uint32_t point;
    bool operator<(const MortonKey& other) const
    {
        return code != other.code ? code < other.code : point < other.point;
    }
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

// The points are ordered digit by digit from the code's top: 11 bits a digit, the lowest digit at bit 0.
constexpr int kDigitBits = 11;
constexpr int kTopShift = 52;
constexpr std::size_t kDigitValues = std::size_t(1) << kDigitBits;

std::size_t DigitOf(std::uint64_t code, int shift)
{
    return std::size_t(code >> shift) & (kDigitValues - 1);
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

std::uint64_t CloudPointTree::Curve::CodeOf(const CloudPoint& p) const
{
    const double v[3] = {p.x, p.y, p.z};
    std::uint64_t code = 0;
    for (std::size_t axis = 0; axis < 3; ++axis)
        code |= SpreadBits(std::min<std::uint64_t>(0x1fffff, std::uint64_t((v[axis] - low[axis]) * scale))) << axis;
    return code;
}

CloudPointTree::CloudPointTree(const Cloud& cloud)
{
    m_blocks.reserve(std::size_t(cloud.GetBlockCount()));
    for (int b = 0; b < cloud.GetBlockCount(); ++b)
        m_blocks.push_back(cloud.GetBlock(b).GetRecords());
    const int parts = CloudWorkerCount(std::size_t(cloud.GetPointCount()));
    Order(cloud, parts);
    const std::size_t n = m_points.size();
    if (n == 0)
        return;
    // The subtrees of several runs for each thread, each built in its room after the nodes that join them.
    const std::size_t grain = std::max(kPointsPerLeaf, n / (8 * std::size_t(parts)));
    std::vector<Run> runs;
    CollectRuns(0, n, grain, runs);
    std::vector<std::uint32_t> sizes(runs.size());
    RunCloudParts(parts, [&](int part) {
        for (std::size_t r = std::size_t(part); r < runs.size(); r += std::size_t(parts))
            sizes[r] = CountNodes(runs[r].first, runs[r].second);
    });
    std::size_t total = runs.size() - 1; // a node above each pair of runs
    for (std::uint32_t size : sizes)
        total += size;
    m_nodes.resize(total);
    std::vector<std::uint32_t> places, joins;
    std::uint32_t next = 0;
    JoinRuns(0, n, grain, sizes, places, joins, next);
    RunCloudParts(parts, [&](int part) {
        for (std::size_t r = std::size_t(part); r < runs.size(); r += std::size_t(parts)) {
            std::uint32_t at = places[r];
            BuildNode(runs[r].first, runs[r].second, at);
        }
    });
    // The joining nodes' boxes, children first: each node's children follow it.
    for (auto join = joins.rbegin(); join != joins.rend(); ++join) {
        Node& node = m_nodes[*join];
        node.box = Union(m_nodes[*join + 1].box, m_nodes[node.next].box);
    }
}

void CloudPointTree::Order(const Cloud& cloud, int parts)
{
    const std::array<double, 6> bounds = FiniteCloudBounds(cloud, parts);
    // One scale for every axis, so that the curve's cells are cubes and a flat cloud's boxes stay compact.
    double extent = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        extent = std::max(extent, bounds[axis + 3] - bounds[axis]);
        m_curve.low[axis] = bounds[axis];
    }
    m_curve.scale = extent > 0.0 ? double(0x1fffff) / extent : 0.0;
    // The finite points by their codes' top digit, in cloud order within each: every part counts its
    // share, then writes it to places of its own.
    using Counts = std::array<std::size_t, kDigitValues>;
    std::vector<Counts> counts(static_cast<std::size_t>(parts));
    RunCloudParts(parts, [&](int part) {
        Counts& count = counts[std::size_t(part)];
        count.fill(0);
        const auto [first, last] = CloudPartBlocks(cloud, parts, part);
        for (int b = first; b < last; ++b) {
            const CloudBlock& block = cloud.GetBlock(b);
            for (int i = 0; i < block.GetCount(); ++i)
                if (IsFinitePoint(block.GetAt(i)))
                    ++count[DigitOf(m_curve.CodeOf(block.GetAt(i)), kTopShift)];
        }
    });
    std::vector<Run> buckets;
    std::size_t place = 0;
    for (std::size_t value = 0; value < kDigitValues; ++value) {
        const std::size_t first = place;
        for (Counts& count : counts) {
            const std::size_t here = count[value];
            count[value] = place;
            place += here;
        }
        if (place != first)
            buckets.emplace_back(first, place);
    }
    m_points.resize(place);
    RunCloudParts(parts, [&](int part) {
        Counts& next = counts[std::size_t(part)];
        const auto [first, last] = CloudPartBlocks(cloud, parts, part);
        for (int b = first; b < last; ++b) {
            const CloudBlock& block = cloud.GetBlock(b);
            const std::size_t base = std::size_t(b) * CloudBlock::kCapacity;
            for (int i = 0; i < block.GetCount(); ++i)
                if (IsFinitePoint(block.GetAt(i)))
                    m_points[next[DigitOf(m_curve.CodeOf(block.GetAt(i)), kTopShift)]++] =
                        std::uint32_t(base + std::size_t(i));
        }
    });
    // Each bucket ordered by the lower digits, the threads taking the buckets largest first. A bucket of
    // at most `chunk` points is sorted with its codes: 16 bytes a point, an eighth of the points over all
    // the threads at most.
    std::sort(buckets.begin(), buckets.end(),
              [](const Run& a, const Run& b) { return a.second - a.first > b.second - b.first; });
    const std::size_t chunk = std::max<std::size_t>(2048, place / (8 * std::size_t(parts)));
    std::atomic<std::size_t> taken{0};
    RunCloudParts(parts, [&](int) {
        for (std::size_t b = taken++; b < buckets.size(); b = taken++)
            OrderRun(buckets[b].first, buckets[b].second, kTopShift - kDigitBits, chunk);
    });
}

void CloudPointTree::OrderRun(std::size_t first, std::size_t last, int shift, std::size_t chunk)
{
    const std::size_t n = last - first;
    if (n < 2)
        return;
    if (n <= chunk) {
        std::vector<MortonKey> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = {CodeAt(first + i), m_points[first + i]};
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < n; ++i)
            m_points[first + i] = keys[i].point;
        return;
    }
    // A large run: split by the next digit through a copy of its indices, in order within each part.
    const int digitShift = std::max(shift, 0);
    std::vector<std::size_t> starts(kDigitValues + 1, 0);
    for (std::size_t i = first; i < last; ++i)
        ++starts[DigitOf(CodeAt(i), digitShift) + 1];
    for (std::size_t value = 0; value < kDigitValues; ++value)
        starts[value + 1] += starts[value];
    {
        std::vector<std::uint32_t> moved(n);
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t i = first; i < last; ++i)
            moved[next[DigitOf(CodeAt(i), digitShift)]++] = m_points[i];
        std::copy(moved.begin(), moved.end(), m_points.begin() + std::ptrdiff_t(first));
    }
    if (shift <= 0)
        return; // the codes within each part are equal
    for (std::size_t value = 0; value < kDigitValues; ++value)
        OrderRun(first + starts[value], first + starts[value + 1], shift - kDigitBits, chunk);
}

std::size_t CloudPointTree::Split(std::size_t first, std::size_t last) const
{
    // Where the highest bit that differs within the run turns on: both halves are cells of the curve.
    // A run of equal codes is halved.
    const std::uint64_t differ = CodeAt(first) ^ CodeAt(last - 1);
    if (differ == 0)
        return first + (last - first) / 2;
    const std::uint64_t bit = std::uint64_t(1) << (63 - std::countl_zero(differ));
    std::size_t low = first, high = last - 1; // the first place whose code has the bit lies in (low, high]
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        ((CodeAt(middle) & bit) == 0 ? low : high) = middle;
    }
    return high;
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

std::uint32_t CloudPointTree::CountNodes(std::size_t first, std::size_t last) const
{
    if (last - first <= kPointsPerLeaf)
        return 1;
    const std::size_t middle = Split(first, last);
    return 1 + CountNodes(first, middle) + CountNodes(middle, last);
}

void CloudPointTree::BuildNode(std::size_t first, std::size_t last, std::uint32_t& next)
{
    const std::uint32_t index = next++;
    if (last - first <= kPointsPerLeaf) {
        m_nodes[index] = {BoxOf(first, last), std::uint32_t(first), std::uint32_t(last - first)};
        return;
    }
    const std::size_t middle = Split(first, last);
    BuildNode(first, middle, next);
    const std::uint32_t right = next;
    BuildNode(middle, last, next);
    m_nodes[index] = {Union(m_nodes[index + 1].box, m_nodes[right].box), right, 0};
}

void CloudPointTree::CollectRuns(std::size_t first, std::size_t last, std::size_t grain, std::vector<Run>& runs) const
{
    if (last - first <= grain) {
        runs.emplace_back(first, last);
        return;
    }
    const std::size_t middle = Split(first, last);
    CollectRuns(first, middle, grain, runs);
    CollectRuns(middle, last, grain, runs);
}

void CloudPointTree::JoinRuns(std::size_t first, std::size_t last, std::size_t grain,
                              const std::vector<std::uint32_t>& sizes, std::vector<std::uint32_t>& places,
                              std::vector<std::uint32_t>& joins, std::uint32_t& next)
{
    if (last - first <= grain) {
        places.push_back(next);
        next += sizes[places.size() - 1];
        return;
    }
    const std::uint32_t index = next++;
    joins.push_back(index);
    const std::size_t middle = Split(first, last);
    JoinRuns(first, middle, grain, sizes, places, joins, next);
    m_nodes[index] = {Box{}, next, 0};
    JoinRuns(middle, last, grain, sizes, places, joins, next);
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
