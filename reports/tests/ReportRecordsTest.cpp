/*
 * Pins the byte layout of the records for report options, callouts, text boxes and callout pages.
 * Most tests set a few fields, store the object, compare the result with hand-built bytes, load
 * those bytes into a fresh object and check that a record cut short throws. Others feed in records
 * with lower version bytes and check how their fields are converted, defaulted or dropped. Point
 * callouts take one step more: old records hold names, which become references after the whole job
 * has been read. Expected bytes often rely on the defaults of new objects, so changing a default
 * breaks these tests as well as changing a layout.
 */
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "objects/Container.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutSPC.h"
#include "reports/CalloutVector.h"
#include "reports/QSReportItem.h"
#include "reports/ReportOptionsABDelta.h"
#include "reports/ReportOptionsAxis.h"
#include "reports/ReportOptionsFrame.h"
#include "reports/ReportOptionsInstrument.h"
#include "reports/ReportOptionsXYZUncert.h"
#include "reports/TextBox.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(ReportOptionsABDeltaRecord, GoldenBytesInStoredOrder)
{
    ReportOptionsABDelta options;
    options.m_bPointA = 0;
    options.m_bToleranceFields = 0;
    options.m_nFormat = ReportOptionsABDelta::multiLineVertical;
    options.m_bY = 0;
    options.m_bSummaryTable = 0;
    // After the version byte 6 come eleven values. The four flags cleared above supply the zeros
    // and stand apart among ones, and the format is the lone 2 (multiLineVertical), so swapping a
    // cleared flag with a set neighbour changes the bytes.
    RecordBytes expected =
        Golden().Byte(6).Int(0).Int(1).Int(1).Int(0).Int(2).Int(1).Int(1).Int(0).Int(1).Int(1).Int(0);
    EXPECT_EQ(Store(options), expected);

    ReportOptionsABDelta read;
    Load(expected, read);
    EXPECT_TRUE(read == options);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsABDelta>(expected));
}

TEST(ReportOptionsABDeltaRecord, OlderVersionsConvertTheToleranceValueIntoTheFormat)
{
    struct Case {
        const char* name;
        RecordBytes bytes;
        int format;
        BOOL toleranceFields;
        BOOL sortByName;
    };
    // Trace of the fourth value: version 1 reads 1 there and ends with multiLineHorizontal and the
    // tolerance flag at 0, because the value is turned into a format. Version 3 reads the same 1,
    // then a separate format 2, so the flag stays 1 and the format is multiLineVertical. The sort
    // flag appears from version 2 on.
    const Case cases[] = {
        {"version 0: no tolerance value, format unchanged", Golden().Byte(0).Int(1).Int(1).Int(1),
         ReportOptionsABDelta::noFormat, 0, 0},
        {"version 1, non-zero value: multi-line", Golden().Byte(1).Int(1).Int(1).Int(1).Int(1),
         ReportOptionsABDelta::multiLineHorizontal, 0, 0},
        {"version 2, zero value: single line", Golden().Byte(2).Int(1).Int(1).Int(1).Int(0).Int(1),
         ReportOptionsABDelta::singleLine, 0, 1},
        {"version 3: format read after the value", Golden().Byte(3).Int(1).Int(1).Int(1).Int(1).Int(2).Int(1),
         ReportOptionsABDelta::multiLineVertical, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportOptionsABDelta read;
        // These presets make untouched fields visible. Version 0 has to leave noFormat in place,
        // and versions 0 and 1 carry no sort flag, so the 0 set here must survive the load.
        read.m_nFormat = ReportOptionsABDelta::noFormat;
        read.m_bSortByName = 0;
        read.m_bX = 0; // versions below 4 keep X, Y, Z as they were
        Load(c.bytes, read);
        EXPECT_EQ(read.m_nFormat, c.format);
        EXPECT_EQ(read.m_bToleranceFields, c.toleranceFields);
        EXPECT_EQ(read.m_bSortByName, c.sortByName);
        EXPECT_EQ(read.m_bX, 0);
    }
}

TEST(ReportOptionsAxisRecord, FlagsAreStoredInReverseOrder)
{
    ReportOptionsAxis axis;
    axis.m_bShowNormal = 0;
    axis.m_bShowProjectedAngles = 1;
    // The two flags get different values on purpose: the projected-angles flag (1) comes first and
    // the normal flag (0) second. With equal values a swapped order would pass unnoticed.
    RecordBytes expected = Golden().Byte(0).Int(1).Int(0);
    EXPECT_EQ(Store(axis), expected);
    ReportOptionsAxis read;
    Load(expected, read);
    EXPECT_EQ(read.m_bShowNormal, 0);
    EXPECT_EQ(read.m_bShowProjectedAngles, 1);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsAxis>(expected));
}

