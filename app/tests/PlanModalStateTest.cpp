// Modal dialogs while a plan runs: the main window stays usable with the modal override, and a
// read-out docked in the instrument bar floats with it until the plan ends.
#include "app/tests/MainFrameFixture.h"
#include "controls/CDockManager.h"
#include "controls/CInstrumentControlBar.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

namespace
{

constexpr UINT IDD_PLAN_QUESTION = 9201;
// This namespace-scope object registers the template during static initialisation, before any test
// runs, so DQuestion can be created from the same id.
const platform::DialogRegistration questionDialog([] {
    return platform::DialogTemplate(IDD_PLAN_QUESTION, "Question").DefButton(IDOK, "OK");
});

class DQuestion : public CDialog
{
public:
    DQuestion() : CDialog(IDD_PLAN_QUESTION) {}
};

class PlanModalState : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        // The read-out is a child of the main frame, so it can be created only after the base
        // set-up has made the frame.
        ASSERT_TRUE(readout.Create(nullptr, "Readout", WS_CHILD, CRect(0, 0, 300, 100), frame, 1));
    }
    void TearDown() override
    {
        // The app holds a bare pointer to plan, a member of this fixture, so it is cleared before
        // the base tears down and the member is destroyed.
        app.SetCurrentMP(nullptr);
        MainFrameCommands::TearDown();
    }
    // A modal question; the script looks at the frame while it is open.
    void Ask(std::function<void()> whileOpen)
    {
        // The callback runs inside DoModal below, so capturing whileOpen by reference is sound:
        // Ask does not return until the dialog has closed.
        host.AnswerModal<DQuestion>([&](DQuestion& dialog) {
            whileOpen();
            platform::UserActions::Click(dialog, IDOK);
        });
        DQuestion().DoModal();
    }
    // SendMessage is synchronous, so the read-out is docked when this returns; the window to dock
    // travels as its handle in LPARAM.
    void DockReadout() { frame->SendMessage(WM_COMMAND, ID_DOCK_WINDOW, LPARAM(readout.m_hWnd)); }
    CInstrumentControlBar& Bar() { return frame->GetInstrumentBar(); }

    MPWrapper plan;
    CWnd readout;
};

TEST_F(PlanModalState, TheOverrideKeepsTheMainWindowUsableOnlyWhileAPlanRuns)
{
    // The frame stays enabled under a dialog only with both the override and a plan: the three
    // questions try override alone, both, then plan alone.
    app.SetEntireAppModalOverride(true);
    Ask([&] { EXPECT_FALSE(frame->IsWindowEnabled()); }); // no plan
    app.SetCurrentMP(&plan);
    Ask([&] { EXPECT_TRUE(frame->IsWindowEnabled()); });
    app.SetEntireAppModalOverride(false);
    Ask([&] { EXPECT_FALSE(frame->IsWindowEnabled()); });
    EXPECT_TRUE(frame->IsWindowEnabled());
}

