#include "olmarek/FarthestPair.h"

#include <algorithm>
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
        if (d > distance || (d == distance && IsBefore(i, j)))
            distance = d, first = i, second = j;
    }
    bool IsBefore(int i, int j) const { return i < first || (i == first && j < second); }
};

// A point of the search: its coordinates, kept together for speed, and its index in the caller's set.
struct Item {
    double at[3];
    int index;
};

// The distance as Vector::Distance measures it: the same differences, the same length.
double Distance(const Item& a, const Item& b)
{
    return Vector(a.at[0] - b.at[0], a.at[1] - b.at[1], a.at[2] - b.at[2]).Length();
}

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Points of the tree: items[begin, end). Two boxes hold them: one along the coordinate axes, which
// bounds the computed distances exactly (each step of Vector::Distance rounds monotonically), and one
// turned to the points' longest chord, which is far tighter around a piece of a tilted curve.
struct Node {
    int begin = 0;
    int end = 0;
    int children[2] = {-1, -1};
    double low[3] = {};
    double high[3] = {};
    double centre[3] = {};
    double axes[3][3] = {};
    double half[3] = {};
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
        const Item* lowest[3];
        const Item* highest[3];
        std::fill(lowest, lowest + 3, &m_items[std::size_t(begin)]);
        std::fill(highest, highest + 3, &m_items[std::size_t(begin)]);
        for (int i = begin; i < end; ++i) {
            const Item& item = m_items[std::size_t(i)];
            for (int k = 0; k < 3; ++k) {
                if (item.at[k] < lowest[k]->at[k])
                    lowest[k] = &item;
                if (item.at[k] > highest[k]->at[k])
                    highest[k] = &item;
            }
            if (item.index < node.smallest)
                node.nextSmallest = node.smallest, node.smallest = item.index;
            else if (item.index < node.nextSmallest)
                node.nextSmallest = item.index;
        }
        int axis = 0;
        for (int k = 0; k < 3; ++k) {
            node.low[k] = lowest[k]->at[k];
            node.high[k] = highest[k]->at[k];
            if (node.high[k] - node.low[k] > node.high[axis] - node.low[axis])
                axis = k;
        }
        TurnedBox(node, *lowest[axis], *highest[axis]);
        if (end - begin > kLeafPoints) {
            const int middle = begin + (end - begin) / 2;
            std::nth_element(m_items.begin() + begin, m_items.begin() + middle, m_items.begin() + end,
                             [axis](const Item& a, const Item& b) { return a.at[axis] < b.at[axis]; });
            node.children[0] = Build(begin, middle);
            node.children[1] = Build(middle, end);
        }
        m_nodes[std::size_t(index)] = node;
        return index;
    }

    // The box along the chord between the points lowest and highest along the widest coordinate axis,
    // and across it towards the point farthest from the chord's line, so that a piece of a surface gets
    // a box thin along its normal.
    void TurnedBox(Node& node, const Item& from, const Item& to) const
    {
        const double* origin = from.at;
        Vector chord(to.at[0] - origin[0], to.at[1] - origin[1], to.at[2] - origin[2]);
        if (!chord.Normalize())
            chord = Vector(1, 0, 0);
        const double along[3] = {chord.x, chord.y, chord.z};
        Vector across(0, 0, 0);
        double widest = 0.0;
        for (int i = node.begin; i < node.end; ++i) {
            const double* p = m_items[std::size_t(i)].at;
            const double offset[3] = {p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]};
            const double t = Dot(offset, along);
            const double off[3] = {offset[0] - t * along[0], offset[1] - t * along[1], offset[2] - t * along[2]};
            const double d = Dot(off, off);
            if (d > widest)
                widest = d, across = Vector(off[0], off[1], off[2]);
        }
        // Without such a point, the coordinate axis least along the chord, made square to it.
        if (!across.Normalize()) {
            const double ax = std::fabs(chord.x), ay = std::fabs(chord.y), az = std::fabs(chord.z);
            (ax <= ay && ax <= az ? across.x : ay <= az ? across.y : across.z) = 1.0;
            across -= chord * chord.Dot(across);
            across.Normalize();
        }
        const Vector third = chord.Cross(across);
        const Vector axes[3] = {chord, across, third};
        for (int k = 0; k < 3; ++k) {
            node.axes[k][0] = axes[k].x;
            node.axes[k][1] = axes[k].y;
            node.axes[k][2] = axes[k].z;
        }
        double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (int i = node.begin; i < node.end; ++i) {
            const double* p = m_items[std::size_t(i)].at;
            const double offset[3] = {p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]};
            for (int k = 0; k < 3; ++k) {
                const double t = Dot(offset, node.axes[k]);
                low[k] = std::min(low[k], t);
                high[k] = std::max(high[k], t);
            }
        }
        for (int c = 0; c < 3; ++c)
            node.centre[c] = origin[c];
        for (int k = 0; k < 3; ++k) {
            const double middle = 0.5 * (low[k] + high[k]);
            for (int c = 0; c < 3; ++c)
                node.centre[c] += node.axes[k][c] * middle;
            // Room for the rounding of the projections and of the centre.
            node.half[k] = 0.5 * (high[k] - low[k]) + m_margin;
        }
    }

    // An upper bound of every computed distance between the boxes' points, exact: the longest gap
    // along each coordinate axis, measured as Vector::Distance measures.
    static double AxisBound(const Node& a, const Node& b)
    {
        return Vector(std::max(a.high[0] - b.low[0], b.high[0] - a.low[0]), std::max(a.high[1] - b.low[1], b.high[1] - a.low[1]),
                      std::max(a.high[2] - b.low[2], b.high[2] - a.low[2]))
            .Length();
    }

    // The distance between the turned boxes' farthest corners, with room for rounding: the longest
    // distance from a corner of the one to the other, over the corners of the one.
    double TurnedBound(const Node& a, const Node& b) const
    {
        const double between[3] = {a.centre[0] - b.centre[0], a.centre[1] - b.centre[1], a.centre[2] - b.centre[2]};
        double centre[3];
        double along[3][3]; // along[j][k]: a's axis j on b's axis k, times a's half
        for (int k = 0; k < 3; ++k) {
            centre[k] = Dot(between, b.axes[k]);
            for (int j = 0; j < 3; ++j)
                along[j][k] = a.half[j] * Dot(a.axes[j], b.axes[k]);
        }
        double longest = 0.0;
        for (int corner = 0; corner < 8; ++corner) {
            double squared = 0.0;
            for (int k = 0; k < 3; ++k) {
                double t = centre[k];
                for (int j = 0; j < 3; ++j)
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
        Next next[3];
        int count = 0;
        if (ia == ib) {
            next[count++] = {a.children[0], a.children[0], 0};
            next[count++] = {a.children[0], a.children[1], 0};
            next[count++] = {a.children[1], a.children[1], 0};
        } else if (b.IsLeaf() || (!a.IsLeaf() && a.Size() >= b.Size())) {
            next[count++] = {a.children[0], ib, 0};
            next[count++] = {a.children[1], ib, 0};
        } else {
            next[count++] = {ia, b.children[0], 0};
            next[count++] = {ia, b.children[1], 0};
        }
        // The most promising first, so that the best grows early and prunes the rest.
        for (int i = 0; i < count; ++i)
            next[i].bound = AxisBound(m_nodes[std::size_t(next[i].a)], m_nodes[std::size_t(next[i].b)]);
        std::sort(next, next + count, [](const Next& x, const Next& y) { return x.bound > y.bound; });
        for (int i = 0; i < count; ++i)
            Visit(next[i].a, next[i].b);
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
            items.push_back({{points[i].x, points[i].y, points[i].z}, int(i)});
    if (items.size() < 2)
        return true;
    const int firstTwo[2] = {items[0].index, items[1].index};
    // Equal points are one: its smallest index stands for it in every pair.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        for (int k = 0; k < 3; ++k)
            if (a.at[k] != b.at[k])
                return a.at[k] < b.at[k];
        return a.index < b.index;
    });
    items.erase(std::unique(items.begin(), items.end(),
                            [](const Item& a, const Item& b) {
                                return a.at[0] == b.at[0] && a.at[1] == b.at[1] && a.at[2] == b.at[2];
                            }),
                items.end());
    if (items.size() == 1) {
        pair = {firstTwo[0], firstTwo[1]};
        return true;
    }
    double scale = 0.0;
    for (const Item& item : items)
        scale = std::max({scale, std::fabs(item.at[0]), std::fabs(item.at[1]), std::fabs(item.at[2])});
    Search search(std::move(items), scale);
    const Best& best = search.Run();
    pair = {best.first, best.second};
    return true;
}

} // namespace olmarek
