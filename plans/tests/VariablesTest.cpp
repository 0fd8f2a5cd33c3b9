// Plan variables: the Set, Get and Delete commands, lists bound to a variable, and the variables a
// sub-plan shares with its caller.
#include "RunFixture.h"
#include "plans/arguments/MPNameArguements.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

class Variables : public RunEngine
{
protected:
    // Runs one step of the command with the typed arguments; its status (2 success, 3 failure).
    int Run(int command, std::vector<const char*> texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i]) {
                EXPECT_TRUE(step.GetArgumentAt(int(i))->SetValueText(texts[i])) << texts[i];
            }
        }
        Execute(step);
        last = &step;
        return int(step.m_status);
    }
    // The step as the current step of the plan, so that its result is taken.
    void Execute(MPStep& step)
    {
        plan.m_currentStep = int(step.m_stepIndex);
        plan.ExecuteStep(&step);
    }
    CString Output() const { return last->GetArgumentAt(1)->GetValueText(); }
    // The plan's list variable of that name itself; null without one.
    MPArgReturnArgList* ListVariable(const CString& name) const
    {
        MPArgReturnArgList* list = nullptr;
        const bool found = plan.GetArgumentListVariable(name, list);
        EXPECT_EQ(found, list != nullptr);
        return list;
    }

    MPWrapper plan;
    MPStep* last = nullptr;
};

TEST_F(Variables, NamesIgnoreBlanksAndCaseAndKindsMustMatch)
{
    EXPECT_EQ(Run(5301, {" a b ", "5"}), 2);
    EXPECT_EQ(Run(5302, {"AB", "0"}), 2);
    EXPECT_EQ(Output(), CString("5"));
    std::vector<MPVariableBase*> listed;
    plan.ListVariables(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->GetName(), CString("ab"));

    const struct {
        int command;
        const char* name;
        const char* value;
    } refused[] = {
        {5303, "ab", "1.5"},  // a double under an integer's name
        {5306, "ab", "kept"}, // read as a text
        {5302, "missing", "3"},
        {5301, "   ", "1"},
        {5302, "   ", "1"},
        {5307, "missing", nullptr},
    };
    for (const auto& row : refused) {
        EXPECT_EQ(Run(row.command, {row.name, row.value}), 3) << row.command << " " << row.name;
        if (row.value && row.command % 2 == 0) {
            EXPECT_EQ(Output(), CString(row.value)) << "the output keeps its value";
        }
    }
    int value = 0;
    EXPECT_TRUE(plan.GetIntegerVariable("A B", value));
    EXPECT_EQ(value, 5);

    // A second Set replaces the value; no second variable is made.
    EXPECT_EQ(Run(5305, {"Label", "one"}), 2);
    EXPECT_EQ(Run(5305, {"LABEL", "two"}), 2);
    CString text;
    EXPECT_TRUE(plan.GetStringVariable("label", text));
    EXPECT_EQ(text, CString("two"));
    listed.clear();
    plan.ListVariables(listed);
    EXPECT_EQ(listed.size(), 2u);

    EXPECT_EQ(Run(5307, {"label", nullptr}), 2);
    EXPECT_FALSE(plan.GetStringVariable("label", text));
    EXPECT_EQ(Run(5308, {"*", nullptr}), 2);
    EXPECT_FALSE(plan.GetIntegerVariable("ab", value));
    EXPECT_EQ(Run(5308, {"*", nullptr}), 2); // nothing left to match still succeeds
}

