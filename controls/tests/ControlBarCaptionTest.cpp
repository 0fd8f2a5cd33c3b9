// The caption's auto-hide button of the program's docking bars: its glyph and tooltip follow the
// bar's state, and a click docks a floating bar at the bottom or toggles auto-hide.
#include "app/CMainFrame.h"
#include "controls/CVXControlBar.h"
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
    EXPECT_TRUE(bar.GetAutoHideButton()->OnQueryVisibility());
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

    const struct {
        bool autoHiddenAfter;
        int glyph;
    } clicks[] = {{true, 11}, {false, 10}};
    EXPECT_EQ(button.GetGlyph(), 10);
    EXPECT_EQ(button.GetToolTip(), "Auto Hide");
    for (const auto& click : clicks) {
        EXPECT_TRUE(button.OnClick(true));
        EXPECT_EQ(bar.IsAutoHidden(), click.autoHiddenAfter);
        EXPECT_EQ(button.GetGlyph(), click.glyph);
    }
}

} // namespace
