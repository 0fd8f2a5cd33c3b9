#pragma once
// Base of the job tree's category folders: a collection shows one folder per item category, which
// stands for all items of that category and acts on them together. Folders are not stored.
#include "document/DatabaseItem.h"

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

    // Removes the nodes of the folder's items, then the folder's own node; each kind of folder knows its items.
    virtual void RemoveItemsFromTree();

    const CString& GetLabel() const { return m_label; }
    int GetImage() const { return m_image; }
    const CRuntimeClass* GetItemClass() const { return m_itemClass; }
    Collection* GetCollection() const { return m_collection; }

protected:
    CString m_label;
    int m_image = -1;
    const CRuntimeClass* m_itemClass = nullptr;
    Collection* m_collection = nullptr;
};
