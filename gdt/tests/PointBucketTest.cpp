// Point buckets in a job: counting and gathering the points they refer to, following the job's
// removals, deleting what they refer to, and their stored records.
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/PointBucketArray.h"
#include "gdt/PointMotionTracker.h"
#include "instruments/MeasurementRef.h"
#include "objects/Target.h"
#include "olmarek/LogEntry.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "olmarek/VectorArray.h"
#include "platform/ui/CWinApp.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudThinner.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{

// Fixture whose tests run on a job that starts out the same, since gtest builds a new one for
// every test: group G with points G1 to G3, group H with H1 and H2, the plane Nominal, and a
// registered check that supplies the measured points. Buckets hold references into this job, not
// the items, so a test that changes the job has to build its expected references again afterwards.
class PointBuckets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        first = Group("G", 3);
        second = Group("H", 2);
        plane = new Plane;
        plane->SetName("Nominal");
        Blobs().Add(plane);
        check = new FeatureCheckBase;
        collection->GetFeatureChecks().Add(check);
    }
    // Runs before the fixture's members are destroyed, so the current document never points at a
    // dead doc.
    void TearDown() override { SetCurrentDoc(nullptr); }

    CollectionBlobs& Blobs() { return collection->GetBlobs(); }
    // Looks the item up by name, so a test can ask about a group after its deletion without
    // touching the fixture's pointer to it. The index found is not needed.
    bool Has(const char* name)
    {
        BlobIndex found;
        return Blobs().FindByName(name, found);
    }
    Container* Group(const char* name, int points)
    {
        auto* group = new Container;
        group->SetName(name);
        Blobs().Add(group);
        for (int i = 0; i < points; ++i) {
            CString pointName;
            pointName.Format("%s%d", name, i + 1);
            // Points of G lie at y = 0 and those of H at y = 10, with x equal to the index. Names
            // count from 1 and indexes from 0, so index 1 of H is H2 at (1, 10, 0).
            group->AddTarget(Vector(i, 10.0 * (name[0] - 'G'), 0), pointName, 0.0);
        }
        return group;
    }
    // The reference consists of positions in the job as they are at the time of the call. After a
    // removal in front of it, a fresh call gives a different reference for the same item.
    static TargetRef Point(const Container* group, int index) { return TargetRef(group->GetRef(), TargetIndex(index)); }
    static std::vector<CString> Names(const BKWObArray<PointBucketPoint>& points)
    {
        std::vector<CString> names;
        for (unsigned long i = 0; i < points.GetSize(); ++i)
            names.push_back(points[i].m_name);
        return names;
    }

    // The document comes first because the pointers below refer to items added to its collection.
    // The fixture never deletes them, and the tests do not use such a pointer once its item has
    // been removed.
    CTDoc doc;
    Collection* collection = nullptr;
    Container* first = nullptr;
    Container* second = nullptr;
    Plane* plane = nullptr;
    FeatureCheckBase* check = nullptr;
};

TEST_F(PointBuckets, CountAndGatherGroupsThenSinglePoints)
{
    PointBucket bucket;
    EXPECT_EQ(bucket.GetName(), CString("Measurements"));
    EXPECT_EQ(bucket.GetPointCount(), 0u);

    // The single point is added first on purpose: the expected names below end with H2, so
    // gathering follows the order groups, then points, and not the order of the calls. The count
    // is 3 + 3 + 0 + 1 = 7.
    bucket.AddTarget(Point(second, 1));
    bucket.AddGroup(first->GetRef());
    bucket.AddGroup(first->GetRef());  // counted twice
    bucket.AddObject(plane->GetRef()); // not a cloud: adds no points
    EXPECT_EQ(bucket.GetPointCount(), 7u);

    BKWObArray<PointBucketPoint> points;
    // Taken before gathering, so that the time given to the point can be bracketed between two
    // clock readings instead of compared with one exact value.
    const LONGLONG before = LONGLONG(std::time(nullptr));
    bucket.GatherPoints(points, nullptr);
    const CString c = collection->GetName();
    EXPECT_EQ(Names(points), (std::vector<CString>{c + "::G::G1", c + "::G::G2", c + "::G::G3", c + "::G::G1",
                                                   c + "::G::G2", c + "::G::G3", c + "::H::H2"}));
    const PointBucketPoint& last = points[6];
    EXPECT_EQ(last.m_position.x, 1.0);
    EXPECT_EQ(last.m_position.y, 10.0);
    // Without measurements: no direction, no instrument, the current time.
    EXPECT_EQ(last.m_hasDirection, 0);
    EXPECT_FALSE(last.m_instrument.IsValid());
    EXPECT_GE(last.m_time, before);
    EXPECT_LE(last.m_time, LONGLONG(std::time(nullptr)));

    VectorArray positions;
    bucket.GatherPositions(positions, nullptr);
    ASSERT_EQ(positions.GetSize(), 7);
    EXPECT_EQ(positions[6].y, 10.0);

    bucket.SetHighlighted(true);
    EXPECT_TRUE(first->GetTargets().GetAt(TargetIndex(0))->IsHighlighted());
    // Only index 1 of H is in the bucket, so highlighting must reach that point and leave its
    // neighbour at index 0 alone.
    EXPECT_TRUE(second->GetTargets().GetAt(TargetIndex(1))->IsHighlighted());
    EXPECT_FALSE(second->GetTargets().GetAt(TargetIndex(0))->IsHighlighted());
}

