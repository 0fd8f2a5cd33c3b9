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

bool CollectionEmbeddedMPs::MarkIfSubroutine(EmbeddedFile& item)
{
    auto* plan = dynamic_cast<EmbeddedMP*>(&item);
    if (!plan)
        return false;
    MPWrapper loaded;
    if (!loaded.LoadFromEmbeddedFile(plan) || !loaded.IsSubroutine())
        return false;
    plan->SetSubroutine(true);
    return true;
}

bool CollectionEmbeddedMPs::MarkSubroutines()
{
    bool marked = false;
    for (unsigned long i = 0; i < GetSize(); ++i)
        marked = MarkIfSubroutine(*BKWObArray<EmbeddedFile>::GetAt(i)) || marked;
    return marked;
}
