#include "olmarek/packets/VXIPUserName.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPUserName, VXPacket, 0)

using namespace olmarek::packets;

void VXIPUserName::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_userName);
}
