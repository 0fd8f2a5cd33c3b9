// The job tree with multiple selection: a node's selection covers its subtree, the multi-item commands
// act once on each top-most selected item, and the context menus follow the selection.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "controls/CVXMultiSelTree.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/DatabaseItem.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace multi_sel_job_tree
{
std::vector<CString> g_calls;

// A job item that records the multi-item operations by its name.
class Item : public DatabaseItem
{
public:
    explicit Item(const char* name) : m_name(name) {}
    void ToggleHighlight() override { g_calls.push_back("Highlight " + m_name); }
    void Delete() override { g_calls.push_back("Delete " + m_name); }
    void Rename() override { g_calls.push_back("Rename " + m_name); }
    int ShowContextMenu(POINT* point, CWnd* tree) override
    {
        g_calls.push_back("Menu " + m_name);
        // Goes on to the real implementation after recording, so the item's own menu is still
        // shown.
        return DatabaseItem::ShowContextMenu(point, tree);
    }
    // TVI_LAST keeps siblings in the order of insertion, which the expected lists rely on.
    void Insert(HTREEITEM parent) { node = DatabaseItem::InsertTreeItem(parent, TVI_LAST, m_name, 3, this, false); }
    CString m_name;
    // Null until Insert has run; the tests click and query the item through this handle.
    HTREEITEM node = nullptr;
};

// Keeps the entries of the menus it is asked to show.
class MenuHost : public platform::ScriptedUiHost
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        // Holds the latest menu only, so a test can open several in turn.
        entries.clear();
        for (int i = 0; i < request.menu->GetMenuItemCount(); ++i) {
            CString text;
            request.menu->GetMenuString(i, text, MF_BYPOSITION);
            entries.push_back(text);
        }
        return ScriptedUiHost::TrackPopupMenu(request);
    }
    std::vector<CString> entries;
};

