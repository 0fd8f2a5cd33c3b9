// Watches attached to instruments from the picks, fed by live readings, and pointing an instrument
// at a point; the last ones also through the simulated instrument program.
#include "SampleModels.h"
#include "document/JobWindowObserver.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "instruments/devices/DTheoMonitor.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/TrimmedSurf.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "relationships/DPtToSurfQueryOpts.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfProjOpts.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using namespace std::chrono_literals;

namespace
{

VXIPUpdate Update(const Vector& reading)
{
    VXIPUpdate packet;
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point = reading;
    data->m_valid = 1;
    packet.m_data.Add(data);
    return packet;
}

class Watches : public ::testing::Test
{
protected:
    Watches()
    {
        tracker = &job.AddTracker();
        group = new Container;
        group->SetName("G");
        job.ActiveCollection().GetBlobs().Add(group);
        group->AddTarget(Vector(10, 20, 30), "P1", 0.0);
        group->AddTarget(Vector(0, 0, 0), "P2", 0.0);
        group->AddTarget(Vector(20, 20, 30), "P3", 0.0);
    }
    ~Watches() override
    {
        job.doc.ClearAllWatchWindows();
    }

    TargetRef Point(int index) const { return TargetRef(group->GetRef(), TargetIndex(index)); }
    void Run(const char* body, std::initializer_list<const CollectionRef*> picks)
    {
        job.doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            job.doc.m_pSelection->SetSelectedRefAt(i++, *pick);
        SelectionBodyCall call(job.doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(body, call));
    }
    WatchItem& Last() { return tracker->GetWatchItems()[tracker->GetWatchItems().GetUpperBound()]; }
    static CString Box(WatchItem& item, int index)
    {
        DWatchWindow* window = item.GetWindow().GetWindow();
        if (!window || window->GetTextBoxes()[index].m_lines.GetSize() == 0)
            return CString();
        return window->GetTextBoxes()[index].m_lines[0];
    }
    static bool Highlighted(WatchItem& item, int index)
    {
        return item.GetWindow().GetWindow()->GetTextBoxes()[index].m_bHighlighted != 0;
    }
    void Live(const Vector& reading)
    {
        VXIPUpdate packet = Update(reading);
        tracker->OnUpdatePacket(packet);
    }

    InstrumentTestJob job;
    CTView view;
    XYZDevice* tracker = nullptr;
    Container* group = nullptr;
};

TEST_F(Watches, PointWatchFromThePicksShowsTheWayToTheNominal)
{
    const InstrumentRef instrument = tracker->GetRef();
    const TargetRef point = Point(0);
    Run("CTDoc::OnViewWatchWindowAddPointToPoint", {&instrument, &point});
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    WatchItem& watch = Last();
    ASSERT_TRUE(dynamic_cast<WatchPoint*>(&watch));
    EXPECT_NE(watch.m_strName.Find("P1"), -1) << watch.m_strName;
    EXPECT_FALSE(watch.m_bToleranceOn);

    Live(Vector(13, 24, 30));
    EXPECT_EQ(Box(watch, 0), CString("X"));
    EXPECT_EQ(Box(watch, 1), CString("   -3.0000"));
    EXPECT_EQ(Box(watch, 3), CString("   -4.0000"));
    EXPECT_EQ(Box(watch, 7), CString("    5.0000"));
    EXPECT_FALSE(Highlighted(watch, 7));

    watch.CloseWindow(); // the next reading ends the item
    Live(Vector(13, 24, 30));
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 0ul);
}

// A window that counts the job tree refreshes.
class TreeRefreshes : public JobWindowObserver
{
public:
    TreeRefreshes() { RegisterJobWindow(); }
    ~TreeRefreshes() override { UnregisterJobWindow(); }
    void OnTreeRefresh(bool repaintOnly) override { count += repaintOnly ? 0 : 1; }
    int count = 0;
};

