#include "olmarek/packets/VXIPRemoteMPArgument.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPRemoteMPArgument, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRemoteMPArgument::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name, m_typeCode, m_value);
}
