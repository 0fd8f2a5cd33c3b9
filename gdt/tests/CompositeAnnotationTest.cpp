// Composite feature control frames and datum symbols: their records, frame texts, leaders, the
// checks and datums they make, and the own-check value texts read back into tolerances.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/BranchAnnotations.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/AnnotationRef.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/CheckValueText.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Builds a row on the heap and hands the raw pointer to the caller; the tests pass it on to a
// frame's child array. Datum compartments left out stay empty strings, which the frame treats as
// unused compartments.
template <class Row> Row* NewFrameRow(const char* value, const char* primary = "", const char* secondary = "",
                                 const char* tertiary = "")
{
    auto* row = new Row;
    row->m_valueText = value;
    // The number comes from the same text, so the two fields agree: "0.25" gives 0.25. atof gives
    // 0.0 for text with no leading number, so rows made with "" start at tolerance 0 and their
    // tests fill in m_valueText afterwards.
    row->m_toleranceValue = atof(value);
    row->m_primaryDatum = primary;
    row->m_secondaryDatum = secondary;
    row->m_tertiaryDatum = tertiary;
    return row;
}

CString Utf8Text(const char* utf8) { return CString(utf8); }

// Writes a frame to bytes and reads it into a second one. The two rows differ in value and in
// number of datums, so swapped rows or a dropped compartment would show.
TEST(CompositeFrame, RecordKeepsRowsAndAnchorPoints)
{
    AnnotationGDTComposite stored;
    stored.SetAnnotationName("Position");
    stored.GetChildren().Add(NewFrameRow<AnnotateTruePos>("0.5", "A", "B", "C"));
    stored.GetChildren().Add(NewFrameRow<AnnotateTruePos>("0.1", "A"));
    stored.GetAnchorPoints().Add(Vector(1, 2, 3));
    const RecordBytes bytes = Store(stored);

    AnnotationGDTComposite read;
    Load(bytes, read);
    ASSERT_EQ(read.GetChildren().GetSize(), 2u);
    // The concrete row class has to survive the round trip, not just the Annotation base, because
    // the frame's check and type name are chosen from the row's class.
    EXPECT_NE(dynamic_cast<AnnotateTruePos*>(read.GetChildren().GetAt(1)), nullptr);
    EXPECT_EQ(read.GetChildren()[1].m_valueText, "0.1");
    EXPECT_EQ(read.GetChildren()[0].m_tertiaryDatum, "C");
    ASSERT_EQ(read.GetAnchorPoints().GetSize(), 1u);
    EXPECT_EQ(read.GetAnchorPoints()[0].z, 3.0);
    EXPECT_EQ(read.GetAnnotationType(), 1001);

    // Class version 0 carries the rows and no anchor points.
    const RecordBytes version0 = StoreRecord([&](CArchive& ar) {
        // The older record is laid out by hand in reading order: the annotation's base part, the
        // version byte, then the rows. The stored frame still holds an anchor point, but it is not
        // written, so the reader must not expect one.
        stored.SerializeAnnotation(ar);
        ar << BYTE(0);
        stored.GetChildren().SerializeObArray(ar);
    });
    AnnotationGDTComposite old;
    Load(version0, old);
    EXPECT_EQ(old.GetChildren().GetSize(), 2u);
    EXPECT_EQ(old.GetAnchorPoints().GetSize(), 0u);
}

TEST(CompositeFrame, TextsTypeNameAndLeaderMode)
{
    AnnotationGDTComposite frame;
    // A frame has no type of its own: without rows it reports this fallback, and once a row is
    // added it reports the name of that row.
    EXPECT_EQ(frame.GetTypeName(), "GDT-Unknown");
    auto* row = NewFrameRow<AnnotateTruePos>("0.25", "A", "", "C");
    row->m_diameterSymbol = 1;
    row->m_materialCondition = 1;
    frame.GetChildren().Add(row);
    EXPECT_EQ(frame.GetTypeName(), row->GetTypeName());
    CString text;
    ASSERT_TRUE(frame.GetToleranceText(0, text));
    // The diameter symbol stands before the value and the material condition after it, each part
    // led by a blank. Both symbols appear only because the row's two fields were set to 1 above.
    EXPECT_EQ(text, " " + GDTSymbolChar(226) + " 0.25 " + GDTSymbolChar(246));
    EXPECT_TRUE(frame.GetDatumText(0, 0, text));
    EXPECT_EQ(text, " A");
    // The return value tells whether the compartment has text. The second one is empty, although
    // the third holds "C", so it gives false; index 3 lies past the three compartments and must
    // also give false.
    EXPECT_FALSE(frame.GetDatumText(0, 1, text));
    EXPECT_FALSE(frame.GetDatumText(0, 3, text));
    EXPECT_FALSE(frame.GetTextAbove(text));

    AnnotationGDTComposite probe;
    probe.GetChildren().Add(new AnnotateBKWCheckPointsToObjects);
    probe.m_leaderPoints.Add(Vector(1, 1, 1));
    VectorArray points;
    // The array and the mode start with values the call has to overwrite. A points-to-objects row
    // gives no leader: the array comes back empty and the mode 0, even though the frame has a
    // stored leader point.
    points.Add(Vector(0, 0, 0));
    int mode = 1;
    probe.GetLeaderPoints(points, mode);
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_EQ(mode, 0);
}

