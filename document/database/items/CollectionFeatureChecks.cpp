#include "document/database/items/CollectionFeatureChecks.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "gdt/FeatureCheckRef.h"

IMPLEMENT_SERIAL(CollectionFeatureChecks, CObject, 0)

bool CollectionFeatureChecks::FindByName(const CString& name, FeatureCheckRef& found) const
{
    FeatureCheckIndex index;
    if (!CollectionItemList::FindByName(name, index))
        return false;
    found = FeatureCheckRef(GetCollection() ? GetCollection()->GetIndex() : CollectionIndex(-1), index);
    return true;
}

void CollectionFeatureChecks::DeleteAt(const FeatureCheckIndex& index)
{
    DeleteAndRelink(index);
}

int CollectionFeatureChecks::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionFeatureChecks::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnObjectRemoved(removed); });
}

int CollectionFeatureChecks::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.ReplaceObjectReference(from, to); });
}

int CollectionFeatureChecks::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    return ForEachItem([&](auto& element) { element.OnTargetsSwapped(target, other); });
}

int CollectionFeatureChecks::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.RemapReferencesForMerge(tables); });
}

int CollectionFeatureChecks::OnAnnotationRemoved(const AnnotationRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnAnnotationRemoved(removed); });
}

int CollectionFeatureChecks::OnDatumRemoved(const DatumRef& removed)
{
    return ForEachItem([&](auto& element) { element.RemoveDatum(removed); });
}

int CollectionFeatureChecks::OnDatumsSwapped(const DatumRef& a, const DatumRef& b)
{
    return ForEachItem([&](auto& element) { element.ReplaceDatum(a, b); });
}

int CollectionFeatureChecks::OnFeatureCheckRemoved(const FeatureCheckRef& removed)
{
    return ForEachItem([&](auto& element) { element.IsSameCheck(removed); });
}

int CollectionFeatureChecks::NotifyItemSelected(DatabaseItem* item)
{
    return ForEachItem([&](auto& element) { element.ApplyCheckView(item); });
}

int CollectionFeatureChecks::OnTargetRemoved(const TargetRemoval& removed)
{
    return ForEachItem([&](FeatureCheckBase& check) { check.OnTargetRemoved(removed); });
}
