// The mouse as windows ask for it: captured by one window at a time, hover and leave reports that
// are answered once each, and tool tip controls whose active tools give the controls' tips.
#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ToolTips.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A window that records the mouse messages it hears.
class Listening : public CWnd
{
public:
    // Notes the three messages in order of arrival before CWnd handles them; other messages pass
    // through unrecorded.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CAPTURECHANGED || message == WM_MOUSEHOVER || message == WM_MOUSELEAVE)
            heard.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> heard;
};

class Mouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent comes first because both children are created inside it. ASSERT stops the
        // set-up at the first window that fails.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(first.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 1));
        ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(70, 10, 120, 40), &parent, 2));
    }
    // Releases a capture that a test still holds, since the capture test starts by expecting that
    // no window has it. With no capture the call just returns FALSE.
    void TearDown() override { ReleaseCapture(); }

    CWnd parent;
    Listening first;
    Listening second;
};

TEST_F(Mouse, OneWindowHoldsTheCaptureAndTheLoserHearsOfIt)
{
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(ReleaseCapture());
    // SetCapture returns the previous holder: none here, then first when second takes over.
    EXPECT_EQ(first.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &first);
    EXPECT_EQ(second.SetCapture(), &first);
    EXPECT_EQ(CWnd::GetCapture(), &second);
    EXPECT_EQ(first.heard, std::vector<UINT>{WM_CAPTURECHANGED});
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // One message in all: second hears of losing the capture at the release but heard nothing when
    // it gained it.
    EXPECT_EQ(second.heard, std::vector<UINT>{WM_CAPTURECHANGED});
}

TEST_F(Mouse, DestroyingTheCapturingWindowFreesTheMouse)
{
    second.SetCapture();
    // No ReleaseCapture comes before this. Destroying the holder must clear the capture itself, or
    // GetCapture would go on naming a window that is gone.
    second.DestroyWindow();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(ReleaseCapture());
}

TEST_F(Mouse, HoverIsReportedOnceAndLeaveEndsEveryRequest)
{
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = first.m_hWnd;
    track.dwHoverTime = 1;
    ASSERT_TRUE(TrackMouseEvent(&track));
    EXPECT_EQ(platform::HoverTimeRequested(first), 1u);
    EXPECT_TRUE(platform::LeaveRequested(first));
    EXPECT_EQ(platform::HoverTimeRequested(second), 0u) << "only the window that asked";

    // The first report uses up the hover request, so the second finds nothing to answer. Hover and
    // leave are kept apart, which is why the leave request still stands afterwards.
    platform::ReportPointerRest(first, POINT{3, 4});
    platform::ReportPointerRest(first, POINT{3, 4});
    EXPECT_EQ(first.heard, std::vector<UINT>{WM_MOUSEHOVER}) << "one report per request";
    EXPECT_TRUE(platform::LeaveRequested(first)) << "the leave request outlives the hover report";

    platform::ReportPointerLeave(first);
    platform::ReportPointerLeave(first);
    EXPECT_EQ(first.heard, (std::vector<UINT>{WM_MOUSEHOVER, WM_MOUSELEAVE}));
    // Both requests are spent by now, hover by the first rest and leave by the first leave, so the
    // window must ask again before it hears more.
    platform::ReportPointerRest(first, POINT{3, 4});
    EXPECT_EQ(first.heard.size(), 2u) << "nothing is asked any more";

    platform::ReportPointerLeave(second);
    EXPECT_TRUE(second.heard.empty()) << "a window that asked nothing hears nothing";
}

TEST_F(Mouse, TrackingCanBeQueriedAndCancelledAndTheDefaultHoverTimeIsTheSystems)
{
    TRACKMOUSEEVENT track;
    // No hover time is assigned here, so the query below gives back the default one.
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = first.m_hWnd;
    ASSERT_TRUE(TrackMouseEvent(&track));
    TRACKMOUSEEVENT query;
    query.dwFlags = TME_QUERY;
    query.hwndTrack = first.m_hWnd;
    // A query makes no request. It overwrites the structure with what the window has asked for, so
    // dwFlags changes from TME_QUERY to the two pending flags.
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, TME_HOVER | TME_LEAVE);
    EXPECT_GT(query.dwHoverTime, 1u);

    // TME_CANCEL withdraws the requests named beside it: hover goes and its time reads 0, while
    // leave stays.
    track.dwFlags = TME_HOVER | TME_CANCEL;
    ASSERT_TRUE(TrackMouseEvent(&track));
    EXPECT_EQ(platform::HoverTimeRequested(first), 0u);
    EXPECT_TRUE(platform::LeaveRequested(first));
    platform::ReportPointerRest(first, POINT{1, 1});
    EXPECT_TRUE(first.heard.empty());

    TRACKMOUSEEVENT gone;
    gone.dwFlags = TME_LEAVE;
    EXPECT_FALSE(TrackMouseEvent(&gone)) << "no window";
}

TEST_F(Mouse, AnActiveTipControlGivesTheTipOfItsToolsWindow)
{
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&first));
    // The control is created hidden; the test reads tips through AskToolTip and does not need it
    // shown.
    EXPECT_FALSE(tips.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(tips.GetToolCount(), 0);
    EXPECT_EQ(platform::AskToolTip(first), CString()) << "no tool yet";

    // The area covers 20 of the 50 columns of first. AskToolTip takes no point, so the tip is
    // found by window alone.
    CRect area(0, 0, 20, 30);
    ASSERT_TRUE(tips.AddTool(&first, "Quick Report", &area, 1));
    EXPECT_EQ(platform::AskToolTip(first), CString("Quick Report"));
    EXPECT_EQ(platform::AskToolTip(second), CString()) << "a window without a tool";
    // A tool is found by its window and number together: first with 1 changes the text, first with
    // 2 matches nothing and leaves it alone.
    tips.UpdateTipText("Close Others", &first, 1);
    EXPECT_EQ(platform::AskToolTip(first), CString("Close Others"));
    tips.UpdateTipText("Ignored", &first, 2);
    EXPECT_EQ(tips.GetText(&first, 1), CString("Close Others")) << "another tool number names no tool";

    // The message and the Activate method switch the same state. Switching off keeps the tool and
    // its text, so the tip is back as soon as the control is active again.
    tips.SendMessage(TTM_ACTIVATE, FALSE);
    EXPECT_FALSE(tips.IsActive());
    EXPECT_EQ(platform::AskToolTip(first), CString()) << "an inactive control shows no tip";
    tips.Activate(TRUE);
    EXPECT_EQ(platform::AskToolTip(first), CString("Close Others"));

    // The tool's window still exists here; its tip ends with the control that supplied it.
    tips.DestroyWindow();
    EXPECT_EQ(platform::AskToolTip(first), CString()) << "the control is gone";
}

} // namespace
