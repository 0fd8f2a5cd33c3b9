// The guidance step against a job with a tracker: its failures before any window opens, and the
// guidance window it opens, whose closing ends the waiting step.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GuidanceCommandsTest
{

// Runs the guidance step on a job with two identical three-point groups, a line and one
// instrument. A step with a bad instrument or group fails at once, while a good one opens a window
// that belongs to the instrument and then waits until that window is closed. Tests that need the
// window therefore start the plan without waiting for its end and pump the event loop until the
// window appears or the plan moves on. The window is reached through the instrument, which has at
// most one guidance at a time.
class GuidanceCommands : public CommandRun
{
protected:
    GuidanceCommands()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        for (const char* name : {"Goal", "Attached"}) {
            // The call returns an index into the blobs, which is turned into the group itself
            // before points can be added.
            auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
            group->AddTarget(Vector(0, 0, 0), "A", 0.0);
            group->AddTarget(Vector(10, 0, 0), "B", 0.0);
            group->AddTarget(Vector(0, 10, 0), "C", 0.0);
        }
        auto* rod = new Line;
        rod->SetName("Rod");
        rod->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        blobs.Add(rod);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    }
    ~GuidanceCommands() override
    {
        // A test may end with the window still open, as the one with a second guidance does. It is
        // closed here while the fixture's document still exists, because a derived destructor runs
        // before the base is torn down.
        if (DSlaveObjsToInstPoints* open = tracker->GetPointGuideDialog())
            open->DestroyWindow();
    }

    // A guidance step with the instrument, goal and moving group; argument 4 as given.
    MPStep& GuideStep(MPWrapper& plan, const char* instrument, const char* goal, const char* moving,
                      const char* initial)
    {
        MPStep& step = AddCommandStep(plan, 2665);
        SetText(step, 0, instrument);
        SetText(step, 1, goal);
        SetText(step, 2, moving);
        AddListEntry<MPCollectionObjectNameArguement>(step, 3, "::Rod");
        // No object has this name. The step still succeeds without logging an error, so a missing
        // entry in the list of further objects does not fail it.
        AddListEntry<MPCollectionObjectNameArguement>(step, 3, "::Gone");
        SetText(step, 4, initial);
        return step;
    }
    // Starts the plan and returns the guidance window once it is open (null when none opened).
    DSlaveObjsToInstPoints* StartAndWaitForWindow(MPWrapper& plan)
    {
        // A second step with a breakpoint gives the plan a place to stop. Once the guidance step
        // ends, the current step becomes 1, which is what WaitForStep looks for.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        // The window opens while events are handled, so the loop has to be pumped. After ten
        // seconds without a window the wait gives up and null is returned.
        platform::EventLoop::Get().RunUntil([&] { return tracker->GetPointGuideDialog() != nullptr; },
                                            std::chrono::seconds(10));
        return tracker->GetPointGuideDialog();
    }
    // Returns false if the plan has not reached the step within ten seconds, so a stuck step fails
    // the test instead of hanging it.
    bool WaitForStep(MPWrapper& plan, int step)
    {
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == step; },
                                                   std::chrono::seconds(10));
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }

    Instrument* tracker = nullptr;
};

TEST_F(GuidanceCommands, FailsBeforeAnyWindowWhenTheInstrumentOrAGroupIsMissing)
{
    const struct {
        const char* instrument;
        const char* goal;
        const char* moving;
        const char* error;
    } rows[] = {
        {"4", "::Goal", "::Attached", "Unable to locate Inst 4"},
        {"0", "::Nowhere", "::Attached", "Destination Group Nowhere Not Found"},
        {"0", "::Goal", "::Nowhere", "Moving Group Nowhere Not Found"},
        {"0", "::Rod", "::Attached", "Destination Group Rod Not Found"}, // not a point group
    };
    MPWrapper& plan = NewCurrentPlan();
    // All rows go into one plan, which shows too that a failed step does not keep the later ones
    // from running.
    for (const auto& row : rows)
        GuideStep(plan, row.instrument, row.goal, row.moving, "::M1");
    ASSERT_TRUE(RunPlan(plan));
    std::vector<std::string> expected;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        EXPECT_EQ(Status(plan, i), MPResult::kFailure) << i;
        // The messages are expected in step order, one for each failing step.
        expected.push_back(rows[i].error);
    }
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(tracker->GetPointGuideDialog(), nullptr);
}

