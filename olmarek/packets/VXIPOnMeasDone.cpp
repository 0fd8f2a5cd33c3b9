#include "olmarek/packets/VXIPOnMeasDone.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPOnMeasDone, VXPacket, 0)

using namespace olmarek::packets;

void VXIPOnMeasDone::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_kind, m_index, m_sheet);
}
