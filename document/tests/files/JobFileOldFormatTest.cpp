// Job files of old format versions: each row is read only by the versions that hold it, and the
// rows that changed form are converted. The files are built row by row as each version wrote them.
#include <gtest/gtest.h>

#include "document/CTDoc.h"
#include "document/CTDocParts.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/files/Layer.h"
#include "document/files/NamedDouble.h"
#include "document/settings/VXLayerManager.h"
#include "document/tests/files/ReadJobFile.h"
#include "objects/Container.h"
#include "objects/Prop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "relationships/PointToPointRel.h"
#include "relationships/RelationshipWrapper.h"
#include "testsupport/platform/StoredRecord.h"

namespace
{

// What the rows under test hold; the other rows get fixed values.
struct OldJobRows {
    BYTE version = 54;
    BYTE priorMeasurementByte = 0; // row 16 in versions 6 to 32
    BYTE pointLabelFlag = 0;
    const CObject* droppedObject = nullptr;     // the list after the lights, read and dropped
    const CObject* legacyObject = nullptr;      // row 58a: the job's objects
    const CObject* legacyCalloutView = nullptr; // row 66a: the callout views
    const CObject* oldLayer = nullptr;          // the obsolete layers of versions 15 to 53
    LONG shownCalloutView = -1;                 // and the one shown, -1 for none
    RelationshipWrapper* relationships = nullptr; // the job's relationships from version 31
};

void WriteEmptyList(CArchive& ar)
{
    ar.WriteCount(0);
}

// A job file of a version before 55, written as that version laid it out.
RecordBytes OldJobFile(const OldJobRows& rows)
{
    const BYTE v = rows.version;
    return StoreRecord([&](CArchive& ar) {
        ar << v;
        if (v >= 51)
            ar << LONG(1);
        ar << BYTE(2) << 0.5; // millimetres, icon radius
        ar << 3.0;            // shot default length
        ar << WORD(0);        // working frame: object index in collection 0
        ar << CString("WF") << WORD(7);
        if (v >= 42) {
            ObjectColor color(1, 2, 3);
            color.Serialize(ar);
        } else {
            ar << WORD(0);
        }
        ar << CString("G1") << BYTE(0);
        if (v >= 48)
            ar << DWORD(321);
        else
            ar << WORD(321);
        if (v >= 2)
            ar << BYTE(7);
        else
            ar << 0.95;
        ar << 50.0 << BYTE(1);
        if (v >= 6)
            ar << DWORD(0);
        if (v >= 33)
            ar << DWORD(3);
        else if (v >= 6)
            ar << rows.priorMeasurementByte;
        if (v >= 6) {
            ar << BYTE(0) << rows.pointLabelFlag << BYTE(0) << BYTE(0) << BYTE(0) << BYTE(1);
            ar << BYTE(0) << 0.25;
        }
        if (v >= 7)
            ar << WORD(60) << BYTE(1) << CString("RG") << CString("RT");
        if (v >= 8)
            ar << BYTE(1);
        if (v >= 10)
            ar << 2.0 << BYTE(1);
        if (v >= 12)
            ar << DWORD(5);
        if (v >= 13)
            ar << DWORD(0);
        if (v >= 17)
            ar << 0.1 << BYTE(0) << DWORD(9);
        if (v >= 18)
            WriteEmptyList(ar);
        if (v >= 19)
            ar << 1.5 << BYTE(1);
        if (v >= 20)
            for (int i = 0; i < 6; ++i)
                ar << DWORD(2);
        if (v >= 21)
            ar << DWORD(6);
        if (v >= 22)
            ar << DWORD(0) << DWORD(0);
        if (v >= 24)
            ar << BYTE(0);
        if (v >= 26)
            ar << DWORD(0);
        if (v >= 27)
            ar << DWORD(0);
        if (v >= 28)
            WriteEmptyList(ar);
        if (v >= 29)
            ar << DWORD(3);
        if (v >= 30)
            ar << DWORD(1);
        if (v >= 32)
            ar << 4.0 << DWORD(1) << DWORD(1);
        if (v >= 39)
            VXIPUserInteractionMode().Serialize(ar);
        if (v >= 40)
            ar << DWORD(0);
        if (v >= 41)
            ar << 0.0;
        if (v >= 45)
            ar << BYTE(0);
        if (v >= 46)
            ar << CString("VX 2005.01.01") << WORD(0) << CString() << CString();
        if (v >= 47)
            ar << LONG(0);
        if (v >= 49)
            PresetView().Serialize(ar);
        if (v >= 50)
            GFitProfileWrapper().Serialize(ar);
        if (v >= 52)
            ar << DWORD(1);
        if (v >= 53)
            ar << DWORD(1);
        Vector(5.0, 5.0, 5.0).Serialize(ar);
        if (v < 42)
            WriteEmptyList(ar); // materials
        for (int i = 0; i < 8; ++i)
            Light().Serialize(ar);
        if (rows.droppedObject) {
            ar.WriteCount(1);
            ar.WriteObject(rows.droppedObject);
        } else {
            WriteEmptyList(ar);
        }
        if (rows.legacyObject) {
            ar.WriteCount(1);
            ar.WriteObject(rows.legacyObject);
        } else {
            WriteEmptyList(ar);
        }
        UserDefaultParameters().Serialize(ar);
        WriteEmptyList(ar); // instruments
        PresetViewArray().Serialize(ar);
        WriteEmptyList(ar); // scale bars
        if (v >= 3)
            WriteEmptyList(ar);
        if (v >= 5)
            WriteEmptyList(ar); // text boxes
        if (v >= 9) {
            WriteEmptyList(ar); // scale bar types
            WriteEmptyList(ar); // hidden-point bars
        }
        if (v >= 11) {
            ar << WORD(12) << WORD(40) << 0.02 << BYTE(1) << BYTE(2);
            WriteEmptyList(ar);
            if (v < 23)
                CStringArray().Serialize(ar);
            CStringArray().Serialize(ar);
            WriteEmptyList(ar);
            WriteEmptyList(ar);
            WriteEmptyList(ar);
        }
        if (v >= 14)
            WriteEmptyList(ar);
        if (v >= 15 && v <= 53) {
            if (rows.oldLayer) {
                ar.WriteCount(1);
                ar.WriteObject(rows.oldLayer);
            } else {
                WriteEmptyList(ar);
            }
        }
        if (v >= 16)
            OptimizationParameters().Serialize(ar);
        if (v >= 25) {
            if (rows.legacyCalloutView) {
                ar.WriteCount(1);
                ar.WriteObject(rows.legacyCalloutView);
            } else {
                WriteEmptyList(ar);
            }
            ar << rows.shownCalloutView;
        }
        if (v >= 31) {
            RelationshipWrapper none;
            (rows.relationships ? *rows.relationships : none).Serialize(ar);
        }
        if (v >= 34) {
            CStringArray names;
            names.Add("Imported");
            names.Serialize(ar);
        }
        if (v >= 37) {
            SurfProjOpts().Serialize(ar);
            ColorObOpt().Serialize(ar);
        }
        if (v >= 38)
            TessOptions().Serialize(ar);
        if (v >= 43)
            LogWrapper().Serialize(ar);
        if (v >= 44)
            VectorContainerDisplayOpt().Serialize(ar);
    });
}

class JobFileOldFormatTest : public ::testing::Test
{
protected:
    platform::ScriptedUiHost m_host;
};

TEST_F(JobFileOldFormatTest, EveryOldVersionReadsToItsEnd)
{
    // The versions around each row that appears, changes form or goes away before 55.
    for (int version : {1,  2,  3,  4,  5,  6,  7,  9,  11, 18, 19, 22, 23, 25, 28, 31, 32,
                        33, 34, 37, 39, 41, 42, 43, 45, 46, 47, 48, 49, 50, 52, 53, 54}) {
        SCOPED_TRACE(version);
        CTDoc doc;
        OldJobRows rows;
        rows.version = BYTE(version);
        ASSERT_NO_THROW(ReadJobFileInto(doc, OldJobFile(rows)));
        EXPECT_EQ(doc.GetLoadedVersion(), version);
        EXPECT_EQ(doc.m_nUnits, 2);
        EXPECT_DOUBLE_EQ(doc.m_dTargetIconRadius, 0.5);
        EXPECT_DOUBLE_EQ(doc.m_pShotGraphics->m_dDefaultLength, 3.0);
        EXPECT_EQ(doc.m_strWorkingFrameName, "WF");
        EXPECT_EQ(doc.m_nJobOptionWord, 7);
        EXPECT_EQ(doc.m_strCurrentGroupName, "G1");
        EXPECT_EQ(doc.m_nSensitivitySamples, version >= 2 ? 321 : 100);
        EXPECT_EQ(doc.m_nConfidenceIndex, version >= 2 ? 7 : 5);
        EXPECT_DOUBLE_EQ(doc.m_dUncertaintyFieldScale, 50.0);
        EXPECT_EQ(doc.m_bIgnoreDistanceMeasurements, 1);
        EXPECT_EQ(doc.m_bRemoveLegacyProps, version < 4 ? 1 : 0);
        EXPECT_EQ(doc.m_bPointLabelFlag, 1); // whatever was stored
        EXPECT_EQ(doc.GetDatabase().GetSize(), 1u) << "the empty legacy lists give the default collection";
        EXPECT_DOUBLE_EQ(doc.m_frameAxisLengths.x, 5.0);
        EXPECT_EQ(doc.GetCalloutManager().WasCalloutViewActive(), version >= 52);
        EXPECT_FALSE(doc.GetCalloutManager().GetCurrentViewRef().IsValid());
        if (version >= 11) {
            EXPECT_EQ(doc.m_nViewAnimationSteps, 12);
            EXPECT_EQ(doc.m_nPointDisplayLimit, 40);
            EXPECT_EQ(doc.m_nJobTransformRotation, 2);
        }
        if (version >= 42) {
            EXPECT_EQ(doc.m_pWorkingColor->GetWorkingColor().GetColorRef(), RGB(1, 2, 3));
        }
        if (version >= 34) {
            ASSERT_EQ(doc.m_objectSourceNames.GetSize(), 1);
            EXPECT_EQ(doc.m_objectSourceNames[0], "Imported");
        }
    }
}

TEST_F(JobFileOldFormatTest, DisplayRowsAndPriorMeasurementModeByVersion)
{
    struct Case {
        BYTE version;
        BYTE storedByte;  // row 16 as a BYTE (versions 6 to 32)
        int mode;         // what a new measurement does to prior ones, after reading
        bool displayRows; // rows 17 to 19 are in the file
    };
    const Case cases[] = {
        {5, 9, 1, false}, // no row 16: the default stays
        {6, 0, 2, true},  {6, 9, 1, true}, {32, 0, 2, true}, {32, 1, 1, true}, {33, 0, 3, true}, // a DWORD from 33 on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << int(c.version) << " byte " << int(c.storedByte));
        CTDoc doc;
        OldJobRows rows;
        rows.version = c.version;
        rows.priorMeasurementByte = c.storedByte;
        ReadJobFileInto(doc, OldJobFile(rows));
        EXPECT_EQ(doc.GetMeasurementUseMode(), c.mode);
        // The file's display rows turn points and instruments off; without them the defaults stay.
        EXPECT_EQ(doc.GetShowPoints(), !c.displayRows);
        EXPECT_EQ(doc.m_bShowInstruments, c.displayRows ? 0 : 1);
        EXPECT_EQ(doc.m_bShowPointLabels, c.displayRows ? 1 : 0);
        EXPECT_DOUBLE_EQ(doc.m_dAngularPointingTolerance, c.displayRows ? 0.25 : 0.005);
        EXPECT_EQ(doc.m_textBoxes.GetSize(), 0u);
    }
}

TEST_F(JobFileOldFormatTest, LegacyObjectsGoIntoTheDefaultCollection)
{
    Container group;
    group.SetName("Old group");
    group.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    OldJobRows rows;
    rows.version = 54;
    rows.legacyObject = &group;
    CalloutPageView page;
    page.SetName("Old page");
    rows.legacyCalloutView = &page;
    rows.shownCalloutView = 0;
    CTDoc doc;
    ReadJobFileInto(doc, OldJobFile(rows));
    EXPECT_TRUE(doc.GetCalloutManager().WasCalloutViewActive());
    EXPECT_FALSE(doc.GetCalloutManager().IsCalloutViewActive());
    EXPECT_EQ(doc.GetCalloutManager().GetCurrentViewRef(), CalloutViewRef(CollectionIndex(0), CalloutViewIndex(0)));
    ASSERT_EQ(doc.GetDatabase().GetSize(), 1u);
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->GetBlobs().GetSize(), 1u);
    auto* read = dynamic_cast<Container*>(collection->GetBlobs().GetAt(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "Old group");
    ASSERT_EQ(read->GetTargets().GetSize(), 1u);
    ASSERT_EQ(collection->GetCallouts().GetSize(), 1u);
    EXPECT_EQ(collection->GetCallouts().GetAt(0)->GetName(), "Old page");
}

// The job's relationships of an old file are handed over to the default collection in their order,
// the same objects the file's list read, now the collection's.
TEST_F(JobFileOldFormatTest, LegacyRelationshipsAreHandedOverToTheDefaultCollection)
{
    RelationshipWrapper stored;
    for (const char* name : {"R1", "R2"}) {
        auto* relationship = new PointToPointRel;
        relationship->SetName(name);
        stored.AddRelationship(relationship);
    }
    OldJobRows rows;
    rows.version = 54;
    rows.relationships = &stored;
    CTDoc doc;
    ReadJobFileInto(doc, OldJobFile(rows));
    ASSERT_EQ(doc.GetDatabase().GetSize(), 1u);
    RelationshipWrapper& list = doc.GetDatabase().GetActiveCollection()->GetRelationships();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->GetName(), "R1");
    EXPECT_EQ(list.GetAt(1)->GetName(), "R2");
    EXPECT_EQ(list.GetAt(1)->GetWrapper(), &list);
}

