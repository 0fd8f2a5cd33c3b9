// Modal dialogs while a plan runs: the main window stays usable with the modal override, and a
// read-out docked in the instrument bar floats with it until the plan ends.
#include "app/tests/MainFrameFixture.h"
#include "controls/CDockManager.h"
#include "controls/CInstrumentControlBar.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"

namespace
{

constexpr UINT IDD_PLAN_QUESTION = 9201;
const platform::DialogRegistration questionDialog(
    platform::DialogTemplate(IDD_PLAN_QUESTION, "Question").DefButton(IDOK, "OK"));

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
        ASSERT_TRUE(readout.Create(nullptr, "Readout", WS_CHILD, CRect(0, 0, 300, 100), frame, 1));
    }
    void TearDown() override
    {
        app.SetCurrentMP(nullptr);
        MainFrameCommands::TearDown();
    }
    // A modal question; the script looks at the frame while it is open.
    void Ask(std::function<void()> whileOpen)
    {
        host.AnswerModal<DQuestion>([&](DQuestion& dialog) {
            whileOpen();
            platform::UserActions::Click(dialog, IDOK);
        });
        DQuestion().DoModal();
    }
    void DockReadout() { frame->SendMessage(WM_COMMAND, ID_DOCK_WINDOW, LPARAM(readout.m_hWnd)); }
    CInstrumentControlBar& Bar() { return frame->GetInstrumentBar(); }

    MPWrapper plan;
    CWnd readout;
};

TEST_F(PlanModalState, TheOverrideKeepsTheMainWindowUsableOnlyWhileAPlanRuns)
{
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
    Bar().SetAutoHide(true);
    app.SetCurrentMP(&plan);
    Ask([&] {
        EXPECT_TRUE(Bar().IsFloating());
        EXPECT_FALSE(Bar().IsAutoHidden());
        EXPECT_FALSE(Bar().CanDockAt(AFX_IDW_DOCKBAR_RIGHT));
        EXPECT_TRUE(frame->IsInstrumentBarFloatedForModal());
    });
    Ask([&] { EXPECT_TRUE(Bar().IsFloating()); }); // floated once; the second dialog changes nothing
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
    frame->SendMessage(WM_COMMAND, ID_UNDOCK_WINDOW, LPARAM(readout.m_hWnd));
    EXPECT_FALSE(frame->GetDockManager().HasDockedWindow());
    Ask([&] { EXPECT_FALSE(Bar().IsFloating()); });
}

} // namespace