// Point names and lists come back as they were set; a list variable is read by either list command,
// and a Get of another kind leaves its output as it was.
TEST_F(Variables, PointNamesAndListsComeBackFromTheirVariables)
{
    EXPECT_EQ(Run(5315, {"Here", "Part::Nominals::P1"}), 2);
    EXPECT_EQ(Run(5316, {"HERE", "A::B::C"}), 2);
    EXPECT_EQ(Output(), CString("Part::Nominals::P1"));

    MPStep& set = AddCommandStep(plan, 5309);
    SetText(set, 0, "Objects");
    AddListEntry<MPCollectionObjectNameArguement>(set, 1, "Part::Plane1");
    Execute(set);
    ASSERT_EQ(set.m_status, 2);
    MPStep& get = AddCommandStep(plan, 5312);
    SetText(get, 0, "objects");
    Execute(get);
    ASSERT_EQ(get.m_status, 2);
    auto* list = dynamic_cast<MPArgReturnArgList*>(get.GetArgumentAt(1)->GetOwnValue());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_entries.GetSize(), 1u);
    EXPECT_NE(list, ListVariable("Objects")) << "a copy, not the variable's own list";
    ASSERT_NE(dynamic_cast<MPCollectionObjectNameArguement*>(&list->m_entries[0]), nullptr);
    auto* name = dynamic_cast<MPArgReturnCollectionObjectName*>(list->m_entries[0].GetOwnValue());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_value.m_collection, CString("Part"));
    EXPECT_EQ(name->m_value.m_object, CString("Plane1"));

    EXPECT_EQ(Run(5316, {"Objects", "A::B::C"}), 3);
    EXPECT_EQ(Output(), CString("A::B::C"));
    EXPECT_EQ(Run(5310, {"Here", nullptr}), 3);

    // A list set again replaces the elements; a list under a point name's name is refused.
    MPStep& again = AddCommandStep(plan, 5309);
    SetText(again, 0, "OBJECTS");
    AddListEntry<MPCollectionObjectNameArguement>(again, 1, "Part::Line1");
    AddListEntry<MPCollectionObjectNameArguement>(again, 1, "Part::Line2");
    Execute(again);
    ASSERT_EQ(again.m_status, 2);
    ASSERT_NE(ListVariable("objects"), nullptr);
    EXPECT_EQ(ListVariable("objects")->m_entries.GetSize(), 2u);
    MPStep& clash = AddCommandStep(plan, 5311);
    SetText(clash, 0, "Here");
    Execute(clash);
    EXPECT_EQ(clash.m_status, 3);
    EXPECT_EQ(ListVariable("Here"), nullptr);
}

TEST_F(Variables, ThePointNameGetterGivesTheVariablesOwnValue)
{
    ASSERT_EQ(Run(5315, {"Start", "Part::Nominals::P1"}), 2);
    ASSERT_EQ(Run(5301, {"Count", "4"}), 2);
    MPArgReturnPointName* value = nullptr;
    ASSERT_TRUE(plan.GetPointNameVariable("START", value));
    MPArgReturnPointName* again = nullptr;
    ASSERT_TRUE(plan.GetPointNameVariable("start", again));
    EXPECT_EQ(again, value);
    EXPECT_EQ(value->m_value.GetText(), CString("Part::Nominals::P1"));

    EXPECT_FALSE(plan.GetPointNameVariable("Count", again));
    EXPECT_EQ(again, nullptr);
    MPArgReturnArgList* list = nullptr;
    EXPECT_FALSE(plan.GetArgumentListVariable("Start", list));
    EXPECT_EQ(list, nullptr);
}

TEST_F(Variables, AListInVariableModeReadsTheListVariableEachTime)
{
    MPStep& set = AddCommandStep(plan, 5311);
    SetText(set, 0, "Points");
    AddListEntry<MPPointNameArguement>(set, 1, "Part::Nominals::P1");
    MPStep& reader = AddCommandStep(plan, 5312);
    MPArguement& bound = *reader.GetArgumentAt(1);
    bound.SetMode(-1, -1, "Variable", nullptr);
    ASSERT_TRUE(bound.SetValueText("POINTS"));
    EXPECT_EQ(bound.GetDisplayText(), CString("POINTS"));
    EXPECT_EQ(bound.GetValue(), nullptr); // no such variable yet

    Execute(set);
    ASSERT_EQ(set.m_status, 2);
    auto* list = dynamic_cast<MPArgReturnArgList*>(bound.GetValue());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, ListVariable("points")); // the variable's own list
    ASSERT_EQ(list->m_entries.GetSize(), 1u);
    EXPECT_EQ(list->m_entries[0].GetDisplayText(), CString("Part::Nominals::P1"));

    // The variable changes; the bound list follows.
    AddListEntry<MPPointNameArguement>(set, 1, "Part::Nominals::P2");
    Execute(set);
    EXPECT_EQ(static_cast<MPArgReturnArgList*>(bound.GetValue())->m_entries.GetSize(), 2u);
    // A variable of another kind under that name is no list.
    plan.DeleteAllVariables();
    EXPECT_EQ(Run(5301, {"Points", "1"}), 2);
    EXPECT_EQ(bound.GetValue(), nullptr);
}

