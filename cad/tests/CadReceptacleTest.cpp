// The receptacle as a reader drives it: entity attributes become names, layers, colours and
// hidden objects; blanked entities are dropped when the flags say so.
#include "SampleModels.h"
#include "cad/BKWCADInterface.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/files/CADFlags.h"
#include "document/settings/VXLayerManager.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/StopNow.h"
#include "olmarek/Transform.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Gives each test a new job document and a receptacle that has already taken a header and the
// entity counts, so a test can pass entities at once. The tests then feed geometry and attributes
// through the Pass calls and look at what the active collection holds afterwards, with the flags
// in doc.m_pCADFlags steering what is kept. Members are destroyed in reverse order, so the
// receptacle goes before the document it was constructed on, and the scripted UI goes last.
class CadReceptacle : public ::testing::Test
{
protected:
    // A fatal assertion that fails in SetUp makes GoogleTest skip the test body, which is why the
    // bodies use the receptacle without checking it first.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // Job unit 2 and the header's unit code 1 below both mean millimetres, so the scale is 1
        // and no units question has to be answered. Tests that need a scale pass a second header.
        doc.m_nUnits = 2;
        receptacle = std::make_unique<BKWIGESInterface>(doc);
        // Must be set before PassHeader, which otherwise opens the modal summary; no answer for
        // that dialog is scripted here.
        receptacle->m_bSummarySuppressed = 1;
        HwHeader header;
        header.hasUnits = true;
        header.unitCode = 1;
        ASSERT_EQ(IW_SUCCESS, receptacle->PassHeader(header));
        ASSERT_EQ(IW_SUCCESS, receptacle->PassEntityCounts(2, 3, 0, 0));
    }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // The newest object, on the rule that the import appends. The collection must not be empty,
    // since the index is its size less one. Call it again after each Pass call: an earlier result
    // still points at the earlier object.
    Blob* Last() { return Objects().BKWObArray<Blob>::GetAt(Objects().GetSize() - 1); }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    std::unique_ptr<BKWCADInterface> receptacle;
};

TEST_F(CadReceptacle, AttributesGiveNamesLayersColoursAndVisibility)
{
    // Colour components run from 0 to 1 and are stretched to 0 to 255, so red 1.0 with the others
    // left at their defaults gives RGB(255, 0, 0).
    HwAttributes named;
    named.name = "Edge A";
    named.levels = {7, 12};
    named.hasColor = true;
    named.red = 1.0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(1, {0, 0, 0}, {10, 0, 0}, named));
    Blob* line = Last();
    EXPECT_EQ("Edge A", line->GetName());
    EXPECT_EQ(RGB(255, 0, 0), line->GetColor().GetColorRef());
    ASSERT_EQ(2, line->GetLayerData().GetLayerIds().GetSize());
    // Looking up number 7 after the import returns the layer the import used, so the ids agree.
    // The order of the levels is kept: 7 comes first.
    EXPECT_EQ(DWORD(doc.GetLayerManager().GetOrAddLayerByNumber(7)), line->GetLayerData().GetLayerIds()[0]);

    HwAttributes unnamed; // the kind's name seed, counted up
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {0, 5, 0}, unnamed));
    EXPECT_EQ("Line", Last()->GetName());
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(3, {0, 0, 0}, {0, 6, 0}, unnamed));
    EXPECT_EQ("Line1", Last()->GetName());

    // The sweep is passed in radians and stored in degrees, so pi becomes 180. The literal is cut
    // off after 14 decimals, hence the tolerance.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCircle(4, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 4.0, 3.14159265358979, unnamed));
    auto* circle = dynamic_cast<Circle*>(Last());
    ASSERT_TRUE(circle);
    EXPECT_NEAR(180.0, circle->m_sweep, 1e-9);
    EXPECT_DOUBLE_EQ(4.0, circle->m_radius);
}

