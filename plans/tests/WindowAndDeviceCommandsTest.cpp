// Plan steps that set the window state of the program and of the run panel, check a scale bar, and
// send plan results to a listener on the network.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/net/QuickSock.h"
#include "olmarek/net/QuickSockListen.h"
#include "plans/commands/MPCommandBodies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace WindowAndDeviceCommandsTest
{

constexpr LONG kSuccess = 2, kFailure = 3;

// Keeps the status of every result record it receives.
class ResultListener : public QuickSock
{
public:
    std::vector<LONG> statuses;

protected:
    void ProcessPackets(CObArray* batch) override
    {
        for (INT_PTR i = 0; i < batch->GetSize(); ++i)
            if (auto* result = dynamic_cast<MPResult*>(batch->GetAt(i)))
                statuses.push_back(result->GetStatus());
        DeleteBatch(batch);
    }
};

// "Part" holds the group Bar with the ends A at the origin and B at (1000, 0, 0).
class WindowAndDeviceCommands : public CommandRun
{
protected:
    WindowAndDeviceCommands()
    {
        part().SetName("Part");
        auto* bar = new Container;
        bar->SetName("Bar");
        bar->AddTarget(Vector(0, 0, 0), "A", 0.0);
        bar->AddTarget(Vector(1000, 0, 0), "B", 0.0);
        part().GetBlobs().Add(bar);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& text : Log(LogEntry::eDataChange))
            if (text.rfind("MP Step ", 0) != 0 && text.rfind("Working Frame", 0) != 0)
                errors.push_back(text);
        return errors;
    }
    // The statuses of the result records received, once that many have come (or the wait timed out).
    std::vector<LONG> Received(std::size_t count)
    {
        platform::EventLoop::Get().RunUntil([&] { return receiver.statuses.size() >= count; }, std::chrono::seconds(5));
        return receiver.statuses;
    }
    std::string Port() const { return std::to_string(receiver.GetListeningAddress().GetPort()); }
    void Listen() { ASSERT_TRUE(receiver.ListenForPackets(new QuickSockListen)); }

    ResultListener receiver;
};

TEST_F(WindowAndDeviceCommands, ProgramWindowTakesTheStatesAsWritten)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2435, {"Show"});
    AddStepWithTexts(plan, 2435, {"Maximize"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(window.IsZoomed());
    plan.Finish();

    MPWrapper& next = NewCurrentPlan();
    MPStep& lower = AddCommandStep(next, 2435);
    static_cast<MPArgReturnString*>(lower.GetArgumentAt(0)->GetOwnValue())->m_value = "minimize";
    ASSERT_TRUE(RunPlan(next));
    EXPECT_EQ(Status(next, 0), kSuccess);
    EXPECT_TRUE(window.IsZoomed());
    EXPECT_FALSE(window.IsIconic());
    next.Finish();

    MPWrapper& last = NewCurrentPlan();
    AddStepWithTexts(last, 2435, {"Minimize"});
    AddStepWithTexts(last, 2435, {"Hide"});
    ASSERT_TRUE(RunPlan(last));
    EXPECT_TRUE(window.IsIconic());
    EXPECT_FALSE(window.IsZoomed());
    EXPECT_FALSE(window.IsWindowVisible());
}

TEST_F(WindowAndDeviceCommands, RunPanelIsHiddenAndThePlanRunsOn)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2436, {"Hide"});
    SetText(AddCommandStep(plan, 1002), 0, "7");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    ASSERT_NE(plan.GetRunPanel(), nullptr);
    EXPECT_FALSE(plan.GetRunPanel()->IsWindowVisible());
    plan.Finish();

    // Without a run panel the step fails without a text.
    MPWrapper idle;
    MPStep& step = AddStepWithTexts(idle, 2436, {"Show"});
    EXPECT_EQ((*FindMPCommandBody(2436))(&document, step), 0);
    EXPECT_EQ(step.m_status, kFailure);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WindowAndDeviceCommands, ScaleBarDeviationIsCorrectedToSixtyEightDegrees)
{
    struct Case {
        const char* temperature;
        const char* length;
        const char* tolerance;
        double factor; // the expansion factor to 68 degrees
        LONG status;
    };
    const double expansion = 6.5e-6;
    const Case cases[] = {
        {"68", "999.99", "0.02", 1.0, kSuccess},
        {"50", "1000.1", "0.01", 1.0 + expansion * 18, kFailure},
        {"50", "1000.1", "0", 1.0 + expansion * 18, kSuccess},
        {"86", "1000.1", "0", 1.0 / (1.0 + expansion * 18), kSuccess},
        {"86", "1000.1", "0.1", 1.0 / (1.0 + expansion * 18), kFailure},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases)
        AddStepWithTexts(plan, 2875, {"Part::Bar::A", "Part::Bar::B", c.temperature, c.length, "6.5", c.tolerance});
    AddStepWithTexts(plan, 2875, {"Part::Bar::A", "Part::Bar::Gone", "68", "1000", "6.5", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(Status(plan, i), cases[i].status) << i;
        EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, i, 6).m_value, 1000.0 * cases[i].factor - std::stod(cases[i].length),
                    1e-9)
            << i;
    }
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 1, 6).m_value, 0.017, 0.0005);
    EXPECT_EQ(Status(plan, 5), kFailure);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ScaleBar points not found"});
}

// A correction that overflows gives no deviation to pass, even with the check switched off.
TEST_F(WindowAndDeviceCommands, ScaleBarCheckFailsOnADeviationThatIsNotFinite)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2875, {"Part::Bar::A", "Part::Bar::B", "-1e10", "1000", "1e308", "0"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_FALSE(std::isfinite(OwnValue<MPArgReturnDouble>(plan, 0, 6).m_value));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WindowAndDeviceCommands, ResultsAreSentAsResultRecords)
{
    Listen();
    const std::string port = Port();
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2735, {"127.0.0.1", port.c_str(), "Success"});
    AddStepWithTexts(plan, 2735, {"localhost", port.c_str(), "Partial Success"});
    AddStepWithTexts(plan, 2735, {"127.0.0.1", port.c_str(), "Failure"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(Received(3), (std::vector<LONG>{MPResult::kSuccessful, MPResult::kPartialSuccess, MPResult::kFailure}));
}

TEST_F(WindowAndDeviceCommands, StepStatusesAreSentForStepsOfThePlan)
{
    Listen();
    const std::string port = Port();
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 1002), 0, "1");
    AddStepWithTexts(plan, 2736, {"127.0.0.1", port.c_str(), "0"});
    AddStepWithTexts(plan, 2736, {"127.0.0.1", port.c_str(), "5"}); // not run yet: status 0
    AddStepWithTexts(plan, 2736, {"127.0.0.1", port.c_str(), "-1"});
    AddStepWithTexts(plan, 2736, {"127.0.0.1", port.c_str(), "7"}); // the count with the appended breakpoint
    AddStepWithTexts(plan, 2735, {"127.0.0.1", "1", "Success"});    // nobody listens
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(Status(plan, 3), kFailure);
    EXPECT_EQ(Status(plan, 4), kFailure);
    EXPECT_EQ(Status(plan, 5), kFailure);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Received(2), (std::vector<LONG>{MPResult::kSuccessful, 0}));
}

} // namespace WindowAndDeviceCommandsTest
