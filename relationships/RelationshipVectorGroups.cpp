#include "relationships/RelationshipVectorGroups.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "relationships/Relationship.h"

void MakeVectorGroupAskingName(Relationship& relationship)
{
    CTDoc* doc = relationship.GetDocument();
    Collection* active = doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
    if (!active)
        return;
    CString name = active->GetBlobs().MakeUniqueName(relationship.GetName(), RUNTIME_CLASS(VectorContainer), FALSE);
    if (!AskUser(BKWLang.Get("Vector group name:"), name))
        return;
    relationship.MakeVectorGroupNamed(active->GetName(), name, true);
}
