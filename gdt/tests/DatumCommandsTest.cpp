// The GD&T datum's job-tree commands: delete and clear only after Yes, points shared with the items
// built on the same feature, trapped measurements named per trapping run, and its report tables.
#include "MeasuredPlate.h"
#include "app/CMainFrame.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "controls/CVXTree.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Measurement.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/GReportTable.h"
#include "res/resource.h"
#include "testsupport/platform/MenuRecordingHost.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace
{

// The commands ask through message boxes, which host answers with the replies a test has queued.
// The text queued with a reply need only be part of the box's text.
class DatumCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Gives a std::string so that a test can search a cell's text as well as compare it.
    static std::string DatumCell(const GReportTable& table, UINT row, UINT column)
    {
        int span = 0;
        bool outOfTolerance = false;
        return table.GetCellText(row, column, span, outOfTolerance).GetString();
    }

    // The names the datum gives a measurement of point `point` trapped into group "Trap".
    static std::pair<CString, CString> Trapped(DatumBase& datum, const CString& collection, const char* point)
    {
        Measurement measurement;
        measurement.SetNames(collection, "Trap", point);
        // The datum renames the measurement in place, so the names are read back only after this
        // call.
        datum.AddTrappedMeasurement(&measurement);
        return {measurement.GetGroupName(), measurement.GetTargetName()};
    }

    CTDoc doc;
    platform::ScriptedUiHost host;
};

TEST_F(DatumCommands, TheDatumFolderClearsThePointsOfEveryDatumAfterYes)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    BranchGDTDatums* folder = nullptr;
    BKWObArray<DatabaseBranchItem>& branches = plate.collection->GetBranches();
    // The folder is found by its class rather than by a position, and the loop stops at the first
    // match.
    for (unsigned long i = 0; i < branches.GetSize() && !folder; ++i)
        folder = dynamic_cast<BranchGDTDatums*>(branches.GetAt(i));
    ASSERT_NE(folder, nullptr);
    // Both datums must have points to begin with, or finding none after the clearing would prove
    // nothing.
    ASSERT_GT(a->GetMeasuredPoints().GetPointCount(), 0u);
    ASSERT_GT(b->GetMeasuredPoints().GetPointCount(), 0u);

    host.AnswerMessageBox(IDNO, "Are you sure you want to clear all point associations for all Datums?");
    folder->ClearAssociations();
    EXPECT_GT(a->GetMeasuredPoints().GetPointCount(), 0u);

    host.AnswerMessageBox(IDYES, "Are you sure you want to clear all point associations for all Datums?");
    folder->ClearAssociations();
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 0u);
    EXPECT_EQ(b->GetMeasuredPoints().GetPointCount(), 0u);
    EXPECT_EQ(plate.collection->GetDatums().GetSize(), 2u); // the datums themselves stay
    // Fails if a queued reply was never asked for, which would mean that a command acted without
    // its question.
    host.VerifyAllAnswersUsed();
}

TEST_F(DatumCommands, DeleteAndClearActOnlyAfterYes)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    plate.AddDatum("B");

    // Matches the end of the same question that is queued with its longer text further down.
    host.AnswerMessageBox(IDNO, "Datum, 'A'?");
    datum->Delete();
    ASSERT_EQ(plate.collection->GetDatums().GetSize(), 2u);
    host.AnswerMessageBox(IDNO, "clear all point associations");
    datum->ClearAssociations();
    // The refused clearing leaves all nine points of face A in place.
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 9u);

    host.AnswerMessageBox(IDYES, "clear all point associations");
    datum->ClearAssociations();
    EXPECT_EQ(datum->GetMeasuredPoints().GetPointCount(), 0u);
    // A datum without points shows its bare name; with points the label also has their count, as
    // in "A (2 meas)".
    EXPECT_EQ(datum->GetTreeLabel(), CString("A"));

    host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE\nDatum, 'A'?");
    datum->Delete();
    ASSERT_EQ(plate.collection->GetDatums().GetSize(), 1u);
    // B has moved down to index 0. The base class is named because the collection's own GetAt
    // takes a DatumIndex, where a plain number is wanted here.
    EXPECT_EQ(plate.collection->GetDatums().BKWObArray<DatumBase>::GetAt(0)->GetName(), CString("B"));
    host.VerifyAllAnswersUsed();
}

