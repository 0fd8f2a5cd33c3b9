#include "document/database/items/CollectionAnnotations.h"

#include "document/database/BlobRef.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "olmarek/StringHelper.h"

IMPLEMENT_SERIAL(CollectionAnnotations, CObject, 0)

int CollectionAnnotations::RemapCollectionIndices(MergeHelper& tables)
{
    return ForEachItem([&](auto& element) { element.RemapReferencesForMerge(tables); });
}

int CollectionAnnotations::OnCollectionRemoved(const CollectionRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnCollectionRemoved(removed); });
}

int CollectionAnnotations::OnBlobRemoved(const BlobRef& removed)
{
    return ForEachItem([&](auto& element) { element.OnObjectRemoved(removed); });
}

int CollectionAnnotations::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    return ForEachItem([&](auto& element) { element.ReplaceObjectReference(from, to); });
}

int CollectionAnnotations::OnAnnotationRemoved(const AnnotationRef& removed)
{
    return ForEachItem([&](auto& element) { element.IsSameAnnotation(removed); });
}

void CollectionAnnotations::ShowAll(bool shown)
{
    ForEachItem([&](Annotation& annotation) { annotation.SetShown(shown); });
}

void CollectionAnnotations::SetHighlightedAll(bool active)
{
    ForEachItem([&](Annotation& annotation) { annotation.SetActive(active); });
}

bool CollectionAnnotations::FindDatumAnnotation(const CString& label, AnnotationIndex& found) const
{
    for (AnnotationIndex i(0); i < AnnotationIndex(int(GetSize())); i++) {
        const auto* datum = dynamic_cast<const AnnotateDatum*>(GetAt(i));
        if (datum && StringHelper::NameCompare(datum->GetDatumLetter(), label)) {
            found = i;
            return true;
        }
    }
    return false;
}