// An entity's levels are its object's layers, each once: a layer named by the level's number is the
// one the job has (its name compared as names are) or one added once for every object of the import.
TEST_F(CadReceptacle, LevelsAreLayersFoundOrAddedOnceEachListedOnce)
{
    LayerManager& layers = doc.GetLayerManager();
    // The spaces around the number test the name comparison: level 12 has to find this layer and
    // not add a second one named "12".
    const int twelve = layers.AddLayer(" 12 ");
    HwAttributes first;
    // Levels count by their low 16 bits, so 0x10000 + 7 is 7 again. The list reads as 12, 7, 12,
    // 7, 7 and leaves two layers in order of first appearance.
    first.levels = {12, 7, 12, 0x10000 + 7, 7};
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(1, {0, 0, 0}, {10, 0, 0}, first));
    const CDWordArray& ids = Last()->GetLayerData().GetLayerIds();
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_EQ(DWORD(twelve), ids[0]);
    unsigned long seven = 0;
    ASSERT_TRUE(layers.FindLayer("7", seven));
    // FindLayer gives a position in m_layers, while objects store the layer's m_nId, so the
    // position has to be turned into an id before comparing.
    EXPECT_EQ(DWORD(layers.m_layers[seven].m_nId), ids[1]);

    HwAttributes second;
    second.levels = {7};
    // A second object with level 7 must reuse the layer added for the first; the layer count below
    // would be 4 if it had been added again.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {0, 10, 0}, second));
    ASSERT_EQ(1, Last()->GetLayerData().GetLayerIds().GetSize());
    EXPECT_EQ(DWORD(layers.m_layers[seven].m_nId), Last()->GetLayerData().GetLayerIds()[0]);
    EXPECT_EQ(3ul, layers.m_layers.GetSize()) << "Default, \" 12 \" and one \"7\"";

    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(3, {0, 0, 0}, {0, 0, 10}, HwAttributes()));
    ASSERT_EQ(1, Last()->GetLayerData().GetLayerIds().GetSize());
    EXPECT_EQ(0u, Last()->GetLayerData().GetLayerIds()[0]) << "no level: the Default layer";
}

TEST_F(CadReceptacle, BlankedEntitiesAreDroppedOrHiddenByTheFlag)
{
    HwAttributes blanked;
    blanked.blanked = true;
    const unsigned long before = Objects().GetSize();
    // Dropping an entity is no error: the call returns success and only the unchanged object count
    // shows that nothing was made. This part relies on m_bIgnoreNoShows being on in a new
    // document.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(1, {0, 0, 0}, {1, 0, 0}, blanked));
    EXPECT_EQ(before, Objects().GetSize());

    doc.m_pCADFlags->m_bIgnoreNoShows = 0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {1, 0, 0}, blanked));
    EXPECT_FALSE(Last()->IsVisible());

    // Points: a name from the file is kept as it is; default names take the group name and the
    // running number (which every point advances), made unique in the group.
    doc.m_pCADFlags->m_strGroupName = "G";
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    // The group is made beforehand under the name set in the flags, so PassPoint adds to this one.
    // FindOrCreateGroup returns an index into the collection, not the group itself.
    auto* group = static_cast<Container*>(active.GetBlobs().GetAt(active.GetBlobs().FindOrCreateGroup("G", false)));
    group->AddTarget(Vector(), "G0", 0.0);
    // The running number starts at 0. Entity 3 asks for G0, which is taken, and becomes G0*;
    // entity 4 gets G1 and is hidden because it is blanked; entity 5 keeps its own G0, duplicate
    // or not, but still uses up number 2; entity 6 therefore gets G3. Target 0 is the one added by
    // hand.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(3, {2, 2, 2}, HwAttributes()));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(4, {3, 3, 3}, blanked));
    HwAttributes taken;
    taken.name = "G0";
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(5, {1, 1, 1}, taken));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(6, {4, 4, 4}, HwAttributes()));
    ContainerTargetArray& points = group->GetTargets();
    ASSERT_EQ(5u, points.GetSize());
    EXPECT_EQ("G0*", points.GetTarget(TargetIndex(1))->GetName());
    EXPECT_EQ("G1", points.GetTarget(TargetIndex(2))->GetName());
    EXPECT_FALSE(points.GetTarget(TargetIndex(2))->IsShown());
    EXPECT_EQ("G0", points.GetTarget(TargetIndex(3))->GetName());
    EXPECT_EQ("G3", points.GetTarget(TargetIndex(4))->GetName());
}

