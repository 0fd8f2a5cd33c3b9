// The measurement, point and adapter records of the measurement cluster: their flags, names and
// stored form, the parallelism evaluation against a plane of the job, and the adapter geometry.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/outputs/database/TAdapters.h"
#include "reports/outputs/database/TMeas.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cluster_records_test
{
namespace
{

// Sets the fields of measurement, point and adapter records by hand, calls their methods and
// compares the results with numbers worked out from those fields. Points are made on the heap and
// handed by pointer to a measurement's list. The storage tests compare written bytes with records
// composed field by field, so a change of order, width or version byte shows there. The
// parallelism tests need a current document first, because the measurement finds its plane and
// frame there by name. The adapter tests work on coordinates alone.
TPoint* NewPoint(const char* description, double actualZ, LONG measured = 1)
{
    auto* point = new TPoint;
    point->m_Description = description;
    point->m_ActualZ = actualZ;
    point->m_IsMeasured = measured;
    return point;
}

TEST(ClusterMeasurement, ANewMeasurementAppliesToEveryLineUpTo99999)
{
    TMeas measurement;
    // A new measurement's range runs from 0 to 99999 with both ends included, so the neighbours -1
    // and 100000 fall outside.
    EXPECT_TRUE(measurement.IsLineInRange(0));
    EXPECT_TRUE(measurement.IsLineInRange(99999));
    EXPECT_FALSE(measurement.IsLineInRange(-1));
    EXPECT_FALSE(measurement.IsLineInRange(100000));
    EXPECT_EQ(measurement.m_tableName, "Measurement");
    EXPECT_EQ(TPoint().m_tableName, "Point");
}

TEST(ClusterMeasurement, ToleranceFlagsNeedFourCharactersEachAOne)
{
    // The places stand for X, Y, Z and magnitude in that order. "111" is one character short, so
    // even its ones count for nothing. In "2x1 1" the third character turns Z on, the blank in
    // fourth place leaves magnitude off, and the one in fifth place is not looked at.
    struct Case {
        const char* text;
        bool x, y, z, magnitude;
    } cases[] = {
        {"111", false, false, false, false}, {"1011", true, false, true, true},
        {"1111", true, true, true, true},    {"2x1 1", false, false, true, false},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        TMeas measurement;
        measurement.m_ActiveTolerance = c.text;
        EXPECT_EQ(measurement.IsXToleranceActive(), c.x) << c.text;
        EXPECT_EQ(measurement.IsYToleranceActive(), c.y) << c.text;
        EXPECT_EQ(measurement.IsZToleranceActive(), c.z) << c.text;
        EXPECT_EQ(measurement.IsMagToleranceActive(), c.magnitude) << c.text;
    }
}

TEST(ClusterMeasurement, CharactersThreeAndFourOfTheToleranceTypeChooseTheKind)
{
    // A type shorter than four characters has no kind: "PA" gives nothing although the letters
    // match. "ABPO9" shows that a fifth character does no harm, and "ABpa" that case counts. The
    // value -1 means no icon or no bitmap; parallelism has an icon but no bitmap.
    struct Case {
        const char* type;
        bool parallelism;
        int icon, bitmap;
    } cases[] = {
        {"XXPA", true, 695, -1}, {"PA", false, -1, -1},   {"ABPD", false, 692, 123}, {"ABPO9", false, 697, 124},
        {"ABLP", false, 699, 122}, {"ABSP", false, 700, 125}, {"ABZZ", false, -1, -1}, {"ABpa", false, -1, -1},
    };
    for (const Case& c : cases) {
        TMeas measurement;
        measurement.m_ToleranceType = c.type;
        EXPECT_EQ(measurement.IsParallelism(), c.parallelism) << c.type;
        EXPECT_EQ(measurement.GetToleranceIconID(), c.icon) << c.type;
        EXPECT_EQ(measurement.GetToleranceBitmapID(), c.bitmap) << c.type;
    }
}

TEST(ClusterPoint, TieInsAndDisplayName)
{
    // A text needs at least three characters, and the first three are counted: "11" gives 0 for
    // being too short, "0001" gives 0 because its one stands fourth, and "1x1" gives 2.
    struct Case {
        const char* tieIn;
        int count;
    } cases[] = {{"11", 0}, {"101", 2}, {"111", 3}, {"0001", 0}, {"1x1", 2}};
    for (const Case& c : cases) {
        TPoint point;
        point.m_TieIn = c.tieIn;
        EXPECT_EQ(point.CountTieIns(), c.count) << c.tieIn;
    }
    TPoint point;
    point.m_Description = "P1";
    EXPECT_EQ(point.GetDisplayName(), "P1");
    // With the status set, the name gains a suffix holding its number, so 2 turns "P1" into "P1
    // MRB2".
    point.m_MRBStatus = 2;
    EXPECT_EQ(point.GetDisplayName(), "P1 MRB2");
}

TEST(ClusterMeasurement, PointsFallBackOnTheMeasurementsFrameAndComponent)
{
    TMeas measurement;
    measurement.m_FrameName = "Base";
    measurement.m_ComponentID = "Face";
    // With no points there is none left to measure, so an empty list counts as fully measured.
    EXPECT_TRUE(measurement.AllPointsMeasured());
    measurement.m_points.Add(NewPoint("A", 0));
    // The third argument leaves "B" unmeasured, which later makes AllPointsMeasured false and the
    // count 1.
    measurement.m_points.Add(NewPoint("B", 0, 0));
    measurement.m_points[1]->m_FrameName = "Own";
    measurement.m_points[1]->m_ComponentID = "Edge";
    measurement.m_points[1]->m_TieIn = "010";
    EXPECT_EQ(measurement.GetPointFrameName(0), "Base");
    EXPECT_EQ(measurement.GetPointComponentID(0), "Face");
    EXPECT_EQ(measurement.GetPointFrameName(1), "Own");
    EXPECT_EQ(measurement.GetPointComponentID(1), "Edge");
    // Index 2 equals the list's size and -1 lies before it. Both throw and do not fall back on the
    // measurement's own names.
    EXPECT_THROW(measurement.GetPointFrameName(2), CInvalidArgException);
    EXPECT_THROW(measurement.GetPointComponentID(-1), CInvalidArgException);
    EXPECT_FALSE(measurement.AllPointsMeasured());
    EXPECT_EQ(measurement.CountMeasuredPoints(), 1);
    EXPECT_TRUE(measurement.HasTieIns());
    // Two characters are too few for tie-ins, so the one in "01" is not counted and the
    // measurement has none.
    measurement.m_points[1]->m_TieIn = "01";
    EXPECT_FALSE(measurement.HasTieIns());
}

// A measurement whose every field has a value of its own, with two points.
void Fill(TMeas& m)
{
    m.m_IndexMeasurement = 7;
    m.m_MeasurementID = "M-7";
    m.m_Line = 12;
    CString* texts[] = {&m.m_DCAC,        &m.m_Configuration, &m.m_ControlCode,       &m.m_Tool,
                        &m.m_Drawing,     &m.m_Dash,          &m.m_MeasurementType,   &m.m_MeasurementMethod,
                        &m.m_MeasurementDevice, &m.m_FeatureType, &m.m_ToleranceType, &m.m_FrameName,
                        &m.m_Description, &m.m_ComponentID,   &m.m_OperatorID,        &m.m_fIGES,
                        &m.m_fVeltrane,   &m.m_fQuenmark,     &m.m_fAIT,              &m.m_URL,
                        &m.m_ActiveTolerance, &m.m_MeasReduxMode};
    // The counter runs on from the texts into the numbers. The 22 texts become "t0" to "t21", and
    // the eight doubles then run from 0.5 * 22 = 11 to 0.5 * 29 = 14.5. As the values differ, two
    // fields swapped between writing and reading would show.
    int n = 0;
    for (CString* text : texts)
        text->Format("t%d", n++);
    m.m_TimeStamp = CTime(LONGLONG(1700000000));
    m.m_tStartline = 3;
    m.m_tEndline = 40;
    m.m_tRevisionlevel = 2;
    double* values[] = {&m.m_ToleranceXp, &m.m_ToleranceXm, &m.m_ToleranceYp,  &m.m_ToleranceYm,
                        &m.m_ToleranceZp, &m.m_ToleranceZm, &m.m_ToleranceMag, &m.m_DriveTolerance};
    for (double* value : values)
        *value = 0.5 * n++;
    m.m_Status = 5;
    m.m_TimeEstimate = 90;
    m.m_MeasReduxValue = 4;
    m.m_MeasReduxCount = 6;
    // The flags are part of the stored form but are not taken over by CopyFrom; a value other than
    // zero lets the tests see both.
    m.m_flags = 0x21;
    // The two points differ in index, description, one nominal and one actual coordinate and the
    // time. The second has index 101, description "P1", m_NominalX 2 and m_ActualY 6.
    for (int i = 0; i < 2; ++i) {
        auto* p = new TPoint;
        p->m_IndexPoint = 100 + i;
        p->m_IndexMeasurement = 7;
        p->m_Description.Format("P%d", i);
        p->m_NominalX = 1 + i, p->m_NominalY = 2, p->m_NominalZ = 3;
        p->m_ActualX = 4, p->m_ActualY = 5 + i, p->m_ActualZ = 6;
        p->m_OperatorID = "op";
        p->m_TimeStamp = CTime(LONGLONG(1700000100 + i));
        p->m_MRBCode = "mrb";
        p->m_MRBStatus = 1;
        p->m_OIR = 8;
        p->m_TieIn = "101";
        p->m_TargetOffset = 0.25;
        p->m_IsMeasured = 1;
        p->m_resultFlag = 1;
        p->m_FrameName = "F";
        p->m_ComponentID = "C";
        p->m_Adapter = "AD1";
        p->m_GDTX = 0.1, p->m_GDTY = 0.2, p->m_GDTZ = 0.3, p->m_GDTMag = -0.4, p->m_Temperature = 21.5;
        m.m_points.Add(p);
    }
}

TEST(ClusterRecordsStorage, AMeasurementWithItsPointsReadsBackWhole)
{
    TMeas written;
    Fill(written);
    const RecordBytes bytes = Store(written);
    TMeas read;
    Load(bytes, read);
    // Storing the loaded record again compares the stored fields in one step. A field missing from
    // both writing and reading would still pass, which is why single fields are checked
    // afterwards.
    EXPECT_EQ(Store(read), bytes);
    ASSERT_EQ(read.m_points.GetSize(), 2);
    EXPECT_EQ(read.m_points[1]->m_Description, "P1");
    EXPECT_EQ(read.m_points[1]->m_Adapter, "AD1");
    EXPECT_EQ(read.m_points[1]->m_Temperature, 21.5);
    EXPECT_EQ(read.m_MeasReduxCount, 6);
    EXPECT_EQ(read.m_flags, 0x21);
    // Bytes cut short are expected to make loading throw, wherever in the record the cut falls.
    EXPECT_TRUE(EveryPrefixThrows<TMeas>(bytes));
}

TEST(ClusterRecordsStorage, TheMeasurementsFieldsStandInTheirStoredOrder)
{
    TMeas written;
    written.m_MeasurementID = "M";
    written.m_ActiveTolerance = "1011";
    written.m_tEndline = 50;
    Golden expected;
    // The record opens with version byte 4, followed by the index, the identifier and the line.
    expected.Byte(4).Int(0).String("M").Int(0);
    // These are the fifteen texts that Fill lists from m_DCAC to m_OperatorID, left empty here.
    for (int i = 0; i < 15; ++i)
        expected.String("");
    // The first two integers are the halves of the time stamp; start line, end line and revision
    // level follow. The end line is given the value 50 so that its place among the zeros can be
    // seen.
    expected.Int(0).Int(0).Int(0).Int(50).Int(0); // the time stamp is 64 bits
    for (int i = 0; i < 4; ++i)
        expected.String("");
    for (int i = 0; i < 8; ++i)
        expected.Double(0);
    // The active tolerance follows the empty URL, and the closing word is the count of the empty
    // point list.
    expected.Int(0).Byte(0).String("").String("1011").Int(0).String("").Int(0).Int(0).Word(0);
    EXPECT_EQ(Store(written), expected.bytes());
}

TEST(ClusterRecordsStorage, OlderRecordsKeepTheConstructionValuesOfLaterFields)
{
    // A version-2 point: no GDTMag and Temperature.
    Golden point;
    // The bytes are composed by hand because storing a point now would write the current layout.
    // The index 1 and the measurement index 2 follow the version byte.
    point.Byte(2).Int(1).Int(2).String("P");
    // The six numbers 1 to 6 fill the nominal and then the actual coordinates.
    for (int i = 0; i < 6; ++i)
        point.Double(i + 1);
    // After the operator come the two halves of the time stamp. The later pair of integers is the
    // MRB status and the OIR number, and the final byte is the result flag.
    point.String("op").Int(0).Int(0).String("mrb").Int(0).Int(0).String("111").Double(0.5).Int(1).Byte(1);
    point.String("F").String("C").Double(0.1).Double(0.2).Double(0.3).String("AD");
    TPoint read;
    // A version-2 record holds nothing for this field, so the zero set here must still be there
    // after loading.
    read.m_GDTMag = 0;
    Load(point.bytes(), read);
    EXPECT_EQ(read.m_Adapter, "AD");
    EXPECT_EQ(read.m_GDTZ, 0.3);
    EXPECT_EQ(read.m_GDTMag, 0);
    EXPECT_EQ(read.m_Temperature, 0);
    EXPECT_EQ(read.CountTieIns(), 3);

    // A version-0 measurement: no URL, active tolerance, time estimate or reduction fields.
    Golden measurement;
    measurement.Byte(0).Int(9).String("M").Int(0);
    for (int i = 0; i < 15; ++i)
        measurement.String("");
    measurement.Int(0).Int(0).Int(0).Int(0).Int(0);
    for (int i = 0; i < 4; ++i)
        measurement.String("");
    for (int i = 0; i < 8; ++i)
        measurement.Double(0);
    // The status and one byte are followed directly by the point count; a current record has six
    // more fields in between, from the URL to the reduction count.
    measurement.Int(0).Byte(0).Word(0);
    TMeas older;
    Load(measurement.bytes(), older);
    EXPECT_EQ(older.m_IndexMeasurement, 9);
    // Zero was read from the record and replaces the 99999 of a new measurement: construction
    // values survive just for fields the old version lacks.
    EXPECT_EQ(older.m_tEndline, 0);
    EXPECT_EQ(older.m_URL, "");
    EXPECT_EQ(older.m_points.GetSize(), 0);
}

TEST(ClusterRecordsCopy, CopiesLeaveTheKeysAndWhatEachCopyKeeps)
{
    TMeas source;
    Fill(source);
    TMeas target;
    // The target's key and time differ from the source's 7 and 1700000000, so being left alone can
    // be told from being copied.
    target.m_IndexMeasurement = 1;
    target.m_TimeStamp = CTime(LONGLONG(5));
    target.CopyFrom(source);
    EXPECT_EQ(target.m_IndexMeasurement, 1);
    EXPECT_EQ(target.m_TimeStamp, CTime(LONGLONG(5)));
    // The source has flags 0x21 and two points. Neither reaches the target, so a caller who wants
    // the points has to copy them separately.
    EXPECT_EQ(target.m_flags, 0);
    EXPECT_EQ(target.m_points.GetSize(), 0);
    EXPECT_EQ(target.m_MeasurementID, source.m_MeasurementID);
    EXPECT_EQ(target.m_MeasReduxMode, source.m_MeasReduxMode);
    EXPECT_EQ(target.m_DriveTolerance, source.m_DriveTolerance);

    const TPoint& from = *source.m_points[1];
    TPoint measuredOnly;
    // With true, the measured values are taken, among them the actual coordinates and the
    // deviation, while the description, the adapter and the key to the measurement keep the
    // target's values.
    measuredOnly.CopyFrom(from, true);
    EXPECT_EQ(measuredOnly.m_Description, "");
    EXPECT_EQ(measuredOnly.m_Adapter, "");
    EXPECT_EQ(measuredOnly.m_IndexMeasurement, 0);
    EXPECT_EQ(measuredOnly.m_ActualY, from.m_ActualY);
    EXPECT_EQ(measuredOnly.m_GDTMag, from.m_GDTMag);
    TPoint whole;
    whole.CopyFrom(from, false);
    EXPECT_EQ(whole.m_Description, "P1");
    EXPECT_EQ(whole.m_Adapter, "AD1");
    // Even a whole copy leaves the point's own key and its result flag alone; the source holds 101
    // and 1 there.
    EXPECT_EQ(whole.m_IndexPoint, 0);
    EXPECT_EQ(whole.m_resultFlag, 0);
}

// A job whose active collection holds the plane "Face" through z = 2 with its normal along +Z, and the
// frame "Turned" whose axes are X, Z and -Y of the world.
class ClusterParallelism : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new document must come first: it supplies the collection at index 0 that receives
        // the plane.
        document.OnNewDocument();
        SetCurrentDoc(&document);
        auto* plane = new Plane;
        plane->SetName("Face");
        Transform placement;
        placement.SetTranslation(0, 0, 2);
        plane->SetTransform(placement);
        document.GetDatabase().GetAt(0)->GetBlobs().Add(plane);
        Transform turned;
        // The third axis is the cross product of the first two, X x Z = -Y, which keeps the frame
        // right-handed.
        turned.SetAxes(Vector(1, 0, 0), Vector(0, 0, 1), Vector(0, -1, 0));
        BlobRef frame;
        document.AddNamedFrame(frame, turned, "Turned");
        // The distance check needs both this type, with "PA" in places three and four, and the
        // feature type "PLANE"; the component then names the plane. Later tests break one of these
        // conditions at a time.
        measurement.m_ToleranceType = "ABPA";
        measurement.m_FeatureType = "PLANE";
        measurement.m_ComponentID = "Face";
    }
    // The document is a member of the fixture and dies with it, so the current-document pointer
    // must not outlive the test.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // The 99s are marks that no expected result equals, so a test can tell whether the computation
    // wrote to its outputs at all.
    struct Result {
        double max = 99, min = 99, stddev = 99, centre = 99;
        int count = 99;
    };
    bool Compute(Result& r) { return measurement.ComputeParallelism(r.max, r.min, r.stddev, r.centre, r.count); }

    CTDoc document;
    TMeas measurement;
};

