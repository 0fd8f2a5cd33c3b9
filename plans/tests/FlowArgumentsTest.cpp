// The step id, counter and counter reference arguments, and the selections of the flow and math
// commands.
#include "PlanTestSupport.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/arguments/MPSelectionArguements.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace flow_arguments_test
{

// Checks plan arguments on their own and inside an unrun plan: what the factory makes for a type
// code, which text an argument accepts, and how references are shown and resolved. Two helpers
// copy the framework's arrays into vectors, so a whole list is compared at once, including its
// order and length. The later tests set an argument and read it back through its value text, which
// follows a reference, and its display text, which depends on the mode.
std::vector<CString> Texts(const CStringArray& array)
{
    std::vector<CString> texts;
    for (int i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i]);
    return texts;
}

// Widens the 16-bit elements to int so that they compare directly with the plain numbers in the
// table of cases.
std::vector<int> Codes(const CWordArray& array)
{
    std::vector<int> codes;
    for (int i = 0; i < array.GetSize(); ++i)
        codes.push_back(array[i]);
    return codes;
}

TEST(FlowArguments, TheFactoryMakesEachClassWithItsModesAndReferenceTypes)
{
    // A row gives a type code, the class expected for it, its modes, and the codes it may refer
    // to. A counter (135) accepts no reference, while a counter reference (136) accepts nothing
    // but a counter.
    const struct {
        int code;
        const char* className;
        std::vector<CString> modes;
        std::vector<int> accepted;
    } cases[] = {
        {185, "MPStepIDArguement", {"Enter Value", "Reference"}, {185, 100}},
        {135, "MPCounterArguement", {"Enter Value"}, {}},
        {136, "MPCounterRefArguement", {"Reference"}, {135}},
        {190, "MPNumComparisonTypeArguement", {"Pick", "Reference"}, {190}},
        {192, "MPMathOperationArguement", {"Pick", "Reference"}, {192}},
        {282, "MPTrigFunctionNameArguement", {"Pick", "Reference"}, {282}},
        {290, "MPStepModeArguement", {"Pick", "Reference"}, {290}},
    };
    for (const auto& c : cases) {
        // The factory and Clone both hand over a new object, which the unique_ptr deletes at the
        // end of the pass.
        std::unique_ptr<MPArguement> argument(MakeArgument(c.code));
        EXPECT_STREQ(argument->GetRuntimeClass()->m_lpszClassName, c.className) << c.code;
        EXPECT_EQ(argument->GetTypeCode(), c.code);
        EXPECT_EQ(Texts(argument->GetAllowedModes()), c.modes) << c.code;
        EXPECT_EQ(Codes(argument->GetAcceptedReferenceTypes()), c.accepted) << c.code;
        std::unique_ptr<MPArguement> copy(argument->Clone());
        EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, c.className) << c.code;
    }
    EXPECT_EQ(Texts(MPTrigFunctionNameArguement().GetChoices()),
              (std::vector<CString>{"sin(X)", "cos(X)", "tan(X)", "asin(X)", "acos(X)", "atan(X)", "atan2(Y,X)", "Pi"}));
    EXPECT_EQ(Texts(MPNumComparisonTypeArguement().GetChoices()),
              (std::vector<CString>{"=", "<", ">", "<=", ">=", "!="}));
    EXPECT_EQ(Texts(MPMathOperationArguement().GetChoices()), (std::vector<CString>{"+", "-", "*", "/"}));
    EXPECT_EQ(Texts(MPStepModeArguement().GetChoices()), (std::vector<CString>{"Single Step", "Auto Run"}));
}

TEST(FlowArguments, StepIdsAndCountersTakeIntegersOnly)
{
    MPStepIDArguement step;
    EXPECT_TRUE(step.SetValueText("-1"));
    EXPECT_EQ(step.GetDisplayText(), CString("-1"));
    EXPECT_FALSE(step.SetValueText("next"));
    // The refused text has left the earlier value of -1 in place.
    EXPECT_EQ(step.Own().m_value, -1);
    MPCounterArguement counter;
    EXPECT_TRUE(counter.SetValueText("5"));
    EXPECT_FALSE(counter.SetValueText("five"));
    EXPECT_EQ(counter.GetDisplayText(), CString("5"));
    // A counter reference has no value of its own to type in, so it refuses even a valid integer
    // and displays nothing.
    EXPECT_FALSE(MPCounterRefArguement().SetValueText("5"));
    EXPECT_EQ(MPCounterRefArguement().GetDisplayText(), CString());
}

TEST(FlowArguments, ACounterRemembersItsFirstStartValueAndACopyNone)
{
    MPCounterArguement counter;
    int start = 0;
    EXPECT_FALSE(counter.GetStartValue(start));
    EXPECT_TRUE(counter.RememberStartValue(5));
    // The first start value stays: the second call returns false and 5 is kept, not 9.
    EXPECT_FALSE(counter.RememberStartValue(9));
    ASSERT_TRUE(counter.GetStartValue(start));
    EXPECT_EQ(start, 5);
    std::unique_ptr<MPArguement> copy(counter.Clone());
    // A clone begins without a remembered start value, so it can take its own.
    EXPECT_FALSE(static_cast<MPCounterArguement&>(*copy).GetStartValue(start));
}

TEST(FlowArguments, AStepIdReferringToAStepGivesItsIndex)
{
    MPWrapper plan;
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    MPStep& jump = AddCommandStep(plan, 2940);
    // A second index of -1 refers to the step itself rather than to one of its arguments, and the
    // value text is then the step's index.
    ASSERT_TRUE(jump.GetArgumentAt(0)->SetReference(1, -1));
    EXPECT_EQ(jump.GetArgumentAt(0)->GetValueText(), CString("1"));
    EXPECT_EQ(jump.GetArgumentAt(0)->GetDisplayText(), CString("0")); // the own value until the mode is Reference
    jump.GetArgumentAt(0)->SetMode(0, 0, "Reference", nullptr);
    EXPECT_EQ(jump.GetArgumentAt(0)->GetDisplayText(), CString("Ref {S1}"));

    MPStep& counting = AddCommandStep(plan, 2932);
    SetText(counting, 0, "4");
    MPStep& increment = AddCommandStep(plan, 2930);
    // Step 3 is the counter added just above, after steps 0 to 2. Its argument 0 holds 4, so the
    // value text follows the reference to "4", and the display shows the reference without a call
    // to SetMode.
    ASSERT_TRUE(increment.GetArgumentAt(0)->SetReference(3, 0));
    EXPECT_EQ(increment.GetArgumentAt(0)->GetValueText(), CString("4"));
    EXPECT_EQ(increment.GetArgumentAt(0)->GetDisplayText(), CString("Ref {S3 A0}"));
}

} // namespace flow_arguments_test
