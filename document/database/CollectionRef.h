#pragma once
// Designates a collection of the object database; base of every typed reference. A reference holds
// indices, not pointers: the object database resolves it each time, and reference upkeep keeps it
// right when earlier items are removed.
#include "document/database/CollectionIndex.h"

class CollectionRef : public CObject
{
    DECLARE_SERIAL(CollectionRef)
public:
    CollectionRef() = default;
    CollectionRef(const CollectionRef& other) : CObject(), m_collection(other.m_collection) {}
    explicit CollectionRef(const CollectionIndex& collection) : m_collection(collection) {}
    ~CollectionRef() override = default;
    CollectionRef& operator=(const CollectionRef& other);

    // Version byte 0, then the collection index; typed references append their own part.
    void Serialize(CArchive& ar) override;
    // Called by the object database's validity tests when the reference does not resolve.
    virtual void OnInvalidReference();
    // Sets the collection index to -1.
    virtual void Invalidate();

    // Compare the collection indices only, whatever kinds of reference these are part of.
    bool operator==(const CollectionRef& other) const { return m_collection == other.m_collection; }
    bool operator!=(const CollectionRef& other) const { return !(*this == other); }

    bool IsValid() const { return m_collection.GetIndex() != -1; }
    // True when this reference designated the removed collection (it is left as it was);
    // a reference behind it moves down by one.
    bool AdjustForRemovedCollection(const CollectionRef& removed);

    const CollectionIndex& GetCollectionIndex() const { return m_collection; }
    void SetCollectionIndex(const ArrayIndex& index) { m_collection = index; }

protected:
    // One part of a reference record: version byte 0 (read and not tested), then the index.
    static void SerializePart(CArchive& ar, ArrayIndex& index);

    CollectionIndex m_collection;
};
