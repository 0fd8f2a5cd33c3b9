#pragma once
// The "VX Dynamic Reports" folder of a collection: its dynamic reports.
#include "document/database/items/BranchItemList.h"

class VXDynamicReport;

class BranchDynamicReports : public BranchItemList<BranchDynamicReports, VXDynamicReport>
{
    friend BranchItemList;

public:
    explicit BranchDynamicReports(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;

protected:
    BKWObArray<VXDynamicReport>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    static constexpr int kPopup = 27;
    static constexpr bool kPopupNeedsDocument = true;
};
