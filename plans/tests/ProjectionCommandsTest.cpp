// Plan steps that project objects with a laser projector, whose interface program is the simulator: it
// writes down every projection list it takes. The job is in millimetres; the projector works in inches.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/ProjectorRouter.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/ProjectorPoints.h"
#include "plans/arguments/MPNameArguements.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ProjectionCommandsTest
{

// Laser projectors are instrument type 71 (class kind 6); a laser tracker stands beside them.
constexpr const char* kProjectorModels = "10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\n"
                                         "6\n71\nLaser Projector\n0 0 0 0\n0\nEND\n";

class ProjectionCommands : public CommandRun
{
protected:
    ProjectionCommands()
    {
        app.GetInstrumentList().LoadFromText(kProjectorModels);
        std::filesystem::create_symlink(BuiltSimulator(), program / "VX Projector Link.exe");
        document.m_nUnits = 2; // millimetres
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        // Two arrows end to end (mm), drawn without heads at their own length.
        auto* arrows = new VectorContainer;
        arrows->SetName("Arrows");
        arrows->m_bProjectorArrowheads = 0;
        arrows->m_dMagnification = 1.0;
        arrows->AddVector(new GVector("A1", Vector(0, 0, 0), Vector(254, 0, 0)));
        arrows->AddVector(new GVector("A2", Vector(254, 0, 0), Vector(0, 127, 0)));
        blobs.Add(arrows);
        auto* empty = new VectorContainer;
        empty->SetName("Empty");
        blobs.Add(empty);
    }

    void AddInstrument(WORD type)
    {
        AddInstrumentOptions options;
        options.m_typeCode = type;
        ASSERT_NE(AddedInstrument(document, options, nullptr, nullptr, false), nullptr);
    }

    // The projection lists the simulator took, one text per list, once there are as many as expected.
    std::vector<std::string> Projections(size_t expected)
    {
        std::vector<std::string> lists;
        platform::EventLoop::Get().RunUntil(
            [&] {
                lists.clear();
                std::ifstream file(program / "xyz_simulator_projection.txt");
                for (std::string line; std::getline(file, line);) {
                    if (line.rfind("projection", 0) == 0)
                        lists.emplace_back();
                    else if (!lists.empty())
                        lists.back() += line + "\n";
                }
                return lists.size() >= expected;
            },
            std::chrono::seconds(10));
        return lists;
    }
};

TEST_F(ProjectionCommands, ObjectsAreProjectedInInchesAsJoinedOutlinesAndStoppedWithAnEmptyOne)
{
    AddInstrument(6);  // 0: the tracker
    AddInstrument(71); // 1: a projector that is never started
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Projector"}); // 0: instrument 2
    AddStepWithTexts(plan, 2602, {"2", "FALSE"});      // 1
    MPStep& project = AddCommandStep(plan, 6200);      // 2
    SetText(project, 0, "2");
    AddListEntry<MPCollectionObjectNameArguement>(project, 1, "::Arrows");
    AddListEntry<MPCollectionObjectNameArguement>(project, 1, "::Missing");
    MPStep& nothing = AddCommandStep(plan, 6200);      // 3: no outline: nothing is sent
    SetText(nothing, 0, "2");
    AddListEntry<MPCollectionObjectNameArguement>(nothing, 1, "::Empty");
    MPStep& none = AddCommandStep(plan, 6200);         // 4: no object found
    SetText(none, 0, "2");
    AddListEntry<MPCollectionObjectNameArguement>(none, 1, "::Missing");
    AddStepWithTexts(plan, 6201, {"2"});               // 5
    MPStep& tracker = AddCommandStep(plan, 6200);      // 6: not a projector
    SetText(tracker, 0, "0");
    AddListEntry<MPCollectionObjectNameArguement>(tracker, 1, "::Arrows");
    AddStepWithTexts(plan, 6201, {"1"});               // 7: its interface program is not running
    AddStepWithTexts(plan, 6201, {"9"});               // 8: no such instrument
    MPStep& down = AddCommandStep(plan, 6200);         // 9: outlines the projector never takes
    SetText(down, 0, "1");
    AddListEntry<MPCollectionObjectNameArguement>(down, 1, "::Arrows");
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> statuses = {2, 2, 2, 2, 3, 2, 3, 3, 3, 3};
    for (int i = 0; i < int(statuses.size()); ++i)
        EXPECT_EQ(Status(plan, i), statuses[size_t(i)]) << "step " << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{"Invalid Instrument Type Arguement"}));

    // The second arrow starts where the first ends: one outline of three points, 10 and 5 inches long.
    EXPECT_EQ(Projections(2), (std::vector<std::string>{"polyline 3\n0 0 0\n10 0 0\n10 5 0\n", "polyline 0\n"}));
}

