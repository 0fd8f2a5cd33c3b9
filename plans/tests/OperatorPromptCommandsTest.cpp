// Plan steps that ask the operator for a value or a verdict, answered by the scripted host, and the
// step that speaks a text.
#include "CommandRunFixture.h"
#include "olmarek/ui/AskUser.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/DMPAskUserPointName.h"
#include "plans/editor/DMPUserStringPullDown.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace operator_prompt_commands_test
{
namespace
{

// Runs plan steps that put a question to the operator and checks both the step's status and the
// value it leaves behind. A test builds a plan, queues handlers for the dialogs it expects, and
// then runs the plan. The handlers run inside RunPlan, so they must be queued before it and in the
// order in which the steps open their dialogs. Afterwards the results are read from the steps' own
// return values. The headless test queues no handlers and lets default answers through, and the
// template test looks at dialog layouts without running a plan.
class OperatorPrompts : public CommandRun
{
protected:
    // The next box shows the prompt and the offered value as a text; edit then sets the answer, and
    // the box ends with the button.
    template <class Edit> void Answer(const char* prompt, std::string offered, int button, Edit edit)
    {
        // Captures by value, because the handler runs later, during RunPlan, when the arguments of
        // Answer are gone. The offered value is checked before edit is called, since edit
        // overwrites the same member that Offered reads.
        ui.AnswerModal<DAskUser>([=](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, CString(prompt));
            EXPECT_EQ(Offered(box), offered);
            edit(box);
            box.EndDialog(button);
        });
    }

    static std::string Offered(const DAskUser& box)
    {
        // The kind decides which member holds the answer. std::to_string writes a double with six
        // decimals, so an offered 0.5 reads "0.500000"; expected texts for real values have to be
        // built the same way.
        switch (box.GetKind()) {
        case DAskUser::Kind::Integer:
            return std::to_string(box.m_nValue);
        case DAskUser::Kind::Real:
            return std::to_string(box.m_dValue);
        default:
            return box.m_strText.GetString();
        }
    }
};

TEST_F(OperatorPrompts, ConfirmedAnswersAreStoredAndCancelledOnesFail)
{
    MPWrapper& plan = NewCurrentPlan();
    // The third text is the starting content of the step's result. It differs from both the
    // offered and the typed value, so the checks can tell an untouched result from a replaced one.
    AddStepWithTexts(plan, 2945, {"Name?", "first", "kept"});
    AddStepWithTexts(plan, 2946, {"Count?", "3", "5"});
    AddStepWithTexts(plan, 2946, {"Count?", "3", "5"});
    AddStepWithTexts(plan, 2947, {"Gap?", "0.5", "0"});
    Answer("Name?", "first", IDOK, [](DAskUser& box) { box.m_strText = "typed"; });
    Answer("Count?", "3", IDOK, [](DAskUser& box) { box.m_nValue = 17; });
    // Edits the value before cancelling. The result must still be 5 afterwards, so neither the
    // edited 99 nor the offered 3 may get through.
    Answer("Count?", "3", IDCANCEL, [](DAskUser& box) { box.m_nValue = 99; });
    // -1.25 has an exact binary form, which lets the result be compared with plain equality.
    Answer("Gap?", std::to_string(0.5), IDOK, [](DAskUser& box) { box.m_dValue = -1.25; });
    // The run counts as done although step 2 fails: step 3 is still carried out and its status is
    // checked below.
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 2).m_value, CString("typed"));
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 2).m_value, 17);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 2, 2).m_value, 5) << "a cancelled answer leaves the value";
    EXPECT_EQ(Status(plan, 3), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnDouble>(plan, 3, 2).m_value, -1.25);
}

