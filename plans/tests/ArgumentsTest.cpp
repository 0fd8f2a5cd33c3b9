#include "PlanTestSupport.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(Arguments, TypedTextIsReadLikeTheCConversions)
{
    const struct {
        int typeCode;
        const char* text;
        bool taken;
        const char* shown; // the display text afterwards
    } cases[] = {
        {100, "42", true, "42"},   {100, " 7x", true, "7"},     {100, "x7", false, "0"},
        {104, "TRUE", true, "TRUE"}, {104, "fAlSe", true, "FALSE"}, {104, "5", true, "TRUE"},
        {104, "yes", false, "FALSE"}, {101, "1.5", true, "1.500000"}, {101, "abc", false, "0.000000"},
        {103, "any text", true, "any text"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_EQ(argument->SetValueText(c.text) != 0, c.taken) << c.typeCode << " " << c.text;
        EXPECT_EQ(argument->GetDisplayText(), CString(c.shown)) << c.typeCode << " " << c.text;
    }
}

TEST(Arguments, TheFactoryMakesEachKnownClassAndAPlaceholderForTheRest)
{
    const struct {
        int typeCode;
        const char* className;
        int ownTypeCode;
    } cases[] = {{100, "MPIntArguement", 100},           {101, "MPDoubleArguement", 101},
                 {103, "MPStringArguement", 103},        {104, "MPBoolArguement", 104},
                 {200, "MPMultilineEditTextArguement", 200}, {356, "MPShowTarvoDialogTypeArguement", 356},
                 {501, "MPCollectionInstrumentIDRefListArguement", 501}, {7777, "MPDummyArguement", 99}};
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_STREQ(argument->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(argument->GetTypeCode(), c.ownTypeCode);
    }
    std::unique_ptr<MPArguement> fresh(MakeArgument(100));
    EXPECT_TRUE(fresh->GetMode().GetString() == std::string("Enter Value"));
}

TEST(Arguments, ReferencesReachTheReferencedValueItselfAndChain)
{
    MPWrapper plan;
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    MPArguement& middle = *plan.GetStepAt(1)->GetArgumentAt(0);
    MPArguement& last = *plan.GetStepAt(2)->GetArgumentAt(0);
    ASSERT_TRUE(middle.SetReference(0, 1));
    ASSERT_TRUE(last.SetReference(1, 0));
    MPArgReturn* target = plan.GetStepAt(0)->GetArgumentAt(1)->GetOwnValue();
    EXPECT_EQ(last.GetValue(), target);
    last.SetMode(0, 0, "Reference", nullptr);
    EXPECT_EQ(last.GetDisplayText(), CString("Ref {S1 A0}"));

    // A reference to a step itself yields its index, also after a step was inserted before it.
    ASSERT_TRUE(last.SetReference(2, -1));
    EXPECT_EQ(dynamic_cast<MPArgReturnInt*>(last.GetValue())->m_value, 2);
    plan.InsertStep(0, new MPStep(&plan));
    EXPECT_EQ(last.GetReferenceStep(), 3);
    EXPECT_EQ(dynamic_cast<MPArgReturnInt*>(last.GetValue())->m_value, 3);

    // Targets that do not exist are refused when made and give no value when stored that way.
    EXPECT_FALSE(last.SetReference(9, 0));
    EXPECT_FALSE(last.SetReference(1, 5));
    last.SetReferenceFields(1, 9, 0);
    EXPECT_EQ(last.GetValue(), nullptr);
}

TEST(Arguments, AReferenceCycleIsRefusedWhenMadeAndEndsWhenResolved)
{
    MPWrapper plan;
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    AddCommandStep(plan, 1002);
    MPArguement& a = *plan.GetStepAt(0)->GetArgumentAt(0);
    MPArguement& b = *plan.GetStepAt(1)->GetArgumentAt(0);
    MPArguement& c = *plan.GetStepAt(2)->GetArgumentAt(0);
    ASSERT_TRUE(a.SetReference(1, 0));
    ASSERT_TRUE(b.SetReference(2, 0));
    EXPECT_FALSE(c.SetReference(0, 0)); // c -> a -> b -> c
    EXPECT_FALSE(c.IsReference());
    EXPECT_FALSE(a.SetReference(0, 0)); // itself

    // A plan file can hold such a chain all the same: resolving it gives no value and the step fails.
    c.SetReferenceFields(1, 0, 0);
    EXPECT_EQ(a.GetValue(), nullptr);
    EXPECT_EQ(c.GetValue(), nullptr);
    MPArgReturn* value = nullptr;
    EXPECT_FALSE(plan.GetStepAt(2)->GetArgument(0, 100, value, true));
}

TEST(Arguments, TheArgumentReaderChecksTheValueClassOfTheRequestedCode)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 1000); // three texts
    MPArgReturn* value = nullptr;
    EXPECT_TRUE(step.GetArgument(0, 103, value, true));
    EXPECT_FALSE(step.GetArgument(0, 100, value, true));
    EXPECT_TRUE(step.GetArgument(0, 148, value, true)); // no class required
    EXPECT_FALSE(step.GetArgument(0, 149, value, true)); // a colour is required
    EXPECT_FALSE(step.GetArgument(3, 103, value, true));
}

