/*
 * Checks how the name arguments of a plan step turn typed text into names, which references they
 * accept, and what is left of a name after cloning or a trip through a plan file. Tests of a
 * single argument build it directly or get it from MakeArgument by type code. Tests with
 * references or files build an MPWrapper, add steps and attach further arguments with SetWrapper,
 * SetStep and AddArgument. SetReference names its target by step and argument index, both counted
 * from zero, so the order in which steps and arguments are added matters. No plan is run here.
 */
#include "PlanTestSupport.h"
#include "platform/grid/GridDialog.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The state the step grid is told for a value cell: 0 typed, 1 not typed into.
struct CellStateRecorder : GridDialog {
    // The recorder starts at -1, so a mode change that never reaches the grid shows up as neither
    // 0 nor 1. The parameter hides the member, hence this->.
    void OnGridCellToggled(ROWCOL, ROWCOL, int state) override { this->state = state; }
    int state = -1;
};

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
        // A new argument for each case, so the refused "P1" shows three empty parts joined by two
        // separators, "::::", and not the parts of the case before. Two parts fill the last two
        // places: "Nominals::P1" leaves the first one empty.
        MPPointNameArguement argument;
        EXPECT_EQ(argument.SetValueText(c.text) != 0, c.taken) << c.text;
        EXPECT_EQ(argument.GetDisplayText(), CString(c.shown)) << c.text;
    }
    MPPointNameArguement variable;
    variable.SetMode(0, 0, "Variable", nullptr);
    EXPECT_TRUE(variable.SetValueText("Fixture::Pts::A"));
    EXPECT_EQ(variable.GetDisplayText(), CString("Fixture::Pts::A")); // the variable's name
    // Edited text is split into parts even in "Variable" mode: "C::G::T" puts T into m_target.
    EXPECT_TRUE(variable.AcceptEditedText("C::G::T"));
    EXPECT_EQ(variable.Own().m_value.m_target, CString("T"));
}

TEST(NameArguments, ObjectNamesKeepALockedTypeFromTheCatalogue)
{
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 2221); // argument 1: a vector group name, type locked
    MPArguement& name = *step.GetArgumentAt(1);
    // The locked type fills the third place before anything is typed, behind an empty collection
    // and an empty object name.
    EXPECT_EQ(name.GetDisplayText(), CString("::::Vector Group"));
    const struct {
        const char* text;
        bool taken;
        const char* shown;
    } cases[] = {{"Part::Datum A", true, "Part::Datum A::Vector Group"},
                 {"Part::Datum A::Line", true, "Part::Datum A::Vector Group"},
                 {"Datum A", true, "::Datum A::Vector Group"},
                 {"   ", false, "::   ::Vector Group"}}; // refused, but the blank object name is taken
    for (const auto& c : cases) {
        // All cases run on the same argument, so their order counts. "Datum A" comes after a text
        // with the collection "Part" and must clear it, giving "::Datum A::Vector Group". A typed
        // type such as "Line" is accepted but does not replace the locked one.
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
    // SetReference(0, 1) gives only a step and an argument index, so the argument is tied to its
    // plan and step before it is called.
    instrument->SetWrapper(&plan);
    instrument->SetStep(&user);
    user.AddArgument(instrument); // argument 4
    ASSERT_TRUE(instrument->SetReference(0, 1));
    // The referenced number 4 becomes the last part, behind an empty collection.
    EXPECT_EQ(instrument->GetValueText(), CString("::4"));

    MPArguement& object = *user.GetArgumentAt(0);
    object.SetValueText("Part::Old::Plane");
    ASSERT_TRUE(object.SetReference(1, 2));
    // The referenced text replaces the object part alone: "Part::Old::Plane" with "Datum A" gives
    // "Part::Datum A::Plane", so collection and type still come from the typed text.
    EXPECT_EQ(object.GetValueText(), CString("Part::Datum A::Plane"));
    MPArgReturn* value = nullptr;
    // Asking for type 197, a collection object name, succeeds although the reference leads to a
    // plain text.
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
        // The caller owns what MakeArgument returns as long as it is not added to a step, hence
        // the unique_ptr.
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_EQ(argument->GetTypeCode(), c.typeCode);
        const CWordArray& types = argument->GetAcceptedReferenceTypes();
        // The whole list is compared, so the order of the types counts as well as their number.
        // Type 500, for example, has to list the seven types of 197 first, then 500 and 100.
        EXPECT_EQ(std::vector<int>(types.GetData(), types.GetData() + types.GetSize()), c.accepted) << c.typeCode;
    }
}

