#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/WinSystem.h"

#include "testsupport/platform/UiTestSupport.h"

#include <string>

namespace {

constexpr int IDC_TREE = 300;

// A host that counts the content changes the model reports, to see redraw suspension.
class CountingHost : public platform::testing::ScriptedUi {
public:
    void OnWindowChanged(CWnd&, platform::WindowChange change) override
    {
        if (change == platform::WindowChange::Content)
            ++contentChanges;
    }
    int contentChanges = 0;
};

// A dialog-like parent that records the tree's notifications and can refuse the next ones.
class TreeParent : public CWnd {
public:
    TreeParent()
    {
        for (UINT code : {TVN_ITEMEXPANDING, TVN_ITEMEXPANDED, TVN_SELCHANGING, TVN_SELCHANGED, TVN_DELETEITEM,
                          UINT(NM_CLICK), UINT(NM_DBLCLK), TVN_BEGINLABELEDIT, TVN_ENDLABELEDIT})
            MapNotify(code, IDC_TREE, [this](NMHDR* header, LRESULT* result) { Record(header, result); });
        MapNotify(TVN_GETDISPINFO, IDC_TREE, [this](NMHDR* header, LRESULT*) {
            auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
            info->item.cChildren = info->item.lParam == 42 ? 1 : 0;
            log.push_back("dispinfo");
        });
    }

    void Record(NMHDR* header, LRESULT* result)
    {
        const auto* tv = reinterpret_cast<NMTREEVIEW*>(header);
        std::string entry;
        switch (header->code) {
        case TVN_ITEMEXPANDING:
            entry = std::string(tv->action == TVE_EXPAND ? "expanding " : "collapsing ") + Text(tv->itemNew.hItem);
            if (onExpanding)
                onExpanding(tv->itemNew.hItem);
            break;
        case TVN_ITEMEXPANDED:
            entry = "expanded " + Text(tv->itemNew.hItem);
            break;
        case TVN_SELCHANGING:
            entry = "selchanging " + Text(tv->itemOld.hItem) + ">" + Text(tv->itemNew.hItem) + " " +
                    std::to_string(tv->action);
            break;
        case TVN_SELCHANGED:
            entry = "selchanged " + Text(tv->itemOld.hItem) + ">" + Text(tv->itemNew.hItem);
            break;
        case TVN_DELETEITEM:
            entry = "deleted " + std::to_string(tv->itemOld.lParam);
            break;
        case NM_CLICK: {
            UINT flags = 0;
            CPoint at(GET_X_LPARAM(GetMessagePos()), GET_Y_LPARAM(GetMessagePos()));
            tree->ScreenToClient(&at);
            const HTREEITEM hit = tree->HitTest(at, &flags);
            entry = "click " + Text(hit) + ((flags & TVHT_ONITEMSTATEICON) ? " on check " : " on label ") +
                    std::to_string(tree->GetCheck(hit));
            break;
        }
        case NM_DBLCLK:
            entry = "dblclk";
            break;
        case TVN_BEGINLABELEDIT:
            entry = "beginedit";
            break;
        case TVN_ENDLABELEDIT: {
            const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
            entry = std::string("endedit ") + (info->item.pszText ? info->item.pszText : "(cancelled)");
            break;
        }
        default:
            entry = "other";
        }
        log.push_back(entry);
        *result = (header->code == TVN_ENDLABELEDIT ? acceptEdit : refuse) ? TRUE : FALSE;
    }

    std::string Text(HTREEITEM item) const { return item ? std::string(tree->GetItemText(item).GetString()) : "-"; }

    CTreeCtrl* tree = nullptr;
    std::vector<std::string> log;
    bool refuse = false;
    bool acceptEdit = false;
    std::function<void(HTREEITEM)> onExpanding;
};

class UiTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 300, 400),
                                &parent, IDC_TREE));
        parent.tree = &tree;
    }
    HTREEITEM Insert(const char* text, HTREEITEM under = TVI_ROOT, LPARAM data = 0, int children = -2)
    {
        TVINSERTSTRUCT insert;
        insert.hParent = under;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM | (children != -2 ? TVIF_CHILDREN : 0);
        insert.item.pszText = const_cast<char*>(text);
        insert.item.lParam = data;
        insert.item.cChildren = children;
        return tree.InsertItem(&insert);
    }

    CountingHost ui;
    TreeParent parent;
    CTreeCtrl tree;
};

