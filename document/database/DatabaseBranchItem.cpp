#include "document/database/DatabaseBranchItem.h"

#include "document/CTDoc.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNAMIC(DatabaseBranchItem, DatabaseItem)

namespace
{
bool HideEmptyCategories()
{
    CTDoc* doc = GetCurrentDoc();
    return doc && doc->GetHideEmptyCategories();
}
} // namespace

int DatabaseBranchItem::InsertFolder(HTREEITEM parent, bool categoryEmpty, const ItemWalk& items,
                                     const std::function<void(DatabaseItem&, HTREEITEM)>& insertItem)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return 0;
    const bool hideEmpty = HideEmptyCategories();
    if (!m_treeItem) {
        if (hideEmpty && categoryEmpty)
            return 0;
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_label, m_image, this, false);
    }
    int inserted = 0;
    HTREEITEM node = m_treeItem;
    items([&](DatabaseItem& item) {
        insertItem(item, node);
        ++inserted;
    });
    if (hideEmpty && inserted == 0) {
        tree->DeleteItem(m_treeItem);
        m_treeItem = nullptr;
    }
    return inserted;
}

void DatabaseBranchItem::RemoveFolderFromTree(const ItemWalk& items)
{
    items([](DatabaseItem& item) { item.RemoveFromTree(); });
    RemoveFromTree();
}

void DatabaseBranchItem::AppendItems(const ItemWalk& items, BKWObArray<DatabaseItem>& out)
{
    items([&out](DatabaseItem& item) { out.Add(&item); });
}

bool DatabaseBranchItem::DeleteOwnNode()
{
    if (!m_treeItem)
        return true;
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return false;
    tree->DeleteItem(m_treeItem);
    m_treeItem = nullptr;
    return true;
}

bool DatabaseBranchItem::DeleteAllAfterAsking(const CString& question, const std::function<void()>& deleteItems,
                                              bool updateView)
{
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return false;
    deleteItems();
    if (!DeleteOwnNode())
        return false;
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return false;
    if (updateView)
        doc->UpdateTreeAndView();
    else
        doc->UpdateTree();
    return true;
}

int DatabaseBranchItem::ShowFolderPopup(int index, bool needsDocument, POINT* screenPos, CWnd* tree,
                                        const std::function<void(CMenu&)>& adjust)
{
    if (index < 0 || !screenPos || (needsDocument && !GetCurrentDoc()))
        return 0;
    JobTreePopup popup(index);
    if (!popup.Get())
        return 0;
    if (adjust)
        adjust(*popup.Get());
    return popup.Track(*screenPos, tree);
}

void DatabaseBranchItem::ClearAssociationsAfterAsking(const CString& question, const ItemWalk& items,
                                                      const ItemAction& clearPoints)
{
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    items([&clearPoints](DatabaseItem& item) {
        clearPoints(item);
        item.UpdateQuickReports();
        item.UpdateTreeLabel();
    });
    UpdateQuickReports();
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTree();
}
