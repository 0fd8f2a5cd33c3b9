// Cloud reading services: thinning, nearest points, box queries and iteration across clouds,
// checked against plain scans of the same points.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/SubSampler.h"
#include "platform/ui/ScriptedUiHost.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIterator.h"
#include "surfacing/CloudSpatialQuery.h"
#include "surfacing/CloudThinner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace
{

double Squared(const Vector& v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Point i at (i, 0, 0).
void FillLine(Cloud& cloud, int n)
{
    // A float holds these whole numbers exactly, so x read back and cast to int is the point's
    // index.
    for (int i = 0; i < n; ++i)
        cloud.AddPoint(float(i), 0.0f, 0.0f, 1);
}

// n points uniform in [-50, 50]^3 with a fixed seed; a few share coordinates on purpose.
void FillRandom(Cloud& cloud, int n, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    for (int i = 0; i < n; ++i) {
        const float x = coordinate(engine);
        // Every seventh point, from point 0 on, gets y equal to x. The language leaves open which
        // of the last two draws runs first, so coordinates may differ between compilers; the tests
        // compare with scans of the same cloud and rely on no particular values.
        cloud.AddPoint(x, i % 7 == 0 ? x : coordinate(engine), coordinate(engine), 1);
    }
}

CloudThinner Thinner(int mode, DWORD increment, DWORD minimum, DWORD maximum)
{
    CloudThinner thinner;
    thinner.m_nMode = mode;
    thinner.m_nIncrement = increment;
    thinner.m_nMinimum = minimum;
    thinner.m_nMaximum = maximum;
    return thinner;
}

TEST(CloudThinning, ModeStrideAndKeptPointsMatchTheThinnedReading)
{
    struct Case {
        CloudThinner thinner;
        int points, mode, stride, kept;
    };
    const CloudThinner defaults;
    // A stride keeps point 0, so the count rounds up: 101 points at stride 5 give 0, 5 ... 100,
    // which is 21. The stride forced by the maximum rounds down: 200000 / 20000 is 10, but 2500 /
    // 1000 gives 2 and keeps 1250, so the maximum is no hard limit. That row also shows mode 1
    // acting as mode 3 once the cloud exceeds its maximum.
    const Case cases[] = {
        {defaults, 50000, 3, 5, 10000},
        {defaults, 100, 1, 1, 100}, // at the minimum
        {defaults, 101, 3, 5, 21},
        {defaults, 200000, 3, 10, 20000},             // the maximum raises the stride
        {Thinner(2, 5, 100, 20000), 15000, 1, 1, 15000}, // random needs a cloud above the maximum
        {Thinner(2, 5, 100, 20000), 30000, 2, 1, 20000},
        {Thinner(1, 1, 0, 1000), 2500, 3, 2, 1250},
        {Thinner(3, 1, 0, 0), 2500, 1, 1, 2500},  // an increment of 1 reads every point
        {Thinner(7, 5, 0, 0), 2500, 1, 1, 2500},  // unknown modes act as no thinning
        {Thinner(3, 4, 5000, 1000), 3000, 3, 4, 750}, // maximum below minimum: between them every n-th
    };
    for (const Case& c : cases) {
        Cloud cloud;
        FillLine(cloud, c.points);
        SCOPED_TRACE(testing::Message() << c.points << " points, mode " << c.thinner.m_nMode);
        EXPECT_EQ(c.thinner.GetEffectiveMode(c.points), c.mode);
        // Rows of mode 1 carry stride 1 for the order check below, where entry k must then be
        // point k. The column goes unused in mode 2.
        if (c.mode == 3) {
            EXPECT_EQ(c.thinner.GetStride(c.points), c.stride);
        }
        EXPECT_EQ(c.thinner.GetPointsKept(cloud), c.kept);

        CloudIndex cursor;
        std::vector<int> read;
        while (const CloudPoint* p = cloud.GetNextPointThinned(c.thinner, cursor))
            read.push_back(int(p->x));
        ASSERT_EQ(int(read.size()), c.kept);
        for (size_t k = 0; k < read.size(); ++k) {
            ASSERT_GE(read[k], 0);
            ASSERT_LT(read[k], c.points);
            if (c.mode != 2) {
                ASSERT_EQ(read[k], int(k) * c.stride);
            }
        }
        if (c.mode == 2) { // a sample spread over the cloud, not a run of neighbours
            // For 30000 points the sample must reach below 3000 and above 27000. Reading the first
            // 20000 in a row would end at 19999 and fail.
            const auto [low, high] = std::minmax_element(read.begin(), read.end());
            EXPECT_LT(*low, c.points / 10);
            EXPECT_GT(*high, c.points - c.points / 10);
        }
    }
    CloudIndex cursor;
    EXPECT_EQ(Cloud().GetNextPointThinned(defaults, cursor), nullptr);
}

TEST(CloudNearest, ClosestPointsEqualAScanOfEveryPoint)
{
    Cloud cloud;
    FillRandom(cloud, 30000, 7);
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> coordinate(-80.0, 80.0);
    for (int q = 0; q < 300; ++q) {
        const Vector position(coordinate(engine), coordinate(engine), coordinate(engine));
        // The scan has no reach of its own. Coordinates differ by at most 130 on an axis, so a
        // squared distance stays within 3 * 130 * 130 = 50700, far inside the cloud's 1e9, and the
        // two must agree.
        double best = 1e300;
        for (int i = 0; i < cloud.GetPointCount(); ++i) {
            const CloudPoint& p = cloud.GetPoint(size_t(i));
            best = std::min(best, Squared(Vector(p.x, p.y, p.z) - position));
        }
        Vector found;
        ASSERT_TRUE(cloud.FindClosestPoint(position, found));
        // Distances are compared and not points, since two points may lie equally near and this
        // test accepts either.
        EXPECT_DOUBLE_EQ(Squared(found - position), best) << q;
    }
    // The index follows changes of the points.
    cloud.AddPoint(Vector(500, 500, 500));
    Vector found;
    ASSERT_TRUE(cloud.FindClosestPoint(Vector(501, 500, 500), found));
    EXPECT_EQ(found, Vector(500, 500, 500));
}

TEST(CloudNearest, EmptyCloudsAndPointsOutOfReach)
{
    Vector untouched(1, 2, 3);
    EXPECT_FALSE(Cloud().FindClosestPoint(Vector(), untouched));
    EXPECT_EQ(untouched, Vector(1, 2, 3));
    Cloud far;
    far.AddPoint(Vector(40000, 0, 0)); // squared distance 1.6e9
    // A cloud with points answers true even when none is within reach, and overwrites the result
    // with the zero vector. The empty cloud above returns false and leaves it alone. The return
    // value therefore does not tell a miss from a point at the origin.
    ASSERT_TRUE(far.FindClosestPoint(Vector(), untouched));
    EXPECT_EQ(untouched, Vector());
}

// The points of the cloud inside the closed box, found by a scan.
std::vector<const CloudPoint*> Scan(const Cloud& cloud, const Vector& a, const Vector& b)
{
    std::vector<const CloudPoint*> inside;
    for (int i = 0; i < cloud.GetPointCount(); ++i) {
        const CloudPoint& p = cloud.GetPoint(size_t(i));
        // Both ends count as inside, and the corners may come in either order. Float coordinates
        // widen to double exactly, so a face placed at a point's own coordinate includes that
        // point.
        if (p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
            p.y <= std::max(a.y, b.y) && p.z >= std::min(a.z, b.z) && p.z <= std::max(a.z, b.z))
            inside.push_back(&p);
    }
    std::sort(inside.begin(), inside.end());
    return inside;
}

std::vector<const CloudPoint*> Query(const CloudSpatialQuery& query, const Vector& a, const Vector& b)
{
    std::vector<const CloudPoint*> found;
    // The caller owns the iterator and deletes it. Null, which an index not yet built returns,
    // counts as nothing found here.
    std::unique_ptr<CloudSpatialQueryIterator> iterator(query.Query(a, b));
    if (!iterator)
        return found;
    // The position is read before the first Next, so even the first point must move it forward. A
    // position that stood still or went back could deliver a point twice.
    int previous = iterator->GetPosition();
    while (const CloudPoint* p = iterator->Next()) {
        found.push_back(p);
        EXPECT_GT(iterator->GetPosition(), previous);
        previous = iterator->GetPosition();
    }
    // GetCount is an upper bound on the points delivered, not their number: the miss in the next
    // test has a count of 1 and yields none.
    EXPECT_LE(int(found.size()), iterator->GetCount());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(CloudBoxQuery, BoxesReturnWhatAScanFinds)
{
    Cloud cloud;
    FillRandom(cloud, 20000, 3);
    CloudThinner all;
    all.SetNoThinning();
    CloudSpatialQuery query(cloud, all);
    query.Build();
    ASSERT_EQ(query.GetCount(), 20000);
    std::mt19937 engine(5);
    std::uniform_real_distribution<double> coordinate(-60.0, 60.0);
    for (int q = 0; q < 200; ++q) {
        const Vector a(coordinate(engine), coordinate(engine), coordinate(engine));
        const Vector b(coordinate(engine), coordinate(engine), coordinate(engine));
        ASSERT_EQ(Query(query, a, b), Scan(cloud, a, b)) << q;
    }
    // Faces through points include them, whichever corner comes first.
    const CloudPoint& p = cloud.GetPoint(123);
    const CloudPoint& r = cloud.GetPoint(4567);
    const Vector low(std::min(p.x, r.x), std::min(p.y, r.y), std::min(p.z, r.z));
    const Vector high(std::max(p.x, r.x), std::max(p.y, r.y), std::max(p.z, r.z));
    const auto found = Query(query, high, low);
    EXPECT_EQ(found, Scan(cloud, low, high));
    EXPECT_TRUE(std::binary_search(found.begin(), found.end(), &p));
    EXPECT_TRUE(std::binary_search(found.begin(), found.end(), &r));
    EXPECT_EQ(Query(query, Vector(p.x, p.y, p.z), Vector(p.x, p.y, p.z)), Scan(cloud, Vector(p.x, p.y, p.z),
                                                                            Vector(p.x, p.y, p.z)));
}

TEST(CloudBoxQuery, MissesAndEmptyIndexes)
{
    Cloud cloud;
    FillRandom(cloud, 500, 9);
    CloudThinner all;
    all.SetNoThinning();
    CloudSpatialQuery query(cloud, all);
    EXPECT_EQ(query.Query(Vector(-100, -100, -100), Vector(100, 100, 100)), nullptr); // not built
    query.Build();
    // The points end at y = 50 and the box starts at 60. A built index answers such a miss with an
    // iterator that yields nothing, unlike the null from the index not yet built.
    std::unique_ptr<CloudSpatialQueryIterator> miss(query.Query(Vector(-10, 60, -10), Vector(10, 70, 10)));
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->GetCount(), 1);
    EXPECT_EQ(miss->Next(), nullptr);

    // The index holds the thinned points only.
    const CloudThinner everyFifth = Thinner(3, 5, 0, 0);
    CloudSpatialQuery thinned(cloud, everyFifth);
    thinned.Build();
    EXPECT_EQ(thinned.GetCount(), 100);
    const auto found = Query(thinned, Vector(-100, -100, -100), Vector(100, 100, 100));
    ASSERT_EQ(found.size(), 100u);
    // Subtracting the pointers gives the point's index because all 500 points lie in one block,
    // which takes up to 2000. In a cloud of several blocks the difference would mean nothing.
    for (const CloudPoint* p : found)
        EXPECT_EQ((p - &cloud.GetPoint(0)) % 5, 0);
}

class CloudSequence : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(document.OnNewDocument()); }

    // Clouds of the sizes whose points carry their global position as x, each with offsets
    // (its index, -its index).
    BKWObArray<BlobRef> Clouds(std::initializer_list<int> sizes)
    {
        BKWObArray<BlobRef> refs;
        int position = 0, index = 0;
        for (int size : sizes) {
            auto* cloud = new Cloud;
            for (int i = 0; i < size; ++i)
                cloud->AddPoint(float(position++), 0.0f, 0.0f, 1);
            cloud->SetTargetingOffsets(index, -index);
            ++index;
            Collection& collection = *document.GetDatabase().GetActiveCollection();
            refs.Add(new BlobRef(collection.GetIndex(), collection.GetBlobs().Add(cloud)));
        }
        return refs;
    }

    std::vector<int> Read(CloudIterator& iterator, std::vector<double>* planar = nullptr)
    {
        std::vector<int> positions;
        CloudPoint* point = nullptr;
        double p = 0, r = 0;
        while (iterator.Next(point, p, r)) {
            positions.push_back(int(point->x));
            // Each cloud has opposite offsets, so taking the two from different clouds fails here.
            // Swapping them would pass this check and is caught by the planar values instead.
            EXPECT_EQ(p, -r);
            if (planar)
                planar->push_back(p);
        }
        return positions;
    }

    platform::ScriptedUiHost host;
    CTDoc document;
};