TEST_F(Watches, PointWatchTakesAPointToleranceGivenInAFrameWithTheWorkingFramesAxes)
{
    BlobRef working, same, turned;
    Transform moved, rotated;
    moved.SetTranslation(5, 5, 5);
    rotated.SetRotation(Vector(0, 0, 1), 30.0);
    job.doc.AddNamedFrame(working, moved, "Working");
    job.doc.AddNamedFrame(same, Transform(), "Same Axes");
    job.doc.AddNamedFrame(turned, rotated, "Turned");
    ASSERT_TRUE(job.doc.SetWorkingFrame(working));
    const struct {
        const BlobRef* stored;
        bool taken;
    } cases[] = {{&working, true}, {&same, true}, {&turned, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(job.doc.GetDatabase().GetBlob(*c.stored)->GetName().GetString());
        VectorTolerance tolerance;
        tolerance.m_tolerance[VectorTolerance::magnitude].Set(0.0, 0.5);
        group->GetTargets().GetAt(0ul)->GetTolerance().SetTolerance(*c.stored, tolerance);
        const InstrumentRef instrument = tracker->GetRef();
        const TargetRef point = Point(0);
        Run("CTDoc::OnViewWatchWindowAddPointToPoint", {&instrument, &point});
        WatchItem& watch = Last();
        EXPECT_EQ(std::string(watch.GetTitle().GetString()).find("(Pt. Tol)") != std::string::npos, c.taken)
            << watch.GetTitle().GetString();
        watch.CloseWindow();
        Live(Vector(13, 24, 30));
    }
    // The tree and the view are refreshed for the new watch.
    TreeRefreshes tree;
    job.doc.AddPointWatch(tracker->GetRef(), Point(0), 0.0, -1);
    EXPECT_EQ(tree.count, 1);
}

TEST_F(Watches, OnlyAWatchMadeFromThePicksEndsTheSelectionMode)
{
    const InstrumentRef instrument = tracker->GetRef();
    const TargetRef point = Point(0);
    // A plan step's or the job tree's watch: the operator's running selection goes on.
    SelectionWrapper& selection = *job.doc.m_pSelection;
    selection.mode = SelectionMode::ViewWatchWindowAddPointToPoint;
    selection.step = 1;
    job.doc.AddPointWatch(instrument, point, 0.0, 3);
    job.doc.AddInstrumentWatch(instrument, 4);
    EXPECT_EQ(selection.mode, SelectionMode::ViewWatchWindowAddPointToPoint);
    EXPECT_EQ(selection.step, 1);
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 2ul);

    // The picks' bodies end the mode that gathered them.
    const struct {
        const char* body;
        std::initializer_list<const CollectionRef*> picks;
    } bodies[] = {
        {"CTDoc::OnViewWatchWindowAddPointToPoint", {&instrument, &point}},
        {"CTDoc::OnViewWatchWindowAddInstrumentSPoint", {&instrument}},
        {"CTDoc::OnViewWatchWindowAddClosestPoint", {&instrument}},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.body);
        job.doc.m_pSelection->Clear();
        int i = 0;
        for (const CollectionRef* pick : b.picks)
            job.doc.m_pSelection->SetSelectedRefAt(i++, *pick);
        selection.mode = SelectionMode::ViewWatchWindowAddPointToPoint;
        SelectionBodyCall call(job.doc, view, selection.mode);
        ASSERT_TRUE(SelectionBodies::Run(b.body, call));
        EXPECT_EQ(selection.mode, SelectionMode::None);
    }
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 5ul);
}