// Default names stay unique in the group when it changes between two points otherwise than by the
// import: a point added, one renamed, one removed.
TEST_F(CadReceptacle, DefaultPointNamesStayUniqueWhenTheGroupChangesMeanwhile)
{
    doc.m_pCADFlags->m_strGroupName = "G";
    Collection& active = *doc.GetDatabase().GetActiveCollection();
    auto* group = static_cast<Container*>(active.GetBlobs().GetAt(active.GetBlobs().FindOrCreateGroup("G", false)));
    ContainerTargetArray& points = group->GetTargets();
    // The trace by running number: 0 gives G0; 1 meets the G1 added by hand and gives G1*; 2 meets
    // the renamed first point and gives G2*; 3 and 4 are free. Names that became free, G0 and G1,
    // are not used again because the number only goes up. A set of names remembered from the
    // previous point would miss these changes, so uniqueness has to hold against the group as it
    // stands.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(1, {0, 0, 0}, HwAttributes())); // G0
    group->AddTarget(Vector(), "G1", 0.0);
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(2, {1, 0, 0}, HwAttributes())); // G1*
    ASSERT_TRUE(group->RenameTarget(TargetIndex(0), "G2"));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(3, {2, 0, 0}, HwAttributes())); // G2*
    points.DeleteAt(1);                                                           // the G1 added
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(4, {3, 0, 0}, HwAttributes())); // G3
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(5, {4, 0, 0}, HwAttributes())); // G4
    std::vector<CString> names;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        names.push_back(points.GetAt(i)->GetName());
    EXPECT_EQ(names, (std::vector<CString>{"G2", "G1*", "G2*", "G3", "G4"}));
}

TEST_F(CadReceptacle, FreeCurvesBecomeScaledPlacedBSplineCurves)
{
    // The header was millimetres into a millimetre job: make it inches and accept the scale.
    doc.m_nUnits = 2;
    HwHeader inches;
    inches.hasUnits = true;
    inches.unitCode = 0;
    // The answer has to be queued before PassHeader, which asks the question while it runs. The
    // new header replaces the scale of 1 from SetUp with 25.4.
    ui.AnswerMessageBox(IDYES, "File units differ from job units");
    ASSERT_EQ(IW_SUCCESS, receptacle->PassHeader(inches));
    ASSERT_EQ(IW_SUCCESS, receptacle->PassEntityCounts(0, 2, 0, 0));
    Transform working;
    // The shift is in job units and tells the order of the two steps: scaling first and placing
    // second starts the curve at x = 100, while the reverse would start it at 2540.
    working.SetTranslation(100, 0, 0);
    BlobRef frame;
    ASSERT_TRUE(doc.ApplyWorkingFrame(doc.AddNamedFrame(frame, working, "Shifted")));
    // Set before the curve is passed, because the index is stamped on the object as it is made.
    receptacle->m_nSourceIndex = 3;

    // release() gives up the smart pointer's ownership, so the test keeps no hold on the curve and
    // must not use or delete it after the call. The same goes for the later calls that make no
    // object.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(1, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0}).release(),
                                                HwAttributes()));
    auto* curve = dynamic_cast<BSCurve*>(Last());
    ASSERT_TRUE(curve);
    EXPECT_EQ("B-Spline", curve->GetName());
    EXPECT_EQ(3, curve->GetSourceIndex());
    Vector projected, normal;
    ASSERT_TRUE(curve->ProjectPoint(Vector(120, 7, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(120, 0, 0)), 1e-9); // 25.4 long, from x = 100
    // A point beyond the end projects onto the end point, which gives the length: 100 + 1 * 25.4 =
    // 125.4.
    ASSERT_TRUE(curve->ProjectPoint(Vector(200, 0, 0), projected, normal));
    EXPECT_LT(projected.Distance(Vector(125.4, 0, 0)), 1e-9);

    // With the Curves flag off, or blanked and ignored, nothing is made.
    const unsigned long before = Objects().GetSize();
    HwAttributes blanked;
    blanked.blanked = true;
    // The Curves flag is still on here, so only the blanked state can drop this curve; the next
    // call has a visible entity and only the flag against it.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(2, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 1, 0}).release(),
                                                blanked));
    doc.m_pCADFlags->m_bCurves = 0;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCurve(3, IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 1, 0}).release(),
                                                HwAttributes()));
    EXPECT_EQ(before, Objects().GetSize());
}