TEST_F(DatumCommands, AnAssociatedPointJoinsEveryItemOnTheSameFeature)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    // The check is built on datum A's feature, so the two share their measurements, while datum B
    // has a feature of its own.
    GDTCheckFlatness* flatness = plate.AddFlatnessCheck("Flat", 0.1, "A");

    // One point of face C joins the nine already there, making ten for datum A and for the check;
    // B stays at nine.
    a->AddAssociation(TargetRef(plate.FaceGroup('C'), TargetIndex(0)));
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 10u);
    EXPECT_EQ(flatness->GetMeasuredPoints().GetPointCount(), 10u);
    EXPECT_EQ(b->GetMeasuredPoints().GetPointCount(), 9u);
    // Anything but a point is no association.
    a->AddAssociation(plate.FaceGroup('C'));
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 10u);
}

// Replacing the measured points: by point references, or by groups, points and clouds.
TEST_F(DatumCommands, MeasuredPointsAreReplacedByTheGivenReferences)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    ASSERT_EQ(a->GetMeasuredPoints().GetPointCount(), 9u);
    BKWObArray<TargetRef> two;
    two.Add(TargetRef(plate.FaceGroup('B'), TargetIndex(0)));
    two.Add(TargetRef(plate.FaceGroup('B'), TargetIndex(1)));
    // The count goes from nine to two, not to eleven: the old points are replaced, not added to.
    a->SetMeasuredTargets(two);
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 2u);
    EXPECT_EQ(a->GetTreeLabel(), CString("A (2 meas)"));

    BlobRef group = plate.FaceGroup('C');
    TargetRef point(plate.FaceGroup('A'), TargetIndex(0));
    // The array holds the addresses of the two locals above, so both must live until
    // SetMeasuredItems has returned.
    CObArray items;
    items.Add(&group);
    items.Add(&point);
    a->SetMeasuredItems(items);
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 10u);
    // The nine points of face C come in as one group, so the list of single targets holds just the
    // one point, though ten are counted.
    EXPECT_EQ(a->GetMeasuredPoints().GetTargets().GetSize(), 1u);
    EXPECT_EQ(a->GetTreeLabel(), CString("A (10 meas)"));
}

// The datum's extents hold its annotation's outline and those of its targets, through the transform.
TEST_F(DatumCommands, ExtentsHoldTheDatumsAndItsTargetsAnnotations)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    // Adds an annotation whose outline is two opposite corners, one unit apart in x and in y, and
    // gives back the reference that ties it to a datum or a datum target.
    auto annotate = [&](const Vector& corner) {
        auto* annotation = new Annotation;
        annotation->m_outlinePoints.Add(corner);
        annotation->m_outlinePoints.Add(corner + Vector(1, 1, 0));
        collection.GetAnnotations().Add(annotation);
        return annotation->GetAnnotationRef();
    };
    a->GetAnnotationReference() = annotate(Vector(10, 0, 0));
    auto* target = new DatumTarget;
    target->SetName("A1");
    target->GetAnnotation() = annotate(Vector(-5, 2, 0));
    a->GetTargets().Add(target);

    Transform shift;
    shift.SetTranslation(Vector(0, 0, 3));
    // The box starts inside out, with a huge minimum and a tiny maximum, so the first point met
    // replaces both. The outlines run from (10,0,0) to (11,1,0) and from (-5,2,0) to (-4,3,0);
    // together they span (-5,0,0) to (11,3,0), and the shift lifts both corners to z = 3.
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    a->GetExtents(shift, minimum, maximum);
    EXPECT_LT(minimum.Distance(Vector(-5, 0, 3)), 1e-12);
    EXPECT_LT(maximum.Distance(Vector(11, 3, 3)), 1e-12);
}

