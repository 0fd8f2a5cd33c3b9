#pragma once
// "Move to another Collection": the operator picks a collection, starting from the active one, and the
// job relocates the item (or every item of a folder) there through the move of the item's kind.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CWinApp.h"

#include <functional>

// After a pick: false on Cancel or without a job. The move answers false when it refused (the
// destination is the item's own collection); the refusal text, when there is one, is then shown.
template <class Move>
bool MoveToPickedCollection(CTDoc* doc, Move move, const char* refusal, bool updateView)
{
    if (!doc)
        return false;
    CollectionRef destination = doc->GetDatabase().GetActiveCollectionRef();
    if (!doc->PickCollection(destination))
        return false;
    if (!move(doc->GetDatabase(), destination)) {
        if (refusal)
            AfxMessageBox(BKWLang.Get(refusal), MB_OK);
        return false;
    }
    updateView ? doc->UpdateTreeAndView() : doc->UpdateTree();
    return true;
}

// Every item of the list, walked from the first: a moved item's place is taken by the next one, a
// refused one is stepped over, so picking the list's own collection moves nothing. The move is the
// job's move of one item (a CollectionArray member, or a callable taking the database first).
template <class T, class Move>
void MoveAllToPickedCollection(CTDoc* doc, BKWObArray<T>& items, Move move, bool updateView)
{
    if (!doc)
        return;
    CollectionRef destination = doc->GetDatabase().GetActiveCollectionRef();
    if (!doc->PickCollection(destination))
        return;
    for (unsigned long i = 0; i < items.GetSize();)
        if (!std::invoke(move, doc->GetDatabase(), items.GetAt(i), destination))
            ++i;
    updateView ? doc->UpdateTreeAndView() : doc->UpdateTree();
}
