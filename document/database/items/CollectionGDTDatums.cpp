#include "document/database/items/CollectionGDTDatums.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "gdt/DatumRef.h"

IMPLEMENT_SERIAL(CollectionGDTDatums, CObject, 0)

bool CollectionGDTDatums::FindByName(const CString& name, DatumRef& found) const
{
    DatumIndex index;
    if (!CollectionItemList::FindByName(name, index))
        return false;
    found = DatumRef(GetCollection() ? GetCollection()->GetIndex() : CollectionIndex(-1), index);
    return true;
}

bool CollectionGDTDatums::Swap(const DatumIndex& a, const DatumIndex& b)
{
    if (!SwapItems(a, b))
        return false;
    Collection* collection = GetCollection();
    if (collection && collection->GetCollectionArray())
        collection->GetCollectionArray()->OnDatumsSwapped(DatumRef(collection->GetRef(), a),
                                                          DatumRef(collection->GetRef(), b));
    return true;
}

int CollectionGDTDatums::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionGDTDatums::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnBlobRemoved(removed); });
}

int CollectionGDTDatums::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.ReplaceObjectReference(from, to); });
}

int CollectionGDTDatums::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    return ForEachItem([&](auto& element) { element.OnTargetsSwapped(target, other); });
}

int CollectionGDTDatums::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.RemapReferencesForMerge(tables); });
}

int CollectionGDTDatums::OnAnnotationRemoved(const AnnotationRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnAnnotationRemoved(removed); });
}

int CollectionGDTDatums::OnTargetRemoved(const TargetRemoval& removed)
{
    return ForEachItem([&](auto& element) { element.OnTargetRemoved(removed); });
}

int CollectionGDTDatums::OnDatumRemoved(const DatumRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnDatumRemoved(removed); });
}

int CollectionGDTDatums::NotifyItemSelected(DatabaseItem* item)
{
    return ForEachItem([&](auto& element) { element.ApplyDatumView(item); });
}
