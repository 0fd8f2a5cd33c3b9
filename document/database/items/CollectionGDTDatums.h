#pragma once
// A collection's GD&T datums.
#include "document/database/CollectionItemList.h"
#include "document/database/DatumIndex.h"
#include "gdt/DatumBase.h"

class AnnotationRef;
class BlobRef;
class DatumRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;

class CollectionGDTDatums : public CollectionItemList<CollectionGDTDatums, DatumBase, DatumIndex>
{
    DECLARE_SERIAL(CollectionGDTDatums)
    friend CollectionItemList;
public:
    // The first datum of the name; the reference holds this list's collection and the datum's index.
    // False, with the reference unchanged, when no datum has the name.
    bool FindByName(const CString& name, DatumRef& found) const;
    // Exchanges two datums and their indices, then tells every check of the job, so that the checks
    // keep designating the same datums; false (and no broadcast) when either index is invalid.
    bool Swap(const DatumIndex& a, const DatumIndex& b);

    // Reference upkeep, passed to every item in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    int RemapCollectionIndices(MergeHelper& tables);
    int OnAnnotationRemoved(const AnnotationRef& removed);
    int OnTargetRemoved(const TargetRemoval& removed);
    int OnDatumRemoved(const DatumRef& removed);
    int NotifyItemSelected(DatabaseItem* item);

protected:
    void Attach(DatumBase& item, const DatumIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const DatumBase& item) const { return item.GetName(); }
};
