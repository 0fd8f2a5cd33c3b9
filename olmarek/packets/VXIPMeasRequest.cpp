/*
 * Archives the request kind as a single BYTE after the version.
 */
#include "olmarek/packets/VXIPMeasRequest.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasRequest, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasRequest::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_requestKind);
}
