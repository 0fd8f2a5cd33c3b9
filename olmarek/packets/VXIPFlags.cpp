/*
 * Stores and loads the code and then its value after a version byte.
 */
#include "olmarek/packets/VXIPFlags.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPFlags, VXPacket, 0)

using namespace olmarek::packets;

void VXIPFlags::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_code, m_value);
}
