// Point decimation while the view is dragged: the step from the last full frame's clouds, and the
// clouds drawn at it while a mouse button is down.
#include <gtest/gtest.h>

#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "view/render/FastRenderModeWrapper.h"
#include "view/tests/ViewTestJob.h"

TEST(FastRenderMode, TheDraggedStepComesFromTheLastFullFrame)
{
    struct Case {
        std::vector<std::pair<int, int>> clouds; // points, own step
        int step;
    };
    const Case cases[] = {
        {{{1200000, 1}}, 25},          // 1 200 000 / 50 000 + 1
        {{{700000, 1}, {500000, 1}}, 25},
        {{{40000, 1}}, 1},             // few points: the clouds' own step
        {{{40000, 4}}, 4},
        {{{300000, 2}}, 7},            // 150 000 drawn would be too many
        {{{120000, 3}}, 3},            // 40 000 drawn at the own step
        {{}, 1},
    };
    for (const Case& c : cases) {
        FastRenderModeWrapper fast;
        EXPECT_EQ(fast.GetStep(), 20); // before any full frame
        fast.BeginFrame();
        for (auto [points, step] : c.clouds)
            fast.AddCloud(points, step);
        fast.ComputeStep();
        EXPECT_EQ(fast.GetStep(), c.step) << c.clouds.size();
    }

    // A dragged frame counts nothing and keeps the step.
    FastRenderModeWrapper fast;
    fast.BeginFrame();
    fast.AddCloud(1200000, 1);
    fast.ComputeStep();
    fast.SetInteracting();
    fast.BeginFrame();
    fast.AddCloud(10, 1);
    fast.ComputeStep();
    EXPECT_EQ(fast.GetStep(), 25);
    fast.ClearInteracting();
    fast.BeginFrame();
    fast.AddCloud(10, 1);
    fast.ComputeStep();
    EXPECT_EQ(fast.GetStep(), 1);
}

// 150 000 points: four in a row at 10, 20, 30, 40 and the rest piled at 100. After a full frame
// the dragged step is 4, so of the row only the first point is drawn while the button is down.
TEST(FastRenderMode, CloudsDrawEveryStepthPointWhileTheViewIsDragged)
{
    ViewTestJob job;
    auto* cloud = new Cloud;
    cloud->SetName("Scan");
    cloud->GetColor() = ObjectColor(255, 0, 0);
    job.collection->GetBlobs().Add(cloud);
    job.document.m_pCloudDisplayProps->SetPointSize(3);
    job.document.m_pCloudDisplayProps->SetStride(1);
    for (int i = 1; i <= 4; ++i)
        cloud->AddPoint(Vector(10.0 * i, 0, 0));
    for (int i = 4; i < 150000; ++i)
        cloud->AddPoint(Vector(100, 0, 0));
    job.view.OnInitialUpdate();
    job.view.Render();
    const auto drawn = [&](int point) {
        const CPoint at = job.Screen(Vector(10.0 * point, 0, 0));
        return job.surface->GetPixel(at.x, at.y) == RGB(255, 0, 0);
    };
    EXPECT_TRUE(drawn(2));
    EXPECT_EQ(job.view.GetFastRenderMode().GetStep(), 4); // 150 000 / 50 000 + 1

    const CPoint centre = job.Screen(Vector(50, 0, 0));
    job.view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    job.view.Render();
    EXPECT_TRUE(drawn(1));
    EXPECT_FALSE(drawn(2));
    EXPECT_FALSE(drawn(4));

    job.view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    job.view.Render();
    EXPECT_TRUE(drawn(2));
    EXPECT_TRUE(drawn(4));
}
