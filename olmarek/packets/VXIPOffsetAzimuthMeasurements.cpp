#include "olmarek/packets/VXIPOffsetAzimuthMeasurements.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPOffsetAzimuthMeasurements, VXPacket, 0)

using namespace olmarek::packets;

void VXIPOffsetAzimuthMeasurements::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_offset);
}