// The upper row is fixed at A, B, C and each case varies the lower row. A flag is set where both
// rows name the same datum, but an empty lower compartment ends the comparison: "A", "", "C"
// leaves the third flag false although C matches. A different letter does not end it: "A", "C",
// "C" gives true, false, true.
TEST(CompositeFrame, LowerTierFlagsFollowEqualDatumCompartments)
{
    struct Case {
        const char* lower[3];
        bool flags[3];
    } cases[] = {
        {{"A", "B", ""}, {true, true, false}},
        {{"A", "", "C"}, {true, false, false}},
        {{"", "B", "C"}, {false, false, false}},
        {{"A", "C", "C"}, {true, false, true}},
    };
    for (const Case& c : cases) {
        AnnotationGDTComposite frame;
        frame.GetChildren().Add(NewFrameRow<AnnotateTruePos>("0.5", "A", "B", "C"));
        bool flags[3] = {true, true, true};
        // With a single row there is no lower tier, so the call returns false and its caller must
        // not rely on the flags.
        EXPECT_FALSE(frame.GetLowerTierDatumFlags(flags));
        frame.GetChildren().Add(NewFrameRow<AnnotateTruePos>("0.1", c.lower[0], c.lower[1], c.lower[2]));
        ASSERT_TRUE(frame.GetLowerTierDatumFlags(flags));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(flags[k], c.flags[k]) << c.lower[0] << c.lower[1] << c.lower[2] << " " << k;
    }
}

// Covers the parser on its own first, then the texts of thickness and points-to-objects rows, in
// which a marker character says which tolerance the number after it belongs to.
TEST(CheckValueTexts, NumbersLimitsAndMarkers)
{
    using CheckValueText::Decode;
    // Leading blanks are skipped, the sign is kept and reading stops at the unit. A text without a
    // number, such as "x", reads as 0.0 and not as an error.
    EXPECT_DOUBLE_EQ(CheckValueText::ReadValue(Decode("  -0.25mm")), -0.25);
    EXPECT_DOUBLE_EQ(CheckValueText::ReadValue(Decode("+3")), 3.0);
    EXPECT_DOUBLE_EQ(CheckValueText::ReadValue(Decode("x")), 0.0);
    double low = 0, high = 0;
    // False means a single value, which becomes a band symmetric about zero from its magnitude:
    // -0.5 gives -0.5 to 0.5.
    EXPECT_FALSE(CheckValueText::ReadLimits(Decode(" -0.5"), low, high));
    EXPECT_EQ(low, -0.5);
    EXPECT_EQ(high, 0.5);
    // True means a pair. Signs in the text are ignored: the first magnitude is negated for the low
    // limit and the second is the high limit, so "0.2, -0.3" gives -0.2 to 0.3.
    EXPECT_TRUE(CheckValueText::ReadLimits(Decode("0.2, -0.3"), low, high));
    EXPECT_EQ(low, -0.2);
    EXPECT_EQ(high, 0.3);

    BKWCheckThickness thickness;
    // Nominal 2, radial limit 5, thickness 0.1, Avg a single value followed by an RMS pair.
    CheckValueText::ApplyThicknessText(Utf8Text("\u00C6 2 \u2260 5 \u00D8 0.1 \u221A 0.05 \u0192 0.01, 0.02"), thickness);
    EXPECT_EQ(thickness.GetNominalThickness(), 2.0);
    EXPECT_EQ(thickness.GetOppositePtMaxRadialDistance(), 5.0);
    // The plain thickness value is kept under Min, while Max stays unset. Code that reads the
    // tolerances has to ask IsSet rather than take Max for a zero limit.
    EXPECT_EQ(thickness.GetTolerance(BKWCheckThickness::Min).m_dHigh, 0.1);
    EXPECT_EQ(thickness.GetTolerance(BKWCheckThickness::Avg).m_dLow, -0.05);
    EXPECT_EQ(thickness.GetTolerance(BKWCheckThickness::Avg).m_dHigh, 0.05);
    EXPECT_EQ(thickness.GetTolerance(BKWCheckThickness::RMS).m_dLow, -0.01);
    EXPECT_EQ(thickness.GetTolerance(BKWCheckThickness::RMS).m_dHigh, 0.02);
    EXPECT_FALSE(thickness.GetTolerance(BKWCheckThickness::Max).IsSet());

    BKWCheckPointsToObjects probe;
    // Z (component 3): Max 0.4, RMS 0.1 .. 0.2.
    EXPECT_TRUE(CheckValueText::ApplyPointsToObjectsText(Utf8Text("\u2202 \u00AC 0.4 \u0192 0.1, 0.2"), probe));
    // Tolerances are indexed by component plus a group offset in steps of 7: component 3 has its
    // Max at 3 and its RMS at 14 + 3 = 17. Slot 7 + 3 = 10 stays unset because the text has no
    // marker for that group.
    EXPECT_EQ(probe.GetTolerance(3).m_dHigh, 0.4);
    EXPECT_EQ(probe.GetTolerance(14 + 3).m_dLow, -0.1);
    EXPECT_EQ(probe.GetTolerance(14 + 3).m_dHigh, 0.2);
    EXPECT_FALSE(probe.GetTolerance(7 + 3).IsSet());
    // This first marker is accepted in hole rows, where it selects the diameter, but a
    // points-to-objects text that starts with it is refused.
    EXPECT_FALSE(CheckValueText::ApplyPointsToObjectsText(Utf8Text("\u00B5 \u00AC 0.4"), probe));
}

