#include "document/database/items/BranchVXDocs.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionVXDocs.h"
#include "document/files/VXDoc.h"
#include "olmarek/BKWLanguageSupport.h"

BranchVXDocs::BranchVXDocs(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Doc"), 27, RUNTIME_CLASS(VXDoc), collection)
{
}

BKWObArray<VXDoc>& BranchVXDocs::Items() const
{
    return m_collection->GetVXDocs();
}

CString BranchVXDocs::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d VXDocs?", count);
    return question;
}

void BranchVXDocs::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveVXDoc, false);
}

void BranchVXDocs::AddNew()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->AddVXDoc(*m_collection);
}

void BranchVXDocs::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<VXDoc&>(item).InsertIntoBranch(*this);
}
