// "Auto-Correspond with Proximity Trigger": the simulated tracker's interface program measures the
// targets that come near pending nominals under their names; points measured otherwise are marked
// manual, results become vectors, and the nominals left pending a group when the mode's window closes.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/AutoCorrProxTriggerWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/WatchAutoCorrespondProximityTrigger.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchWrapper.h"
#include "instruments/dialogs/DAutoMeasProxTrigger.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "plans/DMeasPlan.h"
#include "plans/arguments/MPScalarArguements.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ProximityTriggerCommandsTest
{

// Runs the proximity mode inside live plan runs on a tracker that is turned and moved in the job.
// A test lays nominals in the active collection, writes the simulator's targets through the
// tracker's inverse placement, and queues step 2602 followed by 2624. StartMode then appends a
// breakpoint step and pumps events until the mode's window is up, so that a test can click in it
// while the plan is still alive. What the mode leaves behind is read from groups, vector
// containers, step statuses and logs. The last test needs neither simulator nor window: it counts
// how often a failing step reports.
class ProximityTriggerCommands : public CommandRun
{
protected:
    ProximityTriggerCommands()
    {
        // The tracker stands turned and away from the origin: the request works in its frame.
        placement.SetRotation(0.0, 0.0, 90.0);
        placement.SetTranslation(Vector(100.0, 0.0, 0.0));
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, &placement, false);
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // The simulator's targets where the job's positions are, in the tracker's frame.
    void TargetsAt(const std::vector<std::pair<std::string, Vector>>& positions)
    {
        std::ostringstream lines;
        // Seventeen significant digits carry a double through text unchanged. The stream's default
        // of six could shift a target by far more than the 1e-9 that ExpectVector allows.
        lines.precision(17);
        for (const auto& [name, job] : positions) {
            // The tracker was added with this same placement, so the inverse turns a job position
            // into the reading the tracker must give for the job to arrive at that position again.
            const Vector own = placement.GetInverse() * job;
            lines << name << " " << own.x << " " << own.y << " " << own.z << "\n";
        }
        SetSimulatorTargets(lines.str());
    }

    // Starts the plan and waits for the mode's window.
    DAutoMeasProxTrigger& StartMode(MPWrapper& plan)
    {
        // Callers add their own steps first, because this one has to be the last. The run stops at
        // it, so a test knows the step before has ended once m_currentStep equals this step's
        // index, for instance 2 after two steps.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        // The tests expect partial and failed statuses on the way. With this mode the run still
        // goes on past them to the breakpoint.
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        // The window appears while the run is being carried forward by the event loop, so the loop
        // is pumped here until the tracker has a dialog or thirty seconds have passed.
        const bool open = platform::EventLoop::Get().RunUntil(
            [&] { return tracker->GetProximityTrigger().GetDialog() != nullptr; }, std::chrono::seconds(30));
        EXPECT_TRUE(open);
        return *tracker->GetProximityTrigger().GetDialog();
    }

    // Gives null while no such group exists, or when the found blob is no Container. The waiting
    // loops rely on that to ask for a group the mode has yet to create.
    Container* Group(const char* name)
    {
        BlobIndex found;
        return Active().GetBlobs().FindGroup(name, found) ? dynamic_cast<Container*>(Active().GetBlobs().GetAt(found))
                                                          : nullptr;
    }

    // Null when no vector container of that name is in the job, so tests assert the pointer before
    // reading vectors.
    VectorContainer* Vectors(const char* name)
    {
        BlobRef found;
        return document.FindObject("", name, RUNTIME_CLASS(VectorContainer), found)
                   ? dynamic_cast<VectorContainer*>(document.GetDatabase().GetBlob(found))
                   : nullptr;
    }

    std::vector<std::string> Names(const Container& group)
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.emplace_back(group.GetTargets().GetAt(i)->GetName().GetString());
        // Sorted so that comparisons do not depend on the order of measuring. A name that is the
        // start of another comes first: "H2", "H2 - manual", "H2 - manual*".
        std::sort(names.begin(), names.end());
        return names;
    }

    // A measurement into the mode's group made by hand: a point of the name at the position.
    void MeasureByHand(const char* group, const char* name, const Vector& position)
    {
        // The group has to exist already, so the mode must have measured something before this is
        // called.
        Container* into = Group(group);
        ASSERT_NE(into, nullptr);
        into->AddTarget(position, name, 0.0);
        TargetRef point;
        // The reference is looked up under the name just given, before the measurement is
        // announced, because the mode renames the point in response.
        ASSERT_TRUE(document.FindTarget(Active().GetName(), group, name, nullptr, &point));
        tracker->FabricateMeasurement(point);
    }

    static void ExpectVector(const GVector& vector, const Vector& base, const Vector& tip)
    {
        EXPECT_NEAR(vector.m_base.Distance(base), 0.0, 1e-9) << vector.m_name.GetString();
        // A GVector stores its base and an offset, not its end point, so the tip is the sum of
        // both.
        EXPECT_NEAR((vector.m_base + vector.m_vector).Distance(tip), 0.0, 1e-9) << vector.m_name.GetString();
    }

    Transform placement;
    Instrument* tracker = nullptr;
};

