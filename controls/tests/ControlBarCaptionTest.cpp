// The caption's auto-hide button of the program's docking bars: its glyph and tooltip follow the
// bar's state, and a click docks a floating bar at the bottom or toggles auto-hide.
#include "app/CMainFrame.h"
#include "controls/CVXControlBar.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "reports/QuickReportControlBar.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace
{

class BarCaption : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(IDR_MAINFRAME));
        application.m_pMainWnd = &frame;
    }
    void TearDown() override { application.m_pMainWnd = nullptr; }

    CWinApp application{"Veltrane"};
    CMainFrame frame;
};

TEST_F(BarCaption, HoldsTheCloseButtonThenTheAutoHideButtonForTheBottom)
{
    CVXControlBar& bar = frame.GetReportBar();
    EXPECT_EQ(bar.GetCaptionButtons(), (std::vector<CVXControlBar::CaptionButton>{
                                           CVXControlBar::CaptionButton::Close, CVXControlBar::CaptionButton::AutoHide}));
    bar.OnNcAreaButtonsReinitialize();
    EXPECT_EQ(bar.GetCaptionButtons().size(), 2u) << "a second pass adds nothing";
    ASSERT_NE(bar.GetAutoHideButton(), nullptr);
    EXPECT_EQ(bar.GetAutoHideButton()->GetDockBarId(), 59422u);
    EXPECT_TRUE(bar.GetAutoHideButton()->OnQueryVisibility()) << "the main frame has its auto-hide areas";
}

// The button shows only for a bar that may auto-hide: one of a frame with auto-hide areas.
TEST(BarCaptionVisibility, TheButtonShowsOnlyWhereTheFrameLetsBarsAutoHide)
{
    CWinApp application{"Veltrane"};
    CFrameWnd plain;
    ASSERT_TRUE(plain.LoadFrame(0));
    CVXControlBar inPlain;
    ASSERT_TRUE(inPlain.Create("Bar", &plain, 40001));
    EXPECT_FALSE(inPlain.GetAutoHideButton()->OnQueryVisibility()) << "a frame without auto-hide areas";
    EXPECT_FALSE(inPlain.IsCaptionButtonVisible());
    CExtControlBar::FrameInjectAutoHideAreas(&plain);
    EXPECT_TRUE(inPlain.IsCaptionButtonVisible());

    CWnd holder;
    ASSERT_TRUE(holder.Create(nullptr, "holder", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CVXControlBar outside;
    ASSERT_TRUE(outside.Create("Bar", &holder, 40002));
    EXPECT_FALSE(outside.IsCaptionButtonVisible()) << "no frame";
    inPlain.DestroyWindow();
    outside.DestroyWindow();
    holder.DestroyWindow();
    plain.DestroyWindow();
}

TEST_F(BarCaption, TheButtonDocksAFloatingBarAndTogglesAutoHideOfADockedOne)
{
    CVXControlBar& bar = frame.GetReportBar();
    CVXControlBar::CNcAutoHideBtn& button = *bar.GetAutoHideButton();
    EXPECT_FALSE(button.OnClick(false)) << "a click beside the button";

    bar.FloatAt(CPoint(100, 100));
    EXPECT_EQ(button.GetGlyph(), 20);
    EXPECT_EQ(button.GetToolTip(), "Dock with Application");
    EXPECT_TRUE(button.OnClick(true));
    EXPECT_EQ(bar.GetDockBarId(), AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_TRUE(bar.IsShown()) << "docked and shown";

    // Into auto-hide mode the bar goes hidden, waiting at the frame's edge; out of it, shown.
    const struct {
        bool autoHiddenAfter;
        bool shownAfter;
        int glyph;
    } clicks[] = {{true, false, 11}, {false, true, 10}};
    EXPECT_EQ(button.GetGlyph(), 10);
    EXPECT_EQ(button.GetToolTip(), "Auto Hide");
    for (const auto& click : clicks) {
        EXPECT_TRUE(button.OnClick(true));
        EXPECT_EQ(bar.IsAutoHidden(), click.autoHiddenAfter);
        EXPECT_EQ(bar.IsShown(), click.shownAfter);
        EXPECT_TRUE(bar.IsShownOrAutoHidden());
        EXPECT_EQ(button.GetGlyph(), click.glyph);
    }
}

} // namespace