// The main frame's multi-selection tree, the job tree in use under the developer option MULTISELTREE.
class MultiSelJobTree : public testing::Test
{
protected:
    // This body runs after the members are constructed, so app and frame already exist when the
    // option is set. It takes effect through ReadDevOptions in SetUp, which must come before the
    // frame is loaded.
    MultiSelJobTree() { platform::SetCommandLineArguments({"/DEV:MULTISELTREE"}); }
    // The arguments outlive the fixture, so they are cleared for the tests that follow.
    ~MultiSelJobTree() override { platform::SetCommandLineArguments({}); }
    void SetUp() override
    {
        g_calls.clear();
        app.ReadDevOptions();
        app.m_pMainWnd = &frame;
        ASSERT_TRUE(LoadFrameOnDocument(frame, document, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        ASSERT_NE(tree.GetSafeHwnd(), nullptr);
        tree.MoveWindow(0, 0, 300, 600);
        // Items are inserted without naming a tree, so the active one has to be this one before
        // the first Insert.
        ASSERT_EQ(CVXTree::GetActiveTree(), static_cast<VXTreeBase*>(&tree));
        ASSERT_EQ(VXTreeBase::GetJobTree(), static_cast<VXTreeBase*>(&tree));
        // Collection (Points (P1, P2), O1, O2, O3)
        collection.Insert(TVI_ROOT);
        points.Insert(collection.node);
        p1.Insert(points.node);
        p2.Insert(points.node);
        for (Item* object : {&o1, &o2, &o3})
            object->Insert(collection.node);
        // Expanded after the children are in, because a node without children has nothing to
        // expand; Below also needs O3 to be visible.
        tree.Expand(collection.node, TVE_EXPAND);
        tree.Expand(points.node, TVE_EXPAND);
    }
    // frame is destroyed before app, as members go in reverse order, so app must not keep pointing
    // at it.
    void TearDown() override { app.m_pMainWnd = nullptr; }
    std::vector<DatabaseItem*> Items() const
    {
        std::vector<DatabaseItem*> items;
        tree.GetSelectedItems(items);
        return items;
    }
    bool IsSelected(const Item& item) const { return tree.GetItemState(item.node, TVIS_SELECTED) & TVIS_SELECTED; }
    void RightPressAt(CPoint client)
    {
        CPoint screen = client;
        tree.ClientToScreen(&screen);
        // Sets the position that code asking for the last message's position will get, to match
        // the point passed on.
        platform::SetMessagePos(screen);
        tree.OpenContextMenu(screen);
        // Handles what opening the menu has posted, so its effects are there when the caller
        // checks them.
        platform::EventLoop::Get().PumpWaiting();
    }
    // A point 40 pixels under O3, the last row of the fixture's hierarchy, and so on empty space.
    CPoint Below() const
    {
        CRect last;
        tree.GetItemRect(o3.node, &last, FALSE);
        return CPoint(10, last.bottom + 40);
    }

    MenuHost host;
    CTApp app;
    CTDoc document;
    CMainFrame frame;
    // Refers into frame and must be declared after it.
    CVXMultiSelTree& tree = frame.GetTreeBar().GetMultiSelTree();
    Item collection{"Collection"}, points{"Points"}, p1{"P1"}, p2{"P2"}, o1{"O1"}, o2{"O2"}, o3{"O3"};
};

TEST_F(MultiSelJobTree, ANodeStandsForItsSubtree)
{
    tree.ClickByOperator(collection.node);
    for (const Item* item : {&points, &p1, &p2, &o1, &o2, &o3})
        EXPECT_TRUE(IsSelected(*item)) << item->m_name;
    // Seven nodes are highlighted, yet the list holds Collection alone, since it covers the rest.
    EXPECT_EQ(Items(), (std::vector<DatabaseItem*>{&collection}));

    // Ctrl on a point deselects it and everything above it; the rest stays selected.
    tree.ClickByOperator(p1.node, MK_CONTROL);
    for (const Item* item : {&collection, &points, &p1})
        EXPECT_FALSE(IsSelected(*item)) << item->m_name;
    for (const Item* item : {&p2, &o1, &o2, &o3})
        EXPECT_TRUE(IsSelected(*item)) << item->m_name;
    // With Collection and Points no longer selected, P2 and the three objects are each top-most
    // and appear one by one.
    EXPECT_EQ(Items(), (std::vector<DatabaseItem*>{&p2, &o1, &o2, &o3}));
}

TEST_F(MultiSelJobTree, OneSelectedNodeBecomesTheCurrentItem)
{
    tree.ClickByOperator(o2.node);
    EXPECT_EQ(tree.GetCurrentItem(), &o2);
    tree.ClickByOperator(o3.node, MK_CONTROL);
    EXPECT_EQ(tree.GetCurrentItem(), &o2) << "several selected: the current item stays";
}

TEST_F(MultiSelJobTree, HighlightActsOnEachTopMostItem)
{
    tree.ClickByOperator(points.node);
    for (const Item* object : {&o1, &o2, &o3})
        tree.ClickByOperator(object->node, MK_CONTROL);
    tree.SendMessage(WM_COMMAND, ID_HIGHLIGHT, 0);
    // P1 and P2 are selected through Points but get no call of their own.
    EXPECT_EQ(g_calls, (std::vector<CString>{"Highlight Points", "Highlight O1", "Highlight O2", "Highlight O3"}));
}

TEST_F(MultiSelJobTree, SeveralSelectedOfferOnlyDeleteAll)
{
    tree.ClickByOperator(points.node);
    tree.ClickByOperator(o1.node, MK_CONTROL);
    host.AnswerMenu(ID_DELETE);
    // The press is on empty space and leaves the selection as it was.
    RightPressAt(Below());
    EXPECT_EQ(host.entries, (std::vector<CString>{"Delete All"}));
    EXPECT_EQ(g_calls, (std::vector<CString>{"Delete Points", "Delete O1"}));
}

// An item whose deletion takes another item (and its node) with it.
class Owner : public Item
{
public:
    using Item::Item;
    void Delete() override
    {
        Item::Delete();
        // The pointer is cleared before the object goes, so a repeated Delete finds null and does
        // nothing more.
        delete std::exchange(dependent, nullptr);
    }
    Item* dependent = nullptr;
};

// An item whose node goes with it, as the job's items' nodes do.
class NodeOwner : public Item
{
public:
    using Item::Item;
    void InsertOwned(HTREEITEM parent)
    {
        Insert(parent);
        // Insert only fills node; setting m_treeItem as well hands the node to the item, so that
        // deleting the item removes it from the tree.
        m_treeItem = node;
    }
};

TEST_F(MultiSelJobTree, DeleteAllSkipsItemsThatAnEarlierDeletionRemoved)
{
    Owner owner("Owner");
    owner.Insert(TVI_ROOT);
    // On the heap because Owner::Delete deletes it; the pointer is dead once the command below has
    // run.
    auto* dependent = new NodeOwner("Dependent");
    dependent->InsertOwned(TVI_ROOT);
    owner.dependent = dependent;
    tree.ClickByOperator(owner.node);
    tree.ClickByOperator(dependent->node, MK_CONTROL);
    tree.ClickByOperator(o1.node, MK_CONTROL);
    tree.SendMessage(WM_COMMAND, ID_DELETE, 0);
    // The order is that of the tree, not of the clicks: O1 sits above Owner. Dependent was
    // selected too, but is gone by its turn and leaves no entry.
    EXPECT_EQ(g_calls, (std::vector<CString>{"Delete O1", "Delete Owner"}));
}

TEST_F(MultiSelJobTree, OneSelectedShowsTheCurrentItemsMenuOrTheTreeOptions)
{
    // No current item yet: empty space shows the tree options, whose commands reach the job.
    const bool hidden = document.GetHideEmptyCategories();
    host.AnswerMenu(ID_HIDE_EMPTY_CATEGORIES);
    RightPressAt(Below());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(host.entries.empty());
    // The flipped setting shows that the chosen command travelled from the tree to the document.
    EXPECT_NE(document.GetHideEmptyCategories(), hidden);

    tree.ClickByOperator(o1.node);
    host.AnswerMenu(ID_RENAME);
    RightPressAt(Below());
    // The press is again on empty space, so the menu comes from the current item, not from a node
    // under the pointer. Choosing Rename in it logs nothing further; the rename entry comes from
    // the command sent next.
    EXPECT_EQ(g_calls, (std::vector<CString>{"Menu O1"}));
    tree.SendMessage(WM_COMMAND, ID_RENAME, 0);
    EXPECT_EQ(g_calls.back(), CString("Rename O1"));
}
} // namespace multi_sel_job_tree
