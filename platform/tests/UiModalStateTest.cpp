// A frame disabled by a modal dialog keeps its other windows from taking input until the dialog ends.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

#include "testsupport/platform/UiTestSupport.h"

using platform::DialogTemplate;
using platform::UserActions;

namespace {

constexpr UINT IDD_TOOL = 9131;
const platform::DialogRegistration toolDialog(
    DialogTemplate(IDD_TOOL, "Tool").DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel"));

class DTool : public CDialog {
public:
    explicit DTool(CWnd* parent = nullptr) : CDialog(IDD_TOOL, parent) {}
};

class UiModalState : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.LoadFrame(0));
        ASSERT_TRUE(readout.Create(IDD_TOOL, &frame));
        ASSERT_TRUE(stranger.CreateEx(0, nullptr, "Other", WS_POPUP, CRect(), nullptr, 0));
    }
    void TearDown() override
    {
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
    ui.AnswerModal<DTool>([&](DTool& dialog) {
        EXPECT_FALSE(frame.IsWindowEnabled());
        EXPECT_TRUE(frame.InModalState());
        EXPECT_FALSE(readout.IsWindowEnabled());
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
    disabledBefore.EnableWindow(FALSE);
    DTool outer(&frame);
    ui.AnswerModal<DTool>([&](DTool& first) {
        DTool inner(&first);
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
    EXPECT_FALSE(disabledBefore.IsWindowEnabled());
    disabledBefore.DestroyWindow();
}

} // namespace
