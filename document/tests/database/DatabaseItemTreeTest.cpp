// Items in the job tree: their nodes, labels and expanded state, and what deletion does to the
// tree's current item.
#include "app/CMainFrame.h"
#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks that job items and their nodes in the main window's tree stay in step, using a real frame
// loaded on a new document. The fixture keeps a pointer to the frame's tree, and the tests let
// items insert, expand, relabel or remove their nodes and then ask that tree what it holds.
// PlainItem gives the base the smallest possible insertion, while the Collection tests use the
// real one. MenuHost copies a popup's entries before the scripted answer is given. The last test
// destroys the frame, after which the tree pointer must not be used.
class PlainItem : public DatabaseItem
{
public:
    int InsertIntoTree(HTREEITEM parent) override
    {
        // The returned node has to be kept in the item, because RemoveFromTree and
        // ApplyExpandedState take no node as an argument.
        m_treeItem = InsertTreeItem(parent, TVI_LAST, "Item", 3, this, false);
        return 1;
    }
};

// Keeps the first command of every popup it is asked to show.
class MenuHost : public platform::testing::ScriptedUi
{
public:
    UINT TrackPopupMenu(const platform::PopupMenuRequest& request) override
    {
        // This list grows with every popup, so its size also tells how many were shown, while the
        // entries below are replaced each time.
        firstCommands.push_back(request.menu->GetMenuItemID(0));
        entries.clear();
        for (int i = 0; i < request.menu->GetMenuItemCount(); ++i) {
            CString text;
            // Texts are read by position because a separator has no command id to look it up by;
            // it leaves an empty string in the list.
            request.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
            entries.push_back(text.GetString());
        }
        return ScriptedUi::TrackPopupMenu(request);
    }
    std::vector<UINT> firstCommands;
    // The texts of the last popup's entries, separators and submenus included.
    std::vector<std::string> entries;
};

