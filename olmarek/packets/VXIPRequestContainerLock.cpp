#include "olmarek/packets/VXIPRequestContainerLock.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPRequestContainerLock, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRequestContainerLock::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_release, m_collection, m_group, m_nameChanged);
}
