// Plan steps that locate the simulated tracker: by measuring reference points in the locate dialog
// against a placement only the simulator knows, and by best fitting its measured points onto
// nominals; the drift check against reference points; the quick fit of measured points onto a
// surface; the best-fit transformation and the
// orientation between two groups that move nothing.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/Measurement.h"
#include "instruments/dialogs/DDriftCheck.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

struct NamedPoint {
    const char* name;
    Vector position;
};

const std::vector<NamedPoint> kReference = {{"R1", {0, 0, 0}},    {"R2", {40, 0, 0}},    {"R3", {0, 30, 0}},
                                            {"R4", {0, 0, 25}},   {"R5", {35, 28, 12}},  {"R6", {-16, 20, -8}}};

Transform PlacementOf(const Vector& angles, const Vector& translation)
{
    Transform placement;
    placement.SetTranslationRotation(translation, angles);
    return placement;
}

class InstrumentLocationCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    void AddGroup(const char* name, const std::vector<NamedPoint>& points, const Transform& motion = Transform())
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
        for (const NamedPoint& point : points)
            group->AddTarget(motion * point.position, point.name, 0.0);
    }

    Instrument& AddTracker()
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        return *tracker;
    }

    MPStep& TieInStep(MPWrapper& plan, const char* instrument, const char* reference, const char* actuals)
    {
        MPStep& step = AddCommandStep(plan, 6);
        SetText(step, 0, instrument);
        SetText(step, 1, reference);
        SetText(step, 2, actuals);
        SetText(step, 3, "0");
        SetText(step, 4, "TRUE");
        return step;
    }

    MPStep& GroupToGroupStep(MPWrapper& plan, int command, const char* reference, const char* corresponding)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, reference);
        SetText(step, 1, corresponding);
        if (command != 2828) {
            SetText(step, 2, "FALSE");
            SetText(step, 3, "0.001");
        }
        return step;
    }

    MPStep& DriftStep(MPWrapper& plan, const char* instrument, const char* reference, const char* actuals,
                      const char* tolerance)
    {
        MPStep& step = AddCommandStep(plan, 7);
        SetText(step, 0, instrument);
        SetText(step, 1, reference);
        SetText(step, 2, actuals);
        SetText(step, 3, tolerance);
        return step;
    }

    void SetInteractionMode(MPWrapper& plan, const char* mode)
    {
        MPStep& step = AddCommandStep(plan, 2740);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetChoice(mode));
        EXPECT_TRUE(step.GetArgumentAt(1)->SetChoice("Never Halt"));
        EXPECT_TRUE(step.GetArgumentAt(2)->SetChoice("Allow Application Interaction"));
    }

    // Runs the plan to its last step; the callback acts on the open drift check as the operator would.
    bool RunWithDriftCheck(MPWrapper& plan, Instrument& tracker, const std::function<void(DDriftCheck&)>& operate)
    {
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        const int last = plan.GetStepCount() - 1;
        plan.Run(1);
        return platform::EventLoop::Get().RunUntil(
                   [&] {
                       if (DDriftCheck* dialog = tracker.GetDriftCheckDialog())
                           operate(*dialog);
                       return app.GetCurrentMP() != &plan || plan.m_currentStep == last;
                   },
                   std::chrono::seconds(60)) &&
               app.GetCurrentMP() == &plan;
    }

    static CListCtrl& Rows(DDriftCheck& dialog)
    {
        return dynamic_cast<CListCtrl&>(platform::UserActions::Control(dialog, IDC_DRIFT_POINTS));
    }

    void AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        Active().GetBlobs().Add(frame);
    }

    Vector Position(const char* group, const char* point)
    {
        Vector position;
        EXPECT_TRUE(document.FindTarget("", group, point, &position)) << group << "::" << point;
        return position;
    }
};

