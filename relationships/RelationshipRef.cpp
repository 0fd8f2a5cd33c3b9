#include "relationships/RelationshipRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(RelationshipRef, CollectionRef, 0)

RelationshipRef& RelationshipRef::operator=(const RelationshipRef& other)
{
    CollectionRef::operator=(other);
    m_relationship = other.m_relationship;
    return *this;
}

void RelationshipRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_relationship);
}

void RelationshipRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool RelationshipRef::operator==(const RelationshipRef& other) const
{
    return CollectionRef::operator==(other) && m_relationship == other.m_relationship;
}

bool RelationshipRef::AdjustForRemovedRelationship(const RelationshipRef& removed)
{
    if (CollectionRef::operator!=(removed))
        return false;
    return m_relationship.AdjustForRemoval(removed.m_relationship);
}

void RelationshipRef::Replace(const RelationshipRef& from, const RelationshipRef& to)
{
    if (*this == from)
        *this = to;
}
