// The editor's "Add Step" window: the catalogue tree in its two display modes, the insert popup of a
// right click, and double clicks on commands and categories.
#include "RunFixture.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/FancyTree.h"
#include "plans/editor/DMPEditor.h"
#include "plans/editor/DMPFunctionTree.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace function_tree_test
{
namespace
{

using platform::UserActions;
using platform::testing::FindLabel;

// Each test starts with a new plan whose editor is already open, and the destructor closes that
// editor again. The tests then drive the catalogue window through commands and simulated operator
// input, and read the outcome from the plan or from the controls.
class FunctionTree : public RunEngine
{
protected:
    FunctionTree()
    {
        auto* plan = new MPWrapper;
        EXPECT_TRUE(plan->OpenEditor());
        editor = plan->GetEditor();
    }
    ~FunctionTree() override
    {
        // The answer has to be scripted before IDCANCEL is sent, because SendMessage returns after
        // the editor has handled the command, so the question comes up inside that call. An
        // unmodified plan gets no scripted answer.
        if (editor->IsModified())
            ui.AnswerMessageBox(IDNO, "save the MP before exiting");
        editor->SendMessage(WM_COMMAND, IDCANCEL);
        platform::EventLoop::Get().PumpWaiting();
    }
    DMPFunctionTree& OpenTree()
    {
        // SendMessage runs the command before it returns, so the window can be fetched on the next
        // line without pumping messages. The result is dereferenced unchecked: call this where the
        // command is expected to open the window or find it open.
        editor->SendMessage(WM_COMMAND, IDC_MPE_ADD_STEP);
        return *editor->GetFunctionTree();
    }
    static CTreeCtrl& Tree(DMPFunctionTree& window)
    {
        return *static_cast<CTreeCtrl*>(window.GetDlgItem(int(IDC_MPF_TREE)));
    }
    // The tree items of the two commands the tests insert; false when either is missing.
    static bool FindCommands(CTreeCtrl& tree, HTREEITEM& integer, HTREEITEM& text)
    {
        // Both lookups run before the check, so both out parameters are written even when the
        // first label is missing.
        integer = FindLabel(tree, "Make a Integer");
        text = FindLabel(tree, "Make a String");
        return integer && text;
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        // The titles come from the plan and not from the editor's list control, so the comparisons
        // check the order in which the steps are stored.
        for (int i = 0; i < editor->GetPlan().GetStepCount(); ++i)
            titles.emplace_back(editor->GetPlan().GetStepAt(i)->m_title.GetString());
        return titles;
    }

    DMPEditor* editor = nullptr;
};

// The plan grows in three moves: the double click gives {Integer}, "insert before" puts String
// ahead of the step just added, giving {String, Integer}, and "insert at end" appends the second
// String. The rest of the test works on a category and must leave those three steps alone.
TEST_F(FunctionTree, RightAndDoubleClicksOnCommandsInsertCategoriesOnlyExpand)
{
    DMPFunctionTree& window = OpenTree();
    CTreeCtrl& tree = Tree(window);
    HTREEITEM integer = nullptr, text = nullptr;
    ASSERT_TRUE(FindCommands(tree, integer, text));
    // Opening the catalogue first matters further down: the double click on the category toggles
    // it, and the test expects that toggle to close it.
    UserActions::Click(window, int(IDC_MPF_EXPAND)); // the operator opens the catalogue

    tree.DoubleClickByOperator(integer); // no step selected: appended
    // The popup is answered while the right click is being handled, so the choice must be scripted
    // before the click.
    ui.AnswerMenu(ID_MPF_INSERT_BEFORE);
    tree.RightClickByOperator(text);
    ui.AnswerMenu(ID_MPF_INSERT_END);
    tree.RightClickByOperator(text);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Make a String", "Make a Integer", "Make a String"}));
    EXPECT_EQ(editor->GetSelectedStep(), 2) << "the new last step";

    HTREEITEM category = tree.GetParentItem(integer);
    tree.DoubleClickByOperator(category);
    EXPECT_FALSE(tree.GetItemState(category, TVIS_EXPANDED) & TVIS_EXPANDED) << "collapsed";
    tree.RightClickByOperator(category); // no popup on a category: the scripted host would fail on one
    UserActions::Click(window, int(IDC_MPF_EXPAND));
    EXPECT_TRUE(tree.GetItemState(category, TVIS_EXPANDED) & TVIS_EXPANDED);
    UserActions::Click(window, int(IDC_MPF_COLLAPSE));
    EXPECT_FALSE(tree.GetItemState(category, TVIS_EXPANDED) & TVIS_EXPANDED);
    // Neither the double click nor the right click on the category added a step.
    EXPECT_EQ(Titles().size(), 3u);
}

// "Insert before" needs a step to insert in front of. With none selected the new step goes to the
// end, which is told apart from inserting at the front because the plan already holds one step.
TEST_F(FunctionTree, InsertBeforeWithoutASelectedStepAppends)
{
    DMPFunctionTree& window = OpenTree();
    CTreeCtrl& tree = Tree(window);
    HTREEITEM integer = nullptr, text = nullptr;
    ASSERT_TRUE(FindCommands(tree, integer, text));
    tree.DoubleClickByOperator(integer);
    // The operator leaves no step selected in the editor's list.
    auto& list = *static_cast<CListCtrl*>(editor->GetDlgItem(int(IDC_MPE_STEP_LIST)));
    // A state of 0 under this mask clears both the selected and the focused bit of the first row.
    // The insertion left that row selected, so without this the popup would insert in front of it.
    list.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Makes the editor take over the list's selection now; the assertion below confirms that it
    // reads -1 before the popup is tried.
    editor->SelectStep();
    ASSERT_EQ(editor->GetSelectedStep(), -1);
    ui.AnswerMenu(ID_MPF_INSERT_BEFORE);
    tree.RightClickByOperator(text);
    // Had step 0 still been selected, the String step would come first.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Make a Integer", "Make a String"}));
}

TEST_F(FunctionTree, TheSearchModeFiltersUntilAllShowsTheWholeCatalogueAgain)
{
    DMPFunctionTree& window = OpenTree();
    CTreeCtrl& tree = Tree(window);
    EXPECT_FALSE(window.GetDlgItem(int(IDC_MPF_PATTERN))->IsWindowEnabled());
    UserActions::Click(window, int(IDC_MPF_SEARCH));
    EXPECT_TRUE(window.GetDlgItem(int(IDC_MPF_PATTERN))->IsWindowEnabled());
    // The pattern is in lower case and ends in a wildcard, so the match ignores case: "Make a
    // Integer" fits, while "Make a String" differs right after "make a ".
    UserActions::Type(window, int(IDC_MPF_PATTERN), "make a int*");
    EXPECT_NE(FindLabel(tree, "Make a Integer"), nullptr);
    EXPECT_EQ(FindLabel(tree, "Make a String"), nullptr);
    // The root item is the first top-level entry; having no sibling, it is the one category left.
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetRootItem()), nullptr) << "empty categories go";
    UserActions::Click(window, int(IDC_MPF_ALL));
    EXPECT_FALSE(window.GetDlgItem(int(IDC_MPF_PATTERN))->IsWindowEnabled());
    // The item is looked up afresh, since switching back to the whole catalogue refills the tree
    // and handles from before a refill must not be reused.
    HTREEITEM text = FindLabel(tree, "Make a String");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(tree.GetItemState(tree.GetParentItem(text), TVIS_EXPANDED) & TVIS_EXPANDED) << "fully expanded";
    // IDOK closes the window and the editor drops its pointer to it, so the references to the
    // window and the tree must not be used after this line.
    UserActions::Click(window, IDOK);
    EXPECT_EQ(editor->GetFunctionTree(), nullptr);
}

