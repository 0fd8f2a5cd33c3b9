/*
 * Checks that references held anywhere in a job still designate the same thing after objects,
 * points, instruments, measurements or collections are removed, swapped or moved. References are
 * plain indices, so a removal shifts those behind it, and the database has to tell the holders.
 * The tests plant references in a holder object, in points' measurement lists, tolerances and
 * group weights, make one change through the database, and compare what is left. The holder also
 * writes what it hears into a shared event list, which shows the number and order of broadcasts.
 */
#include "document/database/CollectionArray.h"

#include "document/database/BlobRef.h"
#include "document/files/MergeHelper.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/TrapMeasurementsWrapper.h"
#include "platform/core/Exceptions.h"
#include "testsupport/app/TestJob.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Indices count from 0, with collection A as 0, B as 1 and C as 2.
BlobRef Obj(int collection, int object)
{
    return BlobRef(CollectionIndex(collection), BlobIndex(object));
}

// Target indices count from 0 while the points' names start at P1, so target 2 is "P3".
TargetRef Point(int collection, int group, int target)
{
    return TargetRef(CollectionIndex(collection), BlobIndex(group), TargetIndex(target));
}

InstrumentRef Inst(int collection, int instrument)
{
    return InstrumentRef(CollectionRef(CollectionIndex(collection)), InstrumentIndex(instrument));
}

MeasurementRef Shot(const InstrumentRef& instrument, int measurement)
{
    return MeasurementRef(instrument, MeasurementIndex(measurement));
}

// A job of three collections: A with groups G0..G2 of 6 points and planes after them, B with
// six planes, C with a reference holder.
class Broadcasts : public testing::Test
{
protected:
    void SetUp() override
    {
        // A ends up with seven objects: the groups at 0 to 2 and the planes at 3 to 6, so a
        // plane's name gives its index.
        Collection& a = job.AddCollection("A");
        for (const char* name : {"G0", "G1", "G2"})
            job.AddGroup(a, name, 6);
        for (const char* name : {"A3", "A4", "A5", "A6"})
            job.AddObject<TestPlane>(a, name);
        Collection& b = job.AddCollection("B");
        for (const char* name : {"B0", "B1", "B2", "B3", "B4", "B5"})
            job.AddObject<TestPlane>(b, name);
        holder = &job.AddObject<ReferenceHolder>(job.AddCollection("C"), "Holder");
        // Without this pointer the holder has nowhere to record what it hears.
        holder->events = &events;
    }

    Blob& ObjectAt(int collection, int object) { return *job.database.GetBlob(Obj(collection, object)); }
    Container& Group(int object) { return *job.database.GetTargetGroup(Obj(0, object)); }

    // The collection and the instrument take the new objects, and the test deletes none of them.
    // Each measurement is given its instrument before it joins the list.
    Instrument& AddInstrument(Collection& collection, int measurements)
    {
        auto* instrument = new Instrument;
        collection.GetInstruments().Add(instrument);
        for (int i = 0; i < measurements; ++i) {
            auto* measurement = new Measurement;
            measurement->SetInstrument(instrument);
            instrument->GetMeasurements().Add(measurement);
        }
        return *instrument;
    }

    // Adds the measurement to the point's list.
    void Link(const TargetRef& point, const MeasurementRef& measurement)
    {
        job.database.GetTarget(point)->GetMeasurementList().Add(new MeasurementRef(measurement));
    }

    TestJob job;
    ReferenceHolder* holder = nullptr;
    std::vector<std::string> events;
};
} // namespace

TEST_F(Broadcasts, RemovingAnObjectAdjustsEveryObjectReference)
{
    // Removing object 2 of A must turn 5 into 4, drop the reference to 2 itself, and leave (1, 5)
    // alone because it lies in another collection.
    holder->objects.Add(new BlobRef(Obj(0, 5)));
    holder->objects.Add(new BlobRef(Obj(0, 2)));
    holder->objects.Add(new BlobRef(Obj(1, 5)));
    Blob& later = ObjectAt(0, 6);

    // The caller's reference is one the broadcast deletes: the removal works on its own copy.
    job.database.RemoveBlob(holder->objects[1]);

    ASSERT_EQ(holder->objects.GetSize(), 2u);
    EXPECT_EQ(holder->objects[0], Obj(0, 4));
    EXPECT_EQ(holder->objects[1], Obj(1, 5));
    EXPECT_EQ(later.GetIndex().GetIndex(), 5); // the object corrected its own index
    EXPECT_EQ(job.database.GetBlob(Obj(0, 5)), &later);
    EXPECT_EQ(job[0].GetBlobs().GetSize(), 6u);
    EXPECT_EQ(ObjectAt(1, 5).GetIndex().GetIndex(), 5);
}

