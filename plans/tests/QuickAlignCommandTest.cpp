// The plan step "Quick Align" against three sphere surfaces: the tracker stands at a placement the job
// does not know, measures the six surface points in the guide, and the step waits for the operator to
// accept the motion or to close the guide; its failures and the picking left to the operator.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/guide/Guide.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Ball.h"
#include "objects/Container.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Checks the alignment against a placement only the fixture knows. Measure works out what the
// tracker would read from that hidden placement and stores the point where the job, with its
// present belief, would put it; the alignment is right once the tracker's placement agrees with
// the hidden one. A test adds the spheres, builds the step, starts the plan up to the guide, feeds
// in points and clicks the guide's buttons, then lets the run reach its breakpoint. Statuses,
// placement, logs and the guide's own state tell the outcome.
const Vector kSphereCentres[3] = {{0, 0, 0}, {60, 0, 0}, {0, 60, 0}};
// Nominal points on the spheres (radius 20), two on each.
const Vector kNominals[6] = {{0, 0, 20}, {0, -20, 0}, {80, 0, 0}, {60, 0, 20}, {0, 80, 0}, {-20, 60, 0}};

// Every test gets the view, the tracker and the six nominal points. The spheres are left to
// AddSpheres, because one test needs a job without surfaces.
class QuickAlignCommand : public CommandRun
{
protected:
    QuickAlignCommand()
    {
        document.SetInstrumentLinksPermitted(false);
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        // The offset is about 4.6 long and comes with a small turn, so an alignment that did
        // nothing, or only shifted the tracker, would miss the 5e-3 tolerance of the probes.
        hidden.SetTranslationRotation(Vector(4, -1, 2), Vector(2, -3, 1.5));
        Container& nominals = Group("Nominals");
        for (int i = 0; i < 6; ++i) {
            CString name;
            name.Format("N%d", i + 1);
            nominals.AddTarget(kNominals[i], name, 0.0);
        }
    }
    // A destructor's body runs before members and base class are destroyed, so the window is
    // closed while the fixture's document still exists.
    ~QuickAlignCommand() override { view.DestroyWindow(); }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    Container& Group(const char* name)
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        // The group is made on first use, so Measure can ask for "Measured" without any setup.
        return *dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
    }

    void AddSpheres()
    {
        for (const Vector& centre : kSphereCentres) {
            auto* ball = new Ball;
            // Has to agree with kNominals, whose points lie exactly 20 from their centres: (80, 0,
            // 0) is 20 from (60, 0, 0).
            ball->m_radius = 20.0;
            Transform placement;
            placement.SetTranslation(centre);
            ball->SetTransform(placement);
            Active().GetBlobs().Add(ball);
            // The step searches for the closest surface to each nominal point, and a Ball alone
            // does not provide one here, so a surface is made from it.
            ASSERT_TRUE(document.MakeSurfaceFromObject(*ball));
        }
    }

    // A Quick Align step of the tracker, the objects and as many nominal points as given.
    MPStep& QuickAlignStep(MPWrapper& plan, std::initializer_list<const char*> objects, int points = 6,
                           const char* instrument = "0")
    {
        // Argument 0 lists instruments, 1 objects and 2 nominal points. An empty object list is
        // accepted, and the step then finds the spheres by itself.
        MPStep& step = AddCommandStep(plan, 2675);
        AddListEntry<MPCollectionInstrumentIDArguement>(step, 0, instrument);
        for (const char* object : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 1, object);
        for (int i = 0; i < points; ++i) {
            CString name;
            // Points are named in full as collection, group and target, with N1 for i = 0. Five
            // points give N1 to N5, which is too few; zero leaves the list empty and the picking
            // to the operator.
            name.Format("%s::Nominals::N%d", Active().GetName().GetString(), i + 1);
            AddListEntry<MPPointNameArguement>(step, 2, name);
        }
        return step;
    }

    // Starts the plan with a breakpoint after its steps; true once the guide measures.
    bool StartUntilGuideMeasures(MPWrapper& plan)
    {
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        // Before "::" a name is looked up among types and namespaces only, so Guide::kQuickAlign
        // means the class even though the fixture has a method called Guide.
        return platform::EventLoop::Get().RunUntil([&] { return Guide().GetMode() == Guide::kQuickAlign; },
                                                   std::chrono::seconds(30));
    }

    bool FinishRun(MPWrapper& plan)
    {
        // Expects the breakpoint step to be the last one, as StartUntilGuideMeasures leaves it.
        const int last = plan.GetStepCount() - 1;
        // The wait also ends when the plan stops being the current one, and m_currentStep is then
        // not read. That case returns false at once instead of using up the thirty seconds.
        return platform::EventLoop::Get().RunUntil(
                   [&] { return app.GetCurrentMP() != &plan || plan.m_currentStep == last; }, std::chrono::seconds(30)) &&
               app.GetCurrentMP() == &plan;
    }

    // The tracker, truly at the hidden placement, measures surface point i: the job computes the
    // point from the reading with the placement it believes.
    void Measure(int i, const char* again = "")
    {
        CString name;
        name.Format("M%d%s", i + 1, again);
        Container& measured = Group("Measured");
        // The inverse of the hidden placement gives the reading in the tracker's own frame, and
        // the believed placement carries it into the job. The belief is read afresh on each call
        // because the guide moves the tracker between points. Once both placements agree, the
        // result is the nominal point itself.
        const Vector believed = tracker->GetPlacement() * (hidden.GetInverse() * kNominals[i]);
        tracker->FabricateMeasurement(TargetRef(measured.GetRef(), measured.AddTarget(believed, name, 0.0)));
    }

    ::Guide& Guide() { return document.GetGuide(); }
    DGuide& Bar() { return Guide().GetBar(); }

    CTView view;
    // Declared after view because it is built from it. Members are destroyed in reverse order, so
    // this one goes first.
    ActiveView shown{window, view};
    Instrument* tracker = nullptr;
    // The true placement. It is never handed to the job, only used to compute readings and to
    // judge the result.
    Transform hidden;
};