TEST_F(ClusterParallelism, MeasuredDistancesAreCentredAlongThePlaneNormal)
{
    measurement.m_points.Add(NewPoint("low", 3));
    // At z = 50 this point would shift the centre and the maximum strongly if it were counted, but
    // its measured flag is 0.
    measurement.m_points.Add(NewPoint("skipped", 50, 0));
    measurement.m_points.Add(NewPoint("high", 6));
    measurement.m_points.Add(NewPoint("middle", 4));
    double distance = 0;
    // The point "high" is at z = 6 and the plane at z = 2, so the distance is 4.
    ASSERT_TRUE(measurement.GetPointPlaneDistance(2, distance));
    EXPECT_DOUBLE_EQ(distance, 4);
    // An unmeasured point yields false and also resets the caller's distance, which still held 4,
    // to zero.
    EXPECT_FALSE(measurement.GetPointPlaneDistance(1, distance));
    EXPECT_EQ(distance, 0);

    Result r;
    ASSERT_TRUE(Compute(r));
    // Distances 1, 4, 2 about the centre 2.5: -1.5, 1.5, -0.5.
    EXPECT_EQ(r.count, 3);
    // The centre is reported after the shift by 2.5. The extremes are then -1.5 and 1.5, and their
    // middle is zero.
    EXPECT_EQ(r.centre, 0);
    EXPECT_DOUBLE_EQ(r.max, 1.5);
    EXPECT_DOUBLE_EQ(r.min, -1.5);
    // The squares are taken about the midpoint 2.5, not about the mean 7/3, and their sum 4.75 is
    // divided by the count less one.
    EXPECT_DOUBLE_EQ(r.stddev, std::sqrt((2.25 + 2.25 + 0.25) / 2));
    EXPECT_DOUBLE_EQ(measurement.m_points[0]->m_GDTMag, -1.5);
    EXPECT_DOUBLE_EQ(measurement.m_points[3]->m_GDTMag, -0.5);
    // The plane's normal is +Z, so the whole deviation goes into the Z component and X stays zero.
    EXPECT_DOUBLE_EQ(measurement.m_points[2]->m_GDTZ, 1.5);
    EXPECT_EQ(measurement.m_points[2]->m_GDTX, 0);
    EXPECT_EQ(measurement.m_points[1]->m_GDTMag, 0);
}

