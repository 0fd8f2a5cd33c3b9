#pragma once
// Designates an object: its collection and its position in the collection's object list.
#include "document/database/BlobIndex.h"
#include "document/database/CollectionRef.h"

class BlobRef : public CollectionRef
{
    DECLARE_SERIAL(BlobRef)
public:
    BlobRef() = default;
    BlobRef(const BlobRef& other) : CollectionRef(other), m_blob(other.m_blob) {}
    BlobRef(const CollectionIndex& collection, const BlobIndex& blob) : CollectionRef(collection), m_blob(blob) {}
    BlobRef(const CollectionRef& collection, const BlobIndex& blob) : CollectionRef(collection), m_blob(blob) {}
    ~BlobRef() override = default;
    BlobRef& operator=(const BlobRef& other);

    // The collection part, then version byte 0 and the object index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const BlobRef& other) const;
    bool operator!=(const BlobRef& other) const { return !(*this == other); }

    // After an object was removed: true when this reference designated it; a reference behind it
    // in the same collection moves down by one.
    bool AdjustForRemovedItem(const BlobRef& removed);
    // Becomes a copy of `to` when it equals `from`.
    void Replace(const BlobRef& from, const BlobRef& to);

    const BlobIndex& GetBlobIndex() const { return m_blob; }
    void SetBlobIndex(const ArrayIndex& index) { m_blob = index; }

protected:
    BlobIndex m_blob;
};
