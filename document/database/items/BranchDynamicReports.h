#pragma once
// The "VX Dynamic Reports" folder of a collection: its dynamic reports.
#include "document/database/items/BranchItemList.h"

class VXDynamicReport;

class BranchDynamicReports : public BranchItemList<VXDynamicReport>
{
public:
    explicit BranchDynamicReports(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;

protected:
    CString GetDeleteQuestion(int count) const override;
    void InsertItem(DatabaseItem& item, HTREEITEM node) override;
    int GetPopupIndex() const override { return 27; }
    bool PopupNeedsDocument() const override { return true; }
};
