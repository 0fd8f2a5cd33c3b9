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

    // Makes the folder's node (none while the category is empty and empty folders are hidden), then
    // lets every item make or refresh its node under it.
    int InsertIntoTree(HTREEITEM parent) override;
    // The folder's popup of the job tree menu, when the folder has one.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;

    // Removes the nodes of the folder's items, then the folder's own node.
    virtual void RemoveItemsFromTree();

    // Calls the action for every item the folder shows, in list order.
    virtual void ForEachItem(const std::function<void(DatabaseItem&)>& action);

    const CString& GetLabel() const { return m_label; }
    int GetImage() const { return m_image; }
    const CRuntimeClass* GetItemClass() const { return m_itemClass; }
    Collection* GetCollection() const { return m_collection; }

protected:
    virtual bool IsCategoryEmpty();
    // Makes or refreshes the item's node under the folder's node.
    virtual void InsertItem(DatabaseItem& item, HTREEITEM node) { item.InsertIntoTree(node); }
    // Position of the folder's popup in the job tree menu; -1 for none.
    virtual int GetPopupIndex() const { return -1; }
    // Folders whose popup is shown only while a job is open.
    virtual bool PopupNeedsDocument() const { return false; }
    virtual void AdjustPopup(CMenu&) {}
    // Deletes the folder's node after its items are gone; false without a job tree.
    bool DeleteOwnNode();
    // Asks the Yes/No question; on Yes deletes the items, then the folder's node, and refreshes the
    // tree (and the view). True when all of it was done.
    bool DeleteAllAfterAsking(const CString& question, const std::function<void()>& deleteItems, bool updateView);
    // "Clear All Point Associations": asks the Yes/No question; on Yes empties each item's measured
    // points, refreshes its reports and label, then the folder's reports and the tree.
    void ClearAssociationsAfterAsking(const CString& question, const std::function<void(DatabaseItem&)>& clearPoints);

    CString m_label;
    int m_image = -1;
    const CRuntimeClass* m_itemClass = nullptr;
    Collection* m_collection = nullptr;
};
