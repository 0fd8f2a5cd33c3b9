#pragma once
// A collection's annotations.
#include "document/database/AnnotationIndex.h"
#include "document/database/CollectionItemList.h"
#include "gdt/Annotation.h"

class BlobRef;
class AnnotationRef;
class MergeHelper;

class CollectionAnnotations : public CollectionItemList<CollectionAnnotations, Annotation, AnnotationIndex>
{
    DECLARE_SERIAL(CollectionAnnotations)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }

    // Reference upkeep, passed to every item in index order; each returns the number visited.
    virtual int RemapCollectionIndices(MergeHelper& tables);
    virtual int OnCollectionRemoved(const CollectionRef& removed);
    virtual int OnBlobRemoved(const BlobRef& removed);
    virtual int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    virtual int OnAnnotationRemoved(const AnnotationRef& removed);

    // The first datum annotation in index order whose datum label matches; `found` is written only
    // on success.
    bool FindDatumAnnotation(const CString& label, AnnotationIndex& found) const;

    // Set every annotation's shown flag or highlight directly; the caller repaints.
    void ShowAll(bool shown);
    void SetHighlightedAll(bool active);

protected:
    void Attach(Annotation& item, const AnnotationIndex& index)
    {
        item.SetCollectionAnnotations(this);
        item.SetIndex(index);
    }
    CString GetItemName(const Annotation& item) const { return item.GetAnnotationName(); }
};