TEST_F(ClusterParallelism, DeviationsAreExpressedInTheMeasurementsFrame)
{
    measurement.m_FrameName = "Turned";
    // The distances from the plane are 1 - 2 = -1 and 5 - 2 = 3, their centre is 1, and the
    // deviations are therefore -2 and 2.
    measurement.m_points.Add(NewPoint("a", 1));
    measurement.m_points.Add(NewPoint("b", 5));
    Result r;
    ASSERT_TRUE(Compute(r));
    // The world's +Z is the frame's +Y.
    ExpectVectorNear(Vector(measurement.m_points[1]->m_GDTX, measurement.m_points[1]->m_GDTY, measurement.m_points[1]->m_GDTZ),
                 Vector(0, 2, 0));
}

TEST_F(ClusterParallelism, OnePointHasNoSpread)
{
    // The single distance, 7 - 2 = 5, is also the centre, so the deviation is zero. The divisor of
    // the spread would be 1 - 1 = 0, so one point has to give 0 without that division.
    measurement.m_points.Add(NewPoint("only", 7));
    Result r;
    ASSERT_TRUE(Compute(r));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.stddev, 0);
    EXPECT_EQ(r.centre, 0);
    EXPECT_EQ(r.max, 0);
    EXPECT_EQ(r.min, 0);
}