TEST_F(UiTree, ItemsAnnouncedWithChildrenAreFilledWhenTheOperatorExpandsThem)
{
    const HTREEITEM folder = Insert("Folder", TVI_ROOT, 1, 1);
    EXPECT_TRUE(tree.ItemHasChildren(folder));
    EXPECT_EQ(tree.GetChildItem(folder), nullptr);
    parent.onExpanding = [&](HTREEITEM item) {
        if (!tree.GetChildItem(item))
            Insert("Child", item, 2);
    };
    EXPECT_TRUE(tree.ExpandByOperator(folder, true));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"expanding Folder", "expanded Folder"}));
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
    EXPECT_EQ(parent.Text(tree.GetChildItem(folder)), "Child");
    EXPECT_EQ(parent.Text(tree.GetNextVisibleItem(folder)), "Child");

    parent.log.clear();
    EXPECT_TRUE(tree.ExpandByOperator(folder, false));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"collapsing Folder", "expanded Folder"}));
    EXPECT_EQ(tree.GetNextVisibleItem(folder), nullptr);
}

TEST_F(UiTree, TheProgramsExpandNotifiesOnlyTheFirstTime)
{
    const HTREEITEM folder = Insert("Folder");
    Insert("Child", folder);
    EXPECT_TRUE(tree.Expand(folder, TVE_EXPAND));
    EXPECT_TRUE(tree.Expand(folder, TVE_COLLAPSE));
    EXPECT_TRUE(tree.Expand(folder, TVE_EXPAND));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"expanding Folder", "expanded Folder"}));
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDEDONCE));
}

TEST_F(UiTree, ARefusedOrChildlessExpansionLeavesTheItemCollapsed)
{
    const HTREEITEM folder = Insert("Folder", TVI_ROOT, 1, 1);
    parent.refuse = true;
    EXPECT_FALSE(tree.ExpandByOperator(folder, true));
    EXPECT_FALSE(tree.GetItemState(folder, TVIS_EXPANDED));

    parent.refuse = false;
    const HTREEITEM leaf = Insert("Leaf", TVI_ROOT, 3, 0);
    EXPECT_FALSE(tree.ExpandByOperator(leaf, true));
}

// The keypad's *: the selected item and everything below it expand, the children each expansion makes
// included; items beside it and a refused one stay closed.
TEST_F(UiTree, TheKeypadsStarExpandsTheSelectedSubtreeWithTheChildrenItMakes)
{
    const HTREEITEM folder = Insert("Folder", TVI_ROOT, 1, 1);
    const HTREEITEM beside = Insert("Beside", TVI_ROOT, 1, 1);
    parent.onExpanding = [&](HTREEITEM item) {
        const std::string text = parent.Text(item);
        parent.refuse = text == "Folder+++";
        if (parent.refuse || tree.GetChildItem(item))
            return;
        Insert((text + "+").c_str(), item, 1, 1); // a child that makes one of its own when it expands
        Insert((text + " leaf").c_str(), item, 3, 0);
    };
    ASSERT_TRUE(tree.SelectItem(folder));
    parent.log.clear();
    tree.SendMessage(WM_KEYDOWN, VK_MULTIPLY, 0);
    std::vector<std::string> expanded;
    for (const std::string& entry : parent.log)
        if (entry.rfind("expanded ", 0) == 0)
            expanded.push_back(entry.substr(9));
    EXPECT_EQ(expanded, (std::vector<std::string>{"Folder", "Folder+", "Folder++"}));
    const HTREEITEM refused = tree.GetChildItem(tree.GetChildItem(tree.GetChildItem(folder)));
    EXPECT_EQ(parent.Text(refused), "Folder+++");
    EXPECT_FALSE(tree.GetItemState(refused, TVIS_EXPANDED));
    EXPECT_FALSE(tree.GetItemState(beside, TVIS_EXPANDED));
    EXPECT_EQ(tree.GetChildItem(beside), nullptr);
}

TEST_F(UiTree, TheParentTellsWhetherACallbackItemHasChildren)
{
    const HTREEITEM asks = Insert("Asks", TVI_ROOT, 42, I_CHILDRENCALLBACK);
    const HTREEITEM none = Insert("None", TVI_ROOT, 7, I_CHILDRENCALLBACK);
    EXPECT_TRUE(tree.ItemHasChildren(asks));
    EXPECT_FALSE(tree.ItemHasChildren(none));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"dispinfo", "dispinfo"}));
}

TEST_F(UiTree, EveryChangeOfTheSelectionIsAnnouncedAndCanBeRefused)
{
    const HTREEITEM a = Insert("A");
    const HTREEITEM b = Insert("B");
    EXPECT_TRUE(tree.SelectItem(a));
    tree.ClickByOperator(b);
    EXPECT_EQ(parent.log, (std::vector<std::string>{"selchanging ->A 0", "selchanged ->A", "selchanging A>B 1",
                                                   "selchanged A>B", "click B on label 0"}));
    EXPECT_EQ(tree.GetSelectedItem(), b);
    EXPECT_TRUE(tree.GetItemState(b, TVIS_SELECTED));
    EXPECT_FALSE(tree.GetItemState(a, TVIS_SELECTED));

    parent.refuse = true;
    EXPECT_FALSE(tree.SelectItem(a));
    EXPECT_EQ(tree.GetSelectedItem(), b);
}

