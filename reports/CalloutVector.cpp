#include "reports/CalloutVector.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalloutVector, Callout, 0)

void CalloutVector::Serialize(CArchive& ar)
{
    Callout::Serialize(ar);
    SerializeKindVersion(ar, 0);
    if (ar.IsStoring())
        ar << LONG(m_bShowCollection) << LONG(m_bShowGroup) << LONG(m_bShowName) << LONG(m_bShowDX) << LONG(m_bShowDY)
           << LONG(m_bShowDZ) << LONG(m_bShowMag);
    else
        ar >> m_bShowCollection >> m_bShowGroup >> m_bShowName >> m_bShowDX >> m_bShowDY >> m_bShowDZ >> m_bShowMag;
    m_vector.Serialize(ar);
}

void CalloutVector::CopyFrom(const Callout& other)
{
    Callout::CopyFrom(other);
    const auto* same = DYNAMIC_DOWNCAST(CalloutVector, &other);
    if (!same)
        return;
    m_bShowCollection = same->m_bShowCollection;
    m_bShowGroup = same->m_bShowGroup;
    m_bShowName = same->m_bShowName;
    m_bShowDX = same->m_bShowDX;
    m_bShowDY = same->m_bShowDY;
    m_bShowDZ = same->m_bShowDZ;
    m_bShowMag = same->m_bShowMag;
    m_vector = same->m_vector;
}