TEST_F(ClusterParallelism, WithoutAPlaneCheckTheStoredDeviationsGetNewComponents)
{
    // The feature type is compared with case, so "plane" does not start the distance check and the
    // points keep the deviations they already have.
    measurement.m_FeatureType = "plane";
    measurement.m_points.Add(NewPoint("kept", 9));
    measurement.m_points[0]->m_GDTMag = 0.5;
    Result r;
    ASSERT_TRUE(Compute(r));
    // The count is that of distances taken from the plane, so it stays 0 although the extremes
    // come from the stored deviation of 0.5.
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.centre, 0);
    EXPECT_EQ(measurement.m_points[0]->m_GDTMag, 0.5);
    EXPECT_EQ(measurement.m_points[0]->m_GDTZ, 0.5);
    EXPECT_EQ(r.max, 0.5);
}

TEST_F(ClusterParallelism, NoParallelismCheckOrAMissingPlaneOrFrameGivesFalse)
{
    measurement.m_points.Add(NewPoint("a", 3));
    // "PD" is not parallelism, so the call returns before it touches the outputs and the marks of
    // 99 remain.
    measurement.m_ToleranceType = "ABPD";
    Result untouched;
    EXPECT_FALSE(Compute(untouched));
    EXPECT_EQ(untouched.count, 99);
    EXPECT_EQ(untouched.max, 99);

    measurement.m_ToleranceType = "ABPA";
    platform::ScriptedUiHost host;
    // The expected message is queued before the call that shows it. The same order holds for the
    // missing frame below.
    host.AnswerMessageBox(IDOK, "Unable to locate ComponentID (Feature Type = PLANE for Parallelism check)");
    measurement.m_ComponentID = "Nothing";
    Result r;
    EXPECT_FALSE(Compute(r));

    host.AnswerMessageBox(IDOK, "Frame, 'Nowhere' not found.\nContact Administrator.");
    // The component is valid again, so the frame name is the one thing left that cannot be found.
    measurement.m_ComponentID = "Face";
    measurement.m_FrameName = "Nowhere";
    EXPECT_FALSE(Compute(r));
}