TEST_F(DatumCommands, PickedPointsAndCloudsBecomeTheDatumsMeasurements)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    GDTCheckFlatness* flatness = plate.AddFlatnessCheck("Flat", 0.1, "A");
    // The view is a local that the document and the current view refer to, so both are told to let
    // go of it at the end of the test.
    CTView view;
    doc.AddView(&view);
    SetCurrentView(&view);

    // Starts the picking and records the datum in the selection by reference, which is how the
    // bodies run below know whom the picks are for.
    a->AssociatePoints(0);
    SelectionWrapper& selection = *doc.m_pSelection;
    EXPECT_TRUE(selection.IsActive());
    DatumRef target;
    ASSERT_TRUE(selection.GetDatumRef(target));
    EXPECT_TRUE(target == a->GetDatumRef());

    // Points picked in the view arrive as the selection's point picks.
    selection.pointPicks.Add(TargetRef(plate.FaceGroup('C'), TargetIndex(0)));
    selection.pointPicks.Add(TargetRef(plate.FaceGroup('C'), TargetIndex(1)));
    // The body is run directly by its name, in place of a user finishing the picks in the view.
    SelectionBodyCall points(doc, view, SelectionMode::DatumPoints);
    ASSERT_TRUE(SelectionBodies::Run("DatumBase::TakePointPicks", points));
    // Nine points and the two picked make eleven, and the flatness check on the same feature gets
    // them too.
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 11u);
    EXPECT_EQ(flatness->GetMeasuredPoints().GetPointCount(), 11u);

    // The cloud body files what it is given by kind: a group joins the groups.
    selection.Clear();
    // The selection was cleared, so the datum is named again before the next body runs.
    selection.SetDatumRef(&target);
    selection.SetSelectedRefAt(0, plate.FaceGroup('B'));
    SelectionBodyCall clouds(doc, view, SelectionMode::DatumClouds);
    ASSERT_TRUE(SelectionBodies::Run("DatumBase::TakeCloudPicks", clouds));
    // The group of face B adds its nine points to the eleven.
    EXPECT_EQ(a->GetMeasuredPoints().GetPointCount(), 20u);

    // A datum deleted meanwhile takes nothing.
    doc.GetDatabase().RemoveDatum(target);
    // The selection still holds the reference, but A was the job's one datum, so no other has
    // moved into its index. Run still succeeds, as the body is found and simply has nothing to
    // fill.
    SelectionBodyCall late(doc, view, SelectionMode::DatumPoints);
    EXPECT_TRUE(SelectionBodies::Run("DatumBase::TakePointPicks", late));
    SetCurrentView(nullptr);
    doc.RemoveView(&view);
}

TEST_F(DatumCommands, HighlightFollowsTheDatumAndItsPoints)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    datum->ToggleHighlight();
    EXPECT_TRUE(datum->IsHighlighted());
    datum->ToggleHighlight();
    EXPECT_FALSE(datum->IsHighlighted());
}

TEST_F(DatumCommands, EachTrappingRunStartsItsOwnGroup)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("B");
    const CString collection = plate.collection->GetName();

    datum->OnTrapStart();
    EXPECT_TRUE(datum->IsActive());
    EXPECT_EQ(Trapped(*datum, collection, "P1"),
              std::make_pair(CString("DatumB_Measurements1"), CString("DatumB_Meas1_P1")));
    // The number counts trapping runs, not points, so a second point of the same run goes into the
    // same group.
    EXPECT_EQ(Trapped(*datum, collection, "P2"),
              std::make_pair(CString("DatumB_Measurements1"), CString("DatumB_Meas1_P2")));
    datum->OnTrapStop();
    EXPECT_FALSE(datum->IsActive());

    // A datum sharing its feature with a check names the group after the feature's faces.
    plate.AddFlatnessCheck("Flat", 0.1, "B");
    // Although this is the datum's second run, the number is 1 again under the new group name.
    datum->OnTrapStart();
    EXPECT_EQ(Trapped(*datum, collection, "P1"),
              std::make_pair(CString("SFM_66_Measurements1"), CString("SFM_66_Meas1_P1")));
    datum->OnTrapStop();
}

