#include "olmarek/packets/VXPPEstablishClient.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPEstablishClient, VXPacket, 0)

using namespace olmarek::packets;

void VXPPEstablishClient::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name);
}