TEST_F(Watches, PointWatchJudgesComponentMagnitudesInCartesianModeOnly)
{
    job.doc.AddPointWatch(tracker->GetRef(), Point(0), 0.0, -1);
    auto& watch = dynamic_cast<WatchPoint&>(Last());
    watch.m_tolerance.m_tolerance[VectorTolerance::x].Set(-2.0, 2.0);   // |-3| exceeds it
    watch.m_tolerance.m_tolerance[VectorTolerance::y].Set(-4.0, 4.0);   // |-4| lies on the limit
    watch.m_tolerance.m_tolerance[VectorTolerance::magnitude].Set(5.5, 9.0); // 5 is below the low limit
    watch.m_bToleranceOn = 1;
    Live(Vector(13, 24, 30));
    EXPECT_TRUE(Highlighted(watch, 1));
    EXPECT_FALSE(Highlighted(watch, 3));
    EXPECT_TRUE(Highlighted(watch, 7));
    EXPECT_EQ(watch.m_states[WatchPointBase::xState], 0);
    EXPECT_EQ(watch.m_states[WatchPointBase::yState], 1);
    EXPECT_EQ(watch.m_states[WatchPointBase::zState], -1);
    EXPECT_EQ(watch.m_states[WatchPointBase::magnitudeState], 0);
    EXPECT_TRUE(watch.m_bOutOfTolerance);
    const TextBox& x = watch.GetWindow().GetWindow()->GetTextBoxes()[1];
    EXPECT_EQ(x.m_topTag, CString("    2.0000"));
    EXPECT_TRUE(x.m_topTagHighlighted);

    watch.m_nCoordinateMode = WatchItem::cylindrical;
    Live(Vector(13, 24, 30));
    for (int box : {1, 3, 5, 7})
        EXPECT_FALSE(Highlighted(watch, box)) << box;
    for (int state : watch.m_states)
        EXPECT_EQ(state, -1);
}

TEST_F(Watches, ClosestPointTakesTheFirstOfEqualDistances)
{
    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(group->GetRef()));
    BKWObArray<TargetRef> points;
    TargetRef found;
    EXPECT_FALSE(job.doc.FindClosestPoint(Vector(15, 20, 30), BKWObArray<BlobRef>(), points, found));
    points.Add(new TargetRef(Point(2)));
    ASSERT_TRUE(job.doc.FindClosestPoint(Vector(15, 20, 30), groups, points, found)); // P1 and P3 tie
    EXPECT_EQ(found, Point(0));
    ASSERT_TRUE(job.doc.FindClosestPoint(Vector(15, 20, 30), BKWObArray<BlobRef>(), points, found));
    EXPECT_EQ(found, Point(2));
    EXPECT_FALSE(job.doc.FindClosestPoint(Vector(1.0e6, 0, 0), BKWObArray<BlobRef>(), BKWObArray<TargetRef>(), found));
    group->AddTarget(Vector(2.0e6, 0, 0), "Far", 0.0);
    EXPECT_FALSE(job.doc.FindClosestPoint(Vector(3.0e6, 0, 0), groups, BKWObArray<TargetRef>(), found));

    job.doc.AddClosestPointWatch(tracker->GetRef(), groups, BKWObArray<TargetRef>(), 0.0, 7);
    WatchItem& watch = Last();
    EXPECT_EQ(watch.m_strName, CString("Closest Point"));
    EXPECT_EQ(watch.m_result.GetStepIndex(), 7);
    Live(Vector(1, 0, 0));
    DWatchWindow* window = watch.GetWindow().GetWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->GetTextBoxes()[9].m_lines.GetSize(), 2);
    EXPECT_EQ(window->GetTextBoxes()[9].m_lines[1], CString("P2"));
    EXPECT_EQ(Box(watch, 7), CString("    1.0000"));
}

