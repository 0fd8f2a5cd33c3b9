// Point clouds: blocks, the cursor, edits that keep the block layout, moves and the job-file record.
#include "testsupport/platform/StoredRecord.h"
#include "olmarek/Transform.h"
#include "surfacing/Cloud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace
{

// A cloud of n points where point i is (i, 2i, -i).
void Fill(Cloud& cloud, int n, int first = 0)
{
    for (int i = first; i < first + n; ++i)
        cloud.AddPoint(float(i), float(2 * i), float(-i), 1);
}

// The x of every point read with a cursor of the stride.
std::vector<int> ReadX(Cloud& cloud, int stride)
{
    std::vector<int> xs;
    CloudIndex cursor(stride);
    while (const CloudPoint* p = cloud.GetNextPoint(cursor))
        xs.push_back(int(p->x));
    return xs;
}

std::vector<int> BlockCounts(const Cloud& cloud)
{
    std::vector<int> counts;
    for (int b = 0; b < cloud.GetBlockCount(); ++b)
        counts.push_back(cloud.GetBlock(b).GetCount());
    return counts;
}

std::vector<int> Range(int first, int end, int step = 1)
{
    std::vector<int> values;
    for (int v = first; v < end; v += step)
        values.push_back(v);
    return values;
}

TEST(CloudPoints, BlocksFillToTwoThousandAndTheCursorStridesAcrossThem)
{
    Cloud cloud;
    Fill(cloud, 2001);
    EXPECT_EQ(BlockCounts(cloud), (std::vector<int>{2000, 1}));
    EXPECT_EQ(cloud.GetPointCount(), 2001);
    EXPECT_EQ(cloud.CountPoints(), 2001);

    Fill(cloud, 4, 2001); // 2005 points
    // 1998 is in the first block and 2001 is point 1 of the second: the stride counts across the
    // block edge and does not restart at the new block's first point.
    std::vector<int> expected = Range(0, 2005, 3); // ... 1998, 2001, 2004
    EXPECT_EQ(ReadX(cloud, 3), expected);
    EXPECT_EQ(ReadX(cloud, 1), Range(0, 2005));

    // Block 1, point 2 is point 2002 of the cloud. A fresh cursor delivers the place it stands on
    // and steps only on later calls, so the second call gives 2003.
    CloudIndex placed;
    placed.SetBlock(1);
    placed.SetPoint(2);
    ASSERT_NE(cloud.GetNextPoint(placed), nullptr);
    EXPECT_EQ(placed.GetPoint(), 2); // at start: the point itself
    EXPECT_FLOAT_EQ(cloud.GetNextPoint(placed)->x, 2003.0f);
    CloudIndex beyond;
    beyond.SetBlock(-1); // an index past the blocks, compared unsigned
    EXPECT_EQ(cloud.GetNextPoint(beyond), nullptr);
    CloudIndex empty;
    EXPECT_EQ(Cloud().GetNextPoint(empty), nullptr);
}

TEST(CloudPoints, CounterTellsThePointsLeftBehindWhenTheBlocksRunOut)
{
    Cloud cloud;
    Fill(cloud, 2005);
    CloudIndex cursor(10);
    cursor.SetBlock(1);
    cursor.SetPoint(3);
    // Without this the cursor would deliver point 3 itself. Now it steps by 10 from 3, past the 5
    // points of the last block, and the counter gets 5 - 3 = 2. A caller reading on into another
    // cloud can take that off the stride: 10 - 2 = 8 is the point to read there.
    cursor.ClearAtStart();
    int counter = -1;
    EXPECT_EQ(cloud.GetNextPoint(cursor, &counter), nullptr);
    EXPECT_EQ(counter, 2); // points 3 and 4 of the last block
}

TEST(CloudPoints, FlagsCountsAndStrides)
{
    Cloud cloud;
    cloud.AddPoint(1, 2, 3, 7);
    cloud.AddPoint(Vector(4, 5, 6));
    cloud.AddPoint(7, 8, 9, 0);
    EXPECT_EQ(cloud.GetPoint(0).flags, 1);
    EXPECT_EQ(cloud.GetPoint(1).flags, 1);
    EXPECT_EQ(cloud.GetPoint(2).flags, 0);
    // Flags play no part in the centroid: the third point has none and still counts. Without it
    // the mean would be (2.5, 3.5, 4.5).
    cloud.ComputeCentroid();
    EXPECT_EQ(cloud.GetCentroid(), Vector(4, 5, 6));

    Cloud thousand;
    Fill(thousand, 1000);
    Cloud eight;
    Fill(eight, 8);
    // The stride is the count divided by the target, rounded down: 1000 / 300 gives 3. For 8
    // points the raised target of 10 would give 0, so the stride is held at 1.
    EXPECT_EQ(thousand.StrideForTarget(4), 100); // 4 is raised to 10
    EXPECT_EQ(thousand.StrideForTarget(300), 3);
    EXPECT_EQ(eight.StrideForTarget(4), 1);
}

TEST(CloudEdits, RemovingUnflaggedPointsRepacksInOrder)
{
    Cloud cloud;
    Fill(cloud, 4500);
    // Point 3000 is selected but lacks kPresent and goes, like point 10; point 11 has both bits
    // and stays. That leaves 4498 points, in blocks of 2000, 2000 and 498.
    const_cast<CloudPoint&>(cloud.GetPoint(10)).flags = 0;
    const_cast<CloudPoint&>(cloud.GetPoint(3000)).flags = CloudPoint::kSelected;
    const_cast<CloudPoint&>(cloud.GetPoint(11)).flags = CloudPoint::kPresent | CloudPoint::kSelected;
    cloud.RemoveUnflaggedPoints();
    EXPECT_EQ(BlockCounts(cloud), (std::vector<int>{2000, 2000, 498}));
    std::vector<int> expected = Range(0, 4500);
    // The later place is erased first; erasing place 10 before it would shift 3000 to place 2999.
    expected.erase(expected.begin() + 3000);
    expected.erase(expected.begin() + 10);
    EXPECT_EQ(ReadX(cloud, 1), expected);
    EXPECT_EQ(cloud.GetPoint(10).flags, CloudPoint::kPresent); // the selected bit is cleared
}

TEST(CloudEdits, RemovingUnflaggedPointsLeavesWholeBlocksAndDropsEmptiedOnes)
{
    struct Case {
        int points;
        int keepEvery; // every n-th point kept; 0 keeps none
        std::vector<int> blocks;
    };
    // Every third of 6000 points leaves exactly 2000, one full block with no empty one behind it.
    // Every second of 4001 leaves 0, 2 ... 4000, which is 2001 points and so a second block of 1.
    const Case cases[] = {
        {4500, 0, {}}, {4500, 1, {2000, 2000, 500}}, {6000, 3, {2000}}, {4001, 2, {2000, 1}}, {1, 1, {1}},
    };
    for (const Case& c : cases) {
        Cloud cloud;
        Fill(cloud, c.points);
        std::vector<int> expected;
        for (int i = 0; i < c.points; ++i) {
            const bool kept = c.keepEvery != 0 && i % c.keepEvery == 0;
            const_cast<CloudPoint&>(cloud.GetPoint(size_t(i))).flags = kept ? CloudPoint::kPresent : 0;
            if (kept)
                expected.push_back(i);
        }
        cloud.RemoveUnflaggedPoints();
        EXPECT_EQ(BlockCounts(cloud), c.blocks) << c.points << " " << c.keepEvery;
        EXPECT_EQ(ReadX(cloud, 1), expected) << c.points << " " << c.keepEvery;
        EXPECT_EQ(cloud.GetPointCount(), int(expected.size()));
    }
}

TEST(CloudEdits, TransferKeepsEveryBlockButTheLastFull)
{
    struct Case {
        int receiving, giving;
        std::vector<int> blocks;
    };
    // In the third row the receiver's last block holds 100 points, takes 1900 more and is full;
    // the remaining 600 form the new last block.
    const Case cases[] = {
        {0, 2500, {2000, 500}},
        {4000, 2500, {2000, 2000, 2000, 500}}, // full blocks move whole
        {2100, 2500, {2000, 2000, 600}},       // a partly filled last block is filled first
        {300, 0, {300}},
    };
    for (const Case& c : cases) {
        Cloud receiving, giving;
        Fill(receiving, c.receiving);
        Fill(giving, c.giving, c.receiving);
        giving.TransferBlocksTo(receiving);
        EXPECT_EQ(BlockCounts(receiving), c.blocks) << c.receiving << " + " << c.giving;
        EXPECT_EQ(giving.GetPointCount(), 0);
        EXPECT_EQ(receiving.GetPointCount(), c.receiving + c.giving);
        EXPECT_EQ(receiving.CountPoints(), c.receiving + c.giving);
        EXPECT_EQ(ReadX(receiving, 1), Range(0, c.receiving + c.giving));
        // Every point is where the block layout says.
        for (int i = 0; i < receiving.GetPointCount(); i += 97)
            EXPECT_FLOAT_EQ(receiving.GetPoint(size_t(i)).x, float(i));
    }
}

TEST(CloudMoves, MovesStartFromTheSavedPointsAndCancelRestoresTheExactFloats)
{
    Cloud cloud;
    for (int i = 0; i < 2300; ++i)
        cloud.AddPoint(0.1f * float(i), 1.0f / float(i + 3), 1e3f + 0.7f * float(i), 1);
    // The stored bytes are the reference, since values such as 0.1f * i would pick up rounding if
    // a move were undone by arithmetic instead of being restored.
    const RecordBytes before = Store(cloud);
    Transform shift;
    shift.SetTranslation(Vector(10, 0, 0));
    cloud.BeginMove();
    cloud.MoveScaledFromOriginal(shift, 1.0, Vector());
    cloud.MoveScaledFromOriginal(shift, 2.0, Vector(1, 1, 1)); // from the saved points again
    // Scaling about the centre comes before the shift. Point 5 starts at x = 0.5: (0.5 - 1) * 2 +
    // 1 = 0, and the shift makes it 10. Built on the first move's 10.5 it would be 30.
    EXPECT_FLOAT_EQ(cloud.GetPoint(5).x, float(10 + (0.5 - 1) * 2 + 1));
    EXPECT_FLOAT_EQ(cloud.GetPoint(2100).z, float(1 + (double(1e3f + 0.7f * 2100.0f) - 1) * 2));
    cloud.CancelMove();
    cloud.EndMove();
    EXPECT_EQ(Store(cloud), before);
}

TEST(CloudMoves, ScaleAndCloneCarryPointsAndOffsets)
{
    Cloud cloud;
    Fill(cloud, 2001);
    cloud.SetTargetingOffsets(0.5, 0.25);
    cloud.Scale(2.0);
    EXPECT_FLOAT_EQ(cloud.GetPoint(2000).y, 8000.0f);
    EXPECT_DOUBLE_EQ(cloud.GetPlanarOffset(), 1.0);
    EXPECT_DOUBLE_EQ(cloud.GetRadialOffset(), 0.5);

    std::unique_ptr<Blob> copy(cloud.Clone());
    auto& clone = dynamic_cast<Cloud&>(*copy);
    EXPECT_EQ(BlockCounts(clone), BlockCounts(cloud));
    EXPECT_EQ(ReadX(clone, 1), ReadX(cloud, 1));
    EXPECT_DOUBLE_EQ(clone.GetRadialOffset(), 0.5);
    EXPECT_FALSE(clone.AreFacesShown());
}

TEST(CloudRecord, SeveralBlocksRoundTripWithFlagsAndOffsets)
{
    Cloud cloud;
    cloud.SetName("Scan");
    Fill(cloud, 4321);
    // Point 4000 is the first of the third block. Its flags lack kPresent, yet the record must
    // carry it with its flags unchanged: storing removes nothing.
    const_cast<CloudPoint&>(cloud.GetPoint(4000)).flags = CloudPoint::kSelected;
    cloud.SetTargetingOffsets(0.125, -2.5);
    const RecordBytes bytes = Store(cloud);

    Cloud read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Scan"));
    EXPECT_EQ(BlockCounts(read), (std::vector<int>{2000, 2000, 321}));
    EXPECT_EQ(ReadX(read, 1), Range(0, 4321));
    EXPECT_EQ(read.GetPoint(4000).flags, CloudPoint::kSelected);
    EXPECT_DOUBLE_EQ(read.GetPlanarOffset(), 0.125);
    EXPECT_DOUBLE_EQ(read.GetRadialOffset(), -2.5);
    EXPECT_EQ(Store(read), bytes);

    Cloud one;
    Fill(one, 1);
    // Cut short at any length, the record must throw and not load in part. A single block keeps
    // the number of cuts down.
    EXPECT_TRUE(EveryPrefixThrows<Cloud>(Store(one)));
}

// What a stored cloud of two blocks shows: its Blob part and the tag that names the block class
// again for the second block.
struct StoredLayout {
    RecordBytes blobPart;
    WORD blockClassReference = 0;
};

StoredLayout Layout()
{
    Cloud cloud;
    // 2001 points make two blocks, the fewest that show a reference: the archive names the class
    // in full for the first block and refers back to it for the second.
    Fill(cloud, 2001);
    StoredLayout layout;
    layout.blobPart = StoreRecord([&](CArchive& ar) { cloud.Blob::Serialize(ar); });
    const RecordBytes all = Store(cloud);
    // Offset of the second block's tag: the Blob part, 1 version byte, 16 bytes for the two
    // offsets, a 2-byte block count, the first block's class header, 5 bytes for its leading byte
    // and count, then 2000 records of 13 bytes. A change to the size of any of these must be
    // followed here.
    const size_t at = layout.blobPart.size() + 1 + 16 + 2 + Golden().NewClass("CloudBlock").bytes().size() + 5 + 26000;
    std::memcpy(&layout.blockClassReference, &all[at], 2);
    return layout;
}

// A cloud record as an older program wrote it: blocks of the given counts, point i of block b at
// x = 10000 b + i.
RecordBytes OldRecord(BYTE version, const RecordBytes& offsets, const std::vector<int>& counts)
{
    const StoredLayout layout = Layout();
    Golden record;
    record.Bytes(layout.blobPart).Byte(version);
    // Version 0 has one int of its own, and versions 0 to 2 share two more, written in this order
    // ahead of the offsets. Callers pass empty offsets for versions below 4, which have none.
    if (version == 0)
        record.Int(77);
    if (version < 3)
        record.Int(5).Int(6);
    record.Bytes(offsets).Word(WORD(counts.size()));
    // The reference taken from Layout fits here because the same Blob part and first block come
    // before it, so the archive numbers the class alike.
    for (size_t b = 0; b < counts.size(); ++b) {
        if (b == 0)
            record.NewClass("CloudBlock");
        else
            record.Word(layout.blockClassReference);
        record.Byte(0).Int(counts[b]);
        std::vector<BYTE> records(26000, 0);
        // A count above 2000 is allowed in order to test its refusal, but the buffer holds only
        // 2000 records, so filling stops there.
        for (int i = 0; i < counts[b] && i < 2000; ++i) {
            const float x = float(b * 10000 + size_t(i));
            std::memcpy(&records[size_t(i) * 13], &x, 4);
            records[size_t(i) * 13 + 12] = 1;
        }
        record.Bytes(records);
    }
    return record.bytes();
}

TEST(CloudRecord, OlderVersionsSkipTheirFieldsAndBadOffsetsBecomeZero)
{
    for (BYTE version : {0, 1, 2, 3}) {
        Cloud read;
        Load(OldRecord(version, {}, {3}), read);
        EXPECT_EQ(read.GetPointCount(), 3) << int(version);
        EXPECT_EQ(read.GetPlanarOffset(), 0.0);
        EXPECT_EQ(read.GetRadialOffset(), 0.0);
    }
    Cloud read;
    Load(OldRecord(4, Golden().Double(std::nan("")).Double(2000000.0).bytes(), {1}), read);
    EXPECT_EQ(read.GetPlanarOffset(), 0.0);
    EXPECT_EQ(read.GetRadialOffset(), 0.0);
    const double infinity = std::numeric_limits<double>::infinity();
    Cloud unbounded;
    // Each offset is judged on its own: the infinite one becomes 0 while -0.25 is kept.
    Load(OldRecord(4, Golden().Double(-infinity).Double(-0.25).bytes(), {1}), unbounded);
    EXPECT_EQ(unbounded.GetPlanarOffset(), 0.0);
    EXPECT_EQ(unbounded.GetRadialOffset(), -0.25);
}

TEST(CloudRecord, BlocksStoredPartlyFilledAreRepackedAndBadCountsRefused)
{
    Cloud read;
    // The three stored blocks make 3510 points. Loading closes the gap after the first 1500, so
    // index 1500 is the start of the second stored block, x = 10000, and index 3509 is point 9 of
    // the third, x = 20009.
    Load(OldRecord(4, Golden().Double(0).Double(0).bytes(), {1500, 2000, 10}), read);
    EXPECT_EQ(BlockCounts(read), (std::vector<int>{2000, 1510}));
    EXPECT_FLOAT_EQ(read.GetPoint(1499).x, 1499.0f);
    EXPECT_FLOAT_EQ(read.GetPoint(1500).x, 10000.0f);
    EXPECT_FLOAT_EQ(read.GetPoint(3509).x, 20009.0f);

    Cloud refused;
    EXPECT_THROW(LoadRecord(OldRecord(4, Golden().Double(0).Double(0).bytes(), {2001}),
                            [&](CArchive& ar) { refused.Serialize(ar); }),
                 CArchiveException);
}

} // namespace
