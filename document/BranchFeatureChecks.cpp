#include "document/BranchFeatureChecks.h"

#include "document/Collection.h"
#include "document/CollectionFeatureChecks.h"
#include "olmarek/BKWLanguageSupport.h"

BranchFeatureChecks::BranchFeatureChecks(Collection* collection)
    : BranchItemList(BKWLang.Get("Feature Checks"), 23, RUNTIME_CLASS(FeatureCheckBase), collection,
                     collection->GetFeatureChecks())
{
}

void BranchFeatureChecks::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    ForEachItem([&out](DatabaseItem& item) { out.Add(&item); });
}

void BranchFeatureChecks::Delete()
{
    if (DeleteAllAfterAsking(
            GetDeleteQuestion(int(m_items.GetSize())), [this] { DeleteItems(); }, false))
        UpdateQuickReports();
}

CString BranchFeatureChecks::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("%s %d %s?", BKWLang.Get("Remove"), count, BKWLang.Get("Feature Checks"));
    return question;
}