TEST_F(Watches, ClosestPointJudgesByAPointToleranceInAFrameOfTheReportingFramesAxes)
{
    // The tolerance is stored in one frame; the watch reports in another with the same axes elsewhere.
    BlobRef stored, reporting;
    job.doc.AddNamedFrame(stored, Transform(), "Stored");
    Transform moved;
    moved.SetTranslation(5, 5, 5);
    job.doc.AddNamedFrame(reporting, moved, "Reporting");
    VectorTolerance tolerance;
    tolerance.m_tolerance[VectorTolerance::magnitude].Set(0.0, 0.5);
    group->GetTargets().GetAt(1ul)->GetTolerance().SetTolerance(stored, tolerance);

    BKWObArray<BlobRef> groups;
    groups.Add(new BlobRef(group->GetRef()));
    job.doc.AddClosestPointWatch(tracker->GetRef(), groups, BKWObArray<TargetRef>(), 0.0, -1);
    WatchItem& watch = Last();
    watch.m_reportingFrame->SetFrameRef(reporting);
    Live(Vector(1, 0, 0)); // 1 from P2, beyond its 0.5
    EXPECT_TRUE(Highlighted(watch, 7));
    EXPECT_NE(std::string(watch.GetTitle().GetString()).find("(Pt. Tol)"), std::string::npos);

    // A reporting frame turned away from the stored one leaves the point's tolerance out.
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 30.0);
    job.doc.GetDatabase().GetBlob(reporting)->SetTransform(turned);
    Live(Vector(1, 0, 0));
    EXPECT_FALSE(Highlighted(watch, 7));
    EXPECT_EQ(std::string(watch.GetTitle().GetString()).find("(Pt. Tol)"), std::string::npos);
}

TEST_F(Watches, InstrumentWatchShowsTheLivePointAndClearAllEndsEveryWatch)
{
    const InstrumentRef instrument = tracker->GetRef();
    Run("CTDoc::OnViewWatchWindowAddInstrumentSPoint", {&instrument});
    job.doc.AddPointWatch(tracker->GetRef(), Point(1), 0.0, -1);
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 2ul);
    WatchItem& watch = tracker->GetWatchItems()[0];
    EXPECT_EQ(watch.m_strName, tracker->GetFullName());
    Live(Vector(1.5, -2, 3));
    EXPECT_EQ(Box(watch, 1), CString("    1.5000"));
    EXPECT_EQ(Box(watch, 3), CString("   -2.0000"));

    BKWObArray<WatchItem> all;
    EXPECT_TRUE(job.doc.GetAllWatchItems(all));
    EXPECT_EQ(all.GetSize(), 2ul);
    all.RemoveAll();

    job.doc.ClearAllWatchWindows();
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 0ul);
    EXPECT_FALSE(job.doc.GetAllWatchItems(all));

    // The list is appended to: one that already holds an item answers true with no watches left.
    WatchItem* kept = new WatchItem;
    all.Add(kept);
    EXPECT_TRUE(job.doc.GetAllWatchItems(all));
    EXPECT_EQ(all.GetSize(), 1ul);
    all.RemoveAll();
    delete kept;
}

TEST_F(Watches, ObjectsWatchFromThePicksAsksItsOptionsFirst)
{
    auto* line = new Line;
    line->SetName("Edge");
    line->SetFromPoints(Vector(0, 0, 0), Vector(100, 0, 0));
    job.ActiveCollection().GetBlobs().Add(line);
    const InstrumentRef instrument = tracker->GetRef();
    const BlobRef edge = line->GetRef();

    job.host.AnswerModal<DPtToSurfQueryOpts>(
        [](DPtToSurfQueryOpts& options) { platform::UserActions::Click(options, IDCANCEL); });
    Run("CTDoc::OnViewWatchWindowAddPointToObjects", {&instrument, &edge});
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 0ul); // cancelled: nothing added

    job.host.AnswerModal<DPtToSurfQueryOpts>(
        [](DPtToSurfQueryOpts& options) { platform::UserActions::Click(options, IDOK); });
    Run("CTDoc::OnViewWatchWindowAddPointToObjects", {&instrument, &edge});
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    auto* watch = dynamic_cast<WatchObjects*>(&Last());
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->m_strName, CString("Edge"));
    EXPECT_EQ(watch->m_objects.GetSize(), 1ul);
    EXPECT_EQ(watch->m_surfaces.GetSize(), 0ul);
    EXPECT_TRUE(watch->m_options.m_bOutput[0]); // the first indicator style
    EXPECT_FALSE(watch->m_options.m_bOutput[1]);
    EXPECT_TRUE(watch->m_options.m_bOverrideTargetValue); // only lines: no probe offset
    EXPECT_EQ(watch->m_options.m_dOverrideValue, 0.0);

    Live(Vector(40, 3, 4)); // 5 from the line
    EXPECT_NEAR(watch->m_closestPoint.Distance(Vector(40, 0, 0)), 0.0, 1e-9);
    EXPECT_EQ(Box(*watch, 7), CString("    5.0000"));

    // With nothing left to project, a refresh in another coordinate form shows the last points again.
    job.doc.GetDatabase().RemoveBlob(edge);
    EXPECT_EQ(watch->m_objects.GetSize(), 0ul);
    watch->m_nCoordinateMode = WatchItem::cylindrical; // the window's "Cylindric"
    watch->Refresh();
    EXPECT_EQ(Box(*watch, 0), CString("R"));
    EXPECT_EQ(Box(*watch, 7), CString("    5.0000"));
}