TEST_F(ProximityTriggerCommands, PointsNearNominalsTakeTheirNamesAndTheRestAreManual)
{
    CollectionBlobs& blobs = Active().GetBlobs();
    auto* holes = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Holes", true)));
    const Vector h1(0, 0, 0), h2(10, 0, 0), h3(20, 0, 0);
    holes->AddTarget(h1, "H1", 0.0);
    holes->AddTarget(h2, "H2", 0.0);
    holes->AddTarget(h3, "H3", 0.0);
    blobs.FindOrCreateGroup("Holes measured", true); // taken: the mode measures into "Holes measured1"
    // T1 is 0.05 from H1 and T2 about 0.14 from H2, both within 0.5. T3 at x = 30 is 10 away from
    // H3, so H3 stays pending.
    const Vector nearH1(0.05, 0.0, 0.0), nearH2(10.1, 0.1, 0.0);
    TargetsAt({{"T1", nearH1}, {"T2", nearH2}, {"T3", {30, 0, 0}}});

    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    AddStepWithTexts(plan, 2624, {"0", "::Holes", "::Holes measured", "0.5", "0.25", "FALSE", "12", "FALSE",
                                  "Holes results", "TRUE"});
    DAutoMeasProxTrigger& dialog = StartMode(plan);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_PROX_MEASURE));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] { return Group("Holes measured1") && Group("Holes measured1")->GetTargets().GetSize() == 2; },
        std::chrono::seconds(30)));
    // Measured by hand: near the measured H2 twice, and near nothing.
    MeasureByHand("Holes measured1", "P9", {10.2, 0.0, 0.0});
    MeasureByHand("Holes measured1", "P10", {50.0, 0.0, 0.0});
    MeasureByHand("Holes measured1", "P11", {9.9, 0.0, 0.0});
    EXPECT_EQ(Names(*Group("Holes measured1")),
              (std::vector<std::string>{"H1", "H2", "H2 - manual", "H2 - manual*", "P10 - manual"}));
    // Elements follow the order of the nominals, counted from zero, so 2 is H3.
    EXPECT_FALSE(tracker->GetProximityTrigger().GetRequest().GetElement(2).m_measured);

    ASSERT_TRUE(platform::UserActions::Click(dialog, IDOK));
    // Step 2 is the breakpoint from StartMode. Reaching it means step 1 has received its outcome
    // from the closing window.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 2; }, std::chrono::seconds(30)));
    EXPECT_EQ(Status(plan, 1), 4); // H3 was never measured
    EXPECT_EQ(tracker->GetProximityTrigger().GetDialog(), nullptr);

    // The name ends with a space, which belongs to it: a lookup without the space would not match.
    Container* pending = Group("Holes measured1 - unmeasured ");
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(Names(*pending), (std::vector<std::string>{"H3"}));
    EXPECT_NEAR(pending->GetTargets().GetAt(0ul)->GetPosition()->Distance(h3), 0.0, 1e-9);

    VectorContainer* results = Vectors("Holes results");
    ASSERT_NE(results, nullptr);
    auto& vectors = results->GetVectors();
    // H1, H2, the two manual points matched with H2, and the one that matched nothing from the nominal
    // it came nearest to.
    ASSERT_EQ(vectors.GetSize(), 5ul);
    ExpectVector(*vectors.GetAt(0ul), h1, nearH1);
    ExpectVector(*vectors.GetAt(1ul), h2, nearH2);
    const GVector* unmatched = nullptr;
    // The unmatched vector is searched by name, so the test does not fix its place among the
    // manual ones. The first two, checked by index above, come in nominal order.
    for (unsigned long i = 0; i < vectors.GetSize(); ++i)
        if (vectors.GetAt(i)->m_name == "P10 - manual")
            unmatched = vectors.GetAt(i);
    ASSERT_NE(unmatched, nullptr);
    // P10 at x = 50 is 50, 40 and 30 away from H1, H2 and H3, so its vector starts at H3 although
    // H3 counts as unmeasured.
    ExpectVector(*unmatched, h3, {50.0, 0.0, 0.0});
    const std::vector<std::string> log = Log(100);
    EXPECT_NE(std::find(log.begin(), log.end(), "Auto Correspond by proximity Measurement Mode INITIATED"), log.end());
    EXPECT_EQ(log.back(), "Auto Correspond by proximity Measurement Mode ENDED");
}

