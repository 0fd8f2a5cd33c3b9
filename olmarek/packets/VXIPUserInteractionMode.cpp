#include "olmarek/packets/VXIPUserInteractionMode.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPUserInteractionMode, VXPacket, 0)

using namespace olmarek::packets;

void VXIPUserInteractionMode::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_mode);
}
