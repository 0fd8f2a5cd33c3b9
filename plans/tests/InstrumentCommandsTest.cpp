// Plan steps that manage instruments, run against the XYZ simulator as the interface program.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "objects/Container.h"
#include "plans/arguments/MPNameArguements.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

namespace
{

class InstrumentCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }
    Instrument* InstrumentAt(Collection& collection, unsigned long index)
    {
        return index < collection.GetInstruments().GetSize()
                   ? collection.GetInstruments().BKWObArray<Instrument>::GetAt(index)
                   : nullptr;
    }
    // A step whose argument takes the instrument index that step 0 wrote.
    MPStep& OnAddedInstrument(MPWrapper& plan, int command)
    {
        MPStep& step = AddCommandStep(plan, command);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetReference(0, 1));
        return step;
    }
};

TEST_F(InstrumentCommands, AnInstrumentIsAddedStartedMeasuredRenamedFoundAndStopped)
{
    SetSimulatorTargets("P1 1 2 3\n");
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});
    MPStep& start = OnAddedInstrument(plan, 2602);
    SetText(start, 1, "FALSE");
    OnAddedInstrument(plan, 2621);
    OnAddedInstrument(plan, 2617); // the simulator reports the step when it has measured
    SetText(OnAddedInstrument(plan, 2610), 1, "TRUE");
    SetText(OnAddedInstrument(plan, 2599), 1, "Tracker A");
    MPStep& find = AddCommandStep(plan, 2598);
    SetText(find, 0, "tracker a");
    AddCommandStep(plan, 2614);
    OnAddedInstrument(plan, 2603);
    OnAddedInstrument(plan, 2621);
    OnAddedInstrument(plan, 2617); // the link is down now
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");

    ASSERT_TRUE(RunPlan(plan));
    const std::vector<LONG> expected = {2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;

    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 1).m_value, 0);
    EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 2, 1).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 6, 1).m_value, 0);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 7, 0).m_value, 0);
    const MPObjectName& last = OwnValue<MPArgReturnCollectionObjectName>(plan, 7, 1).m_value;
    EXPECT_EQ(last.m_collection, Active().GetName());
    EXPECT_EQ(last.m_object, CString("0"));
    EXPECT_EQ(OwnValue<MPArgReturnBool>(plan, 9, 1).m_value, 0);

    Instrument* tracker = InstrumentAt(Active(), 0);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->GetName(), CString("Tracker A"));
    EXPECT_FALSE(tracker->IsInterfaceConnected());
    EXPECT_GE(tracker->GetMeasurements().GetSize(), 1ul); // the measure button's point
}

TEST_F(InstrumentCommands, StepsNamingNoInstrumentFailWithTheirText)
{
    struct Case {
        int command;
        const char* value; // of argument 0
        const char* logged;
    };
    const Case cases[] = {
        {2599, "3", "Unable to locate Inst 3"},
        {2603, "-1", "Unable to locate Inst -1"},
        {2597, "::5", "Unable to locate Inst"},
        {2598, "Nobody", "Unable to locate Inst Nobody"},
        {2601, "Pocket Tracker", "Unable to locate specified Instrument type: Pocket Tracker"},
    };
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        AddStepWithTexts(plan, c.command, {c.value});
        ASSERT_TRUE(RunPlan(plan)) << c.command;
        EXPECT_EQ(Status(plan, 0), 3) << c.command;
        ASSERT_FALSE(Log(150).empty());
        EXPECT_EQ(Log(150).back(), c.logged);
        plan.Finish();
    }

    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2614);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 0).m_value, -1);
    EXPECT_EQ(Log(150).back(), "No Instruments Found");
}