// The header summary the operator sees, and the scale it leads to.
TEST(CadReceptacleHeader, SummaryLinesAndScaleFollowTheFileUnits)
{
    // One header and what must follow from it. The job units used are 0 for metres, 2 for
    // millimetres and 4 for inches. The conversion is the file unit times the modifier, in job
    // units: feet with modifier 2 into metres is 2 * 0.3048 = 0.6096. A unit that is unspecified,
    // unlisted or absent converts by 1 whatever the modifier says. A tolerance of zero or less
    // shows as 1e-6, and a header without one gets no tolerance line.
    struct Case
    {
        const char* what;
        int jobUnit;
        bool hasUnits;
        int unitCode;
        double modifier;
        std::optional<double> tolerance;
        std::vector<const char*> lines; // every line, in order
        int answer;                     // the units question's answer; 0: not asked
        // The scale in force after the answer. On refusal it is 1 although the summary showed
        // 0.039370.
        double scale;
    };
    const Case cases[] = {
        {"same unit", 2, true, 1, 1.0, std::nullopt,
         {"File Units = Millimeters", "Scale Modifier = 1.000000", "Effective conversion to current job units = 1.000000",
          "Same scale as current job - no scale applied"},
         0, 1.0},
        {"millimetres into inches, accepted", 4, true, 1, 1.0, 0.001,
         {"File Units = Millimeters", "Scale Modifier = 1.000000",
          "Effective conversion to current job units = 0.039370", "Tolerance = 1.0000000000e-03"},
         IDYES, 1.0 / 25.4},
        {"millimetres into inches, refused", 4, true, 1, 1.0, 0.0,
         {"File Units = Millimeters", "Scale Modifier = 1.000000",
          "Effective conversion to current job units = 0.039370", "Tolerance = 1.0000000000e-06"},
         IDNO, 1.0},
        {"feet with a modifier into metres", 0, true, 2, 2.0, std::nullopt,
         {"File Units = Feet", "Scale Modifier = 2.000000", "Effective conversion to current job units = 0.609600"},
         IDYES, 0.6096},
        {"unspecified never scales", 0, true, 10, 3.0, -1.0,
         {"File Units = Unspecified", "Scale Modifier = 3.000000",
          "Effective conversion to current job units = 1.000000", "Same scale as current job - no scale applied",
          "Tolerance = 1.0000000000e-06"},
         0, 1.0},
        {"unlisted code never scales", 2, true, 3, 25.4, std::nullopt,
         {"Scale Modifier = 25.400000", "Effective conversion to current job units = 1.000000",
          "Same scale as current job - no scale applied"},
         0, 1.0},
        {"no units", 4, false, 0, 1.0, std::nullopt,
         {"Units = Unspecified", "Effective conversion to current job units = 1.000000",
          "Same scale as current job - no scale applied"},
         0, 1.0},
    };
    // Document, receptacle and UI script are made anew for each case, so no scale or queued answer
    // carries over. A failing ASSERT leaves the whole test, not just its case, while a failing
    // EXPECT lets the remaining cases run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::ScriptedUi ui;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = c.jobUnit;
        BKWSTEPInterface receptacle(doc);
        HwHeader header;
        header.author = "Mona";
        header.hasUnits = c.hasUnits;
        header.unitCode = c.unitCode;
        header.scaleModifier = c.modifier;
        header.hasTolerance = c.tolerance.has_value();
        header.tolerance = c.tolerance.value_or(0.0);
        std::vector<CString> shown;
        // The handler runs while the dialog is open. It copies the lines out through m_pLines
        // before it presses OK, so the comparison further down does not depend on the dialog still
        // existing.
        ui.AnswerModal<DResiduals>([&](DResiduals& summary) {
            EXPECT_EQ("CAD Source Summary", summary.m_strHeading);
            for (int i = 0; i < (*summary.m_pLines).GetSize(); ++i)
                shown.push_back((*summary.m_pLines)[i]);
            platform::UserActions::Click(summary, IDOK);
        });
        // An answer is queued just for the cases that expect the question, which are those whose
        // conversion is not 1.
        if (c.answer)
            ui.AnswerMessageBox(c.answer, "File units differ from job units - adjust scale accordingly?");
        ASSERT_EQ(IW_SUCCESS, receptacle.PassHeader(header));
        // The author line comes before the unit lines and is the same in each case, so the table
        // leaves it out.
        std::vector<CString> expected{"Author = Mona"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(expected, shown);
        EXPECT_NEAR(c.scale, receptacle.GetScale(), 1e-12);
        EXPECT_EQ(c.scale != 1.0, receptacle.IsScaleActive());
    }
}

