#include "olmarek/packets/VXIPRequestPoint.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPRequestPoint, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRequestPoint::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_interactive, m_group, m_point);
    m_position.Serialize(ar);
    SerializeFields(ar, m_notFound);
}
