#include "CatalogueRows.h"
#include "document/CTDoc.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPPathArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace
{

std::string DefaultText(const ArgDescriptor& descriptor)
{
    const MPArgReturn* value = descriptor.m_default.get();
    if (!value)
        return "";
    CString text;
    if (auto* flag = dynamic_cast<const MPArgReturnBool*>(value))
        text = flag->m_value ? "=true" : "=false";
    else if (auto* integer = dynamic_cast<const MPArgReturnInt*>(value))
        text.Format("=%d", int(integer->m_value));
    else if (auto* real = dynamic_cast<const MPArgReturnDouble*>(value))
        text.Format("=%.17g", real->m_value);
    else if (auto* string = dynamic_cast<const MPArgReturnString*>(value))
        text.Format("=\"%s\"", string->m_value);
    else if (auto* name = dynamic_cast<const MPArgReturnCollectionObjectName*>(value))
        text.Format("=type \"%s\"", name->m_value.m_type);
    else if (auto* list = dynamic_cast<const MPArgReturnArgList*>(value))
        text.Format("=entries of type \"%s\"", list->m_presetType);
    return text.GetString();
}

std::string ArgumentsText(const MPFunctTreeItem& node)
{
    std::string text;
    for (const auto& descriptor : node.m_descriptors) {
        if (!text.empty())
            text += "; ";
        text += std::to_string(descriptor->m_typeCode) + " " + descriptor->m_label.GetString() + DefaultText(*descriptor);
        if (descriptor->m_output)
            text += " (result)";
    }
    return text;
}

void ExpectNode(const MPWrapper& plan, int index, const CatalogueRow& row)
{
    const MPFunctTreeItem& node = plan.GetCatalogNode(index);
    SCOPED_TRACE(testing::Message() << "node " << index << ": " << row.id << " " << row.name);
    EXPECT_EQ(node.m_id, row.id);
    EXPECT_STREQ(node.m_name.GetString(), row.name);
    const std::string parent = node.m_parent < 0 ? "" : plan.GetCatalogNode(node.m_parent).m_name.GetString();
    EXPECT_EQ(parent, row.parent);
    EXPECT_LT(node.m_parent, index);
    EXPECT_EQ(node.m_command, row.command);
    EXPECT_EQ(node.m_hidden != 0, row.hidden);
    EXPECT_EQ(node.m_version, row.version);
    EXPECT_EQ(node.m_image, 0);
    EXPECT_EQ(ArgumentsText(node), row.arguments);
}

TEST(Catalogue, EveryNodeInRegistrationOrderWithItsArguments)
{
    MPWrapper plan;
    ASSERT_EQ(plan.GetCatalogSize(), int(std::size(catalogueRows)));
    for (int i = 0; i < plan.GetCatalogSize(); ++i)
        ExpectNode(plan, i, catalogueRows[i]);
}

TEST(Catalogue, TheQolaGroupFollowsOnlyForTheExactKeyword)
{
    CTDoc document;
    SetCurrentDoc(&document);
    document.m_nPlanDialogOption = 1;
    document.m_strPlanDialogText = "qola";
    EXPECT_EQ(MPWrapper().GetCatalogSize(), int(std::size(catalogueRows)));
    document.m_strPlanDialogText = "QOLA";
    MPWrapper plan;
    ASSERT_EQ(plan.GetCatalogSize(), int(std::size(catalogueRows) + std::size(qolaRows)));
    for (size_t i = 0; i < std::size(qolaRows); ++i)
        ExpectNode(plan, int(std::size(catalogueRows) + i), qolaRows[i]);
    SetCurrentDoc(nullptr);
}

// Every command a plan can hold runs a body: those of the catalogue (the QOLA group and hidden ones
// included) and those that stored plans hold although the catalogue does not offer them.
// The customer switch adds the thickness group after the unconditional roots and before the QOLA
// group, and changes nothing else; while it is off, the thickness steps are old style.
TEST(Catalogue, TheCustomerSwitchAddsOnlyTheThicknessGroup)
{
    const CatalogueRow thicknessRows[] = {
        {10000, "WYX Custom Operations...", "", 0, false, 0, ""},
        {10010, "Open Thickness File", "WYX Custom Operations...", 1, false, 0,
         "120 Output Thickness File; 138 Side-A Vector Group Name; 138 Side-B Vector Group Name; 138 Thickness "
         "Vector Group Name"},
        {10020, "Write Thickness Files", "WYX Custom Operations...", 1, false, 0,
         "120 Input Thickness File Name; 120 Output Thickness File Name; 138 Thickness Vector Group; 138 Side-A "
         "Vector Group; 101 Thickness Tolerance; 101 Thickness Bias Value (to be added to measured thickness)"},
    };
    CTDoc document;
    SetCurrentDoc(&document);
    document.m_nPlanDialogOption = 1;
    document.m_strPlanDialogText = "QOLA";
    EXPECT_TRUE(MPWrapper().IsOldStyleCommand(10010));
    EXPECT_TRUE(MPWrapper().IsOldStyleCommand(10020));

    ::setenv("VELTRANE_CUSTOMER_OPERATIONS", "1", 1);
    MPWrapper plan;
    ::unsetenv("VELTRANE_CUSTOMER_OPERATIONS");
    const int before = int(std::size(catalogueRows));
    ASSERT_EQ(plan.GetCatalogSize(), before + int(std::size(thicknessRows) + std::size(qolaRows)));
    for (int i = 0; i < before; ++i)
        ExpectNode(plan, i, catalogueRows[i]);
    for (size_t i = 0; i < std::size(thicknessRows); ++i)
        ExpectNode(plan, before + int(i), thicknessRows[i]);
    for (size_t i = 0; i < std::size(qolaRows); ++i)
        ExpectNode(plan, before + int(std::size(thicknessRows) + i), qolaRows[i]);
    EXPECT_EQ(plan.GetCatalogNode(before).m_icon, 728);
    EXPECT_FALSE(plan.IsOldStyleCommand(10010));
    SetCurrentDoc(nullptr);
}

TEST(Catalogue, EveryCommandHasABody)
{
    CTDoc document;
    SetCurrentDoc(&document);
    document.m_nPlanDialogOption = 1;
    document.m_strPlanDialogText = "QOLA";
    MPWrapper plan;
    for (int i = 0; i < plan.GetCatalogSize(); ++i) {
        const MPFunctTreeItem& node = plan.GetCatalogNode(i);
        if (node.IsCommand() && node.m_id != stepCommentCommand) {
            EXPECT_NE(FindMPCommandBody(node.m_id), nullptr) << node.m_id << " " << node.m_name.GetString();
        }
    }
    for (int id : {90, 2553, 2605, 2618, 2657, 10010, 10020, 10210})
        EXPECT_NE(FindMPCommandBody(id), nullptr) << id;
    SetCurrentDoc(nullptr);
}

TEST(Catalogue, LookupsSkipHiddenCommandsAndCategories)
{
    MPWrapper plan;
    int index = 0;
    EXPECT_FALSE(plan.FindCommandById(2800, index)); // five categories carry 2800
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(plan.FindCommandById(2810, index)); // hidden
    ASSERT_TRUE(plan.FindCommandById(2839, index));
    EXPECT_EQ(plan.GetCatalogNode(index).m_name, CString("Query Groups to Objects"));

    // Names compare as the program compares names: case and surrounding blanks do not matter, and
    // the hidden command of the same name is never the one found.
    for (const char* name : {"Query Groups to Objects", "query groups TO objects", "  QUERY GROUPS TO OBJECTS "}) {
        ASSERT_TRUE(plan.FindCommandByName(name, index)) << name;
        EXPECT_EQ(plan.GetCatalogNode(index).m_id, 2839) << name;
    }
    EXPECT_FALSE(plan.FindCommandByName("Query Groups", index));

    EXPECT_TRUE(plan.IsOldStyleCommand(2810));
    EXPECT_TRUE(plan.IsOldStyleCommand(2553)); // only the dispatcher knows it
    EXPECT_FALSE(plan.IsOldStyleCommand(2839));
    EXPECT_FALSE(plan.IsOldStyleCommand(8000));
    EXPECT_EQ(plan.GetCommandVersion(2015), 2);
    EXPECT_EQ(plan.GetCommandVersion(2553), -100);
    EXPECT_EQ(plan.GetCommandVersion(2800), 0); // the first node of the id, a category
}

// An argument goes to the first node with its id, category or command; an id no node has yet is
// refused and its default released (the sanitizer build sees a leak otherwise).
TEST(Catalogue, AnArgumentGoesToTheFirstNodeOfItsId)
{
    MPWrapper plan;
    const int size = plan.GetCatalogSize();
    EXPECT_FALSE(plan.AddArgument(424242, 100, "x", 0, MPArgReturnInt::Create(1)));
    EXPECT_EQ(plan.GetCatalogSize(), size);

    int firstAnalysis = -1, lastAnalysis = -1;
    for (int i = 0; i < size; ++i)
        if (!plan.GetCatalogNode(i).IsCommand() && plan.GetCatalogNode(i).m_id == 2800)
            (firstAnalysis < 0 ? firstAnalysis : lastAnalysis) = i;
    ASSERT_GE(lastAnalysis, 0) << "2800 names several categories";
    EXPECT_TRUE(plan.AddArgument(2800, 100, "x", 0, MPArgReturnInt::Create(1)));
    EXPECT_EQ(plan.GetCatalogNode(firstAnalysis).m_descriptors.size(), 1u);
    EXPECT_TRUE(plan.GetCatalogNode(lastAnalysis).m_descriptors.empty());

    int index = -1;
    ASSERT_TRUE(plan.FindCommandById(2839, index));
    const size_t before = plan.GetCatalogNode(index).m_descriptors.size();
    EXPECT_TRUE(plan.AddArgument(2839, 104, "Extra", 1, nullptr));
    ASSERT_EQ(plan.GetCatalogNode(index).m_descriptors.size(), before + 1);
    EXPECT_EQ(plan.GetCatalogNode(index).m_descriptors.back()->m_label, "Extra");
    EXPECT_EQ(plan.GetCatalogNode(index).m_descriptors.back()->m_output, 1);
}

TEST(Catalogue, StepsCopyDefaultsAndTakeFixedCountsForListCommands)
{
    MPWrapper plan;
    const struct {
        int id;
        int arguments;
    } fixed[] = {{2106, 1}, {2107, 3}, {2181, 2}, {2182, 3}, {1801, 0}, {1802, 1}, {1803, 2}, {2024, 8}};
    for (const auto& command : fixed) {
        int index;
        ASSERT_TRUE(plan.FindCommandById(command.id, index)) << command.id;
        MPStep step(&plan);
        step.CreateArguments(index);
        EXPECT_EQ(step.GetArgumentCount(), command.arguments) << command.id;
        EXPECT_EQ(step.m_commandId, command.id);
        EXPECT_EQ(step.m_catalogVersion, plan.GetCatalogNode(index).m_version);
    }

    // 2223 "Export ASCII Points": argument 5 defaults to false, argument 1 is a point group list.
    int index;
    ASSERT_TRUE(plan.FindCommandById(2223, index));
    MPStep first(&plan), second(&plan);
    first.CreateArguments(index);
    second.CreateArguments(index);
    auto* flag = dynamic_cast<MPArgReturnBool*>(first.GetArgumentAt(5)->GetOwnValue());
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->m_value, 0);
    flag->m_value = 1; // a step's value is its own copy
    EXPECT_EQ(dynamic_cast<MPArgReturnBool*>(second.GetArgumentAt(5)->GetOwnValue())->m_value, 0);
    EXPECT_FALSE(plan.GetCatalogNode(index).m_descriptors[5]->m_default.get() == first.GetArgumentAt(5)->GetOwnValue());
    EXPECT_TRUE(first.GetArgumentAt(0)->IsKindOf(RUNTIME_CLASS(MPFilePathArguement)));
    EXPECT_EQ(first.GetArgumentAt(0)->GetLabel(), CString("ASCII File Path"));

    ASSERT_TRUE(plan.FindCommandById(8000, index));
    MPStep comment(&plan);
    comment.CreateArguments(index);
    EXPECT_EQ(comment.m_rem, 1);
    EXPECT_THROW(comment.CreateArguments(plan.GetCatalogSize()), CInvalidArgException);
}

} // namespace

// Every plan shares the one catalogue the program built; a plan that changes its catalogue changes
// only its own.
TEST(Catalogue, PlansShareOneCatalogueAndAChangeStaysWithItsPlan)
{
    MPWrapper first, second;
    ASSERT_GT(first.GetCatalogSize(), 0);
    EXPECT_EQ(&first.GetCatalogNode(0), &second.GetCatalogNode(0)) << "the catalogue is built once";
    int index = -1;
    ASSERT_TRUE(first.FindCommandById(5301, index));
    first.HideCommand(5301);
    EXPECT_FALSE(first.FindCommandById(5301, index));
    EXPECT_TRUE(second.FindCommandById(5301, index));
    EXPECT_TRUE(MPWrapper().FindCommandById(5301, index));
    EXPECT_EQ(first.GetCatalogSize(), second.GetCatalogSize());
}
