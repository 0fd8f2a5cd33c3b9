#include "olmarek/packets/VXIPSetMeasMode.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPSetMeasMode, VXPacket, 0)

using namespace olmarek::packets;

void VXIPSetMeasMode::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_mode, m_request, m_answer, m_success);
}
