// Plan steps that ask the operator a question and go on where the answer says, answered by the
// scripted host, and by the console host of headless runs.
#include "CommandRunFixture.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/editor/DMPUserDecision.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_decision_commands_test
{
namespace
{

using platform::UserActions;

// Runs the two decision steps, 2950 with jumps and 2952 with a returned caption, and checks where
// the run went on or what was returned. In a jump plan step 0 asks and steps 1 to 3 are markers,
// so a marker status of 0 means that the run jumped over it. Window answers are queued before
// RunPlan, since the windows open during the run, and are used in the order they were queued.
class UserDecisionCommands : public CommandRun
{
protected:
    // "Ask for User Decision" with the captions and jump steps, then three steps that only mark
    // whether the run passed them.
    static MPStep& DecisionPlan(MPWrapper& plan, std::vector<const char*> jumps)
    {
        // Arguments 2 to 4 hold the captions and 5 to 7 the matching jump steps, so jumps needs
        // three entries.
        MPStep& step = AddCommandStep(plan, 2950);
        SetText(step, 2, "One");
        SetText(step, 3, "Two");
        SetText(step, 4, "Three");
        for (int k = 0; k < 3; ++k)
            SetJump(step, 5 + k, jumps[size_t(k)]);
        for (int marker = 1; marker <= 3; ++marker)
            SetText(AddCommandStep(plan, 1002), 0, std::to_string(marker).c_str());
        return step;
    }

    static void SetJump(MPStep& step, int index, const char* value)
    {
        // ASSERT_TRUE returns from the enclosing function without a value, so it needs a void
        // helper and could not stand in DecisionPlan, which returns a reference.
        ASSERT_TRUE(step.GetArgumentAt(index)->IsKindOf(RUNTIME_CLASS(MPStepIDArguement)));
        SetText(step, index, value);
    }

    static std::vector<LONG> Statuses(MPWrapper& plan)
    {
        std::vector<LONG> statuses;
        // The last step is left out: the plan counts one more step at its end than the four that
        // DecisionPlan adds.
        for (int i = 0; i + 1 < plan.GetStepCount(); ++i)
            statuses.push_back(Status(plan, i));
        return statuses;
    }
};

constexpr LONG ok = MPResult::kSuccessful;
constexpr LONG failed = MPResult::kFailure;

TEST_F(UserDecisionCommands, TheButtonPressedChoosesTheStepTheRunGoesOnAt)
{
    // With jumps 1, 3, 2, button 2 goes to step 3 and leaves markers 1 and 2 at 0. A jump to 4
    // passes all the markers. A jump to 9, which names no step, fails the question, as closing the
    // window does, and the run then goes on with step 1.
    struct Case {
        std::vector<const char*> jumps;
        int press; // 0: the window is closed
        std::vector<LONG> statuses;
    } cases[] = {
        {{"1", "3", "2"}, 2, {ok, 0, 0, ok}},
        {{"1", "3", "2"}, 3, {ok, 0, ok, ok}},
        {{"0", "-1", "4"}, 3, {ok, 0, 0, 0}},
        {{"1", "9", "2"}, 2, {failed, ok, ok, ok}},
        {{"1", "3", "2"}, 0, {failed, ok, ok, ok}},
    };
    const UINT buttons[] = {IDC_DECISION_BUTTON1, IDC_DECISION_BUTTON2, IDC_DECISION_BUTTON3};
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        DecisionPlan(plan, c.jumps);
        // Compared as a std::string because two const char pointers would compare by address.
        if (c.jumps[0] == std::string("0")) {
            // 0 jumps back to the question itself: the second time the window is closed.
            ui.AnswerModal<DMPUserDecision>([&](DMPUserDecision& dialog) {
                // A jump of -1 takes the button away: it is hidden, and a click on it is refused.
                EXPECT_FALSE(dialog.GetDlgItem(IDC_DECISION_BUTTON2)->GetStyle() & WS_VISIBLE);
                EXPECT_FALSE(UserActions::Click(dialog, IDC_DECISION_BUTTON2));
                UserActions::Click(dialog, IDC_DECISION_BUTTON1);
            });
            ui.AnswerModal<DMPUserDecision>([](DMPUserDecision& dialog) { UserActions::Click(dialog, IDC_DECISION_BUTTON3); });
        } else {
            ui.AnswerModal<DMPUserDecision>([&](DMPUserDecision& dialog) {
                CString caption;
                dialog.GetDlgItem(IDC_DECISION_BUTTON2)->GetWindowText(caption);
                EXPECT_EQ(caption, "Two");
                if (c.press)
                    UserActions::Click(dialog, int(buttons[c.press - 1]));
                else
                    UserActions::Close(dialog);
            });
        }
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Statuses(plan), c.statuses) << c.jumps[0] << c.jumps[1] << c.jumps[2] << " " << c.press;
        // Ends this plan before the next case makes its own the current one.
        plan.Finish();
    }
}

TEST_F(UserDecisionCommands, AHeadlessRunHasNoOneToAnswerAndFailsTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    DecisionPlan(plan, {"3", "3", "3"});
    std::string console;
    const bool stopped = AnsweringByDefault([&] { return RunPlan(plan); }, &console);
    ASSERT_TRUE(stopped);
    // All three jumps name step 3, so markers 1 and 2 would stay at 0 if the failed question still
    // jumped.
    EXPECT_EQ(Statuses(plan), (std::vector<LONG>{failed, ok, ok, ok}));
    EXPECT_NE(console.find("Decision"), std::string::npos);
}

TEST_F(UserDecisionCommands, TheCaptionOfThePressedButtonBecomesTheAnswer)
{
    MPWrapper& plan = NewCurrentPlan();
    // Two identical steps, the first to be answered with a button and the second to be closed.
    for (int run = 0; run < 2; ++run) {
        MPStep& step = AddCommandStep(plan, 2952);
        // Argument 3 is left without a caption, which hides button 2. Argument 5 receives the
        // answer and starts as "before", so an untouched value can be recognised.
        SetText(step, 2, "Yes");
        SetText(step, 4, "No");
        SetText(step, 5, "before");
    }
    ui.AnswerModal<DMPUserDecision>([](DMPUserDecision& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(IDC_DECISION_BUTTON1)->GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(dialog.GetDlgItem(IDC_DECISION_BUTTON2)->GetStyle() & WS_VISIBLE);
        UserActions::Click(dialog, IDC_DECISION_BUTTON3);
    });
    ui.AnswerModal<DMPUserDecision>([](DMPUserDecision& dialog) { UserActions::Close(dialog); });
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), ok);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 5).m_value, "No");
    EXPECT_EQ(Status(plan, 1), failed);
    // Closing the window fails the step and leaves the earlier value in place.
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 5).m_value, "before");
}

} // namespace
} // namespace user_decision_commands_test