TEST(CadReceptacleHeader, ClosingTheSummaryStopsTheReading)
{
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    BKWIGESInterface receptacle(doc);
    // Cancel is passed on as IW_ERR_STOP, the same status that a set StopNow gives, so a caller
    // sees one code for both ways of stopping.
    ui.AnswerModal<DResiduals>([](DResiduals& summary) { platform::UserActions::Click(summary, IDCANCEL); });
    EXPECT_EQ(IW_ERR_STOP, receptacle.PassHeader(HwHeader()));
}

// Frames and planes are not counted among the file's objects: they keep the source of objects not
// read from a CAD file, so deleting a file's objects leaves them.
TEST_F(CadReceptacle, CoordinateSystemsKeepNoSourceAndTakeTheEntityColour)
{
    // A source index other than 0 is set so that the zeros expected below show that it was not
    // applied.
    receptacle->m_nSourceIndex = 2;
    doc.m_pCADFlags->m_bFrames = 1;
    doc.m_pCADFlags->m_bPlanes = 1;
    HwAttributes plane;
    plane.plane = true;
    // A size that is not positive is replaced by 20. The outline is centred, so its corners lie at
    // 10 either way; the check takes the absolute value because it does not fix which corner comes
    // first.
    plane.planeSize = -4.0;
    plane.hasColor = true;
    plane.green = 1.0;
    plane.levels = {3};
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCoordinateSystem(1, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, plane));
    auto* made = dynamic_cast<Plane*>(Last());
    ASSERT_TRUE(made);
    EXPECT_EQ(0, made->GetSourceIndex());
    EXPECT_EQ(RGB(0, 255, 0), made->GetColor().GetColorRef());
    ASSERT_EQ(4u, made->GetOutline().size());
    EXPECT_DOUBLE_EQ(10.0, std::abs(made->GetOutline()[0].x)) << "size not positive: 20";
    ASSERT_EQ(1, made->GetLayerData().GetLayerIds().GetSize());
    EXPECT_EQ(DWORD(doc.GetLayerManager().GetOrAddLayerByNumber(3)), made->GetLayerData().GetLayerIds()[0]);

    HwAttributes frame;
    frame.hasColor = true;
    frame.blue = 1.0;
    // Both flags are on, so it is the plane attribute that decides between the two kinds: without
    // it the same call makes a frame. The axes are turned a quarter about z and remain
    // right-handed.
    ASSERT_EQ(IW_SUCCESS, receptacle->PassCoordinateSystem(2, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, frame));
    EXPECT_EQ(0, Last()->GetSourceIndex());
    EXPECT_EQ(RGB(0, 0, 255), Last()->GetColor().GetColorRef());
    EXPECT_EQ("Frame", Last()->GetName());
}
} // namespace

