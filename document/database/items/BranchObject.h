#pragma once
// The folder of one class of geometric objects in a collection ("Frames", "Lines", ...): it lists
// every object of the collection that is of its item class or derived from it.
#include "document/database/DatabaseBranchItem.h"

class BranchObject : public DatabaseBranchItem
{
    DECLARE_DYNAMIC(BranchObject)
public:
    BranchObject(const CString& label, int image, const CRuntimeClass* itemClass, Collection* collection)
        : DatabaseBranchItem(label, image, itemClass, collection)
    {
    }

    // The folder's node, then a node for every object of the folder's class.
    int InsertIntoTree(HTREEITEM parent) override;
    void RemoveItemsFromTree() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    void ShowAll() override;
    void HideAll() override;
    // Moves every object of the folder's class to a collection the operator picks.
    void MoveToCollection() override;
    // "Delete All": every object of the folder's class, after the operator confirms.
    void Delete() override;

    // Replaces the text in the names of the folder's objects, each confirmed by the operator while
    // confirming is on (the operator may switch it off); true when a name changed.
    virtual bool Replace(const CString& find, const CString& replacement, bool& confirm);

protected:
    // Every object of the folder's class, in list order.
    ItemWalk Walk();
    bool IsCategoryEmpty() const;
};
