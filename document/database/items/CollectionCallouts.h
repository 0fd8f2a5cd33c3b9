#pragma once
// A collection's callout views.
#include "document/database/CalloutViewIndex.h"
#include "document/database/CollectionItemList.h"
#include "reports/CalloutPageView.h"

class BlobRef;
class CTDoc;
class CalloutViewRef;
class MergeHelper;
class RelationshipRef;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class VectorRef;

class CollectionCallouts : public CollectionItemList<CollectionCallouts, CalloutPageView, CalloutViewIndex>
{
    DECLARE_SERIAL(CollectionCallouts)
    friend CollectionItemList;
public:
    // Exchanges two items and their indices; false when either index is invalid.
    bool Swap(const CalloutViewIndex& a, const CalloutViewIndex& b) { return SwapItems(a, b); }
    // A copy of the page view, from this job's list it lies in, named with " (copy) " appended and
    // added at the end of this list.
    CalloutViewRef DuplicateView(const CalloutViewRef& source);

    // Reference upkeep, passed to every item in index order; each returns the number visited.
    int OnCollectionRemoved(const CollectionRef& removed);
    int OnBlobRemoved(const BlobRef& removed);
    int OnBlobMoved(const BlobRef& from, const BlobRef& to);
    int OnTargetRemoved(const TargetRemoval& removed);
    int OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    int RemapCollectionIndices(MergeHelper& tables);
    int OnRelationshipRemoved(const RelationshipRef& removed);
    int OnCalloutViewRemoved(const CalloutViewRef& removed);
    int OnVectorRemoved(const VectorRef& removed);
    int ConvertLayerNames(MergeHelper& tables);
    int UpgradeCallouts();
    // The whole job was scaled: every page view's stored viewpoint keeps its picture.
    int ScaleLengths(double factor);
    // After a job was read: every page's callouts look up the points old records name.
    int ResolvePendingReferences();

protected:
    // The sought name is compared first.
    bool NamesMatch(const CString& itemName, const CString& sought) const
    {
        return StringHelper::NameCompare(sought, itemName) != 0;
    }

protected:
    void Attach(CalloutPageView& item, const CalloutViewIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const CalloutPageView& item) const { return item.GetName(); }
};
