// Reference upkeep of the callout kinds: removals, replacements, point swaps and job merges. Each
// notification names the removed or replaced item by its reference; a callout acts on the kinds it keeps.
#include "document/database/CollectionArray.h"
#include "document/database/TargetIndex.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/VectorRef.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutVector.h"

namespace
{

// A null downcast means the removed reference is of another kind: kept stays untouched and the
// answer is false. Otherwise the call may change kept as well as answer, so it must not be used as
// a mere query. True tells the caller that the callout goes.
bool ItemRemoved(BlobRef& kept, const CollectionRef& removed)
{
    const BlobRef* object = DYNAMIC_DOWNCAST(BlobRef, &removed);
    return object && kept.AdjustForRemovedItem(*object);
}

// Both ends must be object references; with only one of them matching, kept is left as it was.
void ItemReplaced(BlobRef& kept, const CollectionRef& from, const CollectionRef& to)
{
    const BlobRef* old = DYNAMIC_DOWNCAST(BlobRef, &from);
    const BlobRef* now = DYNAMIC_DOWNCAST(BlobRef, &to);
    if (old && now)
        kept.Replace(*old, *now);
}

// This asks for a TargetRef, so a reference that names just an object fails the cast and gives
// false; such removals go through ItemRemoved.
bool TargetRemoved(TargetRef& kept, const CollectionRef& removed)
{
    const TargetRef* target = DYNAMIC_DOWNCAST(TargetRef, &removed);
    return target && kept.AdjustForRemovedTarget(*target);
}

// The second point comes as a bare index and is wrapped as a TargetIndex, so the cast that decides
// whether the swap concerns a point is made on the first alone.
void TargetsSwapped(TargetRef& kept, const CollectionRef& first, const ArrayIndex& second)
{
    if (const TargetRef* target = DYNAMIC_DOWNCAST(TargetRef, &first))
        kept.AdjustForSwappedTargets(*target, TargetIndex(second));
}

} // namespace

// These defaults serve a kind that keeps no reference of the notified sort: nothing changes, and
// false lets the callout stay.
void Callout::ConvertCollectionRefs(MergeHelper&) {}
bool Callout::AdjustForRemovedItem(const CollectionRef&)
{
    return false;
}
bool Callout::AdjustForRemovedCollection(const CollectionRef&)
{
    return false;
}
void Callout::ReplaceItemRef(const CollectionRef&, const CollectionRef&) {}
bool Callout::AdjustForRemovedTarget(const CollectionRef&)
{
    return false;
}
void Callout::AdjustForSwappedTargets(const CollectionRef&, const ArrayIndex&) {}
bool Callout::AdjustForRemovedVector(const CollectionRef&)
{
    return false;
}
bool Callout::AdjustForRemovedRelationship(const CollectionRef&)
{
    return false;
}

bool CalloutObject::AdjustForRemovedItem(const CollectionRef& removed)
{
    return ItemRemoved(m_object, removed);
}
// No downcast is needed, unlike for items: the collection reference is passed on in the type it
// arrives in.
bool CalloutObject::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_object.AdjustForRemovedCollection(removed);
}
void CalloutObject::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
{
    ItemReplaced(m_object, from, to);
}

// Only m_target goes through the merge tables; the screen anchor kept beside it is not touched
// here.
void CalloutPoint::ConvertCollectionRefs(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_target);
}
// The target reference is passed as a BlobRef, so the removal is judged on the object that holds
// the point, not on the point's own index.
bool CalloutPoint::AdjustForRemovedItem(const CollectionRef& removed)
{
    return ItemRemoved(m_target, removed);
}
bool CalloutPoint::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_target.AdjustForRemovedCollection(removed);
}
void CalloutPoint::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
{
    ItemReplaced(m_target, from, to);
}
// The object stays here and one of its points goes, hence the helper that compares target
// references.
bool CalloutPoint::AdjustForRemovedTarget(const CollectionRef& removed)
{
    return TargetRemoved(m_target, removed);
}
// A swap takes no point away, so there is no answer to give and the callout stays.
void CalloutPoint::AdjustForSwappedTargets(const CollectionRef& first, const ArrayIndex& second)
{
    TargetsSwapped(m_target, first, second);
}

// Both points are kept right; the callout goes when either point goes (the second is asked only
// when the first stays).
void CalloutPointCompare::ConvertCollectionRefs(MergeHelper& tables)
{
    // The base call handles m_target; without it the first point would keep its reference from
    // before the merge.
    CalloutPoint::ConvertCollectionRefs(tables);
    tables.ConvertCollectionRef(m_target2);
}
bool CalloutPointCompare::AdjustForRemovedItem(const CollectionRef& removed)
{
    // After a true answer from the base, m_target2 has not been adjusted, so the callout must not
    // be used for a comparison any more.
    return CalloutPoint::AdjustForRemovedItem(removed) || ItemRemoved(m_target2, removed);
}
bool CalloutPointCompare::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return CalloutPoint::AdjustForRemovedCollection(removed) || m_target2.AdjustForRemovedCollection(removed);
}
void CalloutPointCompare::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
{
    CalloutPoint::ReplaceItemRef(from, to);
    ItemReplaced(m_target2, from, to);
}
bool CalloutPointCompare::AdjustForRemovedTarget(const CollectionRef& removed)
{
    return CalloutPoint::AdjustForRemovedTarget(removed) || TargetRemoved(m_target2, removed);
}
void CalloutPointCompare::AdjustForSwappedTargets(const CollectionRef& first, const ArrayIndex& second)
{
    // Both references are offered the swap, with no early exit: a callout comparing points 2 and 5
    // of one object needs both changed when those two are swapped.
    CalloutPoint::AdjustForSwappedTargets(first, second);
    TargetsSwapped(m_target2, first, second);
}

void CalloutVector::ConvertCollectionRefs(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_vector);
}
// The vector reference is passed as a BlobRef, so the callout also goes with the object that holds
// its vector.
bool CalloutVector::AdjustForRemovedItem(const CollectionRef& removed)
{
    return ItemRemoved(m_vector, removed);
}
bool CalloutVector::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_vector.AdjustForRemovedCollection(removed);
}
void CalloutVector::ReplaceItemRef(const CollectionRef& from, const CollectionRef& to)
{
    ItemReplaced(m_vector, from, to);
}
// Only a VectorRef passes the cast; a removal reported with any other kind of reference leaves
// m_vector alone and the callout in place.
bool CalloutVector::AdjustForRemovedVector(const CollectionRef& removed)
{
    const VectorRef* vector = DYNAMIC_DOWNCAST(VectorRef, &removed);
    return vector && m_vector.AdjustForRemovedVector(*vector);
}

bool CalloutRelationship::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_relationship.AdjustForRemovedCollection(removed);
}
// The relationship has its own reference class, so the notification is cast to that before
// m_relationship is adjusted.
bool CalloutRelationship::AdjustForRemovedRelationship(const CollectionRef& removed)
{
    const RelationshipRef* relationship = DYNAMIC_DOWNCAST(RelationshipRef, &removed);
    return relationship && m_relationship.AdjustForRemovedRelationship(*relationship);
}