TEST(ReportOptionsFrameRecord, AxesFollowInTheirOwnRecords)
{
    ReportOptionsFrame frame;
    frame.m_bShowFixedAngles = 0;
    frame.m_axis[1].m_bShowNormal = 0;
    frame.m_axis[2].m_bShowProjectedAngles = 0;
    // The frame's own version byte and its fixed-angles flag 0 come first, then three axis
    // records, each with its own version byte. Axis 0 gives 1, 1; axis 1 gives 1, 0 because its
    // normal flag is off and stored second; axis 2 gives 0, 1.
    RecordBytes expected = Golden().Byte(0).Int(0).Byte(0).Int(1).Int(1).Byte(0).Int(1).Int(0).Byte(0).Int(0).Int(1);
    EXPECT_EQ(Store(frame), expected);
    ReportOptionsFrame read;
    Load(expected, read);
    EXPECT_TRUE(read == frame);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsFrame>(expected));
}

TEST(ReportOptionsXYZUncertRecord, GoldenBytesAndOlderVersions)
{
    ReportOptionsXYZUncert options;
    options.m_bOffsets = 1;
    options.m_nCoordinateSystem = ReportOptionsXYZUncert::polar;
    options.m_bNotes = 1;
    // The coordinate system is the sixth value, where polar is stored as 3. The enum's numbers are
    // thus part of the record format, and renumbering them would change the meaning of stored
    // reports.
    RecordBytes expected =
        Golden().Byte(5).Int(1).Int(1).Int(1).Int(1).Int(1).Int(3).Int(0).Int(1).Int(0).Int(1).Int(1);
    EXPECT_EQ(Store(options), expected);
    ReportOptionsXYZUncert read;
    Load(expected, read);
    EXPECT_TRUE(read == options);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsXYZUncert>(expected));

    ReportOptionsXYZUncert v0;
    // Both presets differ from what a plain reset or a plain keep would give. The version 0 load
    // must replace cylindrical with cartesian, yet leave the measurements flag at 1, since its
    // five values do not include that flag.
    v0.m_nCoordinateSystem = ReportOptionsXYZUncert::cylindrical;
    v0.m_bMeasurements = 1;
    Load(Golden().Byte(0).Int(0).Int(1).Int(0).Int(1).Int(0), v0);
    EXPECT_EQ(v0.m_nCoordinateSystem, ReportOptionsXYZUncert::cartesian);
    EXPECT_EQ(v0.m_bComponent1, 0);
    EXPECT_EQ(v0.m_bSortByName, 0);
    EXPECT_EQ(v0.m_bMeasurements, 1);

    ReportOptionsXYZUncert v3;
    // Five flags are followed by 2, read as cylindrical, and then 1, 0, 1 for measurements,
    // measurement details and pointing error. The record ends there, so the notes flag keeps the 0
    // of a new object.
    Load(Golden().Byte(3).Int(1).Int(1).Int(1).Int(1).Int(1).Int(2).Int(1).Int(0).Int(1), v3);
    EXPECT_EQ(v3.m_nCoordinateSystem, ReportOptionsXYZUncert::cylindrical);
    EXPECT_EQ(v3.m_bMeasurements, 1);
    EXPECT_EQ(v3.m_bMeasurementDetails, 0);
    EXPECT_EQ(v3.m_bPointingError, 1);
    EXPECT_EQ(v3.m_bNotes, 0);
}

TEST(ReportOptionsInstrumentRecord, GoldenBytes)
{
    ReportOptionsInstrument options;
    options.m_bMeasurementDetails = 0;
    RecordBytes expected = Golden().Byte(0).Int(0);
    EXPECT_EQ(Store(options), expected);
    ReportOptionsInstrument read;
    Load(expected, read);
    EXPECT_EQ(read.m_bMeasurementDetails, 0);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsInstrument>(expected));
}

TEST(ReportOptionsDefaults, NewInstancesCopyTheProgramWideDefault)
{
    ReportOptionsAxis& axisDefault = ReportOptionsAxis::GetDefault();
    // GetDefault hands out a reference to state shared by the whole program, so the value is
    // copied before it is changed. It must be put back: other tests here build their expected
    // bytes from new objects, which take over this default. The checks in between are EXPECTs,
    // which do not leave the test early, so the restore is reached even when one fails.
    ReportOptionsAxis saved = axisDefault;
    axisDefault.m_bShowNormal = 0;
    EXPECT_EQ(ReportOptionsAxis().m_bShowNormal, 0);
    axisDefault = saved;
    EXPECT_EQ(ReportOptionsAxis().m_bShowNormal, 1);

    ReportOptionsXYZUncert& xyzDefault = ReportOptionsXYZUncert::GetDefault();
    EXPECT_EQ(xyzDefault.m_bOffsets, 0);
    EXPECT_EQ(xyzDefault.m_bUncertainty, 1);
    EXPECT_EQ(xyzDefault.m_nCoordinateSystem, ReportOptionsXYZUncert::cartesian);
    EXPECT_EQ(ReportOptionsABDelta::GetDefault().m_nFormat, ReportOptionsABDelta::singleLine);
    EXPECT_EQ(ReportOptionsFrame::GetDefault().m_axis[2].m_bShowNormal, 1);
    EXPECT_EQ(ReportOptionsInstrument::GetDefault().m_bMeasurementDetails, 1);
}

