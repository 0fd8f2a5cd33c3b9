#pragma once
// Designates a vector: its vector group and its position in the group.
#include "document/database/BlobRef.h"
#include "document/database/VectorIndex.h"

class VectorRef : public BlobRef
{
    DECLARE_SERIAL(VectorRef)
public:
    VectorRef() = default;
    VectorRef(const VectorRef& other) : BlobRef(other), m_vector(other.m_vector) {}
    VectorRef(const BlobRef& owner, const VectorIndex& index) : BlobRef(owner), m_vector(index) {}
    VectorRef(const CollectionIndex& collection, const BlobIndex& group, const VectorIndex& index)
        : BlobRef(collection, group), m_vector(index)
    {
    }
    ~VectorRef() override = default;
    VectorRef& operator=(const VectorRef& other);

    // The BlobRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using BlobRef::operator==;
    using BlobRef::operator!=;
    bool operator==(const VectorRef& other) const;
    int operator!=(const VectorRef& other) const { return *this == other ? 0 : 1; }

    // After a vector was removed: true when this reference designated it; a reference behind it in
    // the same group moves down by one. References into other groups stay.
    bool AdjustForRemovedVector(const VectorRef& removed);

    const VectorIndex& GetVectorIndex() const { return m_vector; }
    void SetVectorIndex(const ArrayIndex& index) { m_vector = index; }

protected:
    VectorIndex m_vector;
};
