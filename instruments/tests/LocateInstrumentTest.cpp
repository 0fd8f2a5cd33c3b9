// Locating an instrument through the selection bodies and the locate-by-nominals dialog, without a link:
// frame to frame, best fit of two groups, the dialog's pairing, statuses and refusals, and the undo.
#include "document/constructions/DPlaneLinePoint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/GenVec.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using platform::UserActions;

Transform Placement(const Vector& translation, const Vector& angles)
{
    Transform t;
    t.SetTranslationRotation(translation, angles);
    return t;
}

double Gap(const Transform& a, const Transform& b)
{
    double gap = 0.0;
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(0, 0, 100)})
        gap = std::max(gap, (a * p - b * p).Length());
    return gap;
}

// Stands in for the main window: keeps the statuses of the plan results posted to it.
class PlanResultWindow : public CWnd
{
public:
    PlanResultWindow()
    {
        MapMessage(CTDoc::WM_VX_MPRESULT, [this](WPARAM result, LPARAM) {
            std::unique_ptr<MPResult> received(reinterpret_cast<MPResult*>(result));
            statuses.push_back(received->GetStatus());
            return LRESULT(0);
        });
    }
    std::vector<LONG> statuses;
};

const std::vector<Vector> kNominals = {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {100, 100, 50}, {50, -80, 20}};

class LocateInstrument : public testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker();
        tracker->SetPlacement(Transform());
        ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        job.app.m_pMainWnd = &mainWindow;
    }
    void TearDown() override
    {
        job.app.m_pMainWnd = nullptr;
        job.host.VerifyAllAnswersUsed();
    }

    CollectionBlobs& Objects() { return job.ActiveCollection().GetBlobs(); }

    // A group of the first count positions named P1, P2 ..., each taken through the placement.
    Container& Group(const CString& name, std::size_t count, const Transform& placement = Transform())
    {
        auto* group = new Container;
        group->SetName(name);
        Objects().Add(group);
        for (std::size_t i = 0; i < count; ++i) {
            CString point;
            point.Format("P%zu", i + 1);
            group->AddTarget(placement * kNominals[i], point, 0.0);
        }
        return *group;
    }

    Frame& AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        Objects().Add(frame);
        return *frame;
    }

    void RunBody(const char* body, SelectionMode mode, const std::vector<const CollectionRef*>& picks)
    {
        job.doc.m_pSelection->Clear();
        for (std::size_t i = 0; i < picks.size(); ++i)
            job.doc.m_pSelection->SetSelectedRefAt(int(i), *picks[i]);
        SelectionBodyCall call(job.doc, view, mode);
        ASSERT_TRUE(SelectionBodies::Run(body, call));
    }

    // The tracker has no link: each selection the dialog announces makes the link say so.
    void ExpectLinkDown(int selections)
    {
        for (int i = 0; i < selections; ++i)
            job.host.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    }

    // The dialog for the groups, opened as a plan opens it: the list's filling and the opening both
    // select the first row.
    DLocateInstMeasNominals* Open(const Container& nominals, const CString& measured, double tolerance = 0.0)
    {
        ExpectLinkDown(2);
        EXPECT_TRUE(job.doc.OpenLocateByNominals(tracker->GetRef(), nominals.GetRef(), measured, tolerance, 7, 0,
                                                 nullptr));
        platform::EventLoop::Get().PumpWaiting();
        return tracker->GetLocateDialog();
    }

    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    CListCtrl& List(DLocateInstMeasNominals& dialog)
    {
        return *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_LOCATE_POINTS));
    }

    InstrumentTestJob job;
    CTView view;
    PlanResultWindow mainWindow;
    XYZDevice* tracker = nullptr;
};

TEST_F(LocateInstrument, FrameToFrameCarriesWhatStoodAtTheSourceToTheDestinationAndUndoesOnce)
{
    const Transform start = Placement({5, 6, 7}, {0, 0, 15});
    tracker->SetPlacement(start);
    const Transform source = Placement({10, 0, 0}, {0, 0, 90});
    const Transform destination = Placement({-20, 30, 5}, {30, 0, -45});
    const BlobRef from = AddFrame("From", source).GetRef(), to = AddFrame("To", destination).GetRef();
    const InstrumentRef instrument = tracker->GetRef();
    RunBody("CTDoc::OnInstrumentLocateTransformToPartFrameToFrame",
            SelectionMode::InstrumentLocateTransformToPartFrameToFrame, {&instrument, &from, &to});

    EXPECT_LT(Gap(tracker->GetPlacement(), destination * source.GetInverse() * start), 1e-9);
    const LogWrapper& log = tracker->GetLog();
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Instrument Located using Frame 2 Frame");
    EXPECT_EQ(job.doc.GetLastLocatedInstrument(), instrument);

    job.doc.UndoLastLocate();
    EXPECT_LT(Gap(tracker->GetPlacement(), start), 1e-9);
    job.host.AnswerMessageBox(IDOK, "No Instrument Locations Available to UNDO.");
    job.doc.UndoLastLocate();
}

