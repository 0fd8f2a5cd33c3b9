// Plan steps that move objects by a delta: the expected positions are composed by hand from the
// delta, the scale and the working frame.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DeltaTransformCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// A working frame "W" at (10, 0, 0) turned 90 degrees about Z (its X axis along world Y), a point
// group "G" with P1 (1, 0, 0) and P2 (0, 2, 0), and a frame "F" at (1, 1, 1).
class DeltaTransformCommands : public CommandRun
{
protected:
    DeltaTransformCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(0, 2, 0), "P2", 0.0);
        part().GetBlobs().Add(group);
        AddFrame("W", Vector(10, 0, 0), true);
        AddFrame("F", Vector(1, 1, 1), false);
        document.GetBestFitOperation().m_scale = 3.0; // marks a record that a step leaves alone
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    void AddFrame(const char* name, const Vector& origin, bool turned)
    {
        auto* frame = new Frame;
        frame->SetName(name);
        Transform placement;
        if (turned)
            placement.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placement.SetTranslation(origin);
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
    }
    Blob* Find(const char* name)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, nullptr) ? part().GetBlobs().GetAt(found) : nullptr;
    }
    Vector Point(const char* name)
    {
        auto* group = static_cast<Container*>(Find("G"));
        TargetIndex found;
        EXPECT_TRUE(group->GetTargets().FindTarget(name, found));
        return *group->GetTargets().GetTarget(found)->GetPosition();
    }
    void WorkingFrame(MPWrapper& plan, const char* frame) { SetText(AddHiddenCommandStep(plan, 2301), 0, frame); }
    MPStep& MoveStep(MPWrapper& plan, int command, std::vector<const char*> objects)
    {
        MPStep& step = command == 2725 || command == 2727 ? AddHiddenCommandStep(plan, command)
                                                          : AddCommandStep(plan, command);
        for (const char* name : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 0, name);
        return step;
    }
    template <class Value> static Value& Delta(MPStep& step)
    {
        return *static_cast<Value*>(step.GetArgumentAt(1)->GetOwnValue());
    }
    static void ExpectNear(const Vector& actual, const Vector& expected)
    {
        EXPECT_LT(actual.Distance(expected), 1e-9) << actual.x << " " << actual.y << " " << actual.z;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
    std::vector<std::string> Operations() const { return Log(LogEntry::eOperation); }
};

// Scale 2 about the working origin c = (10, 0, 0), then the translation (5, 0, 0): p -> c + 2 (p - c) + (5, 0, 0).
TEST_F(DeltaTransformCommands, WorldOperatorScalesAboutTheWorkingOriginThenMoves)
{
    MPWrapper& plan = NewCurrentPlan();
    WorkingFrame(plan, "W");
    MPStep& move = MoveStep(plan, 2729, {"Part::G", "Part::F", "Part::G", "Part::Missing"});
    Transform shift;
    shift.SetTranslation(Vector(5, 0, 0));
    Delta<MPArgReturnWorldTransformOperator>(move).m_value = ScalingTransform(shift, 2.0);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);

    ExpectNear(Point("P1"), Vector(-3, 0, 0));
    ExpectNear(Point("P2"), Vector(-5, 4, 0));
    ExpectNear(Find("F")->GetTranslation(), Vector(-3, 2, 2));
    // The job's last best fit describes this delta and what it moved, each object once.
    const BestFitOperationWrapper& record = document.GetBestFitOperation();
    EXPECT_DOUBLE_EQ(record.m_scale, 2.0);
    ExpectNear(record.m_transform.GetTranslation(), Vector(5, 0, 0));
    EXPECT_EQ(record.m_objects.GetSize(), 2u);
    EXPECT_EQ(document.m_pSelection->GetSelectedCount(), 0);
    const std::vector<std::string> logged = Operations();
    const std::vector<std::string> expected = {"Transforming Selected Objects:", Find("G")->GetFullName().GetString(),
                                               Find("F")->GetFullName().GetString()};
    ASSERT_GE(logged.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(logged.end() - 3, logged.end()), expected);
}