// The control's place in the window's client area.
CRect PlaceOf(DMPFunctionTree& window, UINT id)
{
    // GetWindowRect answers in screen coordinates. Converting them to client coordinates makes
    // rectangles taken before and after a resize comparable.
    CRect place;
    window.GetDlgItem(int(id))->GetWindowRect(&place);
    window.ScreenToClient(&place);
    return place;
}

// The places are recorded at the opening size and compared after growing by 100 across and 60
// down. The two amounts differ, so a control that follows the wrong edge shows up.
TEST_F(FunctionTree, ResizingStretchesTheTreeKeepsTheButtonsAtTheEdgesAndStopsAtTheMinimumSize)
{
    DMPFunctionTree& window = OpenTree();
    CRect client;
    window.GetClientRect(&client);
    const CRect tree = PlaceOf(window, IDC_MPF_TREE);
    const CRect add = PlaceOf(window, IDC_MPF_ADD);
    const CRect expand = PlaceOf(window, IDC_MPF_EXPAND);
    const CRect pattern = PlaceOf(window, IDC_MPF_PATTERN);
    const CRect label = PlaceOf(window, IDC_MPF_LIBRARY_LABEL);

    UserActions::Resize(window, client.Width() + 100, client.Height() + 60);
    // The tree keeps its top left corner and takes up the whole growth in both directions.
    EXPECT_EQ(PlaceOf(window, IDC_MPF_TREE), CRect(tree.left, tree.top, tree.right + 100, tree.bottom + 60));
    EXPECT_EQ(PlaceOf(window, IDC_MPF_ADD), CRect(add.left, add.top + 60, add.right, add.bottom + 60));
    EXPECT_EQ(PlaceOf(window, IDOK).bottom, PlaceOf(window, IDC_MPF_ADD).bottom);
    // The button keeps its size and follows the right edge, while the pattern box below keeps its
    // left side and widens.
    EXPECT_EQ(PlaceOf(window, IDC_MPF_EXPAND), CRect(expand.left + 100, expand.top, expand.right + 100, expand.bottom));
    EXPECT_EQ(PlaceOf(window, IDC_MPF_PATTERN), CRect(pattern.left, pattern.top, pattern.right + 100, pattern.bottom));
    EXPECT_EQ(PlaceOf(window, IDC_MPF_LIBRARY_LABEL), label) << "the label stays";

    UserActions::Resize(window, 120, 80);
    window.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(300, 350)) << "no smaller than the minimum tracking size";
    // The tree and the button both follow the bottom edge, so the gap between them must be the
    // same at the minimum size as it was at the start.
    EXPECT_EQ(PlaceOf(window, IDC_MPF_ADD).bottom - PlaceOf(window, IDC_MPF_TREE).bottom, add.bottom - tree.bottom);
}