TEST_F(InstrumentLocationCommands, ATieInMeasuresTheReferencePointsAndFindsTheHiddenPlacement)
{
    const Vector angles(10, -20, 30), translation(40, -20, 10);
    PlaceSimulator("10,-20,30,40,-20,10");
    Instrument& tracker = AddTracker();
    AddGroup("Reference", kReference);
    AddGroup("Actuals", {{"X", {}}}); // taken: the step's group becomes "Actuals*"

    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");                  // 0
    TieInStep(plan, "0", "::Reference", "::Actuals"); // 1
    TieInStep(plan, "4", "::Reference", "::Other");                // 2
    TieInStep(plan, "0", "::Nowhere", "::Other");                  // 3
    SetText(AddCommandStep(plan, 2603), 0, "0"); // 4
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    const int last = plan.GetStepCount() - 1;

    // The dialog measures the reference points as it opens; the operator accepts once the run is done.
    plan.Run(1);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] {
            DLocateInstMeasNominals* dialog = tracker.GetLocateDialog();
            if (dialog && !dialog->IsRunning() && dialog->IsLocated())
                platform::UserActions::Click(*dialog, IDOK);
            return app.GetCurrentMP() != &plan || plan.m_currentStep == last;
        },
        std::chrono::seconds(60)));
    ASSERT_EQ(app.GetCurrentMP(), &plan);

    const std::vector<LONG> expected = {2, 2, 3, 3, 2};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 4", "Nominal Group Nowhere Not Found"}));

    const MPObjectName& actuals = OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 2).m_value;
    EXPECT_EQ(actuals.m_collection, Active().GetName());
    EXPECT_EQ(actuals.m_object, CString("Actuals*"));
    const Transform hidden = PlacementOf(angles, translation);
    for (const NamedPoint& point : kReference) {
        EXPECT_NEAR((tracker.GetPlacement() * point.position).Distance(hidden * point.position), 0.0, 1e-6)
            << point.name;
        EXPECT_NEAR(Position("Actuals*", point.name).Distance(point.position), 0.0, 1e-6) << point.name;
    }
}

TEST_F(InstrumentLocationCommands, ABestFitMovesTheInstrumentThatMeasuredTheCorrespondingGroup)
{
    // The tracker measures four of the reference points where it stands; the nominals lie where a known
    // motion carries them.
    const Vector angles(5, -10, 20), translation(3, -4, 2);
    const Transform motion = PlacementOf(angles, translation);
    const std::vector<NamedPoint> measured(kReference.begin(), kReference.begin() + 4);
    std::string lines;
    for (const NamedPoint& p : measured)
        lines += std::string(p.name) + " " + std::to_string(p.position.x) + " " + std::to_string(p.position.y) +
                 " " + std::to_string(p.position.z) + "\n";
    SetSimulatorTargets(lines);
    Instrument& tracker = AddTracker();
    const Transform start = tracker.GetPlacement();
    std::vector<NamedPoint> nominals;
    for (const NamedPoint& p : measured)
        nominals.push_back({p.name, start * p.position});
    AddGroup("Nominal", nominals, motion);
    AddGroup("Unmeasured", nominals);
    std::vector<NamedPoint> bent = nominals;
    bent[0].position.z += 2.0;
    AddGroup("Bent", bent);

    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0"); // 0
    for (const NamedPoint& point : measured) {   // 1-4
        MPStep& step = AddCommandStep(plan, 2656);
        SetText(step, 0, "0");
        SetText(step, 1, (CString("::Measured::") + point.name).GetString());
        SetText(step, 2, "TRUE");
    }
    GroupToGroupStep(plan, 5500, "::Nominal", "::Measured");     // 5: computes only
    GroupToGroupStep(plan, 2828, "::Nominal", "::Measured");     // 6
    GroupToGroupStep(plan, 2634, "::Nominal", "::Measured");     // 7: moves the tracker
    GroupToGroupStep(plan, 2634, "::Nominal", "::Unmeasured");   // 8: no instrument measured it
    GroupToGroupStep(plan, 2634, "::Nominal", "::Nowhere");      // 9
    GroupToGroupStep(plan, 2828, "::Nowhere", "::Measured");     // 10
    MPStep& tight = GroupToGroupStep(plan, 5500, "::Nominal", "::Bent"); // 11: over tolerance
    SetText(tight, 4, "0.5");
    SetText(AddCommandStep(plan, 2603), 0, "0"); // 12

    ASSERT_TRUE(RunPlan(plan));
    const std::vector<LONG> expected = {2, 2, 2, 2, 2, 2, 2, 2, 4, 3, 3, 3, 2};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No instruments associated with corresponding group.",
                                                  "Group ::Nowhere  not found", "Unable to locate Group Nowhere"}));

    // The motion in world terms is the known one; the working frame is the world here.
    for (int step : {5, 7}) {
        const ScalingTransform& optimum = OwnValue<MPArgReturnWorldTransformOperator>(plan, step, 6).m_value;
        const Transform& inWorking = OwnValue<MPArgReturnTransform>(plan, step, 5).m_value;
        for (const NamedPoint& p : nominals) {
            EXPECT_NEAR((optimum * p.position).Distance(motion * p.position), 0.0, 1e-6) << "step " << step;
            EXPECT_NEAR((inWorking * p.position).Distance(motion * p.position), 0.0, 1e-6) << "step " << step;
        }
        EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, step, 7).m_value, 1e-6);
        EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, step, 8).m_value, 1e-6);
    }
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 6, 2 + axis).m_value, (&angles.x)[axis], 1e-6) << axis;
    EXPECT_GT(OwnValue<MPArgReturnDouble>(plan, 11, 8).m_value, 0.5); // stored though it failed

    // Only step 7 moved the tracker: by the motion, once.
    for (const NamedPoint& p : measured)
        EXPECT_NEAR((tracker.GetPlacement() * p.position).Distance(motion * start * p.position), 0.0, 1e-6);
}