TEST_F(Broadcasts, RemovingAPointAdjustsEveryPointReference)
{
    holder->points.Add(new TargetRef(Point(0, 1, 5)));
    holder->points.Add(new TargetRef(Point(0, 1, 2)));
    holder->points.Add(new TargetRef(Point(0, 1, 1)));
    holder->points.Add(new TargetRef(Point(0, 2, 5)));
    // The pointer is kept to prove that the renumbered reference still leads to the same point,
    // not just to a plausible index.
    Target* fifth = job.database.GetTarget(Point(0, 1, 5));

    // The argument is again an element of the holder's list that this very removal deletes.
    job.database.RemoveTarget(holder->points[1]);

    ASSERT_EQ(holder->points.GetSize(), 3u);
    EXPECT_EQ(holder->points[0], Point(0, 1, 4));
    EXPECT_EQ(holder->points[1], Point(0, 1, 1));
    EXPECT_EQ(holder->points[2], Point(0, 2, 5));
    EXPECT_EQ(job.database.GetTarget(holder->points[0]), fifth);
    EXPECT_EQ(Group(1).GetTargets().GetSize(), 5u);
    EXPECT_FALSE(Group(1).GetTargets().HasTarget("P3"));
}

TEST_F(Broadcasts, ReferencesFollowSwappedPoints)
{
    holder->points.Add(new TargetRef(Point(0, 0, 0)));
    holder->points.Add(new TargetRef(Point(0, 0, 3)));
    holder->points.Add(new TargetRef(Point(0, 0, 1)));
    holder->points.Add(new TargetRef(Point(0, 1, 0)));
    // Swap only exchanges the points. References follow when OnTargetsSwapped is called
    // afterwards, which turns 0 into 3 and 3 into 0. Index 1 and the other group stay as they are.
    Group(0).GetTargets().Swap(0, 3);
    job.database.OnTargetsSwapped(Point(0, 0, 0), TargetIndex(3));
    EXPECT_EQ(holder->points[0], Point(0, 0, 3));
    EXPECT_EQ(holder->points[1], Point(0, 0, 0));
    EXPECT_EQ(holder->points[2], Point(0, 0, 1));
    EXPECT_EQ(holder->points[3], Point(0, 1, 0));
    EXPECT_EQ(job.database.GetTarget(holder->points[0])->GetName(), "P1");
}

TEST_F(Broadcasts, RemovingAPointRemovesItsMeasurementsFirst)
{
    Instrument& first = AddInstrument(job[1], 5);
    Instrument& second = AddInstrument(job[1], 3);
    // The last measurement of each instrument belongs to the surviving point. These pointers show
    // below that its references still lead to them after renumbering.
    Measurement* firstLast = first.GetMeasurements().GetAt(4);
    Measurement* secondLast = second.GetMeasurements().GetAt(2);
    // The doomed point holds measurements 1 and 3 of the first instrument. Once 1 is gone, 3 has
    // become 2, so the list must be adjusted while it is being worked through.
    Link(Point(0, 0, 2), Shot(Inst(1, 0), 1));
    Link(Point(0, 0, 2), Shot(Inst(1, 1), 0));
    Link(Point(0, 0, 2), Shot(Inst(1, 0), 3));
    Link(Point(0, 0, 4), Shot(Inst(1, 0), 4));
    Link(Point(0, 0, 4), Shot(Inst(1, 1), 2));

    job.database.RemoveTarget(Point(0, 0, 2));

    EXPECT_EQ(first.GetMeasurements().GetSize(), 3u);
    EXPECT_EQ(second.GetMeasurements().GetSize(), 2u);
    // The point moved from index 4 to 3. Its first reference went from 4 to 2, as two earlier
    // measurements were removed, and its second from 2 to 1.
    const TargetShotList& kept = job.database.GetTarget(Point(0, 0, 3))->GetMeasurementList();
    ASSERT_EQ(kept.GetSize(), 2u);
    EXPECT_EQ(kept[0], Shot(Inst(1, 0), 2));
    EXPECT_EQ(kept[1], Shot(Inst(1, 1), 1));
    EXPECT_EQ(job.database.GetMeasurement(kept[0]), firstLast);
    EXPECT_EQ(job.database.GetMeasurement(kept[1]), secondLast);
    // Three measurement removals were heard before the point's removal.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Holder heard measurement removed"), 3);
    EXPECT_EQ(events.back(), "Holder heard point removed");
}