TEST(ClusterAdapter, TwoPointTipLiesBeyondTheFirstPoint)
{
    TAdapters adapter;
    adapter.m_BaseX = -2;
    Vector tip;
    // The tip is the first point moved by -BaseX along the unit direction from the second point to
    // the first: 10 + 2 = 12.
    ASSERT_TRUE(adapter.ExtendPoint(Vector(10, 0, 0), Vector(0, 0, 0), tip));
    ExpectVectorNear(tip, Vector(12, 0, 0));
    // The direction is now (0, 0, -1), so z becomes 1 - 2 = -1. The points lie 4 apart instead of
    // 10, which does not change the length of the extension.
    ASSERT_TRUE(adapter.ExtendPoint(Vector(1, 1, 1), Vector(1, 1, 5), tip));
    ExpectVectorNear(tip, Vector(1, 1, -1));
}

TEST(ClusterAdapter, AdapterPointsArePlacedByTheTransformAndTheBase)
{
    TAdapters adapter;
    adapter.m_BaseX = 1, adapter.m_BaseY = 2, adapter.m_BaseZ = 3;
    adapter.m_P1X = 1;
    adapter.m_P2Z = -1;
    // Kind 1 is the base itself, 2 adds P1 to it, (1 + 1, 2, 3), and 3 adds P2, (1, 2, 3 - 1).
    // Kind 4 still returns true but leaves the caller's point as it was, which the starting value
    // of -7 makes visible.
    struct Case {
        int kind;
        Vector expected;
    } cases[] = {{1, {1, 2, 3}}, {2, {2, 2, 3}}, {3, {1, 2, 2}}, {4, {-7, -7, -7}}};
    for (const Case& c : cases) {
        Vector point(-7, -7, -7);
        ASSERT_TRUE(adapter.GetAdapterPoint(Transform(), c.kind, point));
        ExpectVectorNear(point, c.expected);
    }
    // Turned a quarter about Z and moved by (10, 0, 0): (x, y, z) goes to (10 - y, x, z).
    Transform placement;
    placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    placement.SetTranslation(10, 0, 0);
    Vector point;
    // Base plus P1 is (2, 2, 3) before placement; the turn and the move make it (10 - 2, 2, 3).
    adapter.GetAdapterPoint(placement, 2, point);
    ExpectVectorNear(point, Vector(8, 2, 3));
}