// ---- Callouts ----

RecordBytes StringArrayBytes(std::initializer_list<std::string> lines)
{
    Golden g;
    // An MFC string array starts with its element count, stored as a WORD as long as the count is
    // below 0xFFFF. Longer lists use an escape value and a wider count, which this helper does not
    // produce.
    g.Word(WORD(lines.size()));
    for (const std::string& line : lines)
        g.String(line);
    return g;
}

RecordBytes RefBytes(std::initializer_list<LONG> indices)
{
    Golden g;
    // Each index takes two zero bytes and then its value, in the order from the outermost to the
    // innermost. {1, 2, 3} describes collection 1, blob 2, target 3; {1, 2} stops at the blob.
    for (LONG index : indices)
        g.Byte(0).Byte(0).Int(index);
    return g;
}

TEST(CalloutRecord, TextCalloutGoldenBytes)
{
    Callout callout;
    callout.m_divideTextWithLines = 1;
    callout.m_leaderThickness = 3;
    callout.m_textLines.Add("Check");
    // 0.25 and 0.5 have exact binary forms, so the position can be compared for equality after
    // loading.
    callout.m_boxPosition = Vector2D(0.25, 0.5);
    RecordBytes expected = Golden().Byte(5).Int(1).Int(3).Bytes(StringArrayBytes({"Check"})).Double(0.25).Double(0.5);
    EXPECT_EQ(Store(callout), expected);
    Callout read;
    Load(expected, read);
    EXPECT_EQ(read.m_leaderThickness, 3);
    ASSERT_EQ(read.m_textLines.GetSize(), 1);
    EXPECT_EQ(read.m_textLines[0], CString("Check"));
    EXPECT_EQ(read.m_boxPosition, Vector2D(0.25, 0.5));
    EXPECT_TRUE(EveryPrefixThrows<Callout>(expected));
}