TEST_F(PointBuckets, CloudsCountEveryPointAndGatherTheirThinnedReading)
{
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    for (int i = 0; i < 250; ++i)
        cloud->AddPoint(Vector(i, 0.5, 0));
    Blobs().Add(cloud);
    PointBucket bucket;
    CObArray picks;
    // A CObArray stores pointers only, so the reference needs a named variable that outlives the
    // AddReferences call.
    BlobRef cloudRef = cloud->GetRef();
    picks.Add(&cloudRef);
    bucket.AddReferences(picks);
    bucket.AddTarget(Point(first, 0));
    EXPECT_EQ(bucket.GetPointCount(), 251u);

    // Every 5th point of a cloud above the thinner's minimum; the running number counts what is read.
    CloudThinner thinner;
    BKWObArray<PointBucketPoint> points;
    bucket.GatherPoints(points, &thinner);
    // G1 comes first as the single point, then 250 / 5 = 50 cloud points. The second one read is
    // cloud point 5, hence x = 5.0, yet its name is Scan-1.
    ASSERT_EQ(points.GetSize(), 1u + 50u);
    const CString c = collection->GetName();
    EXPECT_EQ(points[1].m_name, c + "::Scan-0");
    EXPECT_EQ(points[2].m_name, c + "::Scan-1");
    EXPECT_EQ(points[2].m_position.x, 5.0);
    EXPECT_EQ(points[2].m_offset1, 0.0);

    VectorArray positions;
    // With no thinner the whole cloud is read, 250 points plus G1, which agrees with
    // GetPointCount. The two numbers differ only when a thinner is passed.
    bucket.GatherPositions(positions, nullptr);
    EXPECT_EQ(positions.GetSize(), 251);
    bucket.SetHighlighted(true);
    EXPECT_TRUE(cloud->IsHighlighted());
}

TEST_F(PointBuckets, AddReferencesSortsPointsAndGroupsAndIgnoresOtherObjects)
{
    PointBucket bucket;
    TargetRef point = Point(first, 2);
    BlobRef group = second->GetRef();
    BlobRef other = plane->GetRef();
    CObArray picks;
    picks.Add(&point);
    picks.Add(&group);
    picks.Add(&other);
    // The result is 3 although only the point and the group are kept, so it cannot be read as the
    // number of references stored. A plane gets into the objects list through AddObject, not
    // through here.
    EXPECT_EQ(bucket.AddReferences(picks), 3u);
    ASSERT_EQ(bucket.GetTargets().GetSize(), 1u);
    EXPECT_TRUE(bucket.GetTargets()[0] == point);
    ASSERT_EQ(bucket.GetGroups().GetSize(), 1u);
    EXPECT_EQ(bucket.GetObjects().GetSize(), 0u);
}

TEST_F(PointBuckets, FollowTheJobsRemovalsThroughTheirCheck)
{
    PointBucketArray& measured = check->GetMeasuredPoints();
    measured.AddGroup(second->GetRef());
    measured.AddTarget(Point(first, 0));
    measured.AddTarget(Point(first, 2));
    measured.AddObject(plane->GetRef());
    auto* extra = new PointBucket;
    extra->AddTarget(Point(second, 1));
    measured.AddBucket(extra);

    // A removed point is dropped; the one behind it moves down.
    BKWObArray<TargetRef> removed;
    removed.Add(Point(first, 1));
    doc.GetDatabase().RemoveTargets(removed);
    ASSERT_EQ(measured.GetTargets().GetSize(), 2u);
    // G3 was added as index 2. With G2 gone it sits at index 1, and the stored reference has to
    // say so or it would name a point that no longer exists.
    EXPECT_TRUE(measured.GetTargets()[1] == Point(first, 1));

    // Removing group G drops its points; the references behind it (H, the plane) move down.
    const BlobRef secondBefore = second->GetRef();
    // The old reference to H is copied beforehand because H moves down one place here. Comparing
    // with both the new and the old value shows that the bucket's entry was really rewritten.
    doc.GetDatabase().RemoveBlob(first->GetRef());
    EXPECT_EQ(measured.GetTargets().GetSize(), 0u);
    ASSERT_EQ(measured.GetGroups().GetSize(), 1u);
    EXPECT_TRUE(measured.GetGroups()[0] == second->GetRef());
    EXPECT_FALSE(measured.GetGroups()[0] == secondBefore);
    // These are the two points of H. The plane adds none, and the extra bucket's H2 is not
    // included, so the count covers bucket 0 alone.
    EXPECT_EQ(measured.GetPointCount(), 2u);
    // The extra bucket follows too.
    ASSERT_EQ(extra->GetTargets().GetSize(), 1u);
    EXPECT_TRUE(extra->GetTargets()[0] == Point(second, 1));

    // A removed plane is dropped from the objects though it adds no points.
    doc.GetDatabase().RemoveBlob(plane->GetRef());
    EXPECT_EQ(measured.GetObjects().GetSize(), 0u);
}