TEST_F(InstrumentLocationCommands, AnInstrumentMovesFromOneFrameToAnother)
{
    // The instrument keeps, in the destination frame, the place it had in the initial one.
    Instrument& tracker = AddTracker();
    const Transform initial = PlacementOf({0, 0, 90}, {10, 0, 0});
    const Transform destination = PlacementOf({30, -15, 0}, {-5, 8, 3});
    AddFrame("Initial", initial);
    AddFrame("Destination", destination);
    const Transform start = PlacementOf({5, 5, 5}, {1, 2, 3});
    tracker.SetPlacement(start);

    MPWrapper& plan = NewCurrentPlan();
    auto move = [&](const char* instrument, const char* from, const char* to) {
        MPStep& step = AddCommandStep(plan, 2723);
        SetText(step, 0, instrument);
        SetText(step, 1, from);
        SetText(step, 2, to);
    };
    move("0", "Initial", "Destination"); // 0
    move("0", "Initial", "Nowhere");     // 1
    move("3", "Initial", "Destination"); // 2
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {2, 3, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate frame Nowhere", "Unable to locate Inst 3"}));
    for (const NamedPoint& p : kReference) {
        const Vector inInitial = initial.GetInverse() * (start * p.position);
        EXPECT_NEAR((tracker.GetPlacement() * p.position).Distance(destination * inInitial), 0.0, 1e-9) << p.name;
    }
}

TEST_F(InstrumentLocationCommands, OutsideManualModeADriftCheckMeasuresEveryPointAndJudgesTheLargestDeviation)
{
    // The tracker has drifted by 0.3 along x since the job placed it: every point comes back 0.3 short.
    PlaceSimulator("0,0,0,0.3,0,0");
    Instrument& tracker = AddTracker();
    tracker.SetPlacement(Transform());
    AddGroup("Reference", kReference);
    AddGroup("Drift", {{"X", {}}});

    MPWrapper& plan = NewCurrentPlan();
    SetInteractionMode(plan, "Automatic");                   // 0
    SetText(AddCommandStep(plan, 2602), 0, "0");             // 1
    DriftStep(plan, "0", "::Reference", "::Drift", "0.5");   // 2: within, "Drift*"
    DriftStep(plan, "0", "::Reference", "::Drift", "0.2");   // 3: out, "Drift**"
    DriftStep(plan, "4", "::Reference", "::Drift", "0");     // 4
    DriftStep(plan, "0", "::Nowhere", "::Drift", "0");       // 5
    SetText(AddCommandStep(plan, 2603), 0, "0");             // 6

    // Each window measures the whole group by itself and finishes by itself.
    ASSERT_TRUE(RunWithDriftCheck(plan, tracker, [](DDriftCheck&) {}));

    const std::vector<LONG> expected = {2, 2, 2, 3, 3, 3, 2};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 4", "Nominal Group Nowhere Not Found"}));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 2, 2).m_value.m_object, CString("Drift*"));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 3, 2).m_value.m_object, CString("Drift**"));
    for (const char* group : {"Drift*", "Drift**"})
        for (const NamedPoint& point : kReference)
            EXPECT_NEAR(Position(group, point.name).Distance(point.position - Vector(0.3, 0, 0)), 0.0, 1e-6)
                << group << "::" << point.name;
    EXPECT_EQ(tracker.GetDriftCheckDialog(), nullptr);
}

TEST_F(InstrumentLocationCommands, InManualModeTheOperatorDecidesAndASequenceRunsFromTheSelectedRowToTheEnd)
{
    PlaceSimulator("0,0,0,0.3,0,0");
    Instrument& tracker = AddTracker();
    tracker.SetPlacement(Transform());
    AddGroup("Reference", kReference);

    MPWrapper& plan = NewCurrentPlan();
    SetInteractionMode(plan, "Manual");                           // 0
    SetText(AddCommandStep(plan, 2602), 0, "0");                  // 1
    DriftStep(plan, "0", "::Reference", "::Drift", "0.1");        // 2: accepted out of tolerance
    DriftStep(plan, "0", "::Reference", "::Drift", "0.1");        // 3: cancelled
    SetText(AddCommandStep(plan, 2603), 0, "0");                  // 4

    BlobRef reference;
    ASSERT_TRUE(document.FindObject("", "Reference", RUNTIME_CLASS(Container), reference));
    bool started = false;
    bool secondOpened = false;
    ASSERT_TRUE(RunWithDriftCheck(plan, tracker, [&](DDriftCheck& dialog) {
        CListCtrl& rows = Rows(dialog);
        const bool opened = rows.GetNextItem(-1, LVNI_SELECTED) >= 0; // the first row is selected once open
        if (dialog.m_groupName == "Drift*") { // the second window
            if (opened)
                platform::UserActions::Click(dialog, IDCANCEL);
            return;
        }
        if (!started) {
            if (!opened)
                return;
            // A second check of the same instrument only brings this one forward.
            EXPECT_EQ(dialog.GetToleranceText(), "Tolerance: = 0.100000");
            EXPECT_EQ(dialog.GetAverageText(), "Insufficient data.");
            ui.AnswerMessageBox(IDOK, "This instrument is already being checked!");
            secondOpened = document.StartDriftCheck(tracker.GetRef(), reference, "Other", 0.0, -1, nullptr);
            rows.SetItemState(-1, 0, LVIS_SELECTED);
            rows.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
            platform::UserActions::Click(dialog, IDC_DRIFT_MULTIPLE_POINTS);
            started = true;
            return;
        }
        if (!dialog.IsRunning() && dialog.GetMatchedCount() == 3) {
            EXPECT_EQ(dialog.GetVerdictText(), "OUT OF TOLERANCE!");
            EXPECT_EQ(dialog.GetMaximumText(), "MAX Mag: 0.300000");
            EXPECT_EQ(rows.GetItemText(0, 4), "");
            EXPECT_EQ(rows.GetItemText(3, 1), "-0.3000");
            platform::UserActions::Click(dialog, IDOK);
        }
    }));
    EXPECT_FALSE(secondOpened);
    const std::vector<LONG> expected = {2, 2, 4, 3, 2};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    for (std::size_t i = 0; i < kReference.size(); ++i)
        EXPECT_EQ(document.FindTarget("", "Drift", kReference[i].name, nullptr), i >= 3) << kReference[i].name;
}

TEST_F(InstrumentLocationCommands, TheMenuCommandProposesAFreeDriftGroupAndChecksWithoutTolerance)
{
    Instrument& tracker = AddTracker();
    AddGroup("Reference", kReference);
    AddGroup("DriftCheck1", {{"X", {}}});
    AddGroup("DriftCheck1*", {{"X", {}}});
    BlobIndex reference;
    ASSERT_TRUE(Active().GetBlobs().FindGroup("Reference", reference));
    document.m_pSelection->Clear();
    document.m_pSelection->SetSelectedRefAt(0, tracker.GetRef());
    document.m_pSelection->SetSelectedRefAt(1, Active().GetBlobs().GetAt(reference)->GetRef());
    document.DriftCheckFromSelection();

    DDriftCheck* dialog = tracker.GetDriftCheckDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_groupName, "DriftCheck1**");
    EXPECT_EQ(dialog->GetToleranceText(), "Tolerance: = 0.000000");
    EXPECT_EQ(dialog->GetVerdictText(), "");
    // Nothing measured: finishing fails the (absent) step.
    platform::UserActions::Click(*dialog, IDOK);
    EXPECT_EQ(tracker.GetDriftCheckDialog(), nullptr);
}

