#include "document/database/CollectionRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CollectionRef, CObject, 0)

CollectionRef& CollectionRef::operator=(const CollectionRef& other)
{
    m_collection = other.m_collection;
    return *this;
}

void CollectionRef::SerializePart(CArchive& ar, ArrayIndex& index)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    index.Serialize(ar);
}

void CollectionRef::Serialize(CArchive& ar)
{
    SerializePart(ar, m_collection);
}

void CollectionRef::OnInvalidReference() {}

void CollectionRef::Invalidate()
{
    m_collection.SetIndex(-1);
}

bool CollectionRef::AdjustForRemovedCollection(const CollectionRef& removed)
{
    return m_collection.AdjustForRemoval(removed.m_collection);
}
