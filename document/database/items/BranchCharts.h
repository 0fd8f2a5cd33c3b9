#pragma once
// The "Charts" folder of a collection: its charts.
#include "document/database/items/BranchItemList.h"

class Wiggle;

class BranchCharts : public BranchItemList<BranchCharts, Wiggle>
{
    friend BranchItemList;

public:
    explicit BranchCharts(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new Chart".
    void AddNew() override;

protected:
    BKWObArray<Wiggle>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    static constexpr int kPopup = 16;
    static constexpr bool kPopupNeedsDocument = true;
};
