// "Ask for User Decision (Pull-Down Version)": the answers of a decision list in a drop-down,
// answered by the scripted host and by the console host of headless runs.
#include "CommandRunFixture.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/editor/DMPUserDecisionPullDown.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/ConsoleUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <sstream>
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

TEST_F(UserDecisionPullDown, TheChosenAnswerNamesTheStepTheRunGoesOnAt)
{
    struct Case {
        std::vector<std::pair<const char*, int>> answers;
        int choose; // -1: Cancel
        std::vector<LONG> statuses;
    } cases[] = {
        {{{"Left", 2}, {"Right", 3}}, 1, {ok, 0, 0, ok}},
        {{{"Left", 2}, {"Right", 3}}, 0, {ok, 0, ok, ok}},
        {{{"Breakpoint", 4}}, 0, {ok, 0, 0, 0}},
        {{{"Far", 6}}, 0, {failed, ok, ok, ok}},
        {{{"Back", -1}}, 0, {failed, ok, ok, ok}},
        {{{"Left", 2}}, -1, {failed, ok, ok, ok}},
        {{}, -1, {failed, ok, ok, ok}},
    };
    for (const Case& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        PullDownPlan(plan, c.answers);
        ui.AnswerModal<DMPUserDecisionPullDown>([&](DMPUserDecisionPullDown& dialog) {
            CString question;
            dialog.GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION)->GetWindowText(question);
            EXPECT_EQ(question, CString());
            EXPECT_EQ(Answers(dialog).size(), c.answers.size());
            if (c.choose < 0) {
                UserActions::Click(dialog, IDCANCEL);
                return;
            }
            // OK does nothing until an answer is chosen.
            UserActions::Click(dialog, IDOK);
            EXPECT_FALSE(dialog.HasEnded());
            EXPECT_TRUE(UserActions::Select(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS), c.choose));
            UserActions::Click(dialog, IDOK);
        });
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_EQ(Statuses(plan), c.statuses) << c.answers.size() << " " << c.choose;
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
    // The second answer stands for the text of the marker step 2; the third refers to no argument.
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
        EXPECT_EQ(Answers(dialog), (std::vector<CString>{"Plain", "2", "broken"}));
        EXPECT_TRUE(UserActions::SelectText(dialog, int(IDC_DECISION_PULLDOWN_ANSWERS), "2"));
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Statuses(plan), (std::vector<LONG>{ok, 0, ok, ok}));
    // The step shows a copy: the plan's list is as it was.
    EXPECT_EQ(list.m_items.GetSize(), 3u);
}

TEST_F(UserDecisionPullDown, AHeadlessRunHasNoOneToAnswerAndFailsTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    PullDownPlan(plan, {{"Left", 3}});
    std::ostringstream console;
    platform::ConsoleUiHost host(&console);
    platform::UiHost* scripted = platform::UiHost::Install(&host);
    const bool stopped = RunPlan(plan);
    platform::UiHost::Install(scripted);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(Statuses(plan), (std::vector<LONG>{failed, ok, ok, ok}));
    EXPECT_NE(console.str().find("Ask User"), std::string::npos);
}

} // namespace
} // namespace user_decision_pull_down_test
