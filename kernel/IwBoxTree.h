#pragma once
// A bounding-volume tree over axis-aligned boxes, built once, read by any number of threads at a
// time: visits the boxes nearest first from a point, as long as the caller's bound allows.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

class IwBoxTree
{
public:
    struct Box
    {
        std::array<double, 3> low{}, high{};
        // Squared distance from the point to the box (0 inside).
        double Distance2(const std::array<double, 3>& p) const
        {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                // Without branches: below the box the first is positive, above it the second.
                const double d = std::max(std::max(low[k] - p[k], p[k] - high[k]), 0.0);
                sum += d * d;
            }
            return sum;
        }
        void Add(const Box& other)
        {
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], other.low[k]);
                high[k] = std::max(high[k], other.high[k]);
            }
        }
    };

    explicit IwBoxTree(std::vector<Box> boxes) : m_boxes(std::move(boxes))
    {
        std::vector<int> items(m_boxes.size());
        for (int i = 0; i < int(items.size()); ++i)
            items[size_t(i)] = i;
        if (items.empty())
            return;
        m_nodes.resize(1);
        Split(0, items, 0, int(items.size()));
    }

    // The distance from the point to the item's box, as VisitNearest gives it.
    double Distance(int item, const std::array<double, 3>& p) const
    {
        return std::sqrt(m_boxes[size_t(item)].Distance2(p));
    }

    // Entries of the search's heap: >= 0 are nodes, < 0 the items -1 - item. Kept by the caller
    // from one search to the next, so that a search allocates nothing once it has grown.
    using Entry = std::pair<double, int>;
    using Heap = std::vector<Entry>;

    // Calls visit(item, boxDistance) for the items in order of their boxes' distances from the point
    // while that distance does not exceed bound() (asked afresh before each step), which must never
    // grow from one call to the next.
    template <class Bound, class Visit>
    void VisitNearest(const std::array<double, 3>& p, const Bound& bound, const Visit& visit, Heap& heap) const
    {
        heap.clear();
        if (m_nodes.empty())
            return;
        const auto nearer = std::greater<Entry>();
        // The bound never grows, so an entry beyond it when met would be beyond it when its turn came.
        double limit = bound();
        auto push = [&](double distance2, int entry) {
            if (Within(distance2, limit)) {
                heap.push_back({distance2, entry});
                std::push_heap(heap.begin(), heap.end(), nearer);
            }
        };
        push(m_nodes[0].box.Distance2(p), 0);
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), nearer);
            const auto [distance2, entry] = heap.back();
            heap.pop_back();
            limit = bound();
            if (!Within(distance2, limit))
                return;
            if (entry < 0) {
                visit(-1 - entry, std::sqrt(distance2));
                limit = bound();
                continue;
            }
            const Node& node = m_nodes[size_t(entry)];
            if (node.count > 0) {
                for (int i = node.first; i < node.first + node.count; ++i)
                    push(m_boxes[size_t(m_items[size_t(i)])].Distance2(p), -1 - m_items[size_t(i)]);
            } else {
                for (int child : {node.first, node.first + 1})
                    push(m_nodes[size_t(child)].box.Distance2(p), child);
            }
        }
    }

private:
    static constexpr int kLeafSize = 4;
    // sqrt(distance2) <= limit; the root is taken only where the squared limit could round the other way.
    static bool Within(double distance2, double limit)
    {
        const double limit2 = limit * limit;
        if (distance2 < limit2 * (1.0 - 1e-15))
            return true;
        if (distance2 > limit2 * (1.0 + 1e-15))
            return false;
        return std::sqrt(distance2) <= limit;
    }
    struct Node
    {
        Box box;
        int first = 0; // first item of a leaf, or first of the two children
        int count = 0; // items of a leaf; 0 for an inner node
    };

    // Fills the node at slot with the items from begin to end.
    void Split(int slot, std::vector<int>& items, int begin, int end)
    {
        Box box = m_boxes[size_t(items[size_t(begin)])];
        for (int i = begin + 1; i < end; ++i)
            box.Add(m_boxes[size_t(items[size_t(i)])]);
        m_nodes[size_t(slot)].box = box;
        if (end - begin <= kLeafSize) {
            m_nodes[size_t(slot)].first = int(m_items.size());
            m_nodes[size_t(slot)].count = end - begin;
            m_items.insert(m_items.end(), items.begin() + begin, items.begin() + end);
            return;
        }
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (box.high[k] - box.low[k] > box.high[axis] - box.low[axis])
                axis = k;
        const int middle = (begin + end) / 2;
        std::nth_element(items.begin() + begin, items.begin() + middle, items.begin() + end, [&](int a, int b) {
            const Box& x = m_boxes[size_t(a)];
            const Box& y = m_boxes[size_t(b)];
            return x.low[axis] + x.high[axis] < y.low[axis] + y.high[axis];
        });
        // Children sit side by side, so an inner node names only the first.
        const int children = int(m_nodes.size());
        m_nodes.resize(m_nodes.size() + 2);
        m_nodes[size_t(slot)].first = children;
        Split(children, items, begin, middle);
        Split(children + 1, items, middle, end);
    }

    std::vector<Box> m_boxes;
    std::vector<Node> m_nodes;
    std::vector<int> m_items;
};
