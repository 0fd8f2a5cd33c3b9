// Aligning a job to its GD&T datums: the fit of datum faces measured in a moved frame, the
// refusals, and the alignment check's reports, log and record.
#include "MeasuredPlate.h"
#include "gdt/DatumList.h"
#include "gdt/GDTDatumAlignmentCheck.h"
#include "olmarek/LogWrapper.h"
#include "reports/GReportTable.h"
#include "testsupport/platform/StoredRecord.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Google Test builds a new fixture for each test, so the alignment, check and log entries of one
// test are not seen by the next.
class DatumAlignment : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, while TearDown still runs and resets
    // the current document.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        // The shifts and turns all differ from one another, so an alignment that dropped an axis,
        // exchanged two or lost a sign would not give the identity.
        moved.SetTranslationRotation(Vector(3.0, -2.0, 1.5), Vector(1.0, -0.5, 2.0));
    }
    // Runs before the fixture's members are destroyed, so the current document is reset while doc
    // still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A, B and C as primary, secondary and tertiary; A with a material condition.
    static DatumBucket Bucket(DatumBase* primary, DatumBase* secondary, DatumBase* tertiary)
    {
        // A null datum leaves its tier empty, which is how the refusal test makes an empty bucket
        // and one with a hole at secondary.
        DatumBucket bucket;
        DatumList* tiers[3] = {&bucket.GetPrimary(), &bucket.GetSecondary(), &bucket.GetTertiary()};
        DatumBase* datums[3] = {primary, secondary, tertiary};
        for (int t = 0; t < 3; ++t)
            if (datums[t])
                tiers[t]->GetPairs().Add(new DatumMaterialPair(datums[t]->GetDatumRef(), MCM(t == 0 ? 1 : 0)));
        return bucket;
    }
    static CString Cell(const GReportTable& table, UINT row, UINT column)
    {
        int span = 0;
        bool out = false;
        return table.GetCellText(row, column, span, out);
    }

    CTDoc doc;
    Transform moved;
};
} // namespace

TEST_F(DatumAlignment, DatumFacesMeasuredInAMovedFrameGiveTheMotionBack)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    DatumBase* c = plate.AddDatum("C");
    DatumBucket bucket = Bucket(a, b, c);
    CStringArray messages;
    // A message left from before must be gone after a successful alignment, which the size check
    // below shows.
    messages.Add("stale");

    // On failure the first message is printed; the size is asked first because an empty array has
    // no element 0.
    ASSERT_TRUE(doc.AlignToDatums(bucket, messages, 0)) << (messages.GetSize() ? messages[0] : CString());
    EXPECT_EQ(messages.GetSize(), 0);
    // The alignment undoes the motion: every measured point lands where it was before the move.
    const Transform back = doc.GetDatumAlignmentTransform() * moved;
    // If the alignment is the inverse of moved, the product is the identity, with no shift and no
    // turn.
    EXPECT_NEAR(back.GetTranslation().Length(), 0.0, 1e-6);
    Vector rotation;
    back.GetRotation(rotation);
    EXPECT_NEAR(rotation.Length(), 0.0, 1e-6);

    // A dynamic_cast of null gives null, so the assertion below catches both a missing check and
    // one of another class.
    auto* check = dynamic_cast<GDTDatumAlignmentCheck*>(doc.GetDatumAlignmentCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetName(), CString("Datum Alignment Check"));
    EXPECT_EQ(check->GetEvaluationMode(), GDTCheckBase::DatumAlignment);
    // Not a check of the job: the collection's list does not hold it.
    EXPECT_EQ(plate.collection->GetFeatureChecks().GetSize(), 0u);
    // The fit ignores material conditions.
    EXPECT_EQ(check->GetDatums().GetPrimary().GetPairs()[0].GetModifier().GetText(), MCM(0).GetText());
    // Three datums with nine points each make 27 residuals, all near zero because the points were
    // moved as one rigid body.
    ASSERT_EQ(check->GetDatumResiduals().size(), 3u);
    for (const auto& [datum, points] : check->GetDatumResiduals()) {
        EXPECT_EQ(points.size(), 9u) << datum;
        for (const auto& [point, residual] : points)
            EXPECT_NEAR(residual, 0.0, 1e-6) << point;
    }
    // The gathered points are gathered afresh by the next evaluation.
    EXPECT_EQ(a->GetGatheredPoints().GetSize(), 0u);
}

TEST_F(DatumAlignment, UnusableDatumsAreRefusedWithTheirReasons)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* c = plate.AddDatum("C");
    // Put straight into the collection instead of through the plate's AddDatum, so it is a datum
    // of the job that has no points.
    auto* unmeasured = new DatumBase;
    unmeasured->SetName("D");
    plate.collection->GetDatums().Add(unmeasured);
    const struct {
        DatumBucket bucket;
        const char* message;
    } cases[] = {
        {Bucket(a, unmeasured, c), "No measurements for datum D"},
        {Bucket(nullptr, nullptr, nullptr), "No datum features available for alignment"},
        {Bucket(a, nullptr, c), "Unable to use the provided datums.  Secondary Datums require Primary Datums and "
                                "Tertiary Datums require both Primary and Secondary Datums."},
    };
    // Inside the loop c is the case and hides the datum of that name. The bucket is copied because
    // the case is const and AlignToDatums is given one it may change.
    for (const auto& c : cases) {
        DatumBucket bucket = c.bucket;
        CStringArray messages;
        EXPECT_FALSE(doc.AlignToDatums(bucket, messages, 0)) << c.message;
        ASSERT_EQ(messages.GetSize(), 1) << c.message;
        EXPECT_EQ(messages[0], CString(c.message));
    }
    // Three refusals in a row leave no check behind in the job.
    EXPECT_EQ(doc.GetDatumAlignmentCheck(), nullptr);
}