// A job with a 10 x 10 face at z = 0 (id 11) and one at z = 5 (id 12).
class FramesInAJob : public ::testing::Test
{
protected:
    // The document has to exist and be current before the faces are added, and the collection
    // pointer is only valid after OnNewDocument has succeeded.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2;
        SetCurrentDoc(&doc);
        collection = doc.GetDatabase().GetActiveCollection();
        AddFace(0.0, 11);
        AddFace(5.0, 12);
    }
    // The current document is a global pointer to a member of this fixture. It is cleared here
    // because the member is destroyed right after, which would leave the pointer dangling.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Adds a one-cell face moved to height z. The id is set on the brep because annotations refer
    // to faces by id, through m_faceIds, and not by object.
    void AddFace(double z, DWORD id)
    {
        std::unique_ptr<IwBrep> brep = sample::FaceGrid(1, 1);
        brep->SetFaceId(0, id);
        auto* surface = new TrimmedSurf;
        // release() ends the unique_ptr's ownership at this call, so the brep must not be deleted
        // from here on.
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(Vector(0, 0, z));
        surface->SetTransform(placed);
        collection->GetBlobs().Add(surface);
        // Comes last, once the brep and the transform are both in place, so that the geometry is
        // worked out for the moved face.
        surface->UpdateGeometry();
    }
    // Face 0 stands for "no face" and gives a symbol without an associated feature, which the
    // failure cases use.
    AnnotateDatum* AddDatumSymbol(const char* letter, DWORD face)
    {
        auto* symbol = new AnnotateDatum;
        symbol->m_upperText = letter;
        if (face)
            symbol->m_faceIds.Add(face);
        collection->GetAnnotations().Add(symbol);
        return symbol;
    }
    // Adds a target whose leader runs along x in unit steps: 3 points give x = 0, 1, 2. The count
    // matters, since the nominal point of a datum target is derived from its leader.
    AnnotateDatum* AddTarget(const char* label, int leaderPoints)
    {
        auto* target = new AnnotateDatum;
        target->m_isTarget = 1;
        target->m_lowerText = label;
        for (int i = 0; i < leaderPoints; ++i)
            target->m_leaderPoints.Add(Vector(i, 0, 0));
        collection->GetAnnotations().Add(target);
        return target;
    }
    // Rows and faces may each be empty, which is how the failure cases are set up. The fixed name
    // "Frame" is what a check made from the frame is expected to carry.
    AnnotationGDTComposite* AddFrame(std::initializer_list<Annotation*> rows, std::initializer_list<DWORD> faces)
    {
        auto* frame = new AnnotationGDTComposite;
        frame->SetAnnotationName("Frame");
        for (Annotation* row : rows)
            frame->GetChildren().Add(row);
        for (DWORD id : faces)
            frame->m_faceIds.Add(id);
        collection->GetAnnotations().Add(frame);
        return frame;
    }
    unsigned long CheckCount() const { return collection->GetFeatureChecks().GetSize(); }
    // Needs at least one check: CheckCount() is unsigned, so with none the index would wrap round
    // to a huge value. Tests therefore assert the count or a successful creation first. The
    // qualified call selects the typed base array's GetAt; the pointer is borrowed from the
    // collection.
    FeatureCheckBase* LastCheck() const
    {
        return collection->GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(CheckCount() - 1);
    }

    CTDoc doc;
    // Points into doc's database, so it is valid only as long as doc is.
    Collection* collection = nullptr;
    CString message;
};