TEST_F(PointBuckets, DeletingReferencedItemsDeletesTheGroupsOfItsPoints)
{
    PointBucketArray& measured = check->GetMeasuredPoints();
    measured.AddTarget(Point(first, 1));
    measured.AddGroup(second->GetRef());
    measured.AddTarget(Point(first, 2)); // the same group again: deleted once
    measured.DeleteReferencedItems();

    // G goes as a whole for its one point, H as the group it is.
    EXPECT_EQ(measured.GetPointCount(), 0u);
    // The count alone would not prove the bucket empty, as it depends on what the references lead
    // to; the lists themselves must be empty too.
    EXPECT_EQ(measured.GetTargets().GetSize() + measured.GetGroups().GetSize(), 0u);
    EXPECT_FALSE(Has("G"));
    EXPECT_FALSE(Has("H"));
    EXPECT_TRUE(Has("Nominal"));
    // Reads the newest entry, so nothing that writes to the job log may come between the deletion
    // and this line.
    const LogEntry& log = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
    EXPECT_EQ(log.GetTitle(), "Deleted 3 objects:");
    EXPECT_EQ(log.GetLines().GetSize(), 2);
}

// A point whose first measurement reference names nothing is gathered as taken now.
TEST_F(PointBuckets, APointWhoseMeasurementIsGoneIsGatheredAtTheCurrentTime)
{
    Target& point = *first->GetTargets().GetAt(TargetIndex(0));
    // A default-made reference that leads to no measurement. The list is then not empty, which is
    // a different path from a point with no measurements at all, but the outcome must be the same.
    point.GetMeasurementList().Add(new MeasurementRef);
    PointBucket bucket;
    bucket.AddTarget(Point(first, 0));
    BKWObArray<PointBucketPoint> points;
    const LONGLONG before = LONGLONG(std::time(nullptr));
    bucket.GatherPoints(points, nullptr);
    ASSERT_EQ(points.GetSize(), 1u);
    EXPECT_GE(points[0].m_time, before);
    EXPECT_FALSE(points[0].m_instrument.IsValid());
}

// A program whose operator may delete points but not objects.
class NoObjectDeletionApp : public CWinApp, public ProgramRights
{
public:
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::DeleteObjects; }
    // Counts the refusals instead of showing a message. The method is const, which is why the
    // counter is mutable.
    void ShowAccessDenied() const override { ++denials; }
    mutable int denials = 0;
};

TEST_F(PointBuckets, ARefusedDeletionKeepsTheBucketAndTheJob)
{
    // The object is never passed on: constructing it makes it the running application, where the
    // deletion finds its rights. It must therefore exist before DeleteReferencedItems is called
    // and live until it returns.
    NoObjectDeletionApp app;
    PointBucketArray& measured = check->GetMeasuredPoints();
    measured.AddTarget(Point(first, 1));
    measured.AddGroup(second->GetRef());
    measured.DeleteReferencedItems();

    // One refusal covers the whole call, although a point and a group are referenced. Nothing may
    // be half done: the lists, G's three points and H all stay.
    EXPECT_EQ(app.denials, 1);
    EXPECT_EQ(measured.GetTargets().GetSize(), 1u);
    EXPECT_EQ(measured.GetGroups().GetSize(), 1u);
    EXPECT_EQ(first->GetTargets().GetSize(), 3u);
    EXPECT_TRUE(Has("H"));
}