TEST_F(LocateInstrument, FrameToFrameBetweenOneFrameLeavesTheInstrumentButRecordsIt)
{
    const BlobRef frame = AddFrame("Same", Placement({1, 2, 3}, {10, 20, 30})).GetRef();
    const InstrumentRef instrument = tracker->GetRef();
    RunBody("CTDoc::OnInstrumentLocateTransformToPartFrameToFrame",
            SelectionMode::InstrumentLocateTransformToPartFrameToFrame, {&instrument, &frame, &frame});
    EXPECT_LT(Gap(tracker->GetPlacement(), Transform()), 1e-9);
    EXPECT_TRUE(job.doc.GetLastLocatedInstrument().IsValid());
}

TEST_F(LocateInstrument, RemovingTheLocatedInstrumentsCollectionLeavesNothingToUndo)
{
    const BlobRef frame = AddFrame("Same", Placement({1, 2, 3}, {10, 20, 30})).GetRef();
    const InstrumentRef instrument = tracker->GetRef();
    RunBody("CTDoc::OnInstrumentLocateTransformToPartFrameToFrame",
            SelectionMode::InstrumentLocateTransformToPartFrameToFrame, {&instrument, &frame, &frame});
    ASSERT_TRUE(job.doc.GetLastLocatedInstrument().IsValid());
    CollectionArray& database = job.doc.GetDatabase();
    auto* spare = new Collection;
    spare->SetName("Spare");
    database.AddCollection(spare);
    // The collection that takes the removed one's place holds no located instrument.
    ASSERT_TRUE(database.RemoveCollection(instrument));
    EXPECT_FALSE(job.doc.GetLastLocatedInstrument().IsValid());
    job.host.AnswerMessageBox(IDOK, "No Instrument Locations Available to UNDO.");
    job.doc.UndoLastLocate();
    job.host.VerifyAllAnswersUsed();
}

TEST_F(LocateInstrument, PlaneLinePointMovesTheFrameOfTheMeasuredPointsOntoTheWorkingFrame)
{
    // Measured points that define the frame F: a plane Z = 0, a line along X and a locator at X = Y = 0.
    const Transform f = Placement({100, 50, -30}, {0, 0, 40});
    Container& measured = Group("Measured", 0);
    const BlobRef groupRef = measured.GetRef();
    auto add = [&](const char* name, const Vector& inF) {
        return TargetRef(groupRef, measured.AddTarget(f * inF, name, 0.0));
    };
    const TargetRef locator = add("L", {0, 0, 4});
    BKWObArray<TargetRef> line, plane;
    line.Add(add("A1", {-10, 3, 2}));
    line.Add(add("A2", {30, 3, 2}));
    for (const Vector& p : {Vector(0, 0, 0), Vector(20, 0, 0), Vector(0, 20, 0)})
        plane.Add(add("P", p));

    // The line's sense is the fit's: find the one that gives F.
    VectorArray planePositions, linePositions;
    for (unsigned long i = 0; i < plane.GetSize(); ++i)
        planePositions.Add(*job.doc.GetDatabase().GetTarget(plane[i])->GetPosition());
    for (unsigned long i = 0; i < line.GetSize(); ++i)
        linePositions.Add(*job.doc.GetDatabase().GetTarget(line[i])->GetPosition());
    GenVec values(3, 1);
    Transform computed;
    CStringArray report;
    ASSERT_TRUE(job.doc.ComputePlaneLinePointTransform(2, planePositions, values, 0, 0, linePositions, 0, f * Vector(0, 0, 4),
                                                       Vector(), computed, report));
    const bool reverseLine = Gap(computed, f) > 1e-6;

    const InstrumentRef instrument = tracker->GetRef();
    job.doc.m_pSelection->Clear();
    job.doc.m_pSelection->SetSelectedRefAt(0, instrument);
    job.doc.m_pSelection->SetSelectedRefAt(1, locator);
    for (unsigned long i = 0; i < line.GetSize(); ++i)
        job.doc.m_pSelection->firstStagePicks.Add(new TargetRef(line[i]));
    for (unsigned long i = 0; i < plane.GetSize(); ++i)
        job.doc.m_pSelection->pointPicks.Add(new TargetRef(plane[i]));
    job.host.AnswerModal<DPlaneLinePoint>([reverseLine](DPlaneLinePoint& dialog) {
        if (reverseLine)
            UserActions::Click(dialog, IDC_PLP_LINE_REVERSE);
        UserActions::Click(dialog, IDOK);
    });
    SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentLocateTransformToPartPlaneLinePoint321);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentLocateTransformToPartPlaneLinePoint321", call));

    EXPECT_LT(Gap(tracker->GetPlacement(), f.GetInverse()), 1e-9);
    const LogWrapper& log = tracker->GetLog();
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Instrument Located using Plane, Line, Point");
    job.doc.UndoLastLocate();
    EXPECT_LT(Gap(tracker->GetPlacement(), Transform()), 1e-9);
}

