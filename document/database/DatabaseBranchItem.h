#pragma once
// Base of the job tree's category folders: a collection shows one folder per item category, which
// stands for all items of that category and acts on them together. Folders are not stored.
#include "document/database/DatabaseItem.h"

#include <functional>

class CMenu;
class Collection;

class DatabaseBranchItem : public DatabaseItem
{
    DECLARE_DYNAMIC(DatabaseBranchItem)
public:
    DatabaseBranchItem() = default;
    DatabaseBranchItem(const CString& label, int image, const CRuntimeClass* itemClass, Collection* collection)
        : m_label(label), m_image(image), m_itemClass(itemClass), m_collection(collection)
    {
    }

    // Removes the nodes of the folder's items, then the folder's own node; each kind of folder does.
    virtual void RemoveItemsFromTree() {}

    const CString& GetLabel() const { return m_label; }
    int GetImage() const { return m_image; }
    const CRuntimeClass* GetItemClass() const { return m_itemClass; }
    Collection* GetCollection() const { return m_collection; }

protected:
    using ItemAction = std::function<void(DatabaseItem&)>;
    // Calls the action for every item the folder shows, in list order.
    using ItemWalk = std::function<void(const ItemAction&)>;

    // Makes the folder's node after the parent's last child (none while the category is empty and
    // empty folders are hidden), lets every item make or refresh its node under it, and deletes the
    // node again when no item was there while empty folders are hidden. The number of items.
    int InsertFolder(HTREEITEM parent, bool categoryEmpty, const ItemWalk& items,
                     const std::function<void(DatabaseItem&, HTREEITEM)>& insertItem);
    // The nodes of the items, then the folder's own node.
    void RemoveFolderFromTree(const ItemWalk& items);
    // The folder's popup of the job tree menu at its position, adjusted; nothing while there is no
    // job when the popup needs one.
    int ShowFolderPopup(int index, bool needsDocument, POINT* screenPos, CWnd* tree,
                        const std::function<void(CMenu&)>& adjust = {});
    // The items, without copying them.
    static void AppendItems(const ItemWalk& items, BKWObArray<DatabaseItem>& out);
    // Deletes the folder's node after its items are gone; false without a job tree.
    bool DeleteOwnNode();
    // Asks the Yes/No question; on Yes deletes the items, then the folder's node, and refreshes the
    // tree (and the view). True when all of it was done.
    bool DeleteAllAfterAsking(const CString& question, const std::function<void()>& deleteItems, bool updateView);
    // "Clear All Point Associations": asks the Yes/No question; on Yes empties each item's measured
    // points, refreshes its reports and label, then the folder's reports and the tree.
    void ClearAssociationsAfterAsking(const CString& question, const ItemWalk& items, const ItemAction& clearPoints);

    CString m_label;
    int m_image = -1;
    const CRuntimeClass* m_itemClass = nullptr;
    Collection* m_collection = nullptr;
};
