// Object kinds that older jobs hold and the program no longer keeps.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Prop.h"

#include <vector>

namespace
{
void RemoveObjectsOfKind(CollectionArray& database, const CRuntimeClass* kind)
{
    std::vector<BlobRef> retired;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.GetAt(BlobIndex(int(b)));
            if (object->IsKindOf(kind))
                retired.push_back(object->GetRef());
        }
    }
    // Later objects move down as earlier ones go, so remove from the back.
    for (auto it = retired.rbegin(); it != retired.rend(); ++it)
        database.RemoveBlob(*it);
}
} // namespace

void CTDoc::RemoveLegacyProps()
{
    RemoveObjectsOfKind(GetDatabase(), RUNTIME_CLASS(Prop));
}
