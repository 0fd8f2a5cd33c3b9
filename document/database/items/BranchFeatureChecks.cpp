#include "document/database/items/BranchFeatureChecks.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

BranchFeatureChecks::BranchFeatureChecks(Collection* collection)
    : BranchItemList(BKWLang.Get("Feature Checks"), 23, RUNTIME_CLASS(FeatureCheckBase), collection)
{
}

void BranchFeatureChecks::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    AppendItems(Walk(), out);
}

void BranchFeatureChecks::Delete()
{
    if (DeleteAllAfterAsking(
            GetDeleteQuestion(int(Items().GetSize())), [this] { DeleteItems(); }, false))
        UpdateQuickReports();
}

BKWObArray<FeatureCheckBase>& BranchFeatureChecks::Items() const
{
    return m_collection->GetFeatureChecks();
}

CString BranchFeatureChecks::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("%s %d %s?", BKWLang.Get("Remove"), count, BKWLang.Get("Feature Checks"));
    return question;
}

void BranchFeatureChecks::InsertItem(DatabaseItem& item, HTREEITEM node)
{
    static_cast<FeatureCheckBase&>(item).InsertTreeItem(node);
}

void BranchFeatureChecks::DeleteItems()
{
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        Items().DeleteAll();
        return;
    }
    while (Items().GetSize() > 0)
        database->RemoveFeatureCheck(FeatureCheckRef(m_collection->GetIndex(), FeatureCheckIndex(0)));
}

void BranchFeatureChecks::ClearAssociations()
{
    ClearAssociationsAfterAsking(
        BKWLang.Get("Are you sure you want to clear all point associations for all Feature Checks?"), Walk(),
        [](DatabaseItem& item) {
            if (auto* check = dynamic_cast<FeatureCheckBase*>(&item)) {
                PointBucketArray& buckets = check->GetMeasuredPoints();
                for (unsigned long b = 0; b < buckets.GetBucketCount(); ++b)
                    buckets.GetBucket(int(b))->DeleteAll();
            }
        });
}
