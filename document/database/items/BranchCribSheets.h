#pragma once
// The "Crib Sheets" folder of a collection: its crib sheets.
#include "document/database/items/BranchItemList.h"

class CribSheet;

class BranchCribSheets : public BranchItemList<CribSheet>
{
public:
    explicit BranchCribSheets(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new CribSheet".
    void AddNew() override;

protected:
    CString GetDeleteQuestion(int count) const override;
    void InsertItem(DatabaseItem& item, HTREEITEM node) override;
    int GetPopupIndex() const override { return 25; }
    bool PopupNeedsDocument() const override { return true; }
};