TEST_F(DeltaTransformCommands, ScaleOneIsARigidMoveAndTheOldIdRunsTheSameBody)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& move = MoveStep(plan, 2725, {"Part::G"});
    Transform turn; // 90 degrees about world Z: (x, y, z) -> (-y, x, z), then up by 1
    turn.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    turn.SetTranslation(Vector(0, 0, 1));
    Delta<MPArgReturnWorldTransformOperator>(move).m_value = ScalingTransform(turn, 1.0);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    ExpectNear(Point("P1"), Vector(0, 1, 1));
    ExpectNear(Point("P2"), Vector(-2, 0, 1));
}

// D about the working frame W is the world motion W D W^-1. D: 90 degrees about the working Z, then
// (1, 0, 0) along the working X. P1 in working terms is (0, 9, 0); D gives (-8, 0, 0), which is
// (10, -8, 0) in the world.
TEST_F(DeltaTransformCommands, AboutWorkingFrameConjugatesByTheWorkingFrame)
{
    MPWrapper& plan = NewCurrentPlan();
    WorkingFrame(plan, "W");
    MPStep& move = MoveStep(plan, 2737, {"Part::G", "Part::G"});
    Transform delta;
    delta.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
    delta.SetTranslation(Vector(1, 0, 0));
    Delta<MPArgReturnTransform>(move).m_value = delta;
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);

    ExpectNear(Point("P1"), Vector(10, -8, 0)); // listed twice, moved once
    // P2: working (2, 10, 0) -> (-10, 2, 0) + (1, 0, 0) = q = (-9, 2, 0); world o + R_W q = (8, -9, 0).
    ExpectNear(Point("P2"), Vector(8, -9, 0));
    // No log lines and the last best fit stays as it was.
    const std::vector<std::string> logged = Operations();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Transforming Selected Objects:"), 0);
    EXPECT_DOUBLE_EQ(document.GetBestFitOperation().m_scale, 3.0);
}

TEST_F(DeltaTransformCommands, AboutAWorldWorkingFrameItMovesLikeTheWorldOperator)
{
    MPWrapper& plan = NewCurrentPlan();
    Transform delta;
    delta.SetAxes(Vector(0, 0, 1), Vector(0, 1, 0), Vector(-1, 0, 0)); // 90 degrees about Y
    delta.SetTranslation(Vector(2, 3, 4));
    Delta<MPArgReturnTransform>(MoveStep(plan, 2727, {"Part::F"})).m_value = delta;
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    // (x, y, z) -> (-z, y, x) + (2, 3, 4)
    ExpectNear(Find("F")->GetTranslation(), Vector(1, 4, 5));
    ExpectNear(Find("F")->GetTransform().GetXAxis(), Vector(0, 0, 1));
}

TEST_F(DeltaTransformCommands, TranslationIsGivenInWorkingAxesAndIgnoresTheWorkingOffset)
{
    MPWrapper& plan = NewCurrentPlan();
    WorkingFrame(plan, "W");
    Delta<MPArgReturnVector>(MoveStep(plan, 2728, {"Part::G", "Part::F"})).m_value = Vector(1, 0, 0);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    ExpectNear(Point("P1"), Vector(1, 1, 0));
    ExpectNear(Find("F")->GetTranslation(), Vector(1, 2, 1));
    EXPECT_DOUBLE_EQ(document.GetBestFitOperation().m_scale, 1.0);
    EXPECT_EQ(document.GetBestFitOperation().m_objects.GetSize(), 2u);
    EXPECT_EQ(Operations().back(), std::string(Find("F")->GetFullName()));
}

TEST_F(DeltaTransformCommands, ListsWithNothingFoundFailWithTheCommandsText)
{
    MPWrapper& plan = NewCurrentPlan();
    MoveStep(plan, 2729, {"Part::Missing"});
    MoveStep(plan, 2737, {"Part::Missing"});
    MoveStep(plan, 2728, {"Part::Missing"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Objects Found", "No Objects Found",
                                                  "Unable to locate any objects listed"}));
    ExpectNear(Point("P1"), Vector(1, 0, 0));
}

} // namespace DeltaTransformCommandsTest
