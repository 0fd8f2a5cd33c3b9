// Plan steps that open watch windows on the simulated tracker, with or without a measurement mode and
// holding the plan until the window closes, and a servo-guided measurement of nominal points.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "plans/arguments/MPNameArguements.h"
#include "platform/ui/MessageBoxTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InstrumentWatchCommandsTest
{

// Runs short hand-built plans against a simulated tracker and checks the step statuses, the job
// log and the watches left open on the instrument. The plans share two opening steps from
// PlanWithStartedTracker, so a test's own steps start at index 2. The fixture puts two nominal
// points into the active collection before a plan runs, and the steps reach them through full
// names built by Named. A status of 2 is success and 3 is failure.
class InstrumentWatchCommands : public CommandRun
{
protected:
    InstrumentWatchCommands()
    {
        CollectionBlobs& blobs = Active().GetBlobs();
        auto* nominals = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Nominals", true)));
        nominals->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        nominals->AddTarget(Vector(-4, 5, 6), "P2", 0.0);
        SetSimulatorTargets("T1 1 2 3\n");
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    // Puts the active collection's name in front: "Nominals::P1" becomes collection, group and
    // point, and "0" becomes a collection with an instrument id.
    std::string Named(const char* name) { return std::string(Active().GetName().GetString()) + "::" + name; }

    // Steps 0 and 1: the tracker is added and its interface program started.
    MPWrapper& PlanWithStartedTracker()
    {
        MPWrapper& plan = NewCurrentPlan();
        AddStepWithTexts(plan, 2601, {"Laser Tracker"});
        AddStepWithTexts(plan, 2602, {"0", "FALSE"});
        return plan;
    }

    // Looks up instrument 0 afresh on each call and gives null while that reference is not valid,
    // so it can be polled before step 0 has added the tracker.
    Instrument* Tracker()
    {
        CollectionArray& database = document.GetDatabase();
        const InstrumentRef first(database.GetActiveCollectionRef(), InstrumentIndex(0));
        return database.IsValidInstrumentRef(first) ? database.GetInstrument(first) : nullptr;
    }

    // Checks only as many steps as expected has entries; later steps go unchecked, which lets the
    // paused test leave out its breakpoint step.
    void ExpectStatuses(MPWrapper& plan, const std::vector<LONG>& expected)
    {
        for (int i = 0; i < int(expected.size()); ++i)
            EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    }
};

// From step 2 on, steps that succeed alternate with steps that fail, so one run shows that a
// failed step neither stops the plan nor leaves a watch behind.
TEST_F(InstrumentWatchCommands, WatchesOpenOnTheTrackerAndAMeasurementModeIsSetFirst)
{
    MPWrapper& plan = PlanWithStartedTracker();
    AddStepWithTexts(plan, 2669, {"0", Named("Nominals::P1").c_str(), "0.5", "", "FALSE"});     // 2
    AddStepWithTexts(plan, 2669, {"0", Named("Nominals::P9").c_str(), "0.5", "", "FALSE"});     // 3
    AddStepWithTexts(plan, 2669, {"0", Named("Nominals::P2").c_str(), "0", "Fine", "FALSE"});   // 4: measures once
    AddStepWithTexts(plan, 2669, {"0", Named("Nominals::P2").c_str(), "0", "Turbo", "FALSE"});  // 5: refused
    // Argument 1 is a list, so its text stays empty here and the entry is added to it separately
    // before the run.
    MPStep& objects = AddStepWithTexts(plan, 2670, {"0", "", "", "0.25", "", "FALSE"});         // 6
    AddListEntry<MPCollectionObjectNameArguement>(objects, 1, Named("Nominals").c_str());
    MPStep& none = AddStepWithTexts(plan, 2670, {"0", "", "", "0", "", "FALSE"});               // 7
    AddListEntry<MPCollectionObjectNameArguement>(none, 1, Named("Gone").c_str());
    MPStep& groups = AddStepWithTexts(plan, 2671, {"0", "", "0.1", "", "FALSE"});               // 8
    AddListEntry<MPCollectionObjectNameArguement>(groups, 1, Named("Nominals").c_str());
    AddStepWithTexts(plan, 2671, {"0", "", "0.1", "", "FALSE"});                                // 9: empty list
    AddStepWithTexts(plan, 2667, {(Named("0")).c_str(), "FALSE"});                              // 10
    AddStepWithTexts(plan, 2669, {"4", Named("Nominals::P1").c_str(), "0", "", "FALSE"});       // 11
    // The answer must be set up before the run, because step 5 reports its unknown mode in a
    // message box. That is also why five failed steps leave only four texts in the log.
    ui.AnswerMessageBox(IDOK, "Unknown measurement mode: Turbo");
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 2, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3});
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Target Nominals::P9", "No Objects Found",
                                                  "Unable to locate any reference groups", "Unable to locate Inst 4"}));
    Instrument* tracker = Tracker();
    ASSERT_NE(tracker, nullptr);
    WatchItemList& watches = tracker->GetWatchItems();
    // One watch for each of steps 2, 4, 6, 8 and 10, in that order. Indexes 0 to 3 are examined
    // below by type; index 4, from step 10, is only counted and covered by the step index loop.
    ASSERT_EQ(watches.GetSize(), 5ul);
    auto* first = dynamic_cast<WatchPoint*>(watches.GetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nominal.Distance(Vector(1, 2, 3)), 0.0);
    EXPECT_EQ(first->m_dTolerance, 0.5);
    auto* second = dynamic_cast<WatchPoint*>(watches.GetAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_nominal.Distance(Vector(-4, 5, 6)), 0.0);
    auto* onObjects = dynamic_cast<WatchObjects*>(watches.GetAt(2));
    ASSERT_NE(onObjects, nullptr);
    EXPECT_EQ(onObjects->m_objects.GetSize(), 1ul);
    auto* closest = dynamic_cast<WatchClosestPoint*>(watches.GetAt(3));
    ASSERT_NE(closest, nullptr);
    EXPECT_EQ(closest->m_groups.GetSize(), 1ul);
    EXPECT_EQ(closest->m_points.GetSize(), 0ul);
    // These steps all passed FALSE as their last argument, so no step waits on the watches and the
    // index stays -1. A paused watch carries the index of its step instead.
    for (unsigned long i = 0; i < watches.GetSize(); ++i)
        EXPECT_EQ(watches.GetAt(i)->m_result.GetStepIndex(), -1) << i;
    // Only the watch with a measurement mode pressed the measure button: one measurement, the simulator's
    // first.
    std::vector<std::string> measured;
    // Entries named "Undefined" are left out, so the list compared below holds just the named
    // measurements and a second one would fail the test.
    for (unsigned long i = 0; i < tracker->GetMeasurements().GetSize(); ++i)
        if (tracker->GetMeasurements().GetAt(i)->GetTargetName() != "Undefined")
            measured.emplace_back(tracker->GetMeasurements().GetAt(i)->GetTargetName().GetString());
    EXPECT_EQ(measured, std::vector<std::string>{"P1"});
}

