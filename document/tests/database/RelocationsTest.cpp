// Moving instruments between collections and renaming point groups through the object database.
#include "document/database/CollectionArray.h"

#include "document/database/BlobRef.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "platform/core/Exceptions.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

namespace relocations_test
{
// The two indexes are zero-based positions, so Inst(0, 1) means the second instrument of the first
// collection at the moment it is looked up, not one fixed instrument.
InstrumentRef Inst(int collection, int instrument)
{
    return InstrumentRef(CollectionRef(CollectionIndex(collection)), InstrumentIndex(instrument));
}

BlobRef Obj(int collection, int object)
{
    return BlobRef(CollectionIndex(collection), BlobIndex(object));
}

// Each test starts with collection 0, "A", holding I0 to I3 at places 0 to 3, and an empty
// collection 1, "B". An instrument's name therefore tells where it began.
class Relocations : public testing::Test
{
protected:
    void SetUp() override
    {
        Collection& a = job.AddCollection("A");
        job.AddCollection("B");
        for (const char* name : {"I0", "I1", "I2", "I3"}) {
            auto* instrument = new Instrument;
            instrument->SetName(name);
            a.GetInstruments().Add(instrument);
        }
    }

    // Every instrument of the collection knows its own place, and its reference finds it.
    void ExpectPlacesKnown(int collection)
    {
        // Both directions are checked because a move has to update two things: the list order and
        // the place each instrument stores about itself.
        CollectionInstruments& instruments = job[collection].GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            // The qualified call reads the list by raw position. It does not rely on the index
            // kept in the instrument, which is the value under test.
            Instrument* instrument = instruments.BKWObArray<Instrument>::GetAt(i);
            EXPECT_EQ(instrument->GetIndex().GetIndex(), int(i)) << instrument->GetName();
            // This compares pointers, so another instrument with the same name would not pass.
            EXPECT_EQ(job.database.GetInstrument(instrument->GetRef()), instrument) << instrument->GetName();
        }
    }

    // The looked-up pointer is used without a null check, so the tests first assert the list sizes
    // that make the place valid.
    CString NameAt(int collection, int instrument) { return job.database.GetInstrument(Inst(collection, instrument))->GetName(); }

    TestJob job;
};

// With I1 gone, I2 goes from place 2 to 1 and I3 from 3 to 2. Lowering a stored place twice would
// leave I2 claiming 0, which ExpectPlacesKnown reports even when the list order is right.
TEST_F(Relocations, InstrumentsBehindAMovedOneMoveDownOnce)
{
    ASSERT_TRUE(job.database.MoveInstrument(Inst(0, 1), CollectionRef(CollectionIndex(1))));

    ASSERT_EQ(job[0].GetInstruments().GetSize(), 3u);
    EXPECT_EQ(NameAt(0, 0), CString("I0"));
    EXPECT_EQ(NameAt(0, 1), CString("I2"));
    EXPECT_EQ(NameAt(0, 2), CString("I3"));
    EXPECT_EQ(NameAt(1, 0), CString("I1"));
    ExpectPlacesKnown(0);
    ExpectPlacesKnown(1);
}

TEST_F(Relocations, MovingSeveralInstrumentsKeepsEveryPlace)
{
    // The references are all made before anything moves, and they mean the places at that time.
    // Once I0 leaves, I2 sits at place 1, so taking (0, 2) literally then would pick I3. Taking
    // the repeated (0, 0) literally would also move I1.
    BKWObArray<InstrumentRef> moving;
    moving.Add(new InstrumentRef(Inst(0, 0)));
    moving.Add(new InstrumentRef(Inst(0, 2)));
    moving.Add(new InstrumentRef(Inst(0, 0))); // listed twice: moved once
    job.database.MoveInstruments(moving, CollectionRef(CollectionIndex(1)));

    ASSERT_EQ(job[0].GetInstruments().GetSize(), 2u);
    EXPECT_EQ(NameAt(0, 0), CString("I1"));
    EXPECT_EQ(NameAt(0, 1), CString("I3"));
    ASSERT_EQ(job[1].GetInstruments().GetSize(), 2u);
    // The moved instruments keep the order in which they were listed, I0 before I2.
    EXPECT_EQ(NameAt(1, 0), CString("I0"));
    EXPECT_EQ(NameAt(1, 1), CString("I2"));
    ExpectPlacesKnown(0);
    ExpectPlacesKnown(1);
}

TEST_F(Relocations, AnInstrumentInItsOwnCollectionStays)
{
    EXPECT_FALSE(job.database.MoveInstrument(Inst(0, 1), CollectionRef(CollectionIndex(0))));
    EXPECT_EQ(NameAt(0, 1), CString("I1"));
    ExpectPlacesKnown(0);
}

// The group is an object index in collection 0. The flag is both the expected return value and the
// choice between the new and the old name afterwards.
struct GroupRenameCase {
    int group;
    const char* name;
    bool renamed;
};

class GroupRenames : public testing::TestWithParam<GroupRenameCase>
{
};

// Groups 0 and 1 share the name "G"; group 2 is "H"; a plane named "P" sits behind them.
TEST_P(GroupRenames, AnotherGroupsNameIsRefused)
{
    // Every case builds its own job, so a rename that succeeds cannot change the names the next
    // case meets.
    TestJob job;
    Collection& a = job.AddCollection("A");
    job.AddGroup(a, "G");
    job.AddGroup(a, "G");
    job.AddGroup(a, "H");
    job.AddObject<TestPlane>(a, "P");
    const GroupRenameCase& c = GetParam();
    Container& group = *job.database.GetTargetGroup(Obj(0, c.group));
    // The name is copied before the rename because the group reference shows the new name
    // afterwards. For group 2 and "g" the copy is "H", which must still be there after the
    // refusal.
    const CString before = group.GetName();

    EXPECT_EQ(job.database.RenameGroup(Obj(0, c.group), c.name), c.renamed);
    EXPECT_EQ(group.GetName(), c.renamed ? CString(c.name) : before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GroupRenames,
    testing::Values(GroupRenameCase{0, "G", true},  // its own name, found first
                    GroupRenameCase{1, "G", false}, // the first "G" is another group
                    GroupRenameCase{2, "g", false}, // names compare as the job compares them
                    GroupRenameCase{2, "P", true},  // a plane's name is no group's
                    GroupRenameCase{2, "New", true}));

TEST(GroupRenameReference, AStaleGroupReferenceThrows)
{
    TestJob job;
    // The collection holds one object, at index 0, so index 5 refers to nothing.
    job.AddGroup(job.AddCollection("A"), "G");
    EXPECT_THROW(job.database.RenameGroup(Obj(0, 5), "X"), CInvalidArgException);
}
} // namespace relocations_test
