// Cloud::FindClosestPoint against a plain scan written here: every point in cloud order, the first
// strictly nearer one kept, starting from a reach of 1e9 squared units; before and after the cloud
// has answered enough queries to build its tree, and after changes of the points.
#include "app/CTApp.h"
#include "surfacing/Cloud.h"
#include "olmarek/Transform.h"
#include "surfacing/CloudNearestPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{

// The scan's answer, or nothing when the cloud is empty.
bool ScanClosest(const Cloud& cloud, const Vector& position, Vector& result)
{
    if (cloud.GetPointCount() == 0)
        return false;
    double best = 1e9;
    result = Vector();
    for (int i = 0; i < cloud.GetPointCount(); ++i) {
        const CloudPoint& p = cloud.GetPoint(std::size_t(i));
        const double dx = double(p.x) - position.x;
        const double dy = double(p.y) - position.y;
        const double dz = double(p.z) - position.z;
        const double d = dx * dx + dy * dy + dz * dz;
        if (d < best) {
            best = d;
            result = Vector(p.x, p.y, p.z);
        }
    }
    return true;
}

// Asks the cloud and the scan at every position, enough times over for the cloud to build its tree,
// and expects the very same answers.
void ExpectScanAnswers(Cloud& cloud, const std::vector<Vector>& positions)
{
    const int rounds = CloudNearestPoint::ScansBeforeTree(std::size_t(cloud.GetPointCount())) /
                           int(positions.size() ? positions.size() : 1) +
                       2;
    for (int round = 0; round < rounds; ++round)
        for (const Vector& position : positions) {
            Vector expected(7, 7, 7), found(7, 7, 7);
            const bool scanned = ScanClosest(cloud, position, expected);
            ASSERT_EQ(cloud.FindClosestPoint(position, found), scanned);
            ASSERT_EQ(found, expected) << "round " << round << " at " << position.x << ' ' << position.y << ' '
                                       << position.z;
        }
}

// Points on the integer lattice of side n in a shuffled order, each given twice, and a few points
// that no scan can pick.
void FillShuffledLattice(Cloud& cloud, int n, unsigned seed)
{
    std::vector<Vector> points;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z)
                points.emplace_back(x, y, z);
    points.insert(points.end(), points.begin(), points.end());
    std::shuffle(points.begin(), points.end(), std::mt19937(seed));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    cloud.AddPoint(nan, 0.0f, 0.0f, 1);
    cloud.AddPoint(0.5f, inf, 0.5f, 1);
    for (const Vector& p : points)
        cloud.AddPoint(p);
    cloud.AddPoint(0.5f, 0.5f, -inf, 1);
}

// Positions in and around the lattice, many of them equally near to two, four or eight points.
std::vector<Vector> LatticePositions(int n, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> cell(-2, 2 * n + 2);
    std::vector<Vector> positions;
    for (int i = 0; i < 40; ++i) {
        const double x = 0.5 * cell(engine);
        const double y = 0.5 * cell(engine);
        const double z = 0.5 * cell(engine);
        positions.emplace_back(x, y, z);
    }
    return positions;
}

TEST(CloudClosestPoint, TiesGoToTheFirstPointInCloudOrder)
{
    Cloud cloud;
    FillShuffledLattice(cloud, 12, 3);
    ExpectScanAnswers(cloud, LatticePositions(12, 5));
}

// Positions near the cloud's own points: on them, halfway between two (where ties fall) and scattered
// over their box and beyond.
std::vector<Vector> PositionsAround(const Cloud& cloud, unsigned seed)
{
    std::vector<Vector> positions{Vector(), Vector(-1e4, 3, 7)};
    const int n = cloud.GetPointCount();
    if (n == 0)
        return positions;
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> pick(0, n - 1);
    std::uniform_real_distribution<double> spread(-1.25, 1.25);
    const auto at = [&](int i) {
        const CloudPoint& p = cloud.GetPoint(std::size_t(i));
        return Vector(p.x, p.y, p.z);
    };
    for (int i = 0; i < 30; ++i) {
        const Vector a = at(pick(engine)), b = at(pick(engine));
        positions.push_back(a);
        positions.push_back((a + b) / 2.0);
        positions.emplace_back(spread(engine) * 50.0, spread(engine) * 50.0, spread(engine) * 50.0);
    }
    return positions;
}

struct CloudCase {
    const char* name;
    void (*fill)(Cloud&);
};

