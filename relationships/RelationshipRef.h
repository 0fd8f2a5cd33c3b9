#pragma once
// Designates a relationship: its collection and its position in the collection's relationship list.
#include "document/database/CollectionRef.h"
#include "document/database/RelationshipIndex.h"

class RelationshipRef : public CollectionRef
{
    DECLARE_SERIAL(RelationshipRef)
public:
    RelationshipRef() = default;
    RelationshipRef(const RelationshipRef& other) : CollectionRef(other), m_relationship(other.m_relationship) {}
    RelationshipRef(const CollectionRef& owner, const RelationshipIndex& index)
        : CollectionRef(owner), m_relationship(index)
    {
    }
    RelationshipRef(const CollectionIndex& collection, const RelationshipIndex& index)
        : CollectionRef(collection), m_relationship(index)
    {
    }
    ~RelationshipRef() override = default;
    RelationshipRef& operator=(const RelationshipRef& other);

    // The CollectionRef part, then version byte 0 and the index.
    void Serialize(CArchive& ar) override;
    void OnInvalidReference() override;

    using CollectionRef::operator==;
    using CollectionRef::operator!=;
    bool operator==(const RelationshipRef& other) const;
    bool operator!=(const RelationshipRef& other) const { return !(*this == other); }

    // True when this designated the removed relationship; one behind it in the same collection
    // moves down.
    bool AdjustForRemovedRelationship(const RelationshipRef& removed);
    // Becomes to when it designated from.
    void Replace(const RelationshipRef& from, const RelationshipRef& to);

    const RelationshipIndex& GetRelationshipIndex() const { return m_relationship; }
    void SetRelationshipIndex(const ArrayIndex& index) { m_relationship = index; }

protected:
    RelationshipIndex m_relationship;
};
