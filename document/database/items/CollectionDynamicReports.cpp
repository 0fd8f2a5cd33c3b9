#include "document/database/items/CollectionDynamicReports.h"

#include "document/database/BlobRef.h"

IMPLEMENT_SERIAL(CollectionDynamicReports, CObject, 0)

void CollectionDynamicReports::DeleteAt(const VXDynamicReportIndex& index)
{
    GetAt(index)->CloseDesigner();
    DeleteAndRelink(index);
}

int CollectionDynamicReports::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionDynamicReports::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnBlobRemoved(removed); });
}

int CollectionDynamicReports::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.OnBlobMoved(from, to); });
}

int CollectionDynamicReports::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.RemapCollectionIndices(tables); });
}

int CollectionDynamicReports::OnBlobChanged(const BlobRef& changed)
{
    return ForEachItem([&](auto& element) { element.OnBlobChanged(changed); });
}

int CollectionDynamicReports::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnRelationshipRemoved(removed); });
}

int CollectionDynamicReports::OnPictureRemoved(const PictureRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnPictureRemoved(removed); });
}