TEST_F(GuidanceCommands, TheWindowOpensOnTheNamedMeasurementGroupAndOkEndsTheStepSuccessfully)
{
    MPWrapper& plan = NewCurrentPlan();
    GuideStep(plan, "0", "::Goal", "::Attached", "::Survey1");
    DSlaveObjsToInstPoints* window = StartAndWaitForWindow(plan);
    ASSERT_NE(window, nullptr);
    // The "::" in front is the empty collection part of the name; the window gets the object name
    // alone.
    EXPECT_EQ(window->m_groupName, CString("Survey1"));
    EXPECT_EQ(plan.m_currentStep, 0); // waits for the window
    // OK ends the waiting step as a success, whereas the next test shows that Cancel ends it as a
    // failure.
    platform::UserActions::Click(*window, IDOK);
    ASSERT_TRUE(WaitForStep(plan, 1));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GuidanceCommands, ABlankMeasurementGroupStillMakesItsCollectionAndCancelFailsTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    GuideStep(plan, "0", "::Goal", "::Attached", "::Survey1");
    // The name is written into the step's own value, so that it can have a collection but no
    // object.
    MPObjectName& initial = OwnValue<MPArgReturnCollectionObjectName>(plan, 0, 4).m_value;
    initial.m_collection = "Later";
    initial.m_object.Empty();
    DSlaveObjsToInstPoints* window = StartAndWaitForWindow(plan);
    ASSERT_NE(window, nullptr);
    CollectionRef later;
    // The collection is made although no group was named in it.
    EXPECT_TRUE(document.GetDatabase().FindCollection("Later", later));
    EXPECT_FALSE(window->m_groupName.IsEmpty()); // the window's own name, not a blank one
    platform::UserActions::Click(*window, IDCANCEL);
    ASSERT_TRUE(WaitForStep(plan, 1));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
}

TEST_F(GuidanceCommands, ASecondGuidanceForTheInstrumentFailsAndLeavesTheOpenWindowItsOwnStep)
{
    platform::testing::ScriptedUi ui;
    MPWrapper& plan = NewCurrentPlan();
    GuideStep(plan, "0", "::Goal", "::Attached", "::Survey1");
    CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
    const BlobRef goal = blobs.GetAt(blobs.FindOrCreateGroup("Goal", false))->GetRef();
    const BlobRef attached = blobs.GetAt(blobs.FindOrCreateGroup("Attached", false))->GetRef();
    // The first guidance is started through the document and not by a step, so the window that is
    // open belongs to no plan.
    document.GuideObjectsUsingPointMeasurements(tracker->GetRef(), attached, BKWObArray<BlobRef>(), goal, nullptr,
                                                nullptr, nullptr, nullptr);
    DSlaveObjsToInstPoints* first = tracker->GetPointGuideDialog();
    ASSERT_NE(first, nullptr);
    // The answer is queued before the run because the message box appears while the plan is
    // running.
    ui.AnswerMessageBox(IDOK, "This instrument is already moving objects using points!");
    ASSERT_TRUE(RunPlan(plan));
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    // The same window is still there: the refused step neither replaced nor closed it.
    EXPECT_EQ(tracker->GetPointGuideDialog(), first);
}

TEST_F(GuidanceCommands, ATolerancesCellShowsTheComponentsWhoseLimitsAreOnAndCopiesThemWhole)
{
    MPWrapper& plan = NewCurrentPlan();
    // The cast to a reference throws when argument 5 is of another type, so a wrong argument class
    // fails the test here.
    auto& argument = dynamic_cast<MPVectorToleranceArguement&>(*AddCommandStep(plan, 2665).GetArgumentAt(5));
    EXPECT_EQ(argument.GetDisplayText(), CString(""));
    VectorTolerance& own = argument.Own().m_value;
    // One active limit is enough for a component to be shown: Z has just its high limit on and the
    // magnitude just its low one, which gives "Z Mag".
    own.m_tolerance[VectorTolerance::z].m_bHighOn = 1;
    own.m_tolerance[VectorTolerance::z].m_dHigh = 0.5;
    own.m_tolerance[VectorTolerance::magnitude].m_bLowOn = 1;
    EXPECT_EQ(argument.GetDisplayText(), CString("Z Mag"));
    std::unique_ptr<MPArguement> copy(argument.Clone());
    auto* copied = dynamic_cast<MPVectorToleranceArguement*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(argument.GetValueText(), CString("Z Mag"));
    EXPECT_EQ(copied->GetDisplayText(), CString("Z Mag"));
    // The text names components but no limits, so equal texts would not prove that the 0.5 was
    // copied. The comparison of the values does.
    EXPECT_TRUE(copied->Own().m_value == own);
}

} // namespace GuidanceCommandsTest