TEST_F(InstrumentLocationCommands, ACloseWaitingWhenAPointArrivesRunsAfterTheDriftCheckHasTakenIt)
{
    Instrument& tracker = AddTracker();
    tracker.SetPlacement(Transform());
    AddGroup("Reference", kReference);
    BlobIndex reference;
    ASSERT_TRUE(Active().GetBlobs().FindGroup("Reference", reference));
    document.m_pSelection->Clear();
    document.m_pSelection->SetSelectedRefAt(0, tracker.GetRef());
    document.m_pSelection->SetSelectedRefAt(1, Active().GetBlobs().GetAt(reference)->GetRef());
    document.DriftCheckFromSelection();
    DDriftCheck* dialog = tracker.GetDriftCheckDialog();
    ASSERT_NE(dialog, nullptr);
    // Each selected row is announced to the interface program, whose link is down here.
    for (int announced = 0; announced < 2; ++announced)
        ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    platform::EventLoop::Get().PumpWaiting();

    // The operator's Cancel waits in the queue while a point of the drift group is stored: the window
    // takes the point whole (running waiting messages there would delete it under its own notice).
    dialog->PostMessage(WM_COMMAND, IDCANCEL);
    Measurement* record = tracker.MakeMeasurementToPoint(kReference[0].position);
    record->SetNames(Active().GetName(), dialog->m_groupName, kReference[0].name);
    tracker.AddMeasurement(record, true);
    ASSERT_EQ(tracker.GetDriftCheckDialog(), dialog);
    EXPECT_EQ(dialog->GetMatchedCount(), 1);
    EXPECT_EQ(Rows(*dialog).GetNextItem(-1, LVNI_SELECTED), 1);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(tracker.GetDriftCheckDialog(), nullptr);
}

