#pragma once
// The two points of a set farthest apart, the same pair that comparing every pair finds (the largest
// Vector::Distance; of equal ones the pair of smallest indices, the smaller first), without comparing
// every pair: the points go into a tree of boxes, each box turned to the longest chord of its own
// points, and two boxes are searched only while their farthest corners may still beat the best pair
// found. Points on a curve or a surface (outlines, circles, spheres) cost about n log n.
#include "olmarek/Vector.h"

#include <vector>

namespace olmarek
{

struct FarthestPair {
    int first = 0;
    int second = 0;
};

// Points with a coordinate that is not finite have no distance and are passed over. Without two finite
// points the pair is (0, 0); false for an empty set.
bool FindFarthestPair(const std::vector<Vector>& points, FarthestPair& pair);

} // namespace olmarek
