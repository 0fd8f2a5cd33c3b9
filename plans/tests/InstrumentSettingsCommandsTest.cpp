// Plan steps that configure the simulated tracker through its interface program: measurement mode,
// targeting and the configuration file they are saved in and loaded from, the names of the next
// measurement, the alignment projector and actuator commands; and observations fabricated in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Target.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace InstrumentSettingsCommandsTest
{

// A file that cannot be opened gives an empty string, so a configuration that was never written
// shows up as a failed comparison of texts.
std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The instrument here is mostly added by the plan itself, and what the interface program did is
// judged from outside: from the files it wrote, the message boxes it raised and the points it
// measured.
class InstrumentSettingsCommands : public CommandRun
{
protected:
    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // Steps 0 and 1: the tracker is added and its interface program started.
    MPWrapper& PlanWithStartedTracker()
    {
        // These two steps come first in the plan, so a test's own steps start at index 2 and its
        // list of expected statuses starts with two 2s for them.
        MPWrapper& plan = NewCurrentPlan();
        AddStepWithTexts(plan, 2601, {"Laser Tracker"});
        MPStep& start = AddCommandStep(plan, 2602);
        SetText(start, 0, "0");
        SetText(start, 1, "FALSE");
        return plan;
    }

    // A step on the tracker with its other arguments as texts; "embedded::name" names an embedded file.
    MPStep& OnTracker(MPWrapper& plan, int command, std::vector<std::string> values = {})
    {
        // Argument 0 is the instrument, so values[0] goes to argument 1, values[1] to argument 2
        // and so on.
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, "0");
        for (size_t i = 0; i < values.size(); ++i) {
            std::string value = values[i];
            // rfind with start position 0 can match just at the beginning, which makes this a test
            // for the prefix.
            if (value.rfind("embedded::", 0) == 0) {
                step.GetArgumentAt(int(i + 1))->SetMode(0, 0, "Existing Embedded File", nullptr);
                // Cuts off the 8 letters of "embedded" and keeps the colons:
                // "embedded::tracker.cfg" becomes "::tracker.cfg", a name with an empty collection
                // part.
                value = value.substr(8);
            }
            SetText(step, int(i + 1), value.c_str());
        }
        return step;
    }

    // Gives an empty string when the active collection has no such embedded file, so a missing
    // file fails the comparison just as a wrong content does.
    std::string EmbeddedText(const char* name)
    {
        CollectionEmbeddedFiles& files = Active().GetEmbeddedFiles();
        EmbeddedFileIndex found;
        if (!files.FindByName(name, found))
            return {};
        const std::vector<BYTE> bytes = files.GetAt(found)->GetContent();
        return std::string(bytes.begin(), bytes.end());
    }

    // The position in the list is the step index. Steps beyond the end of the list are not
    // checked, so the list should be as long as the plan.
    void ExpectStatuses(MPWrapper& plan, const std::vector<LONG>& expected)
    {
        for (int i = 0; i < int(expected.size()); ++i)
            EXPECT_EQ(Status(plan, i), expected[size_t(i)]) << "step " << i;
    }

    ScratchFolder folder;
};

TEST_F(InstrumentSettingsCommands, ModeAndTargetingGoToTheConfigurationFileAndComeBackFromIt)
{
    const std::string saved = folder / "saved.cfg", reloaded = folder / "reloaded.cfg", given = folder / "given.cfg";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the plan reads it.
    std::ofstream(given) << "mode Fast\ntargeting Sphere 0.5\n";
    MPWrapper& plan = PlanWithStartedTracker();
    OnTracker(plan, 2609, {"Fine"});                    // 2
    // The refused mode must leave "Fine" in force, which the file saved in step 5 proves.
    OnTracker(plan, 2609, {"Turbo"});                   // 3: refused, its answer shown
    OnTracker(plan, 2613, {"Reflector 1.5"});           // 4
    OnTracker(plan, 2615, {saved});                     // 5
    OnTracker(plan, 2616, {(folder / "none.cfg")});     // 6: no such file
    // The given file differs from the saved one in both mode and targeting, so the file written in
    // step 8 can match it only if both settings were loaded.
    OnTracker(plan, 2616, {given});                     // 7
    OnTracker(plan, 2615, {reloaded});                  // 8
    // The answer has to be queued before the plan runs, because the box comes up while step 3 is
    // being carried out.
    ui.AnswerMessageBox(IDOK, "Unknown measurement mode: Turbo");
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 2, 2, 3, 2, 2, 3, 2, 2});
    EXPECT_EQ(ReadText(saved), "mode Fine\ntargeting Reflector 1.5\n");
    EXPECT_EQ(ReadText(reloaded), "mode Fast\ntargeting Sphere 0.5\n");
    // Neither the refused mode nor the missing file leaves a line of this significance in the log;
    // the first is reported by its box and both by the step's status.
    EXPECT_TRUE(Log(150).empty());
}

