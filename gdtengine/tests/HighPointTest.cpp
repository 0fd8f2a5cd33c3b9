#include "gdtengine/numerics/HighPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace GDTAnalysis;

namespace
{

const CVector up(0, 0, 1);

// Random points on a dome under z = 0.
Points Dome(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-10.0, 10.0);
    Points points;
    for (int i = 0; i < n; ++i) {
        double x = uniform(random), y = uniform(random);
        points.emplace_back(x, y, -0.02 * (x * x + y * y) - 0.1 - std::fabs(uniform(random)) * 0.01);
    }
    return points;
}

TEST(HighPointFit, PointIsTheFirstHighest)
{
    CHighPoint fit;
    CPoint point;
    ASSERT_TRUE(fit.FitPoint({CPoint(0, 0, 1), CPoint(5, 0, 3), CPoint(7, 0, 3)}, up, point));
    EXPECT_EQ(point.GetX(), 5);
    EXPECT_FALSE(fit.FitPoint({}, up, point));
}

TEST(HighPointFit, LineRestsOnTheOutermostPoints)
{
    CHighPoint fit;
    CLine line;
    ASSERT_TRUE(fit.FitLine({CPoint(0, 0, 0), CPoint(2, 0, 4)}, CVector(1, 0, 0), line, false));
    EXPECT_DOUBLE_EQ(line.GetPoint().GetZ(), 2);

    // A profile in the x-z plane: two raised points on either side of the middle.
    Points profile;
    for (int i = 0; i <= 20; ++i) {
        double x = i - 10.0;
        profile.emplace_back(x, 0, -0.01 * x * x);
    }
    profile.emplace_back(-6, 0, 0.5);
    profile.emplace_back(7, 0, 0.8);
    ASSERT_TRUE(fit.FitLine(profile, up, line, false));
    for (const CPoint& p : profile) {
        CVector d = line.GetDirection();
        CVector across = d.Cross(up).Cross(d);
        EXPECT_LE(across.Dot(CVector(line.GetPoint(), p)), 1e-9);
    }
    EXPECT_NEAR(line.DistanceTo(CPoint(-6, 0, 0.5)), 0, 1e-12);
    EXPECT_NEAR(line.DistanceTo(CPoint(7, 0, 0.8)), 0, 1e-12);
    EXPECT_EQ(fit.GetRange(), fit.GetMaximum());

    CLine kept(CPoint(), CVector(1, 0, 0));
    ASSERT_TRUE(fit.FitLine(profile, up, kept, true));
    EXPECT_NEAR(kept.GetPoint().GetZ(), 0.8, 1e-12);
}

TEST(HighPointFit, PlaneMatchesTheBruteForceRestingPlane)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        Points points = Dome(40, seed);
        points.emplace_back(-6, -5, 0.4);
        points.emplace_back(7, -4, 0.9);
        points.emplace_back(0, 8, 0.2);
        points.emplace_back(1, 1, 0.3);
        CHighPoint fit;
        CPlane plane;
        ASSERT_TRUE(fit.FitPlane(points, up, plane, false));

        // Reference: the triangle around the centroid with no point above its plane.
        CPoint centroid = Centroid(points);
        int matches = 0;
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j)
                for (size_t k = j + 1; k < points.size(); ++k) {
                    CPlane t(points[i], CVector(points[i], points[j]).Cross(CVector(points[i], points[k])));
                    int index;
                    double area;
                    if (MaxHeightAbovePlane(up, t, points, index) > 1e-9 ||
                        !PointInTriangle(centroid, up, points[i], points[j], points[k], area))
                        continue;
                    ++matches;
                    EXPECT_LT(CVector(CUnitVector(t.GetNormal())).Cross(plane.GetNormal()).Length(), 1e-12);
                    EXPECT_NEAR(t.DistanceTo(plane.GetPoint()), 0, 1e-9);
                }
        EXPECT_EQ(matches, 1);
        EXPECT_NEAR(fit.GetMaximum(), 0, 1e-9);
    }
}

TEST(HighPointFit, CoplanarPointsRestAtOnce)
{
    Points points = {CPoint(0, 0, 1), CPoint(4, 0, 1), CPoint(0, 4, 1), CPoint(4, 4, 1), CPoint(1, 2, 1)};
    CHighPoint fit;
    CPlane plane;
    ASSERT_TRUE(fit.FitPlane(points, up, plane, false));
    EXPECT_NEAR(plane.GetPoint().DistanceTo(Centroid(points)), 0, 1e-12);
    CPlane kept(CPoint(), CVector(0, 0, -1));
    ASSERT_TRUE(fit.FitPlane(Dome(10, 4), up, kept, true));
    EXPECT_NEAR(fit.GetMinimum(), 0, 1e-12);
}

TEST(HighPointFit, TriangleHelpers)
{
    double area;
    EXPECT_TRUE(PointInTriangle(CPoint(1, 0, 0), up, CPoint(0, 0, 0), CPoint(2, 0, 5), CPoint(0, 2, -1), area));
    EXPECT_FALSE(PointInTriangle(CPoint(3, 3, 0), up, CPoint(0, 0, 0), CPoint(2, 0, 0), CPoint(0, 2, 0), area));
    EXPECT_DOUBLE_EQ(area, 2);
    EXPECT_DOUBLE_EQ(TriangleArea(0, 0, 4, 0, 0, 3), 6);
    Points points = Dome(8, 5);
    int a, b;
    EXPECT_EQ(MaxHeightAbovePlane(up, CPlane(CPoint(), up), points, a),
              MaxHeightAbovePlane(up, CPlane(CPoint(), up * -1.0), points, b));
    EXPECT_EQ(a, b);
}

} // namespace