TEST_F(DatumAlignment, TheCheckReportsAndLogsTheFitAndWhatItMoves)
{
    MeasuredPlate plate(doc, moved);
    // C++ does not fix the order in which the three AddDatum calls run. The tiers are still right,
    // because Bucket takes the references after all three datums exist.
    DatumBucket bucket = Bucket(plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C"));
    CStringArray messages;
    ASSERT_TRUE(doc.AlignToDatums(bucket, messages, 0));
    auto& check = dynamic_cast<GDTDatumAlignmentCheck&>(*doc.GetDatumAlignmentCheck());
    doc.GetObjectsToMove().Add(new BlobRef(plate.bores[0]));

    // Each datum has a heading row followed by its points: A at row 0, its nine points at rows 1
    // to 9, so B's heading is at row 10.
    GReportTable deviations;
    EXPECT_TRUE(check.GetReportTable(deviations));
    EXPECT_EQ(deviations.GetTitle(), CString("GD&T Datum Alignment Deviations"));
    EXPECT_EQ(Cell(deviations, 0, 0), CString("Datum A"));
    EXPECT_EQ(Cell(deviations, 1, 0), CString("A::FaceA::A0"));
    EXPECT_EQ(Cell(deviations, 10, 0), CString("Datum B"));

    GReportTable summary;
    EXPECT_TRUE(check.GetDetailReportTable(summary));
    EXPECT_EQ(Cell(summary, 1, 0), CString("Fit Transform"));
    EXPECT_EQ(Cell(summary, 4, 2), CString("A"));
    EXPECT_EQ(Cell(summary, 4, 4), CString("C"));
    EXPECT_EQ(Cell(summary, 7, 0), CString("Fit Residuals StdDev"));
    EXPECT_EQ(Cell(summary, 9, 2), CString("Objects/Instruments Moved for Alignment"));
    EXPECT_EQ(Cell(summary, 10, 2), doc.GetDatabase().GetBlob(plate.bores[0])->GetFullName());

    // The count before the call is also the index of the entry the call appends.
    const int before = doc.GetJobLog().GetCount();
    check.LogAlignment();
    ASSERT_EQ(doc.GetJobLog().GetCount(), before + 1);
    const LogEntry& entry = doc.GetJobLog().GetEntry(before);
    EXPECT_EQ(entry.GetTitle(), CString("GD&T Datum Alignment Performed"));
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eOperation);
    ASSERT_EQ(entry.GetLines().GetSize(), 6);
    EXPECT_EQ(entry.GetLines()[0], CString("Datums: Primary = A, Secondary = B, Tertiary = C"));
    // A result of 0 from Find means the line begins with this text; the numbers after it are not
    // compared.
    EXPECT_EQ(entry.GetLines()[1].Find("Transform: tx = "), 0);
    EXPECT_EQ(entry.GetLines()[5], "Moved: " + doc.GetDatabase().GetBlob(plate.bores[0])->GetTypeNameTranslated() +
                                       ", " + doc.GetDatabase().GetBlob(plate.bores[0])->GetFullName());
}

TEST_F(DatumAlignment, RecordsCarryOneByteAfterTheSurfaceProfilePart)
{
    GDTDatumAlignmentCheck check;
    check.SetName("Align");
    // The outer value is deliberately not half of 0.4: were it derived by halving, as for version
    // 6 records, it would read 0.2 instead of 0.1.
    check.SetTolerance(0.4);
    check.SetOuterTolerance(0.1);
    RecordBytes written = Store(check);
    GDTCheckSurfaceProfile profile;
    // LoadRecord gives the number of bytes left unread, here the one byte the alignment check adds
    // after the part it shares with the surface profile.
    EXPECT_EQ(LoadRecord(written, [&](CArchive& ar) { profile.Serialize(ar); }), 1u);
    EXPECT_DOUBLE_EQ(profile.GetOuterTolerance(), 0.1);

    written.back() = 9; // any version byte is read and not used
    GDTDatumAlignmentCheck read;
    Load(written, read);
    EXPECT_EQ(read.GetName(), CString("Align"));
    EXPECT_DOUBLE_EQ(read.GetTolerance(), 0.4);
}

// Each record is a base part followed by a version byte and that version's values. Versions 3 and
// 4 give zero for both tolerances; version 6 stores 0.8 and the outer becomes 0.4; version 7
// stores the outer itself, so its 0.0 stays 0.0.
TEST(SurfaceProfileRecord, OlderVersionsDropTheirValuesAndHalveTheTolerance)
{
    const struct {
        std::function<void(CArchive&)> own;
        double tolerance, outer;
    } cases[] = {
        {[](CArchive& ar) {
             ar << BYTE(3);
             CDWordArray dropped;
             dropped.Add(5);
             dropped.Serialize(ar);
             ar << 1.5 << int(7);
         },
         0.0, 0.0},
        {[](CArchive& ar) { ar << BYTE(4) << 1.5; }, 0.0, 0.0},
        {[](CArchive& ar) { ar << BYTE(6) << 0.8; }, 0.8, 0.4},
        {[](CArchive& ar) { ar << BYTE(7) << 0.8 << 0.0; }, 0.8, 0.0},
    };
    for (const auto& c : cases) {
        const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
            GDTCheckBase base;
            base.Serialize(ar);
            c.own(ar);
        });
        GDTCheckSurfaceProfile read;
        // Nothing may be left over: values that are dropped must still be read, or whatever
        // follows in an archive would be read from the wrong place.
        EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_DOUBLE_EQ(read.GetTolerance(), c.tolerance);
        EXPECT_DOUBLE_EQ(read.GetOuterTolerance(), c.outer);
    }
}
