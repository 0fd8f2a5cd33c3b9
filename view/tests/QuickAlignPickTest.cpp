// The six surface picks of a Quick Align to CAD in the 3-D view: started for an instrument (the locate
// prompt's way in), each double click on the CAD surface stores its face, point and view, and the sixth
// starts the guide, whose marker shows on the current surface point.
#include "document/display/PresetViewArray.h"
#include "document/guide/Guide.h"
#include "objects/Ball.h"
#include "objects/TrimmedSurf.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

TEST(QuickAlignPicks, SixDoubleClicksOnTheSurfaceStartTheGuideForTheInstrument)
{
    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    auto* ball = new Ball;
    ball->m_radius = 20.0;
    job.collection->GetBlobs().Add(ball);
    ASSERT_TRUE(job.document.MakeSurfaceFromObject(*ball));
    Instrument& tracker = job.AddInstrument(Vector(100, 0, 0));
    job.view.ZoomToFit();
    job.view.Render();

    job.view.BeginQuickAlignWithInstrument(tracker);
    SelectionWrapper& selection = job.Selection();
    EXPECT_EQ(selection.step, 2) << "the instrument is not asked for";
    ASSERT_EQ(selection.firstStagePicks.GetSize(), 1u);

    const CPoint centre = job.Screen(Vector(0, 0, 0));
    const CPoint picks[6] = {centre + CPoint(-8, -8), centre + CPoint(8, -8), centre + CPoint(-8, 8),
                             centre + CPoint(8, 8),   centre + CPoint(0, 10), centre + CPoint(10, 0)};
    // A click beside the sphere picks nothing.
    job.view.OnLButtonDblClk(0, CPoint(2, 2));
    EXPECT_EQ(selection.step, 2);
    for (int i = 0; i < 5; ++i) {
        job.view.OnLButtonDblClk(0, picks[i]);
        EXPECT_EQ(job.document.GetGuide().GetMode(), Guide::kQuickAlignPicking) << i;
        ASSERT_EQ(selection.pickLocations.GetSize(), i + 1);
        EXPECT_NEAR(selection.pickLocations[i].Length(), 20.0, 1e-3) << i;
        EXPECT_NE(selection.facePicks[size_t(i)].surface, nullptr) << i;
        EXPECT_EQ(selection.pickViews->GetSize(), i + 1);
    }
    job.view.OnLButtonDblClk(0, picks[5]);

    Guide& guide = job.document.GetGuide();
    EXPECT_EQ(guide.GetMode(), Guide::kQuickAlign);
    EXPECT_EQ(guide.GetPointList().GetSize(), 6);
    EXPECT_EQ(selection.mode, SelectionMode::None);
    EXPECT_EQ(selection.pickLocations.GetSize(), 0) << "the guide took the picks over";
    EXPECT_TRUE(guide.GetBar().IsShown());

    // The guide window keeps to the view's corner when the view moves.
    SetCurrentView(&job.view);
    job.view.SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect viewRect, guideRect;
    job.view.GetWindowRect(&viewRect);
    guide.GetBar().GetWindowRect(&guideRect);
    EXPECT_EQ(guideRect.TopLeft(), viewRect.TopLeft() + CPoint(4, 3));

    // The red marker of the first surface point, gone with the guide.
    const CPoint first = job.Screen(guide.GetPointList()[0]);
    job.view.Render();
    const int marked = job.ReddishPixels(first, 6);
    ui.AnswerMessageBox(IDYES, "Quick Align results have not been finalized.");
    guide.GetBar().OnCloseGuide();
    EXPECT_EQ(guide.GetMode(), Guide::kIdle);
    job.view.Render();
    EXPECT_GT(marked, job.ReddishPixels(first, 6) + 20);
}

} // namespace
