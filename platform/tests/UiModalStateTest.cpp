// A frame disabled by a modal dialog keeps its other windows from taking input until the dialog ends.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

#include "testsupport/platform/UiTestSupport.h"

using platform::DialogTemplate;
using platform::UserActions;

namespace {

constexpr UINT IDD_TOOL = 9131;
// Registers the template while static objects are set up, before a DTool asks for it by id.
const platform::DialogRegistration toolDialog([] {
    return DialogTemplate(IDD_TOOL, "Tool").DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel");
});

class DTool : public CDialog {
public:
    explicit DTool(CWnd* parent = nullptr) : CDialog(IDD_TOOL, parent) {}
};

class UiModalState : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(0));
        // The readout is created without a modal loop and stays open during the tests, as the
        // window that a modal dialog on the same frame has to disable.
        ASSERT_TRUE(readout.Create(IDD_TOOL, &frame));
        ASSERT_TRUE(stranger.CreateEx(0, nullptr, "Other", WS_POPUP, CRect(), nullptr, 0));
    }
    void TearDown() override
    {
        // The readout goes before the frame that owns it.
        readout.DestroyWindow();
        frame.DestroyWindow();
    }

    platform::testing::ScriptedUi ui;
    CFrameWnd frame;
    DTool readout;  // modeless, owned by the frame
    CWnd stranger;  // a window of no frame
};

TEST_F(UiModalState, TheFramesOtherWindowsWaitForTheModalDialogAndComeBackAfterIt)
{
    DTool modal(&frame);
    // The callback is queued before DoModal and runs while the dialog is open. It has to click a
    // button, since that is what ends the dialog and lets DoModal return.
    ui.AnswerModal<DTool>([&](DTool& dialog) {
        EXPECT_FALSE(frame.IsWindowEnabled());
        EXPECT_TRUE(frame.InModalState());
        EXPECT_FALSE(readout.IsWindowEnabled());
        // The modal state reaches the windows belonging to the frame; this one was created without
        // a parent and stays usable.
        EXPECT_TRUE(stranger.IsWindowEnabled());
        EXPECT_TRUE(dialog.IsWindowEnabled());
        UserActions::Click(dialog, IDCANCEL);
    });
    modal.DoModal();
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_FALSE(frame.InModalState());
    EXPECT_TRUE(readout.IsWindowEnabled());
}

TEST_F(UiModalState, ANestedDialogLeavesTheOuterStateAndAWindowDisabledBeforeStaysSo)
{
    CWnd disabledBefore;
    ASSERT_TRUE(disabledBefore.CreateEx(0, nullptr, "Off", WS_POPUP, CRect(), &frame, 0));
    // Disabled before any dialog opens, so the modal state finds it already off.
    disabledBefore.EnableWindow(FALSE);
    DTool outer(&frame);
    ui.AnswerModal<DTool>([&](DTool& first) {
        DTool inner(&first);
        // This answer is queued from within the first callback, just before the inner dialog asks
        // for it. The inner DoModal returns before the objects captured by reference go out of
        // scope.
        ui.AnswerModal<DTool>([&](DTool& second) {
            EXPECT_FALSE(first.IsWindowEnabled());
            UserActions::Click(second, IDCANCEL);
        });
        inner.DoModal();
        EXPECT_TRUE(first.IsWindowEnabled());
        EXPECT_FALSE(readout.IsWindowEnabled()); // the outer modal state still holds
        UserActions::Click(first, IDCANCEL);
    });
    outer.DoModal();
    EXPECT_TRUE(readout.IsWindowEnabled());
    // Ending the modal state turns on the windows it had turned off itself. Enabling whatever the
    // frame owns would wrongly wake this one.
    EXPECT_FALSE(disabledBefore.IsWindowEnabled());
    disabledBefore.DestroyWindow();
}