TEST_F(LocateInstrument, BestFitOfTwoGroupsPlacesTheInstrumentWhereItMeasuredThem)
{
    const Transform truth = Placement({250, -40, 12}, {5, -10, 60});
    const BlobRef nominals = Group("Nominal", 5).GetRef();
    // What the instrument saw from its true placement, while the job still has it at the origin.
    const BlobRef measured = Group("Measured", 5, truth.GetInverse()).GetRef();
    const InstrumentRef instrument = tracker->GetRef();
    job.host.AnswerModal<DBestFitPoints>([](DBestFitPoints& dialog) {
        UserActions::Click(dialog, IDC_BFP_REFIT);
        UserActions::Click(dialog, IDOK);
    });
    RunBody("CTDoc::OnInstrumentLocateTransformToPartBestFit", SelectionMode::InstrumentLocateTransformToPartBestFit,
            {&instrument, &nominals, &measured});

    EXPECT_LT(Gap(tracker->GetPlacement(), truth), 1e-6);
    EXPECT_NEAR(tracker->GetScaleFactor(), 1.0, 1e-12);
    job.doc.UndoLastLocate();
    EXPECT_LT(Gap(tracker->GetPlacement(), Transform()), 1e-9);
}

TEST_F(LocateInstrument, TheDialogPairsByNameFitsAndReportsItsStatusOnFinish)
{
    struct Case {
        std::size_t nominals, measured;
        bool located;
        LONG status;
    };
    const Transform truth = Placement({30, 20, -10}, {0, 5, 25});
    int run = 0;
    for (const Case& c : {Case{3, 3, true, MPResult::kSuccessful}, Case{4, 3, true, MPResult::kPartialSuccess},
                          Case{6, 2, false, MPResult::kFailure}}) {
        SCOPED_TRACE(testing::Message() << c.measured << " of " << c.nominals);
        tracker->SetPlacement(Transform());
        mainWindow.statuses.clear();
        CString measuredName;
        measuredName.Format("Measured%d", ++run);
        Container& nominals = Group(measuredName + " nominal", c.nominals);
        Group(measuredName, c.measured, truth.GetInverse());
        DLocateInstMeasNominals* dialog = Open(nominals, measuredName);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->IsLocated(), c.located);
        CListCtrl& list = List(*dialog);
        ASSERT_EQ(list.GetItemCount(), int(c.nominals));
        EXPECT_EQ(list.GetItemText(0, 0), "P1");
        if (c.located) {
            // The three pairs fix the placement exactly: no residual.
            EXPECT_EQ(list.GetItemText(0, 4), "0.0000");
            EXPECT_LT(Gap(tracker->GetPlacement(), truth), 1e-6);
        } else {
            EXPECT_EQ(list.GetItemText(1, 4), "******");
            EXPECT_EQ(Text(*dialog, IDC_LOCATE_AVERAGE), "Insufficient data.");
            EXPECT_EQ(Text(*dialog, IDC_LOCATE_MAXIMUM), "Measure more points.");
            EXPECT_LT(Gap(tracker->GetPlacement(), Transform()), 1e-12);
        }
        EXPECT_EQ(list.GetItemText(int(c.nominals) - 1, 4), c.measured == c.nominals && c.located ? "0.0000" : "");
        UserActions::Click(*dialog, IDOK);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_FALSE(tracker->GetLocateDialog());
        EXPECT_EQ(mainWindow.statuses, std::vector<LONG>{c.status});
        const LogWrapper& log = tracker->GetLog();
        EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Instrument located by Measuring nominals.");
    }
}

