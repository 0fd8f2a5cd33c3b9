// Plan steps that drive the cloud viewer of the simulated tracker's interface program: its cloud starts
// as the simulator's targets, is filtered, sent to the job, cleared, and saved to and loaded from disk
// files and files embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace CloudViewerCommandsTest
{

const std::vector<Vector> kTargets = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}; // inches

class CloudViewerCommands : public CommandRun
{
protected:
    CloudViewerCommands()
    {
        std::string lines;
        for (size_t i = 0; i < kTargets.size(); ++i)
            lines += "T" + std::to_string(i + 1) + " " + std::to_string(kTargets[i].x) + " " +
                     std::to_string(kTargets[i].y) + " " + std::to_string(kTargets[i].z) + "\n";
        SetSimulatorTargets(lines);
    }

    Collection& Active() { return *document.GetDatabase().GetActiveCollection(); }

    // A step on the tracker with its other arguments as texts; "embedded::name" names an embedded file.
    MPStep& OnTracker(MPWrapper& plan, int command, std::vector<std::string> values = {}, const char* tracker = "0")
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, tracker);
        for (size_t i = 0; i < values.size(); ++i) {
            std::string value = values[i];
            if (value.rfind("embedded::", 0) == 0) {
                step.GetArgumentAt(int(i + 1))->SetMode(0, 0, "Existing Embedded File", nullptr);
                value = value.substr(8);
            }
            SetText(step, int(i + 1), value.c_str());
        }
        return step;
    }

    // The positions of a group's points, by name, in inches.
    std::vector<std::pair<std::string, Vector>> GroupPoints(const char* name)
    {
        std::vector<std::pair<std::string, Vector>> points;
        BlobIndex found;
        if (!Active().GetBlobs().FindGroup(name, found))
            return points;
        const auto& targets = static_cast<Container*>(Active().GetBlobs().GetAt(found))->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            points.emplace_back(targets.GetAt(i)->GetName().GetString(),
                                *targets.GetAt(i)->GetPosition() * document.UnitsToInchesFactor());
        return points;
    }

    // The cloud's points (inches in the tracker's frame) sent to the job stand where the tracker's
    // placement puts them.
    void ExpectPoints(const char* group, const std::vector<Vector>& expected)
    {
        const auto points = GroupPoints(group);
        ASSERT_EQ(points.size(), expected.size()) << group;
        ASSERT_EQ(Active().GetInstruments().GetSize(), 1u);
        const Transform& tracker = Active().GetInstruments().GetAt(0ul)->GetPlacement();
        for (size_t i = 0; i < expected.size(); ++i) {
            const Vector inJob = tracker * (expected[i] * document.InchesToUnitsFactor()) * document.UnitsToInchesFactor();
            EXPECT_EQ(points[i].first, "C" + std::to_string(i + 1)) << group;
            EXPECT_NEAR(points[i].second.Distance(inJob), 0.0, 1e-9) << group << " " << i;
        }
    }

    ScratchFolder folder;
};

TEST_F(CloudViewerCommands, TheViewersCloudIsFilteredSentClearedSavedAndLoaded)
{
    const std::string text = folder / "cloud.txt";
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});  // 0
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});     // 1
    OnTracker(plan, 3030, {"2"});                     // 2: every second point
    OnTracker(plan, 3020, {"Filtered"});              // 3
    OnTracker(plan, 3040, {text, "TRUE"});            // 4
    OnTracker(plan, 3010);                            // 5
    OnTracker(plan, 3020, {"Empty"});                 // 6: nothing to send
    OnTracker(plan, 3050, {text});                    // 7
    OnTracker(plan, 3030, {"0"});                     // 8
    OnTracker(plan, 3020, {"Reloaded"});              // 9
    OnTracker(plan, 3040, {"embedded::cloud.bin", "FALSE"}); // 10
    OnTracker(plan, 3010);                            // 11
    OnTracker(plan, 3050, {"embedded::cloud.bin"});   // 12
    OnTracker(plan, 3020, {"FromJob"});               // 13
    OnTracker(plan, 3050, {folder / "none.txt"});     // 14
    OnTracker(plan, 3050, {"embedded::none.bin"});    // 15
    OnTracker(plan, 3010, {}, "4");                   // 16
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    ExpectPoints("Filtered", {kTargets[0], kTargets[2]});
    EXPECT_TRUE(GroupPoints("Empty").empty());
    ExpectPoints("Reloaded", kTargets);
    ExpectPoints("FromJob", kTargets);

    std::ifstream saved(text);
    std::vector<Vector> read;
    for (Vector point; saved >> point.x >> point.y >> point.z;)
        read.push_back(point);
    ASSERT_EQ(read.size(), kTargets.size());
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_NEAR(read[i].Distance(kTargets[i]), 0.0, 1e-5);
    // The binary file went into the job once its step was reported; nothing is left pending.
    EmbeddedFileIndex found;
    ASSERT_TRUE(Active().GetEmbeddedFiles().FindByName("cloud.bin", found));
    const std::vector<BYTE> bytes = Active().GetEmbeddedFiles().GetAt(found)->GetContent();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 11), "XYZCLOUD 3\n");
    EXPECT_EQ(bytes.size(), 11 + 3 * 3 * sizeof(double));
    EXPECT_FALSE(plan.GetPendingFile().IsSet());
    // Only the embedded file that is not there has a text; the others fail silently.
    EXPECT_EQ(Log(150).size(), 1u);
}

// The temporary file that an embedded save names stays on disk, its name taken, while the interface
// program writes it, and goes once the job holds its bytes.
TEST_F(CloudViewerCommands, AnEmbeddedSaveKeepsItsTemporaryFileUntilTheResultArrives)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Tracker"});
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    OnTracker(plan, 3040, {"embedded::cloud.bin", "FALSE"});
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    plan.GetRunPanel()->ShowWindow(SW_SHOW);
    const int last = plan.GetStepCount() - 1;
    std::string pending;
    bool reserved = false;
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
        [&] {
            if (pending.empty() && plan.GetPendingFile().IsSet() && plan.GetPendingFile().GetEmbedArgument() == 1) {
                pending = plan.GetPendingFile().GetPath().GetString();
                reserved = std::filesystem::is_regular_file(pending);
            }
            return app.GetCurrentMP() != &plan || plan.m_currentStep == last;
        },
        std::chrono::seconds(30)));
    ASSERT_FALSE(pending.empty());
    EXPECT_TRUE(reserved) << pending;
    EXPECT_EQ(Status(plan, 2), 2);
    EXPECT_FALSE(std::filesystem::exists(pending));
    EmbeddedFileIndex found;
    EXPECT_TRUE(Active().GetEmbeddedFiles().FindByName("cloud.bin", found));
}

} // namespace CloudViewerCommandsTest
