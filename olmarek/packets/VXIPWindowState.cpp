#include "olmarek/packets/VXIPWindowState.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPWindowState, VXPacket, 0)

using namespace olmarek::packets;

void VXIPWindowState::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_state);
}