TEST_F(Variables, SharedCallerVariablesShadowTheSubPlansOwnAndOnlyAFullScopeIsShared)
{
    MPWrapper sub;
    plan.ShareVariablesWith(sub); // the caller has no variable yet: nothing is shared
    EXPECT_EQ(Run(5301, {"Count", "1"}), 2);
    auto own = std::make_unique<MPVariableInteger>();
    own->SetName("Count");
    own->m_value = 50;
    ASSERT_TRUE(sub.AddVariable(std::move(own)));
    int value = 0;
    ASSERT_TRUE(sub.GetIntegerVariable("count", value));
    EXPECT_EQ(value, 50);

    MPWrapper shared;
    plan.ShareVariablesWith(shared);
    auto shadowed = std::make_unique<MPVariableInteger>();
    shadowed->SetName("Count");
    shadowed->m_value = 70;
    ASSERT_TRUE(shared.AddVariable(std::move(shadowed)));
    ASSERT_TRUE(shared.GetIntegerVariable("COUNT", value));
    EXPECT_EQ(value, 1); // the caller's
    // Delete takes the sub-plan's own first, then the caller's.
    EXPECT_TRUE(shared.DeleteVariable("count"));
    EXPECT_TRUE(plan.GetIntegerVariable("count", value));
    EXPECT_TRUE(shared.DeleteVariable("count"));
    EXPECT_FALSE(plan.GetIntegerVariable("count", value));
    auto blank = std::make_unique<MPVariableInteger>();
    blank->SetName("  ");
    EXPECT_FALSE(shared.AddVariable(std::move(blank)));
    EXPECT_FALSE(shared.DeleteVariablesMatching("  "));
}

TEST_F(Variables, ASubPlanRunWithSharingChangesTheCallersVariables)
{
    ScratchFolder folder;
    {
        // Inputs (none), then set Count and a variable of its own.
        MPWrapper sub;
        AddCommandStep(sub, 1801);
        MPStep& count = AddCommandStep(sub, 5301);
        SetText(count, 0, "Count");
        SetText(count, 1, "9");
        MPStep& local = AddCommandStep(sub, 5301);
        SetText(local, 0, "Local");
        SetText(local, 1, "1");
        AddCommandStep(sub, 1802).GetArgumentAt(0)->SetChoice("Success");
        ASSERT_TRUE(sub.SaveToFile((folder / "sub.mp").c_str()));
    }
    for (const bool share : {true, false}) {
        MPWrapper& caller = NewCurrentPlan();
        caller.SetPlanFolder(folder.path().c_str());
        SetText(AddCommandStep(caller, 5301), 0, "count");
        SetText(*caller.GetStepAt(0), 1, "1");
        MPStep& call = AddCommandStep(caller, 1803);
        SetText(call, 0, "./sub.mp");
        SetText(call, 1, share ? "1" : "0");
        AddCommandStep(caller, 1002).m_breakpoint = 1;
        caller.Run(1);
        for (int turn = 0; turn < 100000; ++turn) {
            platform::EventLoop::Get().PumpWaiting();
            if (app.GetActiveMP() == &caller && caller.GetRunPanel()->m_singleStep == 1)
                break;
        }
        ASSERT_EQ(app.GetActiveMP(), &caller);
        ASSERT_EQ(caller.GetStepAt(1)->m_status, 2) << share;
        int value = 0;
        ASSERT_TRUE(caller.GetIntegerVariable("COUNT", value));
        EXPECT_EQ(value, share ? 9 : 1) << share;
        EXPECT_FALSE(caller.GetIntegerVariable("Local", value)); // went with the sub-plan
        ui.AnswerMessageBox(IDYES, "exit ALL measurement plans");
        caller.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_TERMINATE_ALL);
        platform::EventLoop::Get().PumpWaiting();
    }
}

} // namespace