const CloudCase kCloudCases[] = {
    {"random", [](Cloud& cloud) {
         std::mt19937 engine(31);
         std::uniform_real_distribution<float> unit(-50.0f, 50.0f);
         for (int i = 0; i < 20000; ++i)
             cloud.AddPoint(unit(engine), unit(engine), unit(engine), 1);
     }},
    {"a few points many times over", [](Cloud& cloud) {
         // Runs of hundreds of equal points, more than a leaf holds, shuffled through the cloud.
         std::vector<Vector> points;
         for (int copy = 0; copy < 300; ++copy)
             for (int k = 0; k < 7; ++k)
                 points.emplace_back(k % 2, k / 2 % 2, k / 4);
         std::shuffle(points.begin(), points.end(), std::mt19937(37));
         for (const Vector& p : points)
             cloud.AddPoint(p);
     }},
    {"all on a line", [](Cloud& cloud) {
         std::mt19937 engine(41);
         std::uniform_int_distribution<int> step(-4000, 4000);
         for (int i = 0; i < 6000; ++i)
             cloud.AddPoint(0.0125f * float(step(engine)), 2.0f, -3.0f, 1);
     }},
    {"all on a slanted line", [](Cloud& cloud) {
         std::mt19937 engine(43);
         std::uniform_real_distribution<float> along(-40.0f, 40.0f);
         for (int i = 0; i < 6000; ++i) {
             const float t = along(engine);
             cloud.AddPoint(t, 0.5f * t, -t, 1);
         }
     }},
    {"a dense knot, one point many times over and a far point", [](Cloud& cloud) {
         // Far more points than a part of the ordering sorts at once share the top of their codes, and
         // thousands share all of it.
         std::mt19937 engine(53);
         std::uniform_real_distribution<float> knot(0.0f, 0.01f);
         for (int i = 0; i < 20000; ++i) {
             cloud.AddPoint(knot(engine), knot(engine), knot(engine), 1);
             if (i % 4 == 0)
                 cloud.AddPoint(0.005f, 0.005f, 0.005f, 1);
         }
         cloud.AddPoint(1000.0f, 1000.0f, 1000.0f, 1);
     }},
    {"tiny", [](Cloud& cloud) {
         cloud.AddPoint(Vector(1, 0, 0));
         cloud.AddPoint(Vector(-1, 0, 0));
         cloud.AddPoint(Vector(0, 1, 0));
     }},
    {"empty", [](Cloud&) {}},
};

TEST(CloudClosestPoint, EveryKindOfCloudAnswersAsTheScan)
{
    for (const CloudCase& kind : kCloudCases) {
        SCOPED_TRACE(kind.name);
        Cloud cloud;
        kind.fill(cloud);
        ExpectScanAnswers(cloud, PositionsAround(cloud, 47));
    }
}

TEST(CloudClosestPoint, EmptyAndOnePointClouds)
{
    Cloud empty;
    Vector untouched(1, 2, 3);
    for (int q = 0; q < 3; ++q)
        EXPECT_FALSE(empty.FindClosestPoint(Vector(q, 0, 0), untouched));
    EXPECT_EQ(untouched, Vector(1, 2, 3));

    Cloud one;
    one.AddPoint(Vector(2, -3, 4));
    ExpectScanAnswers(one, {Vector(), Vector(2, -3, 4), Vector(30000, 0, 0)});
}

TEST(CloudClosestPoint, OnlyPointsNearerThanTheReachAnswer)
{
    // (30000, 10000, 0) lies exactly 1e9 squared units from the origin: not nearer, so not found.
    Cloud cloud;
    cloud.AddPoint(Vector(1e7, 1e7, 1e7));
    cloud.AddPoint(Vector(30000, 10000, 0));
    Vector found(7, 7, 7);
    ASSERT_TRUE(cloud.FindClosestPoint(Vector(), found));
    EXPECT_EQ(found, Vector());
    ASSERT_TRUE(cloud.FindClosestPoint(Vector(0, 1, 0), found));
    EXPECT_EQ(found, Vector(30000, 10000, 0));
    ExpectScanAnswers(cloud, {Vector(), Vector(0, -0.5, 0), Vector(0, 0.5, 0), Vector(5e6, 5e6, 5e6)});
}

TEST(CloudClosestPoint, AnswersFollowChangesOfThePoints)
{
    Cloud cloud;
    FillShuffledLattice(cloud, 8, 9);
    const std::vector<Vector> positions = LatticePositions(8, 13);
    ExpectScanAnswers(cloud, positions); // the tree is built by now

    cloud.AddPoint(Vector(3.25, 3.25, 3.25));
    ExpectScanAnswers(cloud, positions);

    Transform shift;
    shift.SetTranslation(Vector(0.5, 0, 0));
    cloud.TransformPoints(shift, 1.0, Vector());
    ExpectScanAnswers(cloud, positions);

    cloud.Scale(2.0);
    ExpectScanAnswers(cloud, positions);

    Cloud other;
    other.AddPoint(Vector(1.5, 1.5, 1.5));
    other.TransferBlocksTo(cloud);
    ExpectScanAnswers(cloud, positions);

    cloud.RemoveAllPoints();
    Vector untouched(1, 2, 3);
    EXPECT_FALSE(cloud.FindClosestPoint(Vector(), untouched));
    cloud.AddPoint(Vector(9, 9, 9));
    ExpectScanAnswers(cloud, positions);
}

TEST(CloudClosestPoint, LargeCloudsShareTheWorkAndAnswerAlike)
{
    CTApp app; // parallel processing is on unless switched off
    app.GetParallelProcessing().ReadSettings();
    Cloud cloud;
    std::mt19937 engine(21);
    std::uniform_int_distribution<int> step(0, 400);
    for (int i = 0; i < 700000; ++i) {
        const float x = 0.25f * float(step(engine));
        const float y = 0.25f * float(step(engine));
        const float z = 0.25f * float(step(engine));
        cloud.AddPoint(x, y, z, 1);
    }
    std::vector<Vector> positions;
    for (int i = 0; i < 4; ++i) {
        const double x = 0.125 * step(engine);
        const double y = 0.125 * step(engine);
        const double z = 0.125 * step(engine);
        positions.emplace_back(x, y, z);
    }
    ExpectScanAnswers(cloud, positions);
}

} // namespace
