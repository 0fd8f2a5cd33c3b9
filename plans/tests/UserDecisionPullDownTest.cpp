// "Ask for User Decision (Pull-Down Version)": the answers of a decision list in a drop-down,
// answered by the scripted host and by the console host of headless runs.
#include "CommandRunFixture.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/editor/DMPUserDecisionPullDown.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace user_decision_pull_down_test
{
namespace
{

using platform::UserActions;

constexpr LONG ok = MPResult::kSuccessful;
constexpr LONG failed = MPResult::kFailure;

class UserDecisionPullDown : public CommandRun
{
protected:
    // The question with the answers (text, jump step), then three steps that only mark whether the
    // run passed them.
    static MPStep& PullDownPlan(MPWrapper& plan, const std::vector<std::pair<const char*, int>>& answers)
    {
        MPStep& step = AddCommandStep(plan, 2953);
        auto& list = static_cast<MPArgReturnDecisionList*>(step.GetArgumentAt(2)->GetOwnValue())->m_value;
        for (const auto& [text, jump] : answers) {
            auto* decision = new MPDecision;
            decision->m_element.SetText(text);
            decision->m_jumpStep = jump;
            list.m_items.Add(decision);
        }
        for (int marker = 1; marker <= 3; ++marker)
            SetText(AddCommandStep(plan, 1002), 0, std::to_string(marker).c_str());
        return step;
    }

    static std::vector<LONG> Statuses(MPWrapper& plan)
    {
        std::vector<LONG> statuses;
        for (int i = 0; i + 1 < plan.GetStepCount(); ++i)
            statuses.push_back(Status(plan, i));
        return statuses;
    }

    static std::vector<CString> Answers(DMPUserDecisionPullDown& dialog)
    {
        auto& combo = static_cast<CComboBox&>(UserActions::Control(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS)));
        std::vector<CString> texts(size_t(combo.GetCount()));
        for (int i = 0; i < combo.GetCount(); ++i)
            combo.GetLBText(i, texts[size_t(i)]);
        return texts;
    }
};

// How the operator answers: OK on the preselected answer, another answer picked, typed text with
// OK (which is not an answer), Escape or the close box.
enum class Answer { Unchanged, Pick, Typed, Escape, CloseBox };

TEST_F(UserDecisionPullDown, TheChosenAnswerNamesTheStepTheRunGoesOnAt)
{
    struct Case {
        std::vector<std::pair<const char*, int>> answers;
        Answer answer;
        int pick;
        std::vector<LONG> statuses;
    } cases[] = {
        {{{"Left", 2}, {"Right", 3}}, Answer::Unchanged, 0, {ok, 0, ok, ok}},
        {{{"Left", 2}, {"Right", 3}}, Answer::Pick, 1, {ok, 0, 0, ok}},
        {{{"Breakpoint", 4}}, Answer::Unchanged, 0, {ok, 0, 0, 0}},
        {{{"Far", 6}}, Answer::Unchanged, 0, {failed, ok, ok, ok}},
        {{{"Back", -1}}, Answer::Unchanged, 0, {failed, ok, ok, ok}},
        {{{"Left", 2}, {"Right", 3}}, Answer::Typed, 0, {failed, ok, ok, ok}},
        {{{"Left", 2}}, Answer::Escape, 0, {failed, ok, ok, ok}},
        {{{"Left", 2}}, Answer::CloseBox, 0, {failed, ok, ok, ok}},
        {{}, Answer::Unchanged, 0, {failed, ok, ok, ok}},
    };
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        PullDownPlan(plan, c.answers);
        ui.AnswerModal<DMPUserDecisionPullDown>([&](DMPUserDecisionPullDown& dialog) {
            EXPECT_EQ(dialog.GetDlgItem(IDCANCEL), nullptr);
            EXPECT_EQ(Answers(dialog).size(), c.answers.size());
            auto& combo = static_cast<CComboBox&>(UserActions::Control(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS)));
            EXPECT_EQ(combo.GetCurSel(), c.answers.empty() ? CB_ERR : 0);
            switch (c.answer) {
            case Answer::Escape:
                UserActions::PressKey(dialog, VK_ESCAPE);
                return;
            case Answer::CloseBox:
                UserActions::Close(dialog);
                return;
            case Answer::Pick:
                EXPECT_TRUE(UserActions::Select(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS), c.pick));
                break;
            case Answer::Typed:
                EXPECT_TRUE(UserActions::Type(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS), "Left"));
                break;
            case Answer::Unchanged:
                break;
            }
            UserActions::Click(dialog, IDOK);
            // Without a chosen entry OK leaves the window open; Escape ends it.
            if (c.answer == Answer::Typed || c.answers.empty()) {
                EXPECT_FALSE(dialog.HasEnded());
                UserActions::PressKey(dialog, VK_ESCAPE);
            }
        });
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Statuses(plan), c.statuses) << c.answers.size() << " " << int(c.answer);
        plan.Finish();
    }
}

TEST_F(UserDecisionPullDown, AnswersShowTheQuestionAndTheTextsTheyReferTo)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = PullDownPlan(plan, {{"Plain", 1}, {"unused", 2}, {"broken", 3}});
    auto& question = static_cast<MPArgReturnStringList*>(step.GetArgumentAt(0)->GetOwnValue())->m_value;
    question.Add("Which side?");
    question.Add("Look first.");
    auto& list = static_cast<MPArgReturnDecisionList*>(step.GetArgumentAt(2)->GetOwnValue())->m_value;
    // The second answer stands for the text of the marker step 2; the third refers to no argument
    // of that step and shows nothing, yet still answers its own jump step.
    list.m_items[1].m_element.m_referenceFlag = 1;
    list.m_items[1].m_element.m_referenceStep = 2;
    list.m_items[1].m_element.m_referenceArgument = 0;
    list.m_items[2].m_element.m_referenceFlag = 1;
    list.m_items[2].m_element.m_referenceStep = 2;
    list.m_items[2].m_element.m_referenceArgument = 9;
    ui.AnswerModal<DMPUserDecisionPullDown>([](DMPUserDecisionPullDown& dialog) {
        CString shown;
        dialog.GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION)->GetWindowText(shown);
        EXPECT_EQ(shown, CString("Which side?\nLook first.\n"));
        EXPECT_EQ(Answers(dialog), (std::vector<CString>{"Plain", "2", ""}));
        EXPECT_TRUE(UserActions::Select(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS), 2));
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Statuses(plan), (std::vector<LONG>{ok, 0, 0, ok}));
    // The step shows a copy: the plan's list is as it was.
    EXPECT_EQ(list.m_items.GetSize(), 3u);
}

// The console host of a headless run presses the default button: the preselected first answer is
// taken; with no answer at all the step fails.
TEST_F(UserDecisionPullDown, AHeadlessRunTakesTheFirstAnswer)
{
    const struct {
        std::vector<std::pair<const char*, int>> answers;
        std::vector<LONG> statuses;
    } cases[] = {
        {{{"Left", 3}, {"Right", 2}}, {ok, 0, 0, ok}},
        {{}, {failed, ok, ok, ok}},
    };
    for (const auto& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        PullDownPlan(plan, c.answers);
        std::string console;
        const bool stopped = AnsweringByDefault([&] { return RunPlan(plan); }, &console);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(Statuses(plan), c.statuses) << c.answers.size();
        EXPECT_NE(console.find("Ask User"), std::string::npos);
        plan.Finish();
    }
}

} // namespace
} // namespace user_decision_pull_down_test
