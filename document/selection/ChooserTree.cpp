/*
 * Prepares and fills a tree of folders and collections for choosers. Styles and images are set
 * first, then the folder hierarchy is added recursively, with a callback supplying what goes under
 * each collection. The finished tree can then be opened or shut as a whole.
 */
#include "document/selection/ChooserTree.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/selection/JobTreeImages.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/StockFont.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"

namespace
{
// Children are handled before their parent. The starting item itself is not touched, which is why
// TVI_ROOT, which is no real node, can be passed in.
void ExpandBelow(CTreeCtrl& tree, HTREEITEM item, UINT code)
{
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        ExpandBelow(tree, child, code);
        tree.Expand(child, code);
    }
}
} // namespace

void ChooserTree::Prepare(CTreeCtrl& tree, CImageList& images, bool single)
{
    // The first argument takes styles off and the second puts them on, so check boxes are removed
    // for a single choice and added otherwise.
    tree.ModifyStyle(single ? TVS_CHECKBOXES : 0, TVS_LINESATROOT | TVS_HASBUTTONS | (single ? 0 : TVS_CHECKBOXES));
    images.Create(GetSystemMetrics(SM_CXICON) / 2, GetSystemMetrics(SM_CYICON) / 2, ILC_MASK, 20, 0);
    images.AddBitmapStrip(IDB_JOB_TREE_IMAGES, 35, RGB(255, 255, 255));
    tree.SetFont(StockGuiFont());
    // The tree does not copy the image list, so the caller's images must outlive its use here.
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.SetIndent(3);
}

void ChooserTree::ExpandAll(CTreeCtrl& tree, bool expand)
{
    CWaitCursor wait;
    tree.SetRedraw(FALSE);
    ExpandBelow(tree, TVI_ROOT, expand ? TVE_EXPAND : TVE_COLLAPSE);
    tree.SetRedraw(TRUE);
}

void ChooserTree::AddFolder(CTreeCtrl& tree, CollectionArray& database, CollectionFolder& folder, HTREEITEM parent,
                            const std::function<void(Collection&, HTREEITEM)>& addItems)
{
    HTREEITEM node = parent;
    // For a root holding A, which holds B, A goes directly under parent and B under A's node.
    if (folder.GetParentFolder()) {
        const int image = folder.IsExpanded() ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
        node = tree.InsertItem(folder.GetName(), image, image, parent, TVI_LAST);
        // Stored as a CollectionFolder pointer, so it must be cast back to that same type.
        tree.SetItemData(node, DWORD_PTR(&folder));
    }
    for (unsigned long i = 0; i < folder.GetSize(); ++i) {
        FolderItemObject* entry = folder.GetAt(i);
        if (auto* sub = dynamic_cast<CollectionFolder*>(entry)) {
            AddFolder(tree, database, *sub, node, addItems);
        } else if (auto* item = dynamic_cast<CollectionRefFolderItem*>(entry)) {
            Collection* collection = database.GetCollection(item->GetCollectionRef());
            if (!collection)
                continue;
            const int image = JobTreeImages::Collection;
            HTREEITEM collectionNode = tree.InsertItem(collection->GetName(), image, image, node, TVI_LAST);
            addItems(*collection, collectionNode);
            // Expanding comes after addItems, because a node without children cannot open.
            tree.Expand(collectionNode, TVE_EXPAND);
        }
    }
    if (node != parent)
        tree.Expand(node, TVE_EXPAND);
}
