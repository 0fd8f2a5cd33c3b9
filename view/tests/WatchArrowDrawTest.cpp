// The arrows of watch items in the offscreen test view: drawn while the item's window is open, as
// long on the screen as the job's arrow settings make the deviation, coloured by the tolerance.
#include <gtest/gtest.h>

#include "instruments/ProjectorRouter.h"
#include "instruments/WatchArrowWrapper.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchPoint.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "view/tests/ViewTestJob.h"

namespace
{

class WatchArrowDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Corner points fix the zoom; the instrument sits on one of them.
        job.AddGroup("Frame", {Vector(-100, -75, 0), Vector(100, 75, 0)});
        Instrument& instrument = job.AddInstrument(Vector(-100, -75, 0));
        watch = new WatchPoint;
        watch->SetDocument(&job.document);
        watch->m_nominal = kNominal;
        instrument.GetWatchItems().Add(watch);
        WatchArrowWrapper& arrows = job.document.GetWatchArrows();
        arrows.m_nMinimumPixels = 20;
        arrows.m_nMaximumPixels = 60;
        arrows.m_dMinimumLength = 0.0;
        arrows.m_dMaximumLength = 2.0;
        arrows.m_bArrowY = arrows.m_bArrowZ = 0;
        job.view.OnInitialUpdate();
        job.view.SetRotationAngles(Vector(0, 0, 0)); // looking down z: world x is the screen's x
        job.view.ZoomToFit();
    }

    // The live reading, offset from the nominal, then a frame; and the same frame without the X
    // arrow, as the picture the arrow is found against.
    void Live(const Vector& offset)
    {
        watch->m_livePoint = kNominal + offset;
        WatchArrowWrapper& arrows = job.document.GetWatchArrows();
        const int x = arrows.m_bArrowX;
        arrows.m_bArrowX = 0;
        job.view.Render();
        baseline = Picture();
        arrows.m_bArrowX = x;
        job.view.Render();
    }

    std::vector<COLORREF> Picture() const
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(job.surface->GetPixel(x, y));
        return pixels;
    }

    // How far left and right of the nominal, on its row give or take the shaft's radius, the
    // picture differs from the one without the arrow.
    std::pair<int, int> DrawnSpanOnTheNominalsRow() const
    {
        const CPoint nominal = job.Screen(kNominal);
        int left = nominal.x, right = nominal.x;
        for (int x = 0; x < 200; ++x)
            for (int y = nominal.y - 1; y <= nominal.y + 1; ++y)
                if (job.surface->GetPixel(x, y) != baseline[y * 200 + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {nominal.x - left, right - nominal.x};
    }

    bool ProjectorTimerRuns() const { return platform::EventLoop::Get().HasTimer(job.view.m_hWnd, CTView::kProjectorTimer); }

    static inline const Vector kNominal{40, 20, 0};

    platform::ScriptedUiHost host;
    ViewTestJob job;
    WatchPoint* watch = nullptr;
    std::vector<COLORREF> baseline;
};

TEST_F(WatchArrowDraw, AnOpenWatchWithALiveReadingDrawsItsArrowToTheNominal)
{
    Live(Vector(1, 0, 0));
    EXPECT_EQ(DrawnSpanOnTheNominalsRow(), std::make_pair(0, 0)) << "drawn before its window opened";
    EXPECT_FALSE(ProjectorTimerRuns());

    watch->OpenWindow();
    Live(Vector(1, 0, 0));
    // The live point lies to the right: the arrow comes from the right and ends at the nominal,
    // 20 + (60 - 20) / 2 = 40 pixels long.
    auto [left, right] = DrawnSpanOnTheNominalsRow();
    EXPECT_LE(left, 1);
    EXPECT_NEAR(right, 40, 2);
    EXPECT_TRUE(ProjectorTimerRuns());

    job.view.OnTimer(CTView::kProjectorTimer); // sends the (empty) queue and stops
    EXPECT_FALSE(ProjectorTimerRuns());
    EXPECT_EQ(job.document.GetProjectorRouter().GetItems().GetSize(), 0ul);

    watch->CloseWindow();
    Live(Vector(1, 0, 0));
    EXPECT_EQ(DrawnSpanOnTheNominalsRow(), std::make_pair(0, 0));
    EXPECT_FALSE(ProjectorTimerRuns());
}

TEST_F(WatchArrowDraw, TheArrowsScreenLengthFollowsTheSettingsAtEveryZoom)
{
    watch->OpenWindow();
    struct Case {
        double deviation; // the live point lies this far left of the nominal
        int pixels;
    };
    for (const Case& c : {Case{0.0, 20}, Case{0.5, 30}, Case{1.5, 50}, Case{3.0, 60}}) {
        Live(Vector(-c.deviation, 0, 0));
        EXPECT_NEAR(DrawnSpanOnTheNominalsRow().first, c.pixels, 2) << c.deviation;
        EXPECT_LE(DrawnSpanOnTheNominalsRow().second, 1) << c.deviation;
    }
    job.view.ZoomBy(2.0);
    Live(Vector(-1.5, 0, 0));
    EXPECT_NEAR(DrawnSpanOnTheNominalsRow().first, 50, 2);

    job.document.GetWatchArrows().m_nMaximumPixels = 90;
    Live(Vector(-3.0, 0, 0));
    EXPECT_NEAR(DrawnSpanOnTheNominalsRow().first, 90, 2);
}

TEST_F(WatchArrowDraw, TheShaftTakesTheColourOfItsComponentsTolerance)
{
    watch->OpenWindow();
    struct Case {
        int state;
        bool redder;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        watch->m_states[WatchPointBase::xState] = c.state;
        Live(Vector(1, 0, 0));
        const CPoint middle = job.Screen(kNominal) + CPoint(20, 0); // of a 40-pixel arrow
        const COLORREF shaft = job.surface->GetPixel(middle.x, middle.y);
        EXPECT_EQ(GetRValue(shaft) > GetGValue(shaft), c.redder)
            << "state " << c.state << ": " << int(GetRValue(shaft)) << ", " << int(GetGValue(shaft)) << ", " << int(GetBValue(shaft));
    }
}

} // namespace
