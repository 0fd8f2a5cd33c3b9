/*
 * Resolves a qualified plan name in two stages, the collection first and then the plan in its
 * list. The order of the two tests matters: the collection reference is used only after
 * FindCollection has filled it, and either failure gives null.
 */
#include "plans/EmbeddedPlanLookup.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/StringHelper.h"

EmbeddedFile* FindEmbeddedPlan(CTDoc& document, const CString& qualifiedName)
{
    CString collectionName;
    CString planName;
    StringHelper::DissectOptionalCollectionAndGroupName(qualifiedName, collectionName, planName);
    CollectionRef collection;
    EmbeddedFileIndex index;
    CollectionArray& database = document.GetDatabase();
    if (!database.FindCollection(collectionName, collection) ||
        !database.GetCollection(collection)->GetEmbeddedMPs().FindByName(planName, index))
        return nullptr;
    return database.GetCollection(collection)->GetEmbeddedMPs().GetAt(index);
}
