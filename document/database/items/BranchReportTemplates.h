#pragma once
// The "VX Report Templates" folder of a collection: its report templates; it has no popup.
#include "document/database/items/BranchItemList.h"

class VXReport;

class BranchReportTemplates : public BranchItemList<BranchReportTemplates, VXReport>
{
    friend BranchItemList;

public:
    explicit BranchReportTemplates(Collection* collection);
    // Report templates do not move: the operator is told so.
    void MoveToCollection() override;

protected:
    BKWObArray<VXReport>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
};
