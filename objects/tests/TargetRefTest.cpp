/*
 * Checks how a reference made of collection, group and target index compares, follows edits to the
 * targets and is stored. Removal and swap change the held reference in place, and the tables pair
 * each start value with the value expected afterwards. The record tests fix the byte layout of one
 * reference and then send a list of them through an archive.
 */
#include "objects/TargetRef.h"
#include "testsupport/platform/StoredRecord.h"
#include "olmarek/BKWObArray.h"

#include <gtest/gtest.h>

namespace
{
// Wraps plain numbers in the three index types, so the tables below read as (collection, group,
// target).
TargetRef Ref(int collection, int group, int target)
{
    return TargetRef(CollectionIndex(collection), BlobIndex(group), TargetIndex(target));
}
} // namespace

TEST(TargetRef, EqualityComparesGroupAndTarget)
{
    EXPECT_EQ(Ref(1, 2, 3), TargetRef(BlobRef(CollectionIndex(1), BlobIndex(2)), TargetIndex(3)));
    EXPECT_EQ(Ref(1, 2, 3), TargetRef(Ref(1, 2, 3)));
    EXPECT_NE(Ref(1, 2, 3), Ref(1, 4, 3));
    // The three inequality checks change one part at a time; this one shows that the collection
    // counts too.
    EXPECT_NE(Ref(1, 2, 3), Ref(0, 2, 3));
    EXPECT_NE(Ref(1, 2, 3), Ref(1, 2, 4));
    EXPECT_EQ(TargetRef(), Ref(0, 0, 0));
}

TEST(TargetRef, FollowsTheRemovalOfATarget)
{
    const TargetRef removed = Ref(0, 1, 2);
    struct Case {
        TargetRef held;
        // Expected return value: true just for the reference that names the removed target. Its
        // indices stay as they were, so the caller has to act on the result.
        bool designated;
        TargetRef after;
    } cases[] = {
        {Ref(0, 1, 5), false, Ref(0, 1, 4)}, // behind it in the same group
        {Ref(0, 1, 2), true, Ref(0, 1, 2)},  // the removed target itself
        {Ref(0, 1, 1), false, Ref(0, 1, 1)}, // before it
        {Ref(0, 2, 5), false, Ref(0, 2, 5)}, // another group
        {Ref(1, 1, 5), false, Ref(1, 1, 5)}, // the same group index in another collection
        {Ref(0, 1, -1), false, Ref(0, 1, -1)},
    };
    // The loop variable is a non-const reference because the call changes c.held, which the next
    // line then compares.
    for (Case& c : cases) {
        EXPECT_EQ(c.held.AdjustForRemovedTarget(removed), c.designated);
        EXPECT_EQ(c.held, c.after);
    }
}

TEST(TargetRef, FollowsTheSwapOfTwoTargets)
{
    const TargetRef first = Ref(0, 1, 0);
    // The second target is a bare index; its collection and group are those of first. That is why
    // Ref(0, 2, 0) stays put although its target index is 0.
    const TargetIndex second(3);
    struct Case {
        TargetRef held;
        TargetRef after;
    } cases[] = {
        {Ref(0, 1, 0), Ref(0, 1, 3)},
        {Ref(0, 1, 3), Ref(0, 1, 0)},
        {Ref(0, 1, 1), Ref(0, 1, 1)},
        {Ref(0, 2, 0), Ref(0, 2, 0)},
    };
    for (Case& c : cases) {
        c.held.AdjustForSwappedTargets(first, second);
        EXPECT_EQ(c.held, c.after);
    }
}

TEST(TargetRef, RecordIsTheGroupReferenceThenTheTargetIndex)
{
    TargetRef ref = Ref(2, 7, 300);
    const RecordBytes expected = Golden()
                               .Byte(0)
                               .Byte(0)
                               .Int(2) // collection part
                               .Byte(0)
                               .Byte(0)
                               .Int(7) // object part
                               .Byte(0)
                               .Byte(0)
                               .Int(300); // target part
    EXPECT_EQ(Store(ref), expected);

    RecordBytes other = expected;
    // Each part takes 6 bytes, two single bytes and a 4-byte integer, so the target part starts at
    // index 12. Changing that byte must not stop the read or alter the indices.
    other[12] = 9; // the target part's own version byte is not tested
    TargetRef read;
    EXPECT_EQ(LoadRecord(other, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read, ref);
}

TEST(TargetRef, ListsKeepTheirClassWhenStored)
{
    BKWObArray<TargetRef> list;
    list.Add(new TargetRef(Ref(0, 1, 2)));
    list.Add(new TargetRef(Ref(3, 4, 5)));
    // The list goes through SerializeObArray, and the second entry is then checked for both its
    // class and its three indices.
    RecordBytes bytes = StoreRecord([&](CArchive& ar) { list.SerializeObArray(ar); });
    BKWObArray<TargetRef> loaded;
    LoadRecord(bytes, [&](CArchive& ar) { loaded.SerializeObArray(ar); });
    ASSERT_EQ(loaded.GetSize(), 2u);
    EXPECT_TRUE(loaded.GetAt(1)->IsKindOf(RUNTIME_CLASS(TargetRef)));
    EXPECT_EQ(loaded[1], Ref(3, 4, 5));
}
