/*
 * Archives three names after the version; all are strings, so only their order tells them apart.
 */
#include "olmarek/packets/VXIPGroupTarget.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGroupTarget, VXPacket, 0)

using namespace olmarek::packets;

void VXIPGroupTarget::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target);
}