// The list after the lights is read only to be dropped: a later reference to its object (here the
// job's object list naming it again) must be refused, not hand out the deleted object.
TEST_F(JobFileOldFormatTest, AReferenceToADroppedObjectIsAnArchiveError)
{
    Container group;
    group.SetName("Dropped group");
    group.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    OldJobRows rows;
    rows.version = 54;
    rows.droppedObject = &group;
    rows.legacyObject = &group; // written as a back-reference
    CTDoc doc;
    EXPECT_THROW(ReadJobFileInto(doc, OldJobFile(rows)), CArchiveException);
}

// The obsolete layer records are read and dropped: the job keeps its Default layer alone. Another
// class in their place is refused.
TEST_F(JobFileOldFormatTest, OldLayerRecordsAreDroppedAndNothingElseIsTakenForOne)
{
    Layer layer;
    layer.m_strName = "Top";
    OldJobRows rows;
    rows.version = 30;
    rows.oldLayer = &layer;
    CTDoc doc;
    ASSERT_NO_THROW(ReadJobFileInto(doc, OldJobFile(rows)));
    ASSERT_EQ(doc.GetLayerManager().m_layers.GetSize(), 1u);
    EXPECT_EQ(doc.GetLayerManager().m_layers[0].m_strName, CString("Default"));
    EXPECT_FALSE(doc.GetLayerManager().LayerNameExists("Top"));

    NamedDouble notALayer;
    rows.oldLayer = &notALayer;
    CTDoc refused;
    EXPECT_THROW(ReadJobFileInto(refused, OldJobFile(rows)), CArchiveException);
}

