#pragma once
// The "VX Reports" folder of a collection: its report documents.
#include "document/database/items/BranchItemList.h"

class VXReportDoc;

class BranchReports : public BranchItemList<BranchReports, VXReportDoc>
{
    friend BranchItemList;

public:
    explicit BranchReports(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;

    // "Combine All to PDF": every report document of the collection, in list order, into one PDF file.
    void ToggleShow() override;

protected:
    BKWObArray<VXReportDoc>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    static constexpr int kPopup = 27;
    static constexpr bool kPopupNeedsDocument = true;
};
