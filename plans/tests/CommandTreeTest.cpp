// The catalogue as the editor's tree: every visible node under its category, or the commands whose
// translated names match a pattern under the categories that hold any; and the look-ups by id and name.
#include "RunFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPEditor.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_tree_test
{
namespace
{

// Top-level nodes' texts, each followed by its children's in brackets.
std::string Shape(const CTreeCtrl& tree, HTREEITEM item)
{
    std::string shape;
    for (; item; item = tree.GetNextSiblingItem(item)) {
        shape += std::string(tree.GetItemText(item).GetString());
        if (HTREEITEM child = tree.GetChildItem(item))
            shape += "[" + Shape(tree, child) + "]";
        shape += ";";
    }
    return shape;
}

class CommandTree : public RunEngine
{
protected:
    // A plan whose catalogue is a small one: two categories, one of them empty, with a nested one
    // holding two commands, one of them hidden.
    CommandTree()
    {
        plan = new MPWrapper;
        plan->DeleteCatalog();
        const int tools = plan->AddCommand(-1, "Tools", 0, 0, -1, 0);
        plan->AddCommand(-1, "Empty", 0, 0, -1, 0);
        const int nested = plan->AddCommand(-1, "Nested", 0, 0, tools, 0);
        plan->AddCommand(7, "Make a Integer", 0, 1, nested, 0);
        plan->AddCommand(8, "Make a Double", 0, 1, nested, 0);
        plan->AddCommand(9, "Hidden Tool", 0, 1, tools, 0);
        plan->HideCommand(9);
        EXPECT_TRUE(plan->OpenEditor());
        EXPECT_TRUE(tree.Create(WS_POPUP, CRect(0, 0, 10, 10), nullptr, 1));
    }
    ~CommandTree() override
    {
        plan->GetEditor()->SendMessage(WM_COMMAND, IDCANCEL); // the editor deletes the plan
        platform::EventLoop::Get().PumpWaiting();
    }

    std::string Fill(const char* filter)
    {
        plan->FillCommandTree(tree, filter);
        return Shape(tree, tree.GetRootItem());
    }

    MPWrapper* plan = nullptr;
    CTreeCtrl tree;
};

TEST_F(CommandTree, AFilterKeepsTheMatchingCommandsUnderTheirCategories)
{
    EXPECT_EQ(Fill(""), "Tools[Nested[Make a Integer;Make a Double;];];Empty;");
    EXPECT_EQ(Fill("*int*"), "Tools[Nested[Make a Integer;];];");
    EXPECT_EQ(Fill("nothing"), "");
    EXPECT_EQ(Fill("make a ?ouble"), "Tools[Nested[Make a Double;];];");
    ASSERT_NE(plan->GetCommandTreeHandle(4), nullptr);
    EXPECT_EQ(tree.GetItemData(static_cast<HTREEITEM>(plan->GetCommandTreeHandle(4))), 4u);
    EXPECT_EQ(plan->GetCommandTreeHandle(3), nullptr); // filtered out
    EXPECT_EQ(plan->GetCommandTreeHandle(1), nullptr); // pruned
    plan->ClearCommandTreeHandles();
    EXPECT_EQ(plan->GetCommandTreeHandle(4), nullptr);
}

TEST_F(CommandTree, LookUpsPassOverHiddenNodesAndCategories)
{
    int index = 0;
    EXPECT_TRUE(plan->FindCommandById(8, index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(plan->FindCommandById(9, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(plan->FindCommandByName("make a integer", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(plan->FindCommandByName("Tools", index));
    EXPECT_FALSE(plan->FindCommandByName("Hidden Tool", index));
    EXPECT_EQ(plan->TranslateCommandName("Make a Double"), "Make a Double");
}

// A hidden category is not shown and its visible commands stand at the root; the filter is tested
// against the translated names, the look-up by name against the stored ones.
TEST_F(CommandTree, AHiddenCategorysCommandsStandAtTheRootAndTheFilterReadsTranslatedNames)
{
    const int hidden = plan->AddCommand(50, "Hidden Category", 0, 0, -1, 0);
    plan->AddCommand(51, "Make a String", 0, 1, hidden, 0);
    plan->HideCommand(50);
    EXPECT_EQ(Fill(""), "Tools[Nested[Make a Integer;Make a Double;];];Empty;Make a String;");
    EXPECT_EQ(Fill("*string*"), "Make a String;");

    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    ScratchFolder::Write(language, "Make a Double\tEine Zahl machen\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    EXPECT_EQ(Fill("*zahl*"), "Tools[Nested[Eine Zahl machen;];];");
    EXPECT_EQ(Fill("*double*"), "");
    int index = -1;
    EXPECT_TRUE(plan->FindCommandByName("Make a Double", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(plan->FindCommandByName("Eine Zahl machen", index));
    BKWLang.Unload();
}

// Plans start on the program's catalogue; a plan that fills a tree takes a copy of its own, whose
// nodes keep the items of that tree, whatever another plan's tree shows or drops.
class SharedCatalogue : public RunEngine
{
};

TEST_F(SharedCatalogue, EachPlanKeepsTheItemsOfItsOwnTree)
{
    MPWrapper* first = new MPWrapper;
    MPWrapper* second = new MPWrapper;
    ASSERT_EQ(&first->GetCatalogNode(0), &second->GetCatalogNode(0));
    ASSERT_TRUE(first->OpenEditor());
    ASSERT_TRUE(second->OpenEditor());
    CTreeCtrl firstTree, secondTree;
    ASSERT_TRUE(firstTree.Create(WS_POPUP, CRect(0, 0, 10, 10), nullptr, 1));
    ASSERT_TRUE(secondTree.Create(WS_POPUP, CRect(0, 0, 10, 10), nullptr, 2));
    first->FillCommandTree(firstTree, "");
    second->FillCommandTree(secondTree, "");
    HTREEITEM root = firstTree.GetRootItem();
    ASSERT_NE(root, nullptr);
    const int index = int(firstTree.GetItemData(root));
    ASSERT_NE(&first->GetCatalogNode(index), &second->GetCatalogNode(index));
    EXPECT_EQ(first->GetCatalogNode(index).m_treeItem, root);
    ASSERT_EQ(first->GetCommandTreeHandle(index), root);
    EXPECT_EQ(second->GetCommandTreeHandle(index), secondTree.GetRootItem());
    EXPECT_NE(second->GetCommandTreeHandle(index), root);
    secondTree.DeleteAllItems();
    EXPECT_EQ(first->GetCommandTreeHandle(index), root);
    EXPECT_EQ(firstTree.GetItemText(root), first->TranslateCommandName(first->GetCatalogNode(index).m_name));
    for (MPWrapper* plan : {first, second})
        plan->GetEditor()->SendMessage(WM_COMMAND, IDCANCEL); // the editor deletes the plan
    platform::EventLoop::Get().PumpWaiting();
}

// The plan's own copy of the catalogue, made when it first fills a tree, holds the conditional
// commands of the moment its catalogue was built, not of the moment the copy is made.
TEST_F(SharedCatalogue, APlansOwnCopyKeepsTheCommandsItsCatalogueWasBuiltWith)
{
    document.m_nPlanDialogOption = 1;
    document.m_strPlanDialogText = "QOLA";
    MPWrapper* qola = new MPWrapper;
    document.m_nPlanDialogOption = 0;
    MPWrapper* plain = new MPWrapper;
    document.m_nPlanDialogOption = 1; // switched on again: the plain plan's copy stays without them
    int index = -1;
    ASSERT_TRUE(qola->FindCommandById(10210, index));
    ASSERT_FALSE(plain->FindCommandById(10210, index));
    for (MPWrapper* plan : {qola, plain}) {
        ASSERT_TRUE(plan->OpenEditor());
        CTreeCtrl tree;
        ASSERT_TRUE(tree.Create(WS_POPUP, CRect(0, 0, 10, 10), nullptr, 1));
        plan->FillCommandTree(tree, "Angular Point Build");
        EXPECT_EQ(tree.GetRootItem() != nullptr, plan == qola);
    }
    EXPECT_TRUE(qola->FindCommandById(10210, index));
    EXPECT_FALSE(plain->FindCommandById(10210, index));
    for (MPWrapper* plan : {qola, plain})
        plan->GetEditor()->SendMessage(WM_COMMAND, IDCANCEL); // the editor deletes the plan
    platform::EventLoop::Get().PumpWaiting();
}

TEST(CommandTreeWithoutEditor, NothingIsFilledWhileThePlanHasNoEditor)
{
    MPWrapper plan;
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_POPUP, CRect(0, 0, 10, 10), nullptr, 1));
    plan.FillCommandTree(tree, "");
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

} // namespace
} // namespace command_tree_test
