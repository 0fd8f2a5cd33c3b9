/*
 * Archives the angle record, then its own version and the distance, so the full record holds three
 * versions.
 */
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasDataEDMTheo, VXIPMeasDataTheo, 0)

using namespace olmarek::packets;

void VXIPMeasDataEDMTheo::Serialize(CArchive& ar)
{
    VXIPMeasDataTheo::Serialize(ar);
    SerializeVersion(ar);
    SerializeFields(ar, m_distance);
}