TEST_F(UiTree, SelectingAHiddenItemExpandsItsParentsAndCollapsingMovesTheSelectionUp)
{
    const HTREEITEM folder = Insert("Folder");
    const HTREEITEM child = Insert("Child", folder);
    tree.SelectItem(child);
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
    tree.Expand(folder, TVE_COLLAPSE);
    EXPECT_EQ(tree.GetSelectedItem(), folder);
}

TEST_F(UiTree, DeletingAnItemDeletesItsDescendantsAndMovesAwayTheSelection)
{
    const HTREEITEM folder = Insert("Folder", TVI_ROOT, 1);
    const HTREEITEM child = Insert("Child", folder, 2);
    const HTREEITEM next = Insert("Next", TVI_ROOT, 3);
    tree.SelectItem(child);
    parent.log.clear();

    EXPECT_TRUE(tree.DeleteItem(folder));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"selchanging Child>Next 0", "selchanged Child>Next", "deleted 2",
                                                   "deleted 1"}));
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_FALSE(tree.IsItem(child));
    EXPECT_EQ(tree.GetItemText(child), "");
    EXPECT_FALSE(tree.SetItemData(child, 5));
    EXPECT_EQ(tree.GetSelectedItem(), next);
}

TEST_F(UiTree, TheOperatorsClickOnACheckBoxComesBeforeTheCheckChanges)
{
    CTreeCtrl checks;
    ASSERT_TRUE(checks.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &parent, IDC_TREE + 1));
    parent.tree = &checks;
    parent.MapNotify(NM_CLICK, IDC_TREE + 1, [this](NMHDR* header, LRESULT* result) { parent.Record(header, result); });
    const HTREEITEM item = checks.InsertItem("Point");
    EXPECT_FALSE(checks.GetCheck(item));
    checks.ToggleCheckByOperator(item);
    EXPECT_EQ(parent.log, std::vector<std::string>{"click Point on check 0"});
    EXPECT_TRUE(checks.GetCheck(item));
    EXPECT_EQ(checks.GetSelectedItem(), nullptr);
}

TEST_F(UiTree, ADoubleClickTogglesExpansionUnlessTheParentHandlesIt)
{
    const HTREEITEM folder = Insert("Folder");
    Insert("Child", folder);
    tree.DoubleClickByOperator(folder);
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
    parent.refuse = true;
    tree.DoubleClickByOperator(folder);
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
}

TEST_F(UiTree, LabelsEditedByTheOperatorAreKeptWhenTheParentAccepts)
{
    const HTREEITEM item = Insert("Old");
    tree.EndLabelEditByOperator(item, "Refused");
    EXPECT_EQ(tree.GetItemText(item), "Old");
    parent.acceptEdit = true;
    tree.EndLabelEditByOperator(item, nullptr);
    EXPECT_EQ(tree.GetItemText(item), "Old");
    tree.EndLabelEditByOperator(item, "New");
    EXPECT_EQ(tree.GetItemText(item), "New");
    EXPECT_EQ(parent.log, (std::vector<std::string>{"beginedit", "endedit Refused", "beginedit",
                                                   "endedit (cancelled)", "beginedit", "endedit New"}));
}

TEST_F(UiTree, ChildrenSortByTextOrByTheCallersOrder)
{
    const HTREEITEM root = Insert("Root");
    Insert("b", root, 2);
    Insert("C", root, 3);
    Insert("a", root, 1);
    tree.SortChildren(root);
    std::string order;
    for (HTREEITEM i = tree.GetChildItem(root); i; i = tree.GetNextSiblingItem(i))
        order += parent.Text(i);
    EXPECT_EQ(order, "abC");

    TVSORTCB sort;
    sort.hParent = root;
    sort.lpfnCompare = [](LPARAM a, LPARAM b, LPARAM) { return int(b - a); };
    tree.SortChildrenCB(&sort);
    order.clear();
    for (HTREEITEM i = tree.GetChildItem(root); i; i = tree.GetNextSiblingItem(i))
        order += parent.Text(i);
    EXPECT_EQ(order, "Cba");
}

TEST_F(UiTree, SuspendedRedrawReportsNoContentChanges)
{
    tree.SetRedraw(FALSE);
    const int before = ui.contentChanges;
    for (int i = 0; i < 10; ++i)
        Insert("Item");
    EXPECT_EQ(ui.contentChanges, before);
    tree.SetRedraw(TRUE);
    Insert("Last");
    EXPECT_GT(ui.contentChanges, before);
}

} // namespace
