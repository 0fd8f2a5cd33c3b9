// The offset queries of point lists: the range of the points' first offsets and the pair of offsets
// that every point of a list shares.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace offset_queries_test
{

class OffsetQueries : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    // A group of points with the given (first, second) offsets, listed in order.
    BKWObArray<TargetRef> Points(const std::vector<std::pair<double, double>>& offsets)
    {
        auto* group = new Container;
        group->SetName("Offsets");
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        BKWObArray<TargetRef> points;
        for (size_t i = 0; i < offsets.size(); ++i) {
            const TargetIndex index = group->AddTarget(Vector(double(i), 0, 0), CString(char('A' + i)), 0.0);
            group->GetTargets().GetTarget(index)->SetOffsets(offsets[i].first, offsets[i].second);
            points.Add(new TargetRef(group->GetRef(), index));
        }
        return points;
    }

    CTDoc doc;
};

TEST_F(OffsetQueries, RangeOfFirstOffsets)
{
    struct Case {
        std::vector<std::pair<double, double>> offsets;
        double smallest, largest;
        bool anyNonZero;
    };
    const Case cases[] = {
        {{{0.25, 0}, {0.5, 0}, {0.25, 0}}, 0.25, 0.5, true},
        {{{0, 0}, {0, 0}}, 0, 0, false},
        {{{0, 0.3}, {0, 0.1}}, 0, 0, false}, // the second offset does not count
        {{{-0.1, 0}, {0, 0}}, -0.1, 0, true},
        {{}, 1000000.0, -1000000.0, false},
    };
    for (const Case& c : cases) {
        const BKWObArray<TargetRef> points = Points(c.offsets);
        double smallest = 7, largest = 7;
        EXPECT_EQ(doc.GetTargetOffsetRange(points, smallest, largest), c.anyNonZero) << c.offsets.size();
        EXPECT_EQ(smallest, c.smallest) << c.offsets.size();
        EXPECT_EQ(largest, c.largest) << c.offsets.size();
    }
}

TEST_F(OffsetQueries, CommonPointOffsetsAreWrittenOnlyWhenEveryPointSharesThem)
{
    double first = 7, second = 7;
    EXPECT_TRUE(doc.GetCommonTargetOffsets(Points({{0.25, 0.1}, {0.25, 0.1}, {0.25, 0.1}}), first, second));
    EXPECT_EQ(first, 0.25);
    EXPECT_EQ(second, 0.1);

    // Equal first offsets but different second ones, and a difference past the first pair.
    for (const auto& offsets : {std::vector<std::pair<double, double>>{{0.25, 0}, {0.25, 0.1}},
                                std::vector<std::pair<double, double>>{{0.5, 0}, {0.5, 0}, {0.5 + 1e-12, 0}}}) {
        first = second = 7;
        EXPECT_FALSE(doc.GetCommonTargetOffsets(Points(offsets), first, second));
        EXPECT_EQ(first, 7);
        EXPECT_EQ(second, 7);
    }

    EXPECT_TRUE(doc.GetCommonTargetOffsets(Points({}), first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

// A point that no longer exists (a list kept from before a deletion) has no offsets to read: it takes
// no part, and the others answer as before.
TEST_F(OffsetQueries, PointsThatNoLongerExistTakeNoPart)
{
    BKWObArray<TargetRef> points = Points({{0.25, 0.1}, {0.5, 0.1}});
    const TargetRef gone(*points.GetAt(0), TargetIndex(9));
    ASSERT_FALSE(doc.GetDatabase().IsValidTargetRef(gone));
    points.Add(new TargetRef(gone));
    double smallest = 7, largest = 7;
    EXPECT_TRUE(doc.GetTargetOffsetRange(points, smallest, largest));
    EXPECT_EQ(smallest, 0.25);
    EXPECT_EQ(largest, 0.5);
    BKWObArray<TargetRef> shared = Points({{0.25, 0.1}});
    shared.Add(new TargetRef(gone));
    double first = 7, second = 7;
    EXPECT_TRUE(doc.GetCommonTargetOffsets(shared, first, second));
    EXPECT_EQ(first, 0.25);
    EXPECT_EQ(second, 0.1);
}

TEST_F(OffsetQueries, CloudsShareTheirOffsetsOnlyWhenBothAgreeAndAllAreClouds)
{
    CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto cloudsWith = [&](const std::vector<std::pair<double, double>>& offsets) {
        BKWObArray<BlobRef> clouds;
        for (const auto& [planar, radial] : offsets) {
            auto* cloud = new Cloud;
            cloud->SetTargetingOffsets(planar, radial);
            objects.Add(cloud);
            clouds.Add(new BlobRef(cloud->GetRef()));
        }
        return clouds;
    };
    struct Case {
        std::vector<std::pair<double, double>> offsets;
        bool common;
        double planar, radial;
    };
    const Case cases[] = {
        {{{0.25, 0.1}, {0.25, 0.1}}, true, 0.25, 0.1},
        {{{0.25, 0.1}, {0.25, 0.2}}, false, 7, 7}, // the radial offsets differ
        {{{0.25, 0.1}, {0.5, 0.1}}, false, 7, 7},
        {{}, true, 0, 0},
    };
    for (const Case& c : cases) {
        const BKWObArray<BlobRef> clouds = cloudsWith(c.offsets);
        double planar = 7, radial = 7;
        EXPECT_EQ(doc.GetCommonCloudOffsets(clouds, planar, radial), c.common) << c.offsets.size();
        EXPECT_EQ(planar, c.planar) << c.offsets.size();
        EXPECT_EQ(radial, c.radial) << c.offsets.size();
    }
    // A point group among the clouds, or a cloud since deleted: there are no offsets of a cloud to read
    // there (taken as a cloud, the group's memory would be read as a cloud's), so they are not common
    // and the outputs stay as they were.
    BKWObArray<BlobRef> mixed = cloudsWith({{0.25, 0.1}});
    auto* group = new Container;
    objects.Add(group);
    mixed.Add(new BlobRef(group->GetRef()));
    EXPECT_EQ(dynamic_cast<Cloud*>(doc.GetDatabase().GetBlob(*mixed.GetAt(1))), nullptr);
    double planar = 7, radial = 7;
    EXPECT_FALSE(doc.GetCommonCloudOffsets(mixed, planar, radial));
    EXPECT_EQ(planar, 7);
    BKWObArray<BlobRef> gone = cloudsWith({{0.25, 0.1}, {0.25, 0.1}});
    const BlobRef last = *gone.GetAt(1);
    doc.GetDatabase().RemoveBlob(last);
    EXPECT_FALSE(doc.GetDatabase().IsValidBlobRef(last));
    EXPECT_FALSE(doc.GetCommonCloudOffsets(gone, planar, radial));
    EXPECT_EQ(radial, 7);
}

} // namespace offset_queries_test
