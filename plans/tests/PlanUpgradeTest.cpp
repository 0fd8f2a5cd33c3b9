// Old steps rewritten into their command's current layout while a plan file is read; a record too
// short for its upgrade is refused whole.
#include "PlanTestSupport.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace plan_upgrade_test
{
namespace
{

// A message step saved before the font argument must still hold its text: without it the load fails
// and the plan keeps what it held.
TEST(PlanUpgrade, AMessageStepWithoutItsTextFailsTheLoad)
{
    ScratchFolder folder;
    const std::string path = folder / "damaged.mp";
    {
        MPWrapper old;
        SetText(AddCommandStep(old, 1002), 0, "3");
        MPStep& message = AddCommandStep(old, 10);
        while (message.GetArgumentCount() > 0)
            message.m_arguments.DeleteAt(0);
        message.m_catalogVersion = 0;
        ASSERT_TRUE(old.SaveToFile(path.c_str()));
    }
    MPWrapper plan;
    AddCommandStep(plan, 1003);
    platform::testing::ScriptedUi ui;
    ui.AnswerMessageBox(IDOK, "incompatibility").AnswerMessageBox(IDOK, "restarting");
    EXPECT_FALSE(plan.LoadFromFile(path.c_str()));
    ASSERT_EQ(plan.GetStepCount(), 1);
    EXPECT_EQ(plan.GetStepAt(0)->m_commandId, 1003);
    EXPECT_EQ(plan.m_upgraded, 0);
}

} // namespace
} // namespace plan_upgrade_test
