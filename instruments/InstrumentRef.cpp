#include "instruments/InstrumentRef.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(InstrumentRef, CollectionRef, 0)

InstrumentRef& InstrumentRef::operator=(const InstrumentRef& other)
{
    CollectionRef::operator=(other);
    m_instrument = other.m_instrument;
    return *this;
}

void InstrumentRef::Serialize(CArchive& ar)
{
    CollectionRef::Serialize(ar);
    SerializePart(ar, m_instrument);
}

void InstrumentRef::OnInvalidReference()
{
    CollectionRef::OnInvalidReference();
}

bool InstrumentRef::AdjustForRemoval(const InstrumentRef& removed)
{
    if (CollectionRef::operator!=(removed))
        return false;
    return m_instrument.AdjustForRemoval(removed.m_instrument);
}

void InstrumentRef::Redirect(const InstrumentRef& from, const InstrumentRef& to)
{
    if (*this == from)
        *this = to;
}

bool InstrumentRef::operator==(const InstrumentRef& other) const
{
    return CollectionRef::operator==(other) && m_instrument == other.m_instrument;
}
