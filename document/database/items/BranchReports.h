#pragma once
// The "VX Reports" folder of a collection: its report documents.
#include "document/database/items/BranchItemList.h"

class VXReportDoc;

class BranchReports : public BranchItemList<VXReportDoc>
{
public:
    explicit BranchReports(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;

    // "Combine All to PDF": every report document of the collection, in list order, into one PDF file.
    void ToggleShow() override;

protected:
    CString GetDeleteQuestion(int count) const override;
    void InsertItem(DatabaseItem& item, HTREEITEM node) override;
    int GetPopupIndex() const override { return 27; }
    bool PopupNeedsDocument() const override { return true; }
};
