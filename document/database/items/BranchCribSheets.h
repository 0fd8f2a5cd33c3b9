#pragma once
// The "Crib Sheets" folder of a collection: its crib sheets.
#include "document/database/items/BranchItemList.h"

class CribSheet;

class BranchCribSheets : public BranchItemList<BranchCribSheets, CribSheet>
{
    friend BranchItemList;

public:
    explicit BranchCribSheets(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new CribSheet".
    void AddNew() override;

protected:
    BKWObArray<CribSheet>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    static constexpr int kPopup = 25;
    static constexpr bool kPopupNeedsDocument = true;
};
