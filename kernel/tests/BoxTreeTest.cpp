// The box tree's nearest-first walk against every box measured on its own: the items within the
// bound, each once, in order of distance, also when the bound is exactly an item's distance.
#include "kernel/IwBoxTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(BoxTree, VisitsTheBoxesWithinTheBoundNearestFirst)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> at(-50.0, 50.0), size(0.0, 4.0);
    std::vector<IwBoxTree::Box> boxes(300);
    for (IwBoxTree::Box& box : boxes)
        for (int k = 0; k < 3; ++k) {
            box.low[k] = at(random);
            box.high[k] = box.low[k] + size(random);
        }
    const IwBoxTree tree(boxes);
    IwBoxTree::Heap heap;
    for (int trial = 0; trial < 40; ++trial) {
        const std::array<double, 3> p{at(random), at(random), at(random)};
        std::vector<double> distances;
        for (const IwBoxTree::Box& box : boxes)
            distances.push_back(std::sqrt(box.Distance2(p)));
        std::vector<double> sorted = distances;
        std::sort(sorted.begin(), sorted.end());
        // A bound of exactly the distance of some box, and one between two boxes' distances.
        for (const double bound : {sorted[size_t(trial)], std::nextafter(sorted[size_t(trial)], 0.0)}) {
            std::vector<int> visited;
            tree.VisitNearest(p, [&] { return bound; }, [&](int item, double distance) {
                EXPECT_EQ(distance, distances[size_t(item)]);
                visited.push_back(item);
            }, heap);
            std::vector<int> expected;
            for (int i = 0; i < int(boxes.size()); ++i)
                if (distances[size_t(i)] <= bound)
                    expected.push_back(i);
            EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end(),
                                       [&](int a, int b) { return distances[size_t(a)] < distances[size_t(b)]; }));
            std::sort(visited.begin(), visited.end());
            EXPECT_EQ(visited, expected);
        }
    }
}

} // namespace