TEST_F(PlanModalState, ADockedReadoutFloatsUnderAPlansDialogAndIsDockedAgainWhenThePlanEnds)
{
    DockReadout();
    ASSERT_EQ(frame->GetDockManager().GetDockedWindow(), &readout);
    // Auto-hide is switched on beforehand so that the check inside the dialog shows that floating
    // the bar also cancels it.
    Bar().SetAutoHide(true);
    app.SetCurrentMP(&plan);
    Ask([&] {
        EXPECT_TRUE(Bar().IsFloating());
        EXPECT_FALSE(Bar().IsAutoHidden());
        // While it floats for the dialog the bar refuses to dock; RestoreInstrumentBar allows
        // docking again.
        EXPECT_FALSE(Bar().CanDockAt(AFX_IDW_DOCKBAR_RIGHT));
        EXPECT_TRUE(frame->IsInstrumentBarFloatedForModal());
        EXPECT_TRUE(Bar().IsInputEnabled()); // its mini frame is left enabled
    });
    Ask([&] { EXPECT_TRUE(Bar().IsFloating()); }); // floated once; the second dialog changes nothing
    // Closing a dialog does not bring the bar back; this call does, and the test makes it in place
    // of a plan's end.
    app.RestoreInstrumentBar();
    EXPECT_EQ(Bar().GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_TRUE(Bar().CanDockAt(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_TRUE(Bar().IsShown()); // the read-out is still docked in it
    EXPECT_FALSE(frame->IsInstrumentBarFloatedForModal());
}

TEST_F(PlanModalState, WithoutAPlanOrADockedWindowTheBarStaysWhereItIs)
{
    DockReadout();
    Ask([&] { EXPECT_FALSE(Bar().IsFloating()); }); // docked read-out, no plan
    app.SetCurrentMP(&plan);
    // With the read-out undocked, the running plan alone gives no reason to float the bar.
    frame->SendMessage(WM_COMMAND, ID_UNDOCK_WINDOW, LPARAM(readout.m_hWnd));
    EXPECT_FALSE(frame->GetDockManager().IsDocked());
    Ask([&] { EXPECT_FALSE(Bar().IsFloating()); });
}

TEST_F(PlanModalState, AFloatingToolBarStaysUsableUnderAModalDialogWhileDockedBarsWait)
{
    CExtToolControlBar& tools = frame->GetMainToolBar();
    tools.FloatAt({400, 300});
    ASSERT_NE(tools.GetFloatingFrame(), nullptr);
    CExtToolControlBar& colors = frame->GetColorToolBar();
    ASSERT_FALSE(colors.IsFloating());
    Ask([&] {
        EXPECT_FALSE(frame->IsWindowEnabled());
        EXPECT_TRUE(tools.GetFloatingFrame()->IsWindowEnabled());
        EXPECT_TRUE(tools.IsInputEnabled());
        // A docked bar lies inside the disabled frame and takes no input, whereas the floating one
        // has a frame window of its own.
        EXPECT_FALSE(colors.IsInputEnabled());
    });
    EXPECT_TRUE(tools.IsInputEnabled());
    EXPECT_TRUE(colors.IsInputEnabled());
}

TEST_F(PlanModalState, UnderTheOverrideTheFloatingWindowsAreToldThatTheFrameIsEnabled)
{
    CExtToolControlBar& tools = frame->GetMainToolBar();
    tools.FloatAt({400, 300});
    // The floating frame starts disabled, so the input check in the dialog passes only if opening
    // the dialog enables it again.
    tools.GetFloatingFrame()->EnableWindow(FALSE);
    app.SetEntireAppModalOverride(true);
    app.SetCurrentMP(&plan);
    Ask([&] {
        EXPECT_TRUE(frame->IsWindowEnabled());
        EXPECT_FALSE(frame->InModalState());
        EXPECT_TRUE(tools.IsInputEnabled());
    });
}

TEST_F(PlanModalState, ANestedModalStateDoesNotFloatTheBarAgain)
{
    DockReadout();
    app.SetCurrentMP(&plan);
    // The modal state is entered directly, without a dialog, so the test can nest two levels and
    // leave them one at a time.
    frame->BeginModalState();
    ASSERT_TRUE(Bar().IsFloating());
    // The operator docks the floating bar while the outer state holds.
    Bar().EnableDocking(CBRS_ALIGN_ANY);
    // Floating had switched docking off, hence EnableDocking first. The left side is used because
    // a restore goes to the right, which keeps the two apart.
    ASSERT_TRUE(Bar().DockAt(AFX_IDW_DOCKBAR_LEFT));
    frame->BeginModalState();
    EXPECT_EQ(Bar().GetDockBarId(), AFX_IDW_DOCKBAR_LEFT);
    // Two begins need two ends: after the first the outer state still holds and the frame stays
    // disabled; the second enables it.
    frame->EndModalState();
    EXPECT_FALSE(frame->IsWindowEnabled());
    frame->EndModalState();
    EXPECT_TRUE(frame->IsWindowEnabled());
    app.RestoreInstrumentBar();
    // The restore moves the bar to the right even though the operator had docked it on the left in
    // the meantime.
    EXPECT_EQ(Bar().GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
}

TEST_F(PlanModalState, DeletingTheJobsContentsHidesTheBarAndForgetsItsReadout)
{
    DockReadout();
    ASSERT_TRUE(Bar().IsShown());
    Bar().EnableDocking(CBRS_ALIGN_ANY);
    Bar().FloatAt({50, 50});
    // The bar is now shown, floating and auto-hidden, so DeleteContents has each of these states
    // to undo.
    Bar().SetAutoHide(true);
    Job().DeleteContents();
    EXPECT_FALSE(frame->GetDockManager().IsDocked());
    EXPECT_EQ(Bar().GetDockBarId(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_FALSE(Bar().IsAutoHidden());
    EXPECT_FALSE(Bar().IsShown());
    // The floating frame still exists after the bar has gone back to its dock; it is hidden, not
    // destroyed.
    EXPECT_FALSE(Bar().GetFloatingFrame()->IsWindowVisible());
    // A plan's dialog after that has nothing to float.
    app.SetCurrentMP(&plan);
    Ask([&] { EXPECT_FALSE(Bar().IsFloating()); });
}

} // namespace
