#include "olmarek/packets/VXIPVectorContainerEntry.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPVectorContainerEntry, VXPacket, 0)

using namespace olmarek::packets;

void VXIPVectorContainerEntry::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_group, m_name);
    m_point.Serialize(ar);
    m_direction.Serialize(ar);
}
