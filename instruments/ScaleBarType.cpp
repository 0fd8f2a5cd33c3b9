#include "instruments/ScaleBarType.h"

#include "olmarek/packets/VXIPScaleBar.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ScaleBarType, CObject, 0)

ScaleBarType& ScaleBarType::operator=(const ScaleBarType& other)
{
    m_strName = other.m_strName;
    m_dLength = other.m_dLength;
    m_dUncertainty = other.m_dUncertainty;
    return *this;
}

bool ScaleBarType::operator==(const ScaleBarType& other) const
{
    return m_strName == other.m_strName && m_dLength == other.m_dLength && m_dUncertainty == other.m_dUncertainty;
}

void ScaleBarType::ScaleLengths(double factor)
{
    m_dLength *= factor;
    m_dUncertainty *= factor;
}

void ScaleBarType::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_dLength << m_dUncertainty << m_strName;
        return;
    }
    BYTE version;
    ar >> version >> m_dLength >> m_dUncertainty;
    if (version >= 1)
        ar >> m_strName;
}

void ScaleBarType::SetFromPacket(const VXIPScaleBar& packet)
{
    m_dLength = packet.m_length;
    m_dUncertainty = packet.m_uncertainty;
    m_strName.Format("%s::%s::%s to %s::%s::%s", packet.m_beginCollection.GetString(), packet.m_beginGroup.GetString(),
                     packet.m_beginPoint.GetString(), packet.m_endCollection.GetString(),
                     packet.m_endGroup.GetString(), packet.m_endPoint.GetString());
}
