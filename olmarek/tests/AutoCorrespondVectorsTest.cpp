// The point matchers against planted solutions: a moved and shuffled copy of the references is
// paired back by its distances, nearby points by proximity, closest first.
#include "olmarek/AutoCorrespondVectors.h"
#include "olmarek/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace auto_correspond_vectors_test
{

// The reference index of every point, -1 when it has none.
std::vector<int> Partners(const AutoCorrespondVectors& matcher, size_t points)
{
    std::vector<int> partners(points, -1);
    for (uint32_t pair : matcher.GetPairs())
        partners[size_t(AutoCorrespondVectors::PointOf(pair))] = AutoCorrespondVectors::ReferenceOf(pair);
    return partners;
}

TEST(AutoCorrespondVectors, ProximityPairsTheClosestCandidatesFirst)
{
    ProximityAutoCorrespondVectors matcher;
    matcher.SetThreshold(0.5);
    matcher.SetReferences({Vector(0, 0, 0), Vector(10, 0, 0), Vector(0, 10, 0)});
    // Points 1 and 2 both lie near reference 0; point 2 is the closer one.
    matcher.SetPoints({Vector(10.1, 0, 0), Vector(0.3, 0, 0), Vector(0, 0.1, 0), Vector(50, 50, 50)});
    ASSERT_TRUE(matcher.Run());
    EXPECT_EQ(Partners(matcher, 4), (std::vector<int>{1, -1, 0, -1}));
}

TEST(AutoCorrespondVectors, InterPointDistancesFindAMovedShuffledCopy)
{
    const std::vector<Vector> references{Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 40, 0), Vector(10, 20, 70),
                                         Vector(-30, 60, 5)};
    Transform motion;
    motion.SetRotation(20, -35, 110);
    motion.SetTranslation(500, -200, 42);
    const std::vector<int> origin{3, 0, 4, 1, 2}; // point i is reference origin[i], moved
    std::vector<Vector> points;
    for (int reference : origin)
        points.push_back(motion * references[size_t(reference)]);
    points.push_back(Vector(1000, 1000, 1000)); // no counterpart

    InterPointDistanceAutoCorrespondVectors matcher;
    matcher.SetThreshold(0.01);
    matcher.SetReferences(references);
    matcher.SetPoints(points);
    ASSERT_TRUE(matcher.Run());
    std::vector<int> expected = origin;
    expected.push_back(-1);
    EXPECT_EQ(Partners(matcher, points.size()), expected);
}

TEST(AutoCorrespondVectors, UnusableInputsAreRefused)
{
    ProximityAutoCorrespondVectors proximity;
    proximity.SetReferences({Vector(0, 0, 0)});
    proximity.SetPoints({Vector(0, 0, 0)});
    for (double threshold : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        proximity.SetThreshold(threshold);
        EXPECT_FALSE(proximity.Run()) << threshold;
        EXPECT_TRUE(proximity.GetPairs().empty());
    }
    proximity.SetThreshold(1);
    proximity.SetPoints({Vector(0, std::numeric_limits<double>::infinity(), 0)});
    EXPECT_FALSE(proximity.Run());

    InterPointDistanceAutoCorrespondVectors distances;
    distances.SetThreshold(1);
    distances.SetReferences({Vector(0, 0, 0)});
    distances.SetPoints(std::vector<Vector>(1001, Vector(1, 2, 3)));
    EXPECT_FALSE(distances.Run());
}

} // namespace auto_correspond_vectors_test
