#include "document/Tolerance.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Tolerance, CObject, 0)

void Tolerance::Copy(const Tolerance& other)
{
    m_dHigh = other.m_dHigh;
    m_bHighOn = other.m_bHighOn;
    m_dLow = other.m_dLow;
    m_bLowOn = other.m_bLowOn;
}

bool Tolerance::operator==(const Tolerance& other) const
{
    return m_dHigh == other.m_dHigh && m_bHighOn == other.m_bHighOn && m_dLow == other.m_dLow &&
           m_bLowOn == other.m_bLowOn;
}

void Tolerance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_dHigh << LONG(m_bHighOn) << m_dLow << LONG(m_bLowOn);
    } else {
        BYTE version;
        ar >> version >> m_dHigh >> m_bHighOn >> m_dLow >> m_bLowOn;
    }
}