// The tree is the class library's tree control. It opens with its nodes closed; "+" opens every node,
// "-" closes them again, and a refill ("All" chosen again) shows the whole catalogue opened.
TEST_F(FunctionTree, TheTreeIsTheLibrarysTreeClosedWhenItOpens)
{
    DMPFunctionTree& window = OpenTree();
    // The dynamic_cast checks the control's real class, which the static_cast in Tree() takes for
    // granted.
    auto* tree = dynamic_cast<FancyTree*>(window.GetDlgItem(int(IDC_MPF_TREE)));
    ASSERT_NE(tree, nullptr);
    HTREEITEM integer = nullptr, text = nullptr;
    ASSERT_TRUE(FindCommands(*tree, integer, text));
    const HTREEITEM category = tree->GetParentItem(integer);
    ASSERT_NE(category, nullptr);
    // The lambda reads the category handle found above, so it is good until the refill. After
    // "All" the items are looked up again and the state is read through the new handle.
    auto expanded = [&] { return (tree->GetItemState(category, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };
    EXPECT_FALSE(expanded());
    window.SendMessage(WM_COMMAND, IDC_MPF_EXPAND);
    EXPECT_TRUE(expanded());
    window.SendMessage(WM_COMMAND, IDC_MPF_COLLAPSE);
    EXPECT_FALSE(expanded());
    UserActions::Click(window, int(IDC_MPF_ALL));
    ASSERT_TRUE(FindCommands(*tree, integer, text));
    EXPECT_TRUE((tree->GetItemState(tree->GetParentItem(integer), TVIS_EXPANDED) & TVIS_EXPANDED) != 0);
}

TEST_F(FunctionTree, TheLibraryLabelIsBold)
{
    DMPFunctionTree& window = OpenTree();
    LOGFONT label{};
    ASSERT_NE(window.GetDlgItem(int(IDC_MPF_LIBRARY_LABEL))->GetFont(), nullptr);
    window.GetDlgItem(int(IDC_MPF_LIBRARY_LABEL))->GetFont()->GetLogFont(&label);
    EXPECT_EQ(label.lfWeight, FW_BOLD);
    const CFont* tree = window.GetDlgItem(int(IDC_MPF_TREE))->GetFont();
    LOGFONT other{};
    // A window without a font of its own returns null here; the zeroed LOGFONT then keeps weight
    // 0, which still differs from FW_BOLD.
    if (tree)
        tree->GetLogFont(&other);
    EXPECT_NE(other.lfWeight, FW_BOLD) << "only the label";
}

TEST_F(FunctionTree, TheWindowIsMadeInTheLanguageFontOverItsEditor)
{
    DMPFunctionTree& window = OpenTree();
    EXPECT_EQ(window.GetTemplateFontFace(), BKWLang.GetFontName());
    EXPECT_EQ(window.GetOwner(), editor);
    // The command is sent again while the window is open. Comparing addresses shows that the
    // editor kept the same window object.
    editor->SendMessage(WM_COMMAND, IDC_MPE_ADD_STEP);
    EXPECT_EQ(editor->GetFunctionTree(), &window) << "no second window while one is open";
}

} // namespace
} // namespace function_tree_test
