#include "olmarek/FarthestPair.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace olmarek
{
namespace
{

constexpr int kLeafPoints = 8;

// The best pair so far: the longest, of equal ones the smallest indices (the smaller first).
struct Best {
    double distance = -1.0;
    int first = 0;
    int second = 0;

    void Offer(double d, int i, int j)
    {
        if (i > j)
            std::swap(i, j);
        if (d > distance || (d == distance && (i < first || (i == first && j < second))))
            distance = d, first = i, second = j;
    }
    bool IsBefore(int i, int j) const { return i < first || (i == first && j < second); }
};

// A point of the search: its coordinates, kept together for speed, and its index in the caller's set.
struct Item {
    double x, y, z;
    int index;

    Vector Place() const { return {x, y, z}; }
    double Coordinate(int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

// The distance as the caller's points measure it.
double Distance(const Item& a, const Item& b)
{
    return a.Place().Distance(b.Place());
}

// Points of the tree: items[begin, end). Two boxes hold them: one along the coordinate axes, which
// bounds the computed distances exactly (each step of Vector::Distance rounds monotonically), and one
// turned to the points' longest chord, which is far tighter around a piece of a tilted curve.
struct Node {
    int begin = 0;
    int end = 0;
    int children[2] = {-1, -1};
    Vector low, high;
    Vector centre;
    std::array<Vector, 3> axes;
    std::array<double, 3> half = {};
    // The two smallest point indices (the second INT_MAX for a single point).
    int smallest = INT_MAX;
    int nextSmallest = INT_MAX;

    bool IsLeaf() const { return children[0] < 0; }
    int Size() const { return end - begin; }
};

class Search
{
public:
    Search(std::vector<Item> items, double scale) : m_items(std::move(items)), m_margin(std::max(1e-12 * scale, 1e-300))
    {
        m_nodes.reserve(4 * m_items.size() / kLeafPoints + 4);
        Build(0, int(m_items.size()));
    }

    const Best& Run()
    {
        Seed();
        Visit(0, 0);
        return m_best;
    }

private:
    int Build(int begin, int end)
    {
        const int index = int(m_nodes.size());
        m_nodes.emplace_back();
        Node node;
        node.begin = begin;
        node.end = end;
        // The items lowest and highest along each coordinate axis.
        std::array<const Item*, 3> lowest, highest;
        lowest.fill(&m_items[std::size_t(begin)]);
        highest = lowest;
        for (int i = begin; i < end; ++i) {
            const Item& item = m_items[std::size_t(i)];
            for (std::size_t k = 0; k < 3; ++k) {
                if (item.Coordinate(int(k)) < lowest[k]->Coordinate(int(k)))
                    lowest[k] = &item;
                if (item.Coordinate(int(k)) > highest[k]->Coordinate(int(k)))
                    highest[k] = &item;
            }
            if (item.index < node.smallest)
                node.nextSmallest = node.smallest, node.smallest = item.index;
            else if (item.index < node.nextSmallest)
                node.nextSmallest = item.index;
        }
        node.low = Vector(lowest[0]->x, lowest[1]->y, lowest[2]->z);
        node.high = Vector(highest[0]->x, highest[1]->y, highest[2]->z);
        const Vector extent = node.high - node.low;
        const std::size_t axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
        TurnedBox(node, *lowest[axis], *highest[axis]);
        if (end - begin > kLeafPoints) {
            const int middle = begin + (end - begin) / 2;
            std::nth_element(m_items.begin() + begin, m_items.begin() + middle, m_items.begin() + end,
                             [axis](const Item& a, const Item& b) {
                                 return a.Coordinate(int(axis)) < b.Coordinate(int(axis));
                             });
            node.children[0] = Build(begin, middle);
            node.children[1] = Build(middle, end);
        }
        m_nodes[std::size_t(index)] = node;
        return index;
    }

    // The box along the chord between the points lowest and highest along the widest coordinate axis.
    void TurnedBox(Node& node, const Item& from, const Item& to) const
    {
        const Vector origin = from.Place();
        Vector chord = to.Place() - origin;
        if (!chord.Normalize())
            chord = Vector(1, 0, 0);
        // Across it, towards the point farthest from the chord's line, so that a piece of a surface
        // gets a box thin along its normal; without such a point, the coordinate axis least along it.
        Vector across(0, 0, 0);
        double widest = 0.0;
        for (int i = node.begin; i < node.end; ++i) {
            Vector offset = m_items[std::size_t(i)].Place() - origin;
            offset -= chord * chord.Dot(offset);
            const double d = offset.Dot(offset);
            if (d > widest)
                widest = d, across = offset;
        }
        if (!across.Normalize()) {
            const double ax = std::fabs(chord.x), ay = std::fabs(chord.y), az = std::fabs(chord.z);
            (ax <= ay && ax <= az ? across.x : ay <= az ? across.y : across.z) = 1.0;
            across -= chord * chord.Dot(across);
            across.Normalize();
        }
        node.axes = {chord, across, chord.Cross(across)};
        std::array<double, 3> low, high;
        low.fill(HUGE_VAL);
        high.fill(-HUGE_VAL);
        for (int i = node.begin; i < node.end; ++i) {
            const Vector offset = m_items[std::size_t(i)].Place() - origin;
            for (int k = 0; k < 3; ++k) {
                const double t = offset.Dot(node.axes[std::size_t(k)]);
                low[std::size_t(k)] = std::min(low[std::size_t(k)], t);
                high[std::size_t(k)] = std::max(high[std::size_t(k)], t);
            }
        }
        node.centre = origin;
        for (std::size_t k = 0; k < 3; ++k) {
            node.centre += node.axes[k] * (0.5 * (low[k] + high[k]));
            // Room for the rounding of the projections and of the centre.
            node.half[k] = 0.5 * (high[k] - low[k]) + m_margin;
        }
    }

    // An upper bound of every computed distance between the boxes' points, exact: the longest gap
    // along each coordinate axis, measured as Vector::Distance measures.
    static double AxisBound(const Node& a, const Node& b)
    {
        const Vector gap(std::max(a.high.x - b.low.x, b.high.x - a.low.x), std::max(a.high.y - b.low.y, b.high.y - a.low.y),
                         std::max(a.high.z - b.low.z, b.high.z - a.low.z));
        return gap.Length();
    }

    // The distance between the turned boxes' farthest corners, with room for rounding: the longest
    // distance from a corner of the one to the other, over the corners of the one.
    double TurnedBound(const Node& a, const Node& b) const
    {
        const Vector between = a.centre - b.centre;
        std::array<double, 3> centre;
        std::array<std::array<double, 3>, 3> along; // along[j][k]: a's axis j on b's axis k, times a's half
        for (std::size_t k = 0; k < 3; ++k) {
            centre[k] = between.Dot(b.axes[k]);
            for (std::size_t j = 0; j < 3; ++j)
                along[j][k] = a.half[j] * a.axes[j].Dot(b.axes[k]);
        }
        double longest = 0.0;
        for (int corner = 0; corner < 8; ++corner) {
            double squared = 0.0;
            for (std::size_t k = 0; k < 3; ++k) {
                double t = centre[k];
                for (std::size_t j = 0; j < 3; ++j)
                    t += (corner >> j & 1) ? along[j][k] : -along[j][k];
                const double reach = std::fabs(t) + b.half[k];
                squared += reach * reach;
            }
            longest = std::max(longest, squared);
        }
        return std::sqrt(longest) + m_margin;
    }

    // Whether a pair of the two nodes may still beat the best: longer, or as long with smaller indices.
    bool MayBeat(const Node& a, const Node& b, bool same, double axisBound) const
    {
        if (axisBound < m_best.distance)
            return false;
        if (axisBound == m_best.distance) {
            const int first = same ? a.smallest : std::min(a.smallest, b.smallest);
            const int second = same ? a.nextSmallest : std::max(a.smallest, b.smallest);
            if (!m_best.IsBefore(first, second))
                return false;
        }
        return !(TurnedBound(a, b) < m_best.distance);
    }

    void Visit(int ia, int ib)
    {
        const Node& a = m_nodes[std::size_t(ia)];
        const Node& b = m_nodes[std::size_t(ib)];
        if (!MayBeat(a, b, ia == ib, AxisBound(a, b)))
            return;
        if (a.IsLeaf() && b.IsLeaf()) {
            CompareAll(a, b, ia == ib);
            return;
        }
        struct Next {
            int a, b;
            double bound;
        };
        std::array<Next, 3> next;
        int count = 0;
        if (ia == ib) {
            next[0] = {a.children[0], a.children[0], 0};
            next[1] = {a.children[0], a.children[1], 0};
            next[2] = {a.children[1], a.children[1], 0};
            count = 3;
        } else if (b.IsLeaf() || (!a.IsLeaf() && a.Size() >= b.Size())) {
            next[0] = {a.children[0], ib, 0};
            next[1] = {a.children[1], ib, 0};
            count = 2;
        } else {
            next[0] = {ia, b.children[0], 0};
            next[1] = {ia, b.children[1], 0};
            count = 2;
        }
        // The most promising first, so that the best grows early and prunes the rest.
        for (int i = 0; i < count; ++i)
            next[std::size_t(i)].bound = AxisBound(m_nodes[std::size_t(next[std::size_t(i)].a)],
                                                   m_nodes[std::size_t(next[std::size_t(i)].b)]);
        std::sort(next.begin(), next.begin() + count, [](const Next& x, const Next& y) { return x.bound > y.bound; });
        for (int i = 0; i < count; ++i)
            Visit(next[std::size_t(i)].a, next[std::size_t(i)].b);
    }

    void CompareAll(const Node& a, const Node& b, bool same)
    {
        for (int i = a.begin; i < a.end; ++i)
            for (int j = same ? i + 1 : b.begin; j < b.end; ++j) {
                const Item &p = m_items[std::size_t(i)], &q = m_items[std::size_t(j)];
                m_best.Offer(Distance(p, q), p.index, q.index);
            }
    }

    // A first pair close to the longest: from a point to the farthest from it, and on while that grows.
    void Seed()
    {
        std::size_t from = 0;
        for (int round = 0; round < 4; ++round) {
            const double before = m_best.distance;
            std::size_t farthest = from;
            double longest = -1.0;
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                const double d = Distance(m_items[from], m_items[i]);
                if (i != from)
                    m_best.Offer(d, m_items[from].index, m_items[i].index);
                if (d > longest)
                    longest = d, farthest = i;
            }
            if (!(m_best.distance > before))
                break;
            from = farthest;
        }
    }

    std::vector<Item> m_items;
    std::vector<Node> m_nodes;
    double m_margin;
    Best m_best;
};

bool IsFinite(const Vector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool FindFarthestPair(const std::vector<Vector>& points, FarthestPair& pair)
{
    pair = {};
    if (points.empty())
        return false;
    std::vector<Item> items;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (IsFinite(points[i]))
            items.push_back({points[i].x, points[i].y, points[i].z, int(i)});
    if (items.size() < 2)
        return true;
    const int firstTwo[2] = {items[0].index, items[1].index};
    // Equal points are one: its smallest index stands for it in every pair.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.x != b.x)
            return a.x < b.x;
        if (a.y != b.y)
            return a.y < b.y;
        if (a.z != b.z)
            return a.z < b.z;
        return a.index < b.index;
    });
    items.erase(std::unique(items.begin(), items.end(),
                            [](const Item& a, const Item& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }),
                items.end());
    if (items.size() == 1) {
        pair = {firstTwo[0], firstTwo[1]};
        return true;
    }
    double scale = 0.0;
    for (const Item& item : items)
        scale = std::max({scale, std::fabs(item.x), std::fabs(item.y), std::fabs(item.z)});
    Search search(std::move(items), scale);
    const Best& best = search.Run();
    pair = {best.first, best.second};
    return true;
}

} // namespace olmarek
