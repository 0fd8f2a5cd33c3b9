// A feature check's stored record, its older versions, its copy and its stored views.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/display/PresetView.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWFeatureHoleGroupCheck.h"
#include "gdt/DatumBucket.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFormChecks.h"
#include "reports/GReportTable.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A new job is the current document during every test. The removal test puts its checks into that
// job; the others work on checks that stand alone and belong to no collection.
class FeatureCheckRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A bucket record holding one group reference.
    static RecordBytes BucketBytes(const char* name) { return Store(*Bucket(name)); }
    // The reference names a group that is not created here; the tests look at the number of
    // references and do not follow them.
    static std::unique_ptr<PointBucket> Bucket(const char* name)
    {
        auto bucket = std::make_unique<PointBucket>();
        bucket->SetName(name);
        bucket->AddGroup(BlobRef(CollectionIndex(0), BlobIndex(2)));
        return bucket;
    }

    CTDoc doc;
};

// A check kind that does not report has no report tables: the answer is false and the table is
// left as it was, with no text of its own written into it.
TEST_F(FeatureCheckRecord, ACheckWithoutReportsLeavesTheTableUntouched)
{
    FeatureCheckBase plain;
    BKWFeatureHoleGroupCheck group;
    // The cast gives both list elements the same pointer type, without which the braced list would
    // not compile in a range loop.
    for (FeatureCheckBase* check : {&plain, static_cast<FeatureCheckBase*>(&group)}) {
        GReportTable table;
        table.title = "before";
        EXPECT_FALSE(check->HasReportTable());
        EXPECT_FALSE(check->HasDetailReportTable());
        EXPECT_FALSE(check->GetReportTable(table));
        EXPECT_FALSE(check->GetDetailReportTable(table));
        EXPECT_EQ(table.title, CString("before"));
    }
}

TEST_F(FeatureCheckRecord, CurrentVersionRoundTrip)
{
    FeatureCheckBase check;
    check.SetName("Flat top");
    // A new check takes part in the composite report, so false is the value that shows the flag
    // was really stored and read.
    check.SetInCompositeReport(false);
    check.SetActive(true);
    PresetView view;
    check.SetPresetView(view);
    check.GetMeasuredPoints().AddGroup(BlobRef(CollectionIndex(0), BlobIndex(4)));
    check.GetNominalPoints().AddTarget(TargetRef(CollectionIndex(0), BlobIndex(1), TargetIndex(2)));
    check.GetObjects().Add(BlobRef(CollectionIndex(0), BlobIndex(6)));
    check.GetAnnotationReference() = AnnotationRef(CollectionIndex(0), AnnotationIndex(3));
    // The list stores features by their concrete class, so a derived kind is used to show that the
    // class survives the record. Its single face number 12 becomes its identifier "12".
    auto* plane = new GDTFeaturePlane;
    plane->GetFaceIds().Add(12);
    check.GetFeatures().Add(plane);

    const RecordBytes bytes = Store(check);
    EXPECT_EQ(bytes[0], 15);
    FeatureCheckBase read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Flat top"));
    EXPECT_FALSE(read.IsInCompositeReport());
    EXPECT_TRUE(read.IsActive());
    // The result tells whether a stored view exists, which is the view's flag in the record.
    EXPECT_TRUE(read.GetPresetView(view));
    EXPECT_EQ(read.GetMeasuredPoints().GetGroups().GetSize(), 1u);
    EXPECT_EQ(read.GetNominalPoints().GetTargets().GetSize(), 1u);
    EXPECT_EQ(read.GetObjects().GetSize(), 1u);
    EXPECT_TRUE(read.GetAnnotationReference() == check.GetAnnotationReference());
    ASSERT_EQ(read.GetFeatures().GetSize(), 1u);
    EXPECT_EQ(read.GetFeatures()[0].GetRuntimeClass(), RUNTIME_CLASS(GDTFeaturePlane));
    EXPECT_EQ(read.GetFeatures()[0].GetIdentifier(), CString("12"));
    // Storing the loaded check again and comparing every byte also covers the fields that no
    // getter above asks for.
    EXPECT_EQ(Store(read), bytes);
    EXPECT_TRUE(EveryPrefixThrows<FeatureCheckBase>(bytes));
}