// A mode the operator left open on the instrument ends before the step starts its own; the step then
// waits for its own mode, and its outcome comes when that mode's window closes.
TEST_F(ProximityTriggerCommands, AModeStillOpenEndsBeforeTheStepStartsItsOwn)
{
    CollectionBlobs& blobs = Active().GetBlobs();
    auto* holes = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Holes", true)));
    holes->AddTarget(Vector(0, 0, 0), "H1", 0.0);
    // Counts the end messages logged so far, which tells the end of the operator's mode (1) from
    // the end of the step's own (2).
    auto ended = [&] {
        const std::vector<std::string> log = Log(100);
        return std::count(log.begin(), log.end(), "Auto Correspond by proximity Measurement Mode ENDED");
    };
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    AddCommandStep(plan, 1002).m_breakpoint = 1; // 1: the run waits while the operator starts a mode
    AddStepWithTexts(plan, 2624, {"0", "::Holes", "::Holes measured", "0.5", "0.25", "FALSE", "12", "FALSE", "",
                                  "FALSE"});
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    plan.GetRunPanel()->ShowWindow(SW_SHOW);
    // The step index alone would also match a run still on its way into step 1. The panel's
    // single-step flag shows that it has really paused there.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] { return plan.m_currentStep == 1 && plan.GetRunPanel()->m_singleStep == 1; }, std::chrono::seconds(30)));
    BlobRef nominals;
    ASSERT_TRUE(document.FindObject("", "Holes", RUNTIME_CLASS(Container), nominals));
    // Started directly through the document and not by a plan step, so step 2 finds a mode it does
    // not own on the instrument.
    ASSERT_TRUE(document.StartAutoCorrespondProximity(tracker->GetRef(), nominals, "By hand", 0.5, 0.25, false, 12.0,
                                                      false, "", false, nullptr));
    ASSERT_NE(tracker->GetProximityTrigger().GetDialog(), nullptr);
    ASSERT_TRUE(platform::UserActions::Click(*plan.GetRunPanel(), int(IDC_MP_START_PAUSE)));
    // This wait is meant to run out. If the end of the operator's mode were taken for the step's
    // result, the status would change within these two seconds and the checks below would fail.
    platform::EventLoop::Get().RunUntil([&] { return Status(plan, 2) != 0; }, std::chrono::seconds(2));
    EXPECT_EQ(ended(), 1) << "the operator's mode ended";

    EXPECT_NE(tracker->GetProximityTrigger().GetDialog(), nullptr) << "the step's own mode is open";
    EXPECT_EQ(plan.m_currentStep, 2) << "the step waits for its own mode";
    EXPECT_EQ(Status(plan, 2), 0);

    ASSERT_TRUE(platform::UserActions::Click(*tracker->GetProximityTrigger().GetDialog(), IDOK));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 3; }, std::chrono::seconds(30)));
    EXPECT_EQ(Status(plan, 2), 4); // H1 was never measured
    EXPECT_EQ(ended(), 2);
}