TEST_F(InstrumentWatchCommands, APausedWatchHoldsThePlanUntilItsWindowCloses)
{
    MPWrapper& plan = PlanWithStartedTracker();
    AddStepWithTexts(plan, 2667, {(Named("0")).c_str(), "TRUE"}); // 2
    AddStepWithTexts(plan, 1002, {"7"});                          // 3
    // The breakpoint stops the plan at step 4, so the test can wait for that index as the sign
    // that step 3 has run.
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    // Started directly and not through RunPlan, because the test has to look at the plan while
    // step 2 is still holding it.
    plan.Run(1);
    auto& loop = platform::EventLoop::Get();
    // The tracker does not exist until step 0 has run, so the null check has to come first in the
    // condition.
    ASSERT_TRUE(loop.RunUntil([&] { return Tracker() && Tracker()->GetWatchItems().GetSize() == 1; },
                              std::chrono::seconds(30)));
    // The plan waits on the watch.
    loop.RunUntil([] { return false; }, std::chrono::milliseconds(200));
    // A plan that did not wait would have used the 200 ms of event handling to move past step 2.
    EXPECT_EQ(plan.m_currentStep, 2);
    EXPECT_EQ(Tracker()->GetWatchItems().GetAt(0)->m_result.GetStepIndex(), plan.GetStepAt(2)->m_stepIndex);

    // Closing the window is the only thing the test does to release the plan; the loop must then
    // run again for the remaining steps to proceed.
    Tracker()->GetWatchItems().GetAt(0)->CloseWindow();
    ASSERT_TRUE(loop.RunUntil([&] { return plan.m_currentStep == 4; }, std::chrono::seconds(30)));
    ExpectStatuses(plan, {2, 2, 2, 2});
}

TEST_F(InstrumentWatchCommands, ServoGuideMeasuresTheNominalsUnderSuffixedNamesAndReportsTheStep)
{
    MPWrapper& plan = PlanWithStartedTracker();
    MPStep& guide = AddStepWithTexts(plan, 5021, {"0", "", "_G", "_m", "0.01"}); // 2
    AddListEntry<MPPointNameArguement>(guide, 1, Named("Nominals::P1").c_str());
    AddListEntry<MPPointNameArguement>(guide, 1, Named("Nominals::P2").c_str());
    // Its only point does not exist, so the step has nothing to measure and fails.
    MPStep& none = AddStepWithTexts(plan, 5021, {"0", "", "_G", "_m", "0.01"}); // 3: no point found
    AddListEntry<MPPointNameArguement>(none, 1, Named("Nominals::P8").c_str());
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 2, 2, 3});
    CollectionBlobs& blobs = Active().GetBlobs();
    BlobIndex found;
    // The first suffix goes on the group and the second on each point: Nominals with "_G" gives
    // Nominals_G, and P1 with "_m" gives P1_m.
    ASSERT_TRUE(blobs.FindByName("Nominals_G", found, nullptr));
    auto* measured = dynamic_cast<Container*>(blobs.GetAt(found));
    ASSERT_NE(measured, nullptr);
    for (const auto& [name, nominal] : {std::pair{"P1_m", Vector(1, 2, 3)}, std::pair{"P2_m", Vector(-4, 5, 6)}}) {
        TargetIndex point;
        ASSERT_TRUE(measured->GetTargets().FindTarget(name, point)) << name;
        // P2 is measured at its nominal too, although the simulator's target list names only (1,
        // 2, 3).
        EXPECT_NEAR(measured->GetTargets().GetAt(point)->GetPosition()->Distance(nominal), 0.0, 1e-9) << name;
    }
}

} // namespace InstrumentWatchCommandsTest