TEST_F(CloudSequence, EveryIthPointStridesOnAcrossClouds)
{
    struct Case {
        std::initializer_list<int> sizes;
        int i;
        std::vector<int> positions;
    };
    // The rest of a stride carries into the next cloud. In {7, 5} the step from 6 lands on 9,
    // which is point 2 of the second cloud; in {7, 1, 5} it is point 1 of the third. In the third
    // row 4000 is the last point of the second cloud, and the cloud of 4 yields none.
    const Case cases[] = {
        {{7, 5}, 3, {0, 3, 6, 9}},
        {{7, 1, 5}, 3, {0, 3, 6, 9, 12}}, // the stride passes over the middle cloud
        {{2000, 2001, 4}, 1000, {0, 1000, 2000, 3000, 4000}},
        {{4}, 1, {0, 1, 2, 3}},
        {{4}, 0, {0, 1, 2, 3}},  // settings of a damaged file read every point
        {{4}, -3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        BKWObArray<BlobRef> clouds = Clouds(c.sizes);
        SubSampler settings;
        settings.Set(SubSampler::everyIth, c.i, 200);
        CloudIterator iterator;
        iterator.Setup(clouds, settings, document);
        std::vector<double> planar;
        EXPECT_EQ(Read(iterator, &planar), c.positions);
        EXPECT_EQ(iterator.GetExpectedCount(), unsigned(c.positions.size()));
        int total = 0, kept = 0;
        settings.GetCounts(total, kept);
        EXPECT_EQ(kept, int(c.positions.size()));
        iterator.Reset();
        EXPECT_EQ(Read(iterator), c.positions);
        if (c.positions.size() == 4 && c.i == 3) { // the last point comes from the second cloud
            EXPECT_EQ(planar, (std::vector<double>{0, 0, 0, 1}));
        }
    }
}

TEST_F(CloudSequence, AtMostNPointsAreSpreadEvenly)
{
    struct Case {
        std::initializer_list<int> sizes;
        unsigned n;
        std::vector<int> positions;
    };
    // Ten points for n = 4 give a step of 2.5, and each position is rounded down: 0, 2.5, 5 and
    // 7.5 become 0, 2, 5 and 7. Splitting the ten over three clouds must not change the choice.
    const Case cases[] = {
        {{10}, 4, {0, 2, 5, 7}},
        {{3, 3, 4}, 4, {0, 2, 5, 7}},
        {{3}, 10, {0, 1, 2}}, // fewer points than n: all of them
    };
    for (const Case& c : cases) {
        BKWObArray<BlobRef> clouds = Clouds(c.sizes);
        SubSampler settings;
        settings.Set(SubSampler::atMostN, 1, int(c.n));
        CloudIterator iterator;
        iterator.Setup(clouds, settings, document);
        EXPECT_EQ(Read(iterator), c.positions);
        EXPECT_EQ(iterator.GetExpectedCount(), unsigned(c.positions.size()));
    }
    CloudIterator empty;
    CloudPoint* point = nullptr;
    double p, r;
    EXPECT_FALSE(empty.Next(point, p, r));
}

TEST(CloudGeneration, RandomPointsFillTheBoxAndStayInside)
{
    Cloud cloud;
    const Vector low(-3, 10, 100), high(5, 12, 100.5);
    cloud.GenerateRandomPoints(20000, low, high);
    ASSERT_EQ(cloud.GetPointCount(), 20000);
    Vector least(1e9, 1e9, 1e9), most(-1e9, -1e9, -1e9), sum;
    for (int i = 0; i < cloud.GetPointCount(); ++i) {
        const CloudPoint& p = cloud.GetPoint(size_t(i));
        const Vector v(p.x, p.y, p.z);
        least.SetMin(v);
        most.SetMax(v);
        sum += v;
    }
    EXPECT_GE(least.x, float(low.x));
    EXPECT_GE(least.y, float(low.y));
    EXPECT_GE(least.z, float(low.z));
    EXPECT_LE(most.x, float(high.x));
    EXPECT_LE(most.y, float(high.y));
    EXPECT_LE(most.z, float(high.z));
    // The box is 8 wide in x, so a uniform spread puts about 20000 * 0.01 / 8 = 25 points in the
    // outermost 0.01.
    EXPECT_LT(least.x, low.x + 0.01); // spread to the faces, not bunched in a corner
    EXPECT_GT(most.x, high.x - 0.01);
    const Vector mean = sum / 20000.0;
    // A uniform spread has its mean in the middle of the box. The standard error is the width /
    // sqrt(12 * 20000), about 0.016 for x, 0.004 for y and 0.001 for z, so each tolerance leaves
    // at least six of them.
    EXPECT_NEAR(mean.x, 1.0, 0.1);
    EXPECT_NEAR(mean.y, 11.0, 0.03);
    EXPECT_NEAR(mean.z, 100.25, 0.01);
}

} // namespace
