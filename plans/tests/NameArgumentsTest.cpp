#include "PlanTestSupport.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

TEST(NameArguments, PointNamesTakeThreeOrTwoParts)
{
    const struct {
        const char* text;
        bool taken;
        const char* shown;
    } cases[] = {{"Part::Nominals::P1", true, "Part::Nominals::P1"},
                 {"Nominals::P1", true, "::Nominals::P1"},
                 {"P1", false, "::::"}};
    for (const auto& c : cases) {
        MPPointNameArguement argument;
        EXPECT_EQ(argument.SetValueText(c.text) != 0, c.taken) << c.text;
        EXPECT_EQ(argument.GetDisplayText(), CString(c.shown)) << c.text;
    }
    MPPointNameArguement variable;
    variable.SetMode(0, 0, "Variable", nullptr);
    EXPECT_TRUE(variable.SetValueText("Fixture::Pts::A"));
    EXPECT_EQ(variable.GetDisplayText(), CString("Fixture::Pts::A")); // the variable's name
    EXPECT_TRUE(variable.AcceptEditedText("C::G::T"));
    EXPECT_EQ(variable.Own().m_value.m_target, CString("T"));
}

TEST(NameArguments, ObjectNamesKeepALockedTypeFromTheCatalogue)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 2221); // argument 1: a vector group name, type locked
    MPArguement& name = *step.GetArgumentAt(1);
    EXPECT_EQ(name.GetDisplayText(), CString("::::Vector Group"));
    const struct {
        const char* text;
        bool taken;
        const char* shown;
    } cases[] = {{"Part::Datum A", true, "Part::Datum A::Vector Group"},
                 {"Part::Datum A::Line", true, "Part::Datum A::Vector Group"},
                 {"Datum A", true, "::Datum A::Vector Group"},
                 {"   ", false, "::Datum A::Vector Group"}}; // a refused text leaves the value
    for (const auto& c : cases) {
        EXPECT_EQ(name.SetValueText(c.text) != 0, c.taken) << c.text;
        EXPECT_EQ(name.GetDisplayText(), CString(c.shown)) << c.text;
    }
    MPCollectionObjectNameArguement editable; // as read back from a file: the type may change
    editable.SetValueText("Part::Datum A::Line");
    EXPECT_EQ(editable.GetDisplayText(), CString("Part::Datum A::Line"));
}

TEST(NameArguments, ReferencedTextsAndNumbersBecomeTheObjectName)
{
    MPWrapper plan;
    MPStep& integer = AddCommandStep(plan, 1002);
    SetText(integer, 1, "4");
    MPStep& text = AddCommandStep(plan, 1000);
    SetText(text, 2, "Datum A");
    MPStep& user = AddCommandStep(plan, 1019); // argument 0: a collection object name
    auto* instrument = new MPCollectionInstrumentIDArguement;
    instrument->SetWrapper(&plan);
    instrument->SetStep(&user);
    user.AddArgument(instrument); // argument 4
    ASSERT_TRUE(instrument->SetReference(0, 1));
    EXPECT_EQ(instrument->GetValueText(), CString("::4"));

    MPArguement& object = *user.GetArgumentAt(0);
    object.SetValueText("Part::Old::Plane");
    ASSERT_TRUE(object.SetReference(1, 2));
    EXPECT_EQ(object.GetValueText(), CString("Part::Datum A::Plane"));
    MPArgReturn* value = nullptr;
    EXPECT_TRUE(user.GetArgument(0, 197, value, true));
}

TEST(NameArguments, EachKindAcceptsItsOwnReferenceTypes)
{
    const struct {
        int typeCode;
        std::vector<int> accepted;
    } cases[] = {{142, {142}},
                 {370, {370, 142}},
                 {197, {197, 144, 103, 150, 320, 140, 138}},
                 {500, {197, 144, 103, 150, 320, 140, 138, 500, 100}},
                 {511, {511, 103}}};
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_EQ(argument->GetTypeCode(), c.typeCode);
        const CWordArray& types = argument->GetAcceptedReferenceTypes();
        EXPECT_EQ(std::vector<int>(types.GetData(), types.GetData() + types.GetSize()), c.accepted) << c.typeCode;
    }
}

} // namespace