// Each frame fails for a different reason and the shared message shows which. The count at the end
// proves that none of the failed attempts left a check behind.
TEST_F(FramesInAJob, FailuresLeaveTheJobAsItWas)
{
    AnnotationGDTComposite* empty = AddFrame({}, {12});
    EXPECT_FALSE(empty->CreateFeatureCheck(message));
    EXPECT_EQ(message, "no child annotations available");

    AnnotationGDTComposite* faceless = AddFrame({NewFrameRow<AnnotateFlatness>("0.1")}, {});
    EXPECT_FALSE(faceless->CreateFeatureCheck(message));
    EXPECT_EQ(message, "No features are associated with the annotation.");

    AnnotationGDTComposite* runout = AddFrame({NewFrameRow<AnnotateCircularRunout>("0.1")}, {12});
    EXPECT_FALSE(runout->CreateFeatureCheck(message));
    // The message still held the text of the previous failure, so an empty one shows that the call
    // resets it even when it has no reason to give.
    EXPECT_EQ(message, "");

    // No datum symbol in the job carries the letter Z, so the datum can neither be found nor made,
    // and the whole check is given up rather than made without it.
    AnnotationGDTComposite* unknownDatum = AddFrame({NewFrameRow<AnnotateParallelism>("0.1", "Z")}, {12});
    EXPECT_FALSE(unknownDatum->CreateFeatureCheck(message));
    EXPECT_EQ(message, "Unable to setup one or more datums for the check");
    EXPECT_EQ(CheckCount(), 0u);
}

TEST_F(FramesInAJob, TheFoldersCommandMakesEveryCheckItCanAndLogsEachFailure)
{
    platform::testing::ScriptedUi ui;
    // Nothing qualifies: nothing happens and nothing is shown.
    EXPECT_FALSE(doc.MakeFeatureChecksFromAllAnnotations());

    AddFrame({NewFrameRow<AnnotateFlatness>("0.1")}, {12});
    // The failing frame sits between two good ones, so the batch has to carry on after an error to
    // reach the third.
    AnnotationGDTComposite* faceless = AddFrame({NewFrameRow<AnnotateFlatness>("0.2")}, {});
    faceless->SetAnnotationName("Faceless");
    AddFrame({NewFrameRow<AnnotateFlatness>("0.3")}, {11});
    // The job log may already hold entries, so the new one is found relative to this count: its
    // index is the old count.
    const int logged = doc.GetJobLog().GetCount();

    // The answer must be queued before the command runs, because the message box comes up during
    // the call.
    ui.AnswerMessageBox(IDOK, "Feature Check creation failed for 1 annotations.  See log for details.");
    BranchAnnotations folder(collection);
    folder.MakeFeatureCheck();

    ASSERT_EQ(CheckCount(), 2u);
    // The last check has the third frame's 0.3, so the failure of the second did not end the run.
    EXPECT_EQ(dynamic_cast<GDTCheckFlatness*>(LastCheck())->GetTolerance(), 0.3);
    ASSERT_EQ(doc.GetJobLog().GetCount(), logged + 1);
    const LogEntry& entry = doc.GetJobLog().GetEntry(logged);
    EXPECT_EQ(entry.GetTitle(), CString("Make Feature Check FAILED for Annotation: \"Faceless\", Error: \"No features "
                                        "are associated with the annotation.\""));
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eOperation);

    // Every qualifying annotation of the job: the two frames with faces make their checks again.
    ui.AnswerMessageBox(IDOK, "Feature Check creation failed for 1 annotations.");
    // One failure is enough for a false result although the other checks are made. Checks from the
    // earlier run are neither reused nor replaced: 2 + 2 = 4.
    EXPECT_FALSE(doc.MakeFeatureChecksFromAllAnnotations());
    EXPECT_EQ(CheckCount(), 4u);
    // An empty list counts as success because nothing failed, unlike the call for all annotations,
    // which returns false when nothing qualifies.
    EXPECT_TRUE(doc.MakeFeatureChecksFromAnnotations(BKWObArray<AnnotationRef>()));
}

// Flatness has no lower tier, so the second row's 0.05 is dropped and the first row's 0.1 is used.
// The name, the measurement profile and a reference back come from the frame, and the face becomes
// a plane feature.
TEST_F(FramesInAJob, FlatnessOfTwoRowsIsOneCheckFromTheFirstRow)
{
    AnnotationGDTComposite* frame = AddFrame({NewFrameRow<AnnotateFlatness>("0.1"), NewFrameRow<AnnotateFlatness>("0.05")}, {12});
    frame->m_measurementProfileName = "Fine";
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    ASSERT_EQ(CheckCount(), 1u);
    auto* check = dynamic_cast<GDTCheckFlatness*>(LastCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetTolerance(), 0.1);
    EXPECT_EQ(check->GetName(), "Frame");
    EXPECT_EQ(check->GetMeasurementProfileName(), "Fine");
    ASSERT_EQ(check->GetFeatures().GetSize(), 1u);
    EXPECT_NE(dynamic_cast<GDTFeaturePlane*>(check->GetFeatures().GetAt(0)), nullptr);
    EXPECT_EQ(check->GetAnnotationReference().GetAnnotationIndex(), frame->GetIndex());
}

