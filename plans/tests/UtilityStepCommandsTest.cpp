// Plan steps beside the report steps: the timed wait (its length, its Stop) and the zoom to fit,
// which needs a 3-D view.
#include "CommandRunFixture.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/UiProgressSink.h"
#include "plans/commands/DelayTime.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

namespace utility_step_commands_test
{

TEST(DelayTime, TheTimeInItsUnitBecomesWholeMilliseconds)
{
    const struct {
        double time;
        const char* unit;
        uint32_t milliseconds;
    } cases[] = {
        {0.5, "Minutes", 30000},
        {1.9999, "Seconds", 1999},
        {2, "minutes", 2000}, // the unit is compared exactly
        {0, "Seconds", 0},
        {-3, "Seconds", 0},
        {1e12, "Minutes", std::numeric_limits<uint32_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), "Seconds", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DelayMilliseconds(c.time, c.unit), c.milliseconds) << c.time << " " << c.unit;
}

class UtilitySteps : public CommandRun
{
};

TEST_F(UtilitySteps, TheDelayWaitsItsTimeAndAStopFailsIt)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 2750, {"0.2", "Seconds"});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));

    MPWrapper& stopped = NewCurrentPlan();
    AddStepWithTexts(stopped, 2750, {"0.1", "Minutes"});
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    ui.StopProgressAfter(3); // two ticks for opening the display, one for the first update
    const auto stoppedStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunPlan(stopped));
    ProgressSink::Install(nullptr);
    EXPECT_EQ(Status(stopped, 0), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - stoppedStart, std::chrono::seconds(6)) << "the wait ended early";
    StopNow = 0;
}

TEST_F(UtilitySteps, AutoScaleNeedsAView)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2420);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);

    CTView view;
    view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(200, 150)));
    document.AddView(&view);
    view.Create(nullptr, "3-D view", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0);
    ActiveView shown(window, view);
    MPWrapper& fitted = NewCurrentPlan();
    AddCommandStep(fitted, 2420);
    ASSERT_TRUE(RunPlan(fitted));
    EXPECT_EQ(Status(fitted, 0), 2);
    view.DestroyWindow();
}

// Without the instrument, or with an instrument whose interface program is not linked (nothing would
// ever answer the check), the step fails at once.
TEST_F(UtilitySteps, AnOperationalCheckFailsAtOnceWithoutItsInstrumentOrItsLink)
{
    ASSERT_NE(AddTrackerAtOrigin(), nullptr);
    MPWrapper& plan = NewCurrentPlan();
    plan.m_haltMode = MPWrapper::neverHalt;
    AddStepWithTexts(plan, 2630, {"5", "Level"});
    AddStepWithTexts(plan, 2630, {"0", "Level"});
    ui.AnswerMessageBox(IDOK, "QuickSocket is not active.");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Status(plan, 1), 3);
    ASSERT_FALSE(Log(150).empty());
    EXPECT_EQ(Log(150).front(), "Unable to locate Inst 5");
}

} // namespace utility_step_commands_test
