// Taking measurements and instruments out of a job: all measurements, all measurements with the points
// they measured, one instrument's measurements, and one instrument asked about, logged and removed.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

namespace remove_measurements_test
{

// Collection A holds group G (P1..P4) and the trackers A::0 and A::1; collection B holds group H
// (Q1, Q2) and the tracker B::0, which has the same index as A::0.
class RemoveMeasurements : public ::testing::Test
{
protected:
    // New trackers join the active collection, so B is made active while the third is added, and A
    // again afterwards. That gives the third tracker index 0 in B, and the tests start with A
    // active. The shared index is checked with EXPECT because a constructor can't use ASSERT.
    RemoveMeasurements()
    {
        a = &job.ActiveCollection();
        a->SetName("A");
        g = AddGroup(*a, "G", {Vector(10, 0, 0), Vector(20, 0, 0), Vector(30, 0, 0), Vector(40, 0, 0)});
        first = &job.AddTracker();
        second = &job.AddTracker();
        b = new Collection;
        b->SetName("B");
        job.doc.GetDatabase().AddCollection(b);
        h = AddGroup(*b, "H", {Vector(0, 10, 0), Vector(0, 20, 0)});
        job.doc.GetDatabase().SetActiveCollection(b->GetRef());
        other = &job.AddTracker();
        job.doc.GetDatabase().SetActiveCollection(a->GetRef());
        // Puts the live record at index 0 of each tracker, so the first fabricated measurement
        // gets index 1.
        for (XYZDevice* each : {first, second, other})
            each->GetMeasurements().EnsureLiveRecord();
        EXPECT_EQ(other->GetRef().GetInstrumentIndex().GetIndex(), first->GetRef().GetInstrumentIndex().GetIndex());
    }

    static Container* AddGroup(Collection& collection, const char* name, std::vector<Vector> positions)
    {
        auto* group = new Container;
        group->SetName(name);
        collection.GetBlobs().Add(group);
        int n = 0;
        for (const Vector& at : positions) {
            CString point;
            // Points are numbered from 1 while their indices start at 0: index 0 of G is P1, and
            // index 1 of H is Q2.
            point.Format("%c%d", name[0] == 'G' ? 'P' : 'Q', ++n);
            group->AddTarget(at, point, 0.0);
        }
        return group;
    }
    static TargetRef Point(Container* group, int index) { return TargetRef(group->GetRef(), TargetIndex(index)); }
    // Looks the point up by its place without a null check, so the index must exist at the time of
    // the call.
    static Target& At(Container* group, int index) { return *group->GetTargets().GetTarget(TargetIndex(index)); }
    static std::vector<CString> Names(Container* group)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i)
            names.push_back(group->GetTargets().GetAt(i)->GetName());
        return names;
    }
    // The measurements without the live record at index 0. The sizes are unsigned, so the live
    // record must be there: an empty array would wrap round to a huge number.
    static unsigned long Stored(Instrument* instrument) { return instrument->GetMeasurements().GetSize() - 1; }
    // The instruments and record indices in the point's list, in order.
    static std::vector<std::pair<InstrumentRef, int>> Links(const Target& point)
    {
        // The instrument's reference includes its collection, so A::0 and B::0 compare as
        // different although their indices are equal.
        std::vector<std::pair<InstrumentRef, int>> links;
        const TargetShotList& list = point.GetMeasurementList();
        for (unsigned long i = 0; i < list.GetSize(); ++i)
            links.emplace_back(InstrumentRef(list[i]), list[i].GetMeasurementIndex().GetIndex());
        return links;
    }
    int LogCount() const { return job.doc.GetJobLog().GetCount(); }
    const LogEntry& Log(int index) const { return job.doc.GetJobLog().GetEntry(index); }

    InstrumentTestJob job;
    Collection* a = nullptr;
    Collection* b = nullptr;
    Container* g = nullptr;
    Container* h = nullptr;
    XYZDevice* first = nullptr;
    XYZDevice* second = nullptr;
    XYZDevice* other = nullptr;
};