// A vector name argument on a new step of the plan.
MPVectorNameArguement* AddVectorNameStep(MPWrapper& plan)
{
    // The argument goes behind those the step already has, so its index is the step's argument
    // count minus one. The cast relies on type 370 making an MPVectorNameArguement.
    MPStep& step = AddCommandStep(plan, 1000);
    auto* argument = static_cast<MPVectorNameArguement*>(MakeArgument(370));
    argument->SetWrapper(&plan);
    argument->SetStep(&step);
    step.AddArgument(argument);
    return argument;
}

TEST(NameArguments, VectorNamesTakeThreeOrTwoPartsAndNeedAGroupAndAVector)
{
    MPWrapper plan;
    MPVectorNameArguement* argument = AddVectorNameStep(plan);
    EXPECT_TRUE(argument->SetValueText("Part::Devs::V1"));
    EXPECT_EQ(argument->GetValueText(), CString("Part::Devs::V1"));
    EXPECT_TRUE(argument->SetValueText("Devs::V2"));
    EXPECT_EQ(argument->GetDisplayText(), CString("::Devs::V2"));
    // A single part is refused and the earlier "::Devs::V2" stays, unlike the object name above,
    // which takes over a refused blank text.
    EXPECT_FALSE(argument->SetValueText("V3"));
    EXPECT_EQ(argument->GetDisplayText(), CString("::Devs::V2"));

    MPVectorName name;
    name.m_group = "  ";
    name.m_vector = "V";
    EXPECT_FALSE(name.IsValid()) << "a vector group of blanks";
    // The collection may stay empty: "G::V" is valid and its full name is "::G::V".
    EXPECT_TRUE(name.SetFromText("G::V"));
    EXPECT_TRUE(name.IsValid());
    EXPECT_EQ(name.GetFullName(), CString("::G::V"));
}

// A stored plan keeps the three names; the value's copy (a catalogue default) takes all three.
TEST(NameArguments, AVectorNameKeepsItsThreeNamesInThePlanFileAndInItsCopy)
{
    ScratchFolder folder;
    MPWrapper plan;
    MPVectorNameArguement* argument = AddVectorNameStep(plan);
    ASSERT_TRUE(argument->SetValueText("Part::Devs::V1"));
    const std::string path = folder / "names.mp";
    ASSERT_TRUE(plan.SaveToFile(path.c_str()));
    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path.c_str()));
    // The index comes from the plan that was saved: the vector name is the last argument of step
    // 0.
    MPArguement& stored = *read.GetStepAt(0)->GetArgumentAt(plan.GetStepAt(0)->GetArgumentCount() - 1);
    auto* value = ValueAs<MPArgReturnVectorName>(stored.GetOwnValue());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->m_value.m_collection, CString("Part"));
    EXPECT_EQ(value->m_value.m_group, CString("Devs"));
    EXPECT_EQ(value->m_value.m_vector, CString("V1"));

    // A vector name takes no value through SetValue (the catalogue gives it no default); Assign copies.
    MPArgReturnVectorName copy;
    copy.SetValue(*value);
    // Checked before Assign, while the copy is still empty; afterwards the names would be there
    // either way.
    EXPECT_EQ(copy.m_value.GetFullName(), CString("::::"));
    copy.Assign(*value);
    EXPECT_EQ(copy.m_value.GetFullName(), CString("Part::Devs::V1"));
}