// A sphere surface of radius 20 about the origin, with known points on it.
class QuickSurfaceFit : public InstrumentLocationCommands
{
protected:
    const std::vector<NamedPoint> onSurface = {
        {"S1", {20, 0, 0}}, {"S2", {0, 20, 0}}, {"S3", {0, 0, 20}}, {"S4", {-12, 16, 0}}, {"S5", {0, -12, -16}}};

    void AddSphereSurface()
    {
        auto* ball = new Ball;
        ball->SetName("Ball");
        ball->m_radius = 20.0;
        Active().GetBlobs().Add(ball);
        ASSERT_TRUE(document.MakeSurfaceFromObject(*ball));
        AddGroup("OnSurface", onSurface);
    }

    CString Name(const char* object) { return Active().GetName() + "::" + object; }

    MPStep& FitStep(MPWrapper& plan, const char* instrument, const char* measured, const char* surfacePoints,
                    const char* surface, const char* tolerance = "0.001")
    {
        MPStep& step = AddCommandStep(plan, 2635);
        SetText(step, 0, instrument);
        SetText(step, 1, measured);
        SetText(step, 2, surfacePoints);
        SetText(step, 3, surface);
        SetText(step, 5, tolerance);
        SetText(step, 6, tolerance);
        return step;
    }
};

