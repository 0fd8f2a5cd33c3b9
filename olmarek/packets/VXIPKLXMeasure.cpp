/*
 * Archives the integer argument first, then the position through the vector's own Serialize.
 */
#include "olmarek/packets/VXIPKLXMeasure.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPKLXMeasure, VXPacket, 0)

using namespace olmarek::packets;

void VXIPKLXMeasure::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_value);
    m_position.Serialize(ar);
}