TEST_F(LocateInstrument, OutsideTheToleranceAnUnattendedLocateFails)
{
    const Transform truth = Placement({30, 20, -10}, {0, 5, 25});
    Container& nominals = Group("Nominal", 4);
    Container& measured = Group("Measured", 4, truth.GetInverse());
    // One point measured 1 off: the fit spreads it over the residuals.
    Target* moved = measured.GetTargets().BKWObArray<Target>::GetAt(3);
    *moved->GetPosition() += Vector(1, 0, 0);
    job.doc.m_userInteractionMode.m_mode = VXIPUserInteractionMode::automatic;
    for (const auto& [tolerance, status, text] : {std::tuple{0.05, MPResult::kFailure, "OUT OF TOLERANCE!"},
                                                   std::tuple{5.0, MPResult::kSuccessful, "In Tolerance"}}) {
        mainWindow.statuses.clear();
        DLocateInstMeasNominals* dialog = Open(nominals, "Measured", tolerance);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->IsInTolerance(), status == MPResult::kSuccessful);
        EXPECT_EQ(Text(*dialog, IDC_LOCATE_STATUS), text);
        UserActions::Click(*dialog, IDOK);
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_EQ(mainWindow.statuses, std::vector<LONG>{status});
    }
}

TEST_F(LocateInstrument, CancelPutsTheInstrumentBackWhereTheDialogFoundIt)
{
    const Transform truth = Placement({30, 20, -10}, {0, 5, 25});
    Container& nominals = Group("Nominal", 4);
    Group("Measured", 3, truth.GetInverse());
    // With three pairs at opening the fit moves the instrument first: that is where Cancel returns it.
    DLocateInstMeasNominals* dialog = Open(nominals, "Measured");
    ASSERT_TRUE(dialog);
    const Transform opened = tracker->GetPlacement();
    EXPECT_LT(Gap(opened, truth), 1e-6);
    tracker->MoveRelative(Placement({1, 2, 3}, {0, 0, 10}));
    UserActions::Click(*dialog, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_LT(Gap(tracker->GetPlacement(), opened), 1e-9);
    EXPECT_EQ(mainWindow.statuses, std::vector<LONG>{MPResult::kFailure});
}

TEST_F(LocateInstrument, OneDialogPerInstrumentAndNoRunWithoutALink)
{
    Container& nominals = Group("Nominal", 4);
    const BlobRef group = nominals.GetRef();
    const InstrumentRef instrument = tracker->GetRef();
    ExpectLinkDown(2);
    RunBody("CTDoc::OnInstrumentLocateTransformToPartMeasureNominalPoints",
            SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints, {&instrument, &group});
    platform::EventLoop::Get().PumpWaiting();
    DLocateInstMeasNominals* dialog = tracker->GetLocateDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_groupName, "LocateInstMeas1");
    EXPECT_EQ(dialog->m_tolerance, 0.0);

    job.host.AnswerMessageBox(IDOK, "This instrument is already being located!");
    RunBody("CTDoc::OnInstrumentLocateTransformToPartMeasureNominalPoints",
            SelectionMode::InstrumentLocateTransformToPartMeasureNominalPoints, {&instrument, &group});
    EXPECT_EQ(tracker->GetLocateDialog(), dialog);

    // The request cannot be sent: the run does not start and measuring by hand stays possible.
    UserActions::Click(*dialog, IDC_LOCATE_MULTIPLE_POINTS);
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(Text(*dialog, IDC_LOCATE_MULTIPLE_POINTS), "Multiple Points");
    EXPECT_TRUE(dialog->GetDlgItem(IDC_LOCATE_SINGLE_POINT)->IsWindowEnabled());
    UserActions::Click(*dialog, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(tracker->GetLocateDialog());
}

TEST_F(LocateInstrument, APointTheProgramSkippedIsMarkedUntilTheNextRequest)
{
    Container& nominals = Group("Nominal", 4);
    DLocateInstMeasNominals* dialog = Open(nominals, "Measured");
    ASSERT_TRUE(dialog);
    CListCtrl& list = List(*dialog);
    ExpectLinkDown(1); // the operator's choice is announced
    list.ClickByOperator(2);
    UserActions::Click(*dialog, IDC_LOCATE_SINGLE_POINT); // P3 asked for (no link: nothing is sent)
    VXIPFlags skipped;
    skipped.m_code = 2;
    tracker->OnFlagsPacket(skipped);
    EXPECT_EQ(list.GetItemImage(2), int(DLocateInstMeasNominals::kImageSkipped));
    EXPECT_EQ(list.GetItemImage(1), int(DLocateInstMeasNominals::kImagePlain));
    UserActions::Click(*dialog, IDC_LOCATE_SINGLE_POINT);
    EXPECT_EQ(list.GetItemImage(2), int(DLocateInstMeasNominals::kImagePlain));
    UserActions::Click(*dialog, IDCANCEL);
    platform::EventLoop::Get().PumpWaiting();
}

} // namespace
