#include "olmarek/packets/VXIPSetInstTransform.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPSetInstTransform, VXPacket, 0)

using namespace olmarek::packets;

void VXIPSetInstTransform::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_transform.Serialize(ar);
}
