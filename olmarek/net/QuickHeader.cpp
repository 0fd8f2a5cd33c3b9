#include "olmarek/net/QuickHeader.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(QuickHeader, VXPacket, 0)

void QuickHeader::Serialize(CArchive& ar)
{
    olmarek::packets::SerializeVersion(ar);
    m_address.Serialize(ar);
}
