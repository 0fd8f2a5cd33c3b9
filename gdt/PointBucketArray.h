#pragma once
// A bucket that is itself bucket 0 and owns buckets 1..n, with the bucket that association
// commands fill.
#include "gdt/PointBucket.h"

class SelectionWrapper;

class PointBucketArray : public PointBucket
{
    DECLARE_SERIAL(PointBucketArray)
public:
    PointBucketArray() = default;
    PointBucketArray(const PointBucketArray& other);
    PointBucketArray& operator=(const PointBucketArray& other);
    ~PointBucketArray() override = default;

    unsigned long GetBucketCount() const { return m_extraBuckets.GetSize() + 1; }
    // 0 is the array itself; throws CInvalidArgException outside 0..count-1.
    PointBucket* GetBucket(int number);
    // Takes ownership; returns the bucket's position among the extra buckets (its number minus 1).
    unsigned long AddBucket(PointBucket* bucket) { return m_extraBuckets.Add(bucket); }
    PointBucket* GetCurrentBucket() { return GetBucket(m_currentIndex); }
    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { m_currentIndex = index; }

    // The first step of the auto-filter's picks: the individually picked points become the first
    // stage's picks and leave the point picks (the references move, nothing is copied).
    static void TakeIndividualPoints(SelectionWrapper& selection);

    // Bucket 0, version byte 1, the current index, then the extra buckets.
    void Serialize(CArchive& ar) override;

    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnObjectRemoved(const BlobRef& removed) override;
    void OnTargetRemoved(const TargetRemoval& removed) override;
    void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second) override;
    void ReplaceObjectReference(const BlobRef& from, const BlobRef& to) override;
    void RemapReferencesForMerge(const MergeHelper& tables) override;

private:
    // Runs the operation on bucket 0, then on every extra bucket in order.
    template <class Operation> void ForEachBucket(Operation operation);

    BKWObArray<PointBucket> m_extraBuckets;
    int m_currentIndex = 0;
};
