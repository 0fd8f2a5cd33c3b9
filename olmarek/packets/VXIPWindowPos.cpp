#include "olmarek/packets/VXIPWindowPos.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPWindowPos, VXPacket, 0)

using namespace olmarek::packets;

void VXIPWindowPos::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_x, m_y, m_width, m_height, m_flags, m_bottom, m_rightEdge);
}
