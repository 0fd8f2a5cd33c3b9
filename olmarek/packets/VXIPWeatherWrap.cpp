#include "olmarek/packets/VXIPWeatherWrap.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPWeatherWrap, VXPacket, 0)

using namespace olmarek::packets;

void VXIPWeatherWrap::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_weather.Serialize(ar);
    SerializeFields(ar, m_set, m_automatic);
}