TEST(ClusterAdapter, ThreePointLocationDoesNotDependOnThePointSpacing)
{
    TAdapters adapter;
    adapter.m_BaseX = 1, adapter.m_BaseY = 2, adapter.m_BaseZ = 3;
    // The three points make the world's axes at their first point: the base lies back from it.
    for (double spacing : {1.0, 6.0}) {
        Vector location;
        // The second point gives the first axis and the third lies on the negative side of the
        // second axis. Just the directions enter, so either spacing gives (10, 0, 0) - (1, 2, 3) =
        // (9, -2, -3).
        ASSERT_TRUE(adapter.LocateFromThreePoints(Vector(10, 0, 0), Vector(10 + 5 * spacing, 0, 0),
                                                  Vector(10, -spacing, 0), location));
        ExpectVectorNear(location, Vector(9, -2, -3));
    }
}

// The location is the measured frame times the inverse of the base placement: the base turn is undone
// before the base offset is taken back, and the offset runs along the measured frame's axes.
TEST(ClusterAdapter, ThreePointLocationUndoesTheBasePlacement)
{
    struct Case {
        Vector angles;
        Vector first, second, third;
        Vector expected;
    } cases[] = {
        // World axes at (10, 0, 0); a quarter turn about Z sends the offset (2, -1, 3) to (1, 2, 3).
        {{0, 0, 90}, {10, 0, 0}, {12, 0, 0}, {10, -1, 0}, {8, 1, -3}},
        // Axes (0, 1, 0), (1, 0, 0), (0, 0, -1) at the origin: the offset (1, 2, 3) along them.
        {{0, 0, 0}, {0, 0, 0}, {0, 5, 0}, {-1, 0, 0}, {-2, -1, 3}},
    };
    for (const Case& c : cases) {
        TAdapters adapter;
        adapter.m_BaseX = 1, adapter.m_BaseY = 2, adapter.m_BaseZ = 3;
        adapter.m_BaseRX = c.angles.x, adapter.m_BaseRY = c.angles.y, adapter.m_BaseRZ = c.angles.z;
        Vector location;
        ASSERT_TRUE(adapter.LocateFromThreePoints(c.first, c.second, c.third, location));
        // For the second case the offset along the measured axes is 1 * (0, 1, 0) + 2 * (1, 0, 0)
        // + 3 * (0, 0, -1) = (2, 1, -3). Taken from the origin it gives (-2, -1, 3).
        ExpectVectorNear(location, c.expected);
    }
}