TEST_F(FramesInAJob, PositionOfTwoRowsMakesItsDatumsAndLowerTier)
{
    // The symbol is only an annotation at this point; the datum itself is made while the frame's
    // check is created, by matching the letter.
    AddDatumSymbol("A", 11);
    auto* upper = NewFrameRow<AnnotateTruePos>("0.5", "A");
    // Zone and material condition are read from the symbols in the modifier text: 226 gives zone
    // kind 1, 246 material kind 1, and 249 in the lower row material kind 2.
    upper->m_modifierText = GDTSymbolChar(226) + GDTSymbolChar(246);
    auto* lower = NewFrameRow<AnnotateTruePos>("0.1", "A");
    lower->m_modifierText = GDTSymbolChar(249);
    AnnotationGDTComposite* frame = AddFrame({upper, lower}, {12});
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();

    ASSERT_EQ(collection->GetDatums().GetSize(), 1u);
    EXPECT_EQ(collection->GetDatums().BKWObArray<DatumBase>::GetAt(0)->GetName(), "A");
    auto* check = dynamic_cast<GDTCheckTruePositionComposite*>(LastCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetTolerance(), 0.5);
    EXPECT_EQ(check->GetLowerTierTolerance(), 0.1);
    EXPECT_EQ(check->GetZone().GetKind(), 1);
    EXPECT_EQ(check->GetMaterialModifier().GetKind(), 1);
    EXPECT_EQ(check->GetLowerTierMaterialModifier().GetKind(), 2);
    // Both rows name A, so the first flag is set; both second compartments are empty, and equal
    // but empty does not count as a match.
    EXPECT_EQ(check->m_datumFlags[0], 1);
    EXPECT_EQ(check->m_datumFlags[1], 0);
    ASSERT_EQ(check->GetDatums().GetPrimary().GetCount(), 1);
    EXPECT_EQ(check->GetDatums().GetPrimary().GetPairs()[0].GetDatumName(), "A");

    // A second frame finds datum A in the collection instead of making another.
    AnnotationGDTComposite* again = AddFrame({NewFrameRow<AnnotateTruePos>("0.3", "A")}, {12});
    ASSERT_TRUE(again->CreateFeatureCheck(message));
    EXPECT_EQ(collection->GetDatums().GetSize(), 1u);
    // A single row leads to a true position check without a lower tier.
    EXPECT_NE(dynamic_cast<GDTCheckTruePosition*>(LastCheck()), nullptr);
}

TEST_F(FramesInAJob, SurfaceProfileOfTwoRowsIsACompositeWithBothZones)
{
    AddDatumSymbol("A", 11);
    AddDatumSymbol("B", 12);
    auto* upper = NewFrameRow<AnnotateSurfaceProfile>("0.8", "A", "B");
    upper->m_outerTolerance = 0.3;
    auto* lower = NewFrameRow<AnnotateSurfaceProfile>("0.2", "A");
    lower->m_outerTolerance = 0.05;
    AnnotationGDTComposite* frame = AddFrame({upper, lower}, {12});
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    auto* check = dynamic_cast<GDTCheckSurfaceProfileComposite*>(LastCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetTolerance(), 0.8);
    EXPECT_EQ(check->GetOuterTolerance(), 0.3);
    EXPECT_EQ(check->GetLowerTierTolerance(), 0.2);
    EXPECT_EQ(check->GetLowerTierOuterTolerance(), 0.05);
    // A stands in both rows, but the lower row has nothing against the upper row's B, so only the
    // first flag is set.
    EXPECT_EQ(std::vector<int>(check->m_datumFlags, check->m_datumFlags + 3), (std::vector<int>{1, 0, 0}));
    ASSERT_EQ(check->GetFeatures().GetSize(), 1u);
    // The same flat face that gives a plane feature for flatness gives a surface feature for a
    // profile: the kind of feature follows the check, not only the geometry.
    EXPECT_NE(dynamic_cast<GDTFeatureSurface*>(check->GetFeatures().GetAt(0)), nullptr);

    // Three rows describe no surface profile check.
    AnnotationGDTComposite* three =
        AddFrame({NewFrameRow<AnnotateSurfaceProfile>("0.8"), NewFrameRow<AnnotateSurfaceProfile>("0.2"),
                  NewFrameRow<AnnotateSurfaceProfile>("0.1")},
                 {12});
    const unsigned long before = CheckCount();
    EXPECT_FALSE(three->CreateFeatureCheck(message));
    EXPECT_EQ(CheckCount(), before);
}

TEST_F(FramesInAJob, InThePropertyEditorTheCheckStaysWithTheFrame)
{
    // The frame has no face and the job has no symbol B. Outside the property editor each of these
    // would make creation fail; in the editor an unfinished check has to be possible.
    AnnotationGDTComposite* frame = AddFrame({NewFrameRow<AnnotateParallelism>("0.2", "B")}, {});
    // The properties command marks the frame and its first row.
    frame->m_inPropertyEditor = 1;
    frame->GetChildren()[0].m_inPropertyEditor = 1;
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    EXPECT_EQ(CheckCount(), 0u);
    // The frame does not own it; whoever takes it (the check editor) disposes of it.
    std::unique_ptr<FeatureCheckBase> taken(frame->GetEditCheck());
    FeatureCheckBase* check = taken.get();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetFeatures().GetSize(), 0u);
    ASSERT_EQ(check->GetDatums().GetPrimary().GetCount(), 1);
    // The pair carries the datum without pointing to one in the job, so no datum has to be made
    // just for editing.
    EXPECT_NE(dynamic_cast<DatumMaterialPairNoRef*>(check->GetDatums().GetPrimary().GetPairs().GetAt(0)), nullptr);
    EXPECT_EQ(collection->GetDatums().GetSize(), 0u);
}