TEST(Arguments, TextArgumentsTakeReferencedListsAndObjectNamesAsText)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 1000);
    auto* list = new MPMultilineEditTextArguement;
    auto& lines = dynamic_cast<MPArgReturnStringList*>(list->GetOwnValue())->m_value;
    lines.Add("A");
    lines.Add("B");
    list->SetWrapper(&plan);
    list->SetStep(&step);
    step.AddArgument(list); // argument 3
    MPArguement& text = *step.GetArgumentAt(0);
    ASSERT_TRUE(text.SetReference(0, 3));
    EXPECT_EQ(text.GetValueText(), CString("A\nB\n"));
    EXPECT_EQ(list->GetValueText(), CString("A; B"));
    EXPECT_EQ(list->GetDisplayText(), CString("A"));
}

TEST(Arguments, StoredFormRoundTripsAndOlderRecordsKeepTheirDefaults)
{
    MPIntArguement argument;
    argument.SetLabel("Count");
    argument.SetValueText("7");
    const RecordBytes bytes = Store(argument);
    const RecordBytes expected = Golden()
                                     .Byte(4)
                                     .Int(100)
                                     .String("Integer")
                                     .String("Enter Value") // an empty mode reads as the first one
                                     .Int(0)
                                     .Int(0)
                                     .Int(0)
                                     .String("Count")
                                     .Int(0)
                                     .String("")
                                     .Byte(0)
                                     .Int(7)
                                     .Word(4)
                                     .Word(100)
                                     .Word(135)
                                     .Word(130)
                                     .Word(185)
                                     .bytes();
    EXPECT_EQ(bytes, expected);
    MPIntArguement read;
    Load(bytes, read);
    EXPECT_EQ(read.GetDisplayText(), CString("7"));
    EXPECT_TRUE(read.IsCurrentFormat());
    EXPECT_TRUE(EveryPrefixThrows<MPIntArguement>(bytes));

    // Version 0: no result flag, the two old mode lists, no accepted types; the stored mode found at
    // the first place of the old list becomes the class's first mode.
    const RecordBytes v0 = Golden()
                               .Byte(0)
                               .Int(100)
                               .String("Integer")
                               .String("Typed")
                               .Int(0)
                               .Int(0)
                               .Int(0)
                               .String("Old")
                               .Word(1)
                               .String("Typed")
                               .Word(0)
                               .Byte(0)
                               .Int(3)
                               .bytes();
    MPIntArguement old;
    Load(v0, old);
    EXPECT_EQ(old.GetMode(), CString("Enter Value"));
    EXPECT_FALSE(old.IsCurrentFormat());
    EXPECT_EQ(old.GetAcceptedReferenceTypes().GetSize(), 4);
    EXPECT_EQ(old.GetDisplayText(), CString("3"));
}

} // namespace
