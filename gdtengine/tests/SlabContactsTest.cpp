#include "gdtengine/numerics/SlabContacts.h"

#include "ExactZones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace GDTAnalysis;

namespace
{

// A slab 0 <= z <= 0.2 whose top face holds three points over one point of the bottom face, with
// points strictly inside; its exact normal is z.
Points FacetOverVertex()
{
    Points points = {CPoint(-10, -6, 0.2), CPoint(10, -6, 0.2), CPoint(0, 12, 0.2), CPoint(1, 1, 0)};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            points.emplace_back(-4 + 4 * i, -4 + 4 * j, 0.05 + 0.1 * ((i + 2 * j) % 3) / 2);
    return points;
}

TEST(SlabContacts, FindsTheExactNormalFromATiltedStart)
{
    const Points points = FacetOverVertex();
    for (double tilt : {0.0, 1e-7, 1e-4, 1e-2, 0.1, 0.5}) {
        CVector normal(tilt, -tilt / 2, 1);
        ASSERT_TRUE(NarrowestSlab(points, normal)) << tilt;
        EXPECT_NEAR(normal.GetX(), 0, 1e-15) << tilt;
        EXPECT_NEAR(normal.GetY(), 0, 1e-15) << tilt;
        EXPECT_NEAR(normal.GetZ(), 1, 1e-15) << tilt;
    }
    // The side of the start is kept.
    CVector down(0.01, 0, -1);
    ASSERT_TRUE(NarrowestSlab(points, down));
    EXPECT_NEAR(down.GetZ(), -1, 1e-15);
}

// Points on two known parallel planes, an edge of each face crossing the other's seen along the
// normal, with interior points, far from the origin: the planted slab is the narrowest.
TEST(SlabContacts, FindsAPlantedSlabFarFromTheOrigin)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0), inside(0.05, 0.95);
    for (int trial = 0; trial < 6; ++trial) {
        const CVector n = CUnitVector(CVector(0.3 * uniform(random), 0.3 * uniform(random), 1.0));
        const CVector u = CUnitVector(n.GetPerpendicular()), v = CUnitVector(n.Cross(u));
        const CPoint origin(1000 + 100 * uniform(random), -2000, 500);
        const double width = 0.01 + 0.05 * inside(random);
        auto at = [&](double a, double b, double h) { return origin + u * a + v * b + n * h; };
        // Top face: a long edge along u; bottom face: a long edge along v; both cross at the middle.
        Points points = {at(-40, 0.3, width), at(40, -0.2, width), at(0.4, -30, 0), at(-0.3, 30, 0)};
        for (int i = 0; i < 200; ++i)
            points.push_back(at(30 * uniform(random), 30 * uniform(random), width * inside(random)));
        const CVector start = n + u * (0.02 * uniform(random)) + v * (0.02 * uniform(random));
        CVector normal = start;
        ASSERT_TRUE(NarrowestSlab(points, normal)) << trial;
        EXPECT_NEAR(SpreadAlong(points, normal), width, 1e-12) << trial;
        EXPECT_NEAR(CVector(normal).Dot(n), 1.0, 1e-13) << trial;
    }
}

// Small flat sets against every face-vertex and edge-edge slab.
TEST(SlabContacts, MatchesTheExhaustiveSlabOnSmallSets)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        Points points;
        const int count = 5 + static_cast<int>(seed % 4) * 5;
        for (int i = 0; i < count; ++i) {
            const double x = 10 * uniform(random), y = 10 * uniform(random);
            points.emplace_back(x, y, 0.02 * x - 0.01 * y + 0.1 * uniform(random));
        }
        CVector normal(0, 0, 1);
        ASSERT_TRUE(NarrowestSlab(points, normal)) << seed;
        const double exact = ExactFlatness(points);
        EXPECT_NEAR(SpreadAlong(points, normal), exact, 1e-13) << seed;
    }
}

// Dense grids on both faces make every pivot degenerate; the exact normal is still z.
TEST(SlabContacts, DenseFacesStillGiveTheExactNormal)
{
    Points points;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            points.emplace_back(i, j, 0);
            points.emplace_back(i + 0.5, j + 0.5, 1);
        }
    CVector normal(1e-3, -2e-3, 1);
    ASSERT_TRUE(NarrowestSlab(points, normal));
    EXPECT_NEAR(normal.GetX(), 0, 1e-15);
    EXPECT_NEAR(normal.GetY(), 0, 1e-15);
    EXPECT_NEAR(SpreadAlong(points, normal), 1.0, 1e-13);
}

TEST(SlabContacts, PointsThatSpanNoPlaneLeaveTheNormal)
{
    for (const Points& points : {Points{CPoint(), CPoint(1, 1, 1)}, Points{CPoint(), CPoint(1, 2, 3), CPoint(2, 4, 6)},
                                 Points{CPoint(1, 1, 1), CPoint(1, 1, 1), CPoint(1, 1, 1), CPoint(1, 1, 1)}}) {
        CVector normal(0, 0, 2);
        EXPECT_FALSE(NarrowestSlab(points, normal)) << points.size();
        EXPECT_EQ(normal.GetZ(), 2);
    }
    // Coplanar points: the plane itself, from any start on its side.
    CVector normal(0.1, 0.2, 2);
    ASSERT_TRUE(NarrowestSlab({CPoint(0, 0, 0), CPoint(1, 0, 0), CPoint(0, 1, 0), CPoint(1, 1, 0)}, normal));
    EXPECT_NEAR(normal.GetZ(), 1, 1e-15);
}

} // namespace