TEST_F(QuickSurfaceFit, TheFitCarriesTheMeasuredPointsOntoTheSurfaceAndMovesTheInstrumentAndTheOtherObjects)
{
    Instrument& tracker = AddTracker();
    const Transform start = tracker.GetPlacement();
    AddSphereSurface();
    const Transform motion = PlacementOf({4, -3, 6}, {2, -1, 0.5});
    std::vector<NamedPoint> measured = onSurface;
    measured.push_back({"Unpaired", {5, 5, 5}});
    AddGroup("Measured", measured, motion.GetInverse());
    AddGroup("Two", {{"S1", {20, 0, 0}}, {"S2", {0, 20, 0}}});
    AddGroup("Strangers", {{"A", {20, 0, 0}}, {"B", {0, 20, 0}}, {"C", {0, 0, 20}}});

    MPWrapper& plan = NewCurrentPlan();
    FitStep(plan, "5", "::Measured", "::OnSurface", "::Ball");        // 0
    FitStep(plan, "0", "::Nowhere", "::OnSurface", "::Ball");         // 1
    FitStep(plan, "0", "::Two", "::OnSurface", "::Ball");             // 2
    FitStep(plan, "0", "::Measured", "::Two", "::Ball");              // 3
    FitStep(plan, "0", "::Measured", "::OnSurface", "::OnSurface");   // 4: a group is no surface
    FitStep(plan, "0", "::Strangers", "::OnSurface", "::Ball");       // 5
    MPStep& fit = FitStep(plan, "0", "::Measured", "::OnSurface", "::Ball"); // 6
    AddListEntry<MPCollectionObjectNameArguement>(fit, 4, Name("Measured"));
    AddListEntry<MPCollectionObjectNameArguement>(fit, 4, Name("Nowhere"));
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {3, 3, 3, 3, 3, 3, 4};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 5", "Unable to locate group Nowhere",
                                                  "Insufficient measured data", "Insufficient surface group data",
                                                  "Unable to locate surface OnSurface",
                                                  "Unable to perform fit.\nLess than 3 correlated points"}));
    EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, 6, 7).m_value, 1e-6);
    EXPECT_LT(OwnValue<MPArgReturnDouble>(plan, 6, 8).m_value, 1e-6);
    for (const NamedPoint& point : measured) {
        EXPECT_NEAR(Position("Measured", point.name).Distance(point.position), 0.0, 1e-6) << point.name;
        EXPECT_NEAR((tracker.GetPlacement() * point.position).Distance(motion * start * point.position), 0.0, 1e-6)
            << point.name;
    }
}

TEST_F(QuickSurfaceFit, AFitOutsideItsToleranceFailsButItsMovesStay)
{
    Instrument& tracker = AddTracker();
    const Transform start = tracker.GetPlacement();
    AddSphereSurface();
    // One point stands a unit off the sphere: no rigid motion puts every point on it.
    std::vector<NamedPoint> bent = onSurface;
    bent[0].position.x += 1.0;
    AddGroup("Bent", bent);

    MPWrapper& plan = NewCurrentPlan();
    FitStep(plan, "0", "::Bent", "::OnSurface", "::Ball", "0.01");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_TRUE(Log(150).empty());
    const double rms = OwnValue<MPArgReturnDouble>(plan, 0, 7).m_value;
    const double maximum = OwnValue<MPArgReturnDouble>(plan, 0, 8).m_value;
    EXPECT_GT(rms, 0.01);
    EXPECT_GE(maximum, rms);
    EXPECT_LT(maximum, 1.0);
    const Vector probe(20, 0, 0);
    EXPECT_GT((tracker.GetPlacement() * probe).Distance(start * probe), 1e-3);
}

} // namespace