TEST_F(FramesInAJob, PointsToObjectsTakesTheGroupsTargets)
{
    auto* group = new Container;
    group->SetName("G");
    collection->GetBlobs().Add(group);
    for (int i = 0; i < 5; ++i)
        group->AddTarget(Vector(i, 0, 0), CString("P") + char('1' + i), 0.0);
    // This check takes its input from the associated objects, so the frame needs no faces.
    AnnotationGDTComposite* frame = AddFrame({NewFrameRow<AnnotateBKWCheckPointsToObjects>("")}, {});
    frame->GetChildren()[0].m_valueText = Utf8Text("\u222B\u00AC0.5");
    frame->m_associatedObjects.Add(new BlobRef(group->GetRef()));
    // A single point of the group is an object of its own, not its group; a reference naming nothing adds none.
    frame->m_associatedObjects.Add(new TargetRef(group->GetRef(), TargetIndex(2)));
    frame->m_associatedObjects.Add(new BlobRef(collection->GetRef(), BlobIndex(77)));
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    auto* check = dynamic_cast<BKWCheckPointsToObjects*>(LastCheck());
    ASSERT_NE(check, nullptr);
    // All three references are kept as objects, including the one to index 77, but only the whole
    // group supplies measured points: 5 targets, none added for the single point.
    EXPECT_EQ(check->GetObjects().GetSize(), 3u);
    EXPECT_EQ(check->GetMeasuredPoints().GetTargets().GetSize(), 5u);
    EXPECT_EQ(check->GetMeasuredPoints().GetTargets()[4].GetTargetIndex(), TargetIndex(ArrayIndex(4)));
    EXPECT_EQ(check->GetTolerance(0).m_dHigh, 0.5);
}

TEST_F(FramesInAJob, HoleRowsMakeAHoleCheckWithTheirTolerances)
{
    // The values are replaced below: each hole row has its own marker, followed by a single limit
    // or a pair.
    AnnotationGDTComposite* frame = AddFrame({NewFrameRow<AnnotateBKWCheckHole>(""), NewFrameRow<AnnotateBKWCheckHole>(""),
                                              NewFrameRow<AnnotateBKWCheckHole>(""), NewFrameRow<AnnotateBKWCheckHole>("")},
                                             {12});
    BKWObArray<Annotation>& rows = frame->GetChildren();
    rows[0].m_valueText = Utf8Text("\u2202 0.1");        // Z: -0.1 .. 0.1
    rows[1].m_valueText = Utf8Text("\u222B\u00A00.3");   // no blank: the text after two characters
    rows[2].m_valueText = Utf8Text("\u00AA");            // one character: skipped
    rows[3].m_valueText = Utf8Text("\u00B5 0.02, 0.03"); // diameter: a pair, the last row decides
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    auto* check = dynamic_cast<BKWCheckHole*>(LastCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetTolerance(3).m_dLow, -0.1);
    EXPECT_EQ(check->GetTolerance(3).m_dHigh, 0.1);
    // With the marker and the character after it dropped, "0.3" is left and read as a single value
    // for component 0.
    EXPECT_EQ(check->GetTolerance(0).m_dHigh, 0.3);
    EXPECT_EQ(check->GetTolerance(7).m_dLow, -0.02);
    EXPECT_EQ(check->GetTolerance(7).m_dHigh, 0.03);
    EXPECT_FALSE(check->GetTolerance(BKWCheckHole::ThetaAngle).IsSet());
    // The last row holds a pair with unequal limits, so the check is not symmetric, although the
    // rows before it held single values. Reordering the rows could change this result.
    EXPECT_EQ(check->GetSymmetric(), 0);
}

TEST_F(FramesInAJob, HoleTextsThatAreNoFiniteNumberGiveZeroTolerances)
{
    AnnotationGDTComposite* frame = AddFrame(
        {NewFrameRow<AnnotateBKWCheckHole>(""), NewFrameRow<AnnotateBKWCheckHole>(""), NewFrameRow<AnnotateBKWCheckHole>("")},
        {12});
    BKWObArray<Annotation>& rows = frame->GetChildren();
    // The C library's number readers accept "nan" and "inf" and turn 1e999 into infinity. Such
    // limits would spoil each later comparison, NaN because it compares false with everything, so
    // they have to become 0.
    rows[0].m_valueText = Utf8Text("\u2202 nan");
    rows[1].m_valueText = Utf8Text("\u00B5 inf, 1e999");
    rows[2].m_valueText = Utf8Text("\u2211 -infinity");
    ASSERT_TRUE(frame->CreateFeatureCheck(message)) << message.GetString();
    auto* check = dynamic_cast<BKWCheckHole*>(LastCheck());
    ASSERT_NE(check, nullptr);
    // The casts give the braced list one element type. Together the three indices cover the three
    // rows, and both limits are checked because a pair is read as two separate numbers.
    for (int tolerance : {int(BKWCheckHole::Z), int(BKWCheckHole::Diameter), int(BKWCheckHole::Y)}) {
        EXPECT_EQ(check->GetTolerance(tolerance).m_dLow, 0.0) << tolerance;
        EXPECT_EQ(check->GetTolerance(tolerance).m_dHigh, 0.0) << tolerance;
    }
}