TEST_F(RemoveMeasurements, AllMeasurementsGoAndThePointsKeepTheirPlacesWithoutFlags)
{
    first->FabricateMeasurement(Point(g, 0));
    second->FabricateMeasurement(Point(g, 0));
    other->FabricateMeasurement(Point(h, 1));
    ASSERT_TRUE(At(g, 0).IsMeasured());
    ASSERT_TRUE(At(h, 1).IsMeasured());
    // Kept to compare the address afterwards: an array of size 1 alone would not tell whether the
    // live record had been replaced.
    const Measurement* live = first->GetMeasurements().GetAt(0ul);

    job.doc.RemoveAllMeasurements();

    for (XYZDevice* each : {first, second, other}) {
        ASSERT_EQ(each->GetMeasurements().GetSize(), 1ul);
        EXPECT_EQ(Stored(each), 0ul);
    }
    EXPECT_EQ(first->GetMeasurements().GetAt(0ul), live); // the live record itself stays
    EXPECT_EQ(Names(g).size(), 4u);
    EXPECT_EQ(Names(h).size(), 2u);
    for (auto [group, index, where] : {std::tuple{g, 0, Vector(10, 0, 0)}, std::tuple{h, 1, Vector(0, 20, 0)}}) {
        EXPECT_EQ(At(group, index).GetMeasurementList().GetSize(), 0ul);
        EXPECT_FALSE(At(group, index).IsMeasured());
        // Losing the measurement must not move the point, so the position is compared exactly.
        EXPECT_EQ(*At(group, index).GetPosition(), where);
    }
}

TEST_F(RemoveMeasurements, AllMeasurementsAndTheirPointsGoInEveryCollection)
{
    first->FabricateMeasurement(Point(g, 1));
    first->FabricateMeasurement(Point(g, 2));
    second->FabricateMeasurement(Point(g, 2)); // the same point by both: it goes in one step
    second->FabricateMeasurement(Point(g, 3));
    other->FabricateMeasurement(Point(h, 0));
    // Makes sure that P3 really hangs on two instruments; otherwise the removal of a point shared
    // by both would not be tried.
    ASSERT_EQ(At(g, 2).GetMeasurementList().GetSize(), 2ul);

    job.doc.RemoveAllMeasurementsAndPoints();

    EXPECT_EQ(Names(g), (std::vector<CString>{"P1"})); // nobody measured P1
    EXPECT_EQ(Names(h), (std::vector<CString>{"Q2"}));
    for (XYZDevice* each : {first, second, other})
        EXPECT_EQ(each->GetMeasurements().GetSize(), 1ul) << each->GetFullName();
}

TEST_F(RemoveMeasurements, RecordsWithoutAPointStillLeaveWhenTheirPointsAreRemoved)
{
    // A record whose point is gone, before and after one that names a point.
    first->GetMeasurements().Add(first->NewMeasurement());
    first->FabricateMeasurement(Point(g, 1));
    // The records are now 1 without a point, 2 for P2 and 3 without a point. A removal that went
    // by the points alone would leave 1 and 3 behind.
    first->GetMeasurements().Add(first->NewMeasurement());
    ASSERT_EQ(Stored(first), 3ul);

    first->RemoveMeasuredPoints();

    EXPECT_EQ(Stored(first), 0ul);
    // Just P2 was measured, so it alone leaves and the rest close up in order.
    EXPECT_EQ(Names(g), (std::vector<CString>{"P1", "P3", "P4"}));
}

// P1 is measured by three trackers, with the one to be removed in the middle of its list. Matching
// by instrument index alone would take B::0's link as well, since both trackers have index 0.
TEST_F(RemoveMeasurements, OneInstrumentsMeasurementsLeaveThoseOfTheSameIndexInAnotherCollection)
{
    other->FabricateMeasurement(Point(g, 0));  // B::0's record 1
    first->FabricateMeasurement(Point(g, 0));  // A::0's record 1
    second->FabricateMeasurement(Point(g, 0)); // A::1's record 1
    first->FabricateMeasurement(Point(g, 1));  // A::0's record 2: P2 measured by A::0 alone
    other->FabricateMeasurement(Point(h, 0));  // B::0's record 2
    // Taken as a value before the call, and names the instrument by collection and index.
    const InstrumentRef removed = first->GetRef();

    job.doc.RemoveInstrumentMeasurements(removed);

    // The others stay in their order with their indices.
    EXPECT_EQ(Links(At(g, 0)), (std::vector<std::pair<InstrumentRef, int>>{{other->GetRef(), 1},
                                                                            {second->GetRef(), 1}}));
    // B::0's second record keeps index 2, so links held by other points stay right.
    EXPECT_EQ(Links(At(h, 0)), (std::vector<std::pair<InstrumentRef, int>>{{other->GetRef(), 2}}));
    EXPECT_TRUE(At(g, 0).IsMeasured());
    // P2 had A::0's measurement alone, so it loses its measured state, while P1 keeps it through
    // the other two trackers.
    EXPECT_FALSE(At(g, 1).IsMeasured());
    EXPECT_EQ(Names(g).size(), 4u); // points stay
    ASSERT_EQ(first->GetMeasurements().GetSize(), 1ul); // a fresh live record alone
    EXPECT_NE(first->GetMeasurements().GetAt(0ul), nullptr);
    EXPECT_EQ(Stored(other), 2ul);
    EXPECT_EQ(Stored(second), 1ul);
}