// A record whose view flags outnumber its views would leave indices that pass the flags' test and
// reach past the views: it is refused as damaged.
TEST_F(FeatureCheckRecord, ViewFlagsAndViewsOfDifferentCountsAreRefused)
{
    FeatureCheckBase check;
    RecordBytes bytes = Store(check);
    // Version 15, the empty name (FF FE FF 00), the composite flag, the highlight, then one view flag.
    const size_t count = 1 + 4 + 4 + 1;
    // The position of the flag count was worked out by hand, 1 + 4 + 4 + 1 = 10, and these two
    // assertions confirm it before the bytes are changed. Should the layout change, the test stops
    // here instead of damaging some other field.
    ASSERT_EQ(bytes[0], 15);
    ASSERT_EQ(bytes[count], 1);
    bytes[count] = 2;
    const BYTE secondFlag[4] = {1, 0, 0, 0};
    // The second flag goes behind the four bytes of the count and the four of the first flag, at
    // position 18. The flags are thus complete and the rest of the record still lines up, so the
    // one thing wrong is that two flags meet a single view.
    bytes.insert(bytes.begin() + std::ptrdiff_t(count + 8), std::begin(secondFlag), std::end(secondFlag));
    FeatureCheckBase read;
    // Only the archive exception sets this flag; an exception of another type passes through and
    // fails the test, so a chance error does not count as a refusal.
    bool refused = false;
    try {
        LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    } catch (const CArchiveException&) {
        refused = true;
    }
    ASSERT_TRUE(refused);
}

TEST_F(FeatureCheckRecord, OlderVersionsReadIntoTheirPlaces)
{
    // Version 1: name, composite flag, highlight byte (any non-zero reads as set), one bucket.
    FeatureCheckBase v1;
    // The highlight is a single byte here, and the 7 shows that it is tested against zero and not
    // against one.
    Load(Golden().Byte(1).String("Old").Int(1).Byte(7).Bytes(BucketBytes("Pins")), v1);
    EXPECT_TRUE(v1.IsActive());
    EXPECT_EQ(v1.GetMeasuredPoints().GetName(), CString("Pins"));
    EXPECT_EQ(v1.GetMeasuredPoints().GetGroups().GetSize(), 1u);
    // The record holds no views, yet the check has one place for a view, marked as not set, just
    // like a new check.
    EXPECT_EQ(v1.GetViewCount(), 1);
    PresetView view;
    EXPECT_FALSE(v1.GetPresetView(view));
    EXPECT_EQ(v1.GetNominalPoints().GetGroups().GetSize(), 0u);
    EXPECT_FALSE(v1.GetAnnotationReference().IsValid());
    // An old record is not written back in its old form: storing the check again gives the current
    // version.
    EXPECT_EQ(Store(v1)[0], 15);

    // Version 10: one view with its flag, nominal points as a single bucket, measured points as
    // an array.
    PointBucketArray measured;
    measured.SetName("Measured");
    AnnotationRef noAnnotation;
    Golden v10bytes;
    // The second Int(1) is the flag of the one view that follows it. Unlike in the current
    // version, no count stands before it.
    v10bytes.Byte(10).String("Ten").Int(1).Byte(0).Int(1).Bytes(Store(view)).Bytes(BucketBytes("Nominal"));
    DatumBucket noDatums;
    v10bytes.Dword(2).Int(1).Double(4.5).Bytes(Store(measured)).Bytes(Store(noAnnotation)).Bytes(Store(noDatums));
    v10bytes.Word(0).Word(0); // features, objects
    FeatureCheckBase v10;
    Load(v10bytes, v10);
    EXPECT_TRUE(v10.GetPresetView(view));
    // The single bucket's name and group turn up in the nominal points, so the old bucket becomes
    // bucket 0 of the newer array.
    EXPECT_EQ(v10.GetNominalPoints().GetName(), CString("Nominal"));
    EXPECT_EQ(v10.GetNominalPoints().GetGroups().GetSize(), 1u);
    EXPECT_EQ(v10.GetMeasuredPoints().GetName(), CString("Measured"));
}

