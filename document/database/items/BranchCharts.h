#pragma once
// The "Charts" folder of a collection: its charts.
#include "document/database/items/BranchItemList.h"

class Wiggle;

class BranchCharts : public BranchItemList<Wiggle>
{
public:
    explicit BranchCharts(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new Chart".
    void AddNew() override;

protected:
    CString GetDeleteQuestion(int count) const override;
    void InsertItem(DatabaseItem& item, HTREEITEM node) override;
    int GetPopupIndex() const override { return 16; }
    bool PopupNeedsDocument() const override { return true; }
};