TEST_F(QuickAlignCommand, SixMeasuredSurfacePointsLocateTheTrackerAndAcceptingSucceedsTheStep)
{
    AddSpheres();
    MPWrapper& plan = NewCurrentPlan();
    QuickAlignStep(plan, {});
    ASSERT_TRUE(StartUntilGuideMeasures(plan));
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(Bar().GetSubStepText(), "Inspect Surface Point 1 of 6");
    // With no pair yet there is nothing to remove, so the first button is hidden. It appears as
    // "Remove Last Pair" and becomes "Accept" in the review.
    EXPECT_FALSE(Bar().IsButtonShown(1));
    EXPECT_TRUE(Bar().IsButtonShown(2));
    EXPECT_EQ(Bar().GetInnerHtml("tr0"), "Measurements");

    Measure(0);
    // One pair: a translation, with the first row filled and the second current.
    EXPECT_EQ(Guide().GetPairCount(), 1);
    // Counted from zero, so 1 is the second surface point.
    EXPECT_EQ(Guide().GetPointIndex(), 1);
    EXPECT_EQ(Bar().GetButtonText(1), "Remove Last Pair");
    // A single pair can be matched exactly by a shift, so its row shows zero deviations.
    EXPECT_NE(Bar().GetPageHtml().Find("<tr><td>M1</td><td>0.0000</td><td>0.0000</td></tr>"), -1);
    EXPECT_NE(Bar().GetPageHtml().Find("<tr class=\"activerow\"><td></td>"), -1);
    for (int i = 1; i < 6; ++i)
        Measure(i);
    EXPECT_EQ(Guide().GetItemIndex(), 1); // the review
    EXPECT_EQ(Bar().GetButtonText(1), "Accept");
    EXPECT_EQ(Status(plan, 0), 0) << "the step waits for the operator";
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(Guide().GetDeviation(i), 0.0, 1e-3) << i;

    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_BUTTON1));
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_EQ(Guide().GetMode(), Guide::kIdle);
    ASSERT_TRUE(FinishRun(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    // The origin alone would prove the translation only. The second probe also moves with a wrong
    // rotation.
    for (const Vector& probe : {Vector(0, 0, 0), Vector(10, 20, 30)})
        EXPECT_NEAR((tracker->GetPlacement() * probe).Distance(hidden * probe), 0.0, 5e-3);
    // Index 3 is M4. It was stored under an earlier, wrong belief, so it reaches its nominal only
    // if measured points follow the tracker each time it is moved.
    EXPECT_NEAR(Group("Measured").GetTargets().GetTarget(TargetIndex(3))->GetPosition()->Distance(kNominals[3]), 0.0,
                5e-3);
    const BestFitOperationWrapper& record = document.GetBestFitOperation();
    EXPECT_EQ(record.m_instrumentsMoved, 1);
    EXPECT_EQ(record.m_instruments.GetSize(), 1u);
    EXPECT_EQ(record.m_objectsMoved, 0);
}

TEST_F(QuickAlignCommand, MissingObjectsGivePartialSuccessAtOnceWhileTheGuideGoesOn)
{
    AddSpheres();
    MPWrapper& plan = NewCurrentPlan();
    const CString nowhere = Active().GetName() + "::Nowhere";
    // The only object named does not exist, yet the spheres are still found, so a missing object
    // lowers the status without stopping the alignment.
    QuickAlignStep(plan, {nowhere});
    ASSERT_TRUE(StartUntilGuideMeasures(plan));
    EXPECT_EQ(Log(150), std::vector<std::string>{"Not All Objects Specified Were Found"});
    EXPECT_EQ(Status(plan, 0), MPResult::kPartialSuccess) << "reported at once; the plan goes on";
    for (int i = 0; i < 6; ++i)
        Measure(i);
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_BUTTON1));
    EXPECT_EQ(Guide().GetMode(), Guide::kIdle);
    ASSERT_TRUE(FinishRun(plan));
    // The step was answered when the guide opened. Accepting later moves the tracker, as the
    // probes show, but must not turn the partial success into a success.
    EXPECT_EQ(Status(plan, 0), MPResult::kPartialSuccess) << "the guide's later result is not taken";
    for (const Vector& probe : {Vector(0, 0, 0), Vector(10, 20, 30)})
        EXPECT_NEAR((tracker->GetPlacement() * probe).Distance(hidden * probe), 0.0, 5e-3);
}

