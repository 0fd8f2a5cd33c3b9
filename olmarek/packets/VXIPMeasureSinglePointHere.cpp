/*
 * Archives collection, group and target after the version, the same field order as
 * VXIPGroupTarget.
 */
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasureSinglePointHere, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasureSinglePointHere::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target);
}
