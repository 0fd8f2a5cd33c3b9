#include "olmarek/packets/VXIPRequestObject.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPRequestObject, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRequestObject::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_interactive, m_kind, m_name);
}
