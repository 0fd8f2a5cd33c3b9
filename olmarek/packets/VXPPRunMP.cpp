/*
 * Archives a version and the four fields in one fixed order, whatever the embedded flag says.
 */
#include "olmarek/packets/VXPPRunMP.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPRunMP, VXPacket, 0)

using namespace olmarek::packets;

void VXPPRunMP::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_path, m_runFlag, m_embedded, m_collection);
}
