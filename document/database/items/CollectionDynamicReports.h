#pragma once
// A collection's designed reports.
#include "document/database/CollectionItemList.h"
#include "document/database/VXDynamicReportIndex.h"
#include "reports/VXDynamicReport.h"

class BlobRef;
class MergeHelper;
class PictureRef;
class RelationshipRef;

class CollectionDynamicReports : public CollectionItemList<CollectionDynamicReports, VXDynamicReport, VXDynamicReportIndex>
{
    DECLARE_SERIAL(CollectionDynamicReports)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const VXDynamicReportIndex& index);
    // Finds the designed report of the name, or adds a new empty one of exactly that name; always true.
    bool FindOrCreate(const CString& name, VXDynamicReportIndex& found)
    {
        if (FindByName(name, found))
            return true;
        auto* report = new VXDynamicReport;
        report->SetName(name);
        found = Add(report);
        return true;
    }

    // Reference upkeep, passed to every item in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int RemapCollectionIndices(MergeHelper& tables);
    int OnBlobChanged(const BlobRef& changed);
    int OnRelationshipRemoved(const RelationshipRef& removed);
    int OnPictureRemoved(const PictureRef& removed);

protected:
    void Attach(VXDynamicReport& item, const VXDynamicReportIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const VXDynamicReport& item) const { return item.GetName(); }
};
