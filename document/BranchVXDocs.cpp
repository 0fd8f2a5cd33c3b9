/*
 * Ties a tree folder to the collection's VX document list, words its delete question and offers a
 * move of the whole list to another collection.
 */
#include "document/BranchVXDocs.h"

#include "document/Collection.h"
#include "document/CollectionVXDocs.h"
#include "document/MoveToCollection.h"
#include "olmarek/BKWLanguageSupport.h"

BranchVXDocs::BranchVXDocs(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Doc"), 27, RUNTIME_CLASS(VXDoc), collection, collection->GetVXDocs())
{
}

CString BranchVXDocs::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d VXDocs?", count);
    return question;
}

void BranchVXDocs::MoveToCollection()
{
    // The member pointer tells the shared routine which CollectionArray operation moves one item
    // of this kind.
    MoveAllToPickedCollection(GetCurrentDoc(), m_items, &CollectionArray::MoveVXDoc, false);
}
