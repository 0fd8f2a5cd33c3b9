#pragma once
// The "1-D Data" folder of a collection: its 1-D data sets.
#include "document/database/DatabaseBranchItem.h"

class BranchOneD : public DatabaseBranchItem
{
    DECLARE_DYNAMIC(BranchOneD)
public:
    explicit BranchOneD(Collection* collection);

    int InsertIntoTree(HTREEITEM parent) override;
    void RemoveItemsFromTree() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // Appends an empty data set and opens its properties.
    void AddNew() override;
    // Only refreshes the tree and the view: the data sets are kept.
    void Delete() override;

private:
    ItemWalk Walk();
};
