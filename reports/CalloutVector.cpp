/*
 * Stores and copies a vector callout: the shared callout part first, then seven display flags and
 * the vector reference.
 */
#include "reports/CalloutVector.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutVector, Callout, 0)

void CalloutVector::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    SerializeKindVersion(ar, 0);
    // The flags carry no names in the record, so both branches must keep the same order; LONG
    // fixes the stored width.
    if (ar.IsStoring())
        ar << LONG(m_showCollection) << LONG(m_showGroup) << LONG(m_showName) << LONG(m_showDX) << LONG(m_showDY)
           << LONG(m_showDZ) << LONG(m_showMag);
    else
        ar >> m_showCollection >> m_showGroup >> m_showName >> m_showDX >> m_showDY >> m_showDZ >> m_showMag;
    m_vector.Serialize(ar);
}

void CalloutVector::CopyFrom(const Callout& other)
{
    Callout::CopyFrom(other);
    // Null for another kind of callout, which then leaves flags and reference unchanged.
    const auto* same = DYNAMIC_DOWNCAST(CalloutVector, &other);
    if (!same)
        return;
    m_showCollection = same->m_showCollection;
    m_showGroup = same->m_showGroup;
    m_showName = same->m_showName;
    m_showDX = same->m_showDX;
    m_showDY = same->m_showDY;
    m_showDZ = same->m_showDZ;
    m_showMag = same->m_showMag;
    m_vector = same->m_vector;
}