// One round of the removal test: whether the caller suppresses the question, what the user
// answers, and whether the instrument is gone afterwards.
struct RemovalCase
{
    const char* name;
    bool doNotAsk;
    int answer; // 0: no question expected
    bool removed;
};

// The three rounds share one job and build on each other. The first keeps A::0, the second removes
// it, and the third removes the tracker that has moved down into its place, which leaves A without
// instruments.
TEST_F(RemoveMeasurements, RemovingAnInstrumentLogsTheQuestionAndAsksUnlessToldNot)
{
    for (const RemovalCase& c : {RemovalCase{"No keeps it", false, IDNO, false},
                                 RemovalCase{"Yes removes it", false, IDYES, true},
                                 RemovalCase{"no question", true, 0, true}}) {
        SCOPED_TRACE(c.name);
        // Fetched anew in each round, because the fixture's pointer to a removed tracker can't be
        // used any more. Index 0 fits all rounds, and so does "A::0" in the question.
        XYZDevice& doomed = *DYNAMIC_DOWNCAST(XYZDevice, a->GetInstruments().GetAt(0ul));
        doomed.GetMeasurements().EnsureLiveRecord();
        // The measurement of the first round stays after the No, so in the second round P1 has two
        // links to the same instrument and both must go.
        doomed.FabricateMeasurement(Point(g, 0));
        const unsigned long count = a->GetInstruments().GetSize();
        // Copied now, as the instrument may be gone by the time the log is checked.
        const CString name = doomed.GetName();
        const CString asked = "Remove Instrument A::0 - " + name + " and all\nassociated measurements.\nARE YOU SURE?";
        const int before = LogCount();
        if (c.answer)
            job.host.AnswerMessageBox(c.answer, asked);

        // The option is passed by address as an int, so the flag needs a variable of its own.
        const int doNotAsk = c.doNotAsk ? 1 : 0;
        job.doc.RemoveInstrument(doomed.GetRef(), &doNotAsk);

        // An answer still waiting would mean that the question was not asked.
        EXPECT_EQ(job.host.PendingAnswers(), 0);
        // The question is logged in each round, even when it isn't shown. A removal adds the
        // confirmation, so the log grows by 2, and after a No by 1.
        ASSERT_EQ(LogCount(), before + (c.removed ? 2 : 1));
        EXPECT_EQ(Log(before).GetTitle(), asked);
        EXPECT_EQ(Log(before).GetSignificance(), LogEntry::eOperation);
        if (c.removed) {
            EXPECT_EQ(Log(before + 1).GetTitle(), CString("User confirmed!"));
            EXPECT_EQ(Log(before + 1).GetSignificance(), LogEntry::eOperation);
            EXPECT_EQ(a->GetInstruments().GetSize(), count - 1);
            // Its measurement left the point with it; the later instrument moved down.
            for (unsigned long m = 0; m < At(g, 0).GetMeasurementList().GetSize(); ++m)
                EXPECT_TRUE(job.doc.GetDatabase().IsValidMeasurementRef(At(g, 0).GetMeasurementList()[m]));
        } else {
            EXPECT_EQ(a->GetInstruments().GetSize(), count);
        }
    }
    // Two of the three rounds removed an instrument, and A began with two.
    EXPECT_EQ(a->GetInstruments().GetSize(), 0ul);
    EXPECT_EQ(At(g, 0).GetMeasurementList().GetSize(), 0ul);
    EXPECT_EQ(Stored(other), 0ul); // the other collection's instrument is untouched
}

TEST_F(RemoveMeasurements, DeletingAnInstrumentFromTheTreeAsks)
{
    second->FabricateMeasurement(Point(g, 0));
    // Part of the question is enough to match it; A::1 shows that it is about this tracker and not
    // the first.
    job.host.AnswerMessageBox(IDNO, "Remove Instrument A::1");
    second->Delete();
    ASSERT_EQ(a->GetInstruments().GetSize(), 2ul);
    // After the No the tracker is still in place, so the same pointer can be deleted again. After
    // this Yes it must not be used.
    job.host.AnswerMessageBox(IDYES, "Remove Instrument A::1");
    second->Delete();
    EXPECT_EQ(a->GetInstruments().GetSize(), 1ul);
    // The one measurement of P1 came from the removed tracker, so its list ends up empty.
    EXPECT_EQ(At(g, 0).GetMeasurementList().GetSize(), 0ul);
    EXPECT_EQ(Log(LogCount() - 1).GetTitle(), CString("User confirmed!"));
}

} // namespace remove_measurements_test
