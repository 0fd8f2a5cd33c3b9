#include "gdtengine/numerics/PlanarCircles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>

using namespace GDTAnalysis;

namespace PlanarCircleCases
{

double AnnulusWidth(const std::vector<PlanarPoint>& points, PlanarPoint c)
{
    double low = 1e300, high = -1e300;
    for (const PlanarPoint& p : points) {
        const double d = std::hypot(p.x - c.x, p.y - c.y);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    return high - low;
}

// The narrowest annulus is centred where two pairs of points have the same bisector point, or
// at the circumcentre of three points: the smallest width over all of those centres.
double ExactAnnulusWidth(const std::vector<PlanarPoint>& p)
{
    const size_t n = p.size();
    double best = 1e300;
    // The points x with |x - a| = |x - b|: 2 (b - a) · x = |b|² - |a|².
    auto bisector = [&](size_t a, size_t b) {
        return std::array<double, 3>{2 * (p[b].x - p[a].x), 2 * (p[b].y - p[a].y),
                                     p[b].x * p[b].x + p[b].y * p[b].y - p[a].x * p[a].x - p[a].y * p[a].y};
    };
    auto meet = [&](const std::array<double, 3>& e, const std::array<double, 3>& f) {
        const double det = e[0] * f[1] - e[1] * f[0];
        if (std::fabs(det) > 1e-12)
            best = std::min(best, AnnulusWidth(p, {(e[2] * f[1] - e[1] * f[2]) / det, (e[0] * f[2] - e[2] * f[0]) / det}));
    };
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    if (c != a || d != b)
                        meet(bisector(a, b), bisector(c, d));
    return best;
}

TEST(PlanarCircles, EnclosingCircleOfDegenerateSets)
{
    // One point, repeated points, and points on one line: the farthest pair spans the circle.
    struct Case {
        const char* what;
        std::vector<PlanarPoint> points;
        PlanarPoint centre;
        double radius;
    } cases[] = {
        {"one point", {{3, 4}}, {3, 4}, 0},
        {"repeated", {{1, 1}, {1, 1}, {1, 1}}, {1, 1}, 0},
        {"on a line", {{0, 0}, {2, 1}, {-4, -2}, {6, 3}, {1, 0.5}}, {1, 0.5}, 2.5 * std::sqrt(5.0)},
        {"a square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}, {1, 1}, std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PlanarCircle> circle = SmallestEnclosingCircle(c.points);
        ASSERT_TRUE(circle);
        EXPECT_NEAR(circle->centre.x, c.centre.x, 1e-12);
        EXPECT_NEAR(circle->centre.y, c.centre.y, 1e-12);
        EXPECT_NEAR(circle->radius, c.radius, 1e-12);
    }
    EXPECT_FALSE(SmallestEnclosingCircle({}));
}

TEST(PlanarCircles, NarrowestAnnulusOfPlantedContacts)
{
    // Radii 5.02 at 0, 90, 180 and 270 degrees and 5 at 45, 135, 225 and 315 about (1, 2): the
    // outer and inner contacts alternate, so no move narrows the annulus of width 0.02.
    std::vector<PlanarPoint> points;
    for (int k = 0; k < 8; ++k) {
        const double a = std::numbers::pi / 4 * k, r = k % 2 ? 5.0 : 5.02;
        points.push_back({1 + r * std::cos(a), 2 + r * std::sin(a)});
    }
    for (PlanarPoint start : {PlanarPoint{1.001, 2.002}, PlanarPoint{0.999, 1.9995}, PlanarPoint{1.5, 1.5}}) {
        const std::optional<PlanarPoint> centre = NarrowestAnnulusCentre(points, start);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, 1, 1e-13);
        EXPECT_NEAR(centre->y, 2, 1e-13);
    }
    EXPECT_FALSE(NarrowestAnnulusCentre({{0, 0}, {1, 0}}, {0.5, 0.5}));
    // Points on one line span no circle.
    EXPECT_FALSE(NarrowestAnnulusCentre({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0.5, 0.5}));
}

// Two known concentric circles far from the origin, each holding points that alternate with the
// other's, with interior points: the planted annulus is the narrowest.
TEST(PlanarCircles, NarrowestAnnulusOfPlantedCircles)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 5; ++trial) {
        const PlanarPoint c{2000 + 10 * unit(random), -1500 + 10 * unit(random)};
        const double r = 20 + 30 * unit(random), width = 0.005 + 0.05 * unit(random);
        std::vector<PlanarPoint> points;
        for (int k = 0; k < 4; ++k) {
            const double outer = std::numbers::pi / 2 * k + 0.2 * unit(random), inner = outer + std::numbers::pi / 4;
            points.push_back({c.x + (r + width) * std::cos(outer), c.y + (r + width) * std::sin(outer)});
            points.push_back({c.x + r * std::cos(inner), c.y + r * std::sin(inner)});
        }
        for (int i = 0; i < 500; ++i) {
            const double a = 2 * std::numbers::pi * unit(random), d = r + width * (0.02 + 0.96 * unit(random));
            points.push_back({c.x + d * std::cos(a), c.y + d * std::sin(a)});
        }
        const std::optional<PlanarPoint> centre = NarrowestAnnulusCentre(points, {c.x + 0.3, c.y - 0.2});
        ASSERT_TRUE(centre) << trial;
        EXPECT_NEAR(centre->x, c.x, 1e-10) << trial;
        EXPECT_NEAR(centre->y, c.y, 1e-10) << trial;
        EXPECT_NEAR(AnnulusWidth(points, *centre), width, 1e-11) << trial;
    }
}

// Small sets against every centre that two pairs or a triple of the points define.
TEST(PlanarCircles, NarrowestAnnulusMatchesEveryContactSet)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<PlanarPoint> points;
        const int count = 5 + static_cast<int>(seed % 3) * 3;
        for (int i = 0; i < count; ++i) {
            const double a = 2 * std::numbers::pi * unit(random), d = 10 + 0.3 * unit(random);
            points.push_back({3 + d * std::cos(a), -1 + d * std::sin(a)});
        }
        const std::optional<PlanarPoint> centre = NarrowestAnnulusCentre(points, {3.2, -1.1});
        ASSERT_TRUE(centre) << seed;
        EXPECT_NEAR(AnnulusWidth(points, *centre), ExactAnnulusWidth(points), 1e-12) << seed;
    }
}

} // namespace PlanarCircleCases
