#include "document/database/items/BranchCribSheets.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionCribSheets.h"
#include "instruments/CribSheet.h"
#include "olmarek/BKWLanguageSupport.h"

BranchCribSheets::BranchCribSheets(Collection* collection)
    : BranchItemList(BKWLang.Get("Crib Sheets"), 28, RUNTIME_CLASS(CribSheet), collection)
{
}

BKWObArray<CribSheet>& BranchCribSheets::Items() const
{
    return m_collection->GetCribSheets();
}

CString BranchCribSheets::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d CribSheets?", count);
    return question;
}

void BranchCribSheets::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveCribSheet, false);
}

void BranchCribSheets::AddNew()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->AddCribSheet(*m_collection);
}

void BranchCribSheets::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<CribSheet&>(item).InsertTreeNode(*this);
}