TEST_F(Broadcasts, AReferenceRepeatedInThePointsListDeletesOneMeasurementOnly)
{
    Instrument& instrument = AddInstrument(job[1], 4);
    // Both entries name measurement 1. After the first deletion that index belongs to the next
    // measurement, so using the repeated entry again would delete one that the point never had.
    Link(Point(0, 0, 0), Shot(Inst(1, 0), 1));
    Link(Point(0, 0, 0), Shot(Inst(1, 0), 1));
    job.database.RemoveTarget(Point(0, 0, 0));
    EXPECT_EQ(instrument.GetMeasurements().GetSize(), 3u);
}

TEST_F(Broadcasts, InstrumentsDropAPointBeforeItIsDeleted)
{
    Instrument& instrument = AddInstrument(job[1], 1);
    Target* doomed = job.database.GetTarget(Point(0, 0, 0));
    // Trapping holds on to the point by pointer, so the instrument must let go of it before the
    // point is deleted.
    instrument.GetTrapWrapper().StartTrapping(doomed);
    job.database.RemoveTarget(Point(0, 0, 0));
    EXPECT_FALSE(instrument.GetTrapWrapper().IsTrapping());
}

TEST_F(Broadcasts, EveryCollectionHearsInIndexOrder)
{
    ReferenceHolder& inA = job.AddObject<ReferenceHolder>(job[0], "InA");
    ReferenceHolder& inB = job.AddObject<ReferenceHolder>(job[1], "InB");
    // The holder in C was created first by the fixture and is still heard last, so the order comes
    // from the collections and not from creation.
    inA.events = inB.events = &events;
    job.database.RemoveTarget(Point(0, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"InA heard point removed", "InB heard point removed",
                                                "Holder heard point removed"}));
}

TEST_F(Broadcasts, AStaleReferenceThrowsBeforeAnythingChanges)
{
    holder->points.Add(new TargetRef(Point(0, 1, 5)));
    // Groups have six points and B has six objects, so index 6 is just past the end in both calls.
    EXPECT_THROW(job.database.RemoveTarget(Point(0, 1, 6)), CInvalidArgException);
    EXPECT_THROW(job.database.RemoveBlob(Obj(1, 6)), CInvalidArgException);
    EXPECT_EQ(holder->points[0], Point(0, 1, 5));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(job[1].GetBlobs().GetSize(), 6u);
}

TEST_F(Broadcasts, AReferenceToAnObjectThatHoldsNoPointsIsRefusedAsAGroup)
{
    // Object 0 of B exists but is a plane. Asking for it as a group throws, whereas
    // IsValidTargetRef answers false without throwing.
    EXPECT_THROW(job.database.GetTargetGroup(Obj(1, 0)), CInvalidArgException);
    EXPECT_THROW(job.database.GetTarget(Point(1, 0, 0)), CInvalidArgException);
    EXPECT_FALSE(job.database.IsValidTargetRef(Point(1, 0, 0)));
    EXPECT_EQ(job.database.GetTargetGroup(Obj(0, 1)), &ObjectAt(0, 1));
}

TEST_F(Broadcasts, PointsAndGroupsFollowObjectsTheyReferTo)
{
    // A point's tolerance is given in the axes of plane B3; the group's weights in those of B4.
    Target& point = *job.database.GetTarget(Point(0, 0, 0));
    point.GetTolerance().SetTolerance(Obj(1, 3), VectorTolerance());
    Group(0).GetWeights().m_frame = Obj(1, 4);

    // Removing B0 shifts both references down by one: the tolerance from 3 to 2 and the weights
    // from 4 to 3.
    job.database.RemoveBlob(Obj(1, 0));
    BlobRef frame;
    VectorTolerance tolerance;
    ASSERT_TRUE(point.GetTolerance().GetTolerance(frame, tolerance));
    EXPECT_EQ(frame, Obj(1, 2));
    EXPECT_EQ(Group(0).GetWeights().m_frame, Obj(1, 3));

    // This only announces a move; no object changes place. The weights' reference is rewritten to
    // the new position, while the tolerance still refers to B2.
    job.database.OnBlobMoved(Obj(1, 3), Obj(2, 1));
    EXPECT_EQ(Group(0).GetWeights().m_frame, Obj(2, 1));

    // The tolerance's own frame goes now. Without its axes the tolerance has no meaning, so it is
    // dropped altogether.
    job.database.RemoveBlob(Obj(1, 2));
    EXPECT_FALSE(point.GetTolerance().HasTolerance());
}