TEST_F(InstrumentSettingsCommands, AConfigurationSavedIntoTheJobLoadsBackFromIt)
{
    const std::string copy = folder / "copy.cfg";
    MPWrapper& plan = PlanWithStartedTracker();
    OnTracker(plan, 2613, {"Cat Eye"});      // 2
    // The embedded file does not exist yet when it is first named, so the save has to create it.
    OnTracker(plan, 2615, {"embedded::tracker.cfg"}); // 3
    // Changes the targeting after the save. Without this step the load could do nothing and the
    // copy would still read "Cat Eye".
    OnTracker(plan, 2613, {"Other"});        // 4
    OnTracker(plan, 2616, {"embedded::tracker.cfg"}); // 5
    OnTracker(plan, 2615, {copy});           // 6
    OnTracker(plan, 2616, {"embedded::absent.cfg"}); // 7
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 2, 2, 2, 2, 2, 2, 3});
    // No step sets the mode, so "Standard" is what the simulated tracker starts with.
    EXPECT_EQ(EmbeddedText("tracker.cfg"), "mode Standard\ntargeting Cat Eye\n");
    EXPECT_EQ(ReadText(copy), "mode Standard\ntargeting Cat Eye\n");
    // Checked after the last step, a load that failed, so no file may be left waiting on the plan
    // after either outcome.
    EXPECT_FALSE(plan.GetPendingFile().IsSet());
}

TEST_F(InstrumentSettingsCommands, NamesProjectorAndActuatorCommandsReachTheInterfaceProgram)
{
    SetSimulatorTargets("T1 1 2 3\n");
    const std::string collection = Active().GetName().GetString();
    MPWrapper& plan = PlanWithStartedTracker();
    // Collection, group and point name for the next measurement. The simulator calls its target
    // T1, so finding a point named "Here" shows that these names were used.
    OnTracker(plan, 2612, {collection + "::Checks::Here"}); // 2
    OnTracker(plan, 2617);                     // 3: measured under those names
    OnTracker(plan, 5005, {"Home"});           // 4
    OnTracker(plan, 5005, {"Dance"});          // 5: not a command of the tracker
    OnTracker(plan, 2733, {"Projector A", "Align now"}); // 6: a tracker has no projector
    // Steps 8 and 9 then find no link and each raises a box, hence the two queued answers. Step 10
    // names an instrument that does not exist and fails with a log line instead.
    OnTracker(plan, 2603);                     // 7: the link goes down
    OnTracker(plan, 2612, {collection + "::Checks::There"}); // 8
    OnTracker(plan, 5005, {"Home"});           // 9
    SetText(AddCommandStep(plan, 2613), 0, "4"); // 10
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ASSERT_TRUE(RunPlan(plan));

    // The unknown actuator command in step 5 and the projector command in step 6 fail without a
    // box or a log line. Stopping the interface in step 7 counts as a success.
    ExpectStatuses(plan, {2, 2, 2, 2, 2, 3, 3, 2, 3, 3, 3});
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate Inst 4"}));
    CollectionBlobs& blobs = Active().GetBlobs();
    BlobIndex found;
    ASSERT_TRUE(blobs.FindByName("Checks", found, nullptr));
    auto* group = dynamic_cast<Container*>(blobs.GetAt(found));
    ASSERT_NE(group, nullptr);
    TargetIndex point;
    EXPECT_TRUE(group->GetTargets().FindTarget("Here", point));
}

