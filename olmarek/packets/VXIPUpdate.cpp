#include "olmarek/packets/VXIPUpdate.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPUpdate, VXPacket, 0)

using namespace olmarek::packets;

void VXIPUpdate::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_planarOffset, m_radialOffset);
    m_data.SerializeObArray(ar);
}
