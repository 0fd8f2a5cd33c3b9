// The job tree services of every item: its node, its label and its expanded state.
#include "document/database/DatabaseItem.h"

#include "document/tree/VXTreeBase.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/WinSystem.h"

CTreeCtrl* DatabaseItem::GetTreeCtrl()
{
    // A tree whose window was never made, or is gone, keeps no nodes.
    VXTreeBase* tree = VXTreeBase::GetJobTree();
    CTreeCtrl* control = tree ? tree->GetTreeCtrl() : nullptr;
    return control && control->GetSafeHwnd() ? control : nullptr;
}

HTREEITEM DatabaseItem::InsertTreeItem(HTREEITEM parent, HTREEITEM insertAfter, const CString& label, int image,
                                       DatabaseItem* itemData, bool hasChildren)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return nullptr;
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(label.GetString());
    insert.item.lParam = reinterpret_cast<LPARAM>(itemData);
    if (image >= 0) {
        insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.iImage = image;
        insert.item.iSelectedImage = image;
    }
    if (hasChildren) {
        insert.item.mask |= TVIF_CHILDREN;
        insert.item.cChildren = 1;
    }
    return tree->InsertItem(&insert);
}

void DatabaseItem::RemoveFromTree()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!m_treeItem || !tree)
        return;
    tree->DeleteItem(m_treeItem);
    VXTreeBase* jobTree = VXTreeBase::GetJobTree();
    if (jobTree->GetCurrentItem() == this)
        jobTree->ClearCurrentItem();
    m_treeItem = nullptr;
}

BOOL DatabaseItem::ApplyExpandedState()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree || !m_treeItem)
        return FALSE;
    return tree->Expand(m_treeItem, m_expanded ? TVE_EXPAND : TVE_COLLAPSE);
}

int DatabaseItem::ShowContextMenuAtCursor()
{
    VXTreeBase* jobTree = VXTreeBase::GetJobTree();
    if (!jobTree)
        return 0;
    jobTree->SetCurrentItem(this);
    DWORD position = GetMessagePos();
    POINT screen{GET_X_LPARAM(LPARAM(position)), GET_Y_LPARAM(LPARAM(position))};
    return ShowContextMenu(&screen, jobTree->GetTreeCtrl());
}
