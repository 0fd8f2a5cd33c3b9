#pragma once
// The measurements of one feature: references to point groups, single points and other objects
// (clouds) of the job. The points stay in the job; the bucket counts, lists and gathers them.
#include "document/database/BlobRef.h"
#include "gdt/PointBucketPoint.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"

class CloudThinner;
class CollectionArray;
class CollectionRef;
class MergeHelper;
class TargetRemoval;
class VectorArray;

class PointBucket : public CObject
{
    DECLARE_SERIAL(PointBucket)
public:
    PointBucket();
    PointBucket(const PointBucket& other);
    PointBucket& operator=(const PointBucket&) = delete;
    ~PointBucket() override = default;

    void CopyFrom(const PointBucket& other);
    void DeleteAll();
    // Deletes from the job the points, groups and objects the bucket refers to; a reference is
    // dropped from the bucket only when its item is gone from the job.
    void DeleteReferencedItems();

    unsigned long AddGroup(const BlobRef& group) { return m_groups.Add(group); }
    unsigned long AddTarget(const TargetRef& target) { return m_targets.Add(target); }
    unsigned long AddTargets(const BKWObArray<TargetRef>& targets);
    unsigned long AddObject(const BlobRef& object) { return m_objects.Add(object); }
    // Point references go to the targets, point groups to the groups, clouds to the objects;
    // anything else is ignored. Returns the size of the list.
    unsigned long AddReferences(const CObArray& references);
    void AppendTo(PointBucket& other) const;

    unsigned long GetPointCount() const;
    void GatherPositions(VectorArray& positions, const CloudThinner* thinner) const;
    void GatherPoints(BKWObArray<PointBucketPoint>& points, const CloudThinner* thinner) const;
    void CollectInstruments(BKWObArray<InstrumentRef>& instruments) const;
    void SetHighlighted(bool highlighted);

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const BKWObArray<BlobRef>& GetGroups() const { return m_groups; }
    const BKWObArray<TargetRef>& GetTargets() const { return m_targets; }
    const BKWObArray<BlobRef>& GetObjects() const { return m_objects; }

    // Version byte 2, the name, the group, point and object reference arrays.
    void Serialize(CArchive& ar) override;

    // Reference upkeep: references to removed items are dropped, the rest follow the change.
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    virtual void OnObjectRemoved(const BlobRef& removed);
    virtual void OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    virtual void RemapReferencesForMerge(const MergeHelper& tables);

private:
    CollectionArray& Database() const;
    template <class Visit> void ForEachTarget(Visit visit) const;

    CString m_name;
    BKWObArray<BlobRef> m_groups;
    BKWObArray<TargetRef> m_targets;
    BKWObArray<BlobRef> m_objects;
};