TEST_F(InstrumentSettingsCommands, AScanMeasuresIntoTheGroupWithinANamedPerimeter)
{
    SetSimulatorTargets("T1 1 2 3\nT2 4 5 6\n");
    // A square about T1 (inches in the tracker's frame). The plan adds the job's first instrument, which
    // stands one 50-inch step along X; the perimeter is a job object, in the job's frame.
    const double inches = document.UnitsToInchesFactor();
    const Vector trackerAt(50, 0, 0);
    auto* outline = new Perimeter;
    outline->SetName("Outline");
    // In the tracker's frame the square runs from 0 to 2 in X and from 1 to 3 in Y. T1 at (1, 2)
    // is inside and T2 at (4, 5) outside. Shifted into the job, X runs from 50 to 52 and T1 stands
    // at 51.
    for (const Vector& corner : {Vector(0, 1, 0), Vector(2, 1, 0), Vector(2, 3, 0), Vector(0, 3, 0)})
        outline->AddPoint((trackerAt + corner) / inches);
    Active().GetBlobs().Add(outline);
    const std::string collection = Active().GetName().GetString();
    MPWrapper& plan = PlanWithStartedTracker();
    // An empty perimeter name means no limit, so both targets are measured.
    OnTracker(plan, 2620, {"", "Coarse", collection + "::Scan"});        // 2
    OnTracker(plan, 2620, {"Outline", "Coarse", collection + "::Inside"}); // 3
    OnTracker(plan, 2620, {"Elsewhere", "Coarse", collection + "::None"}); // 4
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 2, 2, 2, 3});
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate perimeter Elsewhere"}));
    CollectionBlobs& blobs = Active().GetBlobs();
    for (const auto& [group, expected] : {std::pair{"Scan", std::vector<std::string>{"T1", "T2"}},
                                          std::pair{"Inside", std::vector<std::string>{"T1"}}}) {
        BlobIndex found;
        ASSERT_TRUE(blobs.FindByName(group, found, nullptr)) << group;
        auto* scanned = dynamic_cast<Container*>(blobs.GetAt(found));
        ASSERT_NE(scanned, nullptr);
        std::vector<std::string> names;
        for (unsigned long i = 0; i < scanned->GetTargets().GetSize(); ++i)
            names.emplace_back(scanned->GetTargets().GetAt(i)->GetName().GetString());
        // Compares the order as well as the names: the points stand in the group in the order in
        // which the simulator lists its targets.
        EXPECT_EQ(names, expected) << group;
    }
    // The scan with the unknown perimeter has to fail before its group is made, so that no empty
    // group stays behind.
    BlobIndex none;
    EXPECT_FALSE(blobs.FindByName("None", none, nullptr));
}

TEST_F(InstrumentSettingsCommands, FabricatedObservationsSeeEveryPointWhereItIs)
{
    AddInstrumentOptions options;
    options.m_typeCode = 6;
    Instrument* tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    ASSERT_NE(tracker, nullptr);
    CollectionBlobs& blobs = Active().GetBlobs();
    auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Shots", true)));
    const std::vector<Vector> positions = {{0, 0, 0}, {10, 0, 0}, {0, 20, 0}, {0, 0, 30}, {5, 6, 7}};
    for (size_t i = 0; i < positions.size(); ++i)
        group->AddTarget(positions[i], ("S" + std::to_string(i)).c_str(), 0.0);
    // The new measurements are counted from here, so records the tracker may already hold do not
    // disturb the check.
    const unsigned long before = tracker->GetMeasurements().GetSize();

    MPWrapper& plan = NewCurrentPlan();
    MPStep& shoot = AddCommandStep(plan, 2608);
    SetText(shoot, 0, "0");
    SetText(shoot, 1, Active().GetName() + "::Shots");
    SetText(shoot, 2, "FALSE");
    // The second step names a group that does not exist. It must fail without adding measurements,
    // which the exact count below also covers.
    MPStep& missing = AddCommandStep(plan, 2608);
    SetText(missing, 0, "0");
    SetText(missing, 1, Active().GetName() + "::Nowhere");
    ASSERT_TRUE(RunPlan(plan));

    ExpectStatuses(plan, {2, 3});
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Unable to locate group Nowhere"}));
    ASSERT_EQ(tracker->GetMeasurements().GetSize(), before + positions.size());
    for (unsigned long m = before; m < tracker->GetMeasurements().GetSize(); ++m) {
        const Measurement& record = *tracker->GetMeasurements().GetAt(m);
        EXPECT_EQ(record.GetUser(), CString("Fabricated"));
        // One measurement is made for each point in the order of the group, so the first new
        // record belongs to S0 and the fifth to S4.
        EXPECT_EQ(record.GetTargetName(), CString(("S" + std::to_string(m - before)).c_str()));
    }
    // The points now have observations behind them, and their positions must still be the ones
    // they were created with.
    for (size_t i = 0; i < positions.size(); ++i)
        EXPECT_LT(group->GetTargets().GetAt(i)->GetPosition()->Distance(positions[i]), 1e-9);
}

} // namespace InstrumentSettingsCommandsTest
