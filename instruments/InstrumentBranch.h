#pragma once
// The "Instruments" folder of a collection: its instruments and the commands on all of them.
#include "document/database/DatabaseBranchItem.h"

class InstrumentBranch : public DatabaseBranchItem
{
    DECLARE_DYNAMIC(InstrumentBranch)
public:
    explicit InstrumentBranch(Collection* collection);

    // The folder's node is always its collection's first, also when it appears after the others.
    int InsertIntoTree(HTREEITEM parent) override;
    void RemoveItemsFromTree() override;
    // The instruments' popup, "Show" checked while the job shows instruments.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    // Switches the job's show-instruments flag.
    void ToggleShow() override;
    // Every instrument shown or hidden; the job's show-instruments flag is set either way.
    void ShowAll() override;
    void HideAll() override;
    // Moves every instrument of the collection to a collection the operator picks.
    void MoveToCollection() override;

private:
    ItemWalk Walk();
    void SetAllShown(bool shown);
};