TEST_F(Watches, ObjectsWatchMeasuresItsSurfacesAsOneShapeAndItsOtherObjectsOneByOne)
{
    auto* plate = new TrimmedSurf; // 100 x 60 x 5, its top face at z = 5
    plate->SetBrep(sample::PlateWithHole().release());
    job.ActiveCollection().GetBlobs().Add(plate);
    plate->UpdateGeometry();
    auto* line = new Line;
    line->SetFromPoints(Vector(0, 0, 20), Vector(100, 0, 20));
    job.ActiveCollection().GetBlobs().Add(line);
    SurfProjOpts options;
    WatchObjects::UseZeroOffset(options);
    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(plate->GetRef()));
    objects.Add(new BlobRef(line->GetRef()));
    ASSERT_TRUE(job.doc.AddObjectsWatch(tracker->GetRef(), objects, options, 0.0, -1));
    auto* watch = dynamic_cast<WatchObjects*>(&Last());
    ASSERT_TRUE(watch);
    ASSERT_EQ(watch->m_surfaces.GetSize(), 1ul);
    EXPECT_TRUE(watch->m_pSurfaceShape->IsBuilt());

    Live(Vector(20, 10, 8)); // 3 above the plate, 14.1 from the line
    EXPECT_NEAR(watch->m_closestPoint.Distance(Vector(20, 10, 5)), 0.0, 1e-6);
    EXPECT_EQ(Box(*watch, 7), CString("    3.0000"));
    Live(Vector(20, 1, 19)); // 1.4 from the line, 14 above the plate
    EXPECT_NEAR(watch->m_closestPoint.Distance(Vector(20, 0, 20)), 0.0, 1e-9);
}

TEST_F(Watches, ObjectsWatchOfLinesAndCurvesTakesNoProbeOffset)
{
    auto* line = new Line;
    line->SetFromPoints(Vector(0, 0, 0), Vector(100, 0, 0));
    auto* curve = new BSCurve;
    curve->SetName("Spline");
    job.ActiveCollection().GetBlobs().Add(line);
    job.ActiveCollection().GetBlobs().Add(curve);
    const InstrumentRef instrument = tracker->GetRef();
    const BlobRef edge = line->GetRef();
    const BlobRef spline = curve->GetRef();

    job.host.AnswerModal<DPtToSurfQueryOpts>(
        [](DPtToSurfQueryOpts& options) { platform::UserActions::Click(options, IDOK); });
    Run("CTDoc::OnViewWatchWindowAddPointToObjects", {&instrument, &edge, &spline});
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    auto* watch = dynamic_cast<WatchObjects*>(&Last());
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->m_objects.GetSize(), 2ul);
    EXPECT_TRUE(watch->m_options.m_bOverrideTargetValue); // lines and curves: no probe offset
    EXPECT_EQ(watch->m_options.m_dOverrideValue, 0.0);
}

