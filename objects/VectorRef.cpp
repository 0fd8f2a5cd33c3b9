#include "objects/VectorRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VectorRef, BlobRef, 0)

VectorRef& VectorRef::operator=(const VectorRef& other)
{
    BlobRef::operator=(other);
    m_vector = other.m_vector;
    return *this;
}

void VectorRef::Serialize(CArchive& ar)
{
    BlobRef::Serialize(ar);
    SerializePart(ar, m_vector);
}

void VectorRef::OnInvalidReference()
{
    BlobRef::OnInvalidReference();
}

bool VectorRef::operator==(const VectorRef& other) const
{
    return BlobRef::operator==(other) && m_vector == other.m_vector;
}

bool VectorRef::AdjustForRemovedVector(const VectorRef& removed)
{
    if (!BlobRef::operator==(removed))
        return false;
    return m_vector.AdjustForRemoval(removed.m_vector);
}