TEST_F(FramesInAJob, LeadersRunFromTheAssociatedObjectsToTheNearestCorner)
{
    auto* group = new Container;
    group->SetName("G");
    collection->GetBlobs().Add(group);
    group->AddTarget(Vector(100, 0, 0), "P1", 0.0);
    group->AddTarget(Vector(0, 100, 0), "P2", 0.0);
    AnnotationGDTComposite* frame = AddFrame({NewFrameRow<AnnotateFlatness>("0.1")}, {});
    frame->m_associatedObjects.Add(new BlobRef(group->GetRef()));

    // Never drawn: the leader ends at the frame's origin.
    frame->m_placement.SetTranslation(Vector(1, 2, 3));
    frame->UpdatePlacement();
    // One associated object gives one leader of two points: it starts at the group's first target
    // and ends at the frame.
    ASSERT_EQ(frame->m_leaderPoints.GetSize(), 2);
    EXPECT_EQ(frame->m_leaderPoints[0], Vector(100, 0, 0));
    EXPECT_EQ(frame->m_leaderPoints[1], Vector(1, 2, 3));

    // The group gives one anchor point per target, so they are rebuilt on every call; the corner
    // nearest to the first object's anchor point is chosen.
    for (const Vector& corner : {Vector(0, 10, 0), Vector(10, 10, 0), Vector(10, 0, 0), Vector(0, 0, 0)})
        frame->m_outlinePoints.Add(corner);
    group->AddTarget(Vector(90, 0, 0), "P3", 0.0);
    frame->UpdatePlacement();
    EXPECT_EQ(frame->GetAnchorPoints().GetSize(), 3u);
    ASSERT_EQ(frame->m_leaderPoints.GetSize(), 2);
    // From (100, 0, 0) the corner (10, 0, 0) is 90 away, (10, 10, 0) about 90.6 and the other two
    // at least 100. Outline corners are used as they are, without adding the placement's (1, 2,
    // 3).
    EXPECT_EQ(frame->m_leaderPoints[1], Vector(10, 0, 0));

    // References of a job file that name no object or point give no leader, and no crash.
    frame->m_associatedObjects.Add(new BlobRef(collection->GetRef(), BlobIndex(77)));
    frame->m_associatedObjects.Add(new TargetRef(group->GetRef(), TargetIndex(55)));
    frame->UpdatePlacement();
    EXPECT_EQ(frame->GetAnchorPoints().GetSize(), 3u); // the group's three targets only
    // The array has two entries per reference, 3 x 2 = 6, so the references that resolve to
    // nothing still take up places. Code that walks the points can go on pairing them by object.
    EXPECT_EQ(frame->m_leaderPoints.GetSize(), 6);
}

TEST(DatumSymbol, RecordKeepsFlagsAndTexts)
{
    AnnotateDatum stored;
    // A value above 1 shows that this flag is stored as a number and not cut down to a yes or no.
    stored.m_symbolFlag1 = 3;
    stored.m_isTarget = 1;
    stored.m_symbolFlag2 = 1;
    stored.m_upperText = "0.5 DIA";
    stored.m_lowerText = "A1";
    AnnotateDatum read;
    Load(Store(stored), read);
    EXPECT_EQ(read.m_symbolFlag1, 3);
    EXPECT_EQ(read.m_isTarget, 1);
    EXPECT_EQ(read.m_symbolFlag2, 1);
    EXPECT_EQ(read.m_upperText, "0.5 DIA");
    EXPECT_EQ(read.m_lowerText, "A1");
    EXPECT_EQ(read.GetAnnotationType(), 15);
}

TEST_F(FramesInAJob, DatumSymbolsAndTargetsMatchByLetter)
{
    // A target belongs to the symbol whose letter starts its label. Until such a symbol exists the
    // target has no properties and can make no check.
    AnnotateDatum* target = AddTarget("a12", 2);
    AnnotationRef found;
    EXPECT_FALSE(target->FindDatumAnnotation(found));
    EXPECT_FALSE(target->HasProperties());
    EXPECT_FALSE(target->CreateFeatureCheck(message));
    EXPECT_EQ(message, "No associated Datum Annotation for this Datum Target");

    // The lower-case "a" of "a12" matches " A ": case, surrounding blanks and the target's number
    // play no part. The search works in both directions, from target to symbol and back.
    AnnotateDatum* symbol = AddDatumSymbol(" A ", 11);
    ASSERT_TRUE(target->FindDatumAnnotation(found));
    EXPECT_EQ(found, symbol->GetAnnotationRef());
    EXPECT_TRUE(target->CanMakeFeatureCheck());
    BKWObArray<AnnotationRef> targets;
    ASSERT_TRUE(symbol->FindTargetAnnotations(targets));
    ASSERT_EQ(targets.GetSize(), 1u);
    EXPECT_EQ(targets[0], target->GetAnnotationRef());
}