TEST_F(OperatorPrompts, PullDownOffersTheAnswersWithTheFirstChosen)
{
    using platform::UserActions;
    MPWrapper& plan = NewCurrentPlan();
    // Three equal steps, one for each handler queued below: accept the preset choice, choose
    // another, cancel.
    for (int k = 0; k < 3; ++k) {
        MPStep& step = AddStepWithTexts(plan, 2954, {"", "", "before"});
        AddListEntry<MPStringArguement>(step, 0, "Which fixture");
        AddListEntry<MPStringArguement>(step, 0, "is mounted?");
        for (const char* answer : {"Left", "Middle", "Right"})
            AddListEntry<MPStringArguement>(step, 1, answer);
    }
    ui.AnswerModal<DMPUserStringPullDown>([](DMPUserStringPullDown& dialog) {
        CString question;
        UserActions::Control(dialog, int(IDC_STRING_PULLDOWN_QUESTION)).GetWindowText(question);
        // The question's list entries become lines, and the last one also ends with a line break.
        EXPECT_EQ(question, CString("Which fixture\nis mounted?\n"));
        auto& combo = static_cast<CComboBox&>(UserActions::Control(dialog, int(IDC_STRING_PULLDOWN_ANSWERS)));
        EXPECT_EQ(combo.GetCount(), 3);
        EXPECT_EQ(combo.GetCurSel(), 0);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DMPUserStringPullDown>([](DMPUserStringPullDown& dialog) {
        // Selection counts from zero, so 2 is the third answer, "Right".
        EXPECT_TRUE(UserActions::Select(dialog, int(IDC_STRING_PULLDOWN_ANSWERS), 2));
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DMPUserStringPullDown>([](DMPUserStringPullDown& dialog) { UserActions::Click(dialog, IDCANCEL); });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 2).m_value, CString("Left"));
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 2).m_value, CString("Right"));
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 2, 2).m_value, CString("before"));
}

TEST_F(OperatorPrompts, PullDownWithoutAnswersStaysOpenOnOk)
{
    using platform::UserActions;
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddStepWithTexts(plan, 2954, {"", "", "before"});
    AddListEntry<MPStringArguement>(step, 0, "Nothing to choose");
    ui.AnswerModal<DMPUserStringPullDown>([](DMPUserStringPullDown& dialog) {
        // With an empty answer list OK must not close the dialog. The handler then cancels,
        // because the modal dialog has to end before the plan can go on.
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 2).m_value, CString("before"));
}