// The plain names: one typed mode and "Reference", to texts and to their own kind (and a few related kinds).
TEST(NameArguments, PlainNamesOfferTheirTypedModeAndReferencesToTexts)
{
    const struct {
        int typeCode;
        const char* typeName;
        std::vector<std::string> modes;
        std::vector<int> accepted;
    } cases[] = {
        {139, "Collection Name", {"Enter Value", "Reference"}, {139, 103}},
        {140, "Group Name", {"Enter Value", "Reference"}, {140, 103}},
        {138, "Vector Group Name", {"Enter Value", "Reference"}, {138, 103, 144}},
        {147, "Cloud Name", {"Enter Value", "Reference"}, {147, 103}},
        {115, "Perimeter Name", {"Enter Value", "Reference"}, {115, 103}},
        {160, "View Name", {"Enter View Name", "Reference"}, {160, 103}},
        {144, "Object Name", {"Enter Value", "Reference"}, {144, 103, 150, 320, 140, 138}},
        {150, "Frame Name", {"Enter Value", "Reference"}, {150, 103}},
        {320, "Chart Name", {"Enter Value", "Reference"}, {320, 103}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MPArguement> argument(MakeArgument(c.typeCode));
        EXPECT_EQ(argument->GetTypeCode(), c.typeCode);
        EXPECT_EQ(argument->GetTypeName(), CString(c.typeName));
        const CStringArray& modes = argument->GetAllowedModes();
        std::vector<std::string> shown;
        for (INT_PTR i = 0; i < modes.GetSize(); ++i)
            shown.push_back(modes[i].GetString());
        EXPECT_EQ(shown, c.modes) << c.typeCode;
        const CWordArray& types = argument->GetAcceptedReferenceTypes();
        EXPECT_EQ(std::vector<int>(types.GetData(), types.GetData() + types.GetSize()), c.accepted) << c.typeCode;
        // A plain name is one text: it is not split at "::", and the blank at its end is kept.
        EXPECT_TRUE(argument->SetValueText("A::B "));
        EXPECT_EQ(argument->GetDisplayText(), CString("A::B "));
        // Typed only in the first mode.
        CellStateRecorder grid;
        // The first listed mode is the typed one, "Enter View Name" for type 160 and "Enter Value"
        // for the others. The recorder ignores the row and column, so 1 and 2 have no effect on
        // the result.
        argument->SetMode(1, 2, c.modes[0].c_str(), &grid);
        EXPECT_EQ(grid.state, 0) << c.typeCode;
        argument->SetMode(1, 2, "Reference", &grid);
        EXPECT_EQ(grid.state, 1) << c.typeCode;
        argument->SetMode(1, 2, "Variable", &grid);
        EXPECT_EQ(grid.state, 1) << c.typeCode;
    }
}

// A copy holds the referenced text as its own, keeps the mode and has no reference; only an object
// name's copy keeps the plan and step.
TEST(NameArguments, CopiesTakeTheReferencedTextAndOnlyObjectNamesKeepTheirOwners)
{
    MPWrapper plan;
    MPStep& named = AddCommandStep(plan, 1000);
    // Step 0 holds the text that all three arguments refer to.
    ASSERT_TRUE(named.GetArgumentAt(0)->SetValueText("Nominals"));
    MPStep& step = AddCommandStep(plan, 1000);
    for (int typeCode : {150, 140, 144}) {
        auto* argument = MakeArgument(typeCode);
        argument->SetWrapper(&plan);
        argument->SetStep(&step);
        step.AddArgument(argument);
        argument->SetMode(0, 0, "Reference", nullptr);
        ASSERT_TRUE(argument->SetReference(0, 0));
        EXPECT_EQ(argument->GetValueText(), CString("Nominals"));
        // Cloned while the reference is set, so the copy can take "Nominals" from it. The caller
        // owns the copy.
        std::unique_ptr<MPArguement> copy(argument->Clone());
        EXPECT_EQ(copy->GetMode(), CString("Reference")) << typeCode;
        // The copy's mode still reads "Reference", yet it refers to nothing, so the mode alone
        // does not tell whether a reference exists.
        EXPECT_FALSE(copy->IsReference()) << typeCode;
        argument->SetMode(0, 0, "Enter Value", nullptr);
        // Back in the typed mode the original shows its own text, which was never filled: the
        // referenced text was only read through the reference. The copy shows "Nominals" in the
        // same mode.
        EXPECT_EQ(argument->GetDisplayText(), CString("")) << typeCode;
        copy->SetMode(0, 0, "Enter Value", nullptr);
        EXPECT_EQ(copy->GetDisplayText(), CString("Nominals")) << typeCode;
        // Of the three types only 144, the object name, keeps its plan and step; copies of 150 and
        // 140 have no owners.
        EXPECT_EQ(copy->HasOwners(), typeCode == 144) << typeCode;
    }
}

} // namespace