TEST_F(JobFileOldFormatTest, LegacyListOfAnotherClassIsAnArchiveError)
{
    ObjectColor notAnObject;
    OldJobRows rows;
    rows.version = 40;
    rows.legacyObject = &notAnObject;
    CTDoc doc;
    EXPECT_THROW(ReadJobFileInto(doc, OldJobFile(rows)), CArchiveException);
}

// Jobs before version 4 kept instrument props among their objects: recalling the instruments after
// the read removes them. A later job keeps what it holds.
TEST_F(JobFileOldFormatTest, PropsOfJobsBeforeVersionFourGoWhenInstrumentsAreRecalled)
{
    for (BYTE version : {BYTE(3), BYTE(4)}) {
        SCOPED_TRACE(int(version));
        Prop prop;
        prop.SetName("Tripod");
        OldJobRows rows;
        rows.version = version;
        rows.legacyObject = &prop;
        CTDoc doc;
        ReadJobFileInto(doc, OldJobFile(rows));
        CollectionBlobs& objects = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto props = [&] {
            int count = 0;
            for (unsigned long i = 0; i < objects.GetSize(); ++i)
                count += objects.GetAt(BlobIndex(int(i)))->IsKindOf(RUNTIME_CLASS(Prop)) ? 1 : 0;
            return count;
        };
        ASSERT_EQ(props(), 1);
        // The file's working frame names the job's first object, which is no frame.
        m_host.AnswerMessageBox(IDOK, "Working frame object invalid!");
        doc.RecallInstruments();
        EXPECT_EQ(props(), version < 4 ? 0 : 1);
    }
}

// Recalling the instruments ends the open: a job of an older format then counts as changed, so that a
// save writes it in the current format.
TEST_F(JobFileOldFormatTest, AnOlderFormatCountsAsChangedOnceRecalled)
{
    OldJobRows rows;
    rows.version = 54;
    CTDoc doc;
    ReadJobFileInto(doc, OldJobFile(rows));
    doc.SetModifiedFlag(FALSE);
    m_host.AnswerMessageBox(IDOK, "Working frame reference invalid!");
    doc.RecallInstruments();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(JobFileOldFormatTest, CutShortOldFileIsAnArchiveError)
{
    OldJobRows rows;
    rows.version = 32;
    RecordBytes bytes = OldJobFile(rows);
    bytes.resize(bytes.size() / 2);
    CTDoc doc;
    EXPECT_THROW(ReadJobFileInto(doc, bytes), CArchiveException);
}

} // namespace
