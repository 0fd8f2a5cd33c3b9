// The farthest pair of a point set against comparing every pair: the same pair, ties and all.
#include "olmarek/FarthestPair.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace
{

using olmarek::FarthestPair;
using olmarek::FindFarthestPair;

// Every pair in order; the first strictly longest one stays.
FarthestPair EveryPair(const std::vector<Vector>& points)
{
    // With one point the loops compare nothing and the default pair is returned as it stands.
    FarthestPair pair;
    // Below any distance, so that a first pair of equal points, at distance 0, is still taken.
    double farthest = -1.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double d = points[i].Distance(points[j]);
            // Strictly greater keeps the earliest of equally long pairs. A distance that is not a
            // number compares false, so such a pair is passed over.
            if (d > farthest) {
                farthest = d;
                pair = {int(i), int(j)};
            }
        }
    return pair;
}

constexpr double kPi = 3.14159265358979323846;

// The generator goes to the callback by reference, so each point carries on the one random
// sequence, and a fixed seed gives the same set on each run.
std::vector<Vector> Generate(int count, const std::function<Vector(std::mt19937&)>& point, unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::vector<Vector> points;
    for (int i = 0; i < count; ++i)
        points.push_back(point(random));
    return points;
}

double Uniform(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A placement that turns a plane off every coordinate plane.
Transform Tilted()
{
    Transform t;
    t.SetTranslationRotation(Vector(120.5, -33.25, 8.0), Vector(31, -47, 112));
    return t;
}

struct Case {
    const char* name;
    std::vector<Vector> points;
};

std::vector<Case> Cases()
{
    const Transform tilted = Tilted();
    std::vector<Case> cases;
    // The language leaves open in which order the three coordinates are drawn, so a set may differ
    // between compilers. That does no harm, as the expected pair is worked out from the same
    // points.
    cases.push_back({"cube", Generate(1500, [](std::mt19937& r) {
                         return Vector(Uniform(r, -5, 5), Uniform(r, -5, 5), Uniform(r, -5, 5));
                     })});
    cases.push_back({"circle in a tilted plane", Generate(2000, [&](std::mt19937& r) {
                         const double a = Uniform(r, 0, 2 * kPi);
                         return tilted.Multiply(Vector(40 * std::cos(a), 40 * std::sin(a), 0));
                     })});
    std::vector<Vector> polygon;
    // An even count gives 512 diameters that would tie in exact arithmetic. After the tilt only
    // rounding tells them apart, so the search has to measure as exactly as the comparison does.
    for (int i = 0; i < 1024; ++i)
        polygon.push_back(tilted.Multiply(Vector(std::cos(2 * kPi * i / 1024), std::sin(2 * kPi * i / 1024), 0)));
    cases.push_back({"regular polygon", polygon});
    cases.push_back({"sphere", Generate(1500, [](std::mt19937& r) {
                         Vector v(Uniform(r, -1, 1), Uniform(r, -1, 1), Uniform(r, -1, 1));
                         v.Normalize();
                         return v * 3.0;
                     })});
    std::vector<Vector> grid; // four equal body diagonals
    // The point at index 100x + 10y + z is (9 - x, y, z). The diagonal from (9, 0, 0) to (0, 9, 9)
    // joins indexes 0 and 999 and comes first in pair order, so it must win over the three others
    // of the same length.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 10; ++z)
                grid.emplace_back(9 - x, y, z);
    cases.push_back({"grid", grid});
    cases.push_back({"on one line", Generate(1000, [](std::mt19937& r) {
                         const double t = Uniform(r, -1, 1);
                         return Vector(1 + 2 * t, -3 * t, 0.5 * t);
                     })});
    // Rounding leaves at most 5 * 5 = 25 different places for 300 points, so the longest distance
    // occurs between many index pairs and the lowest must be reported.
    std::vector<Vector> repeated = Generate(300, [](std::mt19937& r) {
        return Vector(std::round(Uniform(r, 0, 4)), std::round(Uniform(r, 0, 4)), 0);
    });
    cases.push_back({"many equal points", repeated});
    // Every distance is 0, so the expected pair is 0 and 1.
    cases.push_back({"all equal", std::vector<Vector>(40, Vector(2, 2, 2))});
    // A single point still counts as success: the search must return true and leave the same pair
    // as the default one.
    cases.push_back({"one point", {Vector(1, 2, 3)}});
    cases.push_back({"two points", {Vector(1, 2, 3), Vector(-1, 0, 3)}});
    // Near 1e6 doubles lie about 1.2e-10 apart, which resolves a spread of 1e-3. Squares of the
    // coordinates themselves, near 1e12, lie about 1.2e-4 apart and would lose most of it, so only
    // differences may be squared.
    cases.push_back({"far from the origin", Generate(1000, [](std::mt19937& r) {
                         return Vector(1e6 + Uniform(r, 0, 1e-3), -1e6 + Uniform(r, 0, 1e-3), 1e6);
                     })});
    // Squares that vanish or overflow: every pair as long as every other.
    cases.push_back({"too small to square", Generate(400, [](std::mt19937& r) {
                         return Vector(Uniform(r, -1e-200, 1e-200), Uniform(r, -1e-200, 1e-200), 0);
                     })});
    cases.push_back({"too large to square", Generate(400, [](std::mt19937& r) {
                         return Vector(Uniform(r, -1e200, 1e200), Uniform(r, -1e200, 1e200), 0);
                     })});
    // Two clusters a unit apart, spread far below the unit's rounding: every pair across ties.
    cases.push_back({"ties across two clusters", Generate(600, [](std::mt19937& r) {
                         return Vector(Uniform(r, 0, 1) < 0.5 ? 0.0 : 1.0, Uniform(r, 0, 1e-10), 0);
                     })});
    std::vector<Vector> undefined = Generate(500, [](std::mt19937& r) {
        return Vector(Uniform(r, -1, 1), Uniform(r, -1, 1), Uniform(r, -1, 1));
    });
    // Index 0 is among the spoiled points, so a search that takes its first point as a starting
    // value without a check would go wrong.
    for (std::size_t i = 0; i < undefined.size(); i += 7)
        undefined[i].y = std::numeric_limits<double>::quiet_NaN();
    cases.push_back({"some without a number", undefined});
    // No distance compares greater here, so the expected result is the default pair, again with
    // success.
    cases.push_back({"none with a number", std::vector<Vector>(5, Vector(std::nan(""), 0, 0))});
    return cases;
}

TEST(FarthestPair, IsThePairThatComparingEveryPairFinds)
{
    for (const Case& c : Cases()) {
        FarthestPair found;
        ASSERT_TRUE(FindFarthestPair(c.points, found)) << c.name;
        // The indexes are compared, not the distances, so another pair of the same length fails.
        const FarthestPair expected = EveryPair(c.points);
        EXPECT_EQ(found.first, expected.first) << c.name;
        EXPECT_EQ(found.second, expected.second) << c.name;
    }
}

TEST(FarthestPair, EachRandomSetAgrees)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The size comes from a generator of its own, and at least 2 points make sure that there
        // is a pair to compare.
        std::mt19937 sizes(seed);
        const int count = std::uniform_int_distribution<int>(2, 400)(sizes);
        const std::vector<Vector> points = Generate(
            count,
            [](std::mt19937& r) {
                // Coarse values, so that equal points and equal distances come up.
                return Vector(std::round(Uniform(r, -6, 6)), std::round(Uniform(r, -6, 6)), std::round(Uniform(r, -2, 2)));
            },
            seed);
        FarthestPair found;
        ASSERT_TRUE(FindFarthestPair(points, found));
        const FarthestPair expected = EveryPair(points);
        EXPECT_EQ(found.first, expected.first) << "seed " << seed;
        EXPECT_EQ(found.second, expected.second) << "seed " << seed;
    }
}

TEST(FarthestPair, AnInfinitePointIsPassedOverAndAnEmptySetHasNoPair)
{
    // EveryPair would pick the infinite distance, so this expectation is written out. Without
    // point 1 the longest is 3, between points 0 and 2; points 2 and 3 are only about 2.24 apart.
    std::vector<Vector> points = {Vector(0, 0, 0), Vector(HUGE_VAL, 0, 0), Vector(3, 0, 0), Vector(1, 1, 0)};
    FarthestPair found;
    ASSERT_TRUE(FindFarthestPair(points, found));
    EXPECT_EQ(found.first, 0);
    EXPECT_EQ(found.second, 2);
    // Unlike a single point, no points at all is reported as failure.
    EXPECT_FALSE(FindFarthestPair({}, found));

    VectorArray array;
    array.Add(Vector(1, 0, 0));
    array.Add(Vector(-1, 0, 0));
    // Indexes that cannot be valid, so results that were not written would show.
    int first = -1, second = -1;
    ASSERT_TRUE(array.Find2FarthestPoints(first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
