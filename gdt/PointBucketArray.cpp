/*
 * Extends one bucket to a numbered list in which the object itself is bucket 0 and m_extraBuckets
 * holds the rest, so number n is found at extra index n - 1. Copying, storing and reference upkeep
 * treat the inherited part first and then the extra buckets. The current index uses the same
 * numbering and is stored unchecked by its setter; GetBucket deals with its range when it is used.
 */
#include "gdt/PointBucketArray.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PointBucketArray, PointBucket, 0)

PointBucketArray::PointBucketArray(const PointBucketArray& other) : PointBucket()
{
    *this = other;
}

PointBucketArray& PointBucketArray::operator=(const PointBucketArray& other)
{
    if (this == &other)
        return *this;
    CopyFrom(other);
    m_extraBuckets.DeleteAll();
    for (unsigned long i = 0; i < other.m_extraBuckets.GetSize(); ++i) {
        const PointBucket& source = other.m_extraBuckets[i];
        // Creating through the runtime class keeps the type of a derived bucket. CopyFrom then
        // fills only what PointBucket holds, so data added by a derived class would not be carried
        // over.
        auto* copy = static_cast<PointBucket*>(source.GetRuntimeClass()->CreateObject());
        copy->CopyFrom(source);
        m_extraBuckets.Add(copy);
    }
    m_currentIndex = other.m_currentIndex;
    return *this;
}

PointBucket* PointBucketArray::GetBucket(int number)
{
    if (number == 0)
        return this;
    // Must precede the cast below, which would turn a negative number into a huge index. The upper
    // bound is left to GetAt.
    if (number < 0)
        throw CInvalidArgException("bucket number out of range");
    return m_extraBuckets.GetAt(static_cast<unsigned long>(number - 1));
}

void PointBucketArray::Serialize(CArchive& ar)
{
    PointBucket::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << LONG(m_currentIndex);
    } else {
        BYTE version;
        ar >> version;
        if (version >= 1) {
            LONG current;
            ar >> current;
            m_currentIndex = current;
        }
    }
    m_extraBuckets.SerializeObArray(ar);
    // Can be tested only once the extra buckets are read. The limit is inclusive because bucket 0
    // is not among them: with two extra buckets 0, 1 and 2 pass and 3 raises the archive error.
    const bool holdsCurrent =
        m_currentIndex >= 0 && static_cast<unsigned long>(m_currentIndex) <= m_extraBuckets.GetSize();
    if (!ar.IsStoring() && !holdsCurrent)
        ar.ThrowError(CArchiveException::badIndex, "A point bucket list names a current bucket it does not hold.");
}

template <class Operation> void PointBucketArray::ForEachBucket(Operation operation)
{
    operation(static_cast<PointBucket&>(*this));
    for (unsigned long i = 0; i < m_extraBuckets.GetSize(); ++i)
        operation(m_extraBuckets[i]);
}

void PointBucketArray::OnCollectionRemoved(const CollectionRef& removed)
{
    // The qualified call is essential here and in the handlers below: bucket 0 is this very
    // object, so a virtual call would come back to this override and recurse without end.
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::OnCollectionRemoved(removed); });
}

void PointBucketArray::OnObjectRemoved(const BlobRef& removed)
{
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::OnObjectRemoved(removed); });
}

void PointBucketArray::OnTargetRemoved(const TargetRemoval& removed)
{
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::OnTargetRemoved(removed); });
}

void PointBucketArray::OnTargetsSwapped(const TargetRef& first, const TargetIndex& second)
{
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::OnTargetsSwapped(first, second); });
}

void PointBucketArray::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::ReplaceObjectReference(from, to); });
}

void PointBucketArray::RemapReferencesForMerge(const MergeHelper& tables)
{
    ForEachBucket([&](PointBucket& bucket) { bucket.PointBucket::RemapReferencesForMerge(tables); });
}
