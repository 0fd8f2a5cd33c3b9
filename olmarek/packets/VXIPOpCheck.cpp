#include "olmarek/packets/VXIPOpCheck.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPOpCheck, VXPacket, 0)

using namespace olmarek::packets;

void VXIPOpCheck::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_command);
}
