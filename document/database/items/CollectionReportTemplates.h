#pragma once
// A collection's report definitions.
#include "document/database/CollectionItemList.h"
#include "document/database/ReportIndex.h"
#include "reports/VXReport.h"

class CollectionReportTemplates : public CollectionItemList<CollectionReportTemplates, VXReport, ReportIndex>
{
    DECLARE_SERIAL(CollectionReportTemplates)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const ReportIndex& index);

protected:
    void Attach(VXReport& item, const ReportIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const VXReport& item) const { return item.GetName(); }
};