TEST_F(FeatureCheckRecord, CopyTakesSettingsButNotPlacement)
{
    FeatureCheckBase from, to;
    from.SetName("A");
    from.SetInCompositeReport(false);
    from.GetMeasuredPoints().AddGroup(BlobRef(CollectionIndex(0), BlobIndex(1)));
    from.GetFeatures().Add(new GDTFeaturePlane);
    // Both sides are complete objects here; the target keeps what belongs to its own place and
    // takes over the rest.
    to = from;
    EXPECT_EQ(to.GetName(), CString("A"));
    // The source was switched to false, and the target still has its initial true, so this flag
    // counts as placement and is not copied.
    EXPECT_TRUE(to.IsInCompositeReport());
    EXPECT_EQ(to.GetMeasuredPoints().GetGroups().GetSize(), 1u);
    ASSERT_EQ(to.GetFeatures().GetSize(), 1u);
    // The feature is a new object of the same class. With a shared pointer both checks would own
    // one feature, and a change or deletion through one would reach the other.
    EXPECT_NE(to.GetFeatures().GetAt(0), from.GetFeatures().GetAt(0));
    EXPECT_EQ(to.GetFeatures()[0].GetRuntimeClass(), RUNTIME_CLASS(GDTFeaturePlane));
}

TEST_F(FeatureCheckRecord, StoredViewsAndEvaluationReset)
{
    FeatureCheckBase check;
    PresetView view;
    EXPECT_FALSE(check.GetCurrentPresetView(view));
    // A new check has one view, so index 1 is already past the end. Setting the index is accepted
    // without a test, and the error comes when the view is read.
    check.SetCurrentViewIndex(1);
    EXPECT_THROW(check.GetCurrentPresetView(view), CInvalidArgException);
    check.SetCurrentViewIndex(0);
    // Storing through the current index 0 also sets the flag that GetPresetView asks for.
    check.SetCurrentPresetView(view);
    EXPECT_TRUE(check.GetPresetView(view));
    check.ClearPresetView();
    EXPECT_FALSE(check.GetPresetView(view));

    check.GetMessages().Add("old");
    // The base check has nothing to evaluate: it returns 1, removes the messages of the run before
    // and leaves the status at incomplete.
    EXPECT_EQ(check.Evaluate(), 1);
    EXPECT_EQ(check.GetMessages().GetSize(), 0);
    EXPECT_EQ(check.GetStatus(), FeatureCheckBase::incomplete);
}

// A check kind that ends its evaluation with a given status.
class StatusCheck : public FeatureCheckBase
{
public:
    // The status is set directly because the base class's own evaluation ends with incomplete and
    // could not produce the other rows.
    void Finish(FeatureCheckStatus status) { m_status = status; }
};

