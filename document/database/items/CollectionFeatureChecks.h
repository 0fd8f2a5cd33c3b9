#pragma once
// A collection's feature checks.
#include "document/database/CollectionItemList.h"
#include "document/database/FeatureCheckIndex.h"
#include "gdt/FeatureCheckBase.h"

class AnnotationRef;
class BlobRef;
class DatumRef;
class FeatureCheckRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;

class CollectionFeatureChecks : public CollectionItemList<CollectionFeatureChecks, FeatureCheckBase, FeatureCheckIndex>
{
    DECLARE_SERIAL(CollectionFeatureChecks)
    friend CollectionItemList;
public:
    // The first check of the name; the reference holds this list's collection and the check's index.
    // False, with the reference unchanged, when no check has the name.
    bool FindByName(const CString& name, FeatureCheckRef& found) const;
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const FeatureCheckIndex& index);
    // Exchanges two items and their indices; false when either index is invalid.
    bool Swap(const FeatureCheckIndex& a, const FeatureCheckIndex& b) { return SwapItems(a, b); }

    // Reference upkeep, passed to every item in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnTargetRemoved(const TargetRemoval& removed);
    int OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    int RemapCollectionIndices(MergeHelper& tables);
    int OnAnnotationRemoved(const AnnotationRef& removed);
    int OnDatumRemoved(const DatumRef& removed);
    int OnDatumsSwapped(const DatumRef& a, const DatumRef& b);
    int OnFeatureCheckRemoved(const FeatureCheckRef& removed);
    virtual int NotifyItemSelected(DatabaseItem* item);

protected:
    void Attach(FeatureCheckBase& item, const FeatureCheckIndex& index)
    {
        item.SetCollectionFeatureChecks(this);
        item.SetIndex(index);
    }
    CString GetItemName(const FeatureCheckBase& item) const { return item.GetName(); }
};
