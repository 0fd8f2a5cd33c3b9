// References between steps held by arguments and inside their values (report table entries, keyword
// associations, user decisions, reference lists, step ids): found before a deletion and repaired
// when steps are deleted, inserted or swapped and when an argument is removed.
#include "PlanTestSupport.h"
#include "plans/MPStepReferenceItem.h"
#include "platform/core/Exceptions.h"
#include "plans/arguments/MPDecisionListArguements.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPRefListArguements.h"
#include "plans/arguments/MPReportTableArguement.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace step_reference_repair_test
{
namespace
{

using Target = std::array<LONG, 3>; // flag, step, argument

template <class Argument> Argument& Append(MPStep& step)
{
    auto* argument = new Argument;
    argument->SetWrapper(step.GetWrapper());
    argument->SetStep(&step);
    step.m_arguments.Add(argument);
    return *argument;
}

void SetBlock(ListElement& block, LONG flag, LONG step, LONG argument)
{
    block.m_referenceFlag = flag;
    block.m_referenceStep = step;
    block.m_referenceArgument = argument;
}

Target Of(const ListElement& block)
{
    return {block.m_referenceFlag, block.m_referenceStep, block.m_referenceArgument};
}

Target Of(const MPTableEntry& entry)
{
    return {entry.m_referenceFlag, entry.m_referenceStep, entry.m_referenceArgument};
}

Target Of(const MPArguement& argument)
{
    return {argument.IsReference() ? 1 : 0, argument.GetReferenceStep(), argument.GetReferenceArgument()};
}

// Steps 0 to count-1 make integers; the last one also holds, after its own arguments, a report table,
// a keyword list, a decision list, a reference list and a step id that all name steps 2 and 3.
class HolderPlan : public ::testing::Test
{
protected:
    void Build(int count)
    {
        for (int i = 0; i < count; ++i)
            AddCommandStep(plan, 1002);
        MPStep& holder = *plan.GetStepAt(count - 1);
        first = holder.GetArgumentCount();
        auto& table = Append<MPReportTableArguement>(holder).Own().m_value;
        for (const Target& t : {Target{1, 2, 1}, Target{0, 2, 1}, Target{1, 3, 0}}) {
            auto* entry = new MPTableEntry;
            entry->m_referenceFlag = t[0];
            entry->m_referenceStep = t[1];
            entry->m_referenceArgument = t[2];
            table.m_entries.Add(entry);
        }
        auto* keyword = new MPHTMLAssoc;
        SetBlock(keyword->m_name, 1, 2, 1);
        SetBlock(keyword->m_value, 1, 1, 0);
        Append<MPHTMLAssocListArguement>(holder).Own().m_value.m_items.Add(keyword);
        auto& decisions = Append<MPDecisionListArguement>(holder).Own().m_value.m_items;
        for (const LONG jump : {2, 3}) {
            auto* decision = new MPDecision;
            SetBlock(decision->m_element, jump == 2 ? 1 : 0, 2, 0);
            decision->m_jumpStep = jump;
            decisions.Add(decision);
        }
        auto& list = Append<MPPointNameRefListArguement>(holder);
        auto* element = new MPPointNameArguement;
        element->SetReferenceFields(1, 2, 0);
        list.Own().m_entries.Add(element);
        Append<MPStepIDArguement>(holder).Own().m_value = 2;
    }

    MPStep& Holder() { return *plan.GetStepAt(plan.GetStepCount() - 1); }
    MPArguement& HeldArgument(int offset) { return *Holder().GetArgumentAt(first + offset); }
    MPReportTableData& Table() { return static_cast<MPReportTableArguement&>(HeldArgument(0)).Own().m_value; }
    MPHTMLAssoc& Keyword() { return static_cast<MPHTMLAssocListArguement&>(HeldArgument(1)).Own().m_value.m_items[0]; }
    MPDecision& Decision(unsigned long k)
    {
        return static_cast<MPDecisionListArguement&>(HeldArgument(2)).Own().m_value.m_items[k];
    }
    MPArguement& ListElementArgument()
    {
        return static_cast<MPPointNameRefListArguement&>(HeldArgument(3)).Own().m_entries[0];
    }
    LONG StepId() { return static_cast<MPStepIDArguement&>(HeldArgument(4)).Own().m_value; }

    MPWrapper plan;
    int first = 0;
};

TEST_F(HolderPlan, FindingListsEveryHolderThatNamesTheStepButNotUnflaggedEntriesOrDecisionBlocks)
{
    Build(5);
    BKWObArray<MPStepReferenceItem> found;
    ASSERT_TRUE(plan.FindReferences(found, 2));
    struct Expected {
        int argument, element, targetArgument;
        const char* phrase;
    };
    const std::vector<Expected> expected = {
        {first, 0, 1, "contains a reference in a Report Table Argument to Step 2"},
        {first + 1, 0, 1, "contains an HTML reference to Step 2"},
        {first + 2, 0, -1, "contains a user decision Jump to Step 2"},
        {first + 3, 0, 0, "contains a reference in an MP List to Step 2"},
        {first + 4, -1, -1, "contains a reference to Step 2"},
    };
    ASSERT_EQ(found.GetSize(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const MPStepReferenceItem& item = found[static_cast<unsigned long>(i)];
        EXPECT_EQ(item.m_referringStep, 4) << i;
        EXPECT_EQ(item.m_referringArgument, expected[i].argument) << i;
        EXPECT_EQ(item.m_element, expected[i].element) << i;
        EXPECT_EQ(item.m_targetStep, 2) << i;
        EXPECT_EQ(item.m_targetArgument, expected[i].targetArgument) << i;
        EXPECT_NE(item.m_description.Find(expected[i].phrase), -1) << item.m_description.GetString();
        EXPECT_EQ(item.m_description.Find("Step 4 ["), 0) << item.m_description.GetString();
    }
    ASSERT_TRUE(plan.FindReferences(found, -1));
    EXPECT_EQ(found.GetSize(), 8u); // also the entry, the keyword value and the jump that name steps 3 and 1
    EXPECT_FALSE(plan.FindReferences(found, 0));
    EXPECT_EQ(found.GetSize(), 0u);
}

TEST_F(HolderPlan, DeletingATargetResetsBlocksKeepsStepNumbersAndTellsForEachHolder)
{
    Build(5);
    plan.m_steps.DeleteAt(2);
    platform::testing::ScriptedUi ui;
    ui.AnswerMessageBox(IDOK, "Target of Reference in Report Table Argument Deleted - Step  3")
        .AnswerMessageBox(IDOK, "Target of Reference in Argument Deleted - Step  3")
        .AnswerMessageBox(IDOK, "Target of Reference in Argument Deleted - Step  3")
        .AnswerMessageBox(IDOK, "The step deleted is the target of a user decision Jump  3")
        .AnswerMessageBox(IDOK, "Target of Reference in MP List Object Deleted - Step  3")
        .AnswerMessageBox(IDOK, "Target of Reference Deleted - Step  3");
    plan.RepairStepReferences(2, 2);
    EXPECT_EQ(Of(Table().m_entries[0]), (Target{0, 0, 1}));
    EXPECT_EQ(Of(Table().m_entries[1]), (Target{0, 2, 1})) << "an entry without its flag is left alone";
    EXPECT_EQ(Of(Table().m_entries[2]), (Target{1, 2, 0}));
    EXPECT_EQ(Of(Keyword().m_name), (Target{0, 0, 1}));
    EXPECT_EQ(Of(Keyword().m_value), (Target{1, 1, 0}));
    EXPECT_EQ(Of(Decision(0).m_element), (Target{0, 0, 0}));
    EXPECT_EQ(Decision(0).m_jumpStep, 2);
    EXPECT_EQ(Decision(1).m_jumpStep, 2);
    EXPECT_EQ(Of(ListElementArgument()), (Target{0, 0, 0}));
    EXPECT_EQ(StepId(), 2);
    EXPECT_EQ(Holder().m_stepIndex, 3);
}

TEST_F(HolderPlan, SwappingNeighboursExchangesTheirNumbersInEveryHolderOnly)
{
    Build(6);
    plan.m_steps.Swap(2, 3);
    plan.RepairStepReferences(2, 3);
    EXPECT_EQ(Of(Table().m_entries[0]), (Target{1, 3, 1}));
    EXPECT_EQ(Of(Table().m_entries[1]), (Target{0, 2, 1}));
    EXPECT_EQ(Of(Table().m_entries[2]), (Target{1, 2, 0}));
    EXPECT_EQ(Of(Keyword().m_name), (Target{1, 3, 1}));
    EXPECT_EQ(Of(Keyword().m_value), (Target{1, 1, 0}));
    EXPECT_EQ(Of(Decision(0).m_element), (Target{1, 3, 0}));
    EXPECT_EQ(Decision(0).m_jumpStep, 3);
    EXPECT_EQ(Decision(1).m_jumpStep, 2);
    EXPECT_EQ(Of(ListElementArgument()), (Target{1, 3, 0}));
    EXPECT_EQ(StepId(), 3);
    EXPECT_EQ(plan.GetStepAt(2)->m_stepIndex, 2);
}

TEST_F(HolderPlan, AnInsertionMovesTheNumbersFromItsPlaceOnAndOtherPairsChangeNothing)
{
    Build(5);
    for (const auto& [first, second] : {std::pair{1, 3}, std::pair{-1, -1}})
        plan.RepairStepReferences(first, second);
    EXPECT_EQ(Of(Table().m_entries[0]), (Target{1, 2, 1}));
    EXPECT_EQ(Decision(1).m_jumpStep, 3);

    int node = -1;
    ASSERT_TRUE(plan.FindCommandById(1002, node));
    auto* inserted = new MPStep(&plan);
    inserted->CreateArguments(node);
    plan.InsertStep(3, inserted);
    EXPECT_EQ(Of(Table().m_entries[0]), (Target{1, 2, 1}));
    EXPECT_EQ(Of(Table().m_entries[2]), (Target{1, 4, 0}));
    EXPECT_EQ(Of(Keyword().m_value), (Target{1, 1, 0}));
    EXPECT_EQ(Decision(1).m_jumpStep, 4);
    EXPECT_EQ(StepId(), 2);
    EXPECT_EQ(Holder().m_stepIndex, 5);
}

// The example of a reference to an argument through an insertion and a deletion of its target.
TEST(StepReferenceRepair, APlainReferenceFollowsAnInsertionAndGoesWithItsDeletedTarget)
{
    MPWrapper plan;
    for (int i = 0; i < 5; ++i)
        AddCommandStep(plan, 1002);
    MPArguement& referring = *plan.GetStepAt(3)->GetArgumentAt(0);
    referring.SetReferenceFields(1, 1, 2);
    int node = -1;
    ASSERT_TRUE(plan.FindCommandById(1002, node));
    auto* inserted = new MPStep(&plan);
    inserted->CreateArguments(node);
    plan.InsertStep(1, inserted);
    EXPECT_EQ(Of(referring), (Target{1, 2, 2}));
    plan.m_steps.DeleteAt(2);
    plan.RepairStepReferences(2, 2);
    EXPECT_EQ(plan.GetStepAt(3)->GetArgumentAt(0), &referring);
    EXPECT_EQ(Of(referring), (Target{0, 0, 0}));
}

// A step is inserted only between or after the steps a plan has.
TEST(StepReferenceRepair, AnInsertionPastTheEndIsRefused)
{
    MPWrapper plan;
    AddCommandStep(plan, 1002);
    MPStep outside(&plan);
    EXPECT_THROW(plan.InsertStep(2, &outside), CInvalidArgException);
    EXPECT_THROW(plan.InsertStep(-1, &outside), CInvalidArgException);
    ASSERT_EQ(plan.GetStepCount(), 1);
    EXPECT_EQ(plan.InsertStep(1, new MPStep(&plan)), 2);
    EXPECT_NE(plan.GetStepAt(1), nullptr);
}

// A referring argument's own value is repaired too: it is what the argument uses once its reference goes.
TEST(StepReferenceRepair, TheOwnValueOfAReferringArgumentIsRepairedToo)
{
    MPWrapper plan;
    for (int i = 0; i < 4; ++i)
        AddCommandStep(plan, 1002);
    auto* decisions = new MPDecisionListArguement;
    decisions->SetReferenceFields(1, 0, 0);
    auto* decision = new MPDecision;
    decision->m_jumpStep = 3;
    decisions->Own().m_value.m_items.Add(decision);
    plan.GetStepAt(3)->m_arguments.Add(decisions);
    plan.m_steps.DeleteAt(1);
    plan.RepairStepReferences(1, 1);
    EXPECT_EQ(decision->m_jumpStep, 2);
    EXPECT_EQ(Of(*decisions), (Target{1, 0, 0}));
}

TEST_F(HolderPlan, RemovingAnArgumentClearsReferencesToItAndMovesLaterOnesDown)
{
    Build(5);
    MPStep& one = *plan.GetStepAt(1);
    one.GetArgumentAt(0)->SetReferenceFields(1, 0, 3);
    one.GetArgumentAt(1)->SetReferenceFields(1, 0, 1);
    MPArguement& wholeStep = *plan.GetStepAt(3)->GetArgumentAt(0);
    wholeStep.SetReferenceFields(1, 0, -1);
    ListElementArgument().SetReferenceFields(1, 0, 1);
    Table().m_entries[0].m_referenceStep = 0;
    Table().m_entries[0].m_referenceArgument = 2;
    Keyword().m_value.m_referenceArgument = 0; // names step 1
    ASSERT_TRUE(plan.RepairArgumentReferences(0, 1));
    EXPECT_EQ(Of(*one.GetArgumentAt(0)), (Target{1, 0, 2}));
    EXPECT_EQ(Of(*one.GetArgumentAt(1)), (Target{0, 0, 0}));
    EXPECT_EQ(Of(wholeStep), (Target{1, 0, -1}));
    EXPECT_EQ(Of(ListElementArgument()), (Target{0, 0, 0}));
    EXPECT_EQ(Of(Table().m_entries[0]), (Target{1, 0, 1}));
    EXPECT_EQ(Of(Keyword().m_value), (Target{1, 1, 0}));
    EXPECT_EQ(StepId(), 2);
}

} // namespace
} // namespace step_reference_repair_test
