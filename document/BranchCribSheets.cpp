/*
 * Ties a tree folder to the collection's own crib-sheet list and words its delete question; a move
 * hands that same list, not a copy, to the shared move routine.
 */
#include "document/BranchCribSheets.h"

#include "document/Collection.h"
#include "document/CollectionCribSheets.h"
#include "document/MoveToCollection.h"
#include "olmarek/BKWLanguageSupport.h"

// The collection must not be null: its list is fetched while the base is being built.
BranchCribSheets::BranchCribSheets(Collection* collection)
    : BranchItemList(BKWLang.Get("Crib Sheets"), 28, RUNTIME_CLASS(CribSheet), collection, collection->GetCribSheets())
{
}

CString BranchCribSheets::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d CribSheets?", count);
    return question;
}

void BranchCribSheets::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), m_items, &CollectionArray::MoveCribSheet, false);
}
