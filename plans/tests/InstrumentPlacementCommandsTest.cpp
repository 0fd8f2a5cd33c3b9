// Plan steps that place instruments and objects: an instrument set to a pose in a frame and read back,
// objects and instruments moved from frame to frame, instruments moved by a delta with a scale. The
// expected placements are composed by hand from the frames and deltas.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "objects/Frame.h"
#include "olmarek/ScalingTransform.h"
#include "plans/arguments/MPArgReturnDoubleList.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InstrumentPlacementCommandsTest
{

// Takes the angles first, while SetTranslationRotation takes the translation first. Both are plain
// Vectors, so swapping the two arguments here or at a call still compiles and gives a different
// pose.
Transform Pose(const Vector& angles, const Vector& translation)
{
    Transform pose;
    pose.SetTranslationRotation(translation, angles);
    return pose;
}

// Compares poses by what they do to points, not by their angles, because different angle triples
// can describe the same rotation. The origin shows a difference in translation, and the three
// points 10 units out along the axes show one in rotation or scale.
void ExpectSamePose(const Transform& actual, const Transform& expected)
{
    const Vector probes[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    for (const Vector& p : probes)
        EXPECT_LT((actual * p).Distance(expected * p), 1e-9);
}

// The tests build their objects directly in the active collection, run the commands as plan steps,
// then read the result from the same Instrument and Frame objects. A step that succeeded is
// expected to have status 2, one that failed status 3.
class InstrumentPlacementCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // The pose is written straight to the instrument, so the starting point of a test does not
    // depend on the commands it checks. The order of calls matters: the tests name the first
    // tracker as index 0 and the second as index 1.
    Instrument& AddTracker(const Transform& placement)
    {
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
        EXPECT_NE(tracker, nullptr);
        tracker->SetPlacement(placement);
        return *tracker;
    }

    // The frame is not deleted here once it has been added to the blobs. The reference is used
    // again after the plan has run, to read where the commands moved the frame.
    Frame& AddFrame(const char* name, const Transform& placement)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        frame->SetTransform(placement);
        Active().GetBlobs().Add(frame);
        return *frame;
    }

    // Builds the "collection::object" form of a name, which the current commands are given in
    // these tests.
    CString Qualified(const char* name) { return Active().GetName() + "::" + name; }

    // Reaches the step's own value for arguments that are filled with a pose, a list or a scaling
    // transform instead of text. The cast is unchecked, so Value has to be the type this command
    // really keeps at that argument.
    template <class Value> static Value& Argument(MPStep& step, int argument)
    {
        return *static_cast<Value*>(step.GetArgumentAt(argument)->GetOwnValue());
    }

    // The plan commands' own lines in the instrument log; the instrument logs every change of its
    // scale factor itself ("Set Instrument Scale Factor: ..."), which is left out here.
    std::vector<std::string> InstrumentLog(Instrument& instrument, int significance)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < instrument.GetLog().GetCount(); ++i) {
            const LogEntry& entry = instrument.GetLog().GetEntry(i);
            // Find gives 0 when the title starts with the phrase and -1 when it is absent, so
            // comparing with 0 drops just the titles that begin with it.
            if (entry.GetSignificance() == significance && entry.GetTitle().Find("Set Instrument Scale Factor") != 0)
                titles.emplace_back(entry.GetTitle().GetString());
        }
        return titles;
    }

    // Both poses turn and shift, so multiplying them in the wrong order gives another result:
    // frameF * destination is not destination * frameF.
    const Transform frameF = Pose({10, -20, 30}, {100, 50, -25});
    const Transform destination = Pose({0, 45, 0}, {3, 4, 5});
};

