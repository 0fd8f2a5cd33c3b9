#include "olmarek/packets/VXIPPointGroup.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPPointGroup, VXPacket, 0)

using namespace olmarek::packets;

void VXIPPointGroup::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_found);
    m_points.SerializeObArray(ar);
}
