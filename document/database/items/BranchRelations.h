#pragma once
// The "Relationships" folder of a collection: its relationships.
#include "document/database/DatabaseBranchItem.h"

class BranchRelations : public DatabaseBranchItem
{
    DECLARE_DYNAMIC(BranchRelations)
public:
    explicit BranchRelations(Collection* collection);

    int InsertIntoTree(HTREEITEM parent) override;
    void RemoveItemsFromTree() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    // Relationships are made by a query between two objects: this only says so.
    void AddNew() override;
    // Asks, then removes every relationship through the object database.
    void Delete() override;
    // Moves every relationship to a collection the operator picks.
    void MoveToCollection() override;
    void ShowAll() override;
    void HideAll() override;
    void RefreshTreeChildren() override;
    // A new relationship report window on the collection's relationships (also on double click).
    void ShowProperties() override;

private:
    ItemWalk Walk();
    void SetAllShown(bool shown);
};
