// Plan steps that move the simulated robot on the job's portal: to a frame of the job (sent in inches,
// the job in millimetres) or to a destination the robot knows, with and without its acknowledgement, and
// the steps' failures.
#include "CommandRunFixture.h"
#include "app/remote/Portal.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Frame.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace RobotMoveCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3;

void ExpectSameTransform(const Transform& actual, const Transform& expected, const char* what)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(actual.Get(row, col), expected.Get(row, col), 1e-9) << what << " [" << row << "][" << col << "]";
}

Transform Placement(double rz, double x, double y, double z)
{
    Transform placement;
    placement.SetRotation(0.0, 0.0, rz);
    placement.SetTranslation(x, y, z);
    return placement;
}

// The job in millimetres with the frame "Fixture"; the robot "Arm" on the portal knows the destination
// "Pounce" and reaches every frame half an inch along X off its placement.
class RobotMoves : public CommandRun
{
protected:
    RobotMoves()
    {
        document.m_nUnits = 2; // millimetres
        auto* frame = new Frame;
        frame->SetName("Fixture");
        frame->SetTransform(fixture);
        document.GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
    }
    ~RobotMoves() override { robot.Terminate(); }

    void SetUp() override
    {
        Portal& portal = *app.GetPortal();
        ASSERT_TRUE(portal.Start(0));
        const std::string address = "127.0.0.1:" + std::to_string(portal.GetListeningAddress().GetPort());
        std::string error;
        ASSERT_TRUE(robot.Start(BuiltSimulator(),
                                {"--robot", "Arm", address, "--destination", "Pounce,0,0,90,10,20,30",
                                 "--reach-offset", "0.5,0,0"},
                                "", &error))
            << error;
        ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return portal.FindClient("arm") != nullptr; },
                                                        std::chrono::seconds(10)));
    }

    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& text : Log(LogEntry::eDataChange))
            if (text.rfind("MP Step ", 0) != 0 && text.rfind("Working Frame", 0) != 0)
                errors.push_back(text);
        return errors;
    }

    const Transform fixture = Placement(90.0, 254.0, -50.8, 25.4);
    platform::Process robot;
};

TEST_F(RobotMoves, TheRobotReachesFramesAndDestinationsAndFinishesTheSteps)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2710, {"Arm", "Fixture", "TRUE"});  // 0
    AddStepWithTexts(plan, 2710, {"Arm", "Fixture", "FALSE"}); // 1
    AddStepWithTexts(plan, 2711, {"Arm", "pounce", "TRUE"});   // 2
    AddStepWithTexts(plan, 2711, {"Arm", "Nowhere", "TRUE"});  // 3: the robot stays where it is
    AddStepWithTexts(plan, 2711, {"Arm", "Pounce", "FALSE"});  // 4
    const Transform untouched = Placement(45.0, 1, 2, 3);
    OwnValue<MPArgReturnTransform>(plan, 4, 3).m_value = untouched;
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kSuccess, kFailure, kSuccess};
    for (int step = 0; step < int(expected.size()); ++step)
        EXPECT_EQ(Status(plan, step), expected[std::size_t(step)]) << step;
    Transform reached = fixture;
    reached.SetTranslation(fixture.GetTranslation() + Vector(12.7, 0, 0));
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 0, 3).m_value, reached, "acknowledged frame");
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 1, 3).m_value, fixture, "frame sent");
    const Transform pounce = Placement(90.0, 254.0, 508.0, 762.0);
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 2, 3).m_value, pounce, "named destination");
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 3, 3).m_value, pounce, "unknown destination");
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 4, 3).m_value, untouched, "without acknowledgement");
    EXPECT_TRUE(Errors().empty());
}

// The transform sent to the robot is in inches; kept as the result before any acknowledgement, the same
// argument would hold inches after a move without one and millimetres after one with one. The robot
// reaches half an inch off the frame: the result of either move lies within that of the frame in the
// job's units, where the inch copy would lie some 244 mm off it.
TEST_F(RobotMoves, TheResultOfAMoveIsInTheJobsUnitsWithAndWithoutAcknowledgement)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2710, {"Arm", "Fixture", "TRUE"});
    AddStepWithTexts(plan, 2710, {"Arm", "Fixture", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    Transform sentInInches = fixture;
    sentInInches.Scale(1.0 / 25.4);
    const double reachOffset = 12.7;
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(Status(plan, step), kSuccess) << step;
        const Vector result = OwnValue<MPArgReturnTransform>(plan, step, 3).m_value.GetTranslation();
        EXPECT_LE((result - fixture.GetTranslation()).Length(), reachOffset + 1e-9) << step;
    }
    EXPECT_GT((sentInInches.GetTranslation() - fixture.GetTranslation()).Length(), 240.0);
}

TEST_F(RobotMoves, AMissingFrameOrDeviceFailsTheStepAtOnce)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2710, {"Arm", "Elsewhere", "TRUE"});
    AddStepWithTexts(plan, 2710, {"Crane", "Fixture", "TRUE"});
    AddStepWithTexts(plan, 2711, {"Crane", "Pounce", "FALSE"});
    const Transform untouched = Placement(45.0, 1, 2, 3);
    OwnValue<MPArgReturnTransform>(plan, 0, 3).m_value = untouched;
    ASSERT_TRUE(RunPlan(plan));
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(Status(plan, step), kFailure) << step;
    ExpectSameTransform(OwnValue<MPArgReturnTransform>(plan, 0, 3).m_value, untouched, "missing frame");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Destination Frame Elsewhere Not Found", "Device Name Crane Not Found",
                                                  "Device Name Crane Not Found"}));
}

} // namespace RobotMoveCommandsTest