TEST_F(InstrumentPlacementCommands, SetPlacesTheInstrumentInTheFrameAndGetReadsItBack)
{
    Instrument& tracker = AddTracker(Pose({5, 5, 5}, {1, 2, 3}));
    AddFrame("F", frameF);
    MPWrapper& plan = NewCurrentPlan();
    // Each pass adds a set and a get, so the sets are steps 0 and 2 and the gets steps 1 and 3.
    // The second pass moves to the pose the first one reached, this time through 10 positions.
    for (const char* steps : {"0", "10"}) {
        MPStep& set = AddCommandStep(plan, 2730);
        SetText(set, 0, "::0");
        Argument<MPArgReturnTransform>(set, 1).m_value = destination;
        SetText(set, 2, Qualified("F"));
        SetText(set, 3, steps);
        MPStep& get = AddCommandStep(plan, 2732);
        SetText(get, 0, "::0");
        SetText(get, 1, Qualified("F"));
    }
    // Step 4 names a good instrument but a frame that does not exist, so the failure has to come
    // from the frame lookup.
    MPStep& missing = AddCommandStep(plan, 2732);
    SetText(missing, 0, "::0");
    SetText(missing, 1, Qualified("Nope"));
    // Step 5 asks for index 4 while the job holds one tracker. Its other arguments stay unset,
    // since the instrument lookup is what is expected to fail.
    SetText(AddCommandStep(plan, 2730), 0, "::4");
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {2, 2, 2, 2, 3, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    // The pose was given in the coordinates of frame F, so the instrument stands at frameF *
    // destination in the job. Reading it back relative to F must undo that and return destination
    // itself.
    ExpectSamePose(tracker.GetPlacement(), frameF * destination);
    ExpectSamePose(OwnValue<MPArgReturnTransform>(plan, 1, 2).m_value, destination);
    ExpectSamePose(OwnValue<MPArgReturnTransform>(plan, 3, 2).m_value, destination);
    const std::string notFound = "Unable to locate Frame " + std::string(Qualified("Nope").GetString());
    // The messages follow the order of the steps, the frame of step 4 before the instrument of
    // step 5. The text for a missing instrument carries no number here, unlike that of command
    // 2731.
    EXPECT_EQ(Log(150), (std::vector<std::string>{notFound, "Unable to locate Inst"}));
}

// A plan whose first step's run lets the loop remove the instrument while the move is shown.
class RemovingPlan : public MPWrapper
{
public:
    explicit RemovingPlan(CTDoc& document) : m_document(document) {}
    // The removal is posted, not done at once, and is posted before the base class runs the step.
    // The instrument is therefore still there when the step looks it up, and goes when the move
    // lets the loop run. The task holds this plan's pointer, so the plan has to live until the
    // task has run.
    int ExecuteStep(MPStep* step) override
    {
        if (step->m_stepIndex == 0)
            platform::EventLoop::Get().PostTask([this] {
                // The index is looked up in the collection active when the task runs, so the
                // instrument to remove must be number 0 there.
                CollectionArray& database = m_document.GetDatabase();
                database.RemoveInstrument(InstrumentRef(database.GetActiveCollectionRef(), InstrumentIndex(0)));
            });
        return MPWrapper::ExecuteStep(step);
    }

private:
    CTDoc& m_document;
};

// The instrument goes while its move is shown (the loop runs between the positions): the step fails
// rather than move what is gone; its placement (2730) and its axes (2731) alike.
TEST_F(InstrumentPlacementCommands, AnInstrumentRemovedDuringItsMoveFailsTheStep)
{
    app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n2\n18\nTotal Station\n2 3 0.5 4\n0\nEND\n");
    AddFrame("F", frameF);
    // The first pass ends with no instrument left, so each pass adds a new one and it is number 0
    // again, as both the step and the removal expect.
    for (const int command : {2730, 2731}) {
        AddInstrumentOptions options;
        options.m_typeCode = 18;
        ASSERT_NE(AddedInstrument(document, options, nullptr, nullptr, false), nullptr);
        // Made by hand because NewCurrentPlan would give a plain plan without the ExecuteStep
        // override. It has to be made current before steps are added and run, as the other tests'
        // plans are.
        auto* plan = new RemovingPlan(document);
        app.SetCurrentMP(plan);
        MPStep& move = AddCommandStep(*plan, command);
        // The two commands lay out their arguments differently: 2730 takes instrument, pose, frame
        // and step count, 2731 takes a bare instrument number, axis values and step count. Both
        // ask for 10 positions, because the loop has to run in the middle of the move for the
        // removal to happen there.
        if (command == 2730) {
            SetText(move, 0, "::0");
            Argument<MPArgReturnTransform>(move, 1).m_value = destination;
            SetText(move, 2, Qualified("F"));
            SetText(move, 3, "10");
        } else {
            SetText(move, 0, "0");
            Argument<MPArgReturnDoubleList>(move, 1).m_value.Add(30);
            SetText(move, 2, "10");
        }
        ASSERT_TRUE(RunPlan(*plan));
        EXPECT_EQ(Status(*plan, 0), 3) << command;
        // An empty collection shows that the posted removal did run; status 3 alone could also
        // come from a step that failed for another reason.
        EXPECT_EQ(Active().GetInstruments().GetSize(), 0u) << command;
        plan->Finish();
    }
}

TEST_F(InstrumentPlacementCommands, AxesGoToTheListedValuesAndTheOthersKeepTheirs)
{
    app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n2\n18\nTotal Station\n2 3 0.5 4\n0\nEND\n");
    AddInstrumentOptions options;
    options.m_typeCode = 18;
    Instrument* station = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(station, nullptr);
    // The start values and the lambda below use joints 0 to 2, so the test stops here if the
    // loaded instrument type has another number of axes.
    ASSERT_EQ(station->GetJointCount(), 3);
    // Three different values, none of which appears in the lists below, so an axis that was left
    // alone can be told from one that was moved.
    const double start[] = {10, 80, 4};
    for (int j = 0; j < 3; ++j)
        station->SetJointValue(j, start[j]);
    auto joints = [&] {
        std::vector<double> values;
        for (int j = 0; j < 3; ++j)
            values.push_back(station->GetJointValue(j));
        return values;
    };
    // One list of axis values, the step count as text, and the three joint values expected
    // afterwards.
    struct Case {
        std::vector<double> list;
        const char* steps;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{30, 95}, "0", {30, 95, 4}},           // fewer values: the last axis stays
        {{45, 100, 7, 99}, "10", {45, 100, 7}}, // extra values are ignored
    };
    // The cases share one station, so each starts where the last one ended. After {30, 95} the
    // axes are 30, 95 and 4, and the second case then has to change the 4 to 7 while its fourth
    // value, 99, goes nowhere.
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = AddCommandStep(plan, 2731);
        SetText(step, 0, "0");
        for (double value : c.list)
            Argument<MPArgReturnDoubleList>(step, 1).m_value.Add(value);
        SetText(step, 2, c.steps);
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Status(plan, 0), 2) << c.steps;
        // The doubles are compared exactly, so a move in 10 steps must end on the listed values
        // themselves and not on a sum of small increments that comes close.
        EXPECT_EQ(joints(), c.expected) << c.steps;
        plan.Finish();
    }
    MPWrapper& plan = NewCurrentPlan();
    // There is no instrument 5. The message for this command includes the number that was asked
    // for.
    SetText(AddCommandStep(plan, 2731), 0, "5");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 5"}));
}

