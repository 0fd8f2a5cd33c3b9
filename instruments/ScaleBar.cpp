#include "instruments/ScaleBar.h"

#include "olmarek/packets/VXIPScaleBar.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ScaleBar, CObject, 0)

ScaleBar& ScaleBar::operator=(const ScaleBar& other)
{
    m_strBeginCollection = other.m_strBeginCollection;
    m_strBeginGroup = other.m_strBeginGroup;
    m_strBeginPoint = other.m_strBeginPoint;
    m_strEndCollection = other.m_strEndCollection;
    m_strEndGroup = other.m_strEndGroup;
    m_strEndPoint = other.m_strEndPoint;
    m_dLength = other.m_dLength;
    m_dUncertainty = other.m_dUncertainty;
    return *this;
}

bool ScaleBar::operator==(const ScaleBar& other) const
{
    return m_strBeginCollection == other.m_strBeginCollection && m_strBeginGroup == other.m_strBeginGroup &&
           m_strBeginPoint == other.m_strBeginPoint && m_strEndCollection == other.m_strEndCollection &&
           m_strEndGroup == other.m_strEndGroup && m_strEndPoint == other.m_strEndPoint &&
           m_dLength == other.m_dLength && m_dUncertainty == other.m_dUncertainty;
}

void ScaleBar::ScaleLengths(double factor)
{
    m_dLength *= factor;
    m_dUncertainty *= factor;
}

void ScaleBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_strBeginGroup << m_strBeginPoint << m_strEndGroup << m_strEndPoint << m_dLength
           << m_dUncertainty << m_strBeginCollection << m_strEndCollection;
        return;
    }
    BYTE version;
    ar >> version >> m_strBeginGroup >> m_strBeginPoint >> m_strEndGroup >> m_strEndPoint >> m_dLength;
    if (version >= 1)
        ar >> m_dUncertainty;
    if (version >= 2)
        ar >> m_strBeginCollection >> m_strEndCollection;
}

void ScaleBar::SetFromPacket(const VXIPScaleBar& packet)
{
    m_strBeginCollection = packet.m_beginCollection;
    m_strBeginGroup = packet.m_beginGroup;
    m_strBeginPoint = packet.m_beginPoint;
    m_strEndCollection = packet.m_endCollection;
    m_strEndGroup = packet.m_endGroup;
    m_strEndPoint = packet.m_endPoint;
    m_dLength = packet.m_length;
    m_dUncertainty = packet.m_uncertainty;
}