// A run without windows has no operator to start an interface program: each step that would leave its
// outcome to a window working with an instrument whose link is down (a measuring window, a watch that
// pauses the plan) fails at once, as a packet sent over that link would, instead of waiting for ever.
TEST_F(InstrumentCommands, HeadlessStepsThatWaitOnAnInstrumentWithoutItsLinkFailAtOnce)
{
    app.SetHeadless(true);
    CollectionBlobs& blobs = Active().GetBlobs();
    auto* nominals = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Noms", true)));
    nominals->AddTarget(Vector(0, 0, 0), "P1", 0.0);
    nominals->AddTarget(Vector(10, 0, 0), "P2", 0.0);
    Instrument* tracker = AddTrackerAtOrigin();
    ASSERT_NE(tracker, nullptr);
    const struct {
        int command;
        std::vector<const char*> texts;
    } steps[] = {
        {6, {"0", "::Noms", "::Meas"}},                     // Locate Instrument (Ref. Tie-In)
        {7, {"0", "::Noms", "::Meas"}},                     // Drift Check
        {2604, {"0", "::Noms", "::Meas", "TRUE"}},          // Auto Measure Points, with its window
        {2604, {"0", "::Noms", "::Meas", "FALSE"}},         // and without
        {2607, {"0", "::Noms", "::Meas"}},                  // Auto-Correspond Closest Point
        {2665, {"0", "::Noms", "::Noms"}},                  // Guide Objects in 6D based on Point Measurements
        {2668, {"0", "::Noms::P1", "::Noms::P2", "::Meas"}}, // Align Two Targets with Axis (WCF - X)
        {2669, {"0", "::Noms::P1", "0", "", "TRUE"}},       // Watch Point To Point, pausing the plan
        {2667, {"::0", "TRUE"}},                            // Watch Instrument, pausing the plan
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const auto& s : steps) {
        MPStep& step = AddCommandStep(plan, s.command);
        for (size_t i = 0; i < s.texts.size(); ++i)
            SetText(step, int(i), s.texts[i]);
        if (s.command == 2665)
            AddListEntry<MPCollectionObjectNameArguement>(step, 3, "::Noms");
    }
    // The watch's post-step action still sends the measure button's release to the instrument, whose
    // link tells once more that it is down.
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(steps)); ++i)
        EXPECT_EQ(Status(plan, i), MPResult::kFailure) << steps[i].command;
    EXPECT_EQ(Log(150), std::vector<std::string>(std::size(steps), "QuickSocket is not active."));
    EXPECT_EQ(tracker->GetAxisMonitor(), nullptr);
    EXPECT_EQ(tracker->GetPointGuideDialog(), nullptr);
}

TEST_F(InstrumentCommands, AnInstrumentMovesToANewCollectionAndIsDeletedOnlyWhenConfirmed)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});
    MPStep& move = AddCommandStep(plan, 2619);
    SetText(move, 0, "0");
    SetText(move, 1, "Elsewhere");
    MPStep& moveHome = AddCommandStep(plan, 2619);
    SetText(moveHome, 0, "0");
    SetText(moveHome, 1, Active().GetName());
    MPStep& refused = AddCommandStep(plan, 2597);
    SetText(refused, 0, "Elsewhere::0");
    SetText(refused, 1, "TRUE");
    MPStep& unasked = AddCommandStep(plan, 2597);
    SetText(unasked, 0, "::0");
    SetText(unasked, 1, "FALSE");
    ui.AnswerMessageBox(IDNO, "ARE YOU SURE?");

    ASSERT_TRUE(RunPlan(plan));
    const std::vector<LONG> expected = {2, 2, 2, 3, 2, 2}; // the kept instrument's step succeeds too
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150).back(), "Unable to relocate instrument.");

    // The first instrument went; the second moved up to index 0 and was then deleted unasked.
    EXPECT_EQ(Active().GetInstruments().GetSize(), 0ul);
    CollectionRef elsewhere;
    ASSERT_TRUE(document.GetDatabase().FindCollection("Elsewhere", elsewhere));
    Collection& other = *document.GetDatabase().GetCollection(elsewhere);
    ASSERT_EQ(other.GetInstruments().GetSize(), 1ul); // the operator said No
    EXPECT_EQ(InstrumentAt(other, 0)->GetRef(), InstrumentRef(elsewhere, InstrumentIndex(0)));
}

} // namespace
