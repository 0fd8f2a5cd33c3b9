// The run panel in the job's "QOLA" special mode: no caption or sizing frame, and hidden while steps run.
#include "RunFixture.h"
#include "plans/DMeasPlan.h"

#include <gtest/gtest.h>

namespace RunPanelModesTest
{

class RunPanelModes : public RunEngine
{
protected:
    // Runs the sample plan to its breakpoint; the panel it stopped on.
    DMeasPlan* RunToBreakpoint()
    {
        MPWrapper& plan = NewCurrentPlan();
        BuildSamplePlan(plan);
        plan.Run(1);
        plan.GetRunPanel()->ShowWindow(SW_SHOW); // as its tab page in the plan bar does
        EXPECT_TRUE(RunUntilStopped(plan));
        EXPECT_EQ(plan.m_currentStep, 2);
        return plan.GetRunPanel();
    }
};

TEST_F(RunPanelModes, TheQolaModeHidesThePanelAndItsFrame)
{
    struct Case {
        const char* keyword;
        LONG enabled;
        bool qola;
    };
    const Case cases[] = {{"QOLA", 1, true}, {"qola", 1, true}, {"QOLA", 0, false}, {"OTHER", 1, false}};
    for (const Case& c : cases) {
        document.m_strPlanDialogText = c.keyword;
        document.m_nPlanDialogOption = c.enabled;
        DMeasPlan* panel = RunToBreakpoint();
        ASSERT_NE(panel, nullptr) << c.keyword;
        EXPECT_EQ(panel->IsWindowVisible() == FALSE, c.qola) << c.keyword << c.enabled;
        EXPECT_EQ((panel->GetStyle() & (WS_CAPTION | WS_THICKFRAME)) == 0, c.qola) << c.keyword << c.enabled;
        app.GetCurrentMP()->Finish();
    }
}

} // namespace RunPanelModesTest
