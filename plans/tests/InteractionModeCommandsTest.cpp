// Plan steps that set the job's interaction mode, the running plan's halt rule and the application's
// plan dialog flag, and the job's special plan mode.
#include "CommandRunFixture.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/CWinApp.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

class InteractionModeCommands : public CommandRun
{
protected:
    // Runs one "Set Interaction Mode" step with the three texts; the step's status.
    LONG SetModes(const char* mode, const char* halt, const char* dialogs)
    {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = AddCommandStep(plan, 2740);
        EXPECT_TRUE(step.GetArgumentAt(0)->SetChoice(mode));
        EXPECT_TRUE(step.GetArgumentAt(1)->SetChoice(halt));
        EXPECT_TRUE(step.GetArgumentAt(2)->SetChoice(dialogs));
        EXPECT_TRUE(RunPlan(plan));
        haltMode = plan.m_haltMode;
        return Status(plan, 0);
    }

    int Mode() const { return document.m_userInteractionMode.m_mode; }

    int haltMode = -1;
};

} // namespace

TEST_F(InteractionModeCommands, EachChoiceSetsItsModeAndTextsOutsideTheListFail)
{
    struct Case {
        const char* mode;
        const char* halt;
        const char* dialogs;
        LONG status;
        int interaction, haltRule;
        bool override;
    };
    const Case cases[] = {
        {"Automatic", "Never Halt", "Allow Application Interaction", 2, 1, 2, true},
        {"Silent", "Halt on Failure or Partial Success", "Block Application Interaction", 2, 2, 1, false},
        {"Manual", "Halt on Failure Only", "anything else", 2, 0, 0, true},
        // Texts are compared exactly: a failed mode is reset to Manual and nothing after it is read.
        {"automatic", "Never Halt", "Block Application Interaction", 3, 0, -1, true},
        {"Silent", "never halt", "Block Application Interaction", 3, 2, 0, true},
    };
    app.SetEntireAppModalOverride(true);
    for (const Case& c : cases) {
        EXPECT_EQ(SetModes(c.mode, c.halt, c.dialogs), c.status) << c.mode << " / " << c.halt;
        EXPECT_EQ(Mode(), c.interaction) << c.mode;
        if (c.haltRule >= 0) {
            EXPECT_EQ(haltMode, c.haltRule) << c.halt;
        }
        EXPECT_EQ(app.GetEntireAppModalOverride(), c.override) << c.dialogs;
    }
}

TEST_F(InteractionModeCommands, TheSpecialModeLaysOutThePlanWindowsOnlyWhenEnabledWithItsKeyword)
{
    ScratchFolder home(true);
    app.SetRegistryKey("Brackwater");
    auto run = [&](const char* keyword, const char* enabled) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& step = AddCommandStep(plan, 2742);
        SetText(step, 0, keyword);
        SetText(step, 1, enabled);
        EXPECT_TRUE(RunPlan(plan));
        return Status(plan, 0);
    };
    EXPECT_EQ(run("QOLA", "FALSE"), 2);
    EXPECT_EQ(document.m_strPlanDialogText, CString("QOLA"));
    EXPECT_EQ(document.m_nPlanDialogOption, 0);
    EXPECT_EQ(app.GetProfileInt("Windows", "DMeasPlan_Y", -1), UINT(-1));
    EXPECT_EQ(run("Other", "TRUE"), 2);
    EXPECT_EQ(app.GetProfileInt("Windows", "DMeasPlan_Y", -1), UINT(-1));
    EXPECT_EQ(run("qola", "TRUE"), 2);
    EXPECT_EQ(document.m_nPlanDialogOption, 1);
    EXPECT_EQ(app.GetProfileInt("Windows", "DMeasPlan_Y", -1), 612u);
    EXPECT_EQ(app.GetProfileInt("Windows", "AskUser_CY", -1), 149u);
    // The keyword is kept before the flag is read; an unreadable flag fails the step and leaves the mode.
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    MPStep& step = AddCommandStep(plan, 2742);
    SetText(step, 0, "Kept");
    ASSERT_TRUE(step.GetArgumentAt(1)->SetReference(0, 0));
    step.GetArgumentAt(1)->SetReferenceFields(1, 0, 9); // now refers to an argument that does not exist
    EXPECT_TRUE(RunPlan(plan));
    EXPECT_NE(Status(plan, 1), 2);
    EXPECT_EQ(document.m_strPlanDialogText, CString("Kept"));
    EXPECT_EQ(document.m_nPlanDialogOption, 1);
}