TEST_F(InstrumentPlacementCommands, ObjectsKeepTheirInitialFrameCoordinatesInTheDestinationFrame)
{
    const Transform initial = Pose({0, 0, 90}, {10, 0, 0});
    AddFrame("I", initial);
    AddFrame("D", frameF);
    const Transform a = Pose({1, 2, 3}, {4, 5, 6});
    const Transform b = Pose({-30, 0, 15}, {-7, 8, 0});
    Frame& movedA = AddFrame("A", a);
    Frame& movedB = AddFrame("B", b);

    MPWrapper& plan = NewCurrentPlan();
    struct Case {
        int command;
        const char* from;
        const char* to;
        const char* steps;
    };
    // The cases hold bare character pointers into these strings, so the strings need names and
    // must outlive the cases; temporaries would leave the pointers dangling.
    const CString from = Qualified("I"), to = Qualified("D"), nowhere = Qualified("Nowhere");
    // There and back with the current command (animated, then at once), then there with the older one.
    const Case cases[] = {{2724, from, to, "5"}, {2724, to, from, "0"}, {2722, "I", "D", "1"}, {2724, from, nowhere, "1"}};
    for (const Case& c : cases) {
        // Command 2722 is added through the helper for hidden commands and is given its frames by
        // bare name, the newer one by collection and name.
        MPStep& step = c.command == 2722 ? AddHiddenCommandStep(plan, c.command) : AddCommandStep(plan, c.command);
        // "Missing" stands between two real objects in the list of each step. The steps still
        // succeed and B still moves, so an unknown name is passed over without ending the loop or
        // leaving a log line.
        for (const char* name : {"A", "Missing", "B"})
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, Qualified(name));
        SetText(step, 1, c.from);
        SetText(step, 2, c.to);
        SetText(step, 3, c.steps);
    }
    AddCommandStep(plan, 2724); // no objects
    ASSERT_TRUE(RunPlan(plan));

    // Steps 0 to 2 move the objects, step 3 has no destination frame and step 4 has an empty
    // object list.
    const std::vector<LONG> expected = {2, 2, 2, 3, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    const Transform delta = frameF * initial.GetInverse();
    ExpectSamePose(movedA.GetTransform(), delta * a);
    ExpectSamePose(movedB.GetTransform(), delta * b);
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate frame Nowhere", "No Objects Found"}));
}