TEST_F(FeatureCheckRecord, AnnotationStatusText)
{
    StatusCheck check;
    AnnotationTextRecord data;
    // The flag and the tolerance text are given values that differ from the defaults, so the
    // checks in the loop can see that the record was reset before the status text was written.
    data.FrameFlag = 0;
    data.ToleranceTexts.push_back("0.05");
    // Four statuses share three texts: both kinds of failure read "CHECK FAILED".
    const struct {
        FeatureCheckBase::FeatureCheckStatus status;
        const char* text;
    } rows[] = {{FeatureCheckBase::incomplete, "INCOMPLETE"},
                {FeatureCheckBase::failed, "CHECK FAILED"},
                {FeatureCheckBase::passed, "CHECK PASSED"},
                {FeatureCheckBase::failedOther, "CHECK FAILED"}};
    for (const auto& row : rows) {
        check.Finish(row.status);
        check.UpdateAnnotation(data);
        EXPECT_EQ(data.StatusText, CString(row.text));
        EXPECT_EQ(data.FrameFlag, 1); // reset to the defaults first
        EXPECT_TRUE(data.ToleranceTexts.empty());
    }
    AnnotationTextRecord copy;
    data.LineStatus.push_back(FeatureCheckBase::failed);
    // The assignment must take the list of line statuses along with the plain text.
    copy = data;
    EXPECT_EQ(copy.StatusText, data.StatusText);
    EXPECT_EQ(copy.LineStatus.size(), 1u);
}

TEST_F(FeatureCheckRecord, RemovingACheckMovesOnlyTheChecksBehindItInItsOwnList)
{
    // References follow a removal in their own collection only.
    const FeatureCheckRef removed(CollectionIndex(0), FeatureCheckIndex(1));
    // The removed check is number 1 of collection 0. A reference to number 2 there steps down to
    // 1, one to number 0 stays, and those into collection 1 do not move. The reference to the
    // removed check itself answers true and keeps its 1, which now names the check that moved up,
    // so the caller has to act on the answer.
    const struct {
        int collection, index;
        bool same;
        int after;
    } rows[] = {{0, 0, false, 0}, {0, 1, true, 1}, {0, 2, false, 1}, {1, 1, false, 1}, {1, 2, false, 2}};
    for (const auto& row : rows) {
        FeatureCheckRef reference(CollectionIndex(row.collection), FeatureCheckIndex(row.index));
        EXPECT_EQ(reference.AdjustForRemovedCheck(removed), row.same) << row.collection << "," << row.index;
        EXPECT_EQ(reference.GetFeatureCheckIndex().GetIndex(), row.after) << row.collection << "," << row.index;
    }
    // Replacing: only a reference equal to the old one (same collection and index) changes.
    const FeatureCheckRef to(CollectionIndex(2), FeatureCheckIndex(5));
    // The second reference has the same check index as the removed one but another collection,
    // which shows that the index alone is not enough for a match.
    FeatureCheckRef equal(removed), otherCollection(CollectionIndex(1), FeatureCheckIndex(1));
    equal.ReplaceIfEqual(removed, to);
    otherCollection.ReplaceIfEqual(removed, to);
    EXPECT_TRUE(equal == to);
    EXPECT_TRUE(otherCollection == FeatureCheckRef(CollectionIndex(1), FeatureCheckIndex(1)));

    // Through the job: the checks behind the removed one step down, another collection's stay.
    CollectionArray& database = doc.GetDatabase();
    auto* other = new Collection;
    other->SetName("Other");
    database.AddCollection(other);
    // The two lists keep the checks of both collections by their original place, so each can be
    // asked for its index after the removal.
    std::vector<FeatureCheckBase*> first, second;
    for (int i = 0; i < 3; ++i) {
        first.push_back(new GDTCheckFlatness);
        database.GetAt(0)->GetFeatureChecks().Add(first.back());
        second.push_back(new GDTCheckFlatness);
        other->GetFeatureChecks().Add(second.back());
    }
    // The middle check goes, so one check before it and one behind it remain to compare. Its entry
    // in the local list is not used after this call.
    database.RemoveFeatureCheck(first[1]->GetFeatureCheckRef());
    EXPECT_EQ(first[0]->GetIndex().GetIndex(), 0);
    EXPECT_EQ(first[2]->GetIndex().GetIndex(), 1);
    EXPECT_EQ(database.GetAt(0)->GetFeatureChecks().GetSize(), 2u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(second[std::size_t(i)]->GetIndex().GetIndex(), i);
}

} // namespace
