// The frame-rate read-out: the rate of the recent frames, drawn in the view only while the
// program's option is on.
#include <gtest/gtest.h>

#include "app/CTApp.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/render/FPSMonitor.h"
#include "view/tests/ViewTestJob.h"

TEST(FPSMonitor, TheRateIsTakenOverTheRecentFramesOnly)
{
    FPSMonitor monitor;
    EXPECT_EQ(monitor.GetFramesPerSecond(), 0.0);
    for (int i = 0; i < 10; ++i)
        monitor.AddFrame(0.5); // 2 frames per second
    EXPECT_DOUBLE_EQ(monitor.GetFramesPerSecond(), 2.0);
    for (int i = 0; i < 30; ++i)
        monitor.AddFrame(0.01);
    EXPECT_NEAR(monitor.GetFramesPerSecond(), 100.0, 1e-9);
}

TEST(FPSMonitor, TheViewDrawsTheReadOutOnlyWhileTheOptionIsOn)
{
    ScratchFolder home{true};
    CTApp app;
    ViewTestJob job;
    job.view.OnInitialUpdate();
    const auto corner = [&] {
        int lit = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                lit += job.surface->GetPixel(x, y) == ViewTestJob::kContrast;
        return lit;
    };
    job.view.Render();
    EXPECT_EQ(corner(), 0);
    EXPECT_FALSE(job.view.GetFPSMonitor().IsEnabled());
    app.SetShowFpsMonitor(true);
    job.view.Render();
    EXPECT_GT(corner(), 10);
    EXPECT_TRUE(job.view.GetFPSMonitor().IsEnabled());
    EXPECT_GT(job.view.GetFPSMonitor().GetFramesPerSecond(), 0.0);
}