TEST_F(DatumCommands, ReportTablesShowTheLastEvaluationsPointsAndTheFeature)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    GReportTable before;
    ASSERT_TRUE(a->GetReportTable(before));
    EXPECT_EQ(before.GetTitle(), CString("GD&T Plane Datum Measurements - A"));
    EXPECT_EQ(DatumCell(before, 0, 1), "X");
    UINT rows = 0;
    UINT columns = 0;
    before.GetDimensions(rows, columns);
    // The one row is the column heading: the datum has measured points, but the table lists those
    // gathered by an evaluation.
    EXPECT_EQ(rows, 1u) << "no points before an evaluation";

    // Elements of a braced list are evaluated from left to right, so B is added to the job before
    // C.
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", 0.5, {a, plate.AddDatum("B"), plate.AddDatum("C")});
    ASSERT_EQ(check->Evaluate(), 1);
    GReportTable after;
    ASSERT_TRUE(a->GetReportTable(after));
    after.GetDimensions(rows, columns);
    // The heading row and A's nine points make ten. Evaluating a check that refers to A is enough
    // to fill A's own table.
    EXPECT_EQ(rows, 10u);
    EXPECT_EQ(after.GetHeaderRowCount(), 1);
    EXPECT_NE(DatumCell(after, 1, 0).find("::FaceA::A0"), std::string::npos);

    GReportTable feature;
    EXPECT_TRUE(a->GetDetailReportTable(feature));
    EXPECT_EQ(feature.GetTitle(), CString("GD&T Datum - A"));
}

TEST_F(DatumCommands, SelectingTheDatumTurnsTheViewToItsSavedView)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    CTView view;
    SetCurrentView(&view);
    PresetView saved;
    // The saved scale is to be taken over only with this flag set; the scale of 3.5 differs from
    // the new view's 1.0, so the change can be seen.
    saved.m_bRestoreZoom = TRUE;
    saved.m_viewScale = 3.5;
    a->SetPresetView(saved);

    doc.GetDatabase().NotifyItemSelected(b);
    EXPECT_EQ(view.GetScale(), 1.0) << "another item leaves the view";
    doc.GetDatabase().NotifyItemSelected(a);
    EXPECT_EQ(view.GetScale(), 3.5);
    // Reset before the local view is destroyed, so the current view never points at a dead object.
    SetCurrentView(nullptr);
}

// A plane feature that records its drawing.
struct RecordingPlane : GDTFeaturePlane {
    void Draw(CTView*) override
    {
        ++draws;
        // Noted during the drawing itself, because the datum puts the feature's highlight back as
        // soon as the drawing is over.
        drawnHighlighted = IsHighlighted();
    }
    int draws = 0;
    bool drawnHighlighted = false;
};

TEST_F(DatumCommands, TheFeatureIsDrawnHighlightedOnlyWhileTheDatumIsActive)
{
    MeasuredPlate plate(doc);
    DatumBase* datum = plate.AddDatum("A");
    auto* feature = new RecordingPlane;
    datum->SetFeature(feature);

    // RecordingPlane's Draw does not use its view, so null will do here.
    datum->DrawFeatures(nullptr);
    EXPECT_EQ(feature->draws, 0) << "neither active nor the tree's current item";
    datum->SetActive(true);
    datum->DrawFeatures(nullptr);
    EXPECT_EQ(feature->draws, 1);
    EXPECT_TRUE(feature->drawnHighlighted);
    EXPECT_FALSE(feature->IsHighlighted()) << "its own highlight is given back";
}