class ItemTree : public ::testing::Test
{
protected:
    // The document is set up before the frame loads on it, and the tree pointer is taken last, as
    // the tree exists only once the frame is loaded. If loading fails, the assertion ends the
    // setup and the test body does not run.
    void SetUp() override
    {
        doc.OnNewDocument();
        ASSERT_TRUE(LoadFrameOnDocument(frame, doc, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        application.m_pMainWnd = &frame;
        tree = &frame.GetTreeBar().GetTree();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, the frame before the application, so the
        // application must let go of its main window first.
        application.m_pMainWnd = nullptr;
    }
    int Image(HTREEITEM node)
    {
        // Both values start at -2, which is neither a real image nor the -1 for no image, so a
        // call that writes nothing cannot pass for a result.
        int image = -2;
        int selected = -2;
        tree->GetItemImage(node, image, selected);
        EXPECT_EQ(image, selected);
        return image;
    }

    MenuHost ui;
    CWinApp application{"Veltrane"};
    CTDoc doc;
    CMainFrame frame;
    CVXTree* tree = nullptr;
};

TEST_F(ItemTree, InsertedNodesCarryTheItemTheirImageAndAnnouncedChildren)
{
    ASSERT_EQ(DatabaseItem::GetTreeCtrl(), static_cast<CTreeCtrl*>(tree));
    PlainItem folder;
    PlainItem leaf;
    // The last argument announces children before there are any; the leaf below is inserted
    // without that announcement.
    HTREEITEM folderNode = DatabaseItem::InsertTreeItem(TVI_ROOT, TVI_LAST, "Folder", 7, &folder, true);
    HTREEITEM leafNode = DatabaseItem::InsertTreeItem(folderNode, TVI_LAST, "Leaf", -1, &leaf, false);
    EXPECT_EQ(tree->GetItemText(folderNode), CString("Folder"));
    EXPECT_EQ(tree->GetItemData(folderNode), DWORD_PTR(&folder));
    EXPECT_EQ(Image(folderNode), 7);
    EXPECT_TRUE(tree->ItemHasChildren(folderNode)) << "an expand button before the children exist";
    EXPECT_EQ(tree->GetParentItem(leafNode), folderNode);
    EXPECT_EQ(Image(leafNode), 0) << "image -1 sets no image";
}

TEST_F(ItemTree, RemovingANodeForgetsItAndTheCurrentItem)
{
    // The item is held by a pointer so that the test can delete it at a chosen moment, while the
    // tree still exists.
    auto item = std::make_unique<PlainItem>();
    item->InsertIntoTree(TVI_ROOT);
    HTREEITEM node = item->GetTreeItem();
    tree->SetCurrentItem(item.get());
    item->RemoveFromTree();
    EXPECT_FALSE(tree->IsItem(node));
    EXPECT_EQ(item->GetTreeItem(), nullptr);
    EXPECT_EQ(tree->GetCurrentItem(), nullptr);

    // After the removal the same item can be inserted again; this second node is the one that the
    // deletion has to take away.
    item->InsertIntoTree(TVI_ROOT);
    HTREEITEM again = item->GetTreeItem();
    tree->SetCurrentItem(item.get());
    item.reset();
    EXPECT_FALSE(tree->IsItem(again)) << "a deleted item takes its node with it";
    EXPECT_EQ(tree->GetCurrentItem(), nullptr);
}

TEST_F(ItemTree, ExpandedStateFollowsTheFlag)
{
    PlainItem parent;
    parent.InsertIntoTree(TVI_ROOT);
    // A tree control does not expand a node that has no children, so the parent needs one for its
    // flag to have an effect.
    PlainItem child;
    child.InsertIntoTree(parent.GetTreeItem());
    parent.SetExpanded(true);
    parent.ApplyExpandedState();
    EXPECT_TRUE(tree->GetItemState(parent.GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
    parent.SetExpanded(false);
    parent.ApplyExpandedState();
    EXPECT_FALSE(tree->GetItemState(parent.GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(ItemTree, ACollectionMakesItsNodeOnceAndRestoresItsExpandedState)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    // This starts from a collection without a node, so the first insertion below has to make one
    // and the second finds it there.
    collection.RemoveAllFromTree();
    collection.SetExpanded(false);
    // A new node answers with the tree's answer to its collapse (done), a refreshed one with its
    // number of branches.
    EXPECT_EQ(collection.InsertIntoTree(nullptr), TRUE);
    HTREEITEM node = collection.GetTreeItem();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(tree->GetItemText(node), collection.GetName());
    EXPECT_EQ(Image(node), 26);
    EXPECT_EQ(tree->GetItemData(node), DWORD_PTR(&collection));

    EXPECT_EQ(collection.InsertIntoTree(nullptr), 33);
    EXPECT_EQ(collection.GetTreeItem(), node) << "a later refresh keeps the node";
    EXPECT_FALSE(tree->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED);

    collection.SetName("Renamed");
    // The new name is brought to the tree by this explicit call, which changes the text of the
    // existing node.
    collection.UpdateTreeLabel();
    EXPECT_EQ(tree->GetItemText(node), CString("Renamed"));
}

TEST_F(ItemTree, ACollectionShowsItsPopupAndBecomesTheTreesCurrentItem)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    // The popup opens inside the next call, so its answer must be scripted beforehand.
    ui.AnswerMenu(0);
    collection.ShowContextMenuAtCursor();
    EXPECT_EQ(tree->GetCurrentItem(), &collection);
    ASSERT_EQ(ui.firstCommands.size(), 1u);
    EXPECT_EQ(ui.firstCommands[0], ID_MAKE_ACTIVE) << "\"Make active default Collection\" heads the collection's popup";
    const std::vector<std::string> entries = {"Make active default Collection",
                                              "",
                                              "Properties",
                                              "Rename",
                                              "Copy",
                                              "Move",
                                              "Delete",
                                              "Delete Multiple Collections",
                                              "",
                                              "Hide All",
                                              "Show All",
                                              "Highlight",
                                              "",
                                              "New Collection",
                                              "Change Order In List",
                                              "Move Collection to Folder",
                                              "",
                                              "Composite Quick Report",
                                              "",
                                              "Inspection"};
    EXPECT_EQ(ui.entries, entries);
}

TEST_F(ItemTree, WithoutAJobTreeEveryTreeServiceIsANoOp)
{
    // Only the window is destroyed; the frame object lives on, and the items must notice by
    // themselves that there is no tree to work on.
    frame.DestroyWindow();
    EXPECT_EQ(DatabaseItem::GetTreeCtrl(), nullptr);
    PlainItem item;
    EXPECT_EQ(DatabaseItem::InsertTreeItem(nullptr, nullptr, "x", 1, &item, false), nullptr);
    item.RemoveFromTree();
    item.ApplyExpandedState();
    // This collection belongs to no document, and its insertion must return 0 without a tree.
    Collection collection;
    EXPECT_EQ(collection.InsertIntoTree(nullptr), 0);
}

} // namespace