TEST_F(OperatorPrompts, PointNameIsEditedInPartsAndACancelLeavesTheAnswer)
{
    MPWrapper& plan = NewCurrentPlan();
    // The offered name is split at "::" into three fields. Only the last is retyped, so the answer
    // must combine the untouched "Part" and "Nominals" with "P2".
    AddStepWithTexts(plan, 2948, {"Next point?", "Part::Nominals::P1", "Old::G::X"});
    AddStepWithTexts(plan, 2948, {"Next point?", "Part::Nominals::P1", "Old::G::X"});
    ui.AnswerModal<DMPAskUserPointName>([](DMPAskUserPointName& dialog) {
        EXPECT_EQ(dialog.m_question, CString("Next point?"));
        EXPECT_EQ(dialog.m_collection, CString("Part"));
        EXPECT_EQ(dialog.m_group, CString("Nominals"));
        EXPECT_EQ(dialog.m_target, CString("P1"));
        platform::UserActions::Type(dialog, int(IDC_ASK_POINT_TARGET), "P2");
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DMPAskUserPointName>(
        [](DMPAskUserPointName& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    const MPPointName& answer = OwnValue<MPArgReturnPointName>(plan, 0, 2).m_value;
    EXPECT_EQ(answer.m_collection, CString("Part"));
    EXPECT_EQ(answer.m_group, CString("Nominals"));
    EXPECT_EQ(answer.m_target, CString("P2"));
    EXPECT_EQ(Status(plan, 1), MPResult::kFailure);
    // "X" comes from the name the result started with; the offered name would have left "P1".
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 1, 2).m_value.m_target, CString("X"));
}

// The prompt windows' templates: their ids, captions, labels and the string answers' editable drop-down.
TEST(OperatorPromptTemplates, IdsTextsAndStyles)
{
    using platform::ControlKind;
    struct Expected {
        ControlKind kind;
        int id;
        const char* text;
    };
    // Copies the texts into std::string so that rows compare by content; const char pointers would
    // compare by address. The rows keep template order, so a reordered control also fails. Find's
    // result is used unchecked here, hence the null check before the first call.
    const auto controls = [](UINT dialog) {
        std::vector<std::tuple<ControlKind, int, std::string>> found;
        for (const platform::ControlTemplate& control : platform::DialogTemplate::Find(dialog)->GetControls())
            found.emplace_back(control.kind, control.id, control.text.GetString());
        return found;
    };
    const auto expect = [](std::initializer_list<Expected> rows) {
        std::vector<std::tuple<ControlKind, int, std::string>> wanted;
        for (const Expected& row : rows)
            wanted.emplace_back(row.kind, row.id, row.text);
        return wanted;
    };
    ASSERT_NE(platform::DialogTemplate::Find(522), nullptr);
    EXPECT_EQ(platform::DialogTemplate::Find(522)->GetCaption(), CString("Point Name "));
    EXPECT_EQ(controls(522), expect({{ControlKind::Static, 4873, ""},
                                     {ControlKind::Static, -1, "Collection Name:"},
                                     {ControlKind::Edit, 4103, ""},
                                     {ControlKind::Static, -1, "Group Name:"},
                                     {ControlKind::Edit, 4475, ""},
                                     {ControlKind::Static, -1, "Point Name:"},
                                     {ControlKind::Edit, 5213, ""},
                                     {ControlKind::PushButton, IDOK, "OK"},
                                     {ControlKind::PushButton, IDCANCEL, "Cancel"}}));
    // The unsigned suffix gives both pairs the same type, which the braced list needs, and matches
    // the id type that Find is given.
    for (const auto& [dialog, answers] : {std::pair{523u, 4217}, std::pair{547u, 4223}}) {
        ASSERT_NE(platform::DialogTemplate::Find(dialog), nullptr) << dialog;
        const auto& all = platform::DialogTemplate::Find(dialog)->GetControls();
        ASSERT_GE(all.size(), 2u) << dialog;
        EXPECT_EQ(all[0].id, 4874) << dialog;
        EXPECT_EQ(all[1].id, answers) << dialog;
        EXPECT_EQ(all[1].kind, ControlKind::ComboBox) << dialog;
        // The low two bits of a combo box style hold its type: 1 simple, 2 drop-down with an edit
        // field, 3 drop-down list. Masking with 3 and comparing for equality therefore rejects the
        // list type, which a test of bit 2 alone would let through.
        EXPECT_EQ(all[1].style & 0x3, DWORD(CBS_DROPDOWN)) << "a drop-down with an edit field: " << dialog;
    }
}

TEST_F(OperatorPrompts, PassFailVerdictOfAStepWithoutACatalogueEntry)
{
    struct Case {
        int button;
        int verdict; // -1: left at the offered 1
        LONG status;
    };
    // After OK, 0 fails and the other values pass, 7 as well as 1. Cancel fails even when the box
    // holds a passing 1.
    const Case cases[] = {
        {IDOK, 0, MPResult::kFailure},     {IDOK, 1, MPResult::kSuccessful},  {IDOK, 7, MPResult::kSuccessful},
        {IDOK, -1, MPResult::kSuccessful}, {IDCANCEL, 1, MPResult::kFailure},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        // Built by hand with just the command id. No texts are given to it, so the prompt and the
        // offered 1 that Answer expects must come from the command itself.
        auto* step = new MPStep(&plan);
        step->m_commandId = 90;
        plan.AddStep(step);
        Answer("O-Fail 1-Pass", "1", c.button, [verdict = c.verdict](DAskUser& box) {
            if (verdict >= 0)
                box.m_nValue = verdict;
        });
    }
    ASSERT_TRUE(RunPlan(plan));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Status(plan, int(i)), cases[i].status) << i;
}

TEST_F(OperatorPrompts, HeadlessRunsTakeTheOfferedAnswersAndShowNoticesWithoutWaiting)
{
    MPWrapper& plan = NewCurrentPlan();
    // The result starts at 0, so finding 3 later shows that the offered value was taken.
    AddStepWithTexts(plan, 2946, {"Count?", "3", "0"});
    MPStep& choice = AddStepWithTexts(plan, 2954, {"", "", ""});
    AddListEntry<MPStringArguement>(choice, 0, "Which?");
    AddListEntry<MPStringArguement>(choice, 1, "First");
    AddListEntry<MPStringArguement>(choice, 1, "Second");
    AddStepWithTexts(plan, 10, {"Headless notice"});
    std::string console;
    // Wraps the whole run, since the questions come up inside it, and collects the console output
    // in which the notice text is looked for.
    const bool stopped = AnsweringByDefault([&] { return RunPlan(plan); }, &console);
    ASSERT_TRUE(stopped);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 2).m_value, 3);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 2).m_value, CString("First"));
    EXPECT_NE(console.find("Headless notice"), std::string::npos);
}

TEST_F(OperatorPrompts, SpeakingSucceedsWhetherOrNotSpeechIsOn)
{
    MPWrapper& plan = NewCurrentPlan();
    // Only the status is checked, so the test gives the same result with speech on or off.
    AddStepWithTexts(plan, 5, {"Measure the next point"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
}

} // namespace
} // namespace operator_prompt_commands_test
