#include "surfacing/CloudThinner.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CloudThinner, CObject, 0)

CloudThinner& CloudThinner::operator=(const CloudThinner& other)
{
    m_nMode = other.m_nMode;
    m_nIncrement = other.m_nIncrement;
    m_nMinimum = other.m_nMinimum;
    m_nMaximum = other.m_nMaximum;
    return *this;
}

bool CloudThinner::operator==(const CloudThinner& other) const
{
    return m_nMode == other.m_nMode && m_nIncrement == other.m_nIncrement && m_nMinimum == other.m_nMinimum &&
           m_nMaximum == other.m_nMaximum;
}

void CloudThinner::SetDefaults()
{
    *this = CloudThinner();
}

void CloudThinner::SetNoThinning()
{
    m_nMode = noThinning;
    m_nIncrement = 1;
    m_nMinimum = 0;
    m_nMaximum = 0;
}

void CloudThinner::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_nMode) << m_nIncrement << m_nMinimum << m_nMaximum;
    } else {
        BYTE version, mode;
        ar >> version >> mode >> m_nIncrement >> m_nMinimum >> m_nMaximum;
        m_nMode = mode;
    }
}
