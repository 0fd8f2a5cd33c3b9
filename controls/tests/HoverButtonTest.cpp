// The picture button of the quick report's tool row: the frame it shows for each state of press,
// toggle and hover, the size it takes from its bitmap, its toggle click, and its tool tip.
#include "controls/HoverButton.h"
#include "platform/gdi/CBitmap.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/ToolTips.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

constexpr UINT kFrames = 64201;
constexpr UINT kTipText = 64202;
constexpr UINT kEmptyTipText = 64203;
constexpr UINT kButtonId = 4069;

constexpr COLORREF kNormal = RGB(10, 120, 10);
constexpr COLORREF kPressed = RGB(120, 10, 10);
constexpr COLORREF kHot = RGB(10, 10, 120);
constexpr COLORREF kExtra = RGB(250, 250, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Three frames of 10 by 6, each with a magenta corner, and two columns more that no frame holds.
const platform::BitmapRegistration frames(kFrames, 32, 6, [](CDC& dc) {
    const COLORREF faces[] = {kNormal, kPressed, kHot};
    for (int frame = 0; frame < 3; ++frame) {
        dc.FillSolidRect(frame * 10, 0, 10, 6, faces[frame]);
        dc.FillSolidRect(frame * 10, 0, 1, 1, kMagenta);
    }
    dc.FillSolidRect(30, 0, 2, 6, kExtra);
});

const platform::StringRegistration tipTexts({{kTipText, "Include Current Object in Composite Report"},
                                             {kEmptyTipText, ""}});

// The button's parent: hears its clicks.
class Row : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == BN_CLICKED)
            clicks.push_back(LOWORD(DWORD(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> clicks;
};

class HoverButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(row.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(button.Create("QC", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(7, 9, 57, 59), &row, kButtonId));
    }
    // The colour of the frame the button draws now, read from the middle of its picture.
    COLORREF Shown()
    {
        button.SendMessage(WM_PAINT);
        const CImageDC* picture = button.GetPicture();
        return picture ? picture->GetPixel(5, 3) : COLORREF(-1);
    }
    void Hover()
    {
        button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
        platform::ReportPointerRest(button, POINT{4, 4});
    }
    void Click()
    {
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    }
    static CRect InRow(const CWnd& wnd)
    {
        CRect rect, parent;
        wnd.GetWindowRect(&rect);
        wnd.GetParent()->GetWindowRect(&parent);
        rect.OffsetRect(-parent.left, -parent.top);
        return rect;
    }

    Row row;
    HoverButton button;
};

TEST_F(HoverButtonTest, TheBitmapGivesTheFrameSizeRoundedDownAndTheButtonTakesItWhereItStands)
{
    ASSERT_TRUE(button.LoadBitmap(kFrames));
    EXPECT_EQ(button.GetFrameWidth(), 10);
    EXPECT_EQ(button.GetFrameHeight(), 6);
    EXPECT_EQ(InRow(button), CRect(7, 9, 17, 15));
    button.SendMessage(WM_PAINT);
    const CImageDC& picture = *button.GetPicture();
    EXPECT_EQ(picture.GetPixel(0, 0), GetSysColor(COLOR_BTNFACE)) << "magenta is left out";
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_NE(picture.GetPixel(x, y), kExtra) << "the columns beyond three frames never show";

    EXPECT_FALSE(button.LoadBitmap(64999)) << "no such bitmap";
    EXPECT_EQ(InRow(button), CRect(7, 9, 17, 15)) << "the button keeps its size";
}

TEST_F(HoverButtonTest, TheFrameFollowsPressToggleAndHover)
{
    ASSERT_TRUE(button.LoadBitmap(kFrames));
    const struct {
        bool toggleMode, pressed, toggled, hover;
        COLORREF frame;
    } cases[] = {
        {false, true, false, false, kPressed}, {false, true, true, true, kPressed},
        {false, false, true, true, kHot},      {false, false, false, true, kHot},
        {false, false, true, false, kNormal},  {false, false, false, false, kNormal},
        {true, true, false, false, kPressed},  {true, true, true, true, kPressed},
        {true, false, true, true, kPressed},   {true, false, true, false, kHot},
        {true, false, false, true, kHot},      {true, false, false, false, kNormal},
    };
    for (const auto& each : cases) {
        button.SetToggleMode(each.toggleMode);
        button.SetToggled(each.toggled);
        button.SetState(each.pressed);
        platform::ReportPointerLeave(button);
        if (each.hover)
            Hover();
        EXPECT_EQ(button.IsHovering(), each.hover);
        EXPECT_EQ(Shown(), each.frame) << "toggle mode " << each.toggleMode << ", pressed " << each.pressed
                                       << ", toggled " << each.toggled << ", hover " << each.hover;
    }
}

TEST_F(HoverButtonTest, AToggledButtonUnderThePointerLooksPressedAndHotOnceThePointerLeaves)
{
    ASSERT_TRUE(button.LoadBitmap(kFrames));
    button.SetToggleMode(true);
    button.SetToggled(true);
    EXPECT_EQ(Shown(), kHot);
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(platform::HoverTimeRequested(button), 1u) << "asked to hear of the pointer's rest after 1 ms";
    EXPECT_TRUE(platform::LeaveRequested(button));
    platform::ReportPointerRest(button, POINT{4, 4});
    EXPECT_EQ(Shown(), kPressed);
    platform::ReportPointerLeave(button);
    EXPECT_EQ(Shown(), kHot);
    // Once the pointer left, the next move asks again.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_TRUE(platform::LeaveRequested(button));
}

TEST_F(HoverButtonTest, AClickInToggleModeInvertsTheToggleAndTheParentStillHearsIt)
{
    ASSERT_TRUE(button.LoadBitmap(kFrames));
    Click();
    EXPECT_FALSE(button.IsToggled()) << "not in toggle mode";
    button.SetToggleMode(true);
    Click();
    EXPECT_TRUE(button.IsToggled());
    Click();
    EXPECT_FALSE(button.IsToggled());
    EXPECT_EQ(row.clicks, (std::vector<UINT>{kButtonId, kButtonId, kButtonId}));
    // A press let go outside the button is no click.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(Shown(), kPressed);
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 3));
    EXPECT_EQ(row.clicks.size(), 3u);
    EXPECT_FALSE(button.IsToggled());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(HoverButtonTest, TheTipHasNoToolUntilItsFirstTextAndFollowsItsTexts)
{
    MSG move;
    move.hwnd = button.m_hWnd;
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(4, 4);
    button.PreTranslateMessage(&move);
    ASSERT_NE(button.GetToolTip().m_hWnd, nullptr) << "the tip window exists";
    EXPECT_EQ(button.GetToolTip().GetToolCount(), 0);
    EXPECT_EQ(platform::AskToolTip(button), CString());

    button.SetToolTipText(kEmptyTipText);
    EXPECT_EQ(button.GetToolTip().GetToolCount(), 0) << "an empty resource text changes nothing";
    button.SetToolTipText(kTipText);
    EXPECT_EQ(platform::AskToolTip(button), CString("Include Current Object in Composite Report"));
    button.SetToolTipText("Quick Report", false);
    EXPECT_EQ(button.GetToolTip().GetText(&button, 1), CString("Quick Report"));
    EXPECT_EQ(platform::AskToolTip(button), CString()) << "inactive";
    button.SetToolTipText("Capture Current View");
    EXPECT_EQ(platform::AskToolTip(button), CString("Capture Current View"));
    button.SetToolTipText(kEmptyTipText);
    EXPECT_EQ(platform::AskToolTip(button), CString("Capture Current View"));
    EXPECT_EQ(button.GetToolTip().GetToolCount(), 1);
}

} // namespace