TEST(ClusterAdapter, StoredFormReadsTheSameFieldsWhateverTheVersionByte)
{
    TAdapters written;
    written.m_AdapterID = "AD'1";
    written.m_Type = "3POINT";
    written.m_Description = "pin";
    written.m_BaseRZ = 0.5;
    written.m_P2Z = -4;
    RecordBytes bytes = Store(written);
    Golden expected;
    expected.Byte(0).String("AD'1").String("3POINT").String("pin");
    // The twelve numbers are the base position, the base angles, P1 and P2. The sixth is therefore
    // m_BaseRZ and the last m_P2Z.
    for (double value : {0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, -4.0})
        expected.Double(value);
    EXPECT_EQ(bytes, expected.bytes());
    // An unfamiliar version byte neither stops the loading nor changes which fields are read.
    bytes[0] = 7;
    TAdapters read;
    Load(bytes, read);
    EXPECT_EQ(read.m_AdapterID, "AD'1");
    EXPECT_EQ(read.m_BaseRZ, 0.5);
    EXPECT_EQ(read.m_P2Z, -4);
    // Writing puts 0 in the version byte whatever was read, so the byte is reset before the
    // comparison.
    bytes[0] = 0;
    EXPECT_EQ(Store(read), bytes);
    EXPECT_TRUE(EveryPrefixThrows<TAdapters>(bytes));
}

} // namespace
} // namespace cluster_records_test
