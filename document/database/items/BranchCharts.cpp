#include "document/database/items/BranchCharts.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionCharts.h"
#include "olmarek/BKWLanguageSupport.h"

BranchCharts::BranchCharts(Collection* collection)
    : BranchItemList(BKWLang.Get("Charts"), 25, RUNTIME_CLASS(Wiggle), collection)
{
}

BKWObArray<Wiggle>& BranchCharts::Items() const
{
    return m_collection->GetCharts();
}

CString BranchCharts::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d Charts?", count);
    return question;
}

void BranchCharts::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveChart, false);
}

void BranchCharts::AddNew()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->AddChart(*m_collection);
}

void BranchCharts::InsertItem(DatabaseItem& item, HTREEITEM node)
{
    static_cast<Wiggle&>(item).InsertIntoBranch(node);
}