TEST_F(DatumCommands, WithoutMeasuredPointsTheTableHasOnlyItsTitle)
{
    MeasuredPlate plate(doc);
    DatumBase* a = plate.AddDatum("A");
    a->GetMeasuredPoints().DeleteAll();
    GReportTable table;
    ASSERT_TRUE(a->GetReportTable(table));
    UINT rows = 0;
    UINT columns = 0;
    table.GetDimensions(rows, columns);
    // Not even the column heading is there, unlike a datum that has points but has not been
    // evaluated, whose table has one row.
    EXPECT_EQ(rows, 0u);
}
// A new job with the main frame around it, the current job while the body runs.
void InJobWithFrame(const std::function<void(CTDoc&, CMainFrame&)>& body)
{
    // Locals are destroyed in reverse order, so the frame goes first, then the job, and the
    // application last. A failed ASSERT returns before body is called, which is also why this
    // function and the lambdas given to it return nothing.
    CWinApp application{"Veltrane"};
    CTDoc doc;
    CMainFrame frame;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(LoadFrameOnDocument(frame, doc, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    application.m_pMainWnd = &frame;
    body(doc, frame);
    // The frame is destroyed on return, so the application must not keep its address.
    application.m_pMainWnd = nullptr;
}

TEST(DatumPopup, OffersTheDatumCommandsWithTheirTicks)
{
    MenuRecordingHost host;
    // Turns what the host finds wrong into a test failure, with the host's own message.
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    InJobWithFrame([&](CTDoc& doc, CMainFrame& frame) {
        MeasuredPlate plate(doc);
        DatumBase* datum = plate.AddDatum("A");
        // An active datum shows as a tick at Highlight, and one kept out of the composite report
        // as no tick at its entry; the two are set opposite ways so that both states are seen.
        datum->SetActive(true);
        datum->SetInCompositeReport(false);
        POINT at{10, 10};
        // An answer of 0 closes the popup without choosing a command, so the menu can be examined
        // and nothing is run.
        host.AnswerMenu(0);
        datum->ShowContextMenu(&at, &frame.GetTreeBar().GetTree());
        for (const char* entry : {"Associate Points", "Associate Clouds", "Clear Point/Cloud Associations", "Delete",
                                  "Highlight", "Generate Quick Report"})
            EXPECT_TRUE(host.Offers(entry)) << entry;
        const auto ticked = [&](const char* entry) {
            return std::find(host.checked.begin(), host.checked.end(), CString(entry)) != host.checked.end();
        };
        EXPECT_TRUE(ticked("Highlight"));
        EXPECT_FALSE(ticked("Include in Composite Quick Reports"));
    });
}

// Keeps whether the popup's "Inspection" commands could be chosen.
class InspectionMenuHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        // The states are read from the request's menu while the popup is being shown, before the
        // answer is given.
        for (UINT id : {ID_INSPECTION_DESIGN, ID_INSPECTION_REHEARSE, ID_INSPECT}) {
            const UINT state = request.menu->GetMenuState(id, MF_BYCOMMAND);
            // GetMenuState gives UINT(-1) for a command that is not in the menu, so a missing
            // command counts as not enabled, just like a greyed one.
            enabled.push_back(state != UINT(-1) && !(state & MF_GRAYED));
        }
        // The base class still gives the queued answer, so AnswerMenu works as with the plain
        // host.
        return ScriptedUiHost::TrackPopupMenu(request);
    }
    std::vector<bool> enabled;
};

TEST(DatumPopup, InspectionCommandsRunTheJobsGuideForTheDatumAlone)
{
    InspectionMenuHost host;
    InJobWithFrame([&](CTDoc& doc, CMainFrame& frame) {
        MeasuredPlate plate(doc);
        DatumBase* datum = plate.AddDatum("A");
        // A second datum that must not turn up among the guide's items.
        plate.AddDatum("B");
        POINT at{10, 10};
        host.AnswerMenu(0);
        datum->ShowContextMenu(&at, &frame.GetTreeBar().GetTree());
        EXPECT_EQ(host.enabled, (std::vector<bool>{true, true, true}));
        // A check's popup offers them too.
        host.enabled.clear();
        host.AnswerMenu(0);
        plate.AddFlatnessCheck("Flat", 0.1, "A")->ShowContextMenu(&at, &frame.GetTreeBar().GetTree());
        EXPECT_EQ(host.enabled, (std::vector<bool>{true, true, true}));

        Guide& guide = doc.GetGuide();
        const struct {
            void (DatabaseItem::*command)();
            int mode;
        } commands[] = {{&DatabaseItem::InspectionDesign, Guide::kDesign},
                        {&DatabaseItem::InspectionRehearse, Guide::kRehearsal},
                        {&DatabaseItem::Inspect, Guide::kInspection}};
        // Each command replaces what the guide had: the list holds one item after all three runs,
        // and the mode is that of the latest command.
        for (const auto& each : commands) {
            (datum->*each.command)();
            EXPECT_EQ(guide.GetMode(), each.mode);
            ASSERT_EQ(guide.GetItems().size(), 1u);
            EXPECT_EQ(guide.GetItems()[0], static_cast<DatabaseItem*>(datum));
            EXPECT_TRUE(datum->IsActive());
        }
        // Takes the guide out of its last mode before the frame and the job are destroyed.
        guide.Reset();
    });
}

} // namespace
