// Reference upkeep of the callout kinds: removals, replacements, point swaps and job merges.
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "relationships/Relationship.h"
#include "objects/TargetRemoval.h"
#include "reports/CalloutObject.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutRelationship.h"
#include "reports/CalloutVector.h"

void Callout::ConvertCollectionRefs(MergeHelper&) {}
bool Callout::AdjustForRemovedItem(const BlobRef&)
{
    return false;
}
bool Callout::AdjustForRemovedCollection(const CollectionRef&)
{
    return false;
}
void Callout::ReplaceItemRef(const BlobRef&, const BlobRef&) {}
bool Callout::AdjustForRemovedTarget(const TargetRemoval&)
{
    return false;
}
void Callout::AdjustForSwappedTargets(const TargetRef&, const TargetIndex&) {}
bool Callout::AdjustForRemovedVector(const VectorRef&)
{
    return false;
}
bool Callout::AdjustForRemovedRelationship(const RelationshipRef&)
{
    return false;
}

bool CalloutObject::AdjustForRemovedItem(const BlobRef& removed)
{
    return m_object.AdjustForRemovedItem(removed);
}
bool CalloutObject::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_object.AdjustForRemovedCollection(removed);
}
void CalloutObject::ReplaceItemRef(const BlobRef& from, const BlobRef& to)
{
    m_object.Replace(from, to);
}

void CalloutPoint::ConvertCollectionRefs(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_target);
}
bool CalloutPoint::AdjustForRemovedItem(const BlobRef& removed)
{
    return m_target.AdjustForRemovedItem(removed);
}
bool CalloutPoint::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_target.AdjustForRemovedCollection(removed);
}
void CalloutPoint::ReplaceItemRef(const BlobRef& from, const BlobRef& to)
{
    m_target.Replace(from, to);
}
bool CalloutPoint::AdjustForRemovedTarget(const TargetRemoval& removed)
{
    return removed.Adjust(m_target);
}
void CalloutPoint::AdjustForSwappedTargets(const TargetRef& first, const TargetIndex& second)
{
    m_target.AdjustForSwappedTargets(first, second);
}

// Both points are kept right; the callout goes when either point goes (the second is asked only
// when the first stays).
void CalloutPointCompare::ConvertCollectionRefs(MergeHelper& tables)
{
    CalloutPoint::ConvertCollectionRefs(tables);
    tables.ConvertCollectionRef(m_target2);
}
bool CalloutPointCompare::AdjustForRemovedItem(const BlobRef& removed)
{
    return CalloutPoint::AdjustForRemovedItem(removed) || m_target2.AdjustForRemovedItem(removed);
}
bool CalloutPointCompare::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return CalloutPoint::AdjustForRemovedCollection(removed) || m_target2.AdjustForRemovedCollection(removed);
}
void CalloutPointCompare::ReplaceItemRef(const BlobRef& from, const BlobRef& to)
{
    CalloutPoint::ReplaceItemRef(from, to);
    m_target2.Replace(from, to);
}
bool CalloutPointCompare::AdjustForRemovedTarget(const TargetRemoval& removed)
{
    return CalloutPoint::AdjustForRemovedTarget(removed) || removed.Adjust(m_target2);
}
void CalloutPointCompare::AdjustForSwappedTargets(const TargetRef& first, const TargetIndex& second)
{
    CalloutPoint::AdjustForSwappedTargets(first, second);
    m_target2.AdjustForSwappedTargets(first, second);
}

void CalloutVector::ConvertCollectionRefs(MergeHelper& tables)
{
    tables.ConvertCollectionRef(m_vector);
}
bool CalloutVector::AdjustForRemovedItem(const BlobRef& removed)
{
    return m_vector.AdjustForRemovedItem(removed);
}
bool CalloutVector::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_vector.AdjustForRemovedCollection(removed);
}
void CalloutVector::ReplaceItemRef(const BlobRef& from, const BlobRef& to)
{
    m_vector.Replace(from, to);
}
bool CalloutVector::AdjustForRemovedVector(const VectorRef& removed)
{
    return m_vector.AdjustForRemovedVector(removed);
}

bool CalloutRelationship::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_relationship.AdjustForRemovedCollection(removed);
}
bool CalloutRelationship::AdjustForRemovedRelationship(const RelationshipRef& removed)
{
    return m_relationship.AdjustForRemovedRelationship(removed);
}
