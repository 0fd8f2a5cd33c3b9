#include "document/database/items/CollectionEmbeddedMPs.h"

#include "plans/EmbeddedMP.h"
#include "plans/MPWrapper.h"

// The class record names CObject as its base, as its sibling's does.
IMPLEMENT_SERIAL(CollectionEmbeddedMPs, CObject, 0)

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

void CollectionEmbeddedMPs::OnImported(EmbeddedFile& item)
{
    auto* plan = dynamic_cast<EmbeddedMP*>(&item);
    MPWrapper loaded;
    if (plan && loaded.LoadFromEmbeddedFile(plan) && loaded.IsSubroutine())
        plan->SetSubroutine(true);
}
