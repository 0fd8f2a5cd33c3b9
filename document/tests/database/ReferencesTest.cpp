// Indices and references: their records, their upkeep when items are removed or moved, and the
// conversion tables that rename and reorder collections.
#include "document/database/ArrayIndex.h"
#include "document/database/BlobIndex.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "document/files/CallDouble.h"
#include "document/files/MergeHelper.h"
#include "gdt/AnnotationRef.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "objects/PictureRef.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// Zero-based, collection first: ObjectRef(2, 5) is the sixth object of the third collection.
BlobRef ObjectRef(int collection, int object)
{
    return BlobRef(CollectionIndex(collection), BlobIndex(object));
}

TEST(ArrayIndex, AdjustsForARemovalInTheSameList)
{
    // "designated" is the expected return value: true only if the removed element is the one the
    // index names. "after" is the index that must remain.
    struct Case {
        int index, removed;
        bool designated;
        int after;
    };
    const Case cases[] = {
        {3, 3, true, 3},    // the removed element itself: the holder decides
        {5, 3, false, 4},   // behind it: moves down
        {2, 3, false, 2},   // in front of it: unchanged
        {-1, 3, false, -1}, // unset: never adjusted
        {0, -1, false, 0},  // a removal of "no element" moves nothing
        {7, -1, false, 7},
    };
    for (const Case& c : cases) {
        ArrayIndex index(c.index);
        EXPECT_EQ(index.AdjustForRemoval(ArrayIndex(c.removed)), c.designated) << c.index << " after " << c.removed;
        EXPECT_EQ(index.GetIndex(), c.after) << c.index << " after " << c.removed;
    }
}

TEST(ArrayIndex, StepsReturnTheNewValueAndUnsetLiesAboveEverything)
{
    BlobIndex index(4);
    // The postfix operators return the value after the step, unlike those of a built-in integer:
    // from 4, the increment yields 5, not 4.
    EXPECT_EQ(index++.GetIndex(), 5);
    EXPECT_EQ(index.GetIndex(), 5);
    EXPECT_EQ(index--.GetIndex(), 4);
    // Unset is stored as -1 but sorts behind all set indices, so a plain comparison of the numbers
    // would give the opposite result.
    EXPECT_TRUE(ArrayIndex(1000000) < ArrayIndex(-1));
    EXPECT_FALSE(ArrayIndex(-1) < ArrayIndex(0));
    BlobIndex typed;
    typed = ArrayIndex(8); // any typed index copies into any other
    EXPECT_EQ(typed.GetIndex(), 8);
}

TEST(ArrayIndex, RecordIsAVersionByteAndTheValue)
{
    ArrayIndex index(0x01020304);
    RecordBytes bytes = Store(index);
    // One byte 0, then the four bytes of the integer: five bytes in all.
    EXPECT_EQ(bytes, Golden().Byte(0).Int(0x01020304).bytes());
    ArrayIndex loaded;
    Load(Golden().Byte(7).Int(-1), loaded);
    EXPECT_EQ(loaded.GetIndex(), -1) << "the version byte is not tested";
    // A record cut off at any length must throw rather than load part of a value.
    EXPECT_TRUE(EveryPrefixThrows<ArrayIndex>(bytes));

    CallDouble value;
    value.m_value = 2.5;
    EXPECT_EQ(Store(value), Golden().Byte(0).Double(2.5).bytes());
}

