#pragma once
// A collection's report documents.
#include "document/database/CollectionItemList.h"
#include "document/database/VXReportDocIndex.h"
#include "reports/VXReportDoc.h"

class CollectionReports : public CollectionItemList<CollectionReports, VXReportDoc, VXReportDocIndex>
{
    DECLARE_SERIAL(CollectionReports)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const VXReportDocIndex& index);
    // Finds the report document of the name, or adds a new one of that name; always true.
    bool FindOrCreate(const CString& name, VXReportDocIndex& found)
    {
        if (FindByName(name, found))
            return true;
        auto* report = new VXReportDoc;
        report->SetName(name);
        found = Add(report);
        return true;
    }

protected:
    void Attach(VXReportDoc& item, const VXReportDocIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const VXReportDoc& item) const { return item.GetName(); }
};