TEST_F(Broadcasts, RemovingACollectionMovesTheActiveOneAndLaterReferences)
{
    Group(0).GetWeights().m_frame = Obj(2, 0);
    job.database.SetActiveCollection(CollectionRef(CollectionIndex(2)));
    // B goes, so C moves from index 2 to 1. The active collection must remain C, which means that
    // its reference has to change along with the weights' one.
    ASSERT_TRUE(job.database.RemoveCollection(CollectionRef(CollectionIndex(1))));
    EXPECT_EQ(job.database.GetActiveCollectionRef(), CollectionRef(CollectionIndex(1)));
    EXPECT_EQ(Group(0).GetWeights().m_frame, Obj(1, 0));
    EXPECT_EQ(job[1].GetIndex().GetIndex(), 1);

    // Index 1 now means C, which is both active and last. Its removal makes A active and leaves
    // the weights' frame reference invalid.
    ASSERT_TRUE(job.database.RemoveCollection(CollectionRef(CollectionIndex(1))));
    EXPECT_EQ(job.database.GetActiveCollectionRef(), CollectionRef(CollectionIndex(0)));
    EXPECT_FALSE(Group(0).GetWeights().m_frame.IsValid());
}

TEST_F(Broadcasts, RemovingTheActiveCollectionsLastObjectKeepsItActive)
{
    job.database.SetActiveCollection(CollectionRef(CollectionIndex(2)));
    // The holder is C's only object. An empty collection remains in the job and stays active.
    job.database.RemoveBlob(Obj(2, 0));
    EXPECT_EQ(job.database.GetActiveCollectionRef(), CollectionRef(CollectionIndex(2)));
}

TEST_F(Broadcasts, AnInstrumentRemovalReachesObjectsAndPoints)
{
    AddInstrument(job[1], 2);
    AddInstrument(job[1], 2);
    Blob& plane = ObjectAt(1, 0);
    // The plane and the second shot refer to instrument 1, and the first shot to instrument 0. One
    // removal thus tests both renumbering and dropping.
    plane.SetInstrumentAssociation(Inst(1, 1));
    Link(Point(0, 0, 0), Shot(Inst(1, 0), 1));
    Link(Point(0, 0, 0), Shot(Inst(1, 1), 0));

    job.database.RemoveInstrument(Inst(1, 0));
    EXPECT_EQ(plane.GetInstrumentAssociation(), Inst(1, 0));
    const TargetShotList& shots = job.database.GetTarget(Point(0, 0, 0))->GetMeasurementList();
    ASSERT_EQ(shots.GetSize(), 1u);
    EXPECT_EQ(shots[0], Shot(Inst(1, 0), 0));

    // The same index now names what was the second instrument, so the remaining references have to
    // go as well.
    job.database.RemoveInstrument(Inst(1, 0));
    EXPECT_FALSE(plane.GetInstrumentAssociation().IsValid());
    EXPECT_EQ(shots.GetSize(), 0u);
}

TEST_F(Broadcasts, MeasurementsAndInstrumentsFollowTheirRemovalAndRelocation)
{
    Instrument& instrument = AddInstrument(job[1], 3);
    Link(Point(0, 0, 0), Shot(Inst(1, 0), 0));
    Link(Point(0, 0, 0), Shot(Inst(1, 0), 2));
    Blob& plane = ObjectAt(1, 0);
    plane.SetInstrumentAssociation(Inst(1, 0));

    // Measurement 0 goes and its reference with it, and the reference to 2 becomes 1.
    job.database.RemoveMeasurement(Shot(Inst(1, 0), 0));
    EXPECT_EQ(instrument.GetMeasurements().GetSize(), 2u);
    const TargetShotList& shots = job.database.GetTarget(Point(0, 0, 0))->GetMeasurementList();
    ASSERT_EQ(shots.GetSize(), 1u);
    EXPECT_EQ(shots[0], Shot(Inst(1, 0), 1));

    // Announces a new place for the instrument without moving it. References to its measurements
    // take the new instrument and keep their measurement index.
    job.database.OnInstrumentMoved(Inst(1, 0), Inst(2, 4));
    EXPECT_EQ(shots[0], Shot(Inst(2, 4), 1));
    EXPECT_EQ(plane.GetInstrumentAssociation(), Inst(2, 4));
}