TEST_F(Watches, ObjectsWatchOfAPlanKeepsItsToleranceButNotTheSwitch)
{
    auto* line = new Line;
    line->SetFromPoints(Vector(0, 0, 0), Vector(0, 10, 0));
    job.ActiveCollection().GetBlobs().Add(line);
    SurfProjOpts options;
    EXPECT_FALSE(job.doc.AddObjectsWatch(tracker->GetRef(), BKWObArray<BlobRef>(), options, 0.5, 3));
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 0ul);

    BKWObArray<BlobRef> objects;
    objects.Add(new BlobRef(line->GetRef()));
    ASSERT_TRUE(job.doc.AddObjectsWatch(tracker->GetRef(), objects, options, 0.5, 3));
    WatchItem& watch = Last();
    EXPECT_EQ(watch.m_dTolerance, 0.5);
    EXPECT_FALSE(watch.m_bToleranceOn);
    EXPECT_EQ(watch.m_result.GetStepIndex(), 3);

    options.m_dTolerance = 0.2;
    ASSERT_TRUE(job.doc.AddObjectsWatch(tracker->GetRef(), objects, options, 0.0, -1));
    EXPECT_EQ(Last().m_dTolerance, 0.2);
    EXPECT_TRUE(Last().m_bToleranceOn);
}

TEST_F(Watches, TheJobTreeAddsAWatchOfTheInstrument)
{
    DatabaseItem& node = *tracker; // the tree's "Add Watch Window" reaches the item through its base
    node.AddWatchWindow();
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);
    EXPECT_EQ(Last().m_strName, tracker->GetFullName());
    EXPECT_EQ(Last().m_result.GetStepIndex(), -1);
    Live(Vector(1, 2, 3));
    EXPECT_EQ(Box(Last(), 1), CString("    1.0000"));
}

TEST_F(Watches, TheJobTreesWatchesOfPointsGroupsAndObjectsNeedALiveInstrument)
{
    auto* line = new Line;
    line->SetFromPoints(Vector(0, 0, 0), Vector(0, 10, 0));
    job.ActiveCollection().GetBlobs().Add(line);
    std::vector<DatabaseItem*> nodes{job.doc.GetDatabase().GetTarget(Point(0)), group, line};
    for (DatabaseItem* node : nodes) {
        job.host.AnswerMessageBox(IDOK, "There are no live instruments!");
        node->AddWatchWindow();
    }
    EXPECT_EQ(tracker->GetWatchItems().GetSize(), 0ul);
}

TEST_F(Watches, RemovingTheReportingFrameClosesTheWatchAndRemovedObjectsLeaveTheObjectsWatch)
{
    auto* frame = new Frame;
    frame->SetName("F");
    job.ActiveCollection().GetBlobs().Add(frame);
    auto* first = new Line;
    first->SetFromPoints(Vector(0, 0, 0), Vector(0, 10, 0));
    job.ActiveCollection().GetBlobs().Add(first);
    auto* second = new Line;
    second->SetFromPoints(Vector(5, 0, 0), Vector(5, 10, 0));
    job.ActiveCollection().GetBlobs().Add(second);
    const BlobRef frameRef = frame->GetRef(), firstRef = first->GetRef(), secondRef = second->GetRef();

    job.doc.AddPointWatch(tracker->GetRef(), Point(0), 0.0, -1);
    WatchItem& inFrame = Last();
    inFrame.m_reportingFrame->SetFrameRef(frameRef);
    BKWObArray<BlobRef> lines;
    lines.Add(new BlobRef(firstRef));
    lines.Add(new BlobRef(secondRef));
    SurfProjOpts options;
    ASSERT_TRUE(job.doc.AddObjectsWatch(tracker->GetRef(), lines, options, 0.0, -1));
    auto& objects = dynamic_cast<WatchObjects&>(Last());

    // The frame goes: its watch closes and reports in the working frame; the other stays open.
    job.doc.GetDatabase().RemoveBlob(frameRef);
    EXPECT_FALSE(inFrame.GetWindow().Exists());
    EXPECT_TRUE(inFrame.m_reportingFrame->UsesWorkingFrame());
    EXPECT_TRUE(objects.GetWindow().Exists());
    // The objects behind the frame moved down by one.
    ASSERT_EQ(objects.m_objects.GetSize(), 2ul);
    EXPECT_EQ(objects.m_objects[0].GetBlobIndex().GetIndex(), firstRef.GetBlobIndex().GetIndex() - 1);

    // A watched object goes: it leaves the list and the other is still followed.
    job.doc.GetDatabase().RemoveBlob(*objects.m_objects.GetAt(0ul));
    ASSERT_EQ(objects.m_objects.GetSize(), 1ul);
    EXPECT_EQ(job.doc.GetDatabase().GetBlob(objects.m_objects[0]), second);
    Live(Vector(7, 4, 0));
    EXPECT_LT(objects.m_closestPoint.Distance(Vector(5, 4, 0)), 1e-9);
}