namespace {

// The kernel's error reports while it lives.
struct KernelErrors
{
    KernelErrors()
    {
        previous = iwos_SetErrorHandler([this](const IwErrorReport& report) { codes.push_back(report.status); });
    }
    ~KernelErrors() { iwos_SetErrorHandler(std::move(previous)); }
    std::vector<IwStatus> codes;
    IwErrorHandler previous;
};

// The attribute lookups, each by its attribute type, on an entity's record: found or not, what they
// give, and a text that is no printable UTF-8 counted as found but empty, with error 1002.
TEST_F(CadReceptacle, EachAttributeLookupReadsItsTypeFromTheEntity)
{
    HwAttributes full;
    full.name = "Name";
    full.label = "Label";
    full.levels = {3, 0x10005};
    full.sourceText = "from the file";
    full.hasTransform = true;
    full.translation = {1, 2, 3};
    // A quarter turn about z: (1, 0, 0) goes to (0, 1, 0), and adding the translation (1, 2, 3)
    // gives the (1, 3, 3) expected below. Moving before turning would give (-2, 2, 3) instead.
    full.rotation[0][0] = 0, full.rotation[0][1] = -1, full.rotation[1][0] = 1, full.rotation[1][1] = 0;
    full.plane = true;
    full.planeSize = 7.5;
    const HwAttributes none;
    CString text;
    BKWCADInterface& r = *receptacle;

    const struct
    {
        const char* what;
        BOOL (BKWCADInterface::*lookup)(const HwAttributes&, CString&);
        const char* found;
    } texts[] = {
        {"9501 on the object", &BKWCADInterface::GetEntityName, "Name"},
        {"9501 in the list", &BKWCADInterface::GetEntityNameFromList, "Name"},
        {"9506 on the object", &BKWCADInterface::GetEntityLabel, "Label"},
        {"9506 in the list", &BKWCADInterface::GetEntityLabelFromList, "Label"},
        {"9511 on the object", &BKWCADInterface::GetEntitySourceText, "from the file"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.what);
        EXPECT_TRUE((r.*t.lookup)(full, text));
        EXPECT_EQ(CString(t.found), text);
        // The text still holds the value found just before, so this also shows that a lookup that
        // finds nothing empties its output.
        EXPECT_FALSE((r.*t.lookup)(none, text));
        EXPECT_TRUE(text.IsEmpty());
    }
    // Finds nothing even on the full record.
    EXPECT_FALSE(r.GetExtraSurfaceText(full, text));

    for (auto lookup : {&BKWCADInterface::GetEntityLevels, &BKWCADInterface::GetEntityLevelsFromList}) {
        CWordArray levels;
        levels.Add(9); // appended to what the array holds
        EXPECT_TRUE((r.*lookup)(full, levels));
        ASSERT_EQ(3, levels.GetSize());
        EXPECT_EQ(9, levels[0]);
        EXPECT_EQ(3, levels[1]);
        // The array holds 16-bit words, so 0x10005 is stored as 5.
        EXPECT_EQ(5, levels[2]) << "the low 16 bits";
        CWordArray empty;
        EXPECT_FALSE((r.*lookup)(none, empty));
        EXPECT_EQ(0, empty.GetSize());
    }

    double size = 0;
    EXPECT_TRUE(r.IsPlaneEntity(full));
    EXPECT_TRUE(r.GetPlaneSize(full, size));
    EXPECT_EQ(7.5, size);
    HwAttributes flat = full;
    flat.planeSize = -1;
    EXPECT_TRUE(r.GetPlaneSize(flat, size));
    EXPECT_EQ(20.0, size) << "a size that is not positive";
    EXPECT_FALSE(r.IsPlaneEntity(none));
    // Unlike the text lookups, a size lookup that finds nothing leaves the output alone: the 20
    // from the call before is still there.
    EXPECT_FALSE(r.GetPlaneSize(none, size));
    EXPECT_EQ(20.0, size);

    for (auto lookup : {&BKWCADInterface::GetEntityTransform, &BKWCADInterface::GetEntityTransformFromList}) {
        Transform transform;
        EXPECT_TRUE((r.*lookup)(full, transform));
        EXPECT_LT(transform.Multiply(Vector(1, 0, 0)).Distance(Vector(1, 3, 3)), 1e-12) << "turned, then moved";
        EXPECT_FALSE((r.*lookup)(none, transform));
    }

    // Constructed only now so that the list holds just the reports made from here on. Exactly one
    // is expected for the single GetEntityName call.
    KernelErrors errors;
    HwAttributes unreadable;
    // The byte 0xff cannot occur in UTF-8. The space after it also ends the hex escape in the
    // literal.
    unreadable.name = std::string("Bad\xff name");
    EXPECT_TRUE(r.GetEntityName(unreadable, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(std::vector<IwStatus>{IW_ERR_BAD_TEXT}, errors.codes);
    // A point of that name keeps an empty one (no default name); a line takes its label instead.
    doc.m_pCADFlags->m_strGroupName = "G";
    ASSERT_EQ(IW_SUCCESS, receptacle->PassPoint(1, {0, 0, 0}, unreadable));
    // No group G exists before this point, so PassPoint creates it and it becomes the newest
    // object in the collection; the point itself is a target inside it.
    auto* group = dynamic_cast<Container*>(Last());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->GetTargets().GetAt(0ul)->GetName().IsEmpty());
    // For a point, a name that was found counts even when it is empty, so no default is made up.
    // For a line an empty name counts as none, and the label is tried next.
    unreadable.label = "Label";
    ASSERT_EQ(IW_SUCCESS, receptacle->PassLine(2, {0, 0, 0}, {1, 0, 0}, unreadable));
    EXPECT_EQ("Label", Last()->GetName());
}

TEST_F(CadReceptacle, ATranslationIsScaledWhileTheScaleApplies)
{
    HwHeader inches;
    inches.hasUnits = true;
    inches.unitCode = 0;
    ui.AnswerMessageBox(IDYES, "File units differ from job units");
    ASSERT_EQ(IW_SUCCESS, receptacle->PassHeader(inches));
    HwAttributes moved;
    moved.hasTransform = true;
    // One inch becomes 25.4 in the millimetre job. With the fixture's own header the scale is 1,
    // which is why the lookup test above sees its translation unchanged.
    moved.translation = {1, 0, 0};
    Transform transform;
    ASSERT_TRUE(receptacle->GetEntityTransformFromList(moved, transform));
    EXPECT_LT(transform.GetTranslation().Distance(Vector(25.4, 0, 0)), 1e-12);
}

TEST(CadReceptacleHeader, AnUnreadableHeaderTextEndsTheHeaderWith1002)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    BKWSTEPInterface receptacle(doc);
    HwHeader header;
    // In the literal the hex escape ends at the first l, which is no hex digit, so the byte is
    // 0xfc.
    header.author = std::string("M\xfcller"); // Latin-1, no UTF-8
    KernelErrors errors;
    // Taken before the call to show that a header that ends early adds nothing to the job log.
    const int entries = doc.GetJobLog().GetCount();
    EXPECT_EQ(IW_ERR_BAD_TEXT, receptacle.PassHeader(header)) << "before the summary, which is not shown";
    EXPECT_EQ(std::vector<IwStatus>{IW_ERR_BAD_TEXT}, errors.codes);
    EXPECT_EQ(entries, doc.GetJobLog().GetCount());
}

// What the reader is asked for: points by the Points flag alone, coordinate systems by the Planes or
// the Frames flag, curves by any curve kind, models by the Surfaces flag.
TEST_F(CadReceptacle, TheReaderIsAskedForTheKindsTheFlagsTake)
{
    CADFlags& flags = *doc.m_pCADFlags;
    // Seven flags, then the four answers expected for them. The curves flag is 0 in each row, so
    // the rows show that lines or circles alone are enough to be asked for curves. Being asked is
    // not the same as being kept: PassCurve makes nothing of a free curve while m_bCurves is off.
    const struct
    {
        int points, planes, frames, lines, circles, curves, surfaces;
        bool wantsPoints, wantsSystems, wantsCurves, wantsSurfaces;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 0, true, false, false, false}, {0, 1, 0, 0, 0, 0, 0, false, true, false, false},
        {0, 0, 1, 0, 0, 0, 0, false, true, false, false}, {0, 0, 0, 0, 1, 0, 0, false, false, true, false},
        {0, 0, 0, 0, 0, 0, 1, false, false, false, true}, {0, 0, 0, 1, 0, 0, 0, false, false, true, false},
    };
    // Each row writes all seven flags, so nothing is left over from the document's defaults or the
    // row before.
    for (const auto& c : cases) {
        flags.m_bPoints = c.points, flags.m_bPlanes = c.planes, flags.m_bFrames = c.frames;
        flags.m_bLines = c.lines, flags.m_bCircles = c.circles, flags.m_bCurves = c.curves;
        flags.m_bSurfaces = c.surfaces;
        EXPECT_EQ(c.wantsPoints, receptacle->WantsPoints());
        EXPECT_EQ(c.wantsSystems, receptacle->WantsCoordinateSystems());
        EXPECT_EQ(c.wantsCurves, receptacle->WantsCurves());
        EXPECT_EQ(c.wantsSurfaces, receptacle->WantsSurfaces());
    }
}