TEST_F(QuickAlignCommand, ClosingWithoutAcceptingAsksThenPutsTheTrackerBackAndFailsTheStep)
{
    AddSpheres();
    const Transform start = tracker->GetPlacement();
    MPWrapper& plan = NewCurrentPlan();
    QuickAlignStep(plan, {});
    ASSERT_TRUE(StartUntilGuideMeasures(plan));
    for (int i = 0; i < 3; ++i)
        Measure(i);
    // Three pairs have already moved the tracker. Without this check, the comparison with the
    // start at the end would prove nothing.
    EXPECT_GT(tracker->GetPlacement().GetTranslation().Distance(start.GetTranslation()), 1.0);

    // "No" keeps the guide open.
    ui.AnswerMessageBox(IDNO, "Quick Align results have not been finalized.");
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_CLOSE));
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(Guide().GetMode(), Guide::kQuickAlign);

    // "Remove Last Pair" replays the motion of the pairs left.
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_BUTTON1));
    // Of three pairs two are left, and index 2, the third surface point, is the current one again.
    EXPECT_EQ(Guide().GetPairCount(), 2);
    EXPECT_EQ(Guide().GetPointIndex(), 2);

    // The answer is set before the click, because the message box comes up while the click is
    // being handled.
    ui.AnswerMessageBox(IDYES, "Are you sure you want to cancel Quick Align?");
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_CLOSE));
    EXPECT_FALSE(Bar().IsShown());
    ASSERT_TRUE(FinishRun(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    // The tolerance is far tighter than the 5e-3 used for fitted placements: the tracker has to
    // return to its starting translation, not to a new fit near it.
    EXPECT_NEAR(tracker->GetPlacement().GetTranslation().Distance(start.GetTranslation()), 0.0, 1e-9);
}

TEST_F(QuickAlignCommand, MeasuringASurfacePointAgainReplacesItsPair)
{
    AddSpheres();
    MPWrapper& plan = NewCurrentPlan();
    QuickAlignStep(plan, {});
    ASSERT_TRUE(StartUntilGuideMeasures(plan));
    for (int i = 0; i < 5; ++i)
        Measure(i);
    // Back to the third surface point with the arrows, and measured once more.
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_PREVIOUS_SUBSTEP));
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_PREVIOUS_SUBSTEP));
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_PREVIOUS_SUBSTEP));
    EXPECT_EQ(Guide().GetPointIndex(), 2);
    Measure(2, "b");
    EXPECT_EQ(Guide().GetPairCount(), 5);
    // M1 to M5 take indices 0 to 4 in the group, so the repeated point M3b is number 5. The pair
    // now refers to it, while the old M3 is not removed by the test.
    EXPECT_EQ(Guide().GetPair(2), TargetRef(Group("Measured").GetRef(), TargetIndex(5)));
    EXPECT_EQ(Guide().GetPointIndex(), 5); // the first surface point without a pair
    Measure(5);
    ASSERT_TRUE(platform::UserActions::Click(Bar(), IDC_GUIDE_BUTTON1));
    ASSERT_TRUE(FinishRun(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_NEAR((tracker->GetPlacement() * Vector(10, 20, 30)).Distance(hidden * Vector(10, 20, 30)), 0.0, 5e-3);
}

TEST_F(QuickAlignCommand, WithoutNominalPointsTheOperatorPicksAndEscapeFailsTheStep)
{
    AddSpheres();
    MPWrapper& plan = NewCurrentPlan();
    QuickAlignStep(plan, {}, 0);
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    // The guide does not measure before the picks are made, so the test waits for the selection
    // mode here and not with StartUntilGuideMeasures.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] { return document.m_pSelection->mode == SelectionMode::GuideStartSixPointAlign; },
        std::chrono::seconds(30)));
    // Picking starts at step 2, with one pick already held by the first stage.
    EXPECT_EQ(document.m_pSelection->step, 2);
    EXPECT_EQ(document.m_pSelection->firstStagePicks.GetSize(), 1u);
    // Giving up the selection has to answer the waiting step; otherwise the run would never get to
    // its breakpoint.
    view.CancelSelection();
    ASSERT_TRUE(FinishRun(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    EXPECT_EQ(Guide().GetMode(), Guide::kIdle);
}

TEST_F(QuickAlignCommand, FailuresEndTheStepWithTheirTexts)
{
    MPWrapper& plan = NewCurrentPlan();
    // The job has no surfaces in this test, so the three texts also show the order of the checks:
    // instrument first, then the number of points, then the surfaces.
    QuickAlignStep(plan, {}, 6, "5");  // 0: no such instrument
    QuickAlignStep(plan, {}, 5);       // 1: five points
    QuickAlignStep(plan, {}, 6);       // 2: no surfaces in the job
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), MPResult::kFailure) << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No Instruments Found", "Must Specify 6 Nominal Points",
                                                  "Unable to find closest surface for each nominal point specified."}));
    EXPECT_EQ(document.m_pSelection->mode, SelectionMode::None);
    EXPECT_EQ(Guide().GetMode(), Guide::kIdle);
}

// Without a 3-D view there is nothing to pick in: the step fails with its text and nothing starts.
TEST_F(QuickAlignCommand, WithoutAViewTheStepFails)
{
    AddSpheres();
    // Without nominal points the step depends on picking in a view, and now the window has none to
    // offer.
    window.SetActiveView(nullptr);
    MPWrapper& plan = NewCurrentPlan();
    QuickAlignStep(plan, {}, 0);
    // The result is kept and the view put back before anything is asserted, because a failing
    // ASSERT leaves the test at once and would skip the restoring.
    const bool ran = RunPlan(plan);
    window.SetActiveView(&view);
    ASSERT_TRUE(ran);
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Quick Align needs the 3-D view."});
    EXPECT_EQ(document.m_pSelection->mode, SelectionMode::None);
    EXPECT_EQ(Guide().GetMode(), Guide::kIdle);
}

} // namespace