// A popup that asks to be left alone by modal states.
class KeepMe : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A nonzero answer to WM_DISABLEMODAL keeps the window out of the modal state; other
        // messages take the normal path.
        return message == WM_DISABLEMODAL ? 1 : CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(UiModalState, AWindowAnsweringTheDisableModalQueryIsLeftAlone)
{
    KeepMe kept;
    ASSERT_TRUE(kept.CreateEx(0, nullptr, "Kept", WS_POPUP, CRect(), &frame, 0));
    DTool modal(&frame);
    ui.AnswerModal<DTool>([&](DTool& dialog) {
        EXPECT_TRUE(kept.IsWindowEnabled());
        EXPECT_FALSE(readout.IsWindowEnabled());
        UserActions::Click(dialog, IDCANCEL);
    });
    modal.DoModal();
    EXPECT_TRUE(kept.IsWindowEnabled());
    kept.DestroyWindow();
}

// A frame that counts its non-client activations; it may be marked to stay disabled.
class MarkedFrame : public CFrameWnd {
public:
    void StayDisabled(bool stay) { m_bStayDisabled = stay; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts the message and still passes it on, so the base class keeps its caption state up
        // to date.
        if (message == WM_NCACTIVATE)
            ++ncActivations;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    int ncActivations = 0;
};

TEST(FrameMarks, AFrameMarkedToStayDisabledTurnsItselfOffAgainAndDropsTheFocus)
{
    platform::testing::ScriptedUi ui;
    MarkedFrame frame;
    ASSERT_TRUE(frame.LoadFrame(0));
    CWnd edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), &frame, 1));
    frame.EnableWindow(FALSE);
    edit.SetFocus();
    // The mark must be set before the frame is enabled. EnableWindow(TRUE) then ends with the
    // frame disabled again and the focus taken from its child.
    frame.StayDisabled(true);
    frame.EnableWindow(TRUE);
    EXPECT_FALSE(frame.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_TRUE(frame.InModalState());
    // Once the mark is cleared, the same call enables the frame and the modal state ends.
    frame.StayDisabled(false);
    frame.EnableWindow(TRUE);
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_FALSE(frame.InModalState());
}

TEST(FrameMarks, TheCaptionStaysActiveWhileOneOfTheFramesFloatingBarsIsActive)
{
    platform::testing::ScriptedUi ui;
    MarkedFrame frame, other;
    ASSERT_TRUE(frame.LoadFrame(0));
    ASSERT_TRUE(other.LoadFrame(0));
    CExtControlBar bar;
    ASSERT_TRUE(bar.Create("Bar", &frame, 500));
    // Floating gives the bar its own mini frame, so this must come before GetFloatingFrame is
    // dereferenced.
    bar.FloatAt({0, 0});
    CMiniDockFrameWnd& mini = *bar.GetFloatingFrame();

    frame.SetActiveWindow();
    EXPECT_TRUE(frame.IsCaptionActive());
    // The active window is now the mini frame, but since it carries a bar of this frame, the frame
    // keeps its caption active.
    mini.SetActiveWindow();
    EXPECT_TRUE(frame.StaysActive());
    EXPECT_TRUE(frame.IsCaptionActive());

    // Enabled again with the mark, the frame sends itself a non-client activation.
    frame.EnableWindow(FALSE);
    // Read after the disabling, so that the difference counts what enabling alone sends.
    const int before = frame.ncActivations;
    frame.EnableWindow(TRUE);
    EXPECT_EQ(frame.ncActivations, before + 1);

    // Activating an unrelated frame drops the mark. The second round of disabling and enabling
    // therefore sends nothing, and the count stays at before + 1.
    other.SetActiveWindow();
    EXPECT_FALSE(frame.StaysActive());
    EXPECT_FALSE(frame.IsCaptionActive());
    frame.EnableWindow(FALSE);
    frame.EnableWindow(TRUE);
    EXPECT_EQ(frame.ncActivations, before + 1);
    // The floating bar is destroyed before the frame it belongs to.
    bar.DestroyWindow();
    other.DestroyWindow();
    frame.DestroyWindow();
}

} // namespace
