#include "olmarek/packets/VXIPSignOn.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPSignOn, VXPacket, 0)

using namespace olmarek::packets;

void VXIPSignOn::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_instrumentIndex, m_collection, m_typeCode, m_label, m_mainWindow);
}
