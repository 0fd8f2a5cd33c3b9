/*
 * Archives a version, the name and mode, then the transform, in the same order both ways.
 */
#include "olmarek/packets/VXPPMoveBlob.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPMoveBlob, VXPacket, 0)

using namespace olmarek::packets;

void VXPPMoveBlob::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name, m_mode);
    m_transform.Serialize(ar);
}
