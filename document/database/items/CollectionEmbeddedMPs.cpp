#include "document/database/items/CollectionEmbeddedMPs.h"

#include "plans/EmbeddedMP.h"

IMPLEMENT_SERIAL(CollectionEmbeddedMPs, CollectionEmbeddedFiles, 0)

void CollectionEmbeddedMPs::Serialize(CArchive& ar)
{
    CollectionEmbeddedFiles::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

EmbeddedFile* CollectionEmbeddedMPs::CreateItem() const
{
    return new EmbeddedMP;
}
