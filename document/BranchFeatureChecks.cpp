/*
 * Presents a collection's feature checks as a tree folder and deletes them after a question.
 * Deletion goes check by check through the object database when there is one, and straight from
 * the list otherwise.
 */
#include "document/BranchFeatureChecks.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckRef.h"
#include "olmarek/BKWLanguageSupport.h"

BranchFeatureChecks::BranchFeatureChecks(Collection* collection)
    : BranchItemList(BKWLang.Get("Feature Checks"), 23, RUNTIME_CLASS(FeatureCheckBase), collection,
                     collection->GetFeatureChecks())
{
}

void BranchFeatureChecks::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    // The pointers handed out still belong to the collection, so the caller must not delete them.
    ForEachItem([&out](DatabaseItem& item) { out.Add(&item); });
}

void BranchFeatureChecks::Delete()
{
    // The quick reports are refreshed only when the helper returns true.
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

void BranchFeatureChecks::DeleteItems()
{
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        m_items.DeleteAll();
        return;
    }
    // The rest move down after each removal, so index 0 is always the next one: three checks take
    // three calls. The loop ends only because each call shortens m_items.
    while (m_items.GetSize() > 0)
        database->RemoveFeatureCheck(FeatureCheckRef(m_collection->GetIndex(), FeatureCheckIndex(0)));
}