TEST_F(Broadcasts, RemovingManyPointsKeepsEveryReferenceOnItsPoint)
{
    // References to every point of the three groups, each remembered with the point it designates.
    std::vector<Target*> designated;
    for (int group = 0; group < 3; ++group)
        for (int target = 0; target < 6; ++target) {
            holder->points.Add(new TargetRef(Point(0, group, target)));
            designated.push_back(job.database.GetTarget(Point(0, group, target)));
        }
    // The list is unsorted, spans three groups and names point 5 of group 1 twice. All entries
    // mean positions before the removal, so deleting them one by one as written would hit the
    // wrong points.
    const std::vector<TargetRef> doomed{Point(0, 1, 5), Point(0, 1, 0), Point(0, 1, 5),
                                        Point(0, 2, 3), Point(0, 0, 2), Point(0, 1, 3)};
    BKWObArray<TargetRef> removal;
    for (const TargetRef& point : doomed)
        removal.Add(point);
    std::vector<Target*> kept;
    // Must be worked out before the removal, while the doomed references still designate their
    // points. Five different points go, which leaves 13 of 18.
    for (Target* point : designated)
        if (std::none_of(doomed.begin(), doomed.end(),
                         [&](const TargetRef& d) { return job.database.GetTarget(d) == point; }))
            kept.push_back(point);

    job.database.RemoveTargets(removal);

    ASSERT_EQ(holder->points.GetSize(), kept.size());
    for (unsigned long i = 0; i < kept.size(); ++i)
        EXPECT_EQ(job.database.GetTarget(holder->points[i]), kept[i]) << i;
    EXPECT_EQ(Group(0).GetTargets().GetSize(), 5u);
    EXPECT_EQ(Group(1).GetTargets().GetSize(), 3u);
    EXPECT_EQ(Group(2).GetTargets().GetSize(), 5u);
    // Group 1 loses indices 0, 3 and 5 and keeps P2, P3 and P5, so P5 is now at index 2.
    EXPECT_EQ(Group(1).GetTargets().GetAt(2)->GetName(), "P5");
    // One broadcast for the whole set.
    EXPECT_EQ(events, std::vector<std::string>{"Holder heard point removed"});
}

TEST_F(Broadcasts, RemovingManyPointsRemovesAllTheirMeasurements)
{
    Instrument& instrument = AddInstrument(job[1], 5);
    Measurement* survivor = instrument.GetMeasurements().GetAt(2);
    // Measurements 0, 3 and 4 belong to the two doomed points. Of the five, 1 and 2 remain, and 1
    // is linked to no point.
    Link(Point(0, 0, 1), Shot(Inst(1, 0), 0));
    Link(Point(0, 0, 1), Shot(Inst(1, 0), 3));
    Link(Point(0, 2, 4), Shot(Inst(1, 0), 4));
    Link(Point(0, 2, 5), Shot(Inst(1, 0), 2));
    BKWObArray<TargetRef> removal;
    removal.Add(Point(0, 2, 4));
    removal.Add(Point(0, 0, 1));

    job.database.RemoveTargets(removal);

    EXPECT_EQ(instrument.GetMeasurements().GetSize(), 2u);
    // Target 5 of group 2 has moved to index 4, the place of a removed point. Its reference
    // changes from measurement 2 to 1 and must still lead to the survivor.
    const TargetShotList& left = job.database.GetTarget(Point(0, 2, 4))->GetMeasurementList();
    ASSERT_EQ(left.GetSize(), 1u);
    EXPECT_EQ(job.database.GetMeasurement(left[0]), survivor);
}

TEST_F(Broadcasts, AStaleReferenceAmongManyThrowsBeforeAnythingChanges)
{
    BKWObArray<TargetRef> removal;
    // The valid reference comes first on purpose: group 0 must keep all six points, so the whole
    // list has to be checked before anything is removed.
    removal.Add(Point(0, 0, 0));
    removal.Add(Point(0, 1, 6));
    EXPECT_THROW(job.database.RemoveTargets(removal), CInvalidArgException);
    EXPECT_EQ(Group(0).GetTargets().GetSize(), 6u);
    EXPECT_TRUE(events.empty());
}