TEST_F(FramesInAJob, ADatumSymbolMakesOneJobDatum)
{
    AnnotateDatum* faceless = AddDatumSymbol("B", 0);
    EXPECT_FALSE(faceless->CreateFeatureCheck(message));
    EXPECT_EQ(message, "No features are associated with the annotation.");

    AnnotateDatum* symbol = AddDatumSymbol("A", 11);
    symbol->m_measurementProfileName = "Coarse";
    ASSERT_TRUE(symbol->CreateFeatureCheck(message));
    ASSERT_EQ(collection->GetDatums().GetSize(), 1u);
    DatumBase* datum = collection->GetDatums().BKWObArray<DatumBase>::GetAt(0);
    EXPECT_EQ(datum->GetName(), "A");
    EXPECT_EQ(datum->GetMeasurementProfileName(), "Coarse");
    EXPECT_NE(dynamic_cast<GDTFeaturePlane*>(datum->GetFeature()), nullptr);
    EXPECT_EQ(datum->GetAnnotationReference(), symbol->GetAnnotationRef());
    // Repeating the call succeeds without adding anything, because the job already has this
    // symbol's datum.
    ASSERT_TRUE(symbol->CreateFeatureCheck(message));
    EXPECT_EQ(collection->GetDatums().GetSize(), 1u);

    // In the property editor the datum stays with the annotation.
    symbol->m_inPropertyEditor = 1;
    ASSERT_TRUE(symbol->CreateFeatureCheck(message));
    EXPECT_EQ(collection->GetDatums().GetSize(), 1u);
    // The annotation now holds a datum of its own with the same name, next to the one in the
    // collection, whose count does not change.
    ASSERT_NE(symbol->GetEditDatum(), nullptr);
    EXPECT_EQ(symbol->GetEditDatum()->GetName(), "A");
}

TEST_F(FramesInAJob, ATargetMakesItsSymbolsDatumInItsOwnJob)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", 11);
    AnnotateDatum* target = AddTarget("A1", 2);
    // The target has to find its symbol through the collection it lies in. A lookup through the
    // current document would search this empty job and fail.
    CTDoc other; // the job in front is another one
    ASSERT_TRUE(other.OnNewDocument());
    SetCurrentDoc(&other);
    EXPECT_TRUE(target->CanMakeFeatureCheck());
    const bool made = target->CreateFeatureCheck(message);
    // Restored before the result is asserted: a failing ASSERT returns from the function and
    // destroys the other document, which must not still be current then.
    SetCurrentDoc(&doc);
    ASSERT_TRUE(made) << message.GetString();
    ASSERT_EQ(collection->GetDatums().GetSize(), 1u);
    // The datum refers to the symbol and not to the target it was requested from, so asking from
    // either annotation leads to the same datum.
    EXPECT_EQ(collection->GetDatums().BKWObArray<DatumBase>::GetAt(0)->GetAnnotationReference(),
              symbol->GetAnnotationRef());
    EXPECT_EQ(other.GetDatabase().GetActiveCollection()->GetDatums().GetSize(), 0u);
}

TEST_F(FramesInAJob, TheDatumKeepsItsTargetsWithTheirFarthestLeaderPoints)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", 11);
    // The target must exist before the datum is made, since targets are collected during creation.
    // Its label is stored in upper case, "a2" as "A2".
    AnnotateDatum* target = AddTarget("a2", 3);
    ASSERT_TRUE(symbol->CreateFeatureCheck(message));
    DatumBase* datum = collection->GetDatums().BKWObArray<DatumBase>::GetAt(0);
    ASSERT_EQ(datum->GetTargets().GetSize(), 1u);
    const DatumTarget& made = datum->GetTargets()[0];
    EXPECT_EQ(made.GetName(), "A2");
    EXPECT_EQ(made.GetAnnotation(), target->GetAnnotationRef());
    // The leader runs (0,0,0), (1,0,0), (2,0,0) from the placement's origin.
    EXPECT_EQ(made.GetNominal().x, 2.0);
}

TEST_F(FramesInAJob, ATargetWithoutANominalPointStopsTheDatum)
{
    AnnotateDatum* symbol = AddDatumSymbol("A", 11);
    AddTarget("A2", 2);
    // One leader point is too few to give a nominal point, whereas two are enough. The message
    // names the target at fault, and the datum is not made at all rather than made with A2 alone.
    AddTarget("A1", 1);
    EXPECT_FALSE(symbol->CreateFeatureCheck(message));
    EXPECT_EQ(message, "Unable to determine Datum Target nominal point location (A1)");
    EXPECT_EQ(collection->GetDatums().GetSize(), 0u);
}

} // namespace