TEST_F(ProjectionCommands, WatchArrowOutlinesGoToEveryConnectedProjectorInInchesOnce)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Projector"});
    AddStepWithTexts(plan, 2601, {"Laser Projector"});
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    AddStepWithTexts(plan, 2602, {"1", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));

    ProjectorRouter& router = document.GetProjectorRouter();
    router.AddDistanceArrow(Vector(0, 0, 0), Vector(254, 0, 0), 0.0);
    EXPECT_EQ(router.SendToProjectors(), 1);
    const std::vector<std::string> lists = Projections(2);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], lists[1]);
    // The distance text keeps its place in the job's units; the shaft, head first, is in inches.
    EXPECT_EQ(lists[0].rfind("text 254 2 0 1 ", 0), 0u) << lists[0];
    EXPECT_NE(lists[0].find("\npolyline 2\n10 0 0\n0 0 0\n"), std::string::npos) << lists[0];
    // The router's own list stays in the job's units.
    ASSERT_GE(router.GetItems().GetSize(), 2ul);
    const auto* shaft = DYNAMIC_DOWNCAST(ProjectorPoints, router.GetItems().GetAt(1ul));
    ASSERT_NE(shaft, nullptr);
    EXPECT_EQ(shaft->m_points[0ul].m_point, Vector(254, 0, 0));
}

TEST_F(ProjectionCommands, AWatchArrowIsItsTextShaftFourBarbsAndTheirRingOrOnlyTheTextWhenShort)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2601, {"Laser Projector"});
    AddStepWithTexts(plan, 2602, {"0", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    ProjectorRouter& router = document.GetProjectorRouter();
    auto points = [&](unsigned long item) {
        std::vector<Vector> out;
        const auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, router.GetItems().GetAt(item));
        for (unsigned long i = 0; line && i < line->m_points.GetSize(); ++i)
            out.push_back(line->m_points[i].m_point);
        return out;
    };
    auto expectNear = [](const Vector& got, const Vector& want, const char* what) {
        EXPECT_LT(got.Distance(want), 1e-9) << what << ": " << got.x << " " << got.y << " " << got.z;
    };

    // Tail (0, 10, 0), head (10, 10, 0): h = (-1, 0, 0), l = Q x P along +z, g = l x h = (0, -1, 0);
    // u = 2, w = 1.5.
    router.Clear();
    router.AddDistanceArrow(Vector(0, 10, 0), Vector(10, 10, 0), 0.0);
    ASSERT_EQ(router.GetItems().GetSize(), 7ul);
    const Vector q(10, 10, 0), b1(8, 10, 1.5), b2(8, 10, -1.5), b3(8, 8.5, 0), b4(8, 11.5, 0);
    const std::vector<Vector> expected[] = {{q, Vector(0, 10, 0)}, {q, b1}, {q, b2}, {q, b3}, {q, b4},
                                            {b1, b3, b2, b4, b1}};
    for (unsigned long i = 0; i < 6; ++i) {
        const std::vector<Vector> got = points(i + 1);
        ASSERT_EQ(got.size(), expected[i].size()) << "polyline " << i;
        for (std::size_t k = 0; k < got.size(); ++k)
            expectNear(got[k], expected[i][k], "polyline point");
    }

    // A shaft through the origin leaves Q x P without a direction: the barbs still stand off the shaft.
    router.Clear();
    router.AddDistanceArrow(Vector(0, 0, 0), Vector(10, 0, 0), 0.0);
    ASSERT_EQ(router.GetItems().GetSize(), 7ul);
    for (unsigned long i = 2; i <= 5; ++i) {
        const Vector tip = points(i).back();
        EXPECT_NEAR(tip.x, 8.0, 1e-9);
        EXPECT_NEAR(std::hypot(tip.y, tip.z), 1.5, 1e-9) << "barb " << i - 1 << " lies on the shaft";
    }

    // Shorter than its minimum length, or than 0.1: only the distance text.
    for (const auto& [length, minimum] : {std::pair{10.0, 12.0}, std::pair{0.05, 0.0}}) {
        router.Clear();
        router.AddDistanceArrow(Vector(0, 0, 0), Vector(length, 0, 0), minimum);
        ASSERT_EQ(router.GetItems().GetSize(), 1ul) << length;
        EXPECT_TRUE(router.GetItems().GetAt(0ul)->IsKindOf(RUNTIME_CLASS(ProjectorTextIdentifier)));
    }
    router.Clear();
}

} // namespace ProjectionCommandsTest