TEST(CalloutRecord, OlderVersionsDropTheirRetiredArrays)
{
    // Stands for an array of two DWORDs, the count first and then 7 and 8. Its contents have no
    // place in the loaded callout, but the bytes must still be consumed or the fields after it
    // would be read from the wrong position.
    RecordBytes retired = Golden().Word(2).Dword(7).Dword(8);
    struct Case {
        const char* name;
        RecordBytes bytes;
        int leader;
        std::vector<std::string> lines;
    };
    // Three stages of the layout. Version 0 has no leader thickness, so the 1 of a new callout is
    // expected. Version 2 has the first retired array and a leader of 4, with its text still in
    // the last array. Version 4 has its own text lines, so \"kept\" is taken and the last array is
    // read past.
    const Case cases[] = {
        {"version 0: lines in the last array",
         Golden().Byte(0).Int(0).Bytes(StringArrayBytes({"old"})).Double(1).Double(2),
         1,
         {"old"}},
        {"version 2: leader, lines still in the last array",
         Golden().Byte(2).Int(0).Bytes(retired).Int(4).Bytes(StringArrayBytes({"a", "b"})).Double(1).Double(2),
         4,
         {"a", "b"}},
        {"version 4: own lines, the last array is dropped",
         Golden()
             .Byte(4)
             .Int(0)
             .Bytes(retired)
             .Int(2)
             .Bytes(StringArrayBytes({"kept"}))
             .Bytes(retired)
             .Bytes(StringArrayBytes({"dropped"}))
             .Double(1)
             .Double(2),
         2,
         {"kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Callout read;
        Load(c.bytes, read);
        EXPECT_EQ(read.m_leaderThickness, c.leader);
        ASSERT_EQ(read.m_textLines.GetSize(), INT_PTR(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(read.m_textLines[INT_PTR(i)], CString(c.lines[i]));
        EXPECT_EQ(read.m_boxPosition, Vector2D(1, 2));
    }

    // The lines of the last array belong to text callouts only.
    CalloutObject objectCallout;
    // The base part is a version 0 callout whose last array holds \"old\". An object callout must
    // discard that text but still read over it: its own part, version byte 0 and the reference {1,
    // 2}, follows directly, and blob index 2 comes out right only if the reader is at the correct
    // offset.
    Load(Golden().Byte(0).Int(0).Bytes(StringArrayBytes({"old"})).Double(1).Double(2).Byte(0).Bytes(RefBytes({1, 2})),
         objectCallout);
    EXPECT_EQ(objectCallout.m_textLines.GetSize(), 0);
    EXPECT_EQ(objectCallout.m_object.GetBlobIndex().GetIndex(), 2);
}

TEST(CalloutRecord, PointCalloutGoldenBytesAndNamesOfOldRecords)
{
    CalloutPoint point;
    // A new point callout designates nothing, which shows as collection index -1.
    EXPECT_EQ(point.m_target.GetCollectionIndex().GetIndex(), -1);
    point.m_coordinateSystem = CalloutPoint::spherical;
    point.m_showUmag = 1;
    point.m_target = TargetRef(CollectionIndex(1), BlobIndex(2), TargetIndex(3));
    // A derived callout's record begins with the complete base record, including the base's own
    // version byte. That lets the tests below put an old point part behind a current base part.
    // The temporary callout lives until the end of this full expression, so the reference passed
    // to Store stays valid.
    RecordBytes calloutPart = Store(static_cast<Callout&>(*std::make_unique<Callout>()));
    RecordBytes expected = Golden()
                               .Bytes(calloutPart)
                               .Byte(5)
                               .Int(1)
                               .Int(1)
                               .Int(1)
                               .Int(1)
                               .Int(1)
                               .Int(0)
                               .Int(0)
                               .Int(0)
                               .Int(1)
                               .Int(0)
                               .Int(2)
                               .Bytes(RefBytes({1, 2, 3}));
    EXPECT_EQ(Store(point), expected);
    EXPECT_TRUE(EveryPrefixThrows<CalloutPoint>(expected));

    // Version 3 stores names in place of a reference: group and point ahead of the flags, the
    // collection after them. The load reorders them to collection, group, point in m_pendingNames
    // and leaves the target unset. The flags run 0 for the group, 1, 1, 0 for Y, 1, then 1 for Ux.
    // No coordinate system is stored, so cartesian is expected.
    RecordBytes v3 = Golden()
                         .Bytes(calloutPart)
                         .Byte(3)
                         .String("Group")
                         .String("P1")
                         .Int(0)
                         .Int(1)
                         .Int(1)
                         .Int(0)
                         .Int(1)
                         .Int(1)
                         .Int(0)
                         .Int(0)
                         .Int(0)
                         .String("Coll")
                         .Int(1);
    CalloutPoint old;
    Load(v3, old);
    ASSERT_NE(old.m_pendingNames, nullptr);
    EXPECT_EQ(old.m_pendingNames->GetAt(0), CString("Coll"));
    EXPECT_EQ(old.m_pendingNames->GetAt(1), CString("Group"));
    EXPECT_EQ(old.m_pendingNames->GetAt(2), CString("P1"));
    EXPECT_EQ(old.m_showGroup, 0);
    EXPECT_EQ(old.m_showY, 0);
    EXPECT_EQ(old.m_showUx, 1);
    EXPECT_EQ(old.m_showCollection, 1);
    EXPECT_EQ(old.m_coordinateSystem, CalloutPoint::cartesian);
    EXPECT_EQ(old.m_target.GetCollectionIndex().GetIndex(), -1);

    // Version 2 ends after the nine flags and has no collection name. The first pending name is
    // therefore empty, though the array itself must exist because group and point still have to be
    // looked up.
    RecordBytes v2 = Golden()
                         .Bytes(calloutPart)
                         .Byte(2)
                         .String("G")
                         .String("P")
                         .Int(1)
                         .Int(1)
                         .Int(1)
                         .Int(1)
                         .Int(1)
                         .Int(0)
                         .Int(0)
                         .Int(0)
                         .Int(0);
    CalloutPoint older;
    Load(v2, older);
    ASSERT_NE(older.m_pendingNames, nullptr);
    EXPECT_TRUE(older.m_pendingNames->GetAt(0).IsEmpty());
}

// A point callout of version 3 names its point; once its job is read, it designates the point.
TEST(CalloutRecord, OldPointCalloutsFindTheirPointsOnceTheJobIsRead)
{
    const RecordBytes calloutPart = Store(static_cast<Callout&>(*std::make_unique<Callout>()));
    // Builds a version 3 point record that differs only in its group and point names. The lambda's
    // auto return type drops any reference, so the caller gets its own copy and nothing refers to
    // the local record after the return.
    const auto oldRecord = [&](const char* group, const char* point) {
        Golden record;
        record.Bytes(calloutPart).Byte(3).String(group).String(point);
        for (int flag : {1, 1, 1, 1, 1, 0, 0, 0, 0})
            record.Int(flag);
        return record.String("Coll").Int(0);
    };
    CTDoc job;
    ASSERT_TRUE(job.OnNewDocument());
    Collection& collection = *job.GetDatabase().GetActiveCollection();
    collection.SetName("Coll");
    CollectionBlobs& blobs = collection.GetBlobs();
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Group", true)));
    ASSERT_NE(group, nullptr);
    // P0 goes in first so that P1 is not the group's first target, whereas in the second job P1 is
    // the group's sole target. This helps make the two references differ.
    group->AddTarget(Vector(), "P0", 0.0);
    group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
    // The page and both callouts are handed over to the lists they are added to, and the test does
    // not delete them. The raw pointers are kept to inspect the callouts after the names have been
    // looked up.
    auto* page = new CalloutPageView;
    auto* known = new CalloutPoint;
    Load(oldRecord("Group", "P1").bytes(), *known);
    auto* unknown = new CalloutPoint;
    Load(oldRecord("Group", "P9").bytes(), *unknown);
    page->m_callouts.Add(known);
    page->m_callouts.Add(unknown);
    collection.GetCallouts().Add(page);

    // Another job is the current one (a merge reads its incoming job beside the open one), with the
    // same names at other places: the names are looked up in the job that was read.
    CTDoc current;
    ASSERT_TRUE(current.OnNewDocument());
    current.GetDatabase().GetActiveCollection()->SetName("Coll");
    CollectionBlobs& currentBlobs = current.GetDatabase().GetActiveCollection()->GetBlobs();
    currentBlobs.FindOrCreateGroup("Other", true);
    auto* currentGroup = dynamic_cast<Container*>(currentBlobs.GetAt(currentBlobs.FindOrCreateGroup("Group", true)));
    ASSERT_NE(currentGroup, nullptr);
    currentGroup->AddTarget(Vector(), "P1", 0.0);
    // The lookup must work on the job being prepared and not on the current one, so the two are
    // made different for this call. The current document is reset straight afterwards, before the
    // ASSERTs that may return early, because it points to a local object that dies with the test.
    SetCurrentDoc(&current);
    job.PrepareLoadedJob();
    SetCurrentDoc(nullptr);
    TargetRef p1;
    ASSERT_TRUE(job.FindTarget("Coll", "Group", "P1", nullptr, &p1));
    TargetRef currentP1;
    ASSERT_TRUE(current.FindTarget("Coll", "Group", "P1", nullptr, &currentP1));
    // Guards the test itself: if P1 had the same reference in both jobs, a lookup in the wrong one
    // would give the expected result too.
    ASSERT_FALSE(currentP1 == p1);
    EXPECT_EQ(known->m_target, p1);
    EXPECT_EQ(known->m_pendingNames, nullptr);
    // No target is called P9, so the reference stays invalid and the three names are kept. For the
    // callout that was found, the names are released once the reference is set.
    EXPECT_FALSE(unknown->m_target.IsValid());
    ASSERT_NE(unknown->m_pendingNames, nullptr) << "kept for a later look-up";
    EXPECT_EQ(unknown->m_pendingNames->GetAt(2), CString("P9"));
}

TEST(CalloutRecord, KindsRoundTripInAPageListWithTheirClasses)
{
    // CObArray holds plain pointers and does not delete them, so here the unique_ptrs keep
    // ownership of the stored callouts. Serializing the array writes class information with the
    // objects, which lets the load create the right derived class for each entry.
    CObArray stored;
    auto compare = std::make_unique<CalloutPointCompare>();
    compare->m_commentY = "dy";
    compare->m_showMag = 0;
    compare->m_target2 = TargetRef(CollectionIndex(0), BlobIndex(4), TargetIndex(5));
    auto spc = std::make_unique<CalloutSPC>();
    spc->m_chartKind = 1;
    spc->m_title = "Run";
    spc->m_boxSize = SIZE{300, 150};
    spc->m_values.Create(3);
    auto relationship = std::make_unique<CalloutRelationship>();
    auto vector = std::make_unique<CalloutVector>();
    vector->m_showDY = 0;
    vector->m_vector = VectorRef(BlobRef(CollectionIndex(2), BlobIndex(3)), VectorIndex(4));
    stored.Add(compare.get());
    stored.Add(spc.get());
    stored.Add(relationship.get());
    stored.Add(vector.get());
    RecordBytes bytes = StoreRecord([&](CArchive& ar) { stored.Serialize(ar); });

    CObArray read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    // Must be an ASSERT: the loop below indexes four slots, and a shorter list would be read out
    // of bounds.
    ASSERT_EQ(read.GetSize(), 4);
    std::unique_ptr<CObject> owned[4];
    for (int i = 0; i < 4; ++i)
        owned[i].reset(read[i]);
    auto* compareRead = DYNAMIC_DOWNCAST(CalloutPointCompare, read[0]);
    auto* spcRead = DYNAMIC_DOWNCAST(CalloutSPC, read[1]);
    auto* vectorRead = DYNAMIC_DOWNCAST(CalloutVector, read[3]);
    // DYNAMIC_DOWNCAST gives null for an object of another class, so this check has to come before
    // the members are used.
    ASSERT_TRUE(compareRead && spcRead && vectorRead);
    EXPECT_TRUE(read[2]->IsKindOf(RUNTIME_CLASS(CalloutRelationship)));
    EXPECT_EQ(compareRead->m_commentY, CString("dy"));
    EXPECT_EQ(compareRead->m_showMag, 0);
    EXPECT_TRUE(compareRead->m_target2 == compare->m_target2);
    EXPECT_EQ(spcRead->m_title, CString("Run"));
    EXPECT_EQ(spcRead->m_boxSize.cx, 300);
    EXPECT_EQ(spcRead->m_values.GetRows(), 3);
    EXPECT_EQ(vectorRead->m_showDY, 0);
    EXPECT_TRUE(vectorRead->m_vector == vector->m_vector);

    // Loading a cut-off list may throw after some entries have been created. The array does not
    // free them, so the handler deletes what is there and rethrows, since the exception is the
    // result being tested. Slots not yet filled are null, and deleting null does nothing. The loop
    // after the handler runs when a load completes.
    EXPECT_TRUE(EveryPrefixThrows(bytes, [](CArchive& ar) {
        CObArray list;
        try {
            list.Serialize(ar);
        } catch (...) {
            for (INT_PTR i = 0; i < list.GetSize(); ++i)
                delete list[i];
            throw;
        }
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
    }));
}

TEST(CalloutRecord, CompareCalloutBelowVersionFourNamesTheSecondPoint)
{
    CalloutPoint base;
    // The point part is stored in its current version while the compare part behind it is version
    // 2. This works because each class level reads its own version byte.
    RecordBytes pointPart = Store(base);
    // The second point's names follow the same pattern as in old point callouts: group and point
    // first, the collection after the flags. They end up in m_pendingNames2 as C2, G2, P2,
    // separate from the names of the first point.
    RecordBytes v2 =
        Golden().Bytes(pointPart).Byte(2).String("G2").String("P2").Int(0).Int(1).Int(0).String("C2").Int(1);
    CalloutPointCompare read;
    Load(v2, read);
    ASSERT_NE(read.m_pendingNames2, nullptr);
    EXPECT_EQ(read.m_pendingNames2->GetAt(0), CString("C2"));
    EXPECT_EQ(read.m_pendingNames2->GetAt(2), CString("P2"));
    EXPECT_EQ(read.m_showMag, 0);
    EXPECT_EQ(read.m_showTarget2, 0);
    EXPECT_EQ(read.m_showCollection2, 1);
    EXPECT_TRUE(read.m_commentX.IsEmpty());
}

// ---- Text boxes ----

RecordBytes DefaultFontBytes()
{
    // Follows the member order of LOGFONT: five LONGs from the height -16 to the weight 700, eight
    // single bytes, then the face name. The name is stored as a string and not as the fixed-size
    // character array of the structure.
    return Golden()
        .Int(-16)
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(700)
        .Byte(0)
        .Byte(0)
        .Byte(0)
        .Byte(0)
        .Byte(3)
        .Byte(2)
        .Byte(1)
        .Byte(0x22)
        .String("Arial");
}

TEST(TextBoxRecord, DefaultBoxGoldenBytes)
{
    TextBox box;
    // Lines created this way contain one space each and are not empty, as the two \" \" entries at
    // the end of the record show.
    box.SetLineCount(2);
    RecordBytes expected = Golden()
                               .Byte(3)
                               .String("")
                               .Byte(1)
                               .Dword(RGB(0, 0, 255))
                               .Dword(RGB(255, 255, 255))
                               .Byte(1)
                               .Dword(0)
                               .Byte(0)
                               .Float(0.0f)
                               .Byte(0)
                               .Dword(RGB(255, 0, 0))
                               .Bytes(DefaultFontBytes())
                               .Double(0.01)
                               .Double(0.01)
                               .Double(0.25)
                               .Double(0.25)
                               .Word(2)
                               .String(" ")
                               .String(" ");
    EXPECT_EQ(Store(box), expected);
    EXPECT_TRUE(EveryPrefixThrows<TextBox>(expected));
}

TEST(TextBoxRecord, RoundTripKeepsOnlyTheStoredFields)
{
    TextBox box;
    box.m_strName = "Read-out";
    box.m_bHighlighted = 1;
    box.m_fMargin = 2.5f;
    box.m_font.lfHeight = -30;
    box.m_font.lfItalic = 1;
    box.m_bottomRight = Vector2D(0.5, 0.75);
    box.m_lines.Add("12.345");
    // The centring flag and the top tag are not part of the record. They are set here so that the
    // checks at the end can show they come back as 0 and empty, the values of a new box.
    box.m_bCentred = 1;
    box.m_topTag = "T";
    TextBox read;
    Load(Store(box), read);
    EXPECT_EQ(read.m_strName, CString("Read-out"));
    EXPECT_EQ(read.m_bHighlighted, 1);
    EXPECT_EQ(read.m_fMargin, 2.5f);
    EXPECT_EQ(read.m_font.lfHeight, -30);
    EXPECT_EQ(read.m_font.lfItalic, 1);
    EXPECT_STREQ(read.m_font.lfFaceName, "Arial");
    EXPECT_EQ(read.m_bottomRight, Vector2D(0.5, 0.75));
    ASSERT_EQ(read.m_lines.GetSize(), 1);
    EXPECT_EQ(read.m_bCentred, 0);
    EXPECT_TRUE(read.m_topTag.IsEmpty());
}

TEST(TextBoxRecord, OlderVersionsAndALongFaceName)
{
    TextBox box;
    RecordBytes current = Store(box);
    // Version 0 has no highlight fields, version 2 one extra value after them.
    RecordBytes v0 = current;
    v0[0] = 0;
    // Offset of the highlight fields, summed from the sizes of the fields before them: version,
    // name, then the colours, flags and margin, 23 bytes in all. The highlight fields take 5
    // bytes, a flag and a colour. The sum must be adjusted if a field ahead of them changes size.
    std::size_t highlightAt = 1 + 3 + 1 + 4 + 4 + 1 + 4 + 1 + 4;
    v0.erase(v0.begin() + std::ptrdiff_t(highlightAt), v0.begin() + std::ptrdiff_t(highlightAt + 5));
    TextBox read0;
    // Set to 1 so that the check can tell a flag left alone from one that was overwritten, as the
    // shortened record has no byte for it.
    read0.m_bHighlighted = 1;
    Load(v0, read0);
    EXPECT_EQ(read0.m_bHighlighted, 1);

    RecordBytes v2 = current;
    v2[0] = 2;
    // The extra value lands at offset 28, right where the font begins. If the version 2 load did
    // not consume it, the font height would be read as 77 and not as -16.
    RecordBytes extra = Golden().Dword(77);
    v2.insert(v2.begin() + std::ptrdiff_t(highlightAt + 5), extra.begin(), extra.end());
    TextBox read2;
    Load(v2, read2);
    EXPECT_EQ(read2.m_font.lfHeight, -16);

    TextBox wide;
    // lfFaceName has room for 31 bytes and a terminator. The two-byte character occupies bytes 30
    // and 31, so cutting at 31 would keep its first half alone. The load has to step back and keep
    // 30 bytes.
    std::string face(40, 'F');
    face[30] = char(0xC3); // a two-byte character across the 31-byte limit
    face[31] = char(0xA9);
    // The casts choose how many bytes the archive writes: a plain 0 would go out as a 4-byte int
    // where a single byte is expected. For the same reason 0.0f is the margin and 0.0 a
    // coordinate. The closing WriteCount(0) is the empty list of lines.
    RecordBytes font = StoreRecord([&](CArchive& ar) {
        ar << BYTE(3) << CString("") << BYTE(1) << DWORD(0) << DWORD(0) << BYTE(1) << DWORD(0) << BYTE(0) << 0.0f
           << BYTE(0) << DWORD(0) << LONG(-16) << LONG(0) << LONG(0) << LONG(0) << LONG(400);
        for (int i = 0; i < 8; ++i)
            ar << BYTE(0);
        ar << CString(face) << 0.0 << 0.0 << 1.0 << 1.0;
        ar.WriteCount(0);
    });
    Load(font, wide);
    EXPECT_EQ(std::string(wide.m_font.lfFaceName), face.substr(0, 30));
}

// ---- Callout pages ----

RecordBytes PageSettingsBytes()
{
    // The last three values, 3, 1 and 0, are the reserved value, the leader thickness and the row
    // lines of a new page. The test for older versions expects the same three when the record does
    // not contain them.
    return Golden()
        .Byte(2)
        .Dword(RGB(128, 128, 128))
        .Dword(RGB(255, 255, 255))
        .Dword(0)
        .Int(1)
        .String("Arial Unicode MS")
        .Int(9)
        .Int(3)
        .Int(1)
        .Int(0);
}

TEST(CalloutPageViewRecord, NewPageViewGoldenBytes)
{
    CalloutPageView view;
    // The page has no name field of its own in the record; its name travels inside the viewpoint,
    // which is stored last.
    EXPECT_EQ(view.GetName(), CString("undefined"));
    EXPECT_EQ(view.m_viewpoint.m_bRestoreZoom, 1);
    RecordBytes expected = Golden()
                               .Bytes(PageSettingsBytes())
                               .Word(0) // no callouts
                               .Byte(4)
                               .Int(0)
                               .Int(0)
                               .Byte(0)
                               .Byte(0)
                               .Int(0)
                               .Byte(0)
                               .Byte(0)
                               .Int(0) // the working frame's reference
                               .Int(0)
                               .String("")
                               .Bytes(Store(view.m_viewpoint));
    EXPECT_EQ(Store(view), expected);
    EXPECT_TRUE(EveryPrefixThrows<CalloutPageView>(expected));
}

TEST(CalloutPageViewRecord, RoundTripWithCalloutsAndSettings)
{
    CalloutPageView view;
    view.SetName("Wing");
    view.m_fontSize = 12;
    view.m_divideTextWithLines = 1;
    view.m_lockViewpoint = 1;
    view.m_recallWorkingFrame = 1;
    view.m_workingFrame = BlobRef(CollectionIndex(1), BlobIndex(6));
    view.m_showOnlyLayer = 1;
    // The new callouts are given to the page, and the test does not delete them.
    auto* text = new Callout;
    text->m_textLines.Add("note");
    view.m_callouts.Add(text);
    view.m_callouts.Add(new CalloutVector);
    RecordBytes bytes = Store(view);

    CalloutPageView read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Wing"));
    EXPECT_EQ(read.m_fontSize, 12);
    EXPECT_EQ(read.m_divideTextWithLines, 1);
    EXPECT_EQ(read.m_lockViewpoint, 1);
    EXPECT_TRUE(read.m_workingFrame == view.m_workingFrame);
    EXPECT_EQ(read.m_showOnlyLayer, 1);
    ASSERT_EQ(read.m_callouts.GetSize(), 2u);
    EXPECT_EQ(read.m_callouts[0].m_textLines[0], CString("note"));
    EXPECT_TRUE(read.m_callouts[1].IsKindOf(RUNTIME_CLASS(CalloutVector)));
    EXPECT_TRUE(EveryPrefixThrows<CalloutPageView>(bytes));

    CalloutPageView copy(read);
    ASSERT_EQ(copy.m_callouts.GetSize(), 2u);
    // Copying a page must create new callouts. With shared pointers, a change made through one
    // page would show up in the other.
    EXPECT_NE(copy.m_callouts.GetAt(0), read.m_callouts.GetAt(0));
    EXPECT_EQ(copy.GetName(), CString("Wing"));
}

TEST(CalloutPageViewRecord, OlderVersionsOfPageAndView)
{
    PresetView viewpoint;
    // The sole place in the old record where \"Old\" occurs, so GetName returning it shows that
    // the page takes its name from the viewpoint.
    viewpoint.m_strName = "Old";
    RecordBytes viewpointBytes = Store(viewpoint);
    // Page version 0: no reserved value, leader thickness or row lines; view version 2: the
    // working frame as an object index of collection 0.
    RecordBytes old = Golden()
                          .Byte(0)
                          .Dword(1)
                          .Dword(2)
                          .Dword(3)
                          .Int(4)
                          .String("Courier")
                          .Int(10)
                          .Word(0)
                          .Byte(2)
                          .Int(1)
                          .Int(1)
                          .Int(7)
                          .Bytes(viewpointBytes);
    CalloutPageView read;
    Load(old, read);
    // This 3 is the default of a new page. The third DWORD of the record also happens to be 3, but
    // it belongs to a different field.
    EXPECT_EQ(read.m_reservedValue, 3);
    EXPECT_EQ(read.m_leaderThickness, 1);
    EXPECT_EQ(read.m_divideTextWithLines, 0);
    EXPECT_EQ(read.m_fontName, CString("Courier"));
    EXPECT_EQ(read.m_recallWorkingFrame, 1);
    // The old record holds just the object index 7. The load completes it to a full reference by
    // taking collection 0, in place of leaving the collection unset.
    EXPECT_EQ(read.m_workingFrame.GetCollectionIndex().GetIndex(), 0);
    EXPECT_EQ(read.m_workingFrame.GetBlobIndex().GetIndex(), 7);
    EXPECT_EQ(read.GetName(), CString("Old"));
}

} // namespace

TEST(RetiredReportItem, AnOldInstrumentsListIsReadByClassNameToTheLastByte)
{
    // The list has one entry, introduced by its class name. The loader finds the class to create
    // through that name, so the class must stay registered as QSReportItem for such lists to load.
    // Its own data is a version byte, two strings and a counted list of lines.
    const RecordBytes old = Golden()
                                .Word(1)
                                .NewClass("QSReportItem")
                                .Byte(0)
                                .String("Title")
                                .String("File")
                                .Word(2)
                                .String("first")
                                .String("second");
    CObArray read;
    EXPECT_EQ(LoadRecord(old, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.GetSize(), 1);
    // Takes over the object created by the load, since the array will not delete it; the item
    // pointer below merely refers to it.
    std::unique_ptr<CObject> owned(read[0]);
    auto* item = DYNAMIC_DOWNCAST(QSReportItem, read[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strFirst, CString("Title"));
    EXPECT_EQ(item->m_strSecond, CString("File"));
    ASSERT_EQ(item->m_lines.GetSize(), 2);
    EXPECT_EQ(item->m_lines[1], CString("second"));
}
