#include "gdt/TrapNames.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/DatabaseItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"

std::vector<DatabaseItem*> ItemsSharingAFeature(DatabaseItem& item)
{
    BKWObArray<DatabaseItem> found;
    item.GetReferencingGDTItems(found);
    std::vector<DatabaseItem*> items;
    for (unsigned long i = 0; i < found.GetSize(); ++i)
        items.push_back(found.GetAt(i));
    found.RemoveAll();
    return items;
}

void ChooseTrapNames(CTDoc* doc, const CString& collectionName, const CString& lead, CString& group,
                     CString& prefix)
{
    if (!doc)
        return;
    CollectionArray& database = doc->GetDatabase();
    Collection* collection = database.GetCollection(database.FindOrCreateCollection(collectionName));
    CString base;
    base.Format("%s_%s", lead.GetString(), BKWLang.Get("Measurements").GetString());
    group = collection ? collection->GetBlobs().MakeUniqueGroupName(base + "1", TRUE) : base + "1";
    const CString suffix = group.Mid(base.GetLength());
    prefix.Format("%s_%s%s_", lead.GetString(), BKWLang.Get("Meas").GetString(), suffix.GetString());
}
