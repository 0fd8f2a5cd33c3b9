// Step ids (jump targets) follow the steps when the editor deletes or swaps them, and are found among
// the references that a deletion warns about.
#include "PlanTestSupport.h"
#include "plans/MPStepReferenceItem.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace step_id_repair_test
{
namespace
{

// Steps 0 to 3 make integers; steps 4 to 6 jump to steps 1, 2 and 3.
void BuildJumps(MPWrapper& plan)
{
    for (int i = 0; i < 4; ++i)
        AddCommandStep(plan, 1002);
    for (const char* target : {"1", "2", "3"})
        SetText(AddCommandStep(plan, 2940), 0, target);
}

std::vector<LONG> Targets(MPWrapper& plan)
{
    std::vector<LONG> targets;
    for (int i = 0; i < plan.GetStepCount(); ++i)
        if (plan.GetStepAt(i)->m_commandId == 2940)
            targets.push_back(OwnValue<MPArgReturnInt>(plan, i, 0).m_value);
    return targets;
}

TEST(StepIdRepair, ADeletedTargetKeepsItsNumberWithAMessageAndLaterTargetsMoveDown)
{
    MPWrapper plan;
    BuildJumps(plan);
    BKWObArray<MPStepReferenceItem> found;
    ASSERT_TRUE(plan.FindReferences(found, 2));
    ASSERT_EQ(found.GetSize(), 1u);
    EXPECT_EQ(found[0].m_referringStep, 5);
    EXPECT_EQ(found[0].m_targetArgument, -1);

    plan.m_steps.DeleteAt(2);
    platform::testing::ScriptedUi ui;
    ui.AnswerMessageBox(IDOK, "Target of Reference Deleted - Step  4");
    plan.RepairStepReferences(2, 2);
    EXPECT_EQ(Targets(plan), (std::vector<LONG>{1, 2, 2}));
}

TEST(StepIdRepair, ASwapExchangesTheTwoTargetsOnly)
{
    MPWrapper plan;
    BuildJumps(plan);
    plan.m_steps.Swap(2, 3);
    plan.RepairStepReferences(2, 3);
    EXPECT_EQ(Targets(plan), (std::vector<LONG>{1, 3, 2}));
}

TEST(StepIdRepair, AnInsertedStepMovesTheTargetsFromItsPlaceOn)
{
    MPWrapper plan;
    BuildJumps(plan);
    int node = -1;
    ASSERT_TRUE(plan.FindCommandById(1002, node));
    auto* step = new MPStep(&plan);
    step->CreateArguments(node);
    plan.InsertStep(2, step);
    EXPECT_EQ(Targets(plan), (std::vector<LONG>{1, 3, 4}));
}

} // namespace
} // namespace step_id_repair_test