TEST(PointBucketArray, BucketNumbersCopiesAndRange)
{
    PointBucketArray array;
    EXPECT_EQ(array.GetBucketCount(), 1u);
    // The array is itself bucket 0 and the added ones follow from 1. AddBucket returns the place
    // among the added ones, so its 0 here belongs to GetBucket(1).
    EXPECT_EQ(array.GetBucket(0), &array);
    auto* extra = new PointBucket;
    extra->SetName("Secondary");
    EXPECT_EQ(array.AddBucket(extra), 0u);
    EXPECT_EQ(array.GetBucket(1), extra);
    EXPECT_THROW(array.GetBucket(2), CInvalidArgException);
    EXPECT_THROW(array.GetBucket(-1), CInvalidArgException);
    array.SetCurrentIndex(1);
    EXPECT_EQ(array.GetCurrentBucket(), extra);

    const PointBucketArray& same = array;
    // An assignment that emptied its target before copying would lose the extra bucket here.
    array = same; // assignment to itself
    EXPECT_EQ(array.GetBucketCount(), 2u);
    PointBucketArray copy(array);
    EXPECT_EQ(copy.GetBucketCount(), 2u);
    // The copy has its own extra bucket with the same contents, not a shared pointer, so changing
    // one array leaves the other as it was.
    EXPECT_NE(copy.GetBucket(1), extra);
    EXPECT_EQ(copy.GetBucket(1)->GetName(), CString("Secondary"));
    EXPECT_EQ(copy.GetCurrentIndex(), 1);
}

TEST(PointBucketRecord, VersionsAndRoundTrip)
{
    // Version 0: no name, no objects.
    PointBucket v0;
    Load(Golden().Byte(0).Word(0).Word(0), v0);
    EXPECT_EQ(v0.GetName(), CString("Measurements"));
    // Version 1: a name, still no objects.
    PointBucket v1;
    Load(Golden().Byte(1).String("Datum A").Word(0).Word(0), v1);
    EXPECT_EQ(v1.GetName(), CString("Datum A"));

    PointBucketArray array;
    array.SetName("Primary");
    // The indexes differ between the three references, so a record that mixed up lists or fields
    // would not compare equal after loading.
    array.AddGroup(BlobRef(CollectionIndex(0), BlobIndex(3)));
    array.AddTarget(TargetRef(BlobRef(CollectionIndex(1), BlobIndex(2)), TargetIndex(5)));
    array.AddObject(BlobRef(CollectionIndex(0), BlobIndex(7)));
    auto* extra = new PointBucket;
    extra->SetName("Secondary");
    array.AddBucket(extra);
    array.SetCurrentIndex(1);
    const RecordBytes bytes = Store(array);
    EXPECT_EQ(bytes[0], 2); // bucket 0's version
    PointBucketArray read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Primary"));
    ASSERT_EQ(read.GetTargets().GetSize(), 1u);
    EXPECT_TRUE(read.GetTargets()[0] == array.GetTargets()[0]);
    EXPECT_TRUE(read.GetObjects()[0] == array.GetObjects()[0]);
    EXPECT_EQ(read.GetBucketCount(), 2u);
    EXPECT_EQ(read.GetBucket(1)->GetName(), CString("Secondary"));
    EXPECT_EQ(read.GetCurrentIndex(), 1);
    EXPECT_TRUE(EveryPrefixThrows<PointBucketArray>(bytes));

    // A current bucket the record does not hold is refused, past the end and below 0 alike.
    for (int current : {2, -1}) {
        SCOPED_TRACE(current);
        // SetCurrentIndex accepts a value outside the range and Store writes it; the check happens
        // on loading. With two buckets only 0 and 1 are valid.
        array.SetCurrentIndex(current);
        const RecordBytes damaged = Store(array);
        PointBucketArray refused;
        EXPECT_THROW(LoadRecord(damaged, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
    }
}

TEST(PointMotionTracker, LargestMotionSinceClear)
{
    PointMotionTracker tracker;
    EXPECT_EQ(tracker.GetMaxMotion(), 0.0);
    const Vector origin(1, 2, 3);
    tracker.AddMotion(origin, origin);
    EXPECT_EQ(tracker.GetMaxMotion(), 0.0);
    for (double d : {0.5, 2.0, 1.0})
        tracker.AddMotion(origin, origin + Vector(0, d, 0));
    // The largest distance is in the middle of the series, so the later 1.0 must not lower it.
    EXPECT_DOUBLE_EQ(tracker.GetMaxMotion(), 2.0);
    PointMotionTracker copy(tracker);
    tracker.Clear();
    EXPECT_EQ(tracker.GetMaxMotion(), 0.0);
    tracker.AddMotion(origin, origin + Vector(0.15, 0.2, 0));
    // The straight-line distance: the root of 0.15² + 0.2² = 0.0625 is 0.25. Being below the
    // earlier 2.0, it also shows that Clear really started afresh, while the copy keeps its own
    // maximum.
    EXPECT_DOUBLE_EQ(tracker.GetMaxMotion(), 0.25);
    EXPECT_DOUBLE_EQ(copy.GetMaxMotion(), 2.0);
}

} // namespace