TEST_F(InstrumentPlacementCommands, DeltaMovesScaleTheInstrumentOnlyWhenAsked)
{
    const Transform start = Pose({5, 0, -5}, {10, 20, 30});
    Instrument& tracker = AddTracker(start);
    // The factor starts at 2 instead of 1, so a command that set the scale instead of multiplying
    // it would show. Setting it directly leaves the placement alone, which is why the expected
    // pose still begins at start.
    tracker.SetScaleFactor(2.0);
    const Transform rigid = Pose({0, 0, 30}, {1, -1, 2});
    MPWrapper& plan = NewCurrentPlan();
    // The third argument differs by command: for 2726 it is the scale itself as text, with "0"
    // meaning none, and for 2738 it is a flag that says whether the scale inside the delta is
    // used.
    auto step = [&](int command, const char* instrument, double scale, const char* third) {
        MPStep& s = command == 2726 ? AddHiddenCommandStep(plan, command) : AddCommandStep(plan, command);
        SetText(s, 0, instrument);
        Argument<MPArgReturnWorldTransformOperator>(s, 1).m_value = ScalingTransform(rigid, scale);
        SetText(s, 2, third);
    };
    step(2726, "0", 1.0, "0");         // 0: no scale
    step(2738, "0", 1.5, "FALSE");     // 1: the delta's scale is dropped
    step(2726, "0", 1.0, "1.0001");    // 2: scaled by 1.0001
    step(2738, "0", 1.5, "TRUE");      // 3: scaled by 1.5
    step(2726, "2", 1.0, "0");         // 4: no such instrument
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {2, 2, 2, 2, 3};
    for (int i = 0; i < int(expected.size()); ++i)
        EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    // Each scaled move scales the remembered translation about the origin, then applies the delta.
    Transform expectedPose = rigid * rigid * start;
    for (double scale : {1.0001, 1.5}) {
        // The scale has to come before the delta. The other way round, the delta's own translation
        // of (1, -1, 2) would be scaled too.
        expectedPose.SetTranslation(expectedPose.GetTranslation() * scale);
        expectedPose = rigid * expectedPose;
    }
    ExpectSamePose(tracker.GetPlacement(), expectedPose);
    // The two scaled moves multiply the starting factor: 2.0 x 1.0001 x 1.5 = 3.0003.
    EXPECT_NEAR(tracker.GetScaleFactor(), 2.0 * 1.0001 * 1.5, 1e-12);
    // The two moves without scale leave no line in the instrument's log.
    EXPECT_EQ(InstrumentLog(tracker, 150), (std::vector<std::string>{"MP Transform Instrument by Delta Scale: 1.000100000000",
                                                                    "MP Transform Instrument by Delta Scale: 1.500000000000"}));
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 2"}));
    const BestFitOperationWrapper& record = document.GetBestFitOperation();
    // The record describes the last successful move and does not add up the earlier ones: one
    // instrument and the 1.5 of step 3. The failed step 4 leaves it as it was.
    ASSERT_EQ(record.m_instruments.GetSize(), 1ul);
    EXPECT_DOUBLE_EQ(record.m_scale, 1.5);
}

TEST_F(InstrumentPlacementCommands, SeveralInstrumentsMoveByOneDeltaAndTheRecordHoldsTheLast)
{
    const Transform first = Pose({0, 10, 0}, {1, 2, 3});
    const Transform second = Pose({20, 0, 0}, {-4, 5, 6});
    Instrument& one = AddTracker(first);
    Instrument& two = AddTracker(second);
    const Transform rigid = Pose({0, 0, -60}, {0.5, 0, 9});
    MPWrapper& plan = NewCurrentPlan();
    MPStep& move = AddCommandStep(plan, 2739);
    // The unknown "::7" comes before the last instrument, so the test shows that the command skips
    // it and goes on. The step still succeeds and nothing is logged for it.
    for (const char* instrument : {"::0", "::7", "::1"})
        AddListEntry<MPCollectionInstrumentIDArguement>(move, 0, instrument);
    Argument<MPArgReturnWorldTransformOperator>(move, 1).m_value = ScalingTransform(rigid, 2.0);
    SetText(move, 2, "TRUE");
    AddCommandStep(plan, 2739); // an empty list
    // What the operator had picked is no business of the moves.
    document.m_pSelection->SetSelectedRefAt(0, one.GetRef());
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(document.m_pSelection->GetSelectedCount(), 1);
    EXPECT_EQ(*document.m_pSelection->GetSelectedInstrumentRef(0), one.GetRef());

    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3);
    for (auto [instrument, start] : {std::pair{&one, first}, std::pair{&two, second}}) {
        // Each instrument is scaled about the job's origin, not about its own position. For the
        // second, (-4, 5, 6) becomes (-8, 10, 12), and the unscaled rigid delta is applied to
        // that.
        Transform scaled = start;
        scaled.SetTranslation(start.GetTranslation() * 2.0);
        ExpectSamePose(instrument->GetPlacement(), rigid * scaled);
        EXPECT_DOUBLE_EQ(instrument->GetScaleFactor(), 2.0);
        EXPECT_EQ(InstrumentLog(*instrument, 150), (std::vector<std::string>{"MP Delta Transform Scale: 2.000000000000"}));
    }
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No Instruments Found"}));
    const BestFitOperationWrapper& record = document.GetBestFitOperation();
    // Both instruments were moved by one step, yet the record holds a single reference, that of
    // the instrument handled last.
    ASSERT_EQ(record.m_instruments.GetSize(), 1ul);
    EXPECT_EQ(*record.m_instruments.GetAt(0), two.GetRef());
}

} // namespace InstrumentPlacementCommandsTest
