/*
 * Adds a datum index to a collection reference and compares, stores and shifts the two as one
 * position.
 */
#include "gdt/DatumRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DatumRef, CollectionRef, 0)

DatumRef& DatumRef::operator=(const DatumRef& other)
{
    CollectionRef::operator=(other);
    m_datum = other.m_datum;
    return *this;
}

void DatumRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_datum);
}

void DatumRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool DatumRef::operator==(const DatumRef& other) const
{
    return CollectionRef::operator==(other) && m_datum == other.m_datum;
}

bool DatumRef::AdjustForRemovedDatum(const DatumRef& removed)
{
    // The qualified call compares the collections only. The class's own operator would also
    // compare the datum, so references to later datums in that collection would return here
    // without being shifted.
    if (!CollectionRef::operator==(removed))
        return false;
    return m_datum.AdjustForRemoval(removed.m_datum);
}

void DatumRef::ReplaceIfEqual(const DatumRef& from, const DatumRef& to)
{
    if (*this == from)
        *this = to;
}