TEST_F(Watches, ANewWorkingFrameShowsAtOnceWithoutANewReading)
{
    job.doc.AddInstrumentWatch(tracker->GetRef(), -1);
    Live(Vector(1, 2, 3));
    ASSERT_EQ(Box(Last(), 1), CString("    1.0000"));
    Transform shifted;
    shifted.SetTranslation(Vector(4, 0, 0));
    BlobRef frame;
    job.doc.AddNamedFrame(frame, shifted, "Shifted");
    ASSERT_TRUE(job.doc.SetWorkingFrame(frame));
    EXPECT_EQ(Box(Last(), 1), CString("   -3.0000"));
}

TEST_F(Watches, PointingADisconnectedInstrumentIsRefused)
{
    const InstrumentRef instrument = tracker->GetRef();
    const TargetRef point = Point(0);
    job.host.AnswerMessageBox(IDOK, "This function only works when the instrument is connected.");
    job.doc.m_pSelection->Clear();
    job.doc.m_pSelection->SetSelectedRefAt(0, instrument);
    job.doc.m_pSelection->SetSelectedRefAt(1, point);
    EXPECT_EQ(job.doc.PointInstrumentAtPoint(), 0);
}

TEST_F(Watches, ObserverWatchesFollowTheObserverAndClearWithTheRest)
{
    DTheoMonitor* monitor = job.doc.ShowTheodoliteMonitor();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(job.doc.ShowTheodoliteMonitor(), monitor); // one observer
    EXPECT_EQ(monitor->m_selected.GetSize(), 0ul);        // no instrument is connected
    job.doc.m_theoObserverLines.Add("line one");
    job.doc.AddTheodoliteObserverDataWatch();
    job.doc.m_observerPoint = Vector(1, 2, 3);
    job.doc.AddTheodoliteObserverPointWatch();
    const TargetRef point = Point(2);
    job.doc.m_pSelection->Clear();
    job.doc.m_pSelection->SetSelectedRefAt(0, point);
    job.doc.AddTheodoliteObserverPointWatchTo();
    EXPECT_EQ(monitor->m_goal, Vector(20, 20, 30));
    ASSERT_EQ(job.doc.m_watchItems.GetSize(), 3ul);
    WatchItem& current = job.doc.m_watchItems[1];
    EXPECT_EQ(Box(current, 1), CString("    1.0000"));
    WatchItem& toPoint = job.doc.m_watchItems[2];
    EXPECT_EQ(toPoint.m_strName.Find("Data Observer to:"), 0) << toPoint.m_strName;
    EXPECT_EQ(Box(toPoint, 1), CString("   19.0000"));

    current.CloseWindow();
    job.doc.RefreshTheodoliteObserverWatches();
    EXPECT_EQ(job.doc.m_watchItems.GetSize(), 2ul);
    job.doc.ClearAllWatchWindows();
    EXPECT_EQ(job.doc.m_watchItems.GetSize(), 0ul);
    monitor->DestroyWindow();
    EXPECT_EQ(job.doc.GetTheodoliteMonitor(), nullptr);
}