TEST(CollectionReferences, RecordsNestTheirPartsInOrder)
{
    CollectionRef collection(CollectionIndex(3));
    // The reference writes its own version byte, then the complete record of its index with a
    // second one: 1 + 1 + 4 = 6 bytes.
    EXPECT_EQ(Store(collection), Golden().Byte(0).Byte(0).Int(3).bytes());

    BlobRef blob = ObjectRef(2, 5);
    RecordBytes blobBytes = Store(blob);
    // The six bytes of the collection part come first, then six more of the same form for the
    // object index.
    EXPECT_EQ(blobBytes, Golden().Byte(0).Byte(0).Int(2).Byte(0).Byte(0).Int(5).bytes());
    BlobRef loaded;
    Load(blobBytes, loaded);
    EXPECT_EQ(loaded, blob);
    EXPECT_TRUE(EveryPrefixThrows<BlobRef>(blobBytes));

    MeasurementRef measurement(InstrumentRef(CollectionRef(CollectionIndex(1)), InstrumentIndex(2)),
                               MeasurementIndex(3));
    // Three levels of six bytes each: collection, instrument and measurement.
    EXPECT_EQ(Store(measurement).size(), 18u);
    MeasurementRef loadedMeasurement;
    Load(Store(measurement), loadedMeasurement);
    EXPECT_EQ(loadedMeasurement, measurement);
}

// An object index moves only if the removal happened in the same collection and in front of it.
// Removing (2, 3) turns (2, 5) into (2, 4), while removing (1, 3) leaves it alone. If the held
// object itself is removed, the call returns true and keeps the value, so the caller has to react.
TEST(CollectionReferences, FollowTheRemovalOfAnObject)
{
    struct Case {
        BlobRef held, removed;
        bool designated;
        BlobRef after;
    };
    const Case cases[] = {
        {ObjectRef(2, 5), ObjectRef(2, 3), false, ObjectRef(2, 4)},
        {ObjectRef(2, 5), ObjectRef(1, 3), false, ObjectRef(2, 5)},
        {ObjectRef(2, 5), ObjectRef(2, 5), true, ObjectRef(2, 5)},
        {ObjectRef(2, 2), ObjectRef(2, 5), false, ObjectRef(2, 2)},
    };
    for (const Case& c : cases) {
        BlobRef held = c.held;
        EXPECT_EQ(held.AdjustForRemovedItem(c.removed), c.designated);
        EXPECT_EQ(held, c.after);
    }
}

TEST(CollectionReferences, FollowTheRemovalOfACollection)
{
    CollectionRef behind(CollectionIndex(3));
    EXPECT_FALSE(behind.AdjustForRemovedCollection(CollectionRef(CollectionIndex(1))));
    EXPECT_EQ(behind.GetCollectionIndex().GetIndex(), 2);
    // The first removal moved the reference from 3 to 2, so removing collection 2 now hits the
    // very collection it names.
    EXPECT_TRUE(behind.AdjustForRemovedCollection(CollectionRef(CollectionIndex(2))));

    BlobRef unset = ObjectRef(4, 1);
    unset.Invalidate();
    EXPECT_FALSE(unset.IsValid());
    // Unset must stay unset: a plain decrement would make -2 of it.
    EXPECT_FALSE(unset.AdjustForRemovedCollection(CollectionRef(CollectionIndex(0))));
    EXPECT_EQ(unset.GetCollectionIndex().GetIndex(), -1);
    EXPECT_NE(unset, ObjectRef(4, 1));
}

TEST(CollectionReferences, CompareByTheirOwnParts)
{
    EXPECT_NE(ObjectRef(0, 3), ObjectRef(1, 3)) << "same object index in another collection";
    // Seen as a collection reference, only the collection index takes part in the comparison;
    // object index 3 is ignored.
    const CollectionRef& asCollection = ObjectRef(1, 3);
    EXPECT_EQ(asCollection, CollectionRef(CollectionIndex(1))) << "collection parts compare alone";

    BlobRef moved = ObjectRef(1, 3);
    // Replaces the value only if it equals the first argument. Here the object index differs, 3
    // against 4, so nothing changes.
    moved.Replace(ObjectRef(1, 4), ObjectRef(2, 0));
    EXPECT_EQ(moved, ObjectRef(1, 3));
    moved.Replace(ObjectRef(1, 3), ObjectRef(2, 0));
    EXPECT_EQ(moved, ObjectRef(2, 0));
}

