/*
 * Extends a collection reference with an object index; comparison, storage and adjustment handle
 * the collection part first, then the index.
 */
#include "document/database/BlobRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BlobRef, CollectionRef, 0)

BlobRef& BlobRef::operator=(const BlobRef& other)
{
    CollectionRef::operator=(other);
    m_blob = other.m_blob;
    return *this;
}

void BlobRef::Serialize(CArchive& ar)
{
    // The collection part precedes the index in the archive, both when storing and when loading.
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_blob);
}

void BlobRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool BlobRef::operator==(const BlobRef& other) const
{
    return CollectionRef::operator==(other) && m_blob == other.m_blob;
}

bool BlobRef::AdjustForRemovedItem(const BlobRef& removed)
{
    // Positions shift only within the collection that lost the object. The qualified call compares
    // the collection parts alone.
    if (CollectionRef::operator!=(removed))
        return false;
    return m_blob.AdjustForRemoval(removed.m_blob);
}

void BlobRef::Replace(const BlobRef& from, const BlobRef& to)
{
    // Both parts must match; a reference to another object in the same collection is left alone.
    if (*this == from)
        *this = to;
}