// The simulated instrument program streams live readings of its one target T1 at (10, 20, 30).
class WatchesOverTheLink : public Watches
{
protected:
    void Start()
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << SimulatorPath();
        job.doc.ClearAllWatchWindows();
        linked = &job.AddTracker(true);
        std::vector<std::string> args = CAppLauncher::SplitArguments(linked->GetInterfaceCommandLine(false, ""));
        for (const char* extra : {"--target", "T1,10,20,30", "--live-interval", "5"})
            args.push_back(extra);
        linked->ExpectInterface([this] { return simulator.IsRunning(); });
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
            [this] { return linked->IsInterfaceConnected() && linked->GetQuickSock().GetDestinationAddress().IsSet(); },
            10s));
    }

    XYZDevice* linked = nullptr;
    platform::Process simulator;
};

TEST_F(WatchesOverTheLink, TheJobTreeWatchesAPointAGroupAndAnObjectWithTheLiveInstrument)
{
    auto* line = new Line;
    line->SetFromPoints(Vector(0, 0, 0), Vector(0, 10, 0));
    job.ActiveCollection().GetBlobs().Add(line);
    Start();
    std::vector<DatabaseItem*> nodes{job.doc.GetDatabase().GetTarget(Point(2)), group, line};
    for (DatabaseItem* node : nodes)
        node->AddWatchWindow();
    BKWObArray<WatchItem>& items = linked->GetWatchItems();
    ASSERT_EQ(items.GetSize(), 3ul);
    auto* point = dynamic_cast<WatchPoint*>(&items[0]);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->m_nominal, Vector(20, 20, 30));
    ASSERT_TRUE(dynamic_cast<WatchClosestPoint*>(&items[1]));
    auto* objects = dynamic_cast<WatchObjects*>(&items[2]);
    ASSERT_TRUE(objects);
    // A line alone takes no probe offset.
    EXPECT_TRUE(objects->m_options.m_bOverrideTargetValue);
    EXPECT_EQ(objects->m_options.m_dOverrideValue, 0.0);

    // The group's watch names the point nearest to the live point.
    WatchItem& closest = items[1];
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !Box(closest, 7).IsEmpty(); }, 10s));
    const Vector live = linked->GetLivePoint();
    int nearest = 0;
    for (int i = 1; i < 3; ++i)
        if (group->GetTargets().GetAt(TargetIndex(i))->GetPosition()->Distance(live) <
            group->GetTargets().GetAt(TargetIndex(nearest))->GetPosition()->Distance(live))
            nearest = i;
    const CStringArray& names = closest.GetWindow().GetWindow()->GetTextBoxes()[9].m_lines;
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1], group->GetTargets().GetAt(TargetIndex(nearest))->GetName());
    job.doc.ClearAllWatchWindows();
}

TEST_F(WatchesOverTheLink, PointWatchFollowsTheStreamAndThePointIsAimedAt)
{
    Start();
    InstrumentRef found;
    ASSERT_TRUE(job.doc.FindFirstConnectedInstrument(found));
    EXPECT_EQ(found, linked->GetRef());

    job.doc.AddPointWatch(linked->GetRef(), Point(2), 0.0, -1); // P3 at (20, 20, 30)
    WatchItem& watch = linked->GetWatchItems()[0];
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !Box(watch, 7).IsEmpty(); }, 10s));
    // The window shows the way from the latest reading (in the job's frame) to the nominal.
    const Vector toGo = Vector(20, 20, 30) - linked->GetLivePoint();
    CString x, d;
    x.Format("% 10.4f", toGo.x);
    d.Format("% 10.4f", toGo.Length());
    EXPECT_EQ(Box(watch, 1), x);
    EXPECT_EQ(Box(watch, 7), d);
    EXPECT_GT(toGo.Length(), 1.0); // T1 is not P3

    const InstrumentRef instrument = linked->GetRef();
    const TargetRef point = Point(0);
    job.doc.m_pSelection->Clear();
    job.doc.m_pSelection->SetSelectedRefAt(0, instrument);
    job.doc.m_pSelection->SetSelectedRefAt(1, point);
    EXPECT_NE(job.doc.PointInstrumentAtPoint(), 0);
    job.doc.ClearAllWatchWindows();
}

} // namespace