TEST_F(ProximityTriggerCommands, VectorNominalsProjectResultsOntoTheirAxesAndLeavePendingVectors)
{
    auto* normals = new VectorContainer;
    normals->SetName("Normals");
    normals->AddVector(new GVector("V1", Vector(0, 0, 0), Vector(0, 0, 2)));
    normals->AddVector(new GVector("V2", Vector(10, 0, 0), Vector(0, 0, 2)));
    Active().GetBlobs().Add(normals);
    // 0.1 off V1's axis, 0.3 along it; V2's target is off its axis by more than the axis threshold.
    TargetsAt({{"T1", {0.1, 0.0, 0.3}}, {"T2", {10.3, 0.0, 0.1}}});

    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    // The limits 0.5 and 0.25 act separately here. V2's target is about 0.32 from its nominal,
    // inside 0.5, but 0.3 off the axis, outside 0.25, so it is refused. V1's is just as far away
    // but only 0.1 off its axis, so it is taken.
    AddStepWithTexts(plan, 2624, {"0", "::Normals", "::Normals measured", "0.5", "0.25", "TRUE", "12", "FALSE",
                                  "Normals results", "TRUE"});
    // Names an object that does not exist. The step has to fail by itself with a logged text,
    // without opening a second window that nobody would close.
    AddStepWithTexts(plan, 2624, {"0", "::Nowhere", "::X", "0.5", "0.25", "TRUE", "12", "FALSE", "", "FALSE"});
    DAutoMeasProxTrigger& dialog = StartMode(plan);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_PROX_MEASURE));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return Group("Normals measured") != nullptr; },
                                                    std::chrono::seconds(30)));
    // The condition is never true, so events are pumped for the full 300 ms. That gives a wrongly
    // accepted V2 time to show up before the names are compared.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(Names(*Group("Normals measured")), (std::vector<std::string>{"V1"}));
    // The mode has one watch, however often it is asked for; it closes with the mode.
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_PROX_WATCH));
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_PROX_WATCH));
    int watches = 0;
    for (unsigned long i = 0; i < tracker->GetWatchItems().GetSize(); ++i)
        watches += dynamic_cast<WatchAutoCorrespondProximityTrigger*>(tracker->GetWatchItems().GetAt(i)) ? 1 : 0;
    EXPECT_EQ(watches, 1);
    WatchAutoCorrespondProximityTrigger* watch = tracker->GetProximityTrigger().FindWatchItem();
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->GetWindow().IsOpen());

    ASSERT_TRUE(platform::UserActions::Click(dialog, IDOK));
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == 3; }, std::chrono::seconds(30)));
    EXPECT_EQ(Status(plan, 1), 4);
    EXPECT_EQ(Status(plan, 2), 3);
    EXPECT_FALSE(watch->GetWindow().IsOpen());
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate object Nowhere"}));

    VectorContainer* results = Vectors("Normals results");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->GetVectors().GetSize(), 1ul);
    // The target was at (0.1, 0, 0.3). Its sideways 0.1 is dropped and the 0.3 along the axis
    // remains, so the tip lies on V1's axis.
    ExpectVector(*results->GetVectors().GetAt(0ul), {0, 0, 0}, {0, 0, 0.3});
    VectorContainer* pending = Vectors("Normals measured - unmeasured ");
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(pending->GetVectors().GetSize(), 1ul);
    const GVector& v2 = *pending->GetVectors().GetAt(0ul);
    EXPECT_EQ(v2.m_name, CString("V2"));
    // The pending vector keeps the nominal's base and direction but has length 1, where the
    // nominal V2 was 2 long.
    ExpectVector(v2, {10, 0, 0}, {10, 0, 1});
    // Vector nominals leave their pending rest as a vector container alone; no point group of the
    // same name is made beside it.
    EXPECT_EQ(Group("Normals measured - unmeasured "), nullptr);
}

// A plan that counts the results its steps report.
class CountingPlan : public MPWrapper
{
public:
    int ProcessStepResult(const MPResult& result) override
    {
        // Counted before the base class handles the result, so a second report for the same step
        // shows even if the status stays the same.
        ++reported[result.GetStepIndex()];
        return MPWrapper::ProcessStepResult(result);
    }
    std::map<int, int> reported;
};

// A nominal or output group argument that cannot be read fails the step once: the read has reported it.
TEST_F(ProximityTriggerCommands, AGroupArgumentThatCannotBeReadFailsTheStepOnce)
{
    CollectionBlobs& blobs = Active().GetBlobs();
    dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Holes", true)))->AddTarget(Vector(0, 0, 0), "H1", 0.0);
    auto* plan = new CountingPlan;
    app.SetCurrentMP(plan);
    // Argument 1 is the nominal group and 2 the output group. Step 0 gets the first one broken,
    // step 1 the second.
    for (int broken : {1, 2}) {
        MPStep& step = AddStepWithTexts(*plan, 2607, {"0", "::Holes", "::Holes measured"});
        // An integer argument stands where a name is expected, so reading the group from it fails.
        auto* wrong = new MPIntArguement;
        wrong->SetWrapper(plan);
        wrong->SetStep(&step);
        // The slot is only overwritten below, so the argument it held is deleted first.
        delete step.GetArgumentAt(broken);
        step.m_arguments.SetAt((unsigned long)broken, wrong);
    }
    plan->m_haltMode = MPWrapper::neverHalt;
    ASSERT_TRUE(RunPlan(*plan));
    for (int i : {0, 1}) {
        EXPECT_EQ(Status(*plan, i), 3) << "step " << i;
        // A status of 3 would look the same after one report or two. The count shows that the step
        // does not report again what the read has already reported.
        EXPECT_EQ(plan->reported[i], 1) << "step " << i;
    }
}

} // namespace ProximityTriggerCommandsTest
