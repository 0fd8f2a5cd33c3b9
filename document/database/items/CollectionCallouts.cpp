#include "document/database/items/CollectionCallouts.h"

#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "objects/TargetRemoval.h"
#include "objects/VectorRef.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutViewRef.h"

IMPLEMENT_SERIAL(CollectionCallouts, CObject, 0)

CalloutViewRef CollectionCallouts::DuplicateView(const CalloutViewRef& source)
{
    const CalloutPageView& original = *GetCollection()->GetCollectionArray()->GetCalloutView(source);
    auto* copy = static_cast<CalloutPageView*>(original.GetRuntimeClass()->CreateObject());
    copy->CopyFrom(original);
    copy->SetName(original.GetName() + " (copy) ");
    Add(copy);
    return copy->MakeRef();
}

int CollectionCallouts::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionCallouts::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnItemRemoved(removed); });
}

int CollectionCallouts::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.ReplaceItemRef(from, to); });
}

int CollectionCallouts::OnTargetRemoved(const TargetRemoval& removed)
{
    // Each removed point in turn, the last first, so that every later index is still the one to adjust.
    return ForEachItem([&](auto& element) {
        for (unsigned long i = removed.GetCount(); i-- > 0;)
            element.OnTargetRemoved(removed.GetAt(i));
    });
}

int CollectionCallouts::OnTargetsSwapped(const TargetRef& target, const TargetIndex& other)
{
    return ForEachItem([&](auto& element) { element.OnTargetsSwapped(target, other); });
}

int CollectionCallouts::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.ConvertCollectionRefs(tables); });
}

int CollectionCallouts::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnRelationshipRemoved(removed); });
}

int CollectionCallouts::OnCalloutViewRemoved(const CalloutViewRef& removed)
{
    return ForEachItem([&](auto& element) { element.AdjustForRemovedView(removed); });
}

int CollectionCallouts::OnVectorRemoved(const VectorRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnVectorRemoved(removed); });
}

int CollectionCallouts::ConvertLayerNames(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.ConvertLayerName(tables); });
}

int CollectionCallouts::ResolvePendingReferences()
{
    return ForEachItem([&](auto& element) { element.ResolvePendingReferences(); });
}

int CollectionCallouts::UpgradeCallouts()
{
    return ForEachItem([&](auto& element) { element.UpgradeCallouts(); });
}

int CollectionCallouts::ScaleLengths(double factor)
{
    return ForEachItem([&](auto& element) { element.ScaleViewpoint(factor); });
}
