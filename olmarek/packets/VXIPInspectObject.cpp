/*
 * Archives the requested object kind as one LONG that follows the version.
 */
#include "olmarek/packets/VXIPInspectObject.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPInspectObject, VXPacket, 0)

using namespace olmarek::packets;

void VXIPInspectObject::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_kind);
}
