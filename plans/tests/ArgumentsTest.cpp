#include "PlanTestSupport.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPColorArgument.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPScalarArguements.h"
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
    for (int untested : {138, 170, 175, 195, 375})
        EXPECT_TRUE(step.GetArgument(0, untested, value, true)) << untested;
    for (int text : {119, 139, 144, 152})
        EXPECT_TRUE(step.GetArgument(0, text, value, true)) << text;
    EXPECT_FALSE(step.GetArgument(0, 370, value, true)); // a vector name is required
    EXPECT_FALSE(step.GetArgument(3, 103, value, true));
}

// A default is given through SetValue: only numbers, flags, texts, object names, lists and fonts take it.
TEST(Arguments, OnlyTheSimpleValuesTakeAValueGivenThem)
{
    MPArgReturnInt number;
    number.SetValue(*std::unique_ptr<MPArgReturn>(MPArgReturnInt::Create(7)));
    EXPECT_EQ(number.m_value, 7);

    MPArgReturnVector vector, givenVector;
    givenVector.m_value = Vector(1, 2, 3);
    vector.SetValue(givenVector);
    EXPECT_EQ(vector.m_value.x, 0.0);
    MPArgReturnTransform transform, givenTransform;
    givenTransform.m_value.SetTranslation(1, 2, 3);
    transform.SetValue(givenTransform);
    EXPECT_TRUE(transform.m_value.IsIdentity());
    MPArgReturnWorldTransformOperator motion, givenMotion;
    givenMotion.m_value.InsertScale(2.0);
    motion.SetValue(givenMotion);
    EXPECT_DOUBLE_EQ(motion.m_value.GetScale(), 1.0);
    MPArgReturnColor colour, givenColour;
    givenColour.m_value.SetColorRef(RGB(1, 2, 3));
    const COLORREF before = colour.m_value.GetColorRef();
    colour.SetValue(givenColour);
    EXPECT_EQ(colour.m_value.GetColorRef(), before);
    MPArgReturnProjectionOptions options, givenOptions;
    givenOptions.m_value.m_dOverrideValue = 5.0;
    options.SetValue(givenOptions);
    EXPECT_EQ(options.m_value.m_dOverrideValue, MPArgReturnProjectionOptions().m_value.m_dOverrideValue);
}

// Entries owned by the step, one of them referring to an argument that does not exist (no value).
TEST(Arguments, ListWalksTakeTheValueOfEachEntryThatHasOne)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 1002);
    MPArgReturnArgList list;
    CStringArray texts;
    EXPECT_EQ(list.GetStringList(texts), 1);
    EXPECT_EQ(texts.GetSize(), 0);
    auto add = [&](MPArguement* entry, const char* text) {
        entry->SetWrapper(&plan);
        entry->SetStep(&step);
        EXPECT_TRUE(entry->SetValueText(text));
        list.m_entries.Add(entry);
        return entry;
    };
    add(new MPDoubleArguement, "1.5");
    add(new MPIntArguement, "4");
    add(new MPDoubleArguement, "9")->SetReferenceFields(1, 7, 0);
    add(new MPDoubleArguement, "2.5");
    DoubleArray reals;
    reals.Add(99.0);
    EXPECT_EQ(list.GetDoubleList(reals), 1);
    ASSERT_EQ(reals.GetSize(), 2);
    EXPECT_EQ(reals[0], 1.5);
    EXPECT_EQ(reals[1], 2.5);
    IntArray integers;
    EXPECT_EQ(list.GetIntList(integers), 1);
    ASSERT_EQ(integers.GetSize(), 1);
    EXPECT_EQ(integers[0], 4);
}

// A list given itself as the source keeps its entries and its preset: emptied first, as a copy from
// another list is, it would have nothing left to copy.
TEST(Arguments, AListAssignedItselfKeepsItsEntries)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 1002);
    MPArgReturnArgList list;
    list.m_presetFlag = 1;
    list.m_presetType = "Point Group";
    for (const char* text : {"1.5", "2.5"}) {
        auto* entry = new MPDoubleArguement;
        entry->SetWrapper(&plan);
        entry->SetStep(&step);
        EXPECT_TRUE(entry->SetValueText(text));
        list.m_entries.Add(entry);
    }
    list.Assign(list);
    list.SetValue(list);
    DoubleArray reals;
    EXPECT_EQ(list.GetDoubleList(reals), 1);
    ASSERT_EQ(reals.GetSize(), 2);
    EXPECT_EQ(reals[0], 1.5);
    EXPECT_EQ(reals[1], 2.5);
    EXPECT_EQ(list.m_presetFlag, 1);
    EXPECT_EQ(list.m_presetType, CString("Point Group"));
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