// An index moves only for a removal under the same owner: the collection for an instrument, the
// collection and the instrument for a measurement. The steps build on each other, as the
// instrument index lowered from 3 to 2 becomes the owner of the measurement.
TEST(CollectionReferences, TypedReferencesAdjustWithinTheirOwner)
{
    InstrumentRef instrument(CollectionRef(CollectionIndex(0)), InstrumentIndex(3));
    EXPECT_FALSE(instrument.AdjustForRemoval(InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(2))));
    EXPECT_EQ(instrument.GetInstrumentIndex().GetIndex(), 2);
    EXPECT_FALSE(instrument.AdjustForRemoval(InstrumentRef(CollectionRef(CollectionIndex(1)), InstrumentIndex(0))));
    EXPECT_EQ(instrument.GetInstrumentIndex().GetIndex(), 2);

    MeasurementRef measurement(instrument, MeasurementIndex(4));
    // Same collection but instrument 5 instead of 2, so measurement 4 keeps its index even though
    // 1 lies in front of it.
    MeasurementRef otherInstrument(InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(5)),
                                   MeasurementIndex(1));
    EXPECT_FALSE(measurement.AdjustForRemoval(otherInstrument));
    EXPECT_EQ(measurement.GetMeasurementIndex().GetIndex(), 4);
    EXPECT_FALSE(measurement.AdjustForRemoval(MeasurementRef(instrument, MeasurementIndex(1))));
    EXPECT_EQ(measurement.GetMeasurementIndex().GetIndex(), 3);

    PictureRef picture(CollectionRef(CollectionIndex(1)), PictureIndex(2));
    EXPECT_TRUE(picture.AdjustForRemovedPicture(PictureRef(CollectionRef(CollectionIndex(1)), PictureIndex(2))));

    AnnotationRef annotation(CollectionRef(CollectionIndex(1)), AnnotationIndex(2));
    annotation.Invalidate();
    EXPECT_EQ(annotation.GetCollectionIndex().GetIndex(), -1);
    EXPECT_EQ(annotation.GetAnnotationIndex().GetIndex(), -1);
}

// Builds one table entry on the heap, with old and new name and old and new position. The caller
// adds the returned pointer to a table.
ColConv* Conversion(const char* oldName, int oldIndex, const char* newName, int newIndex)
{
    auto* conversion = new ColConv;
    conversion->m_oldName = oldName;
    conversion->m_oldIndex = CollectionIndex(oldIndex);
    conversion->m_newName = newName;
    conversion->m_newIndex = CollectionIndex(newIndex);
    return conversion;
}

TEST(MergeHelper, TheFirstMatchingEntryConvertsOnce)
{
    MergeHelper tables;
    // The two entries swap positions 2 and 3. If the conversion went on after a match, the first
    // entry would turn 2 into 3 and the second would turn it back into 2.
    tables.m_collections.Add(Conversion("A", 2, "A", 3));
    tables.m_collections.Add(Conversion("B", 3, "B", 2));

    CollectionRef second(CollectionIndex(2));
    EXPECT_TRUE(tables.ConvertCollectionRef(second));
    EXPECT_EQ(second.GetCollectionIndex().GetIndex(), 3) << "not converted back by the second entry";
    // No entry has 1 as its old index, so the reference stays as it is and the result is false.
    CollectionRef other(CollectionIndex(1));
    EXPECT_FALSE(tables.ConvertCollectionRef(other));
    EXPECT_EQ(other.GetCollectionIndex().GetIndex(), 1);
    CollectionRef unset(CollectionIndex(-1));
    EXPECT_FALSE(tables.ConvertCollectionRef(unset));

    // Matches "A" despite case and blanks, and is then replaced by the new name exactly as the
    // table spells it.
    CString name = " a ";
    EXPECT_TRUE(tables.ConvertCollectionName(name)) << "names compare as the job compares names";
    EXPECT_EQ(name, CString("A"));
}

} // namespace