// A model becomes a trimmed surface of the source, coloured by its own colour, else by its first
// face's, else by the working colour; the progress shows the count before the model, and a stop set
// meanwhile ends the reading with the model kept.
TEST_F(CadReceptacle, ModelsAreSurfacesColouredByThemselvesOrTheirFirstFaceAndAStopEndsTheReading)
{
    receptacle->m_nSourceIndex = 2;
    ASSERT_EQ(IW_SUCCESS, receptacle->PassEntityCounts(0, 0, 0, 3));
    HwAttributes faceOnly;
    faceOnly.hasFaceColor = true;
    faceOnly.faceGreen = 1.0;
    HwAttributes both = faceOnly;
    both.hasColor = true;
    both.blue = 1.0;
    // Read before any model is passed. It is the colour expected where the attributes name none,
    // and it is compared again after the loop to show that using it did not move it on.
    const COLORREF working = doc.m_pWorkingColor->GetWorkingColor().GetColorRef();
    const struct
    {
        const HwAttributes* attributes;
        // Blue is expected for the second case although its face is green, because the model's own
        // colour wins. The null pointer stands for attributes with no colour at all.
        COLORREF colour;
    } cases[] = {{&faceOnly, RGB(0, 255, 0)}, {&both, RGB(0, 0, 255)}, {nullptr, working}};
    for (const auto& c : cases) {
        const HwAttributes plain;
        ASSERT_EQ(IW_SUCCESS, receptacle->PassBrep(1, sample::FaceGrid(1, 1).release(), c.attributes ? *c.attributes : plain));
        auto* surface = dynamic_cast<TrimmedSurf*>(Last());
        ASSERT_TRUE(surface);
        EXPECT_EQ(c.colour, surface->GetColor().GetColorRef());
        EXPECT_EQ(2, surface->GetSourceIndex());
    }
    EXPECT_EQ(working, doc.m_pWorkingColor->GetWorkingColor().GetColorRef()) << "taken without advancing it";

    const unsigned long before = Objects().GetSize();
    // A global that outlives this test, so it has to go back to 0. The check in between is an
    // EXPECT for that reason: a failing ASSERT would leave the function with the stop still set,
    // and later readings would end early.
    StopNow = 1;
    EXPECT_EQ(IW_ERR_STOP, receptacle->PassBrep(4, sample::FaceGrid(1, 1).release(), HwAttributes()));
    StopNow = 0;
    EXPECT_EQ(before + 1, Objects().GetSize()) << "the model made before the stop stays";
    // With the flag off the model is passed over with success, so the reading goes on. The count
    // stays at the one model added during the stop.
    doc.m_pCADFlags->m_bSurfaces = 0;
    EXPECT_EQ(IW_SUCCESS, receptacle->PassBrep(5, sample::FaceGrid(1, 1).release(), HwAttributes()));
    EXPECT_EQ(before + 1, Objects().GetSize());
}

} // namespace
